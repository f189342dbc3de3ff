/*
 * Fills the program-wide display settings, then the two database paths, stopping at the first path
 * that is not given.
 */
#include "shared/template/RecordSettings.h"

#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/template/RecordPrograms.h"

namespace {

// An absent entry and an empty one both end in whenEmpty, as the default passed on is itself
// empty.
QString settingOr(const char* key, const QString& whenEmpty) {
    const QString value = ReadSetting(QLatin1String(key), QString());
    return value.isEmpty() ? whenEmpty : value;
}

} // namespace

bool LoadRecordSettings(const RecordProgram& program) {
    DateDisplay = settingOr("DateDisplay", ShortDateFormat);
    NumberFormat = settingOr("NumberFormat", QStringLiteral("######0.00"));
    DefaultColour = ReadSetting(QStringLiteral("DefaultColour"), QStringLiteral("16777215"));
    // 65535 is &H0000FFFF, so blue 0, green 255, red 255: yellow.
    EditColour = ReadSetting(QStringLiteral("EditColour"), QStringLiteral("65535"));
    const std::optional<QString> main =
        LoadDatabasePath(QStringLiteral("DataPath"), QStringLiteral("VELMO.MDB"));
    if (!main)
        return false;
    DataPath = *main;
    // DataPath is already set by now and keeps its new value even if this path fails.
    const std::optional<QString> own = LoadDatabasePath(program.databaseKey, program.databaseFile);
    if (!own)
        return false;
    *program.databasePath = *own;
    return true;
}
