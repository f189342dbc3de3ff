#pragma once

// Inside the database layer: the keys of protected files. Deriving a key from
// a password is slow on purpose, and a run opens the same file many times;
// each password and file salt is derived once per process, kept in memory
// only, and SQLCipher is handed the derived key itself.

#include <QByteArray>
#include <QString>

namespace dao {

// The raw key text SQLCipher takes for the protected file at path,
// "x'<key><salt>'" in hex: the key derived from the password and the salt
// the file begins with, as SQLCipher derives it. A missing or empty file gets
// a fresh random salt, which it keeps once written.
QByteArray cipherKeyText(const QString& path, const QString& password);

} // namespace dao
