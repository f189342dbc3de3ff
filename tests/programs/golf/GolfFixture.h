#pragma once

// A program folder with the settings file and SPORTS.MDB made through the
// real schema code, and ways to add and read golfers and rounds behind the
// window's back.

#include "programs/golf/frmGolf.h"
#include "tests/support/RecordProgramFixture.h"
#include "tests/support/TestRows.h"

class GolfFixture : public RecordProgramFixture {
protected:
    GolfFixture()
        : RecordProgramFixture({SportsDBPath, "SPORTS.MDB", "Q", SuiteFile::Sports, 339}) {
        DateDisplay = ShortDateFormat;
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

    dao::Value value(const QString& sql, const dao::Params& params = {}) const {
        return FirstValue(SportsDBPath, sql, params);
    }
};

// SPORTS.MDB made, and the window as the start leaves it, its timer run.
using GolfWindowFixture = RecordWindowFixture<GolfFixture, frmGolf>;
