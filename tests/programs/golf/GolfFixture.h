#pragma once

// A program folder with the settings file and SPORTS.MDB made through the
// real schema code, and ways to add and read golfers and rounds behind the
// window's back.

#include "platform/dao/DBEngine.h"
#include "programs/golf/frmGolf.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestRows.h"

#include <gtest/gtest.h>

#include <memory>

class GolfFixture : public ::testing::Test {
protected:
    GolfFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        SportsDBPath = folder_.file("SPORTS.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "Q";
        HandOffRecord = {};
        DateDisplay = ShortDateFormat;
    }
    ~GolfFixture() override {
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        DateDisplay = savedDateDisplay_;
    }

    void createDatabase(short version = 339) {
        ASSERT_TRUE(
            CreateDatabase(SuiteDatabaseInstance(SuiteFile::Sports, version), SportsDBPath));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }
    int addGolfer(const QString& name) {
        return static_cast<int>(AddRow(SportsDBPath, "GENERAL", {{"USERNAME", name}}));
    }
    void addRound(int golfer, const QString& date, const QString& par, const QString& score,
                  const RowFields& more = {}) {
        RowFields fields = {{"IDNUM", golfer},
                            {"DATE", date},
                            {"COURSE", "Royal Links"},
                            {"PAR", par},
                            {"SCORE", score}};
        fields.insert(fields.end(), more.begin(), more.end());
        AddRow(SportsDBPath, "GOLF", fields);
    }

    int count(const QString& sql, const dao::Params& params = {}) const {
        return static_cast<int>(value(sql, params).toLong());
    }
    dao::Value value(const QString& sql, const dao::Params& params = {}) const {
        dao::Database db = dao::DBEngine::OpenDatabase(SportsDBPath);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        const dao::Value v = rs.isEOF() ? dao::Value() : rs[0];
        db.Close();
        return v;
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
    const QString savedDateDisplay_ = DateDisplay;
};

// SPORTS.MDB made, and the window as the start leaves it, its timer run.
class GolfWindowFixture : public GolfFixture {
protected:
    GolfWindowFixture() { createDatabase(); }
    frmGolf& open() {
        window_ = std::make_unique<frmGolf>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->show();
        return *window_;
    }
    std::unique_ptr<frmGolf> window_;
};
