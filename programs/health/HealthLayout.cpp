/*
 * Computes where each region of the health window goes, in twips and without touching a widget.
 * HealthDesign supplies the fixed sizes and then runs ArrangeHealth, which derives the positions
 * and the stretching sizes from the inner size. Arranging changes the layout in place, and later
 * steps read boxes set by earlier ones, so their order matters.
 */
#include "programs/health/HealthLayout.h"

#include <algorithm>

namespace {

double atLeastZero(double twips) {
    return std::max(0.0, twips);
}

} // namespace

// A 0 here is mostly a value that ArrangeHealth fills in; the heights and the button widths are
// real inputs to it.
HealthLayout HealthDesign() {
    HealthLayout s;
    s.scaleWidth = HealthDesignWidth;
    s.scaleHeight = HealthDesignHeight;
    s.cmdColor = {0, 0, 400, 375};
    s.cmdSlideShow = {0, 0, 400, 375};
    s.cmdAll = {0, 0, 0, 375};
    s.dtaHealth = {0, 0, 0, 375};
    s.dtaGeneral = {0, 0, 3300, 375};
    s.panSearch = {0, 0, 0, 375};
    const double widths[] = {900, 900, 900, 900, 900, 1000, 1000, 1100, 1100, 900, 900};
    for (std::size_t i = 0; i < s.buttons.size(); ++i)
        s.buttons[i] = {0, 0, widths[i], 375};
    s.lblID = {300, 0, 400, 255};
    s.lblIDNum = {0, 0, 1000, 255};
    s.panName = {0, 0, 6000, 310};
    s.TabStrip1 = {50, 0, 0, 360};
    s.TB = {0, 0, 0, 390};
    s.txtNotes = {50, 390, 0, 0};
    ArrangeHealth(s);
    return s;
}

void ArrangeHealth(HealthLayout& s) {
    const double W = s.scaleWidth;
    const double H = s.scaleHeight;

    // Right column.
    s.TreeView.width = atLeastZero(W * 0.25);
    // At the design width of 11880 the tree is 2970 wide and starts at 8860, which puts cmdColor
    // at 8410 and cmdSlideShow at 8010.
    s.TreeView.left = W - 50 - s.TreeView.width;
    s.cmdColor.top = 0;
    s.cmdColor.left = s.TreeView.left - 50 - s.cmdColor.width;
    s.cmdSlideShow.top = 0;
    s.cmdSlideShow.left = s.cmdColor.left - s.cmdSlideShow.width;
    s.cmdAll.top = H * 0.3;
    s.cmdAll.left = s.TreeView.left;
    s.cmdAll.width = s.TreeView.width;
    s.TreeView.top = s.cmdAll.bottom();

    // Button row, right to left.
    ScreenBox& cmdNew = s.buttons[0];
    cmdNew.top = H - cmdNew.height - 10;
    cmdNew.left = W - cmdNew.width - 20;
    // Each button hangs on its right neighbour with a gap of 20: cmdNew at 10960 puts the next
    // 900-wide one at 10040.
    for (std::size_t i = 1; i < s.buttons.size(); ++i) {
        s.buttons[i].top = cmdNew.top;
        s.buttons[i].left = s.buttons[i - 1].left - 20 - s.buttons[i].width;
    }
    s.lblID.top = H - 300;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.right() + 50;

    // Under the tree: its bar, then the search panel, down to 50 above the row.
    s.TreeView.height =
        atLeastZero(cmdNew.top - 50 - s.panSearch.height - s.dtaHealth.height - s.TreeView.top);
    s.dtaHealth.left = s.TreeView.left;
    s.dtaHealth.width = s.TreeView.width;
    s.dtaHealth.top = s.TreeView.bottom();
    s.panSearch.left = s.TreeView.left;
    s.panSearch.width = s.TreeView.width;
    s.panSearch.top = s.dtaHealth.bottom();
    s.dtaGeneral.top = s.panSearch.top;
    s.dtaGeneral.left = s.panSearch.left - 50 - s.dtaGeneral.width;

    // Left column: the tab strip under the name panel, the pages under it
    // down to 200 above the button row.
    s.TabStrip1.left = 0;
    s.TabStrip1.width = atLeastZero(s.TreeView.left - 50);
    s.TabStrip1.top = s.panName.bottom() + 10;
    // The name panel shares its height with the two small buttons, so it also ends 50 before
    // cmdSlideShow: 7960 rather than 8810 at the design size.
    s.panName.width = atLeastZero(std::min(s.TabStrip1.width, s.cmdSlideShow.left - 50));
    s.page = {0, s.TabStrip1.bottom(), s.TabStrip1.width,
              atLeastZero(cmdNew.top - 200 - s.TabStrip1.bottom())};
    s.picPictures = s.page;
    // The pictures page is shorter than the others by the height of the dtaGeneral bar.
    s.picPictures.height = atLeastZero(s.page.height - s.dtaGeneral.height);

    // Inside the notes page: the toolbar, then the notes to the page's bottom.
    s.TB.width = s.page.width;
    // Positions from here on are relative to the page, not to the window.
    s.txtNotes.top = s.TB.bottom();
    s.txtNotes.width = atLeastZero(s.page.width - 50 - s.txtNotes.left);
    s.txtNotes.height = atLeastZero(s.page.height - s.txtNotes.top);
}
