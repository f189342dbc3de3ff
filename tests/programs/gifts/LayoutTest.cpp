/*
 * Exercises the arithmetic that places the gifts window's controls, with no window open. The tests
 * start from the GiftsDesign() values, set a scale width or height where the case needs one, let
 * ArrangeGifts rewrite the boxes in place and compare the coordinates. Because the same struct is
 * both input and result, a second pass can give other numbers than the first, and the tests cover
 * both.
 */
#include "programs/gifts/GiftsLayout.h"

#include <gtest/gtest.h>

namespace {

// The second pass starts from the sizes the first one stored. The list buttons show why this
// matters: they are 1357.5 wide after one pass at the design size, but 1477.5 after two at 12000,
// which is half of the new data control width of 2955.
GiftsLayout arrangedTwice(double width, double height) {
    GiftsLayout s = GiftsDesign();
    s.scaleWidth = width;
    s.scaleHeight = height;
    EXPECT_TRUE(ArrangeGifts(s, false));
    EXPECT_TRUE(ArrangeGifts(s, false));
    return s;
}

// Many figures check each other. The page ends at 975 + 6215 = 7190 and the button row starts 50
// below, at 7240. The data control ends at 8995 + 2955 = 11950, which is 50 short of the right
// edge, and the delete buttons start at 8995 + 1477.5 = 10472.5.
TEST(GiftsLayout, TheWorkedExampleOf12000By8000) {
    const GiftsLayout s = arrangedTwice(12000, 8000);
    const struct {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"txtOccasion.Top", s.txtOccasion.top, 345},
        {"txtNames.Left", s.txtNames.left, 900},
        {"txtNames.Top", s.txtNames.top, 660},
        {"lblBudget.Left", s.lblBudget.left, 5425},
        {"txtBudget.Left", s.txtBudget.left, 6070},
        {"txtIndividualBudget.Left", s.txtIndividualBudget.left, 6960},
        {"page top", double(s.pageTop), 975},
        {"page width", double(s.pageWidth), 8880},
        {"page height", double(s.pageHeight), 6215},
        {"picGifts bottom", s.picGifts.top + s.picGifts.height, 7190},
        {"picCards.Top", s.picCards.top, 345},
        {"picCards.Height", s.picCards.height, 6560},
        {"grdCards.Width", s.grdCards.width, 8880},
        {"grdCards.Height", s.grdCards.height, 4335},
        {"fraPostalAddress.Left", s.fraPostalAddress.left, 517.5},
        {"cmdColor.Left", s.cmdColor.left, 8565},
        {"button row top", s.cmdUpdate.top, 7240},
        {"cmdUpdate.Left", s.cmdUpdate.left, 11305},
        {"cmdPrint.Left", s.cmdPrint.left, 10610},
        {"cmdInfo.Left", s.cmdInfo.left, 9915},
        {"cmdWeb.Left", s.cmdWeb.left, 9220},
        {"cmdCalendar.Left", s.cmdCalendar.left, 8435},
        {"cmdCalculator.Left", s.cmdCalculator.left, 7560},
        {"lblID.Top", s.lblID.top, 7700},
        {"lblIDNum.Left", s.lblIDNum.left, 565},
        {"panSearch.Left", s.panSearch.left, 8995},
        {"panSearch.Top", s.panSearch.top, 6785},
        {"dtaOccasionData.Left", s.dtaOccasionData.left, 8995},
        {"dtaOccasionData.Top", s.dtaOccasionData.top, 6380},
        {"dtaOccasionData.Width", s.dtaOccasionData.width, 2955},
        {"list button width", s.cmdNewName.width, 1477.5},
        {"cmdNewOccasion.Left", s.cmdNewOccasion.left, 8995},
        {"cmdNewName.Left", s.cmdNewName.left, 8995},
        {"cmdDeleteOccasion.Left", s.cmdDeleteOccasion.left, 10472.5},
        {"cmdDeleteName.Left", s.cmdDeleteName.left, 10472.5},
        {"grdOccasion.Left", s.grdOccasion.left, 8995},
        {"grdOccasion.Top", s.grdOccasion.top, 315},
        {"grdOccasion.Width", s.grdOccasion.width, 2955},
        {"grdOccasion.Height", s.grdOccasion.height, 2400},
        {"cmdNewName.Top", s.cmdNewName.top, 2695},
        {"grdNames.Top", s.grdNames.top, 2990},
        {"grdNames.Height", s.grdNames.height, 3370},
        {"picInfo.Left", s.picInfo.left, 8930},
        {"picInfo.Top", s.picInfo.top, 0},
        {"picInfo.Width", s.picInfo.width, 3020},
        {"picInfo.Height", s.picInfo.height, 6735},
    };
    // A failed EXPECT doesn't stop the loop, so one run lists every wrong coordinate by its label.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;
}

// A single pass halves the width the data control had before it was resized: 2715 / 2 = 1357.5.
TEST(GiftsLayout, TheFirstPassTakesHalfTheDataControlsDesignWidth) {
    GiftsLayout s = GiftsDesign();
    ASSERT_TRUE(ArrangeGifts(s, false));
    for (const ScreenBox& button :
         {s.cmdNewOccasion, s.cmdDeleteOccasion, s.cmdNewName, s.cmdDeleteName})
        EXPECT_DOUBLE_EQ(button.width, 1357.5);
}

// A layout that was carried out at a width of 100 would put cmdUpdate at 100 - 675 - 20 = -595, so
// an unchanged left edge proves that nothing moved.
TEST(GiftsLayout, AMinimisedWindowIsLeftAlone) {
    GiftsLayout s = GiftsDesign();
    s.scaleWidth = 100;
    EXPECT_FALSE(ArrangeGifts(s, true));
    EXPECT_DOUBLE_EQ(s.cmdUpdate.left, GiftsDesign().cmdUpdate.left);
}

// Too small keeps the last sizes; very wide has no 16-bit limit.
TEST(GiftsLayout, ExtremeSizesStayUsable) {
    GiftsLayout small = arrangedTwice(2000, 1200);
    EXPECT_GE(small.grdNames.height, 0);
    EXPECT_GE(small.picGifts.height, 0);
    const GiftsLayout wide = arrangedTwice(50000, 8000);
    // The page takes 74% of the width: 8880 of 12000, and 37000 of 50000, which is beyond the
    // 32767 a signed 16-bit value can hold.
    EXPECT_EQ(wide.pageWidth, 37000);
    EXPECT_DOUBLE_EQ(wide.cmdUpdate.left, 50000 - 675 - 20);
}

} // namespace
