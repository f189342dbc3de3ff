#pragma once

// A program folder with the settings file and HOWTO.MDB made through the
// real schema code, and ways to add and read people behind the window's back.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataGrid.h"
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthMeal.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

#include <memory>

class HealthFixture : public ::testing::Test {
protected:
    HealthFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        HowToDBPath = folder_.file("HOWTO.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "O";
        HandOffRecord = {};
    }
    ~HealthFixture() override {
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        DateDisplay = savedDateDisplay_;
        NumberFormat = savedNumberFormat_;
    }

    void createDatabase() {
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    // Adds a row to a table of HOWTO.MDB and returns its ID.
    int addRow(const char* table,
               std::initializer_list<std::pair<const char*, dao::Value>> fields) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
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
    int addPerson(const QString& name) { return addRow("HEALTH", {{"USERNAME", name}}); }

    int count(const QString& sql, const dao::Params& params = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        const int n = static_cast<int>(rs[0].toLong());
        db.Close();
        return n;
    }
    dao::Value stored(int id, const char* field) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [HEALTH] WHERE [ID]=?").arg(field),
                             dao::dbOpenSnapshot, {dao::Value(id)});
        const dao::Value value = rs.isEOF() ? dao::Value() : rs[0];
        db.Close();
        return value;
    }

    // A field of the person's first general-health row; "<no row>" without one.
    QString generalField(int id, const QString& field) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [GENERALHEALTH] WHERE [IDNUM]=? ORDER BY [ID]")
                .arg(field),
            dao::dbOpenSnapshot, {dao::Value(id)});
        const QString value = rs.isEOF() ? QStringLiteral("<no row>") : rs[0].toString();
        db.Close();
        return value;
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
    const QString savedDateDisplay_ = DateDisplay;
    const QString savedNumberFormat_ = NumberFormat;
};

// HOWTO.MDB made, and the window as the start leaves it, its timer run.
class HealthWindowFixture : public HealthFixture {
protected:
    HealthWindowFixture() { createDatabase(); }
    frmHealth& open() {
        window_ = std::make_unique<frmHealth>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->show();
        return *window_;
    }
    std::unique_ptr<frmHealth> window_;
};
