/*
 * Creation and cleaning up are tied together by the process id in the file names. processTag()
 * writes it followed by "-", and removeFilesOfEndedRuns() parses it back and asks the system
 * whether that process still runs. A change to the form of the names has to be made in both
 * places.
 */
#include "platform/services/PrivateTemp.h"

#include "platform/vb/FolderNames.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

QString processTag() {
    return QString::number(::getpid()) + QLatin1Char('-');
}

bool processRuns(qint64 pid) {
    // Signal 0 delivers nothing and only tests for the process. Just ESRCH means that it is gone;
    // EPERM, for a process of another user, still counts as running. Ids of 0 and below are kept
    // out because kill() takes them for groups of processes.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

QString privateTempFolder() {
    const QString folder =
        QDir::tempPath() + QStringLiteral("/velmo-") + QString::number(::getuid());
    QDir().mkpath(folder);
    const QFileInfo info(folder);
    // mkpath also succeeds on a folder that was there before, so its owner and kind are checked
    // before the mode is changed.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid())
        vberr::raiseInvalidProcedureCall();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString makePrivateTempFile(const QString& prefix) {
    QTemporaryFile file(privateTempFolder() + QLatin1Char('/') + prefix.left(3) + processTag() +
                        QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(false);
    if (!file.open())
        vberr::raiseInvalidProcedureCall();
    return file.fileName();
}

QString uniqueWorkingName(const QString& folder, const QString& namePrefix) {
    QTemporaryFile file(
        QDir(folder).filePath(namePrefix + processTag() + QStringLiteral("XXXXXX")));
    if (!file.open()) // reserves the name until the file is removed below
        return {};
    const QString name = file.fileName();
    file.remove();
    return name;
}

void removeFilesOfEndedRuns(const QString& folder, const QString& namePrefix) {
    const QRegularExpression tagged(
        QStringLiteral("^") + QRegularExpression::escape(namePrefix) +
        (namePrefix.isEmpty() ? QStringLiteral("[A-Za-z]{0,3}") : QString()) +
        QStringLiteral("(\\d+)-"));
    // Only the names with the prefix are looked at: the hub's start looks
    // through the program folder once for each of its files.
    for (const QString& name : NamesStartingWith(folder, namePrefix)) {
        // The pattern has no end anchor, so "cdb4711-a1B2c3.tmp-journal" goes along with
        // "cdb4711-a1B2c3.tmp" once process 4711 has ended.
        const QRegularExpressionMatch match = tagged.match(name);
        if (match.hasMatch() && !processRuns(match.captured(1).toLongLong()))
            QFile::remove(QDir(folder).filePath(name));
    }
}
