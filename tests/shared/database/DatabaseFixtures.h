#pragma once

// Small schemas and files for the synchronisation tests, made through the
// real field routines and the real synchronisation.

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbError.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/basDatabase.h"
#include "tests/support/Doubles.h"
#include "tests/support/HoldingProcess.h"

#include <sqlcipher/sqlite3.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace fixtures {

// People: ID (auto-number, primary key), NAME Text 50, AGE Integer, NOTES Memo;
// withEmail adds EMAIL Text 100 at the end.
inline dao::TableDef people(const dao::Database& db, bool withEmail = false) {
    dao::TableDef table = db.CreateTableDef(QStringLiteral("People"));
    AddAutoNumberField(table, QStringLiteral("ID"));
    AddTextField(table, QStringLiteral("NAME"), 50);
    AddIntegerField(table, QStringLiteral("AGE"));
    AddMemoField(table, QStringLiteral("NOTES"));
    if (withEmail)
        AddTextField(table, QStringLiteral("EMAIL"), 100);
    dao::Index key = table.CreateIndex(QStringLiteral("PrimaryKey"));
    key.setRequired(true);
    key.setPrimary(true);
    key.setUnique(true);
    key.Fields().Append(key.CreateField(QStringLiteral("ID")));
    table.Indexes().Append(key);
    return table;
}

// Pets: OWNER Long, PETNAME Text 30.
inline dao::TableDef pets(const dao::Database& db) {
    dao::TableDef table = db.CreateTableDef(QStringLiteral("Pets"));
    AddLongField(table, QStringLiteral("OWNER"));
    AddTextField(table, QStringLiteral("PETNAME"), 30);
    return table;
}

inline DatabaseInstance instance(bool peopleWithEmail = false) {
    DatabaseInstance result;
    result.fileName = QStringLiteral("TEST.MDB");
    result.version = 339;
    result.builders = {[=](const dao::Database& db) { return people(db, peopleWithEmail); },
                       [](const dao::Database& db) { return pets(db); }};
    return result;
}

inline dao::Database open(const QString& path, const QString& connect = {}) {
    return dao::DBEngine::OpenDatabase(path, !connect.isEmpty(), false, connect);
}

// Adds count people ("Person 1", age 1 ...) and one pet for each.
inline void addRows(const QString& path, int count, const QString& connect = {}) {
    dao::Database db = open(path, connect);
    for (int i = 1; i <= count; ++i) {
        db.Execute(QStringLiteral("INSERT INTO [People] ([NAME],[AGE],[NOTES]) VALUES (?,?,?)"),
                   {QStringLiteral("Person %1").arg(i), i, QStringLiteral("note %1").arg(i)});
        db.Execute(QStringLiteral("INSERT INTO [Pets] ([OWNER],[PETNAME]) VALUES (?,?)"),
                   {i, QStringLiteral("Pet %1").arg(i)});
    }
    db.Close();
}

inline QStringList column(const QString& path, const QString& sql, const QString& connect = {}) {
    dao::Database db = open(path, connect);
    QStringList values;
    for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF(); rs.MoveNext())
        values << rs[0].toString();
    db.Close();
    return values;
}

inline QStringList tableNames(const QString& path, const QString& connect = {}) {
    dao::Database db = open(path, connect);
    QStringList names;
    const dao::TableDefs tables = db.TableDefs();
    for (int i = 0; i < tables.Count(); ++i)
        names << tables[i].Name();
    db.Close();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Runs statements on a plain file below the database layer, for what the
// layer does not offer (triggers, views).
inline void rawSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error.toStdString();
}

inline int rawCount(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        count = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

// A marker that lives exactly as long as the table's storage: a trigger is
// renamed with its table and dropped with it.
inline void markStorage(const QString& path, const QString& table) {
    rawSql(path, QStringLiteral("CREATE TRIGGER [mark_%1] AFTER DELETE ON [%1] BEGIN SELECT 1; END")
                     .arg(table)
                     .toUtf8()
                     .constData());
}

inline bool storageKept(const QString& path, const QString& table) {
    return rawCount(path, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='trigger' "
                                         "AND name='mark_%1'")
                              .arg(table)
                              .toUtf8()
                              .constData()) == 1;
}

} // namespace fixtures
