/*
 * Makes file writing fail on demand, either through the process's file size limit or by answering
 * one commit call with a chosen errno. FailingCommit passes what it does not fail to the calls
 * that were in force before it. Two helpers read and write whole files.
 */
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <gtest/gtest.h>

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // The signal is ignored before the limit drops and restored after it is lifted, so no write
    // meets the limit while the signal could end the process.
    sigaction(SIGXFSZ, &ignore, &savedSignal_);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    // Just the soft limit changes; the hard one stays, so the destructor can raise it again
    // without privileges.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedSignal_, nullptr);
}

QByteArray wholeFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Members are built in declaration order, so next_ is fetched before override_ is made and refers
// to the earlier calls, not to this object.
FailingCommit::FailingCommit(Call call, int error, QString name)
    : call_(call), error_(error), name_(std::move(name)), next_(FileCommitSeam::get()),
      override_(*this) {}

int FailingCommit::sync(int fd) {
    // The file being synced is the new one beside the named file.
    const QString written =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd))).fileName();
    const bool named =
        name_.isEmpty() || written.startsWith(QLatin1Char('.') + name_ + QLatin1Char('.'));
    if (call_ == Call::Sync && named) {
        errno = error_;
        return -1;
    }
    return next_.sync(fd);
}

int FailingCommit::rename(const char* from, const char* to) {
    if (call_ == Call::Rename && names(QFile::decodeName(to))) {
        errno = error_;
        return -1;
    }
    return next_.rename(from, to);
}

int FailingCommit::link(const char* from, const char* to) {
    // Matched on the source, the file that gets a second name, whereas rename() is matched on its
    // target.
    if (call_ == Call::Link && names(QFile::decodeName(from))) {
        errno = error_;
        return -1;
    }
    return next_.link(from, to);
}

bool FailingCommit::names(const QString& path) const {
    return name_.isEmpty() || QFileInfo(path).fileName() == name_;
}
