/*
 * Computes where the golf window's controls go, using numbers alone and no widgets. GolfDesign
 * fills in the fixed sizes, and ArrangeGolf derives the positions and the stretching sizes from
 * the inner width and height. ArrangeGolf works from the right and bottom edges inwards, so its
 * steps depend on their order: a box must be placed before the next is set against it. It can be
 * run again on the same layout after a change of size.
 */
#include "programs/golf/GolfLayout.h"

#include <algorithm>

namespace {

double atLeastZero(double twips) {
    return std::max(0.0, twips);
}

// Puts box left of the next one, with the given gap, on the same line.
void leftOf(ScreenBox& box, const ScreenBox& next, double gap) {
    // Needs the box's own width and the final place of the next one. With next at 11690, a gap of
    // 10 and a width of 900, left is 10780.
    box.left = next.left - gap - box.width;
    box.top = next.top;
}

} // namespace

GolfLayout GolfDesign() {
    GolfLayout s;
    s.scaleWidth = GolfDesignWidth;
    s.scaleHeight = GolfDesignHeight;
    s.TabStrip1 = {0, 0, 4000, 360};
    for (ScreenBox* top :
         {&s.cmdColor, &s.cmdSlideShow, &s.cmdLayout, &s.cmdGridFont, &s.cmdHeadFont})
        *top = {0, 0, 400, 375};
    // One width for each button, in the order of GolfButtonOrder, so the two lists and the array
    // have to change together.
    const double widths[] = {900, 900, 900, 1200, 800, 900, 1000, 1100, 900};
    for (std::size_t i = 0; i < s.buttons.size(); ++i)
        s.buttons[i] = {0, 0, widths[i], 375};
    // The zero widths here and below are only placeholders, which ArrangeGolf replaces.
    s.dtaSport = {0, 0, 0, 375};
    s.dtaPersonal = {50, 0, 3300, 375};
    s.panName = {2800, 0, 0, 360};
    s.TB = {2800, 0, 0, 390};
    ArrangeGolf(s);
    return s;
}

void ArrangeGolf(GolfLayout& s) {
    const double W = s.scaleWidth;
    const double H = s.scaleHeight;

    // A quarter of the width, against the right edge. At the design width of 12600 the tree is
    // 3150 wide and starts at 9450.
    s.TreeView.width = atLeastZero(W * 0.25);
    s.TreeView.left = W - s.TreeView.width;
    s.TabStrip1.left = 0;
    const double tabBottom = s.TabStrip1.bottom();
    const double T = tabBottom + 20;

    // Top right, right to left without gaps.
    s.cmdColor.left = W - s.cmdColor.width;
    s.cmdColor.top = 0;
    leftOf(s.cmdSlideShow, s.cmdColor, 0);
    s.cmdSlideShow.height = s.cmdColor.height;
    leftOf(s.cmdLayout, s.cmdSlideShow, 0);
    leftOf(s.cmdGridFont, s.cmdLayout, 0);
    leftOf(s.cmdHeadFont, s.cmdGridFont, 0);

    // The button row, right to left with gaps of 10.
    ScreenBox& cmdNew = s.buttons[0];
    // At the design size, top is 8100 - 375 - 10 = 7715 and left is 12600 - 10 - 900 = 11690.
    cmdNew.top = H - cmdNew.height - 10;
    cmdNew.left = W - 10 - cmdNew.width;
    for (std::size_t i = 1; i < s.buttons.size(); ++i)
        leftOf(s.buttons[i], s.buttons[i - 1], 10);
    const double B = cmdNew.top;
    s.dtaPersonal.top = H - s.dtaPersonal.height - 20;

    // The pages under the tab strip down to the button row.
    const double contentHeight = atLeastZero(B - tabBottom - 20);
    s.picScores = {50, T, atLeastZero(W - 60), contentHeight};
    s.picPictures = {50, T, atLeastZero(W - 60), atLeastZero(contentHeight - 50)};
    s.grdSport = {0, 0, atLeastZero(s.picScores.width - 20), atLeastZero(s.picScores.height - 20)};

    // Page 1: the toolbar over the notes, the tree beside them.
    s.picNotes = {0, T + s.TB.height, atLeastZero(s.TreeView.left - 50),
                  atLeastZero(contentHeight - s.TB.height)};
    s.txtNotes = {2800, 0, atLeastZero(s.TreeView.left - 2850),
                  atLeastZero(s.picNotes.height - 50)};
    s.panName.left = 2800;
    s.panName.top = s.TabStrip1.top;
    // Takes what is left up to the buttons at the top right, so it has to follow their placing.
    s.panName.width = atLeastZero(s.cmdHeadFont.left - 50 - s.panName.left);
    s.TB.top = tabBottom;
    s.TB.left = 2800;
    s.TB.width = atLeastZero(s.TreeView.left - 50 - s.TB.left);

    s.TreeView.top = s.picNotes.top;
    // Leaves room under the tree for dtaSport, which is as high as dtaPersonal at the design size.
    // There the tree is 6895 - 375 = 6520 high.
    s.TreeView.height = atLeastZero(s.txtNotes.height - s.dtaPersonal.height);
    s.dtaSport.left = s.TreeView.left;
    s.dtaSport.width = s.TreeView.width;
    s.dtaSport.top = s.TreeView.bottom();
}
