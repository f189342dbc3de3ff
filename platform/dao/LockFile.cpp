#include "platform/dao/LockFile.h"

#include "platform/dao/Connection.h"
#include "platform/dao/ErrorNumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {
namespace {

bool samePathAndFile(int fd, const QByteArray& path) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && stat(path.constData(), &named) == 0 &&
           held.st_ino == named.st_ino && held.st_dev == named.st_dev;
}

// The files this process holds, by the absolute path of their lock file,
// with how many holds each has. A child made by fork holds none of them.
QHash<QString, int>& heldFiles() {
    static QHash<QString, int> held;
    static pid_t owner = ::getpid();
    if (owner != ::getpid()) {
        held.clear();
        owner = ::getpid();
    }
    return held;
}

QString holdKey(const QString& databasePath) {
    return QFileInfo(lockFilePath(databasePath)).absoluteFilePath();
}

} // namespace

QString lockFilePath(const QString& databasePath) {
    return databasePath.size() > 3 ? databasePath.chopped(3) + QStringLiteral("ldb")
                                   : databasePath + QStringLiteral(".ldb");
}

LockFile::LockFile(const QString& databasePath, Mode mode) : path_(lockFilePath(databasePath)) {
    if (FileHold::heldHere(databasePath))
        return; // the hold's lock covers this use
    const QByteArray path = QFile::encodeName(path_);
    // A user leaving removes the lock file; one found removed under the lock
    // is opened again, so that every user locks the same file.
    for (int attempt = 0; attempt < 10; ++attempt) {
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0)
            fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0)
            return; // read-only media: nobody can lock there, nobody writes there
        if (flock(fd_, LOCK_SH | LOCK_NB) != 0) {
            ::close(std::exchange(fd_, -1));
            raiseError(daoerr::OpenedExclusively, databasePath);
        }
        if (mode == Mode::Exclusive && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(std::exchange(fd_, -1));
            raiseError(daoerr::FileInUse, databasePath);
        }
        if (samePathAndFile(fd_, path))
            return;
        ::close(std::exchange(fd_, -1));
    }
    raiseError(daoerr::FileInUse, databasePath);
}

LockFile::~LockFile() {
    if (fd_ < 0)
        return;
    const QByteArray path = QFile::encodeName(path_);
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0 && samePathAndFile(fd_, path))
        ::unlink(path.constData());
    ::close(fd_);
}

bool LockFile::takeOverIfAlone() {
    return fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

bool LockFile::inUse(const QString& databasePath) {
    const QByteArray path = QFile::encodeName(lockFilePath(databasePath));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

FileHold::FileHold(const QString& databasePath)
    : key_(holdKey(databasePath)), lock_(databasePath, LockFile::Mode::Exclusive) {
    ++heldFiles()[key_];
}

FileHold::~FileHold() {
    if (--heldFiles()[key_] == 0)
        heldFiles().remove(key_);
}

bool FileHold::heldHere(const QString& databasePath) {
    return heldFiles().contains(holdKey(databasePath));
}

} // namespace dao
