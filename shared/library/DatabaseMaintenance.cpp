#include "shared/library/DatabaseMaintenance.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/LockFile.h"
#include "platform/services/PrivateTemp.h"
#include "platform/vb/Clock.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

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

// Writes a new file beside path through write, gives it the mode and puts
// it in place of path: with together, when together does; else now, flushed.
template <class Write>
void replaceWith(Write write, const QString& path, mode_t mode, FilesPutInPlaceTogether* together,
                 std::function<void()> afterwards = {}) {
    requireReplaceable(path);
    const QString sibling = siblingFileName(path);
    try {
        write(sibling);
        ::chmod(QFile::encodeName(sibling).constData(), mode);
    } catch (...) {
        removeWithCompanions(sibling);
        throw;
    }
    FilesPutInPlaceTogether alone;
    (together ? *together : alone).add(sibling, path, std::move(afterwards));
    alone.putInPlace();
}

// Syncs the closed files together: the errno of each, 0 when done.
std::vector<int> syncFiles(const std::vector<QString>& files) {
    std::vector<int> fds;
    std::vector<int> openErrors;
    for (const QString& file : files) {
        fds.push_back(::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC));
        openErrors.push_back(fds.back() < 0 ? errno : 0);
    }
    std::vector<int> errors = SyncTogether(fds);
    for (std::size_t i = 0; i < fds.size(); ++i) {
        if (fds[i] < 0)
            errors[i] = openErrors[i];
        else
            ::close(fds[i]);
    }
    return errors;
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

FilesPutInPlaceTogether::FilesPutInPlaceTogether() = default;

FilesPutInPlaceTogether::~FilesPutInPlaceTogether() {
    removeFrom(0);
}

void FilesPutInPlaceTogether::holdUntilPlaced(std::unique_ptr<dao::FileHold> hold) {
    holds_.push_back(std::move(hold));
}

void FilesPutInPlaceTogether::removeFrom(std::size_t first) {
    for (std::size_t i = first; i < files_.size(); ++i)
        removeWithCompanions(files_[i].file);
    files_.clear();
    holds_.clear();
}

void FilesPutInPlaceTogether::putInPlace() {
    std::vector<QString> files;
    for (const Written& written : files_)
        files.push_back(written.file);
    const std::vector<int> syncErrors = syncFiles(files);
    std::size_t next = 0; // the first file not in place
    try {
        for (const Written& written : files_) {
            if (syncErrors[next] != 0)
                dao::raiseFileError(syncErrors[next], written.path);
            dao::moveDatabaseFile(written.file, written.path);
            ++next;
            if (written.afterwards)
                written.afterwards();
        }
    } catch (...) {
        removeFrom(next);
        throw;
    }
    files_.clear();
    holds_.clear();
}

void RefreshDbCache() {
    dao::DBEngine::Idle(dao::dbRefreshCache);
}

void replaceDatabaseFile(const QString& source, const QString& path,
                         FilesPutInPlaceTogether* together) {
    replaceWith([&](const QString& copy) { dao::copyDatabaseFile(source, copy); }, path,
                modeOfFileOr(path, source), together);
}

QString BackupPathOf(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return info.dir().filePath(base + QStringLiteral(".BAK"));
}

QString BackUpDatabaseFile(const dao::Database& database, const QString& path,
                           FilesPutInPlaceTogether* together) {
    const QString backup = BackupPathOf(path);
    const auto dated = std::make_shared<QString>();
    replaceWith([&](const QString& copy) { dao::DBEngine::BackUpDatabase(database, copy); }, backup,
                modeOfFileOr(path, database.Name()), together,
                [backup, path, dated] {
                    *dated = freeDatedName(backup);
                    keepDatedCopy(backup, *dated);
                    pruneDatedBackups(path);
                });
    return together ? QString() : *dated;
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
