/*
 * Checks the arithmetic that places the garden window's controls, without opening a window. Each
 * test takes the design record, sets a size in twips and has ArrangeGarden change the boxes in
 * place, then compares them with worked numbers or with a copy made beforehand. The cases cover
 * the design size, rounding, a minimised window and an extreme shape.
 */
#include "programs/garden/GardenLayout.h"

#include <gtest/gtest.h>

namespace {

// Works on a fresh design record, so no case inherits boxes moved by another. The check is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value; after a
// failure the caller still gets the record.
GardenLayout arranged(double width, double height) {
    GardenLayout s = GardenDesign();
    s.scaleWidth = width;
    s.scaleHeight = height;
    EXPECT_TRUE(ArrangeGarden(s, false));
    return s;
}

// The window's design at its design size: every place taken exactly as
// computed, from the sizes the design gives the controls.
TEST(GardenLayoutTest, TheDesignSizeGivesThePlacesOfTheResize) {
    // The tree takes 0.275 of the width: 3300 of 12000, which puts its left edge at 8700. The
    // details page ends 50 twips before that edge (8650) and the pictures page is 100 narrower
    // than it (8600).
    const GardenLayout s = arranged(12000, 8000);
    // The buttons are placed from the right edge inwards with gaps of 20: 12000 - 20 - 675 =
    // 11305, then 11305 - 20 - 675 = 10610. A wider button shifts those after it, as with the
    // calendar: 7135 - 20 - 765 = 6350.
    const struct {
        const char* name;
        ScreenBox actual;
        ScreenBox expected;
    } cases[] = {
        {"TabStrip1", s.TabStrip1, {0, 335, 3375, 345}},
        {"TreeView", s.TreeView, {8700, 2715, 3300, 3695}},
        {"cmdAll", s.cmdAll, {8700, 2400, 1650, 315}},
        {"cmdCategory", s.cmdCategory, {10350, 2400, 1650, 315}},
        {"cmdColor", s.cmdColor, {8365, 0, 315, 315}},
        {"cmdSlideShow", s.cmdSlideShow, {8030, 0, 315, 315}},
        {"cmdNew", s.buttons[0], {11305, 7240, 675, 750}},
        {"cmdDelete", s.buttons[1], {10610, 7240, 675, 750}},
        {"cmdUpdate", s.buttons[2], {9915, 7240, 675, 750}},
        {"cmdView", s.buttons[3], {9220, 7240, 675, 750}},
        {"cmdInfo", s.buttons[4], {8525, 7240, 675, 750}},
        {"cmdPrint", s.buttons[5], {7830, 7240, 675, 750}},
        {"cmdThumbnails", s.buttons[6], {7135, 7240, 675, 750}},
        {"cmdCalendar", s.buttons[7], {6350, 7240, 765, 750}},
        {"cmdCalculator", s.buttons[8], {5475, 7240, 855, 750}},
        {"cmdImportAll", s.buttons[9], {4780, 7240, 675, 750}},
        {"picDetails", s.picDetails, {0, 700, 8650, 6505}},
        {"picNotes", s.picNotes, {0, 700, 8650, 6505}},
        {"picPictures", s.picPictures, {0, 680, 8600, 5955}},
        {"txtPlantName", s.txtPlantName, {1130, 0, 6770, 315}},
        {"txtBotanicalName", s.txtBotanicalName, {1650, 30, 6900, 330}},
        {"cboCategory", s.cboCategory, {1650, 420, 6900, 345}},
        {"txtWebsite", s.txtWebsite, {1140, 810, 7410, 330}},
        {"TB", s.TB, {20, 0, 8590, 330}},
        {"txtNotes", s.txtNotes, {20, 330, 8590, 6125}},
        {"dtaGarden", s.dtaGarden, {8700, 6410, 3300, 375}},
        {"panSearch", s.panSearch, {8700, 6785, 2955, 405}},
        {"dtaGardenData", s.dtaGardenData, {6705, 6785, 1995, 405}},
        {"lblID", s.lblID, {200, 7700, 390, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.actual.left, c.expected.left) << c.name;
        EXPECT_DOUBLE_EQ(c.actual.top, c.expected.top) << c.name;
        EXPECT_DOUBLE_EQ(c.actual.width, c.expected.width) << c.name;
        EXPECT_DOUBLE_EQ(c.actual.height, c.expected.height) << c.name;
    }
    // The number follows its label with a gap of 10: 200 + 390 + 10.
    EXPECT_DOUBLE_EQ(s.lblIDNum.left, 600);
}

// The panel top, the panel width and the page height are whole twips, a
// half going to the even neighbour.
TEST(GardenLayoutTest, TheWholeTwipValuesRoundHalvesToEven) {
    // The page is 1495 twips lower than the window. 8000.5 gives 6505.5 and 8001.5 gives 6506.5,
    // and both become 6506; rounding halves up would make the second 6507.
    const struct {
        double width, height;
        double panelWidth, pageHeight;
    } cases[] = {
        // 0.275 * 12002 = 3300.55: tree left 8701.45, panel width 8601.45.
        {12002, 8000, 8601, 6505},
        // Tree left 8700.725 - 100 rounds up; a half-twip page height.
        {12001, 8000.5, 8601, 6506},
        {12000, 8001.5, 8600, 6506},
    };
    for (const auto& c : cases) {
        const GardenLayout s = arranged(c.width, c.height);
        EXPECT_DOUBLE_EQ(s.picPictures.width, c.panelWidth) << c.width;
        EXPECT_DOUBLE_EQ(s.picDetails.height, c.pageHeight) << c.height;
    }
}

TEST(GardenLayoutTest, AMinimisedWindowIsLeftAlone) {
    GardenLayout s = GardenDesign();
    // Arranging at this width would put the first button at 100 - 675 - 20 = -595, so work done
    // despite the flag would show against the copy.
    s.scaleWidth = 100;
    const GardenLayout before = s;
    EXPECT_FALSE(ArrangeGarden(s, true));
    EXPECT_DOUBLE_EQ(s.TreeView.width, before.TreeView.width);
    EXPECT_DOUBLE_EQ(s.buttons[0].left, before.buttons[0].left);
}

// Beyond the old 16-bit twips and below the room the controls need: sizes
// that would come out negative keep their previous value.
TEST(GardenLayoutTest, AWideFlatWindowStaysUsable) {
    // 0.275 * 50000 = 13750, and the button's left edge of 49305 is past 32767, the largest signed
    // 16-bit value.
    const GardenLayout s = arranged(50000, 2000);
    EXPECT_DOUBLE_EQ(s.TreeView.width, 13750);
    EXPECT_DOUBLE_EQ(s.buttons[0].left, 50000 - 675 - 20);
    // These three checks demand only that no height is negative; they do not fix which value is
    // kept.
    EXPECT_GE(s.TreeView.height, 0);
    EXPECT_GE(s.picDetails.height, 0);
    EXPECT_GE(s.txtNotes.height, 0);
    EXPECT_DOUBLE_EQ(s.picDetails.width, 50000 - 13750 - 50);
}

} // namespace
