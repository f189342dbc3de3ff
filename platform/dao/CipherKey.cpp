/*
 * Turns a database file's path and a password into the raw key text that SQLCipher takes in place
 * of a password. The salt comes from the file, or is drawn at random when the file has none yet,
 * and the key is derived with the installed library's defaults. Derived keys are remembered,
 * because the many thousands of iterations make derivation slow.
 */
#include "platform/dao/CipherKey.h"

#include "platform/dao/Connection.h"
#include "platform/dao/ErrorNumbers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QFile>

#include <map>
#include <mutex>

namespace dao {
namespace {

constexpr int kSaltSize = 16; // SQLCipher's salt, the file's first bytes
constexpr int kKeySize = 32;  // AES-256

// SQLCipher's default key derivation, as the installed library reports it.
struct Derivation {
    const EVP_MD* digest = EVP_sha1(); // before SQLCipher 4, the only one
    int iterations = 64000;
};

// Gives the first column of the first row, or an empty value when the statement fails or returns
// no row. The text is copied before finalize, which frees the statement's own copy.
QByteArray pragmaValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    QByteArray value;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
}

Derivation installedDerivation() {
    Derivation d;
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) {
        // An empty or non-numeric answer converts to 0, which leaves the 64000 iterations in
        // place.
        if (const int iterations = pragmaValue(db, "PRAGMA cipher_default_kdf_iter").toInt())
            d.iterations = iterations;
        const QByteArray algorithm = pragmaValue(db, "PRAGMA cipher_default_kdf_algorithm");
        if (algorithm.endsWith("SHA512"))
            d.digest = EVP_sha512();
        else if (algorithm.endsWith("SHA256"))
            d.digest = EVP_sha256();
    }
    // A failed open can still leave a handle to release, so the close is not conditional.
    sqlite3_close(db);
    return d;
}

QByteArray derive(const QByteArray& password, const QByteArray& salt, const QString& path) {
    static const Derivation d = installedDerivation();
    QByteArray key(kKeySize, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), d.iterations, d.digest, kKeySize,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        raiseError(daoerr::CannotOpenDatabase, path);
    return key;
}

// The derived key of each salt and password met in this run.
QByteArray derivedKey(const QString& password, const QByteArray& salt, const QString& path) {
    static std::mutex mutex;
    // As the first 16 bytes are always the salt, two different pairs cannot run together into the
    // same entry.
    static std::map<QByteArray, QByteArray> keys; // salt (fixed size) + password
    const QByteArray utf8 = password.toUtf8();
    const QByteArray entry = salt + utf8;
    // The lock is held through the derivation, so a second thread asking for the same key waits
    // and then finds it instead of deriving it again.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = keys.find(entry);
    if (found == keys.end())
        found = keys.emplace(entry, derive(utf8, salt, path)).first;
    return found->second;
}

// A file that cannot be opened or holds fewer than 16 bytes gets a new random salt, so two calls
// for it give different key texts.
QByteArray saltOf(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray salt = file.read(kSaltSize);
        if (salt.size() == kSaltSize)
            return salt;
    }
    QByteArray salt(kSaltSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize) != 1)
        raiseError(daoerr::CannotOpenDatabase, path);
    return salt;
}

} // namespace

QByteArray cipherKeyText(const QString& path, const QString& password) {
    const QByteArray salt = saltOf(path);
    // The text holds 64 hex digits of key and 32 of salt, 99 characters with the x and quotes.
    // Given both, SQLCipher skips its own derivation, and a new file is written with this salt.
    return "x'" + derivedKey(password, salt, path).toHex() + salt.toHex() + "'";
}

} // namespace dao
