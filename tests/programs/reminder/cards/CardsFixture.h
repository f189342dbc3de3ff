#pragma once

// The hub's program folder with the main database emptied of reminders and
// the module database files the tree and the card read, made empty through
// the real schema code.

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SchemaSync.h"
#include "shared/library/ProgramSettings.h"
#include "tests/programs/reminder/CalendarFixture.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class CardsFixture : public CalendarFixture {
protected:
    CardsFixture() {
        ContactsDBPath = SuitePaths[SuiteFile::Contacts];
        AssetsDBPath = SuitePaths[SuiteFile::Assets];
        MovieDBPath = SuitePaths[SuiteFile::Movies];
        BooksDBPath = SuitePaths[SuiteFile::Books];
        MusicDBPath = SuitePaths[SuiteFile::Music];
        HowToDBPath = SuitePaths[SuiteFile::HowTo];
        RecipeDBPath = SuitePaths[SuiteFile::Recipe];
        ProfileDBPath = SuitePaths[SuiteFile::Profile];
        GardenDBPath = SuitePaths[SuiteFile::Garden];
        SportsDBPath = SuitePaths[SuiteFile::Sports];
        CurrentUserName.clear();
        UseUpperCaseNames = false;
    }
    ~CardsFixture() override { UseUpperCaseNames = true; }

    static bool isProtected(SuiteFile file) {
        return file == SuiteFile::Journal || file == SuiteFile::Passwords;
    }

    // Creates the file with its tables, without rows.
    void create(SuiteFile file) {
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(file), SuitePaths[file]));
    }

    void add(SuiteFile file, const QString& sql, const dao::Params& params = {}) {
        dao::Database db =
            isProtected(file)
                ? dao::DBEngine::OpenDatabase(SuitePaths[file], true, false, DatabaseConnectText())
                : dao::DBEngine::OpenDatabase(SuitePaths[file]);
        db.Execute(sql, params);
        db.Close();
    }
};
