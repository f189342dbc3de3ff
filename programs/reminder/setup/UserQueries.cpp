/*
 * Answers the log-in questions from the Users table and stores new passwords as hashes. A stored
 * password is either a hash or a legacy code, and IsPasswordHash decides which comparison applies.
 * Saving and checking both pass the text through passwordKey before hashing; if only one did, a
 * password with lower-case letters would stop matching.
 */
#include "programs/reminder/setup/UserQueries.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Cp1252.h"
#include "programs/reminder/setup/PasswordHash.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"

#include <cstdint>
#include <optional>

namespace {

const QString kUserRowsSql = QStringLiteral("SELECT * FROM [Users] WHERE [Username]=?");

// The password as it is hashed: case does not count.
QString passwordKey(const QString& password) {
    return password.toUpper();
}

// A legacy row keeps the code as a whole number from 0 to 255.
bool legacyCode(const QString& stored, double& code) {
    bool number = false;
    code = stored.trimmed().toDouble(&number);
    return number && code >= 0 && code <= 255 && code == static_cast<int>(code);
}

bool passwordMatches(const dao::Recordset& row, const QString& password) {
    const QString stored = row["Password"].toString();
    if (IsPasswordHash(stored))
        return PasswordMatchesHash(passwordKey(password), stored);
    double code = 0;
    // The password goes in as typed, because PasswordChecksum does its own upper-casing.
    return legacyCode(stored, code) && PasswordChecksum(password) == code;
}

// Hashes once against nothing, so a name without a row takes as long to
// refuse as a wrong password.
void spendHashTime(const QString& password) {
    static const QString decoy = HashPassword(QStringLiteral("decoy"));
    PasswordMatchesHash(passwordKey(password), decoy);
}

// The field of the first Users row of that name; nothing without one.
std::optional<QString> firstUserValue(const QString& field, const QString& userName) {
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    dao::Recordset rows =
        db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [Users] WHERE [Username]=?").arg(field),
                         dao::dbOpenSnapshot, {userName});
    RefreshDbCache();
    std::optional<QString> value;
    if (!rows.isEOF())
        value = rows[field].toString();
    rows.Close();
    db.Close();
    return value;
}

} // namespace

double PasswordChecksum(const QString& text) {
    const QByteArray bytes = toCp1252(text.toUpper());
    double sum = 0;
    // The cast to unsigned keeps codes above 127 from counting as negative. "zzzz" is four times
    // 90 plus 1+2+3+4, so 370, and leaves 114 after the modulo.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        sum += static_cast<unsigned char>(bytes[i]) + static_cast<double>(i + 1);
    return static_cast<std::int32_t>(sum) % 256;
}

bool CheckUserPassword(const QString& userName, const QString& password) {
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    dao::Recordset rows = db.OpenRecordset(kUserRowsSql, dao::dbOpenSnapshot, {userName});
    RefreshDbCache();
    bool found = false;
    bool accepted = false;
    // Several rows may carry the name: the loop tries each until one accepts the password. found
    // tells a wrong password from a missing name, which still has to spend the hash time.
    for (; !rows.isEOF() && !accepted; rows.MoveNext()) {
        found = true;
        accepted = passwordMatches(rows, password);
    }
    if (!found)
        spendHashTime(password);
    rows.Close();
    db.Close();
    return accepted;
}

bool PasswordHeldAsLegacyCode(const QString& userName) {
    double code = 0;
    const std::optional<QString> stored = firstUserValue(QStringLiteral("Password"), userName);
    return stored && !IsPasswordHash(*stored) && legacyCode(*stored, code);
}

QString GetPasswordHint(const QString& userName) {
    const std::optional<QString> hint = firstUserValue(QStringLiteral("PasswordHint"), userName);
    return hint ? QLatin1Char(' ') + *hint + QLatin1Char(' ') : QString();
}

bool UserExists(const QString& userName) {
    // SaveUserPassword stores new names in upper case, and the question is asked in the same form.
    return firstUserValue(QStringLiteral("Username"), userName.toUpper()).has_value();
}

bool SaveUserPassword(const QString& userName, const QString& password, const QString& hint) {
    // Hashed before the database is opened, so the row is not held in edit meanwhile.
    const QString hash = HashPassword(passwordKey(password));
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    dao::Recordset rows = db.OpenRecordset(kUserRowsSql, dao::dbOpenDynaset, {userName});
    RefreshDbCache();
    const bool adding = rows.isEOF();
    if (adding) {
        rows.AddNew();
        // Written only for a new row; an existing user keeps the name as it is stored.
        rows.setValue("Username", userName.toUpper());
    } else {
        rows.Edit();
    }
    rows.setValue("Password", hash);
    rows.setValue("PasswordHint", hint);
    rows.Update();
    rows.Close();
    db.Close();
    return adding;
}

bool ContactExists() {
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    dao::Recordset rows =
        db.OpenRecordset(QStringLiteral("SELECT [ID] FROM [CONTACTS] WHERE [ID]=?"),
                         dao::dbOpenSnapshot, dao::Params{CurrentRecordID});
    RefreshDbCache();
    const bool exists = !rows.isEOF();
    rows.Close();
    db.Close();
    return exists;
}
