/*
 * Runs the password window against a protected database file and checks both what its fields show
 * and what the file then holds. Most tests make the store with createStore, seed it with addEntry
 * under a chosen owner and then build the window, which shows the rows of the user named in
 * CurrentUserName. What the window has written is read back from the file by rows(), so an edit
 * that is still pending does not count as saved. Questions are answered by the scripted dialogs,
 * so an answer has to be queued before the step that asks.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "platform/forms/DataControl.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/organiser/frmPasswords.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/pictures/PictureAlbum.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class PasswordStoreTest : public HubFixture {
protected:
    void SetUp() override {
        main = createMainDatabase();
        CurrentUserName = "ANN";
    }
    // The user name is a global. Emptied here, it does not carry over, as "BOB" from the first
    // test, into a test of another fixture in the same process.
    void TearDown() override {
        main.Close();
        CurrentUserName.clear();
    }
    // A failed ASSERT leaves just this helper; the calling test runs on and fails at its own
    // checks.
    void createStore() {
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Passwords),
                                   SuitePaths[SuiteFile::Passwords]));
    }
    // Returns the new row's ID by reading the highest one, which relies on IDs rising with each
    // insert. The password is built from the organisation: "Bank" gets "pw-Bank".
    std::int64_t addEntry(const QString& owner, const QString& organisation) {
        dao::Database db = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
        db.Execute("INSERT INTO [PASSWORDS] ([ORGANISATION],[PASSWORD],[USERSNAME]) VALUES (?,?,?)",
                   {organisation, QString("pw-" + organisation), owner});
        return db
            .OpenRecordset("SELECT [ID] FROM [PASSWORDS] ORDER BY [ID] DESC",
                           dao::dbOpenSnapshot)["ID"]
            .toLong();
    }
    // "organisation|owner" of every row in ID order.
    QStringList rows() {
        QStringList out;
        dao::Database db = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
        for (dao::Recordset rs =
                 db.OpenRecordset("SELECT * FROM [PASSWORDS] ORDER BY [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["ORGANISATION"].toString() + "|" + rs["USERSNAME"].toString();
        return out;
    }

    dao::Database main;
    ScriptedDialogs dialogs;
};

TEST_F(PasswordStoreTest, EachUserSeesOnlyTheirOwnEntriesAndFindsNoOtherByID) {
    createStore();
    addEntry("ANN", "Bank");
    // Bob's ID falls between Ann's two, so the step from Bank to Library has to pass over his row.
    // His organisation also comes first in the alphabet, so a list sorted by name would not hide a
    // leak.
    const auto bobs = addEntry("BOB", "Aardvark Club");
    addEntry("ann", "Library"); // names match without regard to case
    frmPasswords ann;
    ASSERT_TRUE(ann.Loaded);
    EXPECT_EQ(ann.txtOrganisation->text(), "Bank");
    EXPECT_TRUE(ann.dtaPasswordData->MoveNext());
    EXPECT_EQ(ann.txtOrganisation->text(), "Library");
    EXPECT_FALSE(ann.dtaPasswordData->navigateNext());
    // The ID exists in the file, yet the search must find no match for Ann, and a failed search
    // must leave the current record where it was.
    EXPECT_FALSE(ann.dtaPasswordData->FindFirst("[ID] = ?", {dao::Value(bobs)}));
    EXPECT_EQ(ann.txtOrganisation->text(), "Library");

    // The user changes before the second window is built, because that window is the one to show
    // Bob's row. Ann's window stays open meanwhile.
    CurrentUserName = "BOB";
    frmPasswords bob;
    EXPECT_EQ(bob.txtOrganisation->text(), "Aardvark Club");
    EXPECT_EQ(bob.txtPassword->echoMode(), QLineEdit::Password);
    // The two signals are emitted by hand to act out holding the button: the password is readable
    // between pressed and released.
    bob.cmdShow->pressed();
    EXPECT_EQ(bob.txtPassword->echoMode(), QLineEdit::Normal);
    bob.cmdShow->released();
    EXPECT_EQ(bob.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(CurrentRecordID, bobs);
}

TEST_F(PasswordStoreTest, NewSavesABlankOwnedEntryAndEditsAreWrittenOnMoveUpdateAndClose) {
    createStore();
    {
        // The block ends the window's life before the last check, so the file is read after close
        // has written "Bank 2".
        frmPasswords window;
        window.show();
        EXPECT_FALSE(window.cmdUpdate->isEnabled() || window.cmdDelete->isEnabled());
        window.AddNewRecord();
        EXPECT_TRUE(window.cmdUpdate->isEnabled() && window.cmdDelete->isEnabled());
        // The new row is in the file at once, before anything is typed: no organisation, but
        // already an owner.
        EXPECT_EQ(rows(), QStringList{"|ANN"});
        window.txtOrganisation->setText("Bank");
        window.cmdUpdate->click();
        EXPECT_EQ(rows(), QStringList{"Bank|ANN"});
        window.AddNewRecord(); // the first row is left: nothing to write
        window.txtOrganisation->setText("Club");
        // Moving to another record writes the pending "Club" without a click on Update.
        window.dtaPasswordData->MoveFirst();
        EXPECT_EQ(rows(), (QStringList{"Bank|ANN", "Club|ANN"}));
        window.txtOrganisation->setText("Bank 2");
        window.close();
    }
    EXPECT_EQ(rows(), (QStringList{"Bank 2|ANN", "Club|ANN"}));
}

TEST_F(PasswordStoreTest, DeleteAlwaysAsksAndKeepsTheRightEntryCurrent) {
    createStore();
    frmPasswords empty;
    dialogs.answer(vbYes);
    // The question comes even with no record to delete, and a Yes then has to do no harm.
    empty.cmdDelete_Click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs.messages[0].title, "Question?");
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbCritical);

    for (const char* name : {"A", "B", "C"})
        addEntry("ANN", name);
    frmPasswords window;
    window.dtaPasswordData->MoveNext();
    // Answers are used in the order queued, one for each click below. Starting on B, the rows go
    // from A, B, C to A, C, then A, then none.
    dialogs.answer(vbNo).answer(vbYes).answer(vbYes).answer(vbYes);
    window.cmdDelete_Click(); // No
    EXPECT_EQ(window.txtOrganisation->text(), "B");
    window.cmdDelete_Click(); // B: the next becomes current
    EXPECT_EQ(window.txtOrganisation->text(), "C");
    window.cmdDelete_Click(); // the last: the new last becomes current
    EXPECT_EQ(window.txtOrganisation->text(), "A");
    window.cmdDelete_Click(); // the only one: nothing left
    EXPECT_EQ(window.txtOrganisation->text(), "");
    EXPECT_FALSE(window.cmdUpdate->isEnabled() || window.cmdDelete->isEnabled());
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(PasswordStoreTest, AMissingFileIsMadeAndTheStrayEntriesMoveIntoIt) {
    // createStore is left out on purpose here, so that opening the window has to make the file.
    // The stray table has no owner column, yet its row must turn up in Ann's window and be gone
    // from the main database.
    main.Execute("CREATE TABLE [PASSWORDS] ([ORGANISATION] TEXT(255), [WEBSITE] TEXT(200), "
                 "[USERNAME] TEXT(150), [PASSWORD] TEXT(50), [REGONUMBER] TEXT(50))");
    main.Execute("INSERT INTO [PASSWORDS] ([ORGANISATION],[PASSWORD]) VALUES ('Old bank','pw')");
    frmPasswords window;
    ASSERT_TRUE(window.Loaded);
    EXPECT_EQ(window.txtOrganisation->text(), "Old bank");
    EXPECT_EQ(main.OpenRecordset("SELECT * FROM [PASSWORDS]", dao::dbOpenSnapshot).isEOF(), true);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PasswordStoreTest, AFileThatCannotBeMadeOrOpenedIsReportedAndNothingOpens) {
    SuitePaths[SuiteFile::Passwords] = folder_.file("missing/folder/DATAP.MDB");
    {
        frmPasswords window;
        EXPECT_FALSE(window.Loaded);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u); // the schema code's own report
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("Error in CreateDatabase"));

    SuitePaths[SuiteFile::Passwords] = folder_.file("DATAP.MDB");
    createStore();
    // The shared connection is closed first, because the next statement opens the file exclusively
    // and needs it free. While that handle lives, the window cannot open the file.
    SharedDatabase.Close();
    dao::Database elsewhere = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Passwords], true,
                                                          false, DatabaseConnectText());
    frmPasswords held;
    EXPECT_FALSE(held.Loaded);
    // The count runs on from the first half of the test: one report for the failed creation, one
    // for the locked file.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(dialogs.messages[1].prompt.contains(DatabasePassword()));
}

TEST_F(PasswordStoreTest, TypedApostrophesBecomeBackQuotesAndTheWebButtonOpensOnlyWebLinks) {
    createStore();
    addEntry("ANN", "Bank");
    frmPasswords window;
    window.show();
    window.txtOrganisation->clear();
    QTest::keyClicks(window.txtOrganisation, "O'Neil's");
    EXPECT_EQ(window.txtOrganisation->text(), "O`Neil`s");
    QTest::keyClicks(window.txtOther, "it's");
    EXPECT_EQ(window.txtOther->toPlainText(), "it's");
    window.txtUsername->clear();
    // Apostrophes are replaced as keys are typed, so text from the clipboard keeps them.
    QApplication::clipboard()->setText("pasted'quote");
    window.txtUsername->paste();
    EXPECT_EQ(window.txtUsername->text(), "pasted'quote");

    RecordingLauncher launcher;
    // An empty second text means that nothing may be launched. A site starting with a small "www"
    // gets the http prefix; one that already has a web scheme is opened unchanged.
    const struct {
        const char* site;
        const char* opened;
    } sites[] = {
        {"www.bank.example", "http://www.bank.example"},
        {"https://bank.example/login", "https://bank.example/login"},
        {"WWW.BANK.EXAMPLE", ""},      // "www" only in capitals
        {"file:///usr/bin/xterm", ""}, // holds "//" but is no web link
        {"bank.example", ""},
    };
    for (const auto& s : sites) {
        // Emptied for each site, so that the first entry belongs to the click that follows.
        launcher.opened.clear();
        window.txtWebsite->setText(s.site);
        window.cmdWeb->click();
        EXPECT_EQ(launcher.opened.empty() ? QString() : launcher.opened[0].toString(),
                  QString(s.opened))
            << s.site;
    }
}

} // namespace
