/*
 * Works the main health window as a user would: the tree of people, the tabs and their buttons,
 * saving, deleting, searching, colours and setup. A test usually adds people, opens the window,
 * calls its handlers or sends it events, and then compares the controls and the stored rows. The
 * window has one current person, whose edits wait in the controls until Save, a tree click or
 * closing writes them. Answers to questions are queued in dialogs_ before the call that asks,
 * since the asking happens inside that call.
 */
#include "tests/programs/health/HealthFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/vb/Format.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/FieldRules.h"
#include "shared/template/frmProgramSetup.h"
#include "tests/support/RightClick.h"
#include "tests/support/TreeNodes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

using HealthWindow = HealthWindowFixture;

// Names under their initials whatever their case or accent; a digit, a
// blank or no name under "#" at the end; a letter without people gets no
// heading.
TEST_F(HealthWindow, ThePeopleAreListedUnderTheirInitials) {
    // Added out of order and in mixed case, so the order in the tree cannot come from the order of
    // the rows.
    for (const char* name : {"Bravo", "7 Iron", "alpha", "", " Zed", "Alan", "\u00c9lise"})
        addPerson(QString::fromUtf8(name));
    frmHealth& window = open();
    EXPECT_EQ(TopLevelTexts(*window.TreeView),
              QStringList({"A", "Alan", "alpha", "B", "Bravo", "E", "\u00c9lise", "#", "", " Zed",
                           "7 Iron"}));
    const int heading = window.TreeView->findNode("A");
    EXPECT_TRUE(window.TreeView->nodeBold(heading));
    EXPECT_EQ(window.TreeView->nodeColour(heading), QColor(Qt::red));
    // The tag of a node holds the person's id. Bravo was added first and has 1, wherever the tree
    // puts it.
    EXPECT_EQ(window.TreeView->nodeTag(window.TreeView->findNode("Bravo")), "1");
}

TEST_F(HealthWindow, ATreeClickWritesTheEditsAndShowsThePersonClicked) {
    const int ann = addPerson("Ann");
    const int bob = addPerson("Bob");
    frmHealth& window = open();
    window.txtName->setText("Anne");
    window.TreeView_NodeClick(window.TreeView->findNode("A")); // a heading only saves
    EXPECT_EQ(stored(ann, "USERNAME").toString(), "Anne");
    EXPECT_EQ(window.currentId(), ann);
    // The click must write this name to Ann's row before it moves to Bob. Moving first would lose
    // the edit or put it into Bob's row.
    window.txtName->setText("Annie");
    window.TreeView_NodeClick(window.TreeView->findNode("Bob"));
    EXPECT_EQ(stored(ann, "USERNAME").toString(), "Annie");
    EXPECT_EQ(window.currentId(), bob);
    // Closing writes the person shown.
    window.txtName->setText("Robert");
    window.close();
    EXPECT_EQ(stored(bob, "USERNAME").toString(), "Robert");
}

// A first start has no person: the name and notes take no typing, which
// no Save could keep, until New makes one.
TEST_F(HealthWindow, WithoutAPersonNothingCanBeTypedUntilNew) {
    frmHealth& window = open();
    EXPECT_TRUE(window.txtName->isReadOnly());
    EXPECT_TRUE(window.txtNotes->isReadOnly());
    window.cmdNew_Click();
    EXPECT_FALSE(window.txtName->isReadOnly());
    EXPECT_FALSE(window.txtNotes->isReadOnly());
    // The accent and the apostrophe both have to reach the row unchanged; an apostrophe pasted
    // into SQL text would end the string early. The notes box treats it differently, as a later
    // test shows.
    window.txtName->setText("\u00c9lise O'Brien");
    window.cmdUpdate_Click();
    EXPECT_EQ(stored(window.currentId(), "USERNAME").toString(),
              QString::fromUtf8("\u00c9lise O'Brien"));
}

TEST_F(HealthWindow, NewAddsAPersonOnTheNotesTabAndAnAlbumRowOnThePicturesTab) {
    const int ann = addPerson("Ann");
    frmHealth& window = open();
    window.cmdNew_Click();
    // New stores the person at once, without waiting for Save, and the window moves to the new
    // row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 2);
    EXPECT_NE(window.currentId(), ann);
    EXPECT_EQ(window.txtName->text(), "");
    // The date is kept as text in the DateDisplay format, so it is compared with today's date
    // formatted the same way.
    EXPECT_EQ(stored(window.currentId(), "DATE").toString(), vb::Format(vb::Date(), DateDisplay));
    EXPECT_TRUE(window.cmdDelete->isEnabled());

    window.TreeView_NodeClick(window.TreeView->findNode("Ann"));
    window.TabStrip1->setCurrentIndex(4);
    EXPECT_EQ(window.cmdNew->text(), "Pics");
    // Two answers are queued for the two presses: No for the first, Yes for the second. Two
    // questions but one album row show that No adds nothing, and the number of people stays at 2.
    for (const int answer : {vbNo, vbYes})
        dialogs_.answer(answer);
    window.cmdNew_Click();
    window.cmdNew_Click();
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Add More Pictures?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH] WHERE [IDNUM]=? AND [USERNAME]='Ann'",
                    {dao::Value(ann)}),
              1);
}

TEST_F(HealthWindow, DeleteAsksRemovesThePersonWithOnlyItsDetailsAndMovesOn) {
    const int ann = addPerson("Ann");
    const int bob = addPerson("Bob");
    const int cy = addPerson("Cy");
    // Ann and Cy get the same kinds of rows. Only Cy is deleted at first, so a delete that ignored
    // the id would leave 0 rows below and not 1.
    for (const int id : {ann, cy}) {
        addRow("WEIGHT", {{"ID", id}, {"VALUE", 70.0}});
        addRow("HEALTHVISITS", {{"ID", id}});
        addRow("GENERALHEALTH", {{"IDNUM", id}});
    }
    frmHealth& window = open();
    // Cy is chosen because she comes last in the order: after the delete there is no next person
    // to move to.
    window.TreeView_NodeClick(window.TreeView->findNode("Cy"));
    dialogs_.answer(vbNo);
    window.cmdDelete_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages[0].title, "Question?");
    // The second button of a Yes/No box is No, so Enter pressed by accident keeps the record.
    EXPECT_EQ(dialogs_.messages[0].flags, vbYesNo | vbCritical | vbDefaultButton2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 3);

    // The last person in order: the new last one shows; only Cy's rows go.
    dialogs_.answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(window.currentId(), bob);
    EXPECT_EQ(TopLevelTexts(*window.TreeView), QStringList({"A", "Ann", "B", "Bob"}));
    for (const char* table : {"WEIGHT", "HEALTHVISITS"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)), 1) << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH] WHERE [IDNUM]=?", {dao::Value(ann)}), 1);

    // The only person left: no row, Delete and Save disabled.
    for (int i = 0; i < 2; ++i) {
        // One answer for each question. Bob is shown after Cy is gone, so the two rounds remove
        // Bob and then Ann.
        dialogs_.answer(vbYes);
        window.cmdDelete_Click();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 0);
    EXPECT_FALSE(window.cmdDelete->isEnabled());
    EXPECT_FALSE(window.cmdUpdate->isEnabled());
    EXPECT_EQ(window.txtName->text(), "");
    // The letter headings go along with the people, so no node at all is left.
    EXPECT_EQ(window.TreeView->nodeCount(), 0);
}

TEST_F(HealthWindow, AFailedDeleteOfTheDetailsKeepsThePersonAndTheDetails) {
    const int ann = addPerson("Ann");
    // Ann needs a row in a table that still exists, to show what becomes of it when the delete
    // fails on another one.
    addRow("WEIGHT", {{"ID", ann}});
    dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
    db.Execute("DROP TABLE [HEALTHDATA]"); // the detail delete fails on it
    db.Close();
    frmHealth& window = open();
    dialogs_.answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 1);
    // The weight row is still there after the failure, so the details and the person go together
    // or not at all.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT]"), 1);
    // The first message is the question, the second reports the failure.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[1].prompt.startsWith("The record was not deleted"));
    EXPECT_EQ(window.currentId(), ann);
}

// Weight rows belong by ID, and by an equal name only when there is one.
TEST_F(HealthWindow, WeightRowsBelongByIdAndByANameThatIsNotBlank) {
    const int obrien = addPerson("O'Brien");
    const int unnamed = addPerson("");
    const int other = addPerson("Zoe");
    addRow("WEIGHT", {{"ID", obrien}});
    addRow("WEIGHT", {{"ID", other}, {"USERNAME", "O'Brien"}}); // an older row, by name
    addRow("WEIGHT", {{"ID", unnamed}});
    addRow("WEIGHT", {{"ID", other}, {"USERNAME", ""}});
    addRow("WEIGHT", {{"ID", other}});
    frmHealth& window = open();
    // O'Brien gets 2 rows: his own and the one under Zoe's id that bears his name. The unnamed
    // person gets 1, since an empty name matches no row by name. Zoe gets all 3 rows with her id,
    // O'Brien's among them, so a row can show for two people.
    const struct {
        int id;
        int rows;
    } cases[] = {{obrien, 2}, {unnamed, 1}, {other, 3}};
    for (const auto& c : cases) {
        window.dtaHealth->FindFirst("ID=?", {dao::Value(c.id)});
        int rows = 0;
        // The recordset is taken by reference, so this loop moves the data control's own current
        // row to the end. The next FindFirst must give a recordset that stands at its start again.
        for (dao::Recordset& rs = window.dtaWeight->Recordset(); !rs.isEOF(); rs.MoveNext())
            ++rows;
        EXPECT_EQ(rows, c.rows) << c.id;
    }
}

TEST_F(HealthWindow, EachTabShowsItsPageAndItsButtons) {
    addPerson("Ann");
    frmHealth& window = open();
    // Tabs count from 1 here and from 0 in setCurrentIndex. Show and View are enabled or disabled,
    // while Print, the toolbar and the album bar are shown or hidden. The info label follows
    // Print, so it has no column of its own.
    const struct {
        int tab;
        QWidget* page;
        const char* newCaption;
        bool show, view, print, toolbar, albumBar;
    } cases[] = {
        {1, window.picNotes, "New", false, true, false, true, false},
        {2, window.picWeight, "New", true, false, false, false, false},
        {3, window.picVisits, "New", false, false, true, false, false},
        {4, window.picInjections, "New", false, false, false, false, false},
        {5, static_cast<QWidget*>(window.picPictures), "Pics", false, false, false, false, true},
        {1, window.picNotes, "New", false, true, false, true, false}, // back from 5
    };
    for (const auto& c : cases) {
        window.TabStrip1->setCurrentIndex(c.tab - 1);
        // All five pages are checked, not only the expected one, so a page left visible behind
        // another is noticed.
        for (QWidget* page : {window.picNotes, window.picWeight, window.picVisits,
                              window.picInjections, static_cast<QWidget*>(window.picPictures)})
            EXPECT_EQ(page->isVisible(), page == c.page)
                << c.tab << page->objectName().toStdString();
        EXPECT_EQ(window.cmdNew->text(), c.newCaption) << c.tab;
        EXPECT_EQ(window.cmdShow->isEnabled(), c.show) << c.tab;
        EXPECT_EQ(window.cmdView->isEnabled(), c.view) << c.tab;
        EXPECT_EQ(window.cmdPrint->isVisible(), c.print) << c.tab;
        EXPECT_EQ(window.lblInfo->isVisible(), c.print) << c.tab;
        EXPECT_EQ(window.TB->isVisible(), c.toolbar) << c.tab;
        EXPECT_EQ(window.dtaGeneralBar->isVisible(), c.albumBar) << c.tab;
    }
}

TEST_F(HealthWindow, AChosenColourColoursThePagesNotTheNotesAndIsKept) {
    addPerson("Ann");
    // Answers the colour dialog. No colour is set yet, so the first click counts as cancelled.
    ScriptedCommonDialogs colours;
    frmHealth& window = open();
    window.cmdColor_Click(); // cancelled: nothing changes
    // The fallback "none" comes back, so cancelling writes no setting at all.
    EXPECT_EQ(ReadSetting("HEALTHBACKCOLOUR", "none"), "none");
    // In VB colour numbers the lowest byte is red, so 255 means full red with no green or blue.
    colours.colour = 255;
    window.cmdColor_Click();
    EXPECT_EQ(ReadSetting("HEALTHBACKCOLOUR", ""), "255");
    for (QWidget* page :
         {window.picNotes, window.picWeight, static_cast<QWidget*>(window.picPictures),
          static_cast<QWidget*>(window.picImage)})
        EXPECT_EQ(page->palette().color(QPalette::Window), QColor(Qt::red));
    // Base is the background that a text box draws behind its text; it must stay white while the
    // page around it turns red.
    EXPECT_EQ(window.txtNotes->palette().color(QPalette::Base), QColor(Qt::white));
    window.close();
    // A second window has only the stored setting to take the colour from.
    frmHealth& again = open();
    EXPECT_EQ(again.palette().color(QPalette::Window), QColor(Qt::red));
}

TEST_F(HealthWindow, AnApostropheTypedInTheNotesIsStoredAsABackQuote) {
    const int ann = addPerson("Ann");
    frmHealth& window = open();
    window.txtNotes->setFocus();
    // Typed key by key, the way an apostrophe reaches the box from the keyboard.
    QTest::keyClicks(window.txtNotes, "it's");
    window.cmdUpdate_Click();
    const QString notes = stored(ann, "NOTES").toString();
    // The stored notes are searched, not compared whole, so formatting around the words does not
    // matter.
    EXPECT_TRUE(notes.contains("it`s")) << notes.toStdString();
    EXPECT_FALSE(notes.contains("it's"));
}

// The right button over the notes pops up the Format menu, not the
// standard edit menu.
TEST_F(HealthWindow, TheRightButtonOverTheNotesShowsTheFormatMenu) {
    addPerson("Ann");
    frmHealth& window = open();
    // The click goes to the viewport, because a scrolling text box in Qt gets its mouse events
    // there.
    EXPECT_EQ(PopUpOfRightClick(window.txtNotes->viewport()), FormatMenuOwner().mnuFormat);
}

// A write the database refuses keeps the person and what was typed.
TEST_F(HealthWindow, ARefusedWriteSaysWhyAndKeepsTheRowAndTheTyping) {
    const int ann = addPerson("Ann");
    frmHealth& window = open();
    // Changed after open(), so the window has already loaded Ann and the long date is first met by
    // the insert that New makes.
    DateDisplay = "dddd, mmmm dd yyyy"; // longer than the DATE field holds
    window.cmdNew_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 1);
    // Ann is still the current person, so a failed New must not leave the window on a row that
    // does not exist.
    EXPECT_EQ(window.currentId(), ann);
    EXPECT_EQ(window.txtName->text(), "Ann");
}

} // namespace

namespace {

// The setup window closes its own way (saving) before the window; a changed
// database path ends the program by the window's ordinary close, which
// writes the person shown.
TEST_F(HealthWindow, TheSetupWindowSavesOnCloseAndAChangedPathClosesTheWindow) {
    const int ann = addPerson("Ann");
    frmHealth& window = open();
    window.mnuSetup_Click();
    ASSERT_NE(window.setupWindow(), nullptr);
    // The setup window is still open here, so closing the main window has to close it as well.
    window.close();
    // Nothing was changed in the setup window, yet the setting is now stored: closing it saves.
    // The paths are as before, so no message comes up.
    EXPECT_EQ(ReadSetting("HealthSplashScreen", ""), "1");
    EXPECT_TRUE(dialogs_.messages.empty());

    frmHealth& again = open();
    again.mnuSetup_Click();
    auto* setup = static_cast<frmProgramSetup*>(again.setupWindow());
    QFile other(folder_.file("other.mdb"));
    // Opening for writing creates the file, so the new path names one that exists.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    setup->txtContactsDB->setText(other.fileName());
    // This edit is not saved by hand; only the closing of the window can write it.
    again.txtName->setText("Anna");
    setup->close();
    // Lets waiting events run, so that a close queued by the setup window has happened before the
    // checks.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith("One or more Database paths"));
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(stored(ann, "USERNAME").toString(), "Anna");
    EXPECT_EQ(ReadSetting("HowToDBPath", ""), other.fileName());
}

} // namespace

namespace {

// A HOWTO.MDB that another program holds exclusively: the engine's message,
// an empty window that still closes.
TEST_F(HealthWindow, ALockedDatabaseGivesTheEnginesMessage) {
    // With Ann stored, the empty name box and tree below mean that the window could not read the
    // people, not that there are none.
    addPerson("Ann");
    // The second argument asks for exclusive use. Ann has to be added before this, since adding
    // her needs the database too.
    dao::Database holder = dao::DBEngine::OpenDatabase(HowToDBPath, true);
    frmHealth& window = open();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // The wording is the engine's own, so the test asks only that there is some.
    EXPECT_FALSE(dialogs_.messages[0].prompt.isEmpty());
    EXPECT_EQ(window.txtName->text(), "");
    EXPECT_EQ(window.TreeView->nodeCount(), 0);
    holder.Close();
    // Closing has to work even though the window never had a person to write.
    window.close();
    EXPECT_FALSE(window.isVisible());
}

} // namespace

namespace {

// The search finds names holding the typed text literally, next and
// previous from the person shown; a text matching no one stays put.
TEST_F(HealthWindow, TheSearchFindsByNameAndStaysWhenNothingMatches) {
    // "ann" occurs at the start of this name and in the middle of Joanna, so capitals do not count
    // and a match may lie anywhere. Bob stands between the two and has to be skipped.
    const int ann = addPerson("Ann 50%");
    const int bob = addPerson("Bob");
    const int anna = addPerson("Joanna");
    frmHealth& window = open();
    // The box empties as it takes the focus: only what is typed is searched.
    EXPECT_EQ(window.txtSearch->text(), " enter search text");
    // Sent by hand, so the box's handler runs even when the test window is not the active one.
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(window.txtSearch, &focus);
    EXPECT_EQ(window.txtSearch->text(), "");
    // The order counts, as each step starts from the person the last one left. "5_" must find no
    // one: with the underscore as a wildcard it would match the "50" in Ann's name and leave Bob.
    const struct {
        const char* typed;
        // A pointer to the handler lets one table cover Enter, Next and Previous.
        void (frmHealth::*press)();
        int shown;
    } steps[] = {
        {"ann", &frmHealth::txtSearch_Enter, ann},   {"ann", &frmHealth::cmdNext_Click, anna},
        {"ann", &frmHealth::cmdPrevious_Click, ann}, {"50%", &frmHealth::txtSearch_Enter, ann},
        {"b", &frmHealth::txtSearch_Enter, bob},     {"5_", &frmHealth::txtSearch_Enter, bob},
        {"zzz", &frmHealth::txtSearch_Enter, bob},
    };
    for (const auto& step : steps) {
        window.txtSearch->setText(step.typed);
        (window.*step.press)();
        EXPECT_EQ(window.currentId(), step.shown) << step.typed;
    }
}

} // namespace
