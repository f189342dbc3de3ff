#pragma once

// The two files of the suite that are encrypted with the database password
// (the journal DATAJ.MDB and the password store DATAP.MDB). Every opening of
// either file, in every program, is exclusive and passes
// DatabaseConnectText(). Synchronise them with CreateDatabase and an instance
// whose passwordProtected is set.

#include <QString>

#include <cstdint>

// The setting "DatabasePassword" of section "Settings" in the program's
// settings file, "QENDPLOW" when it is not set. One value serves both files.
QString DatabasePassword();

// The connect text of every opening of a protected file: ";pwd=" followed by
// the database password.
QString DatabaseConnectText();

// The Version of the protected file at path: 0 when no file is there or it
// cannot be opened (another password, in use elsewhere) or read.
std::int64_t GetProtectedDatabaseVersion(const QString& path);

// Stamps the protected file at path, creating its "Database Info" when
// missing; a file that is not there or cannot be opened keeps what it had.
void SetProtectedDatabaseVersion(const QString& path, std::int64_t version);
