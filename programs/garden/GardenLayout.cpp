/*
 * Computes where the garden window's controls go, without touching a widget. GardenDesign gives
 * the starting places, and ArrangeGarden recomputes them from the inner size held in the same
 * structure. Sizes that it does not compute, such as button widths, carry over from the previous
 * pass, so a layout has to start from the design. At 12000 by 8000 the formulas give the design's
 * own numbers back, which is a handy check after a change.
 */
#include "programs/garden/GardenLayout.h"

GardenLayout GardenDesign() {
    GardenLayout s;
    s.scaleWidth = GardenDesignWidth;
    s.scaleHeight = GardenDesignHeight;
    // The numbers are left, top, width and height: TreeView starts at 8700 and is 3300 wide, so it
    // ends at the window's 12000.
    s.lblTitle = {90, 30, 990, 255};
    s.txtPlantName = {1130, 0, 6770, 315};
    s.lblID = {200, 7700, 390, 255};
    s.lblIDNum = {600, 7700, 900, 255};
    s.TabStrip1 = {0, 335, 3375, 345};
    s.TreeView = {8700, 2715, 3300, 3695};
    s.cmdColor = {8365, 0, 315, 315};
    s.cmdSlideShow = {8030, 0, 315, 315};
    s.cmdAll = {8700, 2400, 1650, 315};
    s.cmdCategory = {10350, 2400, 1650, 315};
    s.dtaGarden = {8700, 6410, 3300, 375};
    s.panSearch = {8700, 6785, 2955, 405};
    s.dtaGardenData = {6705, 6785, 1995, 405};
    // The left of 0 is a placeholder, which ArrangeGarden replaces; the widths matter, since the
    // row is chained from them.
    for (ScreenBox& button : s.buttons)
        button = {0, 7240, 675, 750};
    s.buttons[7].width = 765; // cmdCalendar
    s.buttons[8].width = 855; // cmdCalculator
    s.picDetails = {0, 700, 8650, 6505};
    s.picNotes = s.picList = s.picDetails;
    s.picPictures = {0, 680, 8600, 5955};
    s.txtBotanicalName = {1650, 30, 6900, 330};
    s.cboCategory = {1650, 420, 6900, 345};
    s.txtWebsite = {1140, 810, 7410, 330};
    s.TB = {20, 0, 8590, 330};
    s.txtNotes = {20, 330, 8590, 6125};
    return s;
}

// The order of the steps matters, as later ones read places set earlier: the tree's left edge
// limits the pages, and the button row limits the heights.
bool ArrangeGarden(GardenLayout& s, bool minimised) {
    if (minimised)
        return false;
    const double w = s.scaleWidth;
    const double h = s.scaleHeight;
    s.TabStrip1.top = s.txtPlantName.top + s.txtPlantName.height + 20;
    s.TabStrip1.left = 0;
    const double panelTop = roundToTwip(s.TabStrip1.top + s.TabStrip1.height);

    // At the design width this gives 12000 * 0.275 = 3300, so the tree starts at 8700 and the
    // panel is 8600 wide.
    setComputedSize(s.TreeView.width, w * 0.275);
    s.TreeView.left = w - s.TreeView.width;
    const double panelWidth = roundToTwip(s.TreeView.left - 100);
    s.cmdColor.left = s.TreeView.left - 20 - s.cmdColor.width;
    s.cmdSlideShow.left = s.cmdColor.left - s.cmdSlideShow.width - 20;
    s.cmdSlideShow.top = s.cmdColor.top;
    s.cmdAll.top = s.cmdCategory.top = h * 0.3;
    s.cmdAll.left = s.TreeView.left;
    s.cmdAll.width = s.cmdCategory.width = s.TreeView.width / 2;
    s.cmdCategory.left = s.cmdAll.left + s.cmdAll.width;
    s.TreeView.top = s.cmdAll.top + s.cmdAll.height;

    // Each button ends 20 twips left of the one before. The first runs from 11305 to 11980 at the
    // design width, so the second ends at 11285.
    double right = w - 20;
    for (ScreenBox& button : s.buttons) {
        button.top = h - button.height - 10;
        button.left = right - button.width;
        right = button.left - 20;
    }
    // The first button stands for the row, because the buttons share one height and so one top.
    const double buttonTop = s.buttons[0].top;

    s.lblID.left = 200;
    s.lblID.top = h - 300;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.left + s.lblID.width + 10;

    // At the design size 7240 - 335 - 400 = 6505.
    const double pageHeight = roundToTwip(buttonTop - s.TabStrip1.top - 400);
    s.picDetails.left = s.TabStrip1.left;
    s.picDetails.top = s.TabStrip1.top + s.TabStrip1.height + 20;
    setComputedSize(s.picDetails.height, pageHeight);
    setComputedSize(s.picDetails.width, s.TreeView.left - s.picDetails.left - 50);
    // Copied once the size is final, so the three pages coincide; picPictures is placed
    // separately.
    s.picNotes = s.picList = s.picDetails;
    setComputedSize(s.picPictures.height, s.picDetails.height - 550);

    s.lblTitle.top = s.txtPlantName.top + 30;
    s.txtPlantName.left = s.lblTitle.left + s.lblTitle.width + 50;
    setComputedSize(s.txtPlantName.width, s.TreeView.left - s.txtPlantName.left - 800);

    setComputedSize(s.txtBotanicalName.width, s.picDetails.width - s.txtBotanicalName.left - 100);
    s.cboCategory.left = s.txtBotanicalName.left;
    s.cboCategory.width = s.txtBotanicalName.width;
    setComputedSize(s.txtWebsite.width, s.picDetails.width - s.txtWebsite.left - 100);

    s.TB.top = 0;
    s.TB.left = 20;
    s.txtNotes.left = 20;
    setComputedSize(s.txtNotes.width, s.picNotes.width - 60);
    setComputedSize(s.txtNotes.height, s.picNotes.height - s.txtNotes.top - 50);
    // Taken from the notes box after its width is settled, so the two stay equally wide.
    s.TB.width = s.txtNotes.width;

    s.picPictures.top = panelTop;
    setComputedSize(s.picPictures.width, panelWidth);
    s.picPictures.left = 0;

    // The tree takes what is left above the data control, the search panel and a gap of 50: 7240 -
    // 405 - 375 - 50 - 2715 = 3695. The two controls are then stacked below it, which is why its
    // height comes first.
    setComputedSize(s.TreeView.height,
                    buttonTop - s.panSearch.height - s.dtaGarden.height - 50 - s.TreeView.top);
    s.dtaGarden.top = s.TreeView.top + s.TreeView.height;
    s.dtaGarden.width = s.TreeView.width;
    s.dtaGarden.left = s.TreeView.left;
    s.panSearch.top = s.dtaGarden.top + s.dtaGarden.height;
    s.panSearch.left = s.TreeView.left;
    s.dtaGardenData.height = s.panSearch.height;
    s.dtaGardenData.top = s.panSearch.top;
    s.dtaGardenData.left = s.TreeView.left - s.dtaGardenData.width;
    return true;
}
