#include "programs/reminder/HubState.h"

#include "platform/vb/Conversion.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QRegularExpression>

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
    // As the number at the start of the text, but a text that begins with
    // no number at all is no number, not 0.
    static const QRegularExpression leadingNumber(QStringLiteral(R"(^\s*[-+]?\.?\d)"));
    const QString defaultText = QString::number(defaultValue, 'f', 0);
    const QString stored = ReadSetting(key, defaultText);
    const double value = vb::Val(stored);
    if (leadingNumber.match(stored).hasMatch() && value >= lowest && value <= highest)
        return value;
    WriteSetting(key, defaultText);
    return defaultValue;
}
