/*
 * Runs the books window against a real database in a temporary folder: the start, the hand-off,
 * saving, deleting, the lists, searching, undo and the layout. The fixture narrows the shared
 * catalogue fixture to books. Apart from the start test, which needs a folder without a database,
 * a test that opens the window first calls createDatabase(), adds its books and then opens it, so
 * the tree and lists are filled from those rows. Results are read from the widgets and, for what
 * was saved, from the file.
 */
#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/database/basDatabase.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"
#include "tests/programs/catalogues/CatalogueFixture.h"
#include "tests/support/Doubles.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TestRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The books program's folder, database and window.
class BooksTest : public CatalogueFixture {
protected:
    // CurrentCategory is global and says which catalogue is in use. Setting it here keeps a value
    // left by another test from leaking in; the start sets the same K itself.
    BooksTest() { CurrentCategory = "K"; }

    void createDatabase() { CatalogueFixture::createDatabase(kBooks); }
    std::int64_t addBook(const RowFields& fields) { return add(kBooks, fields); }
    // The field name goes into the text because SQL cannot bind a column name, while the ID is
    // bound as a parameter. A row that does not exist reads as an empty text, just like an empty
    // field.
    QString stored(std::int64_t id, const char* field) {
        return column(kBooks, QStringLiteral("SELECT [%1] FROM [BOOKS] WHERE [ID]=?").arg(field),
                      {dao::Value(id)})
            .value(0);
    }
    int books() { return column(kBooks, "SELECT COUNT(*) FROM [BOOKS]").value(0).toInt(); }
    // The cast relies on the base fixture building a frmBooks for kBooks.
    frmBooks& open() { return static_cast<frmBooks&>(CatalogueFixture::open(kBooks)); }
    // Headings and titles come back in one flat list, for example A, Apples, M, Mangoes.
    QStringList topNodes() { return nodes(); }
};

TEST_F(BooksTest, AFreshFolderGetsTheDatabaseWithOneSampleBookAndASecondStartAddsNone) {
    QString splash = "False";
    // The setting points into a folder that does not exist, so the first run has to ask. One
    // answer is queued for both runs: the second must find the new path in the settings and ask
    // nothing.
    QString missing = folder_.file("gone/BOOKS.MDB");
    WriteIniValue(SettingsFilePath, "Settings", "BooksSplashScreen", splash);
    WriteIniValue(SettingsFilePath, "Settings", "BooksDBPath", missing);
    dialogs_.answer(vbYes); // a new database in the program folder
    for (int run = 0; run < 2; ++run) {
        frmCatalogueStart start(QStringLiteral("K"));
        ASSERT_TRUE(RunProgramStart(start));
        ASSERT_NE(start.booksWindow(), nullptr) << run;
        EXPECT_EQ(CurrentCategory, "K");
        start.booksWindow()->close();
    }
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "BooksDBPath", ""),
              folder_.file("BOOKS.MDB"));
    EXPECT_EQ(GetDatabaseVersion(BooksDBPath), 336);
    // Still one book after two starts, so the sample goes into a new database and not into one
    // that has it already.
    EXPECT_EQ(books(), 1);
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(BooksTest, TheHandOffOpensANewSavedBookOrTheNamedOneOrTheFirst) {
    createDatabase();
    const std::int64_t zoo = addBook({{"TITLE", "ZOO"}});
    addBook({{"TITLE", "APPLES"}});
    const struct {
        short startNew;
        std::int64_t recordId;
        const char* title;
        // The new book comes last among the cases because it stays in the table and raises the
        // count from 2 to 3 for whatever follows.
        int count;
    } cases[] = {{0, zoo, "ZOO", 2}, {0, 999, "APPLES", 2}, {-1, 0, "", 3}};
    for (const auto& c : cases) {
        // The record is a global here, so it is emptied first; otherwise a field of the case
        // before could decide this one.
        HandOffRecord = {};
        HandOffRecord.StartNew = c.startNew;
        HandOffRecord.RecordID = c.recordId;
        frmBooks& w = open();
        EXPECT_EQ(w.txtTitle->text(), c.title) << c.recordId;
        EXPECT_EQ(books(), c.count);
        if (c.startNew == -1) {
            EXPECT_TRUE(w.txtComments->toPlainText().startsWith("If you have the Internet"));
            // The flag marks a book made by New and not yet saved by the user, although its row is
            // already in the table.
            EXPECT_TRUE(w.NewRecordAdded);
        }
        w.close();
    }
}

TEST_F(BooksTest, SaveKeepsTheStorageNumberOnlyForAnOwnCopyAndListsANewTitle) {
    createDatabase();
    const std::int64_t id = addBook({{"TITLE", "APPLES"}, {"STORAGEID", "A1"}});
    frmBooks& w = open();
    const struct {
        bool own;
        const char* typed;
        const char* stored;
    } cases[] = {{true, "  ", "N/A"}, {true, "B7", "B7"}, {false, "B7", ""}};
    for (const auto& c : cases) {
        w.chkOwnCopy->setChecked(c.own);
        // isHidden reports the field's own state and does not depend on the window being on
        // screen.
        EXPECT_EQ(!w.txtStorageID->isHidden(), c.own);
        w.txtStorageID->setText(c.typed);
        w.cmdUpdate_Click();
        EXPECT_EQ(stored(id, "STORAGEID"), c.stored) << c.typed;
    }
    w.cmdNew_Click();
    w.txtTitle->setText("MANGOES");
    w.cmdUpdate_Click();
    // Saving the new title refills the tree: MANGOES gets a heading M, is shown as Mangoes and
    // becomes the current node.
    EXPECT_EQ(topNodes(), (QStringList{"A", "Apples", "M", "Mangoes"}));
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "Mangoes");
    // Saving ends the state of a newly added book that New began.
    EXPECT_FALSE(w.NewRecordAdded);
}

TEST_F(BooksTest, DeleteAskedAndAnsweredNoOrYesRefillsTheTreeAndTheOnlyBookLeavesNoButtons) {
    createDatabase();
    addBook({{"TITLE", "APPLES"}});
    addBook({{"TITLE", "ZOO"}});
    frmBooks& w = open();
    // Starts on ZOO, so the first confirmed deletion removes the last book and there is no next
    // one to move to.
    w.dtaBookData->MoveLast();
    // One answer for each of the three deletions, in order: the first is refused and must leave
    // both books.
    dialogs_.answer(vbNo).answer(vbYes).answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(books(), 2);
    w.cmdDelete_Click(); // the last: the new last shows
    EXPECT_EQ(w.txtTitle->text(), "APPLES");
    EXPECT_EQ(topNodes(), (QStringList{"A", "Apples"}));
    w.cmdDelete_Click(); // the only one
    EXPECT_EQ(books(), 0);
    // With no book left there is nothing to save or delete, so both buttons have to go grey.
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    ASSERT_EQ(dialogs_.messages.size(), 3u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages[0].flags, 532);
}

TEST_F(BooksTest, ListsHoldAnEmptyRatingButNoEmptyCategoryAndTheAuthorModeGroups) {
    createDatabase();
    addBook({{"TITLE", "A"}, {"RATING", "Good"}, {"CATEGORY", "Fiction"}, {"AUTHOR", "Ann"}});
    // This book has no rating at all and an empty category. The rating list takes the blank up as
    // an entry, the category list does not.
    addBook({{"TITLE", "B"}, {"CATEGORY", ""}, {"AUTHOR", "Ann"}});
    frmBooks& w = open();
    EXPECT_TRUE(entries(w.cboRating).contains(""));
    EXPECT_TRUE(entries(w.cboRating).contains("Good"));
    EXPECT_EQ(entries(w.cboCategory), QStringList{"Fiction"});
    w.cmdAuthor->click();
    // Both books share an author, so they stand under one heading, Ann, by title.
    EXPECT_EQ(topNodes(), (QStringList{"Ann", "A", "B"}));
}

TEST_F(BooksTest, TypedApostrophesBecomeBackQuotesAndAFruitlessFindStays) {
    createDatabase();
    addBook({{"TITLE", "APPLES"}});
    addBook({{"TITLE", "ZOO"}});
    frmBooks& w = open();
    w.txtTitle->clear();
    // Typed key by key, because setText would bypass the field's key handling.
    QTest::keyClicks(w.txtTitle, "O'Neil");
    QTest::keyClick(w.txtTitle, Qt::Key_Return);
    EXPECT_EQ(w.txtTitle->text(), "O`Neil");
    w.txtSearch->setText("nothing like it");
    w.cmdNext_Click();
    // The typed title is still there, so a search without a hit neither moves to another book nor
    // throws away the edit, and it shows no message.
    EXPECT_EQ(w.txtTitle->text(), "O`Neil");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(BooksTest, UndoNeverReachesAnotherBooksComments) {
    createDatabase();
    addBook({{"TITLE", "APPLES"}, {"COMMENTS", "first"}});
    addBook({{"TITLE", "ZOO"}, {"COMMENTS", "second"}});
    frmBooks& w = open();
    // Loading ZOO replaces "first" with "second" in the same text box. If that replacement could
    // be undone, the undo would put the comments of APPLES into ZOO.
    w.dtaBookData->MoveNext();
    UndoRichText(&w);
    EXPECT_EQ(w.txtComments->toPlainText(), "second");
}

} // namespace

namespace {

TEST_F(BooksTest, TheLayoutKeepsTheTreeWidthAndPutsTheFramesUnderTheTabStrip) {
    const struct {
        // The two cases differ in the strip's end, 675 and 610. The frame's top follows it, but
        // its height depends on the window height alone: 8000 gives 6475 and 6000 gives 4475.
        double W, H, tabBottom;
        double frameTop, treeLeft, newLeft;
    } cases[] = {{12000, 8000, 675, 675, 8065, 11305}, {9000, 6000, 610, 610, 5065, 8305}};
    for (const auto& c : cases) {
        const frmBooks::Arrangement a = frmBooks::Arrange(c.W, c.H, c.tabBottom, 375, 400);
        // The width stays 3885 at both sizes, so the tree's left is the window width less 3935:
        // 12000 gives 8065 and 9000 gives 5065.
        EXPECT_EQ(a.shared.TreeView.width, 3885) << c.W;
        EXPECT_EQ(a.shared.TreeView.left, c.treeLeft) << c.W;
        EXPECT_EQ(a.shared.panel.top, c.frameTop) << c.W;
        EXPECT_EQ(a.shared.panel.height, (c.H - 750 - 10 - 100) - 665) << c.W;
        // 1295 is a third of the tree's width 3885, so the second mode button starts one third
        // along the tree.
        EXPECT_EQ(a.shared.modeButtons.at(1).left, c.treeLeft + 1295) << c.W;
        EXPECT_EQ(a.shared.recordButtons.at(0).left, c.newLeft) << c.W;
        EXPECT_EQ(a.tabStripTop, 265);
        EXPECT_EQ(a.titleLeft, 500);
    }
    createDatabase();
    frmBooks& w = open();
    w.resize(900, 600);
    // Handles the pending resize before the next one is made, so the layout runs for each size in
    // turn.
    QCoreApplication::processEvents();
    w.resize(1000, 650);
    QCoreApplication::processEvents();
    // After the second pass the frame is at 610 twips, the lower strip end of the cases above, so
    // repeated passes do not push it further down.
    EXPECT_EQ(w.picDetails->y(), twipsToPixels(610));
}

} // namespace
