/*
 * Tests the password code, the salted hash and the user queries against a main database created
 * anew for the fixture's tests. The queries take no connection and find the database themselves,
 * while the fixture's db works on the same file to plant rows and inspect what was stored.
 * Passwords exist in two forms: a legacy checksum from 0 to 255, which many texts share, and a
 * salted hash. Checking accepts both, but saving writes only the hash.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "platform/vb/VbError.h"
#include "programs/reminder/setup/PasswordHash.h"
#include "programs/reminder/setup/UserQueries.h"
#include "shared/pictures/PictureAlbum.h"

#include <QFile>

namespace {

class UserQueriesTest : public HubFixture {
protected:
    void SetUp() override { db = createMainDatabase(); }
    void TearDown() override { db.Close(); }

    // Stores the values exactly as given, without hashing or upper-casing, so a test can plant
    // legacy codes and damaged entries. Names are therefore passed in upper case, as saving would
    // store them.
    void addUser(const QString& name, const QString& password, const QString& hint) {
        db.Execute("INSERT INTO [Users] ([Username],[Password],[PasswordHint]) VALUES (?,?,?)",
                   {name, password, hint});
    }
    QString storedPassword(const QString& name) {
        dao::Recordset rs = db.OpenRecordset("SELECT [Password] FROM [Users] WHERE [Username]=?",
                                             dao::dbOpenSnapshot, {name});
        return rs.isEOF() ? QString("<none>") : rs["Password"].toString();
    }

    dao::Database db;
};

TEST(PasswordCodeTest, SumsTheUpperCasedCodesPlusTheirPositionsModulo256) {
    EXPECT_EQ(PasswordChecksum(""), 0);
    // Upper-cased, the codes are 65 + 66 + 67 = 198, and the positions 1 + 2 + 3 add 6, giving
    // 204.
    EXPECT_EQ(PasswordChecksum("abc"), 204);
    EXPECT_EQ(PasswordChecksum("ABC"), 204);
    EXPECT_EQ(PasswordChecksum("A"), 66);
    EXPECT_EQ(PasswordChecksum(QString::fromUtf8("é")), (0xC9 + 1) % 256); // "É" in cp1252
    // The sum is 255 × 90 plus the positions' 32640, or 55590, far beyond one byte, so the
    // remainder has to bring it back into range.
    const double longCode = PasswordChecksum(QString(255, 'z'));
    EXPECT_GE(longCode, 0);
    EXPECT_LE(longCode, 255);
}

TEST(PasswordHashTest, SaltedHashesOfOneTextDifferAndEachMatchesOnlyItsText) {
    const QString first = HashPassword("SECRET");
    const QString second = HashPassword("SECRET");
    // Each hash carries its own random salt, so two hashes of one password cannot be compared as
    // text; PasswordMatchesHash has to be used.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith("pbkdf2-sha256$200000$"));
    EXPECT_LE(first.size(), 128);
    EXPECT_TRUE(PasswordMatchesHash("SECRET", first));
    EXPECT_TRUE(PasswordMatchesHash("SECRET", second));
    EXPECT_FALSE(PasswordMatchesHash("SECRET ", first));
    // Malformed entries must be refused without an error: empty text, a bare legacy code, zero
    // rounds, characters outside base64, and a round count so large that working through it would
    // stall the login.
    for (const QString& bad :
         QStringList{"", "204", "pbkdf2-sha256$0$AAAA$AAAA", "pbkdf2-sha256$1$%%$%%",
                     "pbkdf2-sha256$999999999$AAAAAAAAAAAAAAAAAAAAAA==$" + QString(44, 'A')})
        EXPECT_FALSE(PasswordMatchesHash("SECRET", bad)) << bad.toStdString();
}

TEST_F(UserQueriesTest, PasswordsAndNamesMatchWithoutRegardToCase) {
    SaveUserPassword("o'brien", "Sesame", "door");
    EXPECT_EQ(storedPassword("O'BRIEN").left(14), "pbkdf2-sha256$");
    EXPECT_TRUE(CheckUserPassword("O'Brien", "SESAME"));
    EXPECT_TRUE(CheckUserPassword("o'brien", "sesame"));
    EXPECT_FALSE(CheckUserPassword("o'brien", "sesame "));
    EXPECT_FALSE(CheckUserPassword("obrien", "sesame"));
    EXPECT_TRUE(UserExists("o'Brien"));
    EXPECT_FALSE(UserExists("o"));
    // The hint comes back framed by one space on each side. A user without a hint thus gives two
    // spaces, while an unknown user gives an empty string.
    EXPECT_EQ(GetPasswordHint("O'BRIEN"), " door ");
    EXPECT_EQ(GetPasswordHint("nobody"), "");
    addUser("EMPTY", HashPassword("X"), "");
    EXPECT_EQ(GetPasswordHint("empty"), "  ");
}

// A legacy code lets every text of that code pass, so none of them is taken
// for the password: the row keeps its code until the password is set again.
TEST_F(UserQueriesTest, ALegacyCodePassesButIsNeverReplacedByTheTextThatMatched) {
    // Of these rows only "204" counts as a legacy code: "204.5" is not whole, "plain" is not a
    // number and the last is already a hash.
    addUser("ANN", "204", "letters");
    addUser("OLD", "204.5", "");
    addUser("TXT", "plain", "");
    addUser("NEW", HashPassword("X"), "");
    // "abd" sums to 205 and fails; "ACB" has the letters of "abc" in another order and sums to 204
    // as well.
    EXPECT_FALSE(CheckUserPassword("ann", "abd"));
    EXPECT_EQ(PasswordChecksum("ACB"), 204);
    for (const char* sameCode : {"abc", "ACB"}) {
        EXPECT_TRUE(CheckUserPassword("ann", sameCode)) << sameCode;
        EXPECT_EQ(storedPassword("ANN"), "204");
    }
    EXPECT_TRUE(PasswordHeldAsLegacyCode("ann"));
    // False means an existing row was changed, not that saving failed. The hash replaces the code,
    // so "abc" stops matching although its sum is still 204.
    EXPECT_FALSE(SaveUserPassword("ann", "sesame", "door"));
    EXPECT_FALSE(PasswordHeldAsLegacyCode("ann"));
    EXPECT_FALSE(CheckUserPassword("ann", "abc"));
    EXPECT_FALSE(CheckUserPassword("old", ""));
    EXPECT_FALSE(CheckUserPassword("txt", "plain"));
    EXPECT_EQ(storedPassword("TXT"), "plain");
    for (const char* name : {"old", "txt", "new", "nobody"})
        EXPECT_FALSE(PasswordHeldAsLegacyCode(name)) << name;
}

TEST_F(UserQueriesTest, SavingAddsAnUpperCasedUserOnceThenChangesTheRow) {
    EXPECT_TRUE(SaveUserPassword("bob", " two words ", "hint"));
    // Finds the row of "bob" despite the different case and updates it, so the table must still
    // hold a single row.
    EXPECT_FALSE(SaveUserPassword("Bob", "new", " framed "));
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Users]", dao::dbOpenSnapshot);
    ASSERT_FALSE(rs.isEOF());
    EXPECT_EQ(rs["Username"].toString(), "BOB");
    EXPECT_EQ(rs["PasswordHint"].toString(), " framed ");
    rs.MoveNext();
    EXPECT_TRUE(rs.isEOF());
    EXPECT_TRUE(CheckUserPassword("BOB", "NEW"));
    EXPECT_FALSE(CheckUserPassword("BOB", " two words "));
}

TEST_F(UserQueriesTest, AnUnreadableMainDatabaseRaisesItsErrorToTheCaller) {
    // The connection is let go before its file is replaced by bytes that are no database. TearDown
    // closes db once more afterwards.
    db.Close();
    QFile::remove(DataPath);
    QFile junk(DataPath);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    // The error must reach the caller, since a plain false would look like a wrong password or an
    // unknown user.
    EXPECT_THROW(CheckUserPassword("ANN", "abc"), VbError);
    EXPECT_THROW(SaveUserPassword("ANN", "abc", "h"), VbError);
    EXPECT_THROW(UserExists("ANN"), VbError);
}

TEST_F(UserQueriesTest, ContactExistsFindsTheContactOfCurrentRecordID) {
    ContactsDBPath = SuitePaths[SuiteFile::Contacts];
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    dao::Database contacts = dao::DBEngine::OpenDatabase(ContactsDBPath);
    contacts.Execute("INSERT INTO [CONTACTS] ([SORTNAME]) VALUES ('Smith')");
    const int id = int(
        contacts.OpenRecordset("SELECT [ID] FROM [CONTACTS]", dao::dbOpenSnapshot)["ID"].toLong());
    contacts.Close();
    // ContactExists takes no arguments and works from the globals CurrentRecordID and
    // ContactsDBPath, so both are set before the call. With one contact in the table, id + 1
    // belongs to nobody.
    CurrentRecordID = id;
    EXPECT_TRUE(ContactExists());
    CurrentRecordID = id + 1;
    EXPECT_FALSE(ContactExists());
}

} // namespace
