#pragma once

// A program folder with the assets program's settings file and its database
// made through the real schema code, and ways to add and read items behind
// the window's back.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbDate.h"
#include "programs/assets/frmInventory.h"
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

class AssetsFixture : public ::testing::Test {
protected:
    AssetsFixture() {
        SettingsFilePath = folder_.file("ZQM.ini");
        AssetsDBPath = folder_.file("ASSETS.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "I";
        HandOffRecord = {};
        NumberFormat = "######0.00";
        DateDisplay = "dd/mm/yyyy";
        ShortDateFormat = "dd/mm/yyyy";
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        setProgramFolder(folder_.path());
    }
    ~AssetsFixture() override {
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        vb::setLocaleDateOrder(savedOrder_);
    }

    void createDatabase() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Assets, 336), AssetsDBPath));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }
    std::int64_t addItem(const RowFields& fields) {
        return AddRow(AssetsDBPath, "INVENTORY", fields);
    }

    dao::Value stored(std::int64_t id, const char* field) {
        return StoredField(AssetsDBPath, "INVENTORY", id, field);
    }
    int count(const QString& path, const QString& sql, const dao::Params& params = {}) {
        return CountOf(path, sql, params);
    }
    int items() { return count(AssetsDBPath, "SELECT COUNT(*) FROM [INVENTORY]"); }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
    const DateOrder savedOrder_ = vb::localeDateOrder();
};

// The database made and the inventory window as the start leaves it, its
// start tick run.
class InventoryWindowFixture : public AssetsFixture {
protected:
    InventoryWindowFixture() { createDatabase(); }
    frmInventory& open() {
        window_ = std::make_unique<frmInventory>();
        window_->Form_Load();
        window_->show();
        window_->tree->Timer3_Timer();
        return *window_;
    }
    std::unique_ptr<frmInventory> window_;
};
