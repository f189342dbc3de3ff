#pragma once

// The hub's program folder with the main database emptied of reminders and
// the module database files the tree and the card read, made empty through
// the real schema code.

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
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
        AssignProgramPaths(SuitePaths);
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
