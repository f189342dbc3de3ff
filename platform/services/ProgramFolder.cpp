/*
 * One remembered folder is the base of the paths given out here. The first programFolder() call
 * chooses it and, when the executables' folder is not writable, fills a per-user folder with the
 * assets; later calls return the stored answer. setProgramFolder() writes to the same store, so it
 * should come before the first use if the choice and the copying are not to happen. programFile()
 * joins a name to that folder and lets resolveFileIgnoringCase() find the spelling on disk.
 */
#include "platform/services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {

// An empty string means that no folder is chosen yet, so setting an empty one makes the next
// programFolder() call choose again.
QString& overriddenFolder() {
    static QString folder;
    return folder;
}

// The user's data a program folder may hold beside the assets: databases and
// their backups, journals and locks, settings, logs, layouts and working
// files. A copy of them would hold records the user no longer sees change.
bool isUserData(const QString& fileName) {
    static const QStringList patterns = {
        QStringLiteral("*.MDB"), QStringLiteral("*.BAK"),      QStringLiteral("*.ldb"),
        QStringLiteral("*.lck"), QStringLiteral("*.ini"),      QStringLiteral("*.LOG"),
        QStringLiteral("*.TMP"), QStringLiteral("*.damaged*"), QStringLiteral("*-wal"),
        QStringLiteral("*-shm"), QStringLiteral("*-journal"),  QStringLiteral("*.partial"),
        QStringLiteral("*.grd"), QStringLiteral(".*"),
    };
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& pattern) {
        // The converted wildcard is anchored at both ends and ignores case: "*.LOG" takes
        // "hub.log" but not "hub.log.txt". The dot in ".*" is literal, so that pattern means
        // hidden files, not every name.
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                  QRegularExpression::CaseInsensitiveOption)
            .match(fileName)
            .hasMatch();
    });
}

// Copies the assets installed beside the executables, never the user's data.
void seedFrom(const QString& source, const QString& target) {
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).isExecutable() || isUserData(it.fileName()))
            continue;
        const QString copy = target + '/' + QDir(source).relativeFilePath(file);
        // A file already in the target is kept, so a later start adds just what is missing and
        // does not overwrite what the user changed.
        if (QFileInfo::exists(copy))
            continue;
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
}

// A folder whose owner took the write permission away is left alone even by
// a user who could write it anyway, such as root.
bool folderIsWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isWritable() && info.permission(QFile::WriteOwner);
}

bool holdsDatabases(const QString& folder) {
    // QDir's name filters ignore case unless told otherwise, so "data.mdb" counts too.
    return !QDir(folder).entryList({QStringLiteral("*.MDB")}, QDir::Files).isEmpty();
}

QString computeProgramFolder() {
    const QString exeFolder = QCoreApplication::applicationDirPath();
    if (folderIsWritable(exeFolder))
        return exeFolder;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = dataHome + "/Velmo";
    QDir().mkpath(folder);
    seedFrom(exeFolder, folder);
    return folder;
}

} // namespace

QString programFolder() {
    if (overriddenFolder().isEmpty())
        overriddenFolder() = computeProgramFolder();
    return overriddenFolder();
}

QString strandedRecordsNotice(const QString& executablesFolder) {
    // The last test covers a folder set by setProgramFolder() that is the executables' own: the
    // program then works where the records are, and there is nothing to tell.
    if (folderIsWritable(executablesFolder) || !holdsDatabases(executablesFolder) ||
        QFileInfo(programFolder()) == QFileInfo(executablesFolder))
        return {};
    return QStringLiteral("The program folder %1 holds your records, but it cannot be written, so "
                          "the program works in %2, where your records are not.\n\nTo work on "
                          "your records, make the program folder writable and start again.")
        .arg(QDir::toNativeSeparators(executablesFolder),
             QDir::toNativeSeparators(programFolder()));
}

void setProgramFolder(const QString& folder) {
    overriddenFolder() = folder;
}

QString programFile(const QString& relativeName) {
    QString name = relativeName;
    name.replace('\\', '/');
    // Leading slashes go because one is added below: "\Pics\Paper.jpg" becomes "Pics/Paper.jpg"
    // under the program folder.
    while (name.startsWith('/'))
        name.remove(0, 1);
    return resolveFileIgnoringCase(programFolder() + '/' + name);
}

QString resolveFileIgnoringCase(const QString& path) {
    QString normalised = path;
    normalised.replace('\\', '/');
    if (normalised.isEmpty() || QFileInfo::exists(normalised))
        return normalised;
    // Walk the path from its root, matching each missing part ignoring case.
    const QStringList parts = normalised.split('/');
    // An absolute path starts with an empty part. With "/opt/Pics/Paper.JPG" asked for and
    // "/opt/pics/paper.jpg" on disk, resolved grows from "" to "/opt", "/opt/pics" and
    // "/opt/pics/paper.jpg".
    QString resolved = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString candidate = resolved + '/' + parts[i];
        if (parts[i].isEmpty() || QFileInfo::exists(candidate)) {
            resolved = candidate;
            continue;
        }
        // While resolved is empty the folder to list is the root; an empty QDir path would mean
        // the current folder.
        const QDir folder(resolved.isEmpty() ? QStringLiteral("/") : resolved);
        const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
            return e.compare(parts[i], Qt::CaseInsensitive) == 0;
        });
        // One part without a match gives up the whole walk, including parts already matched, so a
        // file yet to be created gets the spelling the caller gave.
        if (match == entries.end())
            return normalised;
        resolved += '/' + *match;
    }
    return resolved;
}
