#pragma once

// A program folder with the vehicle program's settings file and HOWTO.MDB
// made through the real schema code, and ways to add and read vehicles
// behind the window's back.

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "programs/vehicle/VehicleState.h"
#include "programs/vehicle/frmVehicle.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestRows.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

class VehicleFixture : public ::testing::Test {
protected:
    VehicleFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        HowToDBPath = folder_.file("HOWTO.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "MV";
        HandOffRecord = {};
        DateDisplay = "dd/mm/yyyy";
        NumberFormat = "######0.00";
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath));
    }
    ~VehicleFixture() override {
        if (window_)
            window_->VehicleDb.Close();
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
    }

    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    // Adds a vehicle and returns its ID.
    int addVehicle(const RowFields& fields) {
        return static_cast<int>(AddRow(HowToDBPath, "MotorVehicle", fields));
    }
    int add(const char* make, const char* model, const char* category = "", const char* year = "") {
        return addVehicle({{"VEHICLEMAKE", QString::fromUtf8(make)},
                           {"VEHICLEMODEL", QString::fromUtf8(model)},
                           {"CATEGORY", QString::fromUtf8(category)},
                           {"YEAR", QString::fromUtf8(year)}});
    }
    // A row of a detail table linked to the vehicle.
    void addDetail(const char* table, int id) {
        run(QStringLiteral("INSERT INTO [%1] ([ID]) VALUES (?)").arg(QLatin1String(table)),
            {dao::Value(id)});
    }
    void run(const QString& sql, const dao::Params& params = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        db.Execute(sql, params);
        db.Close();
    }
    int count(const QString& sql, const dao::Params& params = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        const int n = static_cast<int>(rs[0].toLong());
        db.Close();
        return n;
    }
    int vehicleCount() { return count("SELECT COUNT(*) FROM [MotorVehicle]"); }
    dao::Value stored(int id, const char* field) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [MotorVehicle] WHERE [ID]=?").arg(field),
            dao::dbOpenSnapshot, {dao::Value(id)});
        const dao::Value value = rs.isEOF() ? dao::Value() : rs[0];
        db.Close();
        return value;
    }

    // The window as the start leaves it, its start timer run.
    frmVehicle& open() {
        window_ = std::make_unique<frmVehicle>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->show();
        QApplication::setActiveWindow(window_.get()); // focus changes reach the boxes
        return *window_;
    }
    QStringList prompts() const {
        QStringList texts;
        for (const RecordedMessage& m : dialogs_.messages)
            texts << m.prompt;
        return texts;
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<frmVehicle> window_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
};
