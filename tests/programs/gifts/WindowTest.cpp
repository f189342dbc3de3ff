/*
 * Drives the real gifts window through its controls and checks both what it shows and what reaches
 * the database. A test usually stores its rows first, opens the window, makes an occasion or name
 * current, then types or clicks and reads the tables back. Rows added while the window is open
 * need a reload or refresh before it can show them. Answers to prompts are set before the action
 * that raises them.
 */
#include "tests/programs/gifts/GiftsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridFooter.h"
#include "platform/forms/MessageBox.h"
#include "shared/library/RichTextBox.h"
#include "tests/support/GridRows.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Adds short ways to pick a record and to read footers and lists as plain text, so that a test can
// compare them with one string.
class GiftsWindow : public GiftsWindowFixture {
protected:
    // Makes the occasion with that text current.
    void show(frmGifts& w, const QString& occasion) {
        // The text goes in as a parameter, so an occasion such as Noel O'Brien's party needs no
        // quoting. A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(
            w.dtaOccasionData->FindFirst(QStringLiteral("[OCCASION]=?"), {dao::Value(occasion)}));
    }
    // Stops at the first row with that text, which matters where two names are the same.
    void showName(frmGifts& w, const QString& name) {
        ASSERT_TRUE(w.dtaNameData->FindFirst(QStringLiteral("[Name]=?"), {dao::Value(name)}));
    }
    // Column 2 holds the cost total; column 1 holds the caption.
    static QString footer(DataGrid* grid) { return grid->footer()->text(2); }
    // Gives one text per row, such as Ann=8.00, in the order shown.
    static QStringList rows(QTreeWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0) + u'=' + list->topLevelItem(i)->text(1);
        return texts;
    }
};

// The colour and new-card buttons show a picture, no caption.
TEST_F(GiftsWindow, ThePictureButtonsHaveNoCaption) {
    frmGifts& w = open();
    for (QPushButton* button : {w.cmdColor, w.cmdNew}) {
        EXPECT_EQ(button->text(), "") << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
}

// The mixed letter case is deliberate: BIRTHDAY in capitals has to be recognised here, as Birthday
// is in the summary test.
TEST_F(GiftsWindow, ABirthdayOccasionShowsNoStockingPage) {
    addOccasion("Christmas 2006");
    addOccasion("Mum's BIRTHDAY");
    frmGifts& w = open();
    // The page constants count from 1 and the tab bar from 0. The stocking page has to be in front
    // before the loop, since isVisible() would be false for a page behind another one.
    w.TabStrip1->setCurrentIndex(StockingPage - 1);
    for (const auto& [occasion, shown] :
         {std::pair{"Christmas 2006", true}, {"Mum's BIRTHDAY", false}}) {
        show(w, occasion);
        EXPECT_EQ(w.IsBirthdayOccasion, !shown) << occasion;
        EXPECT_EQ(w.picStocking->isVisible(), shown) << occasion;
    }
}

// No keeps everything; Yes takes the names, gifts and fillers of the text
// unless another occasion of the same text still shows them.
TEST_F(GiftsWindow, DeleteOccasionAsksAndTakesItsRowsAlong) {
    const struct {
        const char* what;
        int answer;
        bool twin;
        // The gifts figure serves for the stocking table too, as each case stores one row in both.
        int occasions, names, gifts; // left
    } cases[] = {
        {"No", vbNo, false, 2, 1, 1},
        {"Yes", vbYes, false, 1, 0, 0},
        {"Yes, shared text", vbYes, true, 2, 1, 1},
    };
    for (const auto& c : cases) {
        // The window of the case before must be closed before its database file is removed and
        // made anew.
        close();
        QFile::remove(GiftsDBPath);
        createDatabase();
        addOccasion("Zeta");
        addOccasion("Xmas");
        // The twin differs only in letter case, yet it counts as the same text: deleting Xmas then
        // leaves the name, the gift and the filler for XMAS.
        if (c.twin)
            addOccasion("XMAS");
        const int ann = addName("Xmas", "Ann");
        addItem("GIFT", ann, "Xmas", "Ann", "Book", 5);
        addItem("STOCKING", ann, "Xmas", "Ann", "Socks", 1);
        frmGifts& w = open();
        show(w, "Xmas");
        // The prompt opens during the click, so its answer has to be ready beforehand.
        dialogs_.answer(c.answer);
        w.cmdDeleteOccasion->click();
        ASSERT_FALSE(dialogs_.messages.empty());
        // Messages pile up over the cases, so the latest one is the one to look at.
        EXPECT_EQ(dialogs_.messages.back().prompt, "Do you want to Delete this Record ?");
        EXPECT_EQ(dialogs_.messages.back().flags & vbDefaultButton2, vbDefaultButton2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM [OCCASION]"), c.occasions) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [NAME]"), c.names) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT]"), c.gifts) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [STOCKING]"), c.gifts) << c.what;
        // After No the occasion stays current. After Yes the window moves to one that is left: the
        // twin if there is one, otherwise Zeta.
        EXPECT_EQ(w.occasion(), c.answer == vbNo ? "Xmas" : (c.twin ? "XMAS" : "Zeta")) << c.what;
    }
}

// A renamed occasion or name takes its rows along; a text another row
// keeps stays with it.
TEST_F(GiftsWindow, RenamingTakesTheRowsAlong) {
    addOccasion("Xmas");
    const int ann = addName("Xmas", "Ann");
    // A second name under the occasion shows later that renaming the occasion moves all its names,
    // not just the current one.
    addName("Xmas", "Bo");
    addItem("GIFT", ann, "Xmas", "Ann", "Book", 5);
    addItem("STOCKING", ann, "Xmas", "Ann", "Socks", 1);
    frmGifts& w = open();
    showName(w, "Ann");
    w.txtNames->setText("Annie");
    ASSERT_TRUE(w.dtaNameData->Update());
    // UNION ALL keeps both rows. A plain UNION would fold them into one and hide a table that had
    // been missed.
    EXPECT_EQ(column("SELECT [Name] FROM [GIFT] UNION ALL SELECT [Name] FROM [STOCKING]"),
              QStringList({"Annie", "Annie"}));
    w.txtOccasion->setText("Christmas");
    ASSERT_TRUE(w.dtaOccasionData->Update());
    // One distinct value means that Ann's row and Bo's row both changed.
    EXPECT_EQ(column("SELECT DISTINCT [OCCASION] FROM [NAME]"), QStringList{"Christmas"});
    EXPECT_EQ(column("SELECT [OCCASION] FROM [GIFT] UNION ALL SELECT [OCCASION] FROM [STOCKING]"),
              QStringList({"Christmas", "Christmas"}));
    // A second row of the old text keeps the rows.
    addOccasion("Christmas");
    // The second Christmas was added behind the window's back, so the list is loaded again before
    // the rename.
    w.LoadOccasionList();
    w.txtOccasion->setText("Noel");
    ASSERT_TRUE(w.dtaOccasionData->Update());
    // Only the occasion row becomes Noel; the names stay with the other row that still reads
    // Christmas.
    EXPECT_EQ(column("SELECT DISTINCT [OCCASION] FROM [NAME]"), QStringList{"Christmas"});
}

// Items are found by the text of their occasion and name. Deleting Bo therefore leaves the kite
// stored, and a new Bo under the same occasion shows it again with its $7.00.
TEST_F(GiftsWindow, DeleteNameKeepsItsGiftsForANameOfTheSameText) {
    addOccasion("Xmas");
    addName("Xmas", "Ann");
    const int bo = addName("Xmas", "Bo");
    addItem("GIFT", bo, "Xmas", "Bo", "Kite", 7);
    frmGifts& w = open();
    showName(w, "Bo");
    w.cmdDeleteName->click();
    EXPECT_EQ(w.name(), "Ann");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [NAME]"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT]"), 1);
    addName("Xmas", "Bo");
    // Picks up the name row that was added directly to the database.
    w.LoadOccasionNames();
    showName(w, "Bo");
    EXPECT_EQ(w.grdGifts->cellText(0, 1), "Kite");
    EXPECT_EQ(footer(w.grdGifts), "$7.00");
}

// A name begun with New Name and saved stays under the occasion on view.
TEST_F(GiftsWindow, NewNameIsSavedUnderTheOccasionShown) {
    addOccasion("Xmas");
    addOccasion("Noel O'Brien's party");
    frmGifts& w = open();
    show(w, "Noel O'Brien's party");
    w.cmdNewName->click();
    // The typed apostrophe is stored as a backtick, so the query looks for O`Brien. The occasion
    // was added directly and keeps its apostrophes, which are doubled inside the SQL text.
    QTest::keyClicks(w.txtNames, "Zoe O'Brien");
    w.cmdUpdate->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [NAME] WHERE [Name]='Zoe O`Brien' AND "
                    "[OCCASION]='Noel O''Brien''s party'"),
              1);
    show(w, "Noel O'Brien's party");
    EXPECT_EQ(w.name(), "Zoe O`Brien");
}

// The letters ris occur within both Christmas and Paris trip, so the search has a first match and
// a next one to step to. Neither text begins with them.
TEST_F(GiftsWindow, SearchFindsAnywhereInTheTextAndArrowsStep) {
    for (const char* text : {"Birthday", "Christmas", "Paris trip", "Zoo", "Zu's party"})
        addOccasion(text);
    frmGifts& w = open();
    w.txtSearch->clear(); // as taking the focus does
    QTest::keyClicks(w.txtSearch, "ris");
    EXPECT_EQ(w.occasion(), "Christmas");
    // A second match is waiting, so Next has to be available.
    EXPECT_TRUE(w.cmdNext->isEnabled());
    QTest::keyClick(w.txtSearch, Qt::Key_Right);
    EXPECT_EQ(w.occasion(), "Paris trip");
    QTest::keyClick(w.txtSearch, Qt::Key_Left);
    EXPECT_EQ(w.occasion(), "Christmas");
    // An apostrophe is looked for as typed.
    w.txtSearch->clear();
    // Unlike a typed name, search text keeps its apostrophe, and u's then matches only Zu's party.
    QTest::keyClicks(w.txtSearch, "u's");
    EXPECT_EQ(w.occasion(), "Zu's party");
    // On the Cards tab the search goes through the cards.
    addRow("CARD", {{"SORTNAME", "MORRIS A"}});
    // The card was added while the window was open, so its data control has to read the table
    // again.
    w.dtaCards->Refresh();
    w.TabStrip1->setCurrentIndex(CardsPage - 1);
    EXPECT_TRUE(w.grdOccasion->isHidden());
    EXPECT_TRUE(w.picInfo->isVisible());
    w.txtSearch->clear();
    QTest::keyClicks(w.txtSearch, "rris");
    EXPECT_EQ(w.dtaCards->Recordset()[QStringLiteral("SORTNAME")].toString(), "MORRIS A");
    // The card search moves only the cards; the occasion found before stays current.
    EXPECT_EQ(w.occasion(), "Zu's party") << "the occasion stays";
}

TEST_F(GiftsWindow, SaveOnTheCardsTabWritesTheCardAlone) {
    addOccasion("Xmas");
    addRow("CARD", {{"SORTNAME", "A"}});
    frmGifts& w = open();
    // This edit is left unsaved on purpose. Saving on the Cards tab must not write it, and the box
    // must still hold it when the Gifts tab comes back, where the second save stores it.
    w.txtOccasion->setText("Changed");
    w.TabStrip1->setCurrentIndex(CardsPage - 1);
    w.txtDisplayName->setText(QStringLiteral("Ann Example"));
    w.cmdUpdate->click();
    EXPECT_EQ(column("SELECT [Name] FROM [CARD]"), QStringList{"Ann Example"});
    EXPECT_EQ(column("SELECT [OCCASION] FROM [OCCASION]"), QStringList{"Xmas"});
    w.TabStrip1->setCurrentIndex(GiftsPage - 1);
    w.cmdUpdate->click();
    EXPECT_EQ(column("SELECT [OCCASION] FROM [OCCASION]"), QStringList{"Changed"});
}

// The second window can only know the text if it was stored outside the first one.
TEST_F(GiftsWindow, CommentsSurviveARestart) {
    frmGifts& w = open();
    w.txtComments->setPlainText("Buy paper");
    close();
    frmGifts& again = open();
    EXPECT_EQ(again.txtComments->toPlainText(), "Buy paper");
}

// Footers follow every stored change and delete and sum the rows shown.
TEST_F(GiftsWindow, FootersFollowTheRowsTheGridShows) {
    addOccasion("Xmas");
    const int ann = addName("Xmas", "Ann");
    const int annTwin = addName("Xmas", "Ann");
    // The scarf carries the ID of the second Ann while the first is on view. It is still counted,
    // because the footer goes by name and occasion text and not by ID.
    addItem("GIFT", annTwin, "Xmas", "Ann", "Scarf", 0.5, false);
    frmGifts& w = open();
    showName(w, "Ann");
    ASSERT_EQ(w.lblNameID->text().toInt(), ann);
    // The footer writes no zero before the point, unlike the grid's cells, which show $0.50.
    EXPECT_EQ(footer(w.grdGifts), "$.50");
    EXPECT_EQ(w.grdGifts->footer()->text(1), "TOTAL");
    for (DataGrid* grid : {w.grdGifts, w.grdStockings}) {
        EXPECT_TRUE(grid->footer()->textFont(1).bold());
        EXPECT_FALSE(grid->footer()->textFont(2).bold());
        for (int column : {1, 2})
            EXPECT_TRUE(grid->footer()->alignment(column) & Qt::AlignRight) << column;
    }
    EXPECT_EQ(footer(w.grdStockings), "$.00");
    // The last row is the blank one for a new item, so typing there adds a gift.
    ASSERT_TRUE(TypeGridRow(*w.grdGifts, w.grdGifts->rowCount() - 1,
                            {{"Gift", "Watch"}, {"Cost", "1234"}}));
    // 0.50 + 1234 gives 1234.50, shown without a thousands separator.
    EXPECT_EQ(footer(w.grdGifts), "$1234.50");
    // Only the gift and its cost were typed. The window itself has to fill in the ID, occasion and
    // name of the person on view.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT] WHERE [Gift]='Watch' AND [ID]=? AND "
                    "[OCCASION]='Xmas' AND [Name]='Ann'",
                    {ann}),
              1);
    // deleteCurrentRow() acts on the cursor's row, so the cursor is put on the scarf first. Taking
    // away its 0.50 leaves $1234.00.
    w.grdGifts->view()->setCurrentIndex(w.grdGifts->view()->model()->index(0, 1));
    ASSERT_TRUE(w.grdGifts->deleteCurrentRow());
    EXPECT_EQ(footer(w.grdGifts), "$1234.00");
}

TEST_F(GiftsWindow, TheSummaryListsNamesAndTheVerdict) {
    addOccasion("Xmas", 10);
    const int ann = addName("Xmas", "Ann");
    addItem("GIFT", ann, "Xmas", "Ann", "Book", 8);
    // The filler brings the total to 8 + 2.01 = 10.01, one cent over the budget of 10, which is
    // the smallest overrun the verdict can show.
    addItem("STOCKING", ann, "Xmas", "Ann", "Sweets", 2.01);
    addOccasion("Jo's Birthday", 5);
    frmGifts& w = open();
    show(w, "Xmas");
    w.TabStrip1->setCurrentIndex(SummaryPage - 1);
    EXPECT_EQ(w.lblOccasion0->text(), "Xmas Summary");
    EXPECT_EQ(rows(w.lvGifts), QStringList{"Ann=8.00"});
    EXPECT_EQ(rows(w.lvStockings), QStringList{"Ann=2.01"});
    EXPECT_EQ(rows(w.lvSummary), QStringList({"GIFTS=8.00", "STOCKINGS=2.01", "GRAND TOTAL=10.01",
                                              "BUDGET=10.00", "VARIATION  (OVER BUDGET)=-0.01"}));
    // Row 4 is the variation. A birthday's summary has no stockings row, so there the variation
    // would be row 3.
    EXPECT_EQ(w.lvSummary->topLevelItem(4)->foreground(0).color(), QColor(Qt::red));
    show(w, "Jo's Birthday");
    EXPECT_TRUE(w.lvStockings->isHidden());
    EXPECT_EQ(rows(w.lvSummary), QStringList({"GIFTS=0.00", "GRAND TOTAL=0.00", "BUDGET=5.00",
                                              "VARIATION  (UNDER BUDGET)=5.00"}));
    // The birthday's gift list is centred on the page.
    EXPECT_NEAR(w.lvGifts->geometry().center().x(), w.picSummary->width() / 2, 2);
}

// A refused cell or budget keeps the row and the typing, with the message.
TEST_F(GiftsWindow, RefusedInputKeepsTheRowAndTheTyping) {
    addOccasion("Xmas");
    addName("Xmas", "Ann");
    frmGifts& w = open();
    // One character more than the 100 a gift's text may hold.
    const QString tooLong(101, QLatin1Char('g'));
    w.grdGifts->view()->setCurrentIndex(
        w.grdGifts->view()->model()->index(w.grdGifts->rowCount() - 1, 1));
    QWidget* cell = TypeIntoCell(*w.grdGifts, tooLong);
    // Stops here if no editor opened, since the key press below needs one.
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_Return);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Gift holds no more than 100 characters.");
    // The same editor still sits in the cell, so the long text can be corrected and nothing has to
    // be typed again.
    EXPECT_EQ(w.grdGifts->view()->indexWidget(w.grdGifts->view()->currentIndex()), cell);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT]"), 0);
    w.txtBudget->setText("abc");
    EXPECT_FALSE(w.dtaOccasionData->Update());
    EXPECT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(w.txtBudget->text(), "abc");
    // The stored budget is still the 0 the occasion was added with, while the box keeps abc.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OCCASION] WHERE [BUDGET]=0"), 1);
}

// Half a cent goes up: 1234.565 becomes 1234.57 and 0.005 becomes 0.01. Rounding halves to the
// even cent would give 1234.56 and 0.00 instead.
TEST_F(GiftsWindow, BudgetsAndCostsAreKeptToTheCent) {
    addOccasion("Xmas");
    addName("Xmas", "Ann");
    frmGifts& w = open();
    w.txtBudget->setText("1234.565");
    ASSERT_TRUE(w.dtaOccasionData->Update());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OCCASION] WHERE [BUDGET]=1234.57"), 1);
    ASSERT_TRUE(
        TypeGridRow(*w.grdGifts, w.grdGifts->rowCount() - 1, {{"Gift", "Mug"}, {"Cost", "0.005"}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT] WHERE [Cost]=0.01"), 1);
}

// An empty cost adds nothing and breaks nothing; the footer shows the total
// of the occasion and name on view, also after switching back and forth.
TEST_F(GiftsWindow, EmptyCostsAddNothingAndFootersFollowTheOccasionShown) {
    addOccasion("Xmas", 21);
    const int ann = addName("Xmas", "Ann");
    addItem("GIFT", ann, "Xmas", "Ann", "Book", 1);
    // Cost is left out of the row altogether, which is not the same as storing a 0.
    addRow("GIFT", {{"ID", ann}, {"Gift", "Unpriced"}, {"OCCASION", "Xmas"}, {"Name", "Ann"}});
    addOccasion("Easter", 0);
    const int bo = addName("Easter", "Bo");
    addItem("GIFT", bo, "Easter", "Bo", "Egg", 3);
    frmGifts& w = open();
    // Xmas comes twice, so a total left over from Easter would show.
    for (const auto& [occasion, total] :
         {std::pair{"Xmas", "$1.00"}, {"Easter", "$3.00"}, {"Xmas", "$1.00"}}) {
        show(w, occasion);
        EXPECT_EQ(footer(w.grdGifts), total) << occasion;
    }
    w.TabStrip1->setCurrentIndex(SummaryPage - 1);
    // The unpriced gift changes no line: 21 - 1 leaves 20.00.
    EXPECT_EQ(rows(w.lvSummary), QStringList({"GIFTS=1.00", "STOCKINGS=0.00", "GRAND TOTAL=1.00",
                                              "BUDGET=21.00", "VARIATION  (UNDER BUDGET)=20.00"}));
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A name's gifts and stocking fillers are listed in the order they were
// entered, whatever their texts, costs or the letter case of the name they
// were entered under, beside another occasion's rows.
TEST_F(GiftsWindow, ANamesItemsKeepTheOrderTheyWereEnteredIn) {
    addOccasion("Xmas");
    addOccasion("Easter");
    const int ann = addName("Xmas", "Ann");
    const int other = addName("Easter", "Ann");
    // Sorting by text would put Alpha first and sorting by cost would put 0.50 first, so only the
    // order of entry gives the expected list. ANN and ann belong to the same person, and Easter's
    // row in between must not appear.
    const struct {
        const char* name;
        const char* occasion;
        const char* item;
        double cost;
    } entered[] = {
        {"Ann", "Xmas", "Zed", 9}, {"Ann", "Easter", "Other", 1}, {"ANN", "Xmas", "Alpha", 1},
        {"ann", "Xmas", "Mid", 5}, {"Ann", "Xmas", "Alpha", 0.5},
    };
    for (const char* table : {"GIFT", "STOCKING"})
        for (const auto& e : entered)
            addItem(table, QLatin1String(e.occasion) == "Xmas" ? ann : other, e.occasion, e.name,
                    e.item, e.cost);
    frmGifts& w = open();
    show(w, "Xmas");
    // Both grids got the same rows, so they have to list the same items.
    for (DataGrid* grid : {w.grdGifts, w.grdStockings}) {
        QStringList listed;
        for (int row = 0; row < grid->rowCount(); ++row)
            if (!grid->cellText(row, 1).isEmpty()) // not the row for a new item
                listed << grid->cellText(row, 1) + u' ' + grid->cellText(row, 2);
        EXPECT_EQ(listed, QStringList({"Zed $9.00", "Alpha $1.00", "Mid $5.00", "Alpha $0.50"}))
            << grid->objectName().toStdString();
    }
}

// Delete removes the gift whose record selector was clicked, not the row
// the cursor stood on before.
TEST_F(GiftsWindow, DeleteRemovesTheGiftWhoseSelectorWasClicked) {
    addOccasion("Xmas");
    const int ann = addName("Xmas", "Ann");
    addItem("GIFT", ann, "Xmas", "Ann", "COFFEE MUG", 5);
    addItem("GIFT", ann, "Xmas", "Ann", "Second", 2);
    frmGifts& w = open();
    DataGrid& grid = *w.grdGifts;
    // The cursor starts on the mug, so a delete that ignored the selector click would remove the
    // wrong gift.
    grid.view()->setCurrentIndex(grid.view()->model()->index(0, 1));
    ClickRowSelector(grid, 1);
    EXPECT_EQ(grid.currentRow(), 1);
    // Set before the key press, as the delete may ask first.
    dialogs_.answer(vbYes);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT] WHERE [Gift]='Second'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT] WHERE [Gift]='COFFEE MUG'"), 1);
    // 5 + 2 less the deleted 2, so the footer followed the delete.
    EXPECT_EQ(footer(w.grdGifts), "$5.00");
}

} // namespace
