/*
 * Works out the place and size of each control of the contacts window from its inner width and
 * height, by plain arithmetic on boxes. SizeContactsPage runs the steps in a fixed order, because
 * later ones read edges that earlier ones have just set: the card gives the tree its left edge,
 * and the tree gives the filter buttons their widths. ContactsDesign fills in the starting sizes
 * and runs the same steps. The worked numbers below are those of the design size, 10725 by 5985.
 */
#include "programs/contacts/ContactsLayout.h"

#include "platform/vb/Conversion.h"

namespace {
namespace sizepage {

// A size below 0 is refused: the box keeps the size it had.
void setWidth(ScreenBox& box, double width) {
    // Zero is accepted. In a very narrow window the tree's width would come out negative, so it
    // stays at its last usable value.
    if (width >= 0)
        box.width = width;
}

void setHeight(ScreenBox& box, double height) {
    if (height >= 0)
        box.height = height;
}

// The bottom row from right to left.
std::array<ScreenBox*, 14> bottomRow(ContactsLayout& s) {
    // The order is the layout: each button is placed from the one before it, starting with cmdNew
    // at the right edge. The pointers lead into s and are good only while s exists.
    return {&s.cmdNew,        &s.cmdDelete,     &s.cmdUpdate,       &s.cmdView,     &s.cmdInfo,
            &s.cmdRefresh,    &s.cmdThumbnails, &s.cmdOutlook,      &s.cmdCats,     &s.cmdUCase,
            &s.cmdCalculator, &s.cmdCalendar,   &s.cmdBusinessCard, &s.cmdImportAll};
}

void placeTopRightRow(ContactsLayout& s) {
    const double w = s.scaleWidth;
    // cmdColor is the anchor: it keeps its own top, which the others copy. With buttons 405 wide
    // the lefts are 10320, 9895, 9470 and 9045.
    s.cmdColor.left = w - s.cmdColor.width;
    ScreenBox* before = &s.cmdColor;
    for (ScreenBox* button : {&s.cmdSlideShow, &s.cmdEContact, &s.cmdFridge}) {
        button->left = before->left - button->width - 20;
        button->top = s.cmdColor.top;
        before = button;
    }
    // Sits against cmdFridge without the gap of 20, at 8640. placeNotesAndSearch later ends the
    // full-name box 50 short of this edge.
    s.cmdTree.left = s.cmdFridge.left - s.cmdTree.width;
    s.cmdTree.top = s.cmdColor.top;
}

void placeCardAndColumns(ContactsLayout& s) {
    const double w = s.scaleWidth;
    const double h = s.scaleHeight;
    // 0.21 of 10725 is 2252.25, so the card starts at 2252 while rtbInfo keeps its fractional
    // width.
    const double x = vb::CLng(s.rtbInfo.width); // whole twips, halves to even
    s.lblTitle.left = x + 100;
    s.SSTab1.left = x;
    setWidth(s.SSTab1, ContactsCardWidth);
    s.TreeView.left = s.SSTab1.right() + 10;
    // The tree takes what the fixed card width leaves: its left is 2252 + 6632 + 10 = 8894 and its
    // width 10725 - 8894 - 10 = 1821.
    setWidth(s.TreeView, w - s.TreeView.left - 10);
    s.SSTab1.top = s.txtFullName.bottom() + 20;
    setHeight(s.SSTab1, h - 1800);
    s.rtbInfo.left = 0;
    s.rtbInfo.top = 2294;
    setHeight(s.rtbInfo, s.SSTab1.bottom() - s.rtbInfo.top - 20);

    s.cmdAll.top = s.SSTab1.top;
    s.TreeView.top = s.cmdAll.bottom();
    s.cmdBusiness.top = s.cmdCategory.top = s.cmdPrivate.top = s.cmdAll.top;
    // Room for dtaContactsData is taken off the tree, so that the two together end level with the
    // card: 650 + 3555 + 315 = 4520.
    setHeight(s.TreeView, s.SSTab1.bottom() - s.TreeView.top - s.dtaContactsData.height);
    s.dtaContactsData.top = s.TreeView.bottom();
    s.dtaContactsData.left = s.TreeView.left;
    setWidth(s.dtaContactsData, s.TreeView.width);
}

void placeBottom(ContactsLayout& s) {
    const double w = s.scaleWidth;
    const double h = s.scaleHeight;
    const std::array<ScreenBox*, 14> row = bottomRow(s);
    s.cmdNew.left = w - s.cmdNew.width - 20;
    for (std::size_t i = 1; i < row.size(); ++i)
        row[i]->left = row[i - 1]->left - row[i]->width - 20;
    // The row shares cmdNew's top, so a button of another height would not line up at the bottom.
    s.cmdNew.top = h - s.cmdNew.height - 10;
    for (ScreenBox* button : row)
        button->top = s.cmdNew.top;
    s.panCheckBoxes.top = h - s.panCheckBoxes.height;
    s.panCheckBoxes.left = 0;
}

void placePages(ContactsLayout& s) {
    const double card = s.SSTab1.height;
    constexpr double p = ContactsPageWidth;
    s.panPrivate.left = 50;
    s.panPrivate.top = 350;
    setWidth(s.panPrivate, p - 30);
    setHeight(s.panPrivate, card - 650);
    // panPhone and panAddress keep the Top the window's load gives them.
    for (ScreenBox* panel : {&s.panEmail, &s.panPhone, &s.panAddress, &s.panDates, &s.panOther}) {
        panel->left = 30;
        setWidth(*panel, p - 30);
        setHeight(*panel, card - 400);
    }
    // Must come before the labels below are placed, since lblLastModTime is measured up from
    // panOther's bottom edge.
    s.panEmail.top = s.panDates.top = s.panOther.top = 350;
    s.picPictures.left = 30;
    s.picPictures.top = 350;
    setWidth(s.picPictures, p - 60);
    setHeight(s.picPictures, card - 400);

    s.lblSortName1.left = 100;
    s.lblSortName1.top = card - s.lblSortName1.height - 70;
    s.lblSortname.top = s.lblSortName1.top;
    s.lblSortname.left = s.lblSortName1.right() + 100;
    // Fills the line up to 100 short of the page width: 6482 - 1100 = 5382.
    setWidth(s.lblSortname, (p - 100) - s.lblSortname.left);

    s.lblLastModTime.top = s.panOther.bottom() - 600;
    s.lblModTime.top = s.lblLastModTime.top - 10;
    s.lblOutlookID.top = s.lblLastModTime.top - s.lblOutlookID.height - 20;
    s.lblOutlookIDNum.top = s.lblOutlookID.top;
}

void placeNotesAndSearch(ContactsLayout& s) {
    const double card = s.SSTab1.height;
    // Needs lblTitle and cmdTree already in place: the box runs from 3012 to 8590.
    s.txtFullName.left = s.lblTitle.right() + 150;
    setWidth(s.txtFullName, s.cmdTree.left - s.txtFullName.left - 50);

    s.TB.top = 350;
    s.TB.left = 50;
    // The notes start under the toolbar and give up its height, so they end at 680 + 3455 = 4135,
    // level with the other pages.
    s.txtNotes.top = s.TB.height + 350;
    s.txtNotes.left = 50;
    setWidth(s.txtNotes, ContactsPageWidth - 30);
    setHeight(s.txtNotes, card - 400 - s.TB.height);

    s.panSearch.left = s.scaleWidth - s.panSearch.width - 50;
    s.panSearch.top = s.dtaContactsData.bottom() + 20;
    // Reads the right edge of panCheckBoxes, so placeBottom has to run first.
    s.lblID.left = s.panCheckBoxes.right() + 300;
    s.lblID.top = s.panSearch.top;
    s.lblIDNum.top = s.lblID.top;
    s.lblIDNum.left = s.lblID.right() + 10;
    s.dtaGeneral.top = s.panSearch.top;
    s.dtaGeneral.left = s.panSearch.left - s.dtaGeneral.width - 20;
    setHeight(s.dtaGeneral, s.panSearch.height);
}

void placeFilterButtons(ContactsLayout& s) {
    const double q = s.TreeView.width / 4;
    s.cmdAll.left = s.TreeView.left;
    setWidth(s.cmdAll, q - 100);
    setWidth(s.cmdBusiness, q + 110);
    s.cmdBusiness.left = s.cmdAll.right();
    setWidth(s.cmdCategory, q + 60);
    s.cmdCategory.left = s.cmdBusiness.right();
    // The last button takes the remainder, so the row ends 10 past the tree's right edge. With a
    // quarter of 455.25 the widths are 355.25, 565.25, 515.25 and 395.25.
    setWidth(s.cmdPrivate,
             s.TreeView.width + 10 - s.cmdAll.width - s.cmdBusiness.width - s.cmdCategory.width);
    s.cmdPrivate.left = s.cmdCategory.right();
}

void placeFrames(ContactsLayout& s) {
    // Centres each frame in its panel: 6552 / 2 - 6405 / 2 = 73.5.
    for (ScreenBox* frame : {&s.fraPrivate, &s.fraBusiness})
        frame->left = s.panPrivate.width / 2 - frame->width / 2;
    for (ScreenBox& frame : s.addressFrames)
        frame.left = s.panAddress.width / 2 - frame.width / 2;

    ScreenBox& directions = s.fraDirections;
    directions.left = s.fraOtherBusiness.left;
    directions.top = s.fraOtherBusiness.bottom() + 50;
    setWidth(directions, s.fraOtherBusiness.width);
    // The controls within the frame are measured from the frame's own corner, hence its width and
    // height here and not its right and bottom edges.
    s.cmdPrintDirections.left = directions.width - 50 - s.cmdPrintDirections.width;
    s.cmdPrintDirections.top = directions.height - s.cmdPrintDirections.height - 50;
    s.cmdEmailDirections.top = s.cmdPrintDirections.top;
    s.cmdEmailDirections.left = s.cmdPrintDirections.left - 50 - s.cmdEmailDirections.width;
    s.rtbDirections.top = 200;
    setWidth(s.rtbDirections, directions.width - 50 - s.rtbDirections.left);
    // Depends on the button's top set above: 1270 - 20 - 200 = 1050.
    setHeight(s.rtbDirections, s.cmdPrintDirections.top - 20 - s.rtbDirections.top);
}

} // namespace sizepage
} // namespace

void SizeContactsPage(ContactsLayout& s) {
    s.fraDirections.visible = s.maximised;
    // Comes before the placing steps because the card's left edge is taken from this width.
    sizepage::setWidth(s.rtbInfo, 0.21 * s.scaleWidth);
    sizepage::placeTopRightRow(s);
    sizepage::placeCardAndColumns(s);
    sizepage::placeBottom(s);
    sizepage::placePages(s);
    sizepage::placeNotesAndSearch(s);
    sizepage::placeFilterButtons(s);
    sizepage::placeFrames(s);
    // Laid out even while hidden, with its right edge against the tree: 3979.2 wide, from 4914.8
    // to 8894.
    s.lstCategories.width = s.SSTab1.width * 0.6;
    s.lstCategories.left = s.TreeView.left - s.lstCategories.width;
    s.lstCategories.top = s.TreeView.top;
    s.lstCategories.height = s.TreeView.height;
}

// Most zero positions here are placeholders that the final call replaces. Sizes, and places the
// layout only reads, such as the tops of panPhone and panAddress, must be set before it.
ContactsLayout ContactsDesign() {
    ContactsLayout s;
    s.scaleWidth = 10725;
    s.scaleHeight = 5985;
    for (ScreenBox* small :
         {&s.cmdColor, &s.cmdSlideShow, &s.cmdEContact, &s.cmdFridge, &s.cmdTree})
        *small = {0, 0, 405, 315};
    s.txtFullName = {0, 0, 0, 315};
    s.lblTitle = {0, 45, 510, 255};
    for (ScreenBox* filter : {&s.cmdAll, &s.cmdBusiness, &s.cmdCategory, &s.cmdPrivate})
        filter->height = 315;
    s.dtaContactsData.height = 315;
    s.lstCategories.visible = false;
    for (ScreenBox* button : sizepage::bottomRow(s))
        *button = {0, 0, 675, 750};
    // These wider buttons must follow the loop, which gives the whole row a width of 675.
    s.cmdCalculator.width = 855;
    s.cmdCalendar.width = 765;
    s.cmdBusinessCard.width = 855;
    s.panCheckBoxes = {0, 0, 1815, 1335};
    s.panSearch = {0, 0, 2955, 405};
    s.lblID = {0, 0, 390, 255};
    s.lblIDNum = {0, 0, 1200, 255};
    s.dtaGeneral = {0, 0, 1995, 255};

    s.panAddress.top = s.panPhone.top = 350;
    s.fraPrivate = {0, 20, 6405, 2460};
    s.fraBusiness = {0, s.fraPrivate.bottom() + 10, 6405, 1380};
    // Each frame starts 10 below the one before, giving tops of 20, 1230, 2440 and 3650.
    double top = 20;
    for (ScreenBox& frame : s.addressFrames) {
        frame = {0, top, 6435, 1200};
        top = frame.bottom() + 10;
    }
    s.lblSortName1 = {0, 0, 900, 195};
    s.lblSortname.height = 195;
    s.fraOtherBusiness = {30, 1620, 6405, 1665};
    s.fraDirections.height = 1665;
    s.cmdPrintDirections = {0, 0, 1965, 345};
    s.cmdEmailDirections = {0, 0, 1965, 345};
    s.rtbDirections.left = 60;
    s.lblLastModTime = {100, 0, 2100, 195};
    s.lblModTime = {2250, 0, 4000, 195};
    s.lblOutlookID = {100, 0, 2100, 195};
    s.lblOutlookIDNum = {2250, 0, 4000, 195};
    s.TB = {0, 0, ContactsPageWidth - 30, 330};
    SizeContactsPage(s);
    return s;
}
