#pragma once

#include <QString>

namespace dao {

// The lock file of an open database: every user holds a shared lock on it,
// an exclusive user an exclusive one. The last user to leave removes it.
class LockFile {
public:
    enum class Mode { Shared, Exclusive };
    // Raises 3356 when someone holds the file exclusively, 3045 when an
    // exclusive lock is refused because others have the file open.
    LockFile(const QString& databasePath, Mode mode);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Whether anyone at all holds the file now (tests and whole-file work).
    static bool inUse(const QString& databasePath);

    // Takes the lock exclusively if nobody else holds the file; false when
    // someone does, or when this lock stands for a hold or read-only media.
    bool takeOverIfAlone();

private:
    QString path_;
    int fd_ = -1;
};

// Holds a database file exclusively for this process across several steps
// (a check, a backup, a compaction and the replacement), so that no other
// program opens or writes it in between. While the hold lasts, this
// process's own opens and whole-file operations on the file go ahead under
// it; every other process is refused with 3356. Raises as LockFile does.
class FileHold {
public:
    explicit FileHold(const QString& databasePath);
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    // Whether this process holds the file at databasePath.
    static bool heldHere(const QString& databasePath);

private:
    QString key_;
    LockFile lock_;
};

} // namespace dao
