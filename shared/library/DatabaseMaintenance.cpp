#include "shared/library/DatabaseMaintenance.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/LockFile.h"
#include "platform/services/PrivateTemp.h"
#include "platform/vb/Clock.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new file name beside path, hidden, that no other run uses; what runs
// that were killed left under such names is removed first.
QString siblingFileName(const QString& path) {
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw VbError(vberr::PathNotFound, QStringLiteral("Path not found"));
    const QString prefix = QStringLiteral(".") + info.fileName() + QStringLiteral(".");
    removeFilesOfEndedRuns(info.absolutePath(), prefix);
    const QString name = uniqueWorkingName(info.absolutePath(), prefix);
    if (name.isEmpty())
        dao::raiseFileError(errno != 0 ? errno : EACCES, info.absolutePath());
    return name;
}

void flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeWithCompanions(const QString& path) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

// A file that is there may be replaced only by its owner and only when the
// owner may write it: a rename would otherwise put a file of another owner,
// or a writable one, in its place.
void requireReplaceable(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    if (info.st_uid != ::getuid())
        throw VbError(75, QStringLiteral("The file '%1' belongs to another user and cannot be "
                                         "replaced.")
                              .arg(path));
    if (dao::IsReadOnlyFile(path))
        throw VbError(75, QStringLiteral("The file '%1' is read-only.").arg(path));
}

// Writes a new file beside path through write, which leaves it on the disk,
// gives it the mode and renames it over path.
template <class Write> void replaceWith(Write write, const QString& path, mode_t mode) {
    requireReplaceable(path);
    const QString sibling = siblingFileName(path);
    try {
        write(sibling);
        ::chmod(QFile::encodeName(sibling).constData(), mode);
        dao::moveDatabaseFile(sibling, path);
    } catch (...) {
        removeWithCompanions(sibling);
        throw;
    }
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0600;
    return info.st_mode & 07777;
}

// The permissions of the file at path, or of the file that is to take its
// place while path is missing.
mode_t modeOfFileOr(const QString& path, const QString& replacement) {
    return modeOf(QFileInfo::exists(path) ? path : replacement);
}

// The dated backups of path, newest first.
struct DatedBackup {
    QString path;
    QString date;
    int number;
};

std::vector<DatedBackup> datedBackupsOf(const QString& path) {
    const QFileInfo backup(BackupPathOf(path));
    const QString base = backup.completeBaseName();
    const QRegularExpression dated(
        QStringLiteral("^") + QRegularExpression::escape(base) +
            QStringLiteral("\\.(\\d{4}-\\d{2}-\\d{2})(?:-(\\d+))?\\.BAK$"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<DatedBackup> found;
    const QDir dir = backup.dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = dated.match(name);
        if (match.hasMatch())
            found.push_back({dir.filePath(name), match.captured(1),
                             match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const DatedBackup& a, const DatedBackup& b) {
        return a.date != b.date ? a.date > b.date : a.number > b.number;
    });
    return found;
}

QString freeDatedName(const QString& backup) {
    const QFileInfo info(backup);
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') +
                                             clockNow().date().toString(Qt::ISODate));
    QString name = stem + QStringLiteral(".BAK");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1.BAK").arg(n);
    return name;
}

// The dated copy shares the backup's storage where the file system allows;
// the backup is always replaced by a rename, so the two never change together.
void keepDatedCopy(const QString& backup, const QString& dated) {
    if (::link(QFile::encodeName(backup).constData(), QFile::encodeName(dated).constData()) != 0)
        dao::copyDatabaseFile(backup, dated);
}

void pruneDatedBackups(const QString& path) {
    const std::vector<DatedBackup> backups = datedBackupsOf(path);
    for (std::size_t i = KeptDatedBackups; i < backups.size(); ++i)
        removeWithCompanions(backups[i].path);
}

} // namespace

void RefreshDbCache() {
    dao::DBEngine::Idle(dao::dbRefreshCache);
}

void replaceDatabaseFile(const QString& source, const QString& path) {
    replaceWith(
        [&](const QString& copy) {
            dao::copyDatabaseFile(source, copy);
            flushToDisk(copy);
        },
        path, modeOfFileOr(path, source));
}

QString BackupPathOf(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return info.dir().filePath(base + QStringLiteral(".BAK"));
}

QString BackUpDatabaseFile(const dao::Database& database, const QString& path) {
    const QString backup = BackupPathOf(path);
    // The engine's copy is flushed to the disk once it is whole.
    replaceWith([&](const QString& copy) { dao::DBEngine::BackUpDatabase(database, copy); }, backup,
                modeOfFileOr(path, database.Name()));
    const QString dated = freeDatedName(backup);
    keepDatedCopy(backup, dated);
    pruneDatedBackups(path);
    return dated;
}

QString NewestBackupOf(const QString& path) {
    const QString backup = BackupPathOf(path);
    if (QFileInfo(backup).isFile())
        return backup;
    const std::vector<DatedBackup> dated = datedBackupsOf(path);
    return dated.empty() ? QString() : dated.front().path;
}

void CompactDatabaseFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    try {
        const dao::FileHold hold(path);
        if (dao::DBEngine::CheckDatabase(path) != dao::FileCondition::Whole)
            return;
        // In the file itself, under SQLite's own locks, so that no other
        // client (the sqlite3 shell, a backup tool) writes into a file that
        // is then replaced.
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        db.Execute(QStringLiteral("VACUUM"));
        db.Close();
    } catch (const VbError&) {
    }
}
