/*
 * Gives a test its own temporary folder with a new database open in it, and turns a raised VbError
 * into a number that can be compared. SetUp makes both before the test body runs; TearDown closes
 * the database while the folder still exists. Tests that work on the file as a whole close db
 * first.
 */
#pragma once

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh folder with an empty database file "TEST.MDB" open in it.
class DaoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = dao::DBEngine::CreateDatabase(path("TEST.MDB"));
    }
    // This also runs after a test that closed db itself, so a second Close has to be harmless.
    void TearDown() override { db.Close(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A table with one field of each kind the builders make.
    void makeKinds(const QString& name = "KINDS") {
        dao::TableDef td = db.CreateTableDef(name);
        dao::Field id = td.CreateField("ID", dao::dbLong);
        id.setAttributes(dao::dbAutoIncrField);
        td.Fields().Append(id);
        dao::Field text = td.CreateField("NAME", dao::dbText, 10);
        text.setAllowZeroLength(true);
        td.Fields().Append(text);
        td.Fields().Append(td.CreateField("STRICT", dao::dbText, 10)); // refuses ""
        for (auto [field, type] : {std::pair{"SHORTNUM", dao::dbInteger},
                                   {"LONGNUM", dao::dbLong},
                                   {"AMOUNT", dao::dbCurrency},
                                   {"RATIO", dao::dbDouble}}) {
            dao::Field f = td.CreateField(field, type);
            f.setDefaultValue("0");
            td.Fields().Append(f);
        }
        td.Fields().Append(td.CreateField("FLAG", dao::dbBoolean));
        td.Fields().Append(td.CreateField("WHEN", dao::dbDate));
        td.Fields().Append(td.CreateField("NOTES", dao::dbMemo));
        db.TableDefs().Append(td);
    }

    // Takes the first column of the first row, so sql must return a row.
    int count(const QString& sql, const dao::Params& params = {}) {
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        return int(rs[0].toLong());
    }

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before the folder is deleted.
    dao::Database db;
};

// The number of the VbError that body raises, 0 when it raises none.
template <class Body> int errorOf(Body body) {
    // Any other exception passes through and fails the test.
    try {
        body();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}
