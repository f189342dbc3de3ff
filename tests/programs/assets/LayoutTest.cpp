/*
 * Checks the inventory window's layout, its background colour and its detail pages. The positions
 * are computed by Arrange from plain numbers, so they are tested first without a window; the
 * window tests then run Form_Resize and compare the real widgets, with twips converted to pixels.
 * The colour test follows a picked colour into the settings file and out again into a newly loaded
 * window.
 */
#include "tests/programs/assets/AssetsFixture.h"

#include "platform/forms/Twips.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

namespace {

TEST(InventoryArrangement, TheWorkedExampleAndTheDesignSize) {
    // The third argument is where the tab strip ends, and the panel starts there: 2385 in gives
    // panel top 2385. The values also fit together: tree top 2955 plus height 3365 is the data
    // control's top 6320, and tree left 8350 plus the button width 1800 is the Category button's
    // left 10150.
    const frmInventory::Arrangement a = frmInventory::Arrange(12000, 8000, 2385, 255);
    const CatalogueArrangement& s = a.shared;
    const struct {
        const char* name;
        double value, expected;
    } cases[] = {
        {"tree width", s.TreeView.width, 3600},
        {"tree left", s.TreeView.left, 8350},
        {"tree top", s.TreeView.top, 2955},
        {"tree height", s.TreeView.height, 3365},
        {"colour button left", s.colourButtonLeft, 8035},
        {"All top", s.modeButtons[0].top, 2640},
        {"All width", s.modeButtons[0].width, 1800},
        {"Category left", s.modeButtons[1].left, 10150},
        {"New top", s.recordButtons[0].top, 7240},
        {"New left", s.recordButtons[0].left, 11305},
        {"Delete left", s.recordButtons[1].left, 10610},
        {"Save left", s.recordButtons[2].left, 9915},
        {"Print left", s.recordButtons[8].left, 11305 - 695 * 5 - 785 - 875 - 695},
        {"data control top", s.dataControl.top, 6320},
        {"search top", s.panSearch.top, 6785},
        {"ID top", s.lblID.top, 7700},
        {"ID number left", s.lblIDNum.left, 565},
        {"tab strip width", s.TabStrip1.width, 8300},
        {"tab strip final top", a.tabStripTop, 385},
        {"panel top, first pass", s.panel.top, 2385},
        {"panel height", s.panel.height, 6475},
        {"panel width", s.panel.width, 8300},
        {"item width", a.itemWidth, 7130},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;

    // Once the strip has moved to its final top 385, its height of 345 puts its end at 730, and
    // the panel follows.
    const frmInventory::Arrangement later = frmInventory::Arrange(12000, 8000, 385 + 345, 255);
    EXPECT_DOUBLE_EQ(later.shared.panel.top, 730);
    // Distances to the bottom edge stay fixed: New sits 760 above it (8000 to 7240, 4590 to 3830),
    // and the panel height is the window height less 1525.
    const frmInventory::Arrangement design = frmInventory::Arrange(8925, 4590, 730, 255);
    EXPECT_DOUBLE_EQ(design.shared.recordButtons[0].top, 3830);
    EXPECT_DOUBLE_EQ(design.shared.panel.height, 3065);
    // Too small for the rules: the tree's height comes out below 0.
    EXPECT_LT(frmInventory::Arrange(3000, 1500, 730, 255).shared.TreeView.height, 0);
}

class InventoryLayout : public InventoryWindowFixture {};

TEST_F(InventoryLayout, APassAtTheSameSizeAndARestoreKeepThePlaces) {
    addItem({{"ITEM", "Chair"}});
    frmInventory& w = open();
    w.resize(900, 600);
    // Called directly, so the result does not hang on a resize event having been delivered.
    w.Form_Resize();
    const auto places = [&w] {
        return QList<QRect>{w.TreeView->geometry(), w.TabStrip1->geometry(),
                            w.picDetails->geometry(), w.cboItem->geometry(), w.cmdAll->geometry()};
    };
    const QList<QRect> before = places();
    EXPECT_EQ(w.TabStrip1->y(), twipsToPixels(385));
    // QRect::bottom() is the last row inside the rectangle, so the row just below the strip is one
    // further.
    EXPECT_EQ(w.picDetails->y(), w.TabStrip1->geometry().bottom() + 1);
    w.Form_Resize();
    EXPECT_EQ(places(), before);
    // A pass while minimized must not squeeze the controls, since the places are compared after
    // the restore without another explicit pass.
    w.setWindowState(Qt::WindowMinimized);
    w.Form_Resize();
    w.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(places(), before);
    // Too small: the sizes the rules cannot give stay as they were.
    const int treeHeight = w.TreeView->height();
    w.centralWidget()->resize(200, 100);
    w.Form_Resize();
    EXPECT_EQ(w.TreeView->height(), treeHeight);
    // Repainting has to be on again even after a pass with sizes that cannot be used; otherwise
    // the window would stop drawing itself.
    EXPECT_TRUE(w.updatesEnabled());
}

TEST_F(InventoryLayout, APickedColourIsStoredAndACancelWritesNothing) {
    addItem({{"ITEM", "Chair"}});
    frmInventory& w = open();
    // No colour is set yet, which makes the first click a cancelled dialog.
    ScriptedCommonDialogs colours;
    w.cmdColor->click(); // cancelled
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "AssetBackColour", "<none>"), "<none>");
    colours.colour = 0xFFFF80; // light cyan
    w.cmdColor->click();
    // The colour is stored as a decimal number: 0xFFFF80 is 16777088. Red is the low byte in this
    // form, so 255 further down is pure red.
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "AssetBackColour", ""), "16777088");
    EXPECT_EQ(w.palette().color(QPalette::Window), colorFromVb(0xFFFF80));
    EXPECT_EQ(w.cboItem->currentText(), "Chair");
    // The next start reads it; a text that is no colour takes the design colour.
    for (const auto& [stored, expected] :
         {std::pair{"255", 0x0000FFL}, std::pair{"blue", 0xFFFF80L}, std::pair{"", 0xFFFF80L}}) {
        setting("AssetBackColour", stored);
        frmInventory again;
        again.Form_Load();
        EXPECT_EQ(again.palette().color(QPalette::Window), colorFromVb(expected)) << stored;
    }
}

TEST_F(InventoryLayout, ShowInfoShowsOnePageOrNone) {
    frmInventory& w = open();
    // Indexes 1 to 4 pick the page one place lower in the list, so 2 shows picPurchase. The values
    // 0 and 5 lie outside and leave the four pages hidden.
    for (int index : {0, 1, 2, 3, 4, 5}) {
        w.ShowInfo(index);
        const std::vector<QWidget*> pages = {w.picDetails, w.picPurchase, w.picDisposal,
                                             w.picOther};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pages[i]->isVisibleTo(&w), i + 1 == index) << index << " " << i;
    }
}

} // namespace
