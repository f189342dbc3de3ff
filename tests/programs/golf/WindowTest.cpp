/*
 * Drives the golf window through its tree, buttons and tabs, then checks what that left in the
 * widgets, the database rows and the recorded messages and launches. A test adds its golfers first
 * and calls open() afterwards, so the window finds them when it loads. The reply to a question is
 * set with dialogs_.answer() before the click that asks it, because the question is put and
 * settled within that click.
 */
#include "tests/programs/golf/GolfFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/AlbumPage.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/TreeNodes.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

class GolfWindow : public GolfWindowFixture {
protected:
    // gtest builds a new fixture object for each test, so the program folder already points at
    // folder_ when a test body opens its window.
    GolfWindow() { setProgramFolder(folder_.path()); }

    QStringList treeTexts() const { return TopLevelTexts(*window_->TreeView); }
    int rows(const char* table) const {
        return count(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table));
    }
};

TEST_F(GolfWindow, TheTreeListsNamesUnderTheirLettersAndIsRefilledAfterNewSaveAndDelete) {
    addGolfer("Bravo");
    addGolfer("7 Iron");
    const int alpha = addGolfer("alpha");
    frmGolf& w = open();
    // Case is ignored when names are filed, so alpha stands under A; a name that starts with a
    // digit goes under #, after the letters.
    EXPECT_EQ(treeTexts(), QStringList({"A", "alpha", "B", "Bravo", "#", "7 Iron"}));
    EXPECT_TRUE(w.TreeView->nodeBold(0));
    EXPECT_EQ(w.TreeView->nodeColour(0), QColor(Qt::red));
    // Node 0 is the heading A and node 1 the golfer, whose tag carries the record's ID as text.
    EXPECT_EQ(w.TreeView->nodeTag(1), QString::number(alpha));

    w.TreeView_NodeClick(1);
    EXPECT_EQ(w.txtName->text(), "alpha");
    w.TreeView_NodeClick(2); // a letter moves nothing
    EXPECT_EQ(w.txtName->text(), "alpha");

    w.txtName->setText("Charlie");
    w.cmdUpdate->click();
    // The rename moves the golfer from A to C, and the heading A goes because no name is left
    // under it.
    EXPECT_EQ(treeTexts(), QStringList({"B", "Bravo", "C", "Charlie", "#", "7 Iron"}));
    w.cmdNew->click();
    w.txtName->setText("\u00c9mile");
    w.cmdUpdate->click();
    EXPECT_EQ(treeTexts().mid(4, 2), QStringList({"E", "\u00c9mile"}));
}

TEST_F(GolfWindow, NewAddsAGolferWithoutAlbumAndOnThePicturesPageAnAlbumRow) {
    const int golfer = addGolfer("Alpha");
    frmGolf& w = open();
    w.cmdNew->click();
    EXPECT_EQ(rows("GENERAL"), 2);
    EXPECT_EQ(rows("PERSONAL"), 0);
    EXPECT_EQ(w.txtName->text(), "");
    EXPECT_EQ(value("SELECT [PASSWORD] FROM [GENERAL] WHERE [ID]<>?", {golfer}).toString(),
              "Alpha");

    // Node 1 is Alpha, below the heading A. The test has to go back to him from the blank golfer
    // New has just added, since the album row below must get his ID.
    w.TreeView_NodeClick(1);
    ASSERT_EQ(w.currentId(), golfer);
    w.TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(w.cmdNew->text(), "Pics");
    // No comes before Yes, so the single PERSONAL row counted after the loop shows that No added
    // nothing.
    for (const int answer : {vbNo, vbYes}) {
        dialogs_.answer(answer);
        w.cmdNew->click();
        EXPECT_EQ(dialogs_.messages.back().prompt, "Add More Pictures?");
    }
    EXPECT_EQ(rows("PERSONAL"), 1);
    // count() returns the number the query selects, here the IDNUM itself rather than a tally.
    EXPECT_EQ(count("SELECT [IDNUM] FROM [PERSONAL]"), golfer);
    EXPECT_EQ(value("SELECT [USERNAME] FROM [PERSONAL]").toString(), "Alpha");
    EXPECT_TRUE(w.dtaPersonal->hasCurrentRow());
}

TEST_F(GolfWindow, DeleteAsksWithNoAsDefaultAndRemovesTheGolferWithHisRowsById) {
    const int keep = addGolfer("Keep");
    const int gone = addGolfer("");
    addRound(gone, "2024-01-02", "72", "80");
    addRound(keep, "2024-01-02", "72", "80");
    // Neither album row has a USERNAME, just as this golfer has no name. IDNUM alone tells the two
    // rows apart, so a delete that went by name would not leave the one row counted below.
    AddRow(SportsDBPath, "PERSONAL", {{"IDNUM", gone}});
    AddRow(SportsDBPath, "PERSONAL", {{"IDNUM", keep}}); // same blank-name album elsewhere
    frmGolf& w = open();
    w.dtaSport->MoveLast();
    ASSERT_EQ(w.currentId(), gone);
    dialogs_.answer(vbNo);
    w.cmdDelete->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages[0].title, "Question?");
    // vbDefaultButton2 makes No the default button, so Enter pressed by habit deletes nothing.
    EXPECT_EQ(dialogs_.messages[0].flags, vbYesNo | vbCritical | vbDefaultButton2);
    EXPECT_EQ(rows("GENERAL"), 2);

    dialogs_.answer(vbYes);
    w.cmdDelete->click();
    EXPECT_EQ(rows("GENERAL"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [PERSONAL] WHERE [IDNUM]=?", {gone}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GOLF] WHERE [IDNUM]=?", {gone}), 0);
    EXPECT_EQ(rows("PERSONAL"), 1);
    EXPECT_EQ(rows("GOLF"), 1);
    EXPECT_EQ(w.currentId(), keep);

    dialogs_.answer(vbYes);
    w.cmdDelete->click();
    EXPECT_EQ(rows("GENERAL"), 0);
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_EQ(w.TreeView->nodeCount(), 0);
}

TEST_F(GolfWindow, TheModulesMenuStartsElevenProgramsByNameAndNamesAMissingOne) {
    RecordingLauncher launcher;
    frmGolf& w = open();
    const QList<QAction*> items = w.mnuModules->actions();
    ASSERT_EQ(items.size(), 11);
    for (QAction* item : items) {
        // Two menu texts differ from their program's name; the other items use their text after
        // the common prefix. Music gets no file, so eleven clicks give ten launches and one
        // message.
        const QString program = item->text() == "Gardening"   ? QString("VelmoGarden")
                                : item->text() == "Inventory" ? QString("VelmoAssets")
                                                              : QString("Velmo" + item->text());
        if (item->text() != "Music") {
            QFile file(folder_.file(program));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }
    }
    for (QAction* item : items)
        item->trigger();
    ASSERT_EQ(launcher.started.size(), 10u);
    EXPECT_EQ(launcher.started[0].program, folder_.file("VelmoAccounts"));
    EXPECT_EQ(launcher.started[2].program, folder_.file("VelmoContacts"));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Music was not found in the program folder");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(GolfWindow, TheColourIsKeptUnderItsKeyAndCancelChangesNothing) {
    ScriptedCommonDialogs colours;
    frmGolf& w = open();
    w.cmdColor->click(); // cancelled
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "SportsBackColour", "<none>"), "<none>");
    // The colour number has red in its lowest byte, so 255 is pure red.
    colours.colour = 255;
    w.cmdColor->click();
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "SportsBackColour", ""), "255");
    EXPECT_EQ(w.picNotes->palette().color(QPalette::Window), QColor(Qt::red));
    // This destroys the window that w refers to, so w must not be used from here on. The next
    // window has to pick the colour up again by itself.
    window_.reset();
    frmGolf& again = open();
    EXPECT_EQ(again.palette().color(QPalette::Window), QColor(Qt::red));
}

TEST_F(GolfWindow, AnApostropheTypedInTheNotesIsStoredAsABackQuote) {
    const int golfer = addGolfer("Alpha");
    frmGolf& w = open();
    w.txtNotes->setFocus();
    // The text arrives as separate key events rather than through a setter, so the box's handling
    // of typed keys takes part.
    QTest::keyClicks(w.txtNotes, "Tom's");
    w.cmdUpdate->click();
    EXPECT_TRUE(
        value("SELECT [NOTES] FROM [GENERAL] WHERE [ID]=?", {golfer}).toString().contains("Tom`s"));
}

TEST_F(GolfWindow, ThePagesShowTheirOwnControls) {
    addGolfer("Alpha");
    frmGolf& w = open();
    // The print column is checked as enabled and the other flags as visible. isVisible() is true
    // only while the parents are shown too, so the checks rely on open() leaving the window on
    // screen.
    const struct {
        int tab;
        bool notes, scores, pictures, print, fonts, toolbar;
        const char* newCaption;
    } cases[] = {
        {0, true, false, false, false, false, true, "New"},
        {1, false, true, false, true, true, false, "New"},
        {2, false, false, true, false, false, false, "Pics"},
    };
    for (const auto& c : cases) {
        w.TabStrip1->setCurrentIndex(c.tab);
        EXPECT_EQ(w.picNotes->isVisible(), c.notes) << c.tab;
        EXPECT_EQ(w.picScores->isVisible(), c.scores) << c.tab;
        EXPECT_EQ(w.picPictures->isVisible(), c.pictures) << c.tab;
        EXPECT_EQ(w.cmdScores->isEnabled(), c.print) << c.tab;
        EXPECT_EQ(w.cmdGridFont->isVisible(), c.fonts) << c.tab;
        EXPECT_EQ(w.TB->isVisible(), c.toolbar) << c.tab;
        EXPECT_EQ(w.cmdNew->text(), c.newCaption) << c.tab;
    }
}

} // namespace
