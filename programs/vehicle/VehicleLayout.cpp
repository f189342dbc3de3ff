/*
 * Computes the vehicle window's geometry on plain boxes, without touching a widget. The tree
 * column on the right and the button row at the bottom are placed first, the tabbed pages fill
 * what is left between them, and the album's slots then divide their page. Sizes that no step
 * sets, such as the buttons', are taken as they come in, so a caller must fill them beforehand,
 * from VehicleDesign() or from the real controls.
 */
#include "programs/vehicle/VehicleLayout.h"

#include <cmath>

namespace {

// A size below 0 is refused: the box keeps the size it had.
void setWidth(ScreenBox& box, double width) {
    if (width >= 0)
        box.width = width;
}

void setHeight(ScreenBox& box, double height) {
    if (height >= 0)
        box.height = height;
}

// The page measures are whole twips, halves to even, in a plain int.
int whole(double twips) {
    // So 2.5 becomes 2 and 3.5 becomes 4, under the default rounding mode.
    return static_cast<int>(std::nearbyint(twips));
}

ScreenBox box(double left, double top, double width, double height) {
    return {left, top, width, height, true};
}

// The pointers lead into s itself: writing through them changes the layout, and they are valid
// only as long as s is.
std::array<ScreenBox*, 10> bottomRow(VehicleLayout& s) {
    return {&s.cmdNew,   &s.cmdDelete,     &s.cmdUpdate,     &s.cmdView,     &s.cmdInfo,
            &s.cmdPrint, &s.cmdThumbnails, &s.cmdPrintBlank, &s.cmdCalendar, &s.cmdCalculator};
}

void placeColumn(VehicleLayout& s) {
    const double w = s.scaleWidth;
    const double h = s.scaleHeight;
    s.panPrint.left = w / 2 - s.panPrint.width / 2;
    s.panPrint.top = h / 2 - s.panPrint.height / 2;
    // Width before left, because the tree is placed back from the right edge: a client width of
    // 11745 gives a width of 3406.05 and a left of 8288.95.
    setWidth(s.TreeView, w * 0.29);
    s.TreeView.left = w - 50 - s.TreeView.width;
    s.cmdColor.left = s.TreeView.left - s.cmdColor.width;
    s.lblMake.left = 0;
    s.lblModel.left = 0;
    s.txtMake.left = s.lblMake.left + s.lblMake.width + 50;
    s.txtModel.left = s.lblModel.left + s.lblModel.width + 50;
    s.txtModel.top = s.txtMake.top + s.txtMake.height - 10;
    s.lblMake.top = s.txtMake.top + 30;
    s.lblModel.top = s.txtModel.top + 30;
    s.TabStrip1.left = 0;
    s.cmdAll.left = s.TreeView.left;
    s.cmdAll.top = h * 0.3;
    setWidth(s.cmdAll, s.TreeView.width / 2);
    setWidth(s.cmdCategory, s.cmdAll.width);
    s.cmdCategory.top = s.cmdAll.top;
    s.cmdCategory.left = s.cmdAll.left + s.cmdAll.width;
    s.TreeView.top = s.cmdAll.top + s.cmdAll.height;
    // The tree gets the height left over by the boxes below it. At the design size that is 5670 -
    // 750 - 130 - 465 - 405 - 2016 = 1904. The 130 is made up of the row's 10 twips to the bottom
    // edge and a gap of 120 above the row.
    setHeight(s.TreeView, h - s.cmdNew.height - 130 - s.dtaVehicleData.height - s.panSearch.height -
                              s.TreeView.top);
}

void placeBottomRow(VehicleLayout& s) {
    const std::array<ScreenBox*, 10> row = bottomRow(s);
    s.cmdNew.left = s.scaleWidth - s.cmdNew.width - 20;
    // Each button stands 20 twips left of the one before it, so cmdNew must be placed first: at
    // the design size it is at 11050 and cmdDelete at 11050 - 675 - 20 = 10355.
    for (std::size_t i = 1; i < row.size(); ++i)
        row[i]->left = row[i - 1]->left - row[i]->width - 20;
    s.cmdNew.top = s.scaleHeight - s.cmdNew.height - 10;
    for (ScreenBox* button : row)
        button->top = s.cmdNew.top;
}

void placePages(VehicleLayout& s) {
    s.TabStrip1.top = s.txtModel.top + s.txtModel.height + 20;
    const double stripBottom = s.TabStrip1.top + s.TabStrip1.height;
    // The space from the tab strip down to 100 twips above the button row: 4910 - 100 - 955 = 3855
    // at the design size. In a very low window it falls below 0, and the pages then keep their
    // earlier height.
    const int height = whole(s.cmdNew.top - 100 - stripBottom);
    const int width = whole(s.TreeView.left - 50);
    const int top = whole(stripBottom);
    for (ScreenBox* page :
         {&s.picPurchase, &s.picLog, &s.picExpenses, &s.picNotes, &s.picOther, &s.picPictures}) {
        page->left = 0;
        page->top = top;
        setWidth(*page, width);
        setHeight(*page, height);
    }
    // Second height for the album page, which gives up room for its bar: 3855 - 435 - 50 = 3370.
    // If the result is below 0, the full page height set in the loop stays.
    setHeight(s.picPictures, height - s.dtaPictures.height - 50);
    for (auto [grid, page] : {std::pair{&s.grdLog, &s.picLog}, {&s.grdExpenses, &s.picExpenses}}) {
        grid->top = 0;
        grid->left = 0;
        // Measured from the page's own size, not from the local width, so the grid still fits when
        // the page refused a new size.
        setWidth(*grid, page->width - 50);
        setHeight(*grid, page->height - 50);
    }
    s.TB.top = 0;
    s.TB.left = 50;
    s.txtNotes.left = 50;
    setWidth(s.txtNotes, s.picNotes.width - s.txtNotes.left - 20);
    setHeight(s.txtNotes, s.picNotes.height - s.txtNotes.top);
}

void placeUnderTree(VehicleLayout& s) {
    s.dtaVehicleData.top = s.TreeView.top + s.TreeView.height;
    setWidth(s.dtaVehicleData, s.TreeView.width);
    s.dtaVehicleData.left = s.TreeView.left;
    s.panSearch.top = s.dtaVehicleData.top + s.dtaVehicleData.height;
    s.panSearch.left = s.TreeView.left;
    s.txtPurchasedFrom.height = 1500;
    s.txtSoldTo.height = s.txtPurchasedFrom.height;
    s.lblID.left = 300;
    s.lblID.top = s.scaleHeight - 300;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.left + s.lblID.width + 10;
    s.dtaPictures.top = s.panSearch.top;
    s.dtaPictures.width = 2500;
    // The bar ends 50 twips left of the search panel and shares its top and height.
    s.dtaPictures.left = s.panSearch.left - 50 - s.dtaPictures.width;
    s.dtaPictures.height = s.panSearch.height;
    s.cmdSlideShow.left = s.cmdColor.left - s.cmdSlideShow.width - 20;
    s.cmdSlideShow.top = s.cmdColor.top;
    // Follows the width placePages() gave the notes box, so the two stay equally wide.
    setWidth(s.TB, s.txtNotes.width);
}

void placeAlbum(VehicleLayout& s) {
    for (int i = 0; i < 6; ++i) {
        ScreenBox& cell = s.imgOther[i];
        setWidth(cell, s.picPictures.width / 3 - 50);
        // Two rows of three. The 550 under each slot is a gap of 50 plus a caption of 500.
        setHeight(cell, s.picPictures.height / 2 - 550);
        if (i < 3) {
            cell.top = 10;
            cell.left = i == 0 ? 30 : s.imgOther[i - 1].left + s.imgOther[i - 1].width + 30;
        } else {
            // With slots 1135 high the second row starts at 10 + 1135 + 550 = 1695, just where the
            // first row's captions end (10 + 1135 + 50 + 500).
            cell.top = s.imgOther[0].top + s.imgOther[0].height + 550;
            cell.left = s.imgOther[i - 3].left;
        }
    }
    // Runs after the slots are all placed, since captions and numbers are measured from them.
    for (int i = 0; i < 6; ++i) {
        ScreenBox& caption = s.txtCaption[i];
        caption.left = s.imgOther[i].left;
        caption.top = s.imgOther[i].top + s.imgOther[i].height + 50;
        caption.width = s.imgOther[i].width;
        caption.height = 500;
        // The number box lines up with the caption's right edge and rests on its top, so it covers
        // the slot's lower right corner.
        s.txtPicNum[i].left = caption.left + caption.width - s.txtPicNum[i].width;
        s.txtPicNum[i].top = caption.top - s.txtPicNum[i].height;
    }
}

} // namespace

VehicleLayout VehicleDesign() {
    VehicleLayout s;
    s.scaleWidth = 11745;
    s.scaleHeight = 5670;
    s.panPrint = box(0, 0, 3255, 4275);
    s.panPrint.visible = false;
    s.cmdColor = box(0, 0, 315, 285);
    s.cmdSlideShow = box(0, 0, 315, 285);
    s.lblMake = box(0, 60, 1080, 195);
    s.lblModel = box(0, 335, 1080, 195);
    s.txtMake = box(1130, 30, 4575, 285);
    s.txtModel = box(1130, 305, 4575, 285);
    s.TabStrip1 = box(0, 610, 8239, 345);
    s.cmdAll = box(0, 0, 1125, 315);
    s.cmdCategory = box(0, 0, 1125, 315);
    s.TreeView = box(0, 0, 3405, 1905);
    s.dtaVehicleData = box(0, 0, 3405, 465);
    s.panSearch = box(0, 0, 2955, 405);
    s.dtaPictures = box(0, 0, 2500, 435);
    for (ScreenBox* button : bottomRow(s))
        *button = box(0, 0, 675, 750);
    // These three widths must follow the loop, which gives the whole row 675.
    s.cmdPrintBlank.width = 975;
    s.cmdCalendar.width = 765;
    s.cmdCalculator.width = 855;
    s.txtNotes = box(50, 330, 8000, 3000);
    s.TB = box(50, 0, 8000, 330);
    s.txtPurchasedFrom = box(150, 2130, 2715, 1500);
    s.txtSoldTo = box(3120, 2130, 2715, 1500);
    s.lblID = box(300, 5370, 450, 195);
    s.lblIDNum = box(760, 5370, 1000, 195);
    for (int i = 0; i < 6; ++i)
        s.txtPicNum[i] = box(0, 0, 555, i == 0 ? 225 : 240);
    return s;
}

// The order matters: placePages() needs the tree's left from placeColumn() and the row's top from
// placeBottomRow(), placeUnderTree() needs the notes box's width, and placeAlbum() the final size
// of picPictures.
void ArrangeVehicleWindow(VehicleLayout& s) {
    placeColumn(s);
    placeBottomRow(s);
    placePages(s);
    placeUnderTree(s);
    placeAlbum(s);
}
