/*
 * Defines the hub's shared state with its start values and reads number settings held within given
 * limits.
 */
#include "programs/reminder/HubState.h"

#include "platform/vb/Conversion.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <algorithm>

SuiteDatabasePaths SuitePaths;
QString DateDisplayFormat;
bool PrinterReady = false;
QString ProgramTitle;
QString DefaultBackColour;
dao::Database SharedDatabase;
short DeleteAfterDays = 0;
short BackupAfterDays = 0;
bool WordProcessorFound = false;
bool LoginAccepted = false;
QString CurrentUserName;
VbDate MiniCalendarDate;

double ReadNumberSetting(const QString& key, double defaultValue, double lowest, double highest) {
    // The default goes through text without decimals, so a fractional default is rounded first:
    // 2.7 would come back as 3.
    const double value = vb::Val(ReadSetting(key, QString::number(defaultValue, 'f', 0)));
    return std::clamp(value, lowest, highest);
}
