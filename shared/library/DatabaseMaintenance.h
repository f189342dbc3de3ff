#pragma once

// Routines every database program uses around its database files.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace dao {
class Database;
class FileHold;
} // namespace dao

// Database files written beside their places and put there at one moment,
// so that their flushes come together rather than spread over the work that
// made them: all are flushed first, then each is renamed into its place in
// the order it was written. Until then each path holds what it held before.
// A new file left here when it ends is removed.
class FilesPutInPlaceTogether {
public:
    FilesPutInPlaceTogether();
    ~FilesPutInPlaceTogether();
    FilesPutInPlaceTogether(const FilesPutInPlaceTogether&) = delete;
    FilesPutInPlaceTogether& operator=(const FilesPutInPlaceTogether&) = delete;

    // The whole, closed file written beside path, to take its place;
    // afterwards runs once it has.
    void add(const QString& file, const QString& path, std::function<void()> afterwards = {}) {
        files_.push_back({file, path, std::move(afterwards)});
    }
    // Keeps a file held until its new file is in place.
    void holdUntilPlaced(std::unique_ptr<dao::FileHold> hold);
    // Flushes every file written, then puts each in its place. The first
    // that fails raises as replaceDatabaseFile does: the files before it are
    // in place, it and those after it are removed.
    void putInPlace();

private:
    struct Written {
        QString file;
        QString path;
        std::function<void()> afterwards;
    };
    void removeFrom(std::size_t first);

    std::vector<Written> files_;
    std::vector<std::unique_ptr<dao::FileHold>> holds_;
};

// Makes the engine reread from disk, so rows another program or connection
// wrote are seen at once. Engine errors reach the caller.
void RefreshDbCache();

// Repairs the database file at path and compacts it in place, in one
// transaction: killed half way, the file is as it was. The file is held from
// the check to the end, so no other program writes it in between. A missing
// file, a damaged one, one in use or one that needs a password stays as it
// is. Reports nothing.
void CompactDatabaseFile(const QString& path);

// Puts a copy of the closed database file source in the place of path: the
// copy is written beside path and renamed over it, so path holds either its
// old file or the new one, whole, whenever the process stops. The new file
// keeps the permissions of the one it replaces. VbError 70 while either file
// is open anywhere; 75 when path is a file this user may not write or that
// belongs to another user (it is never replaced by a file of another owner);
// the errors of raiseFileError for a full disk or a folder it cannot write.
// With together, the copy is written now and put in place by it.
void replaceDatabaseFile(const QString& source, const QString& path,
                         FilesPutInPlaceTogether* together = nullptr);

// The backup of a database file: its path with the extension of the file
// name replaced by ".BAK" ("VELMO.MDB" gives "VELMO.BAK"); a name without
// one gets ".BAK" added. A dot in a folder name changes nothing.
QString BackupPathOf(const QString& path);

// How many dated backups of one file are kept.
inline constexpr int KeptDatedBackups = 5;

// Copies the open database, which the caller has checked, to the backup of
// the file at path (BackupPathOf path) as its connection sees it, and keeps
// the same copy under a dated name that no later backup overwrites
// ("VELMO.2026-12-17.BAK", then "VELMO.2026-12-17-2.BAK" ...), the newest
// KeptDatedBackups of them. The database is the file at path, or the working
// copy that is to take its place. Each copy is one whole file with the
// permissions of the file at path (of the database while path is missing).
// Returns the dated name. With together, the copy is written now and put in
// place by it, the dated name given then; the result is empty.
QString BackUpDatabaseFile(const dao::Database& database, const QString& path,
                           FilesPutInPlaceTogether* together = nullptr);

// The newest backup of path: its ".BAK" when there is one, else its newest
// dated backup; empty when it has none.
QString NewestBackupOf(const QString& path);
