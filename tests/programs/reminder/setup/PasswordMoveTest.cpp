/*
 * Checks how UpdatePasswordData moves rows from a PASSWORDS table in the main database to the
 * protected passwords file. Tests build the stray table with makeStrayTable and addStray, run the
 * move, then compare store() and strayCount(): a row should end up in the store, or stay behind
 * where its note would be lost. Moved rows take CurrentUserName as owner, so that global must be
 * set before the move.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/setup/PasswordMove.h"
#include "shared/database/ProtectedDatabase.h"

namespace {

class PasswordMoveTest : public HubFixture {
protected:
    // The passwords file starts without rows and the main database without the stray table, which
    // a test makes itself because its absence is a case of its own.
    void SetUp() override {
        main = createMainDatabase();
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Passwords),
                                   SuitePaths[SuiteFile::Passwords]));
        CurrentUserName = "Ann";
    }
    void TearDown() override {
        main.Close();
        // The user name is a program-wide variable and would otherwise carry over into the next
        // test.
        CurrentUserName.clear();
    }

    void makeStrayTable() {
        main.Execute("CREATE TABLE [PASSWORDS] ([ORGANISATION] TEXT(255), [WEBSITE] TEXT(200), "
                     "[USERNAME] TEXT(150), [PASSWORD] TEXT(50), [REGONUMBER] TEXT(50), "
                     "[OTHER] TEXT(255))");
    }
    // Values go in column order, from organisation to note; a default dao::Value stands for Null.
    void addStray(const dao::Params& values) {
        main.Execute("INSERT INTO [PASSWORDS] ([ORGANISATION],[WEBSITE],[USERNAME],[PASSWORD],"
                     "[REGONUMBER],[OTHER]) VALUES (?,?,?,?,?,?)",
                     values);
    }
    int strayCount() {
        return int(
            main.OpenRecordset("SELECT COUNT(*) AS N FROM [PASSWORDS]", dao::dbOpenSnapshot)["N"]
                .toLong());
    }
    // The store's rows: "organisation|website|user|password|rego|other|owner".
    QStringList store() {
        // Rows come in ID order, so the expected lists also fix the order of insertion. Null and
        // empty fields both read as empty text between the bars.
        QStringList out;
        dao::Database db = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
        for (dao::Recordset rs =
                 db.OpenRecordset("SELECT * FROM [PASSWORDS] ORDER BY [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext()) {
            QStringList fields;
            for (const char* f : {"ORGANISATION", "Website", "USERNAME", "PASSWORD", "REGONUMBER",
                                  "OTHER", "USERSNAME"})
                fields << rs[f].toString();
            out << fields.join('|');
        }
        return out;
    }

    dao::Database main;
};

TEST_F(PasswordMoveTest, WithoutAStrayTableNothingHappens) {
    UpdatePasswordData();
    EXPECT_TRUE(store().isEmpty());
}

// Cleaning trims the fields and turns the apostrophe into a backtick, so " Bank's " is stored as
// "Bank`s". "Club" is already held under another user and brings no note, so it is removed without
// a second entry: the owner plays no part in the match. A row of Nulls with a note still moves.
TEST_F(PasswordMoveTest, CleanedRowsMoveOnceToTheLoggedInUserAndLeaveTheMainDatabase) {
    makeStrayTable();
    addStray({" Bank's ", "www.bank.com ", "me", "pw", "1", "first"});
    addStray({"Bank`s", "www.bank.com", " me", "pw ", "1", "second"}); // equal once cleaned
    addStray({"Club", "", "", "", "", ""});
    addStray({dao::Value(), dao::Value(), dao::Value(), dao::Value(), dao::Value(), "null"});
    {
        dao::Database db = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
        db.Execute("INSERT INTO [PASSWORDS] ([ORGANISATION],[Website],[USERNAME],[PASSWORD],"
                   "[REGONUMBER],[OTHER],[USERSNAME]) VALUES ('Club','','','','','kept','Bob')");
    }
    UpdatePasswordData();
    // Each note goes along; the second "Bank`s" holds a note the store has
    // not, so that row stays in the main database rather than being lost.
    EXPECT_EQ(store(), (QStringList{"Club|||||kept|Bob", "Bank`s|www.bank.com|me|pw|1|first|Ann",
                                    "|||||null|Ann"}));
    EXPECT_EQ(strayCount(), 1);
    // A second run must change nothing: the row left behind is neither copied again nor dropped.
    UpdatePasswordData();
    EXPECT_EQ(store().size(), 3);
    EXPECT_EQ(strayCount(), 1);
}

// Two conditions hold the move back, and in both the stray row must survive, as it is the sole
// copy of the password.
TEST_F(PasswordMoveTest, NothingMovesBeforeALogInOrWhileTheFileIsHeldElsewhere) {
    makeStrayTable();
    addStray({"Bank", "", "", "secret", "", ""});
    CurrentUserName.clear();
    UpdatePasswordData();
    EXPECT_EQ(strayCount(), 1);

    CurrentUserName = "Ann";
    // The next line opens the file exclusively, which needs it free of other handles, so the
    // shared one is let go first.
    SharedDatabase.Close();
    dao::Database other = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Passwords], true, false,
                                                      DatabaseConnectText());
    UpdatePasswordData();
    EXPECT_EQ(strayCount(), 1);
    other.Close();
    UpdatePasswordData();
    EXPECT_EQ(strayCount(), 0);
    EXPECT_EQ(store(), QStringList{"Bank|||secret|||Ann"});
}

// Sets up the state after a run that copied the row but did not delete it. The stored row has no
// note, so the stray "x" fills it; the result is one entry, not two, and the stray row can go.
TEST_F(PasswordMoveTest, RowsCopiedBeforeAFailedRemovalAreFoundPresentAndRemoved) {
    makeStrayTable();
    addStray({"Bank", "w", "u", "p", "r", "x"});
    {
        dao::Database db = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
        db.Execute("INSERT INTO [PASSWORDS] ([ORGANISATION],[Website],[USERNAME],[PASSWORD],"
                   "[REGONUMBER],[USERSNAME]) VALUES ('Bank','w','u','p','r','Ann')");
    }
    UpdatePasswordData();
    // The stored entry takes the note it lacked.
    EXPECT_EQ(store(), QStringList{"Bank|w|u|p|r|x|Ann"});
    EXPECT_EQ(strayCount(), 0);
}

} // namespace
