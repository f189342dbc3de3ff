#pragma once

#include "platform/vb/WholeFile.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process grows beyond `bytes`: a write past
// the limit is refused part-way ("File too large") as on a disk that fills
// up, and needs no root nor a small file system. The signal the system sends
// for it is ignored, so the write fails instead of ending the tests; both
// are restored when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedSignal_ {};
};

// The file's bytes, empty when it cannot be read.
QByteArray wholeFileBytes(const QString& path);
// Writes the bytes as the file's whole content (a test's old file).
void putWholeFile(const QString& path, const QByteArray& bytes);

// While it lives, the sync, the rename or the second name that puts a whole
// file in place fails with `error` for every file whose name is `name` (any
// file when empty), as on a network file system, under a quota or on a file
// system without second names.
class FailingCommit final : public FileCommitCalls {
public:
    enum class Call { Sync, Rename, Link };
    FailingCommit(Call call, int error, QString name = {});

    int sync(int fd) override;
    int rename(const char* from, const char* to) override;
    int link(const char* from, const char* to) override;

private:
    bool names(const QString& path) const;

    Call call_;
    int error_;
    QString name_;
    FileCommitCalls& next_;
    FileCommitSeam::Override override_;
};
