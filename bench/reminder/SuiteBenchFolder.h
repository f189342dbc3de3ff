#pragma once

// A program folder in a temporary directory holding every database file of
// the suite, its settings file and the date formats set, for the hub's
// benchmarks; released with the shared database handle.

#include "bench/support/BenchFolder.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

// Points the program at the suite folder at path: its settings file, its
// database paths and the date formats, as the hub's start settles them.
inline void UseSuiteFolder(const QString& path) {
    UseProgramFolder(path);
    DateDisplayFormat = ShortDateFormat;
    SuitePaths = SuiteDatabasePaths::inFolder(path);
    AssignProgramPaths(SuitePaths);
}

class SuiteBenchFolder {
public:
    SuiteBenchFolder() {
        UseSuiteFolder(dir_.path());
        CreateSuiteDatabases(SuitePaths, DateDisplayFormat);
    }
    ~SuiteBenchFolder() {
        SharedDatabase.Close();
        setProgramFolder({});
    }
    SuiteBenchFolder(const SuiteBenchFolder&) = delete;
    SuiteBenchFolder& operator=(const SuiteBenchFolder&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
