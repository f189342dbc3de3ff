#include "programs/golf/GolfLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(GolfLayout, TheWindowIsArrangedForItsSizeWithoutNegativeSizes) {
    const struct {
        double width, height;
    } sizes[] = {{GolfDesignWidth, GolfDesignHeight}, {20490, 10800}, {3000, 2250}};
    for (const auto& size : sizes) {
        GolfLayout s = GolfDesign();
        s.scaleWidth = size.width;
        s.scaleHeight = size.height;
        ArrangeGolf(s);
        const double W = size.width;
        const double H = size.height;
        // The tree a quarter of the width against the right edge, its bar under it.
        EXPECT_DOUBLE_EQ(s.TreeView.width, W * 0.25);
        EXPECT_DOUBLE_EQ(s.TreeView.right(), W);
        EXPECT_DOUBLE_EQ(s.dtaSport.top, s.TreeView.bottom());
        // The small buttons right to left without gaps, the row with gaps of 10.
        EXPECT_DOUBLE_EQ(s.cmdColor.right(), W);
        EXPECT_DOUBLE_EQ(s.cmdSlideShow.right(), s.cmdColor.left);
        EXPECT_DOUBLE_EQ(s.cmdHeadFont.right(), s.cmdGridFont.left);
        EXPECT_DOUBLE_EQ(s.buttons[0].right(), W - 10);
        EXPECT_DOUBLE_EQ(s.buttons[0].bottom(), H - 10);
        for (std::size_t i = 1; i < s.buttons.size(); ++i)
            EXPECT_DOUBLE_EQ(s.buttons[i].right(), s.buttons[i - 1].left - 10) << i;
        // The pages under the tab strip, down to the row.
        const double contentTop = s.TabStrip1.bottom() + 20;
        EXPECT_DOUBLE_EQ(s.picScores.top, contentTop);
        EXPECT_DOUBLE_EQ(s.picPictures.height, std::max(0.0, s.picScores.height - 50));
        EXPECT_DOUBLE_EQ(s.picNotes.top, contentTop + s.TB.height);
        EXPECT_DOUBLE_EQ(s.picNotes.right(), std::max(0.0, s.TreeView.left - 50));
        for (const ScreenBox* box : {&s.TreeView, &s.picNotes, &s.txtNotes, &s.picScores,
                                     &s.grdSport, &s.picPictures, &s.panName, &s.TB})
            EXPECT_GE(std::min(box->width, box->height), 0);
        if (W == GolfDesignWidth) {
            EXPECT_DOUBLE_EQ(s.picScores.bottom(), s.buttons[0].top);
            EXPECT_GT(s.buttons.back().left, 0) << "the row fits";
        }
    }
}

} // namespace
