/*
 * Runs the notes window in both its roles, shared notes and personal journal, against newly
 * created database files. RecordKind and CurrentUserName choose the role and the owner, so a test
 * sets them before it builds a window. Results are read back through separately opened databases,
 * which shows what was written to the file and not just what the window displays. The remaining
 * tests cover deleting, with scripted answers, and the page colour kept in the settings.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/frmNewEntry.h"
#include "programs/reminder/organiser/frmNotes.h"
#include "shared/library/RichTextBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

// Starts each test as user ANN in the notes role; journal tests switch RecordKind to "J"
// themselves.
class NotesTest : public HubFixture {
protected:
    void SetUp() override {
        createMainDatabase().Close();
        for (SuiteFile file : {SuiteFile::Notes, SuiteFile::Journal})
            ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(file), SuitePaths[file]));
        CurrentUserName = "ANN";
        RecordKind = "N";
    }
    void TearDown() override {
        CurrentUserName.clear();
        RecordKind.clear();
    }
    dao::Database notes() { return dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Notes]); }
    // The journal is opened through the protected-file helper, unlike the notes file above.
    dao::Database journal() { return OpenProtectedFile(SuitePaths[SuiteFile::Journal]); }

    // Writes the text to both the formatted and the plain column and returns the new row's ID,
    // read back as the highest one in the table.
    std::int64_t addJournal(const QString& user, const QString& text, int day) {
        dao::Database db = journal();
        db.Execute("INSERT INTO [JOURNAL] ([DATE],[USERNAME],[NOTES],[NOTESDISPLAY]) VALUES "
                   "(?,?,?,?)",
                   {day_(day), user, text, text});
        return db
            .OpenRecordset("SELECT [ID] FROM [JOURNAL] ORDER BY [ID] DESC",
                           dao::dbOpenSnapshot)["ID"]
            .toLong();
    }
    // "user|plain copy" of the journal's rows in ID order.
    QStringList journalRows() {
        QStringList out;
        for (dao::Recordset rs = journal().OpenRecordset("SELECT * FROM [JOURNAL] ORDER BY [ID]",
                                                         dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["USERNAME"].toString() + "|" + rs["NOTESDISPLAY"].toString();
        return out;
    }
    // Replaces the box's text as typing does (setPlainText would not count
    // as an edit).
    static void typeInto(RichTextBox* box, const QString& text) {
        QTextCursor cursor = box->textCursor();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }
    static VbDate day_(int d) { return VbDate::fromDate(QDate(2005, 3, d)); }

    ScriptedDialogs dialogs;
};

TEST_F(NotesTest, ANewNoteCarriesTheUsersNameAndTheNameListOffersEveryNameUsed) {
    {
        dao::Database db = notes();
        db.Execute("INSERT INTO [NOTES] ([DATE],[NAME],[NOTES]) VALUES (?,'Zed','old')", {day_(1)});
        db.Execute("INSERT INTO [NOTES] ([DATE],[NAME],[NOTES]) VALUES (?,'','nameless')",
                   {day_(2)});
    }
    frmNotes window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "NOTES");
    EXPECT_FALSE(window.isJournal());
    EXPECT_FALSE(window.TB->isVisible());
    // Two rows give two names, the empty one included, with the empty one first.
    ASSERT_EQ(window.cboName->count(), 2);
    EXPECT_EQ(window.cboName->itemText(0), "");
    EXPECT_EQ(window.cboName->itemText(1), "Zed");
    EXPECT_EQ(window.txtDisplayNotes->toPlainText(), "old");

    window.AddNewRecord();
    EXPECT_EQ(window.cboName->currentText(), "ANN");
    EXPECT_TRUE(window.txtTime->text().isEmpty());
    // A click on the date fills an empty time box from the test clock, 10:30 at first. After the
    // clock moves to 15:00 a second click changes nothing.
    QTest::mouseClick(window.txtDate, Qt::LeftButton);
    EXPECT_EQ(window.txtTime->text(), "10:30 AM");
    clock_.set(QDateTime(QDate(2005, 3, 9), QTime(15, 0)));
    QTest::mouseClick(window.txtDate, Qt::LeftButton); // a time already there stays
    EXPECT_EQ(window.txtTime->text(), "10:30 AM");
    window.txtDisplayNotes->setPlainText("new note");
    window.close();
    dao::Recordset rs =
        notes().OpenRecordset("SELECT * FROM [NOTES] ORDER BY [ID] DESC", dao::dbOpenSnapshot);
    EXPECT_EQ(rs["NAME"].toString(), "ANN");
    EXPECT_EQ(rs["USERNAME"].toString(), "ANN");
    EXPECT_EQ(rs["NOTES"].toString(), "new note");
    EXPECT_EQ(rs["TIME"].toString(), "10:30 AM");
}

TEST_F(NotesTest, EachUserSeesOnlyTheirOwnJournalAndFindsNoOtherEntryByID) {
    addJournal("ANN", "ann's first", 1);
    const auto bobs = addJournal("BOB", "bob's", 2);
    // Written in lower case on purpose: the row still belongs to ANN, so her window holds two
    // entries and skips BOB's between them.
    addJournal("ann", "ann's second", 3);
    RecordKind = "J";
    frmNotes ann;
    EXPECT_EQ(ann.windowTitle(), "JOURNAL - ANN");
    EXPECT_EQ(ann.txtNotes->toPlainText(), "ann's first");
    EXPECT_TRUE(ann.dtaNotesData->navigateNext());
    EXPECT_EQ(ann.txtNotes->toPlainText(), "ann's second");
    EXPECT_FALSE(ann.dtaNotesData->navigateNext());
    // BOB's row exists in the table, but the search covers ANN's own entries only. A failed search
    // must also leave her current entry in place.
    EXPECT_FALSE(ann.dtaNotesData->FindFirst("[ID] = ?", {dao::Value(bobs)}));
    EXPECT_EQ(ann.txtNotes->toPlainText(), "ann's second");

    CurrentUserName = "BOB";
    frmNotes bob;
    EXPECT_EQ(bob.txtNotes->toPlainText(), "bob's");
    EXPECT_FALSE(bob.dtaNotesData->navigateNext());
}

TEST_F(NotesTest, TheJournalsPlainCopyFollowsEveryEditAnEmptiedEntryToo) {
    RecordKind = "J";
    {
        frmNotes window;
        window.show();
        window.AddNewRecord();
        // Adding writes the row at once, with the owner's name and an empty plain copy.
        EXPECT_EQ(journalRows(), QStringList{"ANN|"});
        typeInto(window.txtNotes, "Dear diary");
        window.cmdUpdate->click();
        EXPECT_EQ(journalRows(), QStringList{"ANN|Dear diary"});
        window.AddNewRecord();
        typeInto(window.txtNotes, "second");
        window.dtaNotesData->MoveFirst(); // written on the move
        EXPECT_EQ(journalRows(), (QStringList{"ANN|Dear diary", "ANN|second"}));
        // Three blanks replace the first entry's text and are stored as typed, so an entry blanked
        // out does not keep its old plain copy.
        typeInto(window.txtNotes, "   ");
        window.close(); // written on closing
    }
    EXPECT_EQ(journalRows(), (QStringList{"ANN|   ", "ANN|second"}));
}

TEST_F(NotesTest, DeleteAlwaysAsksAndKeepsTheRightEntryCurrent) {
    RecordKind = "J";
    for (int d = 1; d <= 3; ++d)
        addJournal("ANN", QString("entry %1").arg(d), d);
    frmNotes window;
    window.dtaNotesData->MoveLast();
    // Used up in order: the No keeps entry 3, three Yes answers delete entries 3, 1 and 2, and the
    // last Yes goes to the question asked with nothing left. That makes the five messages counted
    // below.
    dialogs.answer(vbNo).answer(vbYes).answer(vbYes).answer(vbYes).answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(window.txtNotes->toPlainText(), "entry 3");
    window.cmdDelete_Click(); // the last: the new last becomes current
    EXPECT_EQ(window.txtNotes->toPlainText(), "entry 2");
    window.dtaNotesData->MoveFirst();
    window.cmdDelete_Click(); // the next becomes current
    EXPECT_EQ(window.txtNotes->toPlainText(), "entry 2");
    window.cmdDelete_Click();
    // With no entry left, both buttons must be off; the handler is then called directly and has to
    // cope with the empty journal.
    EXPECT_FALSE(window.cmdDelete->isEnabled() || window.cmdUpdate->isEnabled());
    window.cmdDelete_Click(); // asked with nothing left
    EXPECT_EQ(dialogs.messages.size(), 5u);
    EXPECT_TRUE(journalRows().isEmpty());
}

TEST_F(NotesTest, APageColourIsKeptOnlyWhenChosen) {
    ScriptedCommonDialogs colours;
    frmNotes window;
    // No colour has been scripted yet, so nothing may be stored.
    window.cmdColor_Click();
    EXPECT_EQ(setting("NotesBackColour"), "<none>");
    colours.colour = 0x00C0FF;
    window.cmdColor_Click();
    // Stored as decimal text, 49407 for this colour; the next window reads it back for its
    // background.
    EXPECT_EQ(setting("NotesBackColour"), QString::number(0x00C0FF));
    frmNotes again;
    EXPECT_EQ(again.palette().color(QPalette::Window), colorFromVb(0x00C0FF));
}

} // namespace
