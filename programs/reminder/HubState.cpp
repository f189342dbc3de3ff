#include "programs/reminder/HubState.h"

#include "platform/vb/Conversion.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

SuiteDatabasePaths SuitePaths;
QString DateDisplayFormat;
bool PrinterReady = false;
QString ProgramTitle;
QString DefaultBackColour;
dao::Database SharedDatabase;
short DeleteAfterDays = 0;
short BackupAfterDays = 0;
bool UseOutlook = false;
bool LoginAccepted = false;
QString CurrentUserName;
VbDate MiniCalendarDate;

QString ReadSetting(const QString& key, const QString& defaultValue) {
    return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), key, defaultValue);
}

void WriteSetting(const QString& key, QString value) {
    WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), key, value);
}

bool ReadBoolSetting(const QString& key, const QString& defaultValue) {
    return ReadSetting(key, defaultValue)
               .trimmed()
               .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

double ReadNumberSetting(const QString& key, const QString& defaultValue) {
    return vb::Val(ReadSetting(key, defaultValue));
}
