#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "programs/contacts/ContactsLayout.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/contacts/ContactsFixture.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Twips = std::optional<double>; // empty: the layout leaves it as it was

struct ExpectedBox {
    const char* name;
    ScreenBox ContactsLayout::*box;
    Twips left, top, width, height;
};

// The arrangement of the window's designed inner size, normal state.
const ExpectedBox designTable[] = {
    {"rtbInfo", &ContactsLayout::rtbInfo, 0, 2294, 2252.25, 2206},
    {"SSTab1", &ContactsLayout::SSTab1, 2252, 335, 6632, 4185},
    {"TreeView", &ContactsLayout::TreeView, 8894, 650, 1821, 3555},
    {"dtaContactsData", &ContactsLayout::dtaContactsData, 8894, 4205, 1821, {}},
    {"cmdAll", &ContactsLayout::cmdAll, 8894, 335, 355.25, {}},
    {"cmdBusiness", &ContactsLayout::cmdBusiness, 9249.25, 335, 565.25, {}},
    {"cmdCategory", &ContactsLayout::cmdCategory, 9814.5, 335, 515.25, {}},
    {"cmdPrivate", &ContactsLayout::cmdPrivate, 10329.75, 335, 395.25, {}},
    {"cmdColor", &ContactsLayout::cmdColor, 10320, 0, {}, {}},
    {"cmdTree", &ContactsLayout::cmdTree, 8640, 0, {}, {}},
    {"lblTitle", &ContactsLayout::lblTitle, 2352, {}, {}, {}},
    {"txtFullName", &ContactsLayout::txtFullName, 3012, {}, 5578, {}},
    {"cmdNew", &ContactsLayout::cmdNew, 10030, 5225, {}, {}},
    {"panCheckBoxes", &ContactsLayout::panCheckBoxes, 0, 4650, {}, {}},
    {"panSearch", &ContactsLayout::panSearch, 7720, 4540, {}, {}},
    {"panEmail", &ContactsLayout::panEmail, 30, 350, 6552, 3785},
    {"panDates", &ContactsLayout::panDates, 30, 350, 6552, 3785},
    {"panOther", &ContactsLayout::panOther, 30, 350, 6552, 3785},
    {"panPrivate", &ContactsLayout::panPrivate, 50, 350, 6552, 3535},
    {"lstCategories", &ContactsLayout::lstCategories, 4914.8, 650, 3979.2, 3555},
};

void expectTable(const ContactsLayout& s, const ContactsLayout& before) {
    for (const ExpectedBox& row : designTable) {
        const ScreenBox& box = s.*row.box;
        const ScreenBox& was = before.*row.box;
        EXPECT_NEAR(box.left, row.left.value_or(was.left), 1e-9) << row.name;
        EXPECT_NEAR(box.top, row.top.value_or(was.top), 1e-9) << row.name;
        EXPECT_NEAR(box.width, row.width.value_or(was.width), 1e-9) << row.name;
        EXPECT_NEAR(box.height, row.height.value_or(was.height), 1e-9) << row.name;
    }
    EXPECT_NEAR(s.picPictures.width, 6522, 1e-9);
    EXPECT_NEAR(s.picPictures.height, 3785, 1e-9);
}

ContactsLayout laidOut(ContactsLayout s, double width, double height, bool maximised = false) {
    s.scaleWidth = width;
    s.scaleHeight = height;
    s.maximised = maximised;
    SizeContactsPage(s);
    return s;
}

TEST(ContactsLayout, TheDesignedInnerSizeGivesTheDesignTable) {
    // Laid out at another size first: every place of the table is worked
    // out again, none is left over from before.
    const ContactsLayout elsewhere = laidOut(ContactsDesign(), 16000, 9500);
    const ContactsLayout s = laidOut(elsewhere, 10725, 5985);
    expectTable(s, elsewhere);
    EXPECT_FALSE(s.fraDirections.visible);

    // The bottom row spans 10160 twips; the frames are centred in their panels.
    EXPECT_NEAR(s.cmdNew.right() - s.cmdImportAll.left, 10160, 1e-9);
    EXPECT_NEAR(s.fraPrivate.left, (6552 - 6405) / 2.0, 1e-9);
    EXPECT_NEAR(s.addressFrames[3].left, (6552 - 6435) / 2.0, 1e-9);
    // The sort-name line at the foot of the Name page.
    EXPECT_NEAR(s.lblSortName1.top, 4185 - 195 - 70, 1e-9);
    EXPECT_NEAR(s.lblSortname.left, 1100, 1e-9);
    EXPECT_NEAR(s.lblSortname.width, 6482 - 1100, 1e-9);

    // A second pass at the same size changes nothing.
    const ContactsLayout again = laidOut(s, 10725, 5985);
    for (const ExpectedBox& row : designTable) {
        EXPECT_EQ((again.*row.box).left, (s.*row.box).left) << row.name;
        EXPECT_EQ((again.*row.box).width, (s.*row.box).width) << row.name;
    }
}

TEST(ContactsLayout, ARefusedSizeKeepsItsValueAndTheLaterStepsReadIt) {
    const ContactsLayout design = ContactsDesign();

    // 8000 wide: the tree's width would be negative; the filter buttons and
    // the navigator are sized from the width it kept.
    const ContactsLayout narrow = laidOut(design, 8000, 5985);
    EXPECT_EQ(narrow.TreeView.width, 1821);
    EXPECT_NEAR(narrow.TreeView.left, 1680 + 6632 + 10, 1e-9);
    EXPECT_EQ(narrow.dtaContactsData.width, 1821);
    EXPECT_NEAR(narrow.cmdAll.width, 1821 / 4.0 - 100, 1e-9);
    EXPECT_NEAR(narrow.cmdPrivate.right() - narrow.cmdAll.left, 1821 + 10, 1e-9);
    EXPECT_EQ(narrow.SSTab1.width, 6632);
    EXPECT_NEAR(narrow.txtFullName.width, 5915 - 2440 - 50, 1e-9);
    EXPECT_LT(narrow.cmdImportAll.left, 0); // off the left edge, as designed

    // 3000 wide and 1500 high: the full-name box and the card keep their
    // sizes; the card's kept height places the pages and the tree.
    const ContactsLayout tall = laidOut(design, 16000, 9500);
    const ContactsLayout tiny = laidOut(tall, 3000, 1500);
    EXPECT_EQ(tiny.txtFullName.width, tall.txtFullName.width);
    EXPECT_EQ(tiny.SSTab1.height, tall.SSTab1.height);
    EXPECT_EQ(tiny.TreeView.width, tall.TreeView.width);
    EXPECT_NEAR(tiny.panEmail.height, tall.SSTab1.height - 400, 1e-9);
    EXPECT_NEAR(tiny.TreeView.height, tiny.SSTab1.bottom() - tiny.TreeView.top - 315, 1e-9);
    EXPECT_NEAR(tiny.cmdNew.top, 1500 - 750 - 10, 1e-9);
    EXPECT_NEAR(tiny.panCheckBoxes.top, 1500 - 1335, 1e-9);
    EXPECT_NEAR(tiny.rtbInfo.width, 630, 1e-9);
    EXPECT_NEAR(tiny.SSTab1.left, 630, 1e-9);
}

TEST(ContactsLayout, TheDirectionsShowOnlyInAMaximisedWindow) {
    const ContactsLayout maximised = laidOut(ContactsDesign(), 19200, 12000, true);
    EXPECT_TRUE(maximised.fraDirections.visible);
    EXPECT_NEAR(maximised.fraDirections.top, 1620 + 1665 + 50, 1e-9);
    EXPECT_NEAR(maximised.cmdPrintDirections.left, 6405 - 50 - 1965, 1e-9);
    EXPECT_NEAR(maximised.cmdEmailDirections.left, 6405 - 50 - 1965 - 50 - 1965, 1e-9);
    EXPECT_NEAR(maximised.rtbDirections.height, 1665 - 345 - 50 - 20 - 200, 1e-9);
    EXPECT_FALSE(laidOut(maximised, 19200, 12000).fraDirections.visible);
}

class ContactsWindowLayout : public ContactsWindowFixture {
protected:
    // Sizes the window so that its inner area has the given size.
    void setInnerSize(frmContacts& w, QSize inner) {
        QApplication::processEvents();
        w.resize(inner + (w.size() - w.centralWidget()->size()));
        QApplication::processEvents();
        ASSERT_EQ(w.centralWidget()->size(), inner);
    }
    // Where a control lies in the card, or in its own container.
    static QRect inCard(const frmContacts& w, const QWidget* control) {
        return {control->mapTo(w.SSTab1, QPoint()), control->size()};
    }
};

TEST_F(ContactsWindowLayout, TheControlsLandWhereTheTableSays) {
    frmContacts& w = open();
    setInnerSize(w, twipsRect(0, 0, 10725, 5985).size());
    w.SizePage();
    const std::pair<QWidget*, QRect> expected[] = {
        {w.SSTab1, twipsRect(2252, 335, 6632, 4185)},
        {w.TreeView, twipsRect(8894, 650, 1821, 3555)},
        {w.dtaContactsDataNavigator, twipsRect(8894, 4205, 1821, 315)},
        {w.cmdBusiness, twipsRect(9249.25, 335, 565.25, 315)},
        {w.cmdColor, twipsRect(10320, 0, 405, 315)},
        {w.cmdTree, twipsRect(8640, 0, 405, 315)},
        {w.txtFullName, twipsRect(3012, 0, 5578, 315)},
        {w.cmdNew, twipsRect(10030, 5225, 675, 750)},
        {w.cmdImportAll, twipsRect(545, 5225, 675, 750)},
        {w.panCheckBoxes, twipsRect(0, 4650, 1815, 1335)},
        {w.panSearch, twipsRect(7720, 4540, 2955, 405)},
        {w.dtaGeneralNavigator, twipsRect(5705, 4540, 1995, 405)},
        {w.lstCategories, twipsRect(4914.8, 650, 3979.2, 3555)},
    };
    for (const auto& [control, place] : expected)
        EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
    // The pages' contents are measured from the card's corner.
    EXPECT_EQ(inCard(w, w.panPrivate), twipsRect(50, 350, 6552, 3535));
    EXPECT_EQ(inCard(w, w.panEmail), twipsRect(30, 350, 6552, 3785));
    EXPECT_EQ(inCard(w, w.panAddress), twipsRect(30, 350, 6552, 3785));
    EXPECT_EQ(inCard(w, w.txtNotes), twipsRect(50, 680, 6552, 3455));
    // The album page, shown, lays its slots out for the size it was given.
    w.SSTab1->setCurrentIndex(6);
    QApplication::processEvents();
    EXPECT_EQ(inCard(w, w.picPictures), twipsRect(30, 350, 6522, 3785));
    // (within a pixel: the page measures its own size in whole pixels)
    const QRect caption = w.txtCaption[0]->geometry();
    EXPECT_EQ(caption.x(), twipsToPixels(30));
    EXPECT_NEAR(caption.y(), twipsToPixels(10 + 1342.5 + 50), 1);
    EXPECT_EQ(caption.width(), twipsToPixels(2124));
    EXPECT_NEAR(w.txtCaption[4]->x(), twipsToPixels(30 + 2124 + 30), 1);
    EXPECT_EQ(w.fraPrivate->x(), twipsToPixels(73.5));
    EXPECT_TRUE(w.fraDirections->isHidden());
}

TEST_F(ContactsWindowLayout, MaximisedTheWindowShowsTheDirectionsAndNormalHidesThem) {
    frmContacts& w = open();
    w.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_FALSE(w.fraDirections->isHidden());
    w.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_TRUE(w.fraDirections->isHidden());
}

} // namespace
