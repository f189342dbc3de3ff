/*
 * The constructor points the global paths and date formats at a temporary folder, so code under
 * test that reads those globals works on files of that test alone. The settings file and the
 * database do not exist until a test calls setting or createMainDatabase.
 */
#pragma once

// A program folder with the hub's settings file and a main database made
// through the real schema code, a fixed clock and the user's date order.

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/HubState.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

class HubFixture : public ::testing::Test {
protected:
    explicit HubFixture(QDate today = QDate(2005, 3, 9), DateOrder order = DateOrder::DayFirst)
        : clock_(QDateTime(today, QTime(10, 30))) {
        // The order has to be set before SetDateFormats, whose result is then copied into
        // DateDisplayFormat.
        vb::setLocaleDateOrder(order);
        SetDateFormats();
        DateDisplayFormat = ShortDateFormat;
        SettingsFilePath = folder_.file("ZQM.ini");
        SuitePaths = SuiteDatabasePaths::inFolder(folder_.path());
        DataPath = SuitePaths[SuiteFile::Main];
        AccountsDBPath = SuitePaths[SuiteFile::Accounts];
    }
    // Members are destroyed after this body, so the shared database closes while its folder still
    // exists.
    ~HubFixture() override { SharedDatabase.Close(); }

    void setting(const QString& key, QString value, const QString& section = "Settings") {
        WriteIniValue(SettingsFilePath, section, key, value);
    }
    QString setting(const QString& key) {
        return ReadIniValue(SettingsFilePath, "Settings", key, "<none>");
    }

    dao::Database createMainDatabase() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        return dao::DBEngine::OpenDatabase(DataPath);
    }

    static VbDate day(int y, int m, int d) { return VbDate::fromDate(QDate(y, m, d)); }

    TempProgramFolder folder_;
    FixedClock clock_;
};
