/*
 * Checks the arithmetic that arranges the health window, without opening one. HealthDesign() gives
 * the starting boxes, the test sets a new scale size, and ArrangeHealth() changes the boxes in
 * place. The expected values are mostly written relative to a neighbouring box, so a wrong tree
 * position also shows in the tab strip and the side buttons.
 */
#include "programs/health/HealthLayout.h"

#include <gtest/gtest.h>

namespace {

void expectNoNegativeSize(const ScreenBox& box, const char* what) {
    EXPECT_GE(box.width, 0) << what;
    EXPECT_GE(box.height, 0) << what;
}

TEST(HealthLayout, TheWindowIsArrangedForItsSizeWithoutNegativeSizes) {
    // The design size, a larger one, and one so small that plain subtraction could take a size
    // below 0.
    const struct {
        double width, height;
    } sizes[] = {{HealthDesignWidth, HealthDesignHeight}, {20490, 10800}, {3000, 2250}};
    for (const auto& size : sizes) {
        // Each size starts from a fresh design, so nothing arranged in one pass carries over into
        // the next.
        HealthLayout s = HealthDesign();
        s.scaleWidth = size.width;
        s.scaleHeight = size.height;
        ArrangeHealth(s);
        const double W = size.width;
        const double H = size.height;
        // At a width of 3000 the tree is 750 wide, ends at 2950 and starts at 2200, which leaves
        // 2150 for the tab strip.
        EXPECT_DOUBLE_EQ(s.TreeView.width, W * 0.25);
        EXPECT_DOUBLE_EQ(s.TreeView.right(), W - 50);
        EXPECT_DOUBLE_EQ(s.cmdAll.top, H * 0.3);
        EXPECT_DOUBLE_EQ(s.TreeView.top, s.cmdAll.bottom());
        EXPECT_DOUBLE_EQ(s.cmdColor.right(), s.TreeView.left - 50);
        EXPECT_DOUBLE_EQ(s.cmdSlideShow.right(), s.cmdColor.left);
        // The button row from the right edge leftwards, 20 apart.
        EXPECT_DOUBLE_EQ(s.buttons[0].right(), W - 20);
        EXPECT_DOUBLE_EQ(s.buttons[0].bottom(), H - 10);
        for (std::size_t i = 1; i < s.buttons.size(); ++i) {
            EXPECT_DOUBLE_EQ(s.buttons[i].right(), s.buttons[i - 1].left - 20) << i;
            EXPECT_DOUBLE_EQ(s.buttons[i].top, s.buttons[0].top) << i;
        }
        EXPECT_DOUBLE_EQ(s.TabStrip1.width, std::max(0.0, s.TreeView.left - 50));
        EXPECT_DOUBLE_EQ(s.page.top, s.TabStrip1.bottom());
        EXPECT_DOUBLE_EQ(s.picPictures.height, std::max(0.0, s.page.height - s.dtaGeneral.height));
        for (const ScreenBox* box :
             {&s.TreeView, &s.page, &s.picPictures, &s.txtNotes, &s.TabStrip1, &s.panSearch})
            expectNoNegativeSize(*box, "box");
        if (W == HealthDesignWidth) {
            // Room for everything at the design size: the tree ends 50 above the row.
            EXPECT_DOUBLE_EQ(s.panSearch.bottom(), s.buttons[0].top - 50);
            EXPECT_DOUBLE_EQ(s.page.bottom(), s.buttons[0].top - 200);
            EXPECT_DOUBLE_EQ(s.txtNotes.bottom(), s.page.height);
            EXPECT_GT(s.buttons.back().left, 0) << "the row fits";
        }
    }
}

} // namespace
