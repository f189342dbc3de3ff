#pragma once

// A program folder with the vehicle program's settings file and HOWTO.MDB
// made through the real schema code, and ways to add and read vehicles
// behind the window's back.

#include "programs/vehicle/VehicleState.h"
#include "programs/vehicle/frmVehicle.h"
#include "tests/support/RecordProgramFixture.h"
#include "tests/support/TestRows.h"

#include <QApplication>

#include <memory>
#include <utility>

class VehicleFixture : public RecordProgramFixture {
protected:
    VehicleFixture()
        : RecordProgramFixture({HowToDBPath, "HOWTO.MDB", "MV", SuiteFile::HowTo, SuiteVersion}) {
        DateDisplay = "dd/mm/yyyy";
        NumberFormat = "######0.00";
        createDatabase();
    }
    ~VehicleFixture() override {
        if (window_)
            window_->VehicleDb.Close();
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
    int vehicleCount() { return count("SELECT COUNT(*) FROM [MotorVehicle]"); }
    dao::Value stored(int id, const char* field) {
        return StoredField(HowToDBPath, "MotorVehicle", id, field);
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

    std::unique_ptr<frmVehicle> window_;
};
