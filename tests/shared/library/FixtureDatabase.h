#pragma once

// Small fixture databases for the library's tests, made through the
// database layer.

#include "platform/dao/DBEngine.h"

#include <QFile>
#include <QString>

#include <initializer_list>

struct FixtureColumn {
    const char* name;
    int type;
    int size = 0;
};

// Creates the file when it is missing and adds the table to it.
inline dao::Database fixtureTable(const QString& path, const QString& table,
                                  std::initializer_list<FixtureColumn> columns) {
    dao::Database db = QFile::exists(path) ? dao::DBEngine::OpenDatabase(path)
                                           : dao::DBEngine::CreateDatabase(path);
    dao::TableDef td = db.CreateTableDef(table);
    for (const FixtureColumn& column : columns) {
        dao::Field field =
            td.CreateField(QString::fromLatin1(column.name), column.type, column.size);
        field.setAllowZeroLength(field.isText());
        td.Fields().Append(field);
    }
    db.TableDefs().Append(td);
    return db;
}

inline int countRows(const dao::Database& db, const QString& sql, const dao::Params& params = {}) {
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
    return static_cast<int>(rs[0].toLong());
}
