#pragma once

// A program folder with the contacts program's settings file and its two
// databases made through the real schema code, and ways to add and read
// contacts behind the window's back.

#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmContacts.h"
#include "tests/support/RecordProgramFixture.h"
#include "tests/support/TestRows.h"

#include <memory>
#include <utility>

class ContactsFixture : public RecordProgramFixture {
protected:
    ContactsFixture()
        : RecordProgramFixture(
              {ContactsDBPath, "CONTACTS.MDB", "P", SuiteFile::Contacts, SuiteVersion}) {
        HoverCardActive = false;
    }
    ~ContactsFixture() override {
        // The start and the setup window change the program-wide values;
        // the next test begins with the values this one found.
        AutoEmail = savedAutoEmail_;
        BirthdayFormat = savedBirthdayFormat_;
    }

    void createDatabases() {
        createDatabase();
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
    }

    // Adds a visible contact and returns its ID.
    std::int64_t addContact(const RowFields& fields) {
        RowFields all{{"Invisible", false}, {"Private", true}};
        all.insert(all.end(), fields.begin(), fields.end());
        return AddRow(ContactsDBPath, "Contacts", all);
    }

    dao::Value stored(std::int64_t id, const char* field) {
        return StoredField(ContactsDBPath, "Contacts", id, field);
    }

    int count(const QString& path, const QString& sql, const dao::Params& params = {}) {
        return CountOf(path, sql, params);
    }
    int contactCount() { return count(ContactsDBPath, "SELECT COUNT(*) FROM [Contacts]"); }

private:
    const bool savedAutoEmail_ = AutoEmail;
    const QString savedBirthdayFormat_ = BirthdayFormat;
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
