#pragma once

#include "platform/vb/Seam.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// Why a whole file could not be written. The old file is as it was.
struct FileWriteFailure {
    QString path;
    QString reason; // the system's own words
    bool diskFull = false;
    // Where files written together could not all be put back: what each of
    // them now holds, told after the cause.
    QString aftermath;

    // "Not enough space on disk to save <path>." for a full disk (or quota);
    // otherwise `refused` with %1 the path and %2 the reason.
    QString
    message(const QString& refused = QStringLiteral("The file %1 cannot be written: %2")) const;
};

// The failure of a call on `path` that set `code` (an errno).
FileWriteFailure FileWriteFailureOf(const QString& path, int code);

// The calls that make a written file durable and put it in place: the real
// ones in the program, a double in tests (a network file system or a quota
// refuses the sync; a folder may refuse the rename; a file system without
// second names refuses the link).
class FileCommitCalls {
public:
    virtual ~FileCommitCalls() = default;
    virtual int sync(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int link(const char* from, const char* to);
};
using FileCommitSeam = Seam<FileCommitCalls>;

// The one way the suite replaces a whole file. The bytes go to a new hidden
// file beside it (".NAME.XXXXXX") and take its place only once they are all
// written, synced and closed without error, so a full disk, a size limit, a
// refused sync or a refused rename leaves the old file byte for byte. Such a
// new file left behind by a program that was killed is removed by the next
// write of the same file.
class WholeFileWriter {
public:
    // The new file gets `permissions` when given, else those of the file it
    // replaces (a new file those of the user's mask).
    explicit WholeFileWriter(const QString& path,
                             std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Adds the bytes; false once anything has failed.
    bool write(QByteArrayView bytes);
    // Puts the new file in place; false, with the old file kept, when
    // anything failed here or before.
    bool commit();

    const std::optional<FileWriteFailure>& failure() const { return failure_; }

private:
    friend bool CommitTogether(std::span<WholeFileWriter* const> files);

    // Closes the new file, synced with syncError (an errno, 0 when done):
    // afterwards only the rename is left.
    bool finishWriting(int syncError);
    bool putInPlace();
    void discard();

    QString target_;
    QString temporary_;
    int fd_ = -1;
    std::optional<FileWriteFailure> failure_;
};

// Puts several files that belong together in place: all of them, or, when
// any fails, none (the files already replaced get their old content back).
// False when nothing changed; the failing file's writer says why.
bool CommitTogether(std::span<WholeFileWriter* const> files);

// Syncs the open files at one moment: the data of all of them is handed to
// the disk first, then all are synced (FileCommitCalls::sync) side by side,
// each in a thread of its own, so that their waits overlap and one commit of
// the file system's journal covers them all, where a sync after a sync would
// wait for a commit each (behind another writer's data, a wait of its own
// for every file). The errno of each sync, 0 for each that was done.
std::vector<int> SyncTogether(std::span<const int> fds);

// Writes all the bytes to an open file (a file written as it goes), a write
// cut short tried again for the rest: nothing when written, else why not. A
// buffered file may still refuse what it holds: FlushFile before closing.
std::optional<FileWriteFailure> WriteAllBytes(QFileDevice& file, QByteArrayView bytes);

// Pushes what a buffered file still holds to the system: nothing when done,
// else why not (Qt alone says "Unknown error" here).
std::optional<FileWriteFailure> FlushFile(QFileDevice& file);

// The file at path becomes `bytes` as WholeFileWriter writes it: nothing
// when it did, else why not.
std::optional<FileWriteFailure>
WriteWholeFile(const QString& path, QByteArrayView bytes,
               std::optional<QFileDevice::Permissions> permissions = std::nullopt);
