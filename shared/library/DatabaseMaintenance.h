#pragma once

// Routines every database program uses around its database files.

#include <QString>

// Makes the engine reread from disk, so rows another program or connection
// wrote are seen at once. Engine errors reach the caller.
void RefreshDbCache();

// Repairs the database file at path and compacts it through "NEWDB.MDB" in
// the program folder; the compacted copy replaces the file only when the
// compaction succeeded. A missing file, or one that needs a password, stays
// as it is. Reports nothing.
void CompactDatabaseFile(const QString& path);

// Puts a copy of the closed database file source in the place of path: the
// copy is written beside path and renamed over it, so path holds either its
// old file or the new one, whole, whenever the process stops. VbError 70
// while either file is open anywhere.
void replaceDatabaseFile(const QString& source, const QString& path);
