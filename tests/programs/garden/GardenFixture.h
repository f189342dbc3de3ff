#pragma once

// A program folder with the settings file and GARDEN.MDB made through the
// real schema code, and ways to add and read plants behind the window's back.

#include "platform/dao/DBEngine.h"
#include "programs/garden/frmGarden.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

#include <memory>

class GardenFixture : public ::testing::Test {
protected:
    GardenFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        GardenDBPath = folder_.file("GARDEN.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "Z";
        HandOffRecord = {};
    }
    ~GardenFixture() override {
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        DateDisplay = savedDateDisplay_;
        NumberFormat = savedNumberFormat_;
    }

    void createDatabase() {
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Garden, 339), GardenDBPath));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    // Adds a row to a table of GARDEN.MDB and returns its ID.
    int addRow(const char* table,
               std::initializer_list<std::pair<const char*, dao::Value>> fields) {
        dao::Database db = dao::DBEngine::OpenDatabase(GardenDBPath);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
        rs.AddNew();
        for (const auto& [name, value] : fields)
            rs.setValue(name, value);
        rs.Update();
        rs.setBookmark(rs.LastModified());
        const dao::Value id = rs.Fields(0).Value();
        db.Close();
        return static_cast<int>(id.toLong());
    }
    int addPlant(const QString& name, const QString& category = {}, const QString& period = {}) {
        return addRow("GARDEN", {{"PlantName", name},
                                 {"SORTNAME", name.toUpper()},
                                 {"Category", category},
                                 {"PlantTime", period}});
    }

    QStringList column(const QString& sql, const dao::Params& params = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(GardenDBPath);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        QStringList values;
        for (; !rs.isEOF(); rs.MoveNext())
            values << rs[0].toString();
        db.Close();
        return values;
    }
    int count(const QString& sql, const dao::Params& params = {}) {
        return column(sql, params).value(0).toInt();
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
    const QString savedDateDisplay_ = DateDisplay;
    const QString savedNumberFormat_ = NumberFormat;
};

// GARDEN.MDB made, and the window as the start leaves it, its timer run.
class GardenWindowFixture : public GardenFixture {
protected:
    GardenWindowFixture() { createDatabase(); }
    frmGarden& open() {
        window_ = std::make_unique<frmGarden>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->show();
        return *window_;
    }
    std::unique_ptr<frmGarden> window_;
};
