#include "programs/profile/ProfileLayout.h"

#include <gtest/gtest.h>

namespace {

ProfileLayout arranged(double width, double height, int passes) {
    ProfileLayout s = ProfileDesign();
    s.scaleWidth = width;
    s.scaleHeight = height;
    for (int i = 0; i < passes; ++i)
        EXPECT_TRUE(ArrangeProfile(s, false));
    return s;
}

// The worked example: 12000 x 8000 laid out a second time.
TEST(ProfileLayout, TheWorkedExample) {
    const ProfileLayout s = arranged(12000, 8000, 2);
    const struct {
        const char* name;
        double value;
        double expected;
    } cases[] = {
        {"TreeView.Left", s.TreeView.left, 8700},
        {"TreeView.Width", s.TreeView.width, 3300},
        {"cmdColor.Left", s.cmdColor.left, 8365},
        {"cmdSlideShow.Left", s.cmdSlideShow.left, 8030},
        {"cmdAll.Top", s.cmdAll.top, 2400},
        {"cmdCategory.Top", s.cmdCategory.top, 2400},
        {"cmdAll.Width", s.cmdAll.width, 1650},
        {"cmdCategory.Left", s.cmdCategory.left, 10350},
        {"TreeView.Top", s.TreeView.top, 2715},
        {"TreeView.Height", s.TreeView.height, 3635},
        {"dtaProfileData.Top", s.dtaProfileData.top, 6350},
        {"panSearch.Top", s.panSearch.top, 6785},
        {"cmdNew.Top", s.buttons[0].top, 7240},
        {"cmdImportAll.Top", s.buttons[9].top, 7240},
        {"TabStrip1.Top", s.TabStrip1.top, 985},
        {"panel top", double(s.panelTop), 1330},
        {"panel width", double(s.panelWidth), 8600},
        {"panel span", double(s.panelSpan), 5810},
        {"picOther.Height", s.picOther.height, 5460},
        {"txtNotes.Top", s.txtNotes.top, 1660},
        {"txtNotes.Height", s.txtNotes.height, 5530},
        {"grdSounds.Width", s.grdSounds.width, 8500},
        {"sound columns", s.soundColumnWidth, 3875},
        {"txtSurname.Left", s.txtSurname.left, 1490},
        {"cboCategory.Top", s.cboCategory.top, 620},
        {"lblID.Top", s.lblID.top, 7700},
        {"dtaPictures.Left", s.dtaPictures.left, 6545},
        {"cmdPlaysound.Left", s.cmdPlaysound.left, 8100},
        {"dtaSounds.Left", s.dtaSounds.left, 6155},
        {"TB.Left", s.TB.left, 30},
        {"txtNotes.Left", s.txtNotes.left, 30},
        {"txtSurname.Top", s.txtSurname.top, 30},
        {"txtSurname.Width", s.txtSurname.width, 4575},
        {"TabStrip1.Width", s.TabStrip1.width, 3285},
        {"cmdColor.Top", s.cmdColor.top, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;
    const double lefts[] = {11305, 10610, 9915, 9220, 8525, 7830, 7135, 6350, 5475, 4780};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(s.buttons[i].left, lefts[i]) << ProfileButtonOrder[i];
    // The album: captions 500 high, 50 under their pictures; the lower row
    // 550 under the upper; each number on its caption's top right.
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(s.txtCaption[i].height, 500);
        EXPECT_DOUBLE_EQ(s.txtCaption[i].top, s.imgOther[i].bottom() + 50);
        EXPECT_DOUBLE_EQ(s.txtPicNum[i].top + s.txtPicNum[i].height, s.txtCaption[i].top);
        EXPECT_DOUBLE_EQ(s.txtPicNum[i].right(), s.txtCaption[i].right());
    }
    EXPECT_DOUBLE_EQ(s.imgOther[3].top, s.imgOther[0].bottom() + 550);
}

// Minimised nothing moves; a wide, low window keeps its last sizes where
// the rules would make them negative, and wide values need no 16-bit limit.
TEST(ProfileLayout, ExtremeSizesStayUsable) {
    ProfileLayout s = arranged(12000, 8000, 1);
    const ProfileLayout before = s;
    s.scaleWidth = 100;
    EXPECT_FALSE(ArrangeProfile(s, true));
    EXPECT_DOUBLE_EQ(s.TreeView.width, before.TreeView.width);

    s.scaleWidth = 50000;
    s.scaleHeight = 2000;
    ASSERT_TRUE(ArrangeProfile(s, false));
    EXPECT_EQ(s.panelWidth, 36150);
    EXPECT_LT(s.panelSpan, 350);
    EXPECT_DOUBLE_EQ(s.picOther.height, before.picOther.height);
    EXPECT_DOUBLE_EQ(s.TreeView.height, before.TreeView.height);
    for (const ScreenBox* box : {&s.txtNotes, &s.grdSounds, &s.picPictures, &s.txtOther})
        EXPECT_GE(box->height, 0);
    EXPECT_DOUBLE_EQ(s.txtNotes.width, 36150);
}

} // namespace
