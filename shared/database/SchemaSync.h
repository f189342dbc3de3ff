#pragma once

// Creates a database file of the suite when it is missing and brings an
// existing one up to the schema of the program that runs it, keeping every
// row. One routine serves every file; what makes it the routine of one file
// is that file's DatabaseInstance.

#include "platform/dao/Database.h"
#include "shared/library/DatabaseMaintenance.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// Makes the definition of one table: its name (CreateTableDef), its fields in
// order and its indexes. It is given the open working database and returns
// the definition without appending it; it reads and writes no rows and keeps
// nothing. A failing step raises VbError, unless IsTestDatabaseMode() is on
// and the builder skips that step (the builder decides which it does).
using TableBuilder = std::function<dao::TableDef(const dao::Database&)>;

// How the synchronisation reports an error other than "file in use".
enum class ConstructionErrorReport {
    // The error's description and "You have encountered a database
    // construction error" in a box of its own, then ShowDatabaseError.
    MessageThenDetails,
    // ShowDatabaseError alone.
    DetailsOnly,
};

// How the restore question writes the date of the backup file.
enum class BackupDateText {
    GeneralDate, // date and time, the general date format
    ShortDate,   // the date alone, in ShortDateFormat
};

// One database file as one program synchronises it.
struct DatabaseInstance {
    QString fileName;                   // default file name: "VELMO.MDB"
    std::int64_t version = 0;           // the version this program stamps
    std::vector<TableBuilder> builders; // in building order
    ConstructionErrorReport errorReport = ConstructionErrorReport::MessageThenDetails;
    BackupDateText backupDate = BackupDateText::GeneralDate;
    // DATAJ.MDB and DATAP.MDB: encrypted with the database password
    // (DatabaseConnectText), opened exclusively, version read through
    // GetProtectedDatabaseVersion.
    bool passwordProtected = false;
    // The password of a protected file; empty: the suite's database password
    // setting (DatabasePassword).
    QString password;
};

// How a synchronisation ended.
enum class SyncEnd {
    Replaced,          // the rebuilt file took the place of the file at path
    Declined,          // the user answered No, or a hook refused
    Cancelled,         // the user cancelled at "in use": the program is to close
    FileError,         // the disk or the file system refused (full, read-only)
    ConstructionError, // any other error
};

// Synchronises the file at path with the instance's schema and stamps
// instance.version.
// - A missing file is created with every table, empty; when a damaged copy
//   of it lies beside it (".damaged"), the user is asked first.
// - An existing file is held exclusively from its check to its end, so no
//   other program of the suite writes it in between. Its check decides: a
//   file the engine finds damaged (and only such a file) is offered its
//   newest backup or a new database, and is moved aside only when the user
//   answers Yes, the question naming where it goes. A whole file is rebuilt
//   in itself, in one transaction under SQLite's own locks, so that a write
//   of any other SQLite client lands in the rebuilt file or is refused as
//   busy, and a run killed at any moment leaves the file as it was: first
//   backed up as its connection sees it (BackUpDatabaseFile: "VELMO.BAK" and
//   a dated copy), then tables whose definition changed are recreated with
//   every column they had that the definition does not name, and get their
//   rows and their auto-number counter back, converted; unchanged tables keep
//   their storage; tables no definition names and indexes another program
//   made are kept; saved queries and relations are dropped.
// - A missing file is built in a private working file that takes its place
//   in one atomic rename.
// - The version stamped is instance.version, or the file's own when that is
//   newer: a version is never lowered.
// - Values the conversion cut, emptied or changed are counted by table and
//   field, written to "DBERROR.LOG" and shown in one message that names the
//   dated backup holding the originals.
// A file in use elsewhere asks Retry/Cancel, naming the file; a full disk, a read-only file
// and other refusals of the file system are reported in one box naming the
// file; any other error is reported as the instance says.
// Compacted, the replaced file is also vacuumed through the rebuild's own
// connection, so that it reaches the disk once; a vacuum that fails leaves
// the rebuilt file as it is, unreported.
// A missing file is handed, made and stamped, to newFileRows on its open
// working copy before it takes its place, so that its first rows reach the
// disk with it, in its one flush. It is a step of the synchronisation: an
// error it raises is reported as any other and the file is not made, and
// Retry at a file in use runs it again, so it raises before it writes.
// With together, a missing file is written beside its place and put there
// by together, its path held until then; Replaced then means it is ready.
enum class Compaction { None, AfterRebuild };
using NewFileRows = std::function<void(const dao::Database& working)>;
SyncEnd SynchroniseDatabase(const DatabaseInstance& instance, const QString& path,
                            Compaction compaction = Compaction::None,
                            const NewFileRows& newFileRows = {},
                            FilesPutInPlaceTogether* together = nullptr);

// SynchroniseDatabase; true when the rebuilt file replaced the one at path.
bool CreateDatabase(const DatabaseInstance& instance, const QString& path);

// True when a table that both the open file and the instance define lacks an
// index its definition names, so that the synchronisation is to add it. A
// table the file lacks, or a file whose tables cannot be read, counts as
// lacking nothing.
bool LacksAnIndex(const dao::Database& db, const DatabaseInstance& instance);

// True when test holds for a table that both the open file (saved) and the
// instance (definition) define, at the first such table.
bool AnyDefinedTable(
    const dao::Database& db, const DatabaseInstance& instance,
    const std::function<bool(const dao::TableDef& saved, const dao::TableDef& definition)>& test);

// True when the saved table lacks an index that the definition names.
bool TableLacksAnIndex(const dao::TableDef& saved, const dao::TableDef& definition);

// True when the existing file, or the folder that holds it, may not be
// written: no synchronisation can bring it up to date, so a start uses it as
// it is.
bool IsReadOnlyDatabaseFile(const QString& path);
