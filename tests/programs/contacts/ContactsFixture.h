#pragma once

// A program folder with the contacts program's settings file and its two
// databases made through the real schema code, and ways to add and read
// contacts behind the window's back.

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmContacts.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

class ContactsFixture : public ::testing::Test {
protected:
    ContactsFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        ContactsDBPath = folder_.file("CONTACTS.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "P";
        HandOffRecord = {};
        HoverCardActive = false;
    }
    ~ContactsFixture() override {
        HandOffRecord = {};
        // The start and the setup window change the program-wide values;
        // the next test begins with the values this one found.
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        AutoEmail = savedAutoEmail_;
        BirthdayFormat = savedBirthdayFormat_;
        DateDisplay = savedDateDisplay_;
    }

    void createDatabases() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
    }

    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    // Adds a visible contact and returns its ID.
    std::int64_t addContact(const RowFields& fields) {
        RowFields all{{"Invisible", false}, {"Private", true}};
        all.insert(all.end(), fields.begin(), fields.end());
        return AddRow(ContactsDBPath, "Contacts", all);
    }

    dao::Value stored(std::int64_t id, const char* field) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [Contacts] WHERE [ID]=?").arg(field),
                             dao::dbOpenSnapshot, {dao::Value(id)});
        const dao::Value value = rs.isEOF() ? dao::Value() : rs[0];
        db.Close();
        return value;
    }

    int count(const QString& path, const QString& sql, const dao::Params& params = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        const int n = static_cast<int>(rs[0].toLong());
        db.Close();
        return n;
    }
    int contactCount() { return count(ContactsDBPath, "SELECT COUNT(*) FROM [Contacts]"); }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
    const bool savedAutoEmail_ = AutoEmail;
    const QString savedBirthdayFormat_ = BirthdayFormat;
    const QString savedDateDisplay_ = DateDisplay;
};

// The databases made and the main window as the start leaves it, its start
// timer run.
class ContactsWindowFixture : public ContactsFixture {
protected:
    ContactsWindowFixture() { createDatabases(); }
    ~ContactsWindowFixture() override {
        if (window_)
            window_->ContactsDb.Close();
    }
    frmContacts& open() {
        window_ = std::make_unique<frmContacts>();
        window_->Form_Load();
        window_->Timer2_Timer();
        window_->show();
        return *window_;
    }

    std::unique_ptr<frmContacts> window_;
};
