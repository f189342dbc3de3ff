/*
 * Checks where the parts of the vehicle window land, first as plain numbers and then in a real
 * window. The plain tests take the boxes from VehicleDesign(), may change scaleWidth and
 * scaleHeight, run ArrangeVehicleWindow() on them and compare the results in twips. The window
 * test resizes the form and reads widget positions in pixels.
 */
#include "platform/forms/FlatTreeView.h"
#include "programs/vehicle/VehicleLayout.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/vehicle/VehicleFixture.h"

#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Twips = std::optional<double>; // empty: not checked

// The box is a pointer into a VehicleLayout, so that layout has to outlive the table and be
// arranged before the table is checked.
struct ExpectedBox {
    const char* name;
    const ScreenBox* box;
    Twips left, top, width, height;
};

// A measure left empty in the table is skipped; the others must agree within 0.01 twips. The trace
// names the box, as the failing line is the same for all of them.
void expectBoxes(const std::vector<ExpectedBox>& table) {
    for (const ExpectedBox& e : table) {
        SCOPED_TRACE(e.name);
        const std::pair<Twips, double> measures[] = {{e.left, e.box->left},
                                                     {e.top, e.box->top},
                                                     {e.width, e.box->width},
                                                     {e.height, e.box->height}};
        for (const auto& [expected, actual] : measures) {
            if (expected) {
                EXPECT_NEAR(actual, *expected, 0.01);
            }
        }
    }
}

TEST(VehicleLayout, TheDesignClientSizeGivesTheDesignedArrangement) {
    VehicleLayout s = VehicleDesign();
    ArrangeVehicleWindow(s);
    // The width of one of three picture columns, 2696.33 twips. The division has to be in floating
    // point: 8239 / 3 in integers would drop 0.33, far more than the tolerance. With a left edge
    // of 30 and gaps of 30 the second column starts at 30 + 2696.33 + 30 = 2756.33.
    const double third = 8239.0 / 3 - 50;
    // Many numbers hang together: the tree ends at 2016 + 1904 = 3920, where the data control
    // begins, and the two buttons above it share its width, 2 x 1703.025 = 3406.05. A change to
    // one step therefore tends to show in several rows.
    expectBoxes({
        {"TreeView", &s.TreeView, 8288.95, 2016, 3406.05, 1904},
        {"cmdAll", &s.cmdAll, 8288.95, 1701, 1703.025, {}},
        {"cmdCategory", &s.cmdCategory, 8288.95 + 1703.025, 1701, 1703.025, {}},
        {"cmdColor", &s.cmdColor, 8288.95 - 315, 0, {}, {}},
        {"dtaVehicleData", &s.dtaVehicleData, 8288.95, 3920, 3406.05, {}},
        {"panSearch", &s.panSearch, 8288.95, 4385, 2955, 405},
        {"cmdNew", &s.cmdNew, 11050, 4910, {}, {}},
        {"cmdBlankLog", &s.cmdPrintBlank, 5885, 4910, 975, {}},
        {"cmdCalculator", &s.cmdCalculator, 4225, 4910, {}, {}},
        {"txtModel", &s.txtModel, 1130, 305, {}, {}},
        {"TabStrip1", &s.TabStrip1, 0, 610, {}, {}},
        {"picOther", &s.picOther, 0, 955, 8239, 3855},
        {"picPictures", &s.picPictures, 0, 955, 8239, 3370},
        {"grdLog", &s.grdLog, 0, 0, 8189, 3805},
        {"txtNotes", &s.txtNotes, 50, 330, 8169, 3525},
        {"TB", &s.TB, 50, 0, 8169, {}},
        {"imgOther0", &s.imgOther[0], 30, 10, third, 1135},
        {"imgOther1", &s.imgOther[1], 2756.33, 10, {}, {}},
        {"imgOther2", &s.imgOther[2], 5482.67, 10, {}, {}},
        {"imgOther4", &s.imgOther[4], 2756.33, 1695, third, 1135},
        {"txtCaption3", &s.txtCaption[3], 30, 2880, third, 500},
        {"txtPicNum3", &s.txtPicNum[3], 30 + third - 555, 2640, {}, {}},
        {"lblID", &s.lblID, 300, 5370, {}, {}},
        {"dtaPictures", &s.dtaPictures, 8288.95 - 2550, 4385, 2500, 405},
        {"cmdSlideShow", &s.cmdSlideShow, 8288.95 - 315 - 335, 0, {}, {}},
        {"panPrint", &s.panPrint, 4245, 697.5, 3255, 4275},
        {"txtSoldTo", &s.txtSoldTo, {}, {}, {}, 1500},
    });
}

TEST(VehicleLayout, SizesPastTheOldSixteenBitLimitAndBelowTheFixedParts) {
    // A wide screen: the pages are plain integers, far beyond 32767.
    VehicleLayout wide = VehicleDesign();
    wide.scaleWidth = 60000;
    wide.scaleHeight = 40000;
    ArrangeVehicleWindow(wide);
    // 17400 is 29 percent of 60000, the share of the tree; what is left for the page is 42500.
    EXPECT_EQ(wide.picOther.width, 60000 - 50 - 17400 - 50);
    EXPECT_EQ(wide.picOther.height, 40000 - 760 - 100 - 955);

    // Too small for the fixed parts: a step giving a negative size keeps
    // the previous value, and later steps read that.
    VehicleLayout small = VehicleDesign();
    small.scaleWidth = 3000;
    small.scaleHeight = 1500;
    ArrangeVehicleWindow(small);
    EXPECT_EQ(small.TreeView.height, VehicleDesign().TreeView.height);
    // In the design the data control starts at the tree's lower edge, so its place here shows that
    // a later step did read the kept tree height.
    EXPECT_NEAR(small.dtaVehicleData.top, 450 + 315 + 1905, 0.01);
    EXPECT_EQ(small.picOther.height, VehicleDesign().picOther.height);
    EXPECT_GE(small.imgOther[0].height, 0);
}

class VehicleWindowLayout : public VehicleFixture {};

TEST_F(VehicleWindowLayout, TheWindowFollowsItsSizeAndAMinimisedOneStaysPut) {
    frmVehicle& w = open();
    w.resize(1000, 700);
    QApplication::processEvents();
    const QRect tree = w.TreeView->geometry();
    EXPECT_NEAR(tree.width(), w.inner->width() * 0.29, 1.0);
    // QRect::right() is the last pixel inside, one less than left plus width. At 96 dpi 20 twips
    // are 1.33 pixels, hence about 2 off the width, with 1 pixel of tolerance.
    EXPECT_NEAR(w.cmdNew->geometry().right(), w.inner->width() - 2, 1); // 20 twips from the edge
    EXPECT_EQ(w.picPictures->width(), w.picOther->width());

    w.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // Resizes the inner area directly, which would move the tree if the arrangement ran while the
    // window is minimised.
    w.inner->resize(400, 300); // as a minimised window may report
    EXPECT_EQ(w.TreeView->geometry(), tree);
}

} // namespace
