#pragma once

// The small database routines of the suite: the version stamp of a file,
// the field routines of the table builders, the test switch, temporary
// files, the hooks around a rebuild and the report of a construction error.

#include "platform/dao/DBEngine.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class VbError;

// The Version in the file's one-row table "Database Info"; 0 when the file is
// missing, is no database, is held exclusively elsewhere or has no version.
std::int64_t GetDatabaseVersion(const QString& path);

// Stamps version into "Database Info", creating the table when it is missing
// and updating every row it holds. A file that is missing or cannot be
// written is left as it is, without a word.
void SetDatabaseVersion(const QString& path, std::int64_t version);

// The same two on a database the caller has opened (the protected files
// open theirs with the password). ReadVersion gives 0 for a table without
// rows or a Null version and raises the engine's error otherwise.
std::int64_t ReadVersion(const dao::Database& database);
void StampVersion(const dao::Database& database, std::int64_t version);

// The field routines: each creates one field of its kind, sets the kind's
// property and appends it after the fields appended before it. Errors of the
// engine (a name given twice, a Text size outside 1 to 255) reach the caller.
void AddTextField(dao::TableDef& table, const QString& name, short size); // zero-length allowed
void AddMemoField(dao::TableDef& table, const QString& name);             // zero-length allowed
void AddIntegerField(dao::TableDef& table, const QString& name);          // default 0
void AddLongField(dao::TableDef& table, const QString& name);             // default 0
void AddAutoNumberField(dao::TableDef& table, const QString& name);       // numbered by the engine
void AddDoubleField(dao::TableDef& table, const QString& name);           // default 0
void AddCurrencyField(dao::TableDef& table, const QString& name);         // default 0
void AddBooleanField(dao::TableDef& table, const QString& name);          // no default
void AddDateField(dao::TableDef& table, const QString& name);             // no default

// The command line as the program reads it: its arguments after its own
// path, joined by blanks (a folder named "/TESTDB" is no switch).
QString commandLineOf(const QStringList& arguments);

// True when the command line, ignoring case, holds "/TESTDB" anywhere: the
// table builders then skip a failing step instead of raising it.
bool IsTestDatabaseMode();

// Tests set the command line the switch is looked for in; std::nullopt
// brings back the program's own.
void setCommandLineForTests(std::optional<QString> commandLine);

// Creates a new, empty file in the user's private temporary folder, named
// after the first three characters of prefix, and returns its full path.
// The caller deletes it. VbError 5 when it cannot be made.
QString MakeTempFileName(const QString& prefix);

// Hooks run on the working copy before and after it is rebuilt, with the
// version the file had and the one it is given. True lets the rebuild go on.
bool BeforeUpdate(dao::Database& database, std::int64_t oldVersion, std::int64_t newVersion);
bool AfterUpdate(dao::Database& database, std::int64_t oldVersion, std::int64_t newVersion);

// How large "DBERROR.LOG" grows before its oldest entries go.
inline constexpr qsizetype DatabaseErrorLogLimit = 64 * 1024;

// Adds a dated entry to "DBERROR.LOG" in the program folder, after what the
// log holds, dropping its oldest entries whole once it would outgrow
// DatabaseErrorLogLimit. False when the log cannot be written.
bool AppendToDatabaseErrorLog(const QString& entry);

// Shows "Error in <procedure>: <number>" and the description in a critical
// box. When the engine listed several errors, the last being this one, they
// are first added to "DBERROR.LOG" (AppendToDatabaseErrorLog) and the box
// names that file.
void ShowDatabaseError(const VbError& error, const QString& procedure);
// The same against a given list of engine errors.
void ShowDatabaseError(const VbError& error, const QString& procedure,
                       const std::vector<dao::ErrorItem>& engineErrors);
