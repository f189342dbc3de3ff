#pragma once

// A program folder for a hub benchmark: the settings file, the date formats
// and every database file of the suite, made through the real schema code.

#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

inline void PrepareSuiteFolder(const QString& folder) {
    setProgramFolder(folder);
    SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
    SetDateFormats();
    DateDisplayFormat = ShortDateFormat;
    SuitePaths = SuiteDatabasePaths::inFolder(folder);
    DataPath = SuitePaths[SuiteFile::Main];
    ContactsDBPath = SuitePaths[SuiteFile::Contacts];
    CreateSuiteDatabases(SuitePaths, DateDisplayFormat);
}
