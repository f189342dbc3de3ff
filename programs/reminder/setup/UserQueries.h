#pragma once

// The questions the log-in windows ask of the main database's Users table,
// and the contact check of the record editor. Each opens its database for
// the one query; none handles errors: a database that cannot be read raises
// its error to the caller. User names are bound values, matched without
// regard to case.

#include <QString>

// The legacy one-byte password code: over the upper-cased text in the ANSI
// code page, the sum of each character's code plus its 1-based position,
// modulo 256 ("abc" gives 204, the empty text 0).
double PasswordChecksum(const QString& text);

// True when Users holds the user with that password; case does not count in
// either. A row still holding a legacy code is accepted when the password's
// code equals it, as every text of that code is; the row stays as it is.
bool CheckUserPassword(const QString& userName, const QString& password);

// True when the user's row still holds a legacy code rather than a hash: the
// text that passed may not be the user's password, so the password must be
// set again before it can be trusted.
bool PasswordHeldAsLegacyCode(const QString& userName);

// " " + the user's password hint + " ", or empty when there is no such user.
QString GetPasswordHint(const QString& userName);

bool UserExists(const QString& userName);

// Stores the password's hash and the hint for the user, adding the user
// (name upper-cased) when missing. True when the user was added.
bool SaveUserPassword(const QString& userName, const QString& password, const QString& hint);

// True when the contacts database holds the contact whose ID CurrentRecordID
// names; no message either way.
bool ContactExists();
