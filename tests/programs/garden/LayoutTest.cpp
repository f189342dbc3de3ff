#include "programs/garden/GardenLayout.h"

#include <gtest/gtest.h>

namespace {

GardenLayout arranged(double width, double height) {
    GardenLayout s = GardenDesign();
    s.scaleWidth = width;
    s.scaleHeight = height;
    EXPECT_TRUE(ArrangeGarden(s, false));
    return s;
}

// The places the window's resize gives at its design size.
TEST(GardenLayoutTest, TheDesignSizeGivesThePlacesOfTheResize) {
    const GardenLayout s = arranged(12000, 8000);
    const struct {
        const char* name;
        ScreenBox actual;
        ScreenBox expected;
    } cases[] = {
        {"TreeView", s.TreeView, {8700, 2775, 3300, 4055}},
        {"cmdAll", s.cmdAll, {8700, 2400, 1650, 375}},
        {"cmdCategory", s.cmdCategory, {10350, 2400, 1650, 375}},
        {"cmdColor", s.cmdColor, {8305, 60, 375, 375}},
        {"cmdSlideShow", s.cmdSlideShow, {7910, 60, 375, 375}},
        {"cmdNew", s.buttons[0], {10980, 7615, 1000, 375}},
        {"cmdDelete", s.buttons[1], {9960, 7615, 1000, 375}},
        {"cmdImportAll", s.buttons[9], {1800, 7615, 1000, 375}},
        {"picDetails", s.picDetails, {0, 775, 8650, 6820}},
        {"picPictures", s.picPictures, {0, 755, 8600, 6270}},
        {"txtPlantName", s.txtPlantName, {1250, 60, 6650, 315}},
        {"txtNotes", s.txtNotes, {20, 330, 8590, 6440}},
        {"dtaGarden", s.dtaGarden, {8700, 6830, 3300, 315}},
        {"panSearch", s.panSearch, {8700, 7145, 3300, 420}},
        {"dtaGardenData", s.dtaGardenData, {6300, 7145, 2400, 420}},
        {"lblID", s.lblID, {200, 7700, 450, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.actual.left, c.expected.left) << c.name;
        EXPECT_DOUBLE_EQ(c.actual.top, c.expected.top) << c.name;
        EXPECT_DOUBLE_EQ(c.actual.width, c.expected.width) << c.name;
        EXPECT_DOUBLE_EQ(c.actual.height, c.expected.height) << c.name;
    }
}

TEST(GardenLayoutTest, AMinimisedWindowIsLeftAlone) {
    GardenLayout s = GardenDesign();
    s.scaleWidth = 100;
    const GardenLayout before = s;
    EXPECT_FALSE(ArrangeGarden(s, true));
    EXPECT_DOUBLE_EQ(s.TreeView.width, before.TreeView.width);
    EXPECT_DOUBLE_EQ(s.buttons[0].left, before.buttons[0].left);
}

// Beyond the old 16-bit twips and below the room the controls need: sizes
// that would come out negative keep their previous value.
TEST(GardenLayoutTest, AWideFlatWindowStaysUsable) {
    const GardenLayout s = arranged(50000, 2000);
    EXPECT_DOUBLE_EQ(s.TreeView.width, 13750);
    EXPECT_DOUBLE_EQ(s.buttons[0].left, 50000 - 1000 - 20);
    EXPECT_GE(s.TreeView.height, 0);
    EXPECT_GE(s.picDetails.height, 0);
    EXPECT_GE(s.txtNotes.height, 0);
    EXPECT_DOUBLE_EQ(s.picDetails.width, 50000 - 13750 - 50);
}

} // namespace
