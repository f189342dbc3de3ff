#include "shared/library/ProgramSettings.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"

#include <QFileInfo>

QString CurrentCategory;
QString RecordKind;
QString PeriodStart;
QString PeriodEnd;
QString AlarmSoundFile;
bool UseUpperCaseNames = true;
bool UseOutlook = false;
QString NumberFormat = QStringLiteral("######0.00");

QString DataPath;
QString ContactsDBPath;
QString HowToDBPath;
QString ProfileDBPath;
QString SportsDBPath;
QString RecipeDBPath;
QString GardenDBPath;
QString MovieDBPath;
QString BooksDBPath;
QString MusicDBPath;
QString AssetsDBPath;
QString AccountsDBPath;
QString GiftsDBPath;

namespace {

bool userWantsNewDatabase(const QString& missingPath, const QString& defaultPath) {
    const QString prompt =
        QStringLiteral("The database file\n\n%1\n\ncannot be found. If it lies on a drive "
                       "that is not connected, choose No, connect the drive and start "
                       "the program again.\n\nDo you want to use a new database at\n\n%2?")
            .arg(missingPath, defaultPath);
    return MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
}

// The path a setting holds, without the double quotes a hand-edited file may
// wrap it in.
QString unquoted(const QString& value) {
    const QString path = value.trimmed();
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        return path.mid(1, path.size() - 2).trimmed();
    return path;
}

// The path the setting gives; a default it falls back to is added to
// defaults, to be written back. Empty when the user ends the program.
std::optional<QString> settledPath(const QString& key, const QString& defaultFileName,
                                   std::vector<IniEntry>& defaults) {
    const QString stored =
        unquoted(ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), key, QString()));
    QString defaultPath = programFile(defaultFileName);
    if (!stored.isEmpty()) {
        const QString path = resolveFileIgnoringCase(stored);
        // A folder is told as such by the start, which leaves it alone.
        if (QFileInfo(path).isFile() || QFileInfo(path).isDir())
            return path;
        // A missing default file is simply created anew: nothing to reconnect.
        if (path != defaultPath && !userWantsNewDatabase(stored, defaultPath))
            return std::nullopt;
    }
    defaults.push_back({QStringLiteral("Settings"), key, defaultPath});
    return defaultPath;
}

} // namespace

std::optional<QString> LoadDatabasePath(const QString& key, const QString& defaultFileName) {
    const std::optional<QStringList> paths = LoadDatabasePaths({{key, defaultFileName}});
    return paths ? std::optional(paths->front()) : std::nullopt;
}

std::optional<QStringList> LoadDatabasePaths(const std::vector<DatabasePathSetting>& settings) {
    std::vector<IniEntry> defaults;
    QStringList paths;
    for (const DatabasePathSetting& setting : settings) {
        const std::optional<QString> path =
            settledPath(setting.key, setting.defaultFileName, defaults);
        if (!path)
            break;
        paths << *path;
    }
    if (!defaults.empty()) {
        const std::optional<FileWriteFailure> failure =
            WriteIniValues(SettingsFilePath, std::move(defaults));
        TellSettingFailureOnce(failure, QString());
        // On a full disk the start could make none of its files either: it
        // ends here, having said so once.
        if (failure && failure->diskFull)
            return std::nullopt;
    }
    if (paths.size() < qsizetype(settings.size()))
        return std::nullopt;
    return paths;
}
