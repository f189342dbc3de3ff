/*
 * Makes and checks the text form in which log-in passwords are stored. HashPassword draws a salt,
 * runs the text through derive and joins scheme, count, salt and hash with "$";
 * PasswordMatchesHash takes such a text apart with parseHash and derives again with the salt and
 * count found there. Both directions must agree on the scheme name, separator and hash length.
 */
#include "programs/reminder/setup/PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

// In base64, 16 bytes take 24 characters and the 32 of the hash take 44, so a stored text with a
// six-digit count is 90 characters long.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored count beyond this is refused rather than left to stall the log-in.
constexpr int kMostHashIterations = 10000000;
const QString kHashScheme = QStringLiteral("pbkdf2-sha256");

QByteArray derive(const QString& text, const QByteArray& salt, int iterations) {
    const QByteArray secret = text.toUtf8();
    QByteArray key(kHashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw std::runtime_error("The password hash could not be computed");
    return key;
}

struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parseHash(const QString& stored, StoredHash& out) {
    // Base64 never contains "$", so a well-formed text splits into exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kHashScheme)
        return false;
    bool number = false;
    out.iterations = parts[1].toInt(&number);
    const auto decode = [](const QString& text, QByteArray& into) {
        auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
        into = *result;
        return result.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !into.isEmpty();
    };
    // The hash length is checked here because the later comparison reads kHashBytes bytes from it.
    // On false, out may be partly filled and must not be used.
    return number && out.iterations > 0 && out.iterations <= kMostHashIterations &&
           decode(parts[2], out.salt) && decode(parts[3], out.hash) &&
           out.hash.size() == kHashBytes;
}

} // namespace

QString HashPassword(const QString& text) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Without random bytes the buffer holds no usable salt, so nothing is returned.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        throw std::runtime_error("No random salt could be made for the password");
    return kHashScheme + QLatin1Char('$') + QString::number(kPasswordHashIterations) +
           QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(derive(text, salt, kPasswordHashIterations).toBase64());
}

bool IsPasswordHash(const QString& stored) {
    StoredHash parsed;
    return parseHash(stored, parsed);
}

bool PasswordMatchesHash(const QString& text, const QString& stored) {
    StoredHash parsed;
    if (!parseHash(stored, parsed))
        return false;
    // Uses the stored count, so existing hashes still match after kPasswordHashIterations changes.
    const QByteArray typed = derive(text, parsed.salt, parsed.iterations);
    return CRYPTO_memcmp(typed.constData(), parsed.hash.constData(), kHashBytes) == 0;
}
