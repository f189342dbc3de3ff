#include "platform/vb/WholeFile.h"

#include "platform/vb/FolderNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

QString systemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// Why the file's last call failed: Qt's words when it has any (it says
// "Unknown error" for a write refused inside its own buffering), else the
// system's for `code`, the errno of that call.
FileWriteFailure failureOf(const QFileDevice& file, int code) {
    const QString qtText = file.errorString();
    const bool qtSaidNothing =
        file.error() == QFileDevice::NoError || qtText == QFile().errorString();
    FileWriteFailure failure = FileWriteFailureOf(file.fileName(), code);
    if (!qtSaidNothing) {
        failure.reason = qtText;
        failure.diskFull = failure.diskFull || qtText == systemText(ENOSPC);
    }
    return failure;
}

mode_t modeOf(QFileDevice::Permissions permissions) {
    const auto bits = unsigned(permissions.toInt());
    return mode_t(((bits & 0x7000u) >> 6) | ((bits & 0x70u) >> 1) | (bits & 0x7u));
}

// The start of the name of a new file beside `fileName`: ".NAME.".
QString hiddenSiblingPrefix(const QString& fileName) {
    return QLatin1Char('.') + fileName + QLatin1Char('.');
}

// A file of the same folder that no one has: ".NAME.XXXXXX" (".NAME.kept.XXXXXX"
// for an old content kept aside, which is never taken for a leftover), made
// with the user's mask and locked while it is written.
int makeHiddenSibling(const QString& target, QString& made, bool keptAside = false) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(target);
    const QString prefix =
        hiddenSiblingPrefix(info.fileName()) + (keptAside ? QStringLiteral("kept.") : QString());
    for (int tries = 0; tries < 100; ++tries) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        made = info.absoluteDir().filePath(name);
        const int fd =
            ::open(nativePath(made).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Whether `name` is the prefix and six letters or digits.
bool isHiddenSiblingName(const QString& name, const QString& prefix) {
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    for (const QChar c : QStringView(name).sliced(prefix.size()))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

// The new files of earlier writes of `target` whose writer was killed: no
// one holds their lock any more. A write in progress holds its lock.
void removeAbandonedSiblings(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString prefix = hiddenSiblingPrefix(info.fileName());
    for (const QString& name : NamesStartingWith(folder.path(), prefix)) {
        if (!isHiddenSiblingName(name, prefix))
            continue;
        const QByteArray path = nativePath(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// The file a write of `path` replaces: a link's target, as an editor would.
QString replacedFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.symLinkTarget();
    return target.isEmpty() ? path : target;
}

// The old content of a file while several are put in place: a second name
// for it (or, where the file system has no second names, the file itself
// moved aside), so it can take its place again.
struct KeptFile {
    QString target;
    QString kept; // empty: there was no old file
    bool movedAside = false;
    int lockFd = -1;
    // Its file could not be made whole again: the kept copy stays.
    bool keptForGood = false;

    KeptFile() = default;
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    bool keep() {
        if (!QFileInfo::exists(target))
            return true;
        lockFd = makeHiddenSibling(target, kept, true);
        if (lockFd < 0)
            return false;
        const QByteArray from = nativePath(target);
        const QByteArray to = nativePath(kept);
        const bool linked = ::unlink(to.constData()) == 0 &&
                            FileCommitSeam::get().link(from.constData(), to.constData()) == 0;
        movedAside = !linked && ::rename(from.constData(), to.constData()) == 0;
        if (!linked && !movedAside) {
            const int refused = errno;
            ::unlink(to.constData());
            errno = refused;
            kept.clear();
            return false;
        }
        lockKept();
        return true;
    }

    // Held, so that a write of the same file elsewhere leaves it alone.
    void lockKept() {
        ::close(lockFd);
        lockFd = ::open(nativePath(kept).constData(), O_RDONLY | O_CLOEXEC);
        if (lockFd >= 0)
            ::flock(lockFd, LOCK_EX | LOCK_NB);
    }
    // After the new file failed to take the place of a file moved aside.
    void undoMove() {
        if (movedAside)
            keptForGood =
                ::rename(nativePath(kept).constData(), nativePath(target).constData()) != 0;
    }
    // After the new file took its place.
    void restore() {
        if (!kept.isEmpty())
            keptForGood = FileCommitSeam::get().rename(nativePath(kept).constData(),
                                                       nativePath(target).constData()) != 0;
        else
            keptForGood = ::unlink(nativePath(target).constData()) != 0;
    }
    // What the file holds after a restore, for a message.
    QString state(const QString& holding) const {
        if (!keptForGood)
            return QStringLiteral("%1 holds its old content").arg(target);
        if (kept.isEmpty())
            return QStringLiteral("%1 holds %2").arg(target, holding);
        return QStringLiteral("%1 holds %2; its old content is kept in %3")
            .arg(target, holding, kept);
    }
    ~KeptFile() {
        if (!kept.isEmpty() && !keptForGood)
            ::unlink(nativePath(kept).constData());
        if (lockFd >= 0)
            ::close(lockFd);
    }
};

// When a file of a pair could not be put back: what each file now holds.
// Empty when every file holds its old content again.
QString halfRestoredPair(const std::vector<KeptFile>& kept, std::size_t failed) {
    const auto whole = [](const KeptFile& file) { return !file.keptForGood; };
    if (std::all_of(kept.begin(), kept.end(), whole))
        return {};
    QStringList states{QStringLiteral("The files could not all be put back as they were:")};
    for (std::size_t i = 0; i < kept.size(); ++i)
        states << kept[i].state(i < failed ? QStringLiteral("the new content")
                                           : QStringLiteral("nothing"));
    return states.join(QLatin1Char('\n'));
}

} // namespace

template <> FileCommitCalls& Seam<FileCommitCalls>::defaultInstance() {
    static FileCommitCalls calls;
    return calls;
}

int FileCommitCalls::sync(int fd) {
    return ::fdatasync(fd);
}

int FileCommitCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileCommitCalls::link(const char* from, const char* to) {
    return ::link(from, to);
}

FileWriteFailure FileWriteFailureOf(const QString& path, int code) {
    FileWriteFailure failure;
    failure.path = path;
    failure.reason = code != 0 ? systemText(code) : QStringLiteral("the write was cut short");
    failure.diskFull = code == ENOSPC || code == EDQUOT;
    return failure;
}

QString FileWriteFailure::message(const QString& refused) const {
    const QString said = diskFull ? QStringLiteral("Not enough space on disk to save %1.").arg(path)
                                  : refused.arg(path, reason);
    return aftermath.isEmpty() ? said : said + QLatin1Char('\n') + aftermath;
}

std::optional<FileWriteFailure> WriteAllBytes(QFileDevice& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        errno = 0;
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return failureOf(file, errno);
        // A write cut short (a size limit reached) is tried again for the
        // rest, which then fails with the system's reason.
        bytes = bytes.sliced(written);
    }
    return std::nullopt;
}

std::optional<FileWriteFailure> FlushFile(QFileDevice& file) {
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failureOf(file, errno);
    return std::nullopt;
}

WholeFileWriter::WholeFileWriter(const QString& path,
                                 std::optional<QFileDevice::Permissions> permissions)
    : target_(replacedFile(path)) {
    // Only a file is replaced, never a folder or a device under its name.
    struct stat old {};
    const bool replacing = ::stat(nativePath(target_).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        failure_ = FileWriteFailureOf(target_, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        return;
    }
    removeAbandonedSiblings(target_);
    fd_ = makeHiddenSibling(target_, temporary_);
    if (fd_ < 0) {
        failure_ = FileWriteFailureOf(target_, errno);
        temporary_.clear();
        return;
    }
    const int set = permissions ? ::fchmod(fd_, modeOf(*permissions))
                    : replacing ? ::fchmod(fd_, old.st_mode & 07777)
                                : 0;
    if (set != 0)
        failure_ = FileWriteFailureOf(target_, errno);
}

WholeFileWriter::~WholeFileWriter() {
    discard();
}

bool WholeFileWriter::write(QByteArrayView bytes) {
    while (!failure_ && !bytes.isEmpty()) {
        const ssize_t written = ::write(fd_, bytes.data(), std::size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failure_ = FileWriteFailureOf(target_, written < 0 ? errno : 0);
        else
            bytes = bytes.sliced(written);
    }
    return !failure_;
}

bool WholeFileWriter::finishWriting(int syncError) {
    if (!failure_ && syncError != 0)
        failure_ = FileWriteFailureOf(target_, syncError);
    // The lock stays with a second handle until the file is in place.
    const int lock = failure_ ? -1 : ::dup(fd_);
    if (!failure_ && ::close(fd_) != 0)
        failure_ = FileWriteFailureOf(target_, errno);
    else if (failure_)
        ::close(fd_);
    fd_ = lock;
    if (failure_)
        discard();
    return !failure_;
}

bool WholeFileWriter::putInPlace() {
    if (FileCommitSeam::get().rename(nativePath(temporary_).constData(),
                                     nativePath(target_).constData()) != 0) {
        failure_ = FileWriteFailureOf(target_, errno);
        discard();
        return false;
    }
    temporary_.clear();
    discard();
    return true;
}

void WholeFileWriter::discard() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(nativePath(temporary_).constData());
    temporary_.clear();
}

bool WholeFileWriter::commit() {
    if (failure_) {
        discard();
        return false;
    }
    return finishWriting(SyncTogether(std::span(&fd_, 1)).front()) && putInPlace();
}

bool CommitTogether(std::span<WholeFileWriter* const> files) {
    const auto discardAll = [&] {
        for (WholeFileWriter* file : files)
            file->discard();
        return false;
    };
    std::vector<int> fds;
    for (WholeFileWriter* file : files) {
        if (file->failure_)
            return discardAll();
        fds.push_back(file->fd_);
    }
    const std::vector<int> syncErrors = SyncTogether(fds);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i]->finishWriting(syncErrors[i]))
            return discardAll();
    std::vector<KeptFile> kept(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        kept[i].target = files[i]->target_;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!kept[i].keep()) {
            files[i]->failure_ = FileWriteFailureOf(files[i]->target_, errno);
        } else if (!files[i]->putInPlace()) {
            kept[i].undoMove();
        } else {
            continue;
        }
        for (std::size_t j = 0; j < i; ++j)
            kept[j].restore();
        files[i]->failure_->aftermath = halfRestoredPair(kept, i);
        return discardAll();
    }
    return true;
}

std::vector<int> SyncTogether(std::span<const int> fds) {
    for (const int fd : fds)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    std::vector<int> errors(fds.size());
    const auto syncOne = [&](std::size_t i) {
        errors[i] = FileCommitSeam::get().sync(fds[i]) == 0 ? 0 : errno != 0 ? errno : EIO;
    };
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < fds.size(); ++i) {
        try {
            others.emplace_back(syncOne, i);
        } catch (const std::system_error&) { // no thread to be had: synced here
            syncOne(i);
        }
    }
    if (!fds.empty())
        syncOne(0);
    for (std::thread& other : others)
        other.join();
    return errors;
}

std::optional<FileWriteFailure>
WriteWholeFile(const QString& path, QByteArrayView bytes,
               std::optional<QFileDevice::Permissions> permissions) {
    WholeFileWriter file(path, permissions);
    file.write(bytes);
    file.commit();
    return file.failure();
}
