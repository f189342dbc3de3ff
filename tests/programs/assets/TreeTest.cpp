/*
 * Checks the tree of items beside the inventory form: how it groups, what a click on a node does
 * and how the search field moves through the items. Six items cover the awkward cases, namely two
 * names differing in capitals, a name starting with a digit, and a category that is Null or empty.
 * The tests read the tree as text lines through dump() and the active mode from the colour of the
 * two buttons. As the window opens on these rows, they are written in the constructor, before
 * open().
 */
#include "tests/programs/assets/AssetsFixture.h"

#include "platform/forms/DataControl.h"
#include "shared/library/SmallRoutines.h"
#include "tests/support/TestPictures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class InventoryTree : public InventoryWindowFixture {
protected:
    InventoryTree() {
        // Plain red and grey squares take the place of the button pictures, so one pixel is enough
        // to tell them apart.
        SaveTestPicture(folder_.file("ORANGE.BMP"), {16, 16}, Qt::red);
        SaveTestPicture(folder_.file("GREY.BMP"), {16, 16}, Qt::gray);
        addItem({{"ITEM", "apple"}, {"CATEGORY", "Fruit"}});
        addItem({{"ITEM", "Apple"}, {"CATEGORY", "Fruit"}});
        addItem({{"ITEM", "2nd freezer"}, {"CATEGORY", "Kitchen"}});
        addItem({{"ITEM", "Refrigerator"}, {"CATEGORY", "Kitchen"}});
        addItem({{"ITEM", "Lamp"}});                  // Null category
        addItem({{"ITEM", "Mop"}, {"CATEGORY", ""}}); // empty category
    }
    // Whether the button shows the active mode's picture.
    static bool orange(const QPushButton* button) {
        // Looks at the middle of the 16 by 16 picture, away from the edges where a style might
        // draw something.
        return button->icon().pixmap(16, 16).toImage().pixelColor(8, 8) == QColor(Qt::red);
    }
    // The tree as lines: a heading in brackets, a record with its tag.
    QStringList dump() {
        QStringList lines;
        for (int i = 0; i < window_->TreeView->nodeCount(); ++i) {
            const QString text = window_->TreeView->nodeText(i);
            // An empty tag is what marks a heading, so a heading and an item of the same text
            // still give different lines.
            lines << (window_->TreeView->nodeTag(i).isEmpty() ? "[" + text + "]" : text);
        }
        return lines;
    }
};

TEST_F(InventoryTree, BothModesGroupAsTheButtonsSay) {
    frmInventory& w = open();
    EXPECT_TRUE(orange(w.cmdAll));
    EXPECT_FALSE(orange(w.cmdCategory));
    // Names are shown with capitals at the start of words, so "apple" and "Apple" look alike yet
    // stay two nodes. The name starting with a digit goes under #, after the letters.
    EXPECT_EQ(dump(), QStringList({"[A]", "Apple", "Apple", "[L]", "Lamp", "[M]", "Mop", "[R]",
                                   "Refrigerator", "[#]", "2nd Freezer"}));
    w.cmdCategory->click();
    // Lamp and Mop have no category to stand under and are left out of this grouping, though both
    // are in the one before.
    EXPECT_EQ(dump(), QStringList({"[Fruit]", "Apple", "Apple", "[Kitchen]", "2nd Freezer",
                                   "Refrigerator"}));
    EXPECT_TRUE(orange(w.cmdCategory));
    EXPECT_FALSE(orange(w.cmdAll));
    // Refresh goes back to the grouping by letter, whichever mode was active.
    w.cmdRefresh->click();
    EXPECT_EQ(dump().first(), "[A]");
    EXPECT_TRUE(orange(w.cmdAll)); // the pictures follow the grouping shown
    EXPECT_FALSE(orange(w.cmdCategory));
    // The categories offered: the empty one (Null and "") first, each once.
    QStringList offered;
    for (int i = 0; i < w.cboCategory->count(); ++i)
        offered << w.cboCategory->itemText(i);
    EXPECT_EQ(offered, QStringList({"", "Fruit", "Kitchen"}));
}

TEST_F(InventoryTree, ANodeClickSavesTheItemAndAHeadingStaysOnIt) {
    frmInventory& w = open();
    const QString shown = w.cboItem->currentText();
    const int id = w.currentId();
    w.txtMake->setText("ACME");
    w.tree->nodeClicked(0); // the heading A
    EXPECT_EQ(w.cboItem->currentText(), shown);
    // The click on the heading has already saved the edit, though it leads to no other item.
    EXPECT_EQ(stored(id, "MAKE").toString(), "ACME");
    // Looked up after the first click, so the index fits the tree even if the save has refilled
    // it.
    const int refrigerator = w.TreeView->findNode("Refrigerator");
    w.tree->nodeClicked(refrigerator);
    EXPECT_EQ(w.cboItem->currentText(), "Refrigerator");
    EXPECT_EQ(w.TreeView->currentNode(), refrigerator);
}

TEST_F(InventoryTree, TypingFindsTheFirstItemHoldingTheTextAndEmptyingDisablesTheButtons) {
    frmInventory& w = open();
    // Qt gives the keyboard focus to a widget in the active window, so the window has to be
    // activated before setFocus.
    QApplication::setActiveWindow(&w);
    w.txtSearch->setFocus();
    EXPECT_EQ(w.txtSearch->text(), "");
    QTest::keyClicks(w.txtSearch, "ref");
    EXPECT_EQ(w.cboItem->currentText(), "Refrigerator");
    EXPECT_TRUE(w.cmdNext->isEnabled());
    // The search text is now "refx", which no item holds.
    QTest::keyClicks(w.txtSearch, "x"); // no match: the item stays
    EXPECT_EQ(w.cboItem->currentText(), "Refrigerator");
    w.txtSearch->clear();
    // clear() changes the text without a key event. The Backspace on the empty field supplies one,
    // as a user emptying it would.
    QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
    EXPECT_FALSE(w.cmdNext->isEnabled());
    EXPECT_FALSE(w.cmdPrevious->isEnabled());
}

TEST_F(InventoryTree, AnEmptyTableGivesAnEmptyTreeAndNoCategories) {
    window_.reset();
    QFile::remove(AssetsDBPath);
    createDatabase();
    frmInventory& w = open();
    EXPECT_EQ(w.TreeView->nodeCount(), 0);
    w.cmdCategory->click();
    EXPECT_EQ(w.TreeView->nodeCount(), 0);
    // With no rows there is not even the empty category, which the filled table does offer.
    EXPECT_EQ(w.cboCategory->count(), 0);
}

} // namespace
