#pragma once

#include "platform/dao/Database.h"

#include <QString>

#include <vector>

namespace dao {

inline constexpr int dbRefreshCache = 8;
// The file format option the suite passes; every file is the same format here.
inline constexpr int dbVersion30 = 32;
inline constexpr const char* dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// One entry of DBEngine::Errors: the errors of the last failed operation,
// the engine's own first, the layer's last.
struct ErrorItem {
    QString Source;
    int Number = 0;
    QString Description;
};

enum class FileCondition { Whole, Damaged };

// The first workspace: opens databases and runs transactions over every
// database it has open. BeginTrans takes the write lock at once, so a test
// and the write that follows it are safe between processes. Transactions nest.
class Workspace {
public:
    Database OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false,
                          const QString& connect = {});
    void BeginTrans();
    void CommitTrans();
    void Rollback();
};

// The engine. A file opened elsewhere holds a lock file beside it (its name
// with the last three characters replaced by "ldb"): an exclusive open is
// refused while anyone has the file open, every open while someone holds it
// exclusively, with errors 3045 and 3356.
class DBEngine {
public:
    // connect: "" or ";pwd=<password>". A missing file raises 3024, a file
    // that is no database (or needs another password) 3343 or 3031.
    static Database OpenDatabase(const QString& path, bool exclusive = false, bool readOnly = false,
                                 const QString& connect = {});
    // locale: dbLangGeneral, optionally followed by ";pwd=<password>" for a
    // protected file. Raises 3204 when the file exists.
    static Database CreateDatabase(const QString& path, const QString& locale = dbLangGeneral,
                                   int option = dbVersion30);
    // A new file of the caller's alone, open exclusively and written without
    // waiting for the disk: nobody reads it until the caller has copied it
    // whole to its place (copyDatabaseFile) and flushed the copy there.
    static Database CreateWorkingDatabase(const QString& path,
                                          const QString& locale = dbLangGeneral);
    // Writes a compacted copy of source to target, which must not exist
    // (3204). The copy keeps the source's password. The source must be free
    // of other users.
    static void CompactDatabase(const QString& source, const QString& target,
                                const QString& locale = dbLangGeneral, int option = dbVersion30,
                                const QString& connect = {});
    // Writes the open database, as its connection sees it, to the new file
    // target through SQLite's backup, so no write of another client is half
    // in the copy; a protected file's copy keeps its key. The copy is whole
    // in one file, with no journal beside it, not yet flushed.
    static void BackUpDatabase(const Database& source, const QString& target);
    // Checks the file and mends what it can (indexes that disagree with
    // their tables; damaged pages are never written). Damaged only when
    // the engine's own check finds the file's pages malformed, or the file is
    // empty; every other error (in use, a disk error, a format this engine
    // does not know, a missing or wrong password) is raised and says nothing
    // about damage. Changes nothing else.
    static FileCondition CheckDatabase(const QString& path, const QString& connect = {});
    // The open file as the engine's quick check finds it, read only:
    // Damaged when its pages are (whether each index agrees with its table
    // is left to CheckDatabase, which mends it). Nothing is written, so a
    // start can ask the user before anything touches a damaged file. Errors
    // as CheckDatabase's.
    static FileCondition ConditionOf(const Database& db);
    // CheckDatabase, and a damaged file moved aside (moveDamagedFileAside),
    // so no file is left at the path.
    static void RepairDatabase(const QString& path, const QString& connect = {});
    static void Idle(int action = dbRefreshCache);
    static const std::vector<ErrorItem>& Errors();
    static Workspace& Workspaces(int index = 0);

private:
    static Database createFile(const QString& path, const QString& locale, bool working);
};

// Whole-file operations on database files. Each takes the files' lock files
// exclusively first (error 70 while the file is open anywhere) and carries
// the "-wal" and "-shm" companions along with the file.
void copyDatabaseFile(const QString& source, const QString& target); // overwrites target
void moveDatabaseFile(const QString& source, const QString& target); // replaces target
void deleteDatabaseFile(const QString& path);
// Moves a damaged database file, companions included, to the first free
// name of "<path>.damaged", "<path>.damaged2" ... and returns that name.
QString moveDamagedFileAside(const QString& path);
// The name moveDamagedFileAside would give the file now.
QString damagedFilePath(const QString& path);
// Whether the file at path is read-only to this user: the system refuses
// writing it, or its owner's write permission is off (which a user who may
// write anything, such as root, still means as "leave it alone").
bool IsReadOnlyFile(const QString& path);
// Whether the file at path begins as an unencrypted database does.
bool IsPlainDatabaseFile(const QString& path);
// Raises the error of a failed file operation on path, by the system's error
// number: 61 for a full disk, 75 for a file or folder the user may not
// write, 76 for a missing folder, 57 for any other; the description names
// the file and the system's cause.
[[noreturn]] void raiseFileError(int error, const QString& path);
// The lock file of a database file: its name with the last three characters
// replaced by "ldb".
QString lockFilePath(const QString& databasePath);

} // namespace dao
