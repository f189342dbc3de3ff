#pragma once

// A bench's program folder made current: the settings file in it and the
// date formats set, as a program's start settles them.

#include "platform/services/ProgramFolder.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QString>

inline void UseProgramFolder(const QString& folder) {
    setProgramFolder(folder);
    SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
    SetDateFormats();
}
