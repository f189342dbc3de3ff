/*
 * Gives each test a fresh database in its own temporary folder, built in SetUp and closed in
 * TearDown. A test adds rows with addRows, opens a DataControl on the same file through
 * openControl, and reads the result back with stored or storedValue, which query through db and
 * not through the control. EventLog attaches to a control and turns its signals into short texts,
 * for a test to take after each step; its two flags also let the test answer Validate.
 */
#pragma once

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "tests/support/Doubles.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Failures print texts as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A database "TEST.MDB" with the table ITEMS: ID (counter), NAME (Text 10,
// zero length allowed), CODE (Text 10, unique), FLAG (Yes/No), WHEN (Date),
// NOTES (Memo), AMOUNT (Currency), ATIME (Text 11) and CAT (Long), and the
// table CATS (ID, TITLE) that lists CAT's values.
class FormsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = dao::DBEngine::CreateDatabase(path());
        makeItems(db);
        dao::TableDef cats = db.CreateTableDef("CATS");
        cats.Fields().Append(cats.CreateField("ID", dao::dbLong));
        cats.Fields().Append(cats.CreateField("TITLE", dao::dbText, 20));
        db.TableDefs().Append(cats);
        db.Execute("INSERT INTO CATS (ID, TITLE) VALUES (7, 'Seven'), (9, 'Nine')");
    }
    // Runs before the members are destroyed, so the database is closed by the time dir removes its
    // folder.
    void TearDown() override { db.Close(); }

    QString path() const { return dir.filePath("TEST.MDB"); }

    static void makeItems(dao::Database& database) {
        dao::TableDef td = database.CreateTableDef("ITEMS");
        dao::Field id = td.CreateField("ID", dao::dbLong);
        // The counter numbers the rows, so tests can ask for the first row added as ID 1.
        id.setAttributes(dao::dbAutoIncrField);
        td.Fields().Append(id);
        // Only the first element spells out its type; the type of the whole list is deduced from
        // it.
        for (auto [name, size] : {std::pair{"NAME", 10}, {"CODE", 10}, {"ATIME", 11}}) {
            dao::Field f = td.CreateField(name, dao::dbText, size);
            f.setAllowZeroLength(true);
            td.Fields().Append(f);
        }
        td.Fields().Append(td.CreateField("FLAG", dao::dbBoolean));
        td.Fields().Append(td.CreateField("WHEN", dao::dbDate));
        td.Fields().Append(td.CreateField("NOTES", dao::dbMemo));
        td.Fields().Append(td.CreateField("AMOUNT", dao::dbCurrency));
        td.Fields().Append(td.CreateField("CAT", dao::dbLong));
        dao::Index code = td.CreateIndex("CODE");
        code.setUnique(true);
        code.Fields().Append(code.CreateField("CODE"));
        td.Indexes().Append(code);
        database.TableDefs().Append(td);
    }

    // Adds rows named by names, CODE "C" followed by the row's number.
    void addRows(const QStringList& names) {
        // CODE is unique, so added keeps counting across calls: two names and then one more give
        // C1, C2 and C3. Rows inserted by other means are not counted and must not take a code
        // still to come.
        for (const QString& name : names)
            db.Execute("INSERT INTO ITEMS (NAME, CODE) VALUES (?, ?)",
                       {name, QStringLiteral("C%1").arg(++added)});
    }

    QString stored(const QString& field, int id) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM ITEMS WHERE ID = %2").arg(field).arg(id),
            dao::dbOpenSnapshot);
        // A missing row gives a marker text, so that it is not mistaken for an empty field.
        return rs.isEOF() ? QStringLiteral("<none>") : rs[0].toString();
    }
    dao::Value storedValue(const QString& field, int id) {
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM ITEMS WHERE ID = %2").arg(field).arg(id),
            dao::dbOpenSnapshot);
        // The row must exist: the end of the recordset is not tested here as it is in stored.
        return rs[0];
    }

    // A control over ITEMS in ID order, opened.
    void openControl(DataControl& control,
                     const QString& source = "SELECT * FROM ITEMS ORDER BY ID") {
        control.setDatabaseName(path());
        control.setRecordSource(source);
        control.Refresh();
    }

    QTemporaryDir dir;
    dao::Database db;
    ScriptedDialogs dialogs;
    int added = 0;
};

// Writes down the control's events in the order they come.
struct EventLog {
    // The handlers hold this, so the log must stay in place and outlive the control's last event.
    explicit EventLog(DataControl& control) {
        QObject::connect(&control, &DataControl::Validate, [this](ValidateEvent& e) {
            // Indexed by the action's number, so the order must match the enum's: action 5 reads
            // as Update.
            static const char* const names[] = {"MoveFirst", "MovePrevious", "MoveNext", "MoveLast",
                                                "AddNew",    "Update",       "Delete",   "Find",
                                                "Bookmark",  "Refresh",      "Close"};
            // Written before save is changed below, so edits discarded through dropEdits are still
            // logged as "save".
            entries << QStringLiteral("Validate(%1,%2)")
                           .arg(names[int(e.action)])
                           .arg(e.save ? "save" : "keep");
            e.cancel = cancel;
            if (dropEdits)
                e.save = false;
        });
        QObject::connect(&control, &DataControl::rowWritten, [this](dao::Bookmark, bool added) {
            entries << (added ? "added" : "written");
        });
        QObject::connect(&control, &DataControl::Reposition, [this] { entries << "Reposition"; });
        QObject::connect(&control, &DataControl::Error, [this](DataErrorEvent& e) {
            entries << QStringLiteral("Error(%1)").arg(e.number);
        });
    }
    QStringList take() {
        QStringList out = entries;
        entries.clear();
        return out;
    }
    QStringList entries;
    // Holds for each later Validate until the test sets it back.
    bool cancel = false;
    bool dropEdits = false;
};
