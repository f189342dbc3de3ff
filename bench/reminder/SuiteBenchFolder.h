#pragma once

// A program folder in a temporary directory holding every database file of
// the suite, its settings file and the date formats set, for the hub's
// benchmarks; released with the shared database handle.

#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

class SuiteBenchFolder {
public:
    SuiteBenchFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        DateDisplayFormat = ShortDateFormat;
        SuitePaths = SuiteDatabasePaths::inFolder(dir_.path());
        AssignProgramPaths(SuitePaths);
        CreateSuiteDatabases(SuitePaths, DateDisplayFormat);
    }
    ~SuiteBenchFolder() {
        SharedDatabase.Close();
        setProgramFolder({});
    }
    SuiteBenchFolder(const SuiteBenchFolder&) = delete;
    SuiteBenchFolder& operator=(const SuiteBenchFolder&) = delete;

private:
    QTemporaryDir dir_;
};
