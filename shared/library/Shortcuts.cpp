/*
 * Turns a destination code and a name into the path of one .desktop file, then creates, tests or
 * deletes that file. Creation, test and deletion take their path from LinkFilePath, so they meet
 * on the same file when given the same code and name and no sub-folder. Failures travel up as text
 * in the error argument; SetSuiteShortcut alone shows them to the user.
 */
#include "shared/library/Shortcuts.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/DesktopEntry.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Codes 1 and 2 share the applications folder, so one name under either code means the same file.
// An unknown code gives an empty string, which LinkFilePath passes on as an empty path.
QString destinationFolder(int destination) {
    ShortcutFolders& folders = ShortcutFolderSeam::get();
    switch (destination) {
    case LinkDesktop:
        return folders.desktop();
    case LinkPrograms:
    case LinkStartMenu:
        return folders.applications();
    case LinkStartUp:
        return folders.autostart();
    default:
        return {};
    }
}

// The executable in the program folder, else beside the running program.
QString suiteProgramPath(const QString& program) {
    // The fallback path is built without a test that the file is there.
    const QString found = findProgram(program);
    return found.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + program
                           : found;
}

} // namespace

QString LinkFilePath(int destination, const QString& name, const QString& subFolder) {
    QString folder = destinationFolder(destination);
    if (folder.isEmpty())
        return {};
    // Sub-folder "Velmo" and name "Notes" give "<folder>/Velmo/Notes.desktop".
    if (!subFolder.isEmpty())
        folder += QLatin1Char('/') + subFolder;
    return folder + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

bool CreateLink(int destination, const QString& name, const QString& targetPath,
                const QString& iconLocation, const QString& workingDirectory,
                const QString& subFolder, QString& error) {
    const QString path = LinkFilePath(destination, name, subFolder);
    if (path.isEmpty()) {
        error =
            QStringLiteral("There is no shortcut folder for the destination %1.").arg(destination);
        return false;
    }
    // The folder may not exist yet, above all with a sub-folder; mkpath also succeeds when it is
    // already there.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = folder + QStringLiteral(": the folder cannot be created.");
        return false;
    }
    const DesktopEntry entry{name, name, targetPath, workingDirectory,
                             QFileInfo::exists(iconLocation) ? iconLocation : QString()};
    if (const auto failure = writeDesktopEntry(path, entry)) {
        error = failure->message(QStringLiteral("%1: %2"));
        return false;
    }
    return true;
}

bool bIsLink(int destination, const QString& name) {
    const QString path = LinkFilePath(destination, name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool DeleteLink(int destination, const QString& name, QString& error) {
    const QString path = LinkFilePath(destination, name);
    QFile file(path);
    // A missing file or unknown destination counts as success, since nothing is left to delete;
    // remove runs only on an existing file.
    if (path.isEmpty() || !file.exists() || file.remove())
        return true;
    error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

bool SetSuiteShortcut(const SuiteShortcut& shortcut, bool on) {
    const QString name = QString::fromUtf8(shortcut.name);
    const QString target = suiteProgramPath(QString::fromUtf8(shortcut.program));
    const QString folder = QFileInfo(target).absolutePath();
    // The icon is looked for beside the executable, as its file name plus ".png" in any case.
    const QString icon = resolveFileIgnoringCase(folder + QLatin1Char('/') + shortcut.program +
                                                 QStringLiteral(".png"));
    QString error;
    const bool done = on ? CreateLink(shortcut.destination, name, target, icon, folder, {}, error)
                         : DeleteLink(shortcut.destination, name, error);
    if (!done) {
        MsgBox((on ? QStringLiteral("The shortcut could not be created.\n")
                   : QStringLiteral("The shortcut could not be removed.\n")) +
                   error,
               vbExclamation, QStringLiteral("Shortcut"));
    }
    // Read from the disk rather than from done: a failed deletion still returns true.
    return bIsLink(shortcut.destination, name);
}
