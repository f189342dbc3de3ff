#pragma once

// The hub's main database without reminders, the "All" view of user Ann,
// the main window shown, and rows added to any file of the suite.

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SchemaSync.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"
#include "tests/programs/reminder/HubFixture.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

class ListFixture : public HubFixture {
protected:
    void SetUp() override {
        main_ = createMainDatabase();
        CurrentCategory = "All";
        CurrentUserName = "Ann";
        CurrentRecordID = 0;
        ModuleListSQL.clear();
        AppointmentsSQL = "SELECT * FROM [APPOINTMENTS] ORDER BY [DATE],[APPTIME]";
        BillsSQL = "SELECT * FROM [BILLS] ORDER BY [DATE]";
        EventsSQL = "SELECT * FROM [EVENTS] ORDER BY [DATE]";
    }
    void TearDown() override { main_.Close(); }

    std::unique_ptr<frmMain> window() {
        auto w = std::make_unique<frmMain>();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }
    // The file is made first when missing; the protected files are opened
    // with the database password.
    void add(SuiteFile file, const QString& sql, const dao::Params& params = {}) {
        if (!QFile::exists(SuitePaths[file])) {
            ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(file), SuitePaths[file]));
        }
        const bool isProtected = file == SuiteFile::Journal || file == SuiteFile::Passwords;
        dao::Database db = dao::DBEngine::OpenDatabase(SuitePaths[file], isProtected, false,
                                                       isProtected ? DatabaseConnectText() : "");
        db.Execute(sql, params);
        db.Close();
    }

    dao::Database main_;
};
