#pragma once

// An empty program folder in which the hub's start creates the suite.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbDate.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SuiteDatabases.h"
#include "tests/support/Doubles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class SuiteFolder : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folder.file("tmp"));
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.file("tmp")));
        setProgramFolder(folder.path());
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        paths = SuiteDatabasePaths::inFolder(folder.path());
    }
    void TearDown() override { qputenv("TMPDIR", previousTmp); }

    void start(const QString& dateDisplay = QStringLiteral("dd/mm/yyyy")) {
        CreateSuiteDatabases(paths, dateDisplay);
    }

    static bool isProtected(SuiteFile file) {
        return file == SuiteFile::Journal || file == SuiteFile::Passwords;
    }

    dao::Database open(SuiteFile file) const {
        return isProtected(file)
                   ? dao::DBEngine::OpenDatabase(paths[file], true, false, DatabaseConnectText())
                   : dao::DBEngine::OpenDatabase(paths[file]);
    }

    // The first column of every row the query returns, as text.
    QStringList column(SuiteFile file, const QString& sql) const {
        dao::Database db = open(file);
        QStringList values;
        for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF();
             rs.MoveNext())
            values << rs[0].toString();
        db.Close();
        return values;
    }

    int count(SuiteFile file, const QString& table) const {
        return column(file, QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table))
            .value(0)
            .toInt();
    }

    void execute(SuiteFile file, const QString& sql, const dao::Params& params = {}) const {
        dao::Database db = open(file);
        db.Execute(sql, params);
        db.Close();
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30))};
    SuiteDatabasePaths paths;
    QByteArray previousTmp;
};
