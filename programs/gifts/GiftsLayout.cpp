/*
 * Works out the places of the gifts window's controls as plain numbers. GiftsDesign gives the
 * starting layout and ArrangeGifts fits a layout to the inner size it holds. The steps of
 * ArrangeGifts depend on their order, because many places are taken from controls placed earlier
 * in the same pass. Sizes it does not set, such as the button heights, carry over from the layout
 * passed in.
 */
#include "programs/gifts/GiftsLayout.h"

GiftsLayout GiftsDesign() {
    GiftsLayout s;
    s.scaleWidth = GiftsDesignWidth;
    s.scaleHeight = GiftsDesignHeight;
    s.TabStrip1 = {0, 0, 4125, 345};
    s.lblOccasion1 = {50, 375, 800, 255};
    s.txtOccasion = {900, 345, 4425, 315};
    s.lblBudget = {5425, 375, 645, 255};
    s.txtBudget = {6070, 345, 1500, 315};
    s.lblName = {100, 690, 750, 255};
    s.txtNames = {900, 660, 4425, 315};
    s.lblSingleBudget = {5425, 690, 1485, 255};
    s.txtIndividualBudget = {6960, 660, 1500, 315};
    s.cmdNewOccasion = {8995, 0, 1357.5, 315};
    s.cmdDeleteOccasion = {10352.5, 0, 1357.5, 315};
    s.grdOccasion = {8995, 315, 2955, 2400};
    s.cmdNewName = {8995, 2695, 1357.5, 315};
    s.cmdDeleteName = {10352.5, 2695, 1357.5, 315};
    s.grdNames = {8995, 2990, 2955, 3370};
    s.dtaOccasionData = {8995, 6380, 2715, 405};
    s.panSearch = {8995, 6785, 2955, 405};
    s.picInfo = {8930, 0, 3020, 6735};
    s.cmdColor = {8565, 0, 315, 315};
    // The row's buttons share one design place and differ only in size; ArrangeGifts spreads them
    // out.
    for (ScreenBox* button : {&s.cmdUpdate, &s.cmdPrint, &s.cmdInfo, &s.cmdWeb})
        *button = {0, 7240, 675, 750};
    s.cmdCalendar = {0, 7240, 765, 750};
    s.cmdCalculator = {0, 7240, 855, 750};
    s.lblID = {300, 7700, 255, 255};
    s.lblIDNum = {565, 7700, 1000, 255};
    for (ScreenBox* page : {&s.picGifts, &s.picStocking, &s.picReview, &s.picSummary})
        *page = {0, 975, 8880, 6215};
    s.picCards = {0, 345, 8880, 6560};
    s.grdGifts = {0, 0, 8870, 6205};
    s.grdStockings = s.grdGifts;
    s.txtComments = {30, 300, 8800, 5895};
    s.fraPostalAddress = {517.5, 120, 7845, 2085};
    s.grdCards = {0, 2225, 8880, 4335};
    return s;
}

bool ArrangeGifts(GiftsLayout& s, bool minimised) {
    if (minimised)
        return false;
    const double width = s.scaleWidth;
    const double height = s.scaleHeight;
    // Tab strip and header rows.
    s.TabStrip1.top = 0;
    s.TabStrip1.left = 0;
    // Set early because the name buttons and the name list hang from this grid's bottom edge. At
    // the design height it is 8000 * 0.3 = 2400.
    setComputedSize(s.grdOccasion.height, height * 0.3);
    // The header is a chain of bottoms: with the design heights the occasion row starts at 345,
    // the name row at 345 + 315 = 660 and the pages at 660 + 315 = 975.
    s.txtOccasion.top = s.TabStrip1.bottom();
    s.lblOccasion1.top = s.txtOccasion.top + 30;
    s.lblOccasion1.left = 50;
    s.txtNames.left = s.txtOccasion.left;
    s.txtNames.top = s.txtOccasion.bottom();
    s.lblName.top = s.txtNames.top + 30;
    s.lblName.left = 100;
    s.lblBudget.top = s.lblOccasion1.top;
    s.lblBudget.left = s.txtNames.left + s.txtNames.width + 100;
    s.txtBudget.left = s.lblBudget.left + s.lblBudget.width;
    s.txtBudget.top = s.txtOccasion.top;
    s.txtIndividualBudget.top = s.txtNames.top;
    s.lblSingleBudget.top = s.txtIndividualBudget.top + 30;
    s.lblSingleBudget.left = s.txtNames.left + s.txtNames.width + 100;
    s.txtIndividualBudget.left = s.lblSingleBudget.left + s.lblSingleBudget.width + 50;
    s.pageTop = roundToTwip(s.txtNames.bottom());
    // Occasion buttons: half the data control's width as the last pass left it.
    s.cmdDeleteOccasion.top = 0;
    s.cmdNewOccasion.top = 0;
    // Must be read before dtaOccasionData takes the search panel's width below. A first pass from
    // the design gives 2715 / 2 = 1357.5, the next one 2955 / 2 = 1477.5.
    const double listButton = s.dtaOccasionData.width / 2;
    for (ScreenBox* button :
         {&s.cmdDeleteOccasion, &s.cmdNewOccasion, &s.cmdNewName, &s.cmdDeleteName})
        button->width = listButton;
    s.cmdDeleteOccasion.left = width - s.cmdDeleteOccasion.width - 50;
    s.cmdNewOccasion.left = s.cmdDeleteOccasion.left - s.cmdNewOccasion.width;
    // 12000 * 0.74 = 8880 at the design width; what remains on the right is for the lists.
    s.pageWidth = roundToTwip(width * 0.74);
    s.cmdColor.left = s.pageWidth - s.cmdColor.width;
    // Button row, from the right edge leftwards.
    s.cmdUpdate.top = height - s.cmdUpdate.height - 10;
    s.cmdUpdate.left = width - s.cmdUpdate.width - 20;
    // right is the button placed last, and the next goes 20 twips to its left by its own width. At
    // the design width cmdUpdate stands at 11305, so cmdPrint comes to 11305 - 675 - 20 = 10610.
    // The list's order is the order on screen, from right to left.
    ScreenBox* right = &s.cmdUpdate;
    for (ScreenBox* button :
         {&s.cmdPrint, &s.cmdInfo, &s.cmdWeb, &s.cmdCalendar, &s.cmdCalculator}) {
        button->top = s.cmdUpdate.top;
        button->left = right->left - button->width - 20;
        right = button;
    }
    // Record number.
    s.lblID.left = 300;
    s.lblID.top = height - 300;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.left + s.lblID.width + 10;
    // Search panel and data control.
    s.pageHeight = roundToTwip(s.cmdUpdate.top - 100 - s.txtNames.bottom() + 50);
    // The panel and the data control are stacked upwards from the button row: 7240 - 405 - 50 =
    // 6785, then 6785 - 405 = 6380.
    s.panSearch.top = s.cmdUpdate.top - s.panSearch.height - 50;
    s.panSearch.left = width - s.panSearch.width - 50;
    s.dtaOccasionData.top = s.panSearch.top - s.dtaOccasionData.height;
    s.dtaOccasionData.width = s.panSearch.width;
    s.dtaOccasionData.left = s.panSearch.left;
    // Pages.
    for (ScreenBox* page : {&s.picStocking, &s.picSummary, &s.picReview, &s.picGifts}) {
        page->left = 0;
        page->top = s.pageTop;
        setComputedSize(page->width, s.pageWidth);
        setComputedSize(page->height, s.pageHeight);
    }
    s.picCards.left = 0;
    s.picCards.top = s.TabStrip1.bottom();
    setComputedSize(s.picCards.width, s.pageWidth);
    // This page starts right under the tab strip and not at pageTop, hence its own height: 345 +
    // 6215 = 6560.
    setComputedSize(s.picCards.height, s.TabStrip1.height + s.pageHeight);
    // The contents follow the page's actual size, so when a page kept its old size they still fit
    // it.
    setComputedSize(s.grdGifts.width, s.picGifts.width - 10);
    setComputedSize(s.grdGifts.height, s.picGifts.height - 10);
    setComputedSize(s.grdStockings.width, s.picStocking.width - 10);
    setComputedSize(s.grdStockings.height, s.picStocking.height - 10);
    setComputedSize(s.txtComments.width, s.picReview.width - 50 - s.txtComments.left);
    setComputedSize(s.txtComments.height, s.picReview.height - 20 - s.txtComments.top);
    // Lists of the right-hand column.
    s.grdOccasion.width = s.dtaOccasionData.width;
    s.grdOccasion.top = s.cmdDeleteOccasion.bottom();
    s.grdOccasion.left = width - 50 - s.grdOccasion.width;
    s.grdNames.width = s.dtaOccasionData.width;
    s.grdNames.left = width - 50 - s.grdNames.width;
    // Cards page.
    s.fraPostalAddress.left = s.picCards.width / 2 - s.fraPostalAddress.width / 2;
    s.grdCards.width = s.picCards.width;
    setComputedSize(s.grdCards.height, s.picCards.height - s.grdCards.top);
    // Name buttons and list.
    s.cmdNewName.top = s.grdOccasion.bottom() - 20;
    s.cmdDeleteName.top = s.cmdNewName.top;
    s.cmdDeleteName.left = width - s.cmdDeleteName.width - 50;
    s.cmdNewName.left = s.cmdDeleteName.left - s.cmdNewName.width;
    s.grdNames.top = s.cmdNewName.bottom() - 20;
    // The list fills the space down to the data control. From the occasion grid's bottom at 2715
    // the buttons come to 2695 and the list to 2695 + 315 - 20 = 2990, which leaves 6380 - 20 -
    // 2990 = 3370.
    setComputedSize(s.grdNames.height, s.dtaOccasionData.top - 20 - s.grdNames.top);
    // The Cards tab's picture.
    s.picInfo.top = 0;
    s.picInfo.left = s.picGifts.left + s.picGifts.width + 50;
    // Takes the strip to the right of the pages: it starts at 8880 + 50 = 8930 and is 12000 - 50 -
    // 8930 = 3020 wide.
    setComputedSize(s.picInfo.width, width - 50 - s.picInfo.left);
    setComputedSize(s.picInfo.height, s.panSearch.top - 50 - s.picInfo.top);
    return true;
}
