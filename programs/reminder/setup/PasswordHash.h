#pragma once

// Log-in passwords are kept as salted, slow hashes in a text field:
// "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64.

#include <QString>

inline constexpr int kPasswordHashIterations = 200000;

// A new hash of the text with a fresh random salt.
QString HashPassword(const QString& text);
// True when stored is a hash in that form and text gives the same hash; the
// comparison takes the same time wherever the two differ.
bool PasswordMatchesHash(const QString& text, const QString& stored);
bool IsPasswordHash(const QString& stored);
