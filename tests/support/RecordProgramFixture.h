#pragma once

// A program folder with the settings file and the program's database made
// through the real schema code, and ways to add and read rows behind the
// window's back; the window as the start leaves it.

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/Doubles.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TestRows.h"

#include <gtest/gtest.h>

#include <memory>

// The program's database: the global holding its path, its file name, the
// program's category letter and the schema it is made with.
struct RecordProgramDatabase {
    QString& path;
    const char* fileName;
    const char* category;
    SuiteFile schema;
    int version;
};

class RecordProgramFixture : public ::testing::Test {
protected:
    explicit RecordProgramFixture(const RecordProgramDatabase& database) : database_(database) {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        database_.path = folder_.file(database_.fileName);
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = database_.category;
        HandOffRecord = {};
    }
    ~RecordProgramFixture() override {
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        DateDisplay = savedDateDisplay_;
        NumberFormat = savedNumberFormat_;
    }

    void createDatabase() { createDatabase(database_.version); }
    // The database as the given version of the program made it.
    void createDatabase(int version) {
        ASSERT_TRUE(CreateDatabase(
            SuiteDatabaseInstance(database_.schema, static_cast<short>(version)), database_.path));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    // Adds a row to a table of the database and returns its ID.
    int addRow(const char* table,
               std::initializer_list<std::pair<const char*, dao::Value>> fields) {
        dao::Database db = dao::DBEngine::OpenDatabase(database_.path);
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

    QStringList column(const QString& sql, const dao::Params& params = {}) const {
        dao::Database db = dao::DBEngine::OpenDatabase(database_.path);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        QStringList values;
        for (; !rs.isEOF(); rs.MoveNext())
            values << rs[0].toString();
        db.Close();
        return values;
    }
    int count(const QString& sql, const dao::Params& params = {}) const {
        return CountOf(database_.path, sql, params);
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    RecordProgramDatabase database_;
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
    const QString savedDateDisplay_ = DateDisplay;
    const QString savedNumberFormat_ = NumberFormat;
};

// The database made, and the window as the start leaves it, its timer run.
template <class Fixture, class Window> class RecordWindowFixture : public Fixture {
protected:
    RecordWindowFixture() { this->createDatabase(); }
    Window& open() {
        window_ = std::make_unique<Window>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->show();
        return *window_;
    }
    std::unique_ptr<Window> window_;
};

// The start as the program runs it, the timer's tick on the first event-loop
// pass; the window closed at the end.
template <class Fixture, class Start, class Window> class RecordStartFixture : public Fixture {
protected:
    // Null when the start ended.
    Window* start() {
        start_ = std::make_unique<Start>();
        if (!RunProgramStart(*start_))
            return nullptr;
        if (Window* main = start_->mainWindow())
            main->Timer3_Timer();
        return start_->mainWindow();
    }
    void stop() {
        if (start_ && start_->mainWindow())
            start_->mainWindow()->close();
        start_.reset();
        HandOffRecord = {};
    }
    ~RecordStartFixture() override { stop(); }

    std::unique_ptr<Start> start_;
};
