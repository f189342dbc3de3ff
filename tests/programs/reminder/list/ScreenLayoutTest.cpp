/*
 * Checks the main window's layout and its toolbar rules as plain calculations, without creating a
 * window. A test builds a MainScreen at design size and passes it to ArrangeScreen, which changes
 * the boxes in place and returns flags for further work on the card and pictures. Expected boxes
 * are mostly written as sums of the design sizes, in twips, so each number can be traced to a bar
 * or margin. The toolbar tests turn a small state record into one visible flag per button and
 * compare the keys that remain.
 */
#include "programs/reminder/list/MainScreenLayout.h"
#include "programs/reminder/list/RecordToolbar.h"

#include <QIcon>

#include <gtest/gtest.h>

namespace {

// The window at its design size, each bar and box at its design height.
MainScreen designMainScreen(double sw = 11655, double sh = 7785) {
    // The boxes of the working area start at sizes that mostly differ from the arranged ones, so a
    // box that a category fails to place shows up in the comparison.
    MainScreen s;
    s.scaleWidth = sw;
    s.scaleHeight = sh;
    // Wider than the window on purpose: a box measured from the screen can be told from one
    // measured from the window.
    s.screenWidth = 19200;
    s.panTopPanel.height = 540;
    s.TB2.height = 360;
    s.Picture1.height = 300;
    s.lblCategory.width = 1500;
    s.Label7.width = 800;
    s.cmdJotter.width = 315;
    s.StatusBar1.height = 330;
    s.panInfo = {2700, 0, 4000, 330};
    s.txtSearch.width = 2400;
    s.cmdSearchPrevious.width = s.cmdSearchNext.width = 330;
    s.TB = {5430, 3540, 6120, 360};
    s.lblName.height = 375;
    s.cmdEdit = {1020, 5730, 315, 315};
    s.picImage.width = 1800;
    s.lv = {50, 1590, 11000, 3000};
    s.grdData = {0, 1560, 11555, 3000};
    s.TreeView = {50, 1200, 4662, 4000};
    s.rtbInfo = {5000, 4000, 6000, 2000};
    s.gridColumnWidths = {1000, 4000, 1500, 1200, 800, 900};
    return s;
}

struct TwipsBox {
    double left, top, width, height;
};

// The control's name and the category go into each message, since one loop checks many boxes of
// many categories.
void expectScreenBox(const ScreenBox& box, TwipsBox r, const char* name, const QString& code) {
    EXPECT_DOUBLE_EQ(box.left, r.left) << name << " " << code.toStdString();
    EXPECT_DOUBLE_EQ(box.top, r.top) << name << " " << code.toStdString();
    EXPECT_DOUBLE_EQ(box.width, r.width) << name << " " << code.toStdString();
    EXPECT_DOUBLE_EQ(box.height, r.height) << name << " " << code.toStdString();
}

// Changes the screen it is given and returns the calls. A second call on the same screen starts
// from what the first one left.
ScreenCalls arrangeFor(MainScreen& s, const QString& code, double pictures = 0) {
    ArrangeInputs in;
    in.category = code;
    in.pictureCount = pictures;
    in.dateFormat = QStringLiteral("dd/mm/yyyy");
    return ArrangeScreen(s, in);
}

} // namespace

TEST(ScreenLayout, CommonBarsCardAndCalendarAtDesignSize) {
    MainScreen s = designMainScreen();
    arrangeFor(s, "All");
    // The three bars stack without gaps: 540, then 540 + 360 = 900, then 900 + 300 = 1200, which
    // is where the working area starts in the cases further down.
    expectScreenBox(s.panTopPanel, {0, 0, 11655, 540}, "panTopPanel", "All");
    expectScreenBox(s.TB2, {0, 540, 11655, 360}, "TB2", "All");
    expectScreenBox(s.Picture1, {0, 900, 11655, 300}, "Picture1", "All");
    // Centred by taking half the label's width of 1500 from the middle of the window.
    EXPECT_DOUBLE_EQ(s.lblCategory.left, 11655 / 2.0 - 750);
    EXPECT_DOUBLE_EQ(s.Label7.left, 11655 - 50 - 800 - 100);
    EXPECT_DOUBLE_EQ(s.cmdJotter.left, s.Label7.left - 315 - 200);
    // The card ends exactly on the status bar: 5505 + 1950 = 7455, and 7785 - 330 is the same.
    expectScreenBox(s.picDetails, {11655 / 2.0 - 11655 * 0.33, 5505, 11655 * 0.66, 1950},
                    "picDetails", "All");
    // The 660 is room for the two search buttons of 330 each, the first of which starts right
    // where the box ends.
    EXPECT_DOUBLE_EQ(s.txtSearch.left, 11655 - 50 - 2400 - 660);
    EXPECT_DOUBLE_EQ(s.cmdSearchPrevious.left, s.txtSearch.left + 2400);
    // The info panel fills the space from its own left edge to the search box: 8545 - 50 - 2700 =
    // 5795.
    EXPECT_DOUBLE_EQ(s.panInfo.width, s.txtSearch.left - 50 - 2700);
    // Centred left of the card in the reminder views.
    EXPECT_DOUBLE_EQ(s.picCalendar.left, s.picDetails.left / 2 - 1000);
    // The middle of the card, 5505 + 975, less half the calendar's height of 1700, gives 5630.
    EXPECT_DOUBLE_EQ(s.picCalendar.top, 5505 + 975 - 850);
    EXPECT_FALSE(s.cmdEdit.visible);
    // The button is placed although it is hidden in this view.
    EXPECT_DOUBLE_EQ(s.cmdEdit.left, 11655 - 20 - 315);
    EXPECT_DOUBLE_EQ(s.cmdEdit.top, s.TB.top);
}

TEST(ScreenLayout, WorkingControlsOfOneCodePerGroup) {
    // A left margin, the tree at 45 percent of the width and a gap: 50 + 5244.75 + 50 = 5344.75.
    const double r = 50 + 11655 * 0.45 + 50; // the right-hand column
    struct Case {
        const char* code;
        std::vector<std::pair<const char*, TwipsBox>> boxes;
    };
    // Each case lists only the boxes worth checking for its code; the others are not compared. In
    // "K" the right-hand column is split at 45 percent of the height: pictures from 1200 to
    // 3503.25, then the toolbar of 360, the name of 375 and the text down to the status bar. In
    // "W" the name box alone is measured from the screen width of 19200.
    const Case cases[] = {
        {"BE", {{"TB", {0, 1200, 11655, 360}}, {"lv", {50, 1590, 11555, 5505 - 1590}}}},
        {"G",
         {{"TB", {0, 1200, 11655, 360}},
          {"grdData", {0, 1560, 11605, 5505 - 1560}},
          {"picDetails", {11655 / 2.0 - 11655 * 0.33, 5505, 11655 * 0.66, 1950}}}},
        {"N",
         {{"grdData", {0, 1560, 11605, 5505 - 1560}},
          {"picDetails", {2050, 5505, 11655 * 0.66, 1950}},
          {"picCalendar", {50, 7785 - 330 - 1700, 2000, 1700}}}},
        {"K",
         {{"TB", {r, 7785 * 0.45, 11655 - 20 - r, 360}},
          {"TreeView", {50, 1200, 11655 * 0.45, 5755 - 1200 - 20}},
          {"lblName", {r, 7785 * 0.45 + 360, 11655 - 20 - r, 375}},
          {"rtbInfo", {r, 7785 * 0.45 + 735, 11655 - r - 50, 7785 - 330 - (7785 * 0.45 + 735)}},
          {"picPictures", {r, 1200, 11655 - r, 7785 * 0.45 - 1200}},
          {"picDetails", {2050, 5755, r - 2050 - 50, 1700}}}},
        {"all", // codes match exactly: lower case takes the module layout
         {{"TreeView", {50, 1200, 11655 * 0.45, 5755 - 1200 - 20}}}},
        {"P",
         {{"TB", {r, 7785 * 0.5, 11655 - r, 360}},
          {"TreeView", {50, 1200, 11655 * 0.45, 5755 - 1200}}}},
        {"L", {{"lblName", {r + 50, 7785 * 0.45 + 360, 11655 - 20 - r, 375}}}},
        {"Y",
         {{"TB", {r, 1200, 11655 - r - 100, 360}},
          {"lblName", {r, 1560, 11655 - r, 375}},
          {"rtbInfo", {r, 1935, 11655 - r - 100, 7785 - 330 - 1935}},
          {"TreeView", {50, 1200, 11655 * 0.45, 5755 - 1200}}}},
        {"W",
         {{"TB", {0, 1200, 11635, 360}},
          {"TreeView", {50, 1560, 11655 * 0.45, 5505 - 1560}},
          {"lblName", {r, 1560, 19200 - r, 375}},
          {"rtbInfo", {r, 1935, 11655 - r - 50, 7785 - 330 - 1935}}}},
        {"R",
         {{"TreeView", {50, 1200, 4662, 5755 - 1200}},
          {"picDetails", {4712, 1200, 11655 - 4712 - 50, 1400}},
          {"TB", {4762, 2600, 11655 - 4762, 360}},
          {"rtbInfo", {4762, 2960, 11655 - 4762 - 100, 7785 - 500 - 2960}}}},
    };
    for (const Case& c : cases) {
        // A new screen for each code, because arranging changes it and the boxes of the code
        // before would otherwise remain.
        MainScreen s = designMainScreen();
        arrangeFor(s, c.code);
        // Maps the names used in the table to the boxes of this pass's screen. A name missing here
        // makes at() throw instead of passing unnoticed.
        const std::map<std::string, const ScreenBox*> boxes = {{"TB", &s.TB},
                                                               {"lv", &s.lv},
                                                               {"grdData", &s.grdData},
                                                               {"TreeView", &s.TreeView},
                                                               {"lblName", &s.lblName},
                                                               {"rtbInfo", &s.rtbInfo},
                                                               {"picPictures", &s.picPictures},
                                                               {"picDetails", &s.picDetails},
                                                               {"picCalendar", &s.picCalendar}};
        for (const auto& [name, rect] : c.boxes)
            expectScreenBox(*boxes.at(name), rect, name, c.code);
    }
}

TEST(ScreenLayout, GridSettingsFollowTheCategory) {
    MainScreen s = designMainScreen();
    // Columns count from 0. Columns 2 to 4 keep their 1500, 1200 and 800, so column 1 gets 11605 -
    // 700 - 3500 = 7405.
    arrangeFor(s, "F");
    EXPECT_EQ(s.grid.caption, "FILE BACKUP");
    EXPECT_TRUE(s.grid.allowDelete);
    EXPECT_FALSE(s.grid.allowAddNew || s.grid.allowUpdate);
    EXPECT_EQ(s.grid.toolTip, "DOUBLE CLICK TO EDIT");
    // FILE NAME takes what columns 2 to 4 leave.
    EXPECT_DOUBLE_EQ(s.grid.columns[1].width, 11605 - 700 - (1500 + 1200 + 800));
    EXPECT_TRUE(s.grid.columns[1].centred);

    // Started afresh so that no grid setting of the file backups is carried into the journal.
    s = designMainScreen();
    arrangeFor(s, "J");
    EXPECT_EQ(s.grid.rowHeight, 900);
    EXPECT_EQ(s.grid.columns[2].caption, "NOTES");
    EXPECT_TRUE(s.grid.columns[2].wrap);
    // The format is the one arrangeFor passes in, so the date column follows the caller's setting.
    EXPECT_EQ(s.grid.columns[1].numberFormat, "dd/mm/yyyy");

    s = designMainScreen();
    arrangeFor(s, "G");
    // The text column takes the rest again: 11605 - 700 - 1300 - 1200 = 8405.
    EXPECT_DOUBLE_EQ(s.grid.columns[3].width, 11605 - 700 - 1300 - 1200);
    EXPECT_TRUE(s.grid.columns[2].checkBox);
    EXPECT_TRUE(s.grid.allowAddNew && s.grid.allowDelete && s.grid.allowUpdate);
}

TEST(ScreenLayout, GridResetMovesNothingOfTheWorkingArea) {
    MainScreen s = designMainScreen();
    // Switched on beforehand, so the check at the end can see that the grid was really reset.
    s.grid.allowDelete = true;
    // A full copy taken before the call; the four boxes must come out exactly as they went in.
    const MainScreen before = s;
    arrangeFor(s, "H");
    for (auto [after, was] : {std::pair{&s.lv, &before.lv},
                              {&s.grdData, &before.grdData},
                              {&s.TreeView, &before.TreeView},
                              {&s.rtbInfo, &before.rtbInfo}}) {
        EXPECT_EQ(after->left, was->left);
        EXPECT_EQ(after->top, was->top);
        EXPECT_EQ(after->width, was->width);
        EXPECT_EQ(after->height, was->height);
    }
    EXPECT_FALSE(s.grid.allowDelete);
    EXPECT_FALSE(s.grid.changed);
}

TEST(ScreenLayout, ATinyWindowGivesNoNegativeSize) {
    for (const char* code : {"All", "G", "F", "J", "N", "R", "W", "Y", "P", "L", "K", "H"}) {
        // At a height of 1500 the status bar would start at 1170, above the 1200 where the working
        // area begins. A plain subtraction would then give a negative height, so the layout has to
        // limit its sizes.
        MainScreen s = designMainScreen(2000, 1500);
        arrangeFor(s, code);
        for (const ScreenBox* b :
             {&s.TB, &s.lv, &s.grdData, &s.TreeView, &s.lstCategories, &s.rtbInfo, &s.lblName,
              &s.picPictures, &s.picDetails, &s.panInfo})
            EXPECT_TRUE(b->width >= 0 && b->height >= 0) << code;
        EXPECT_GE(s.lvColumn3, 0) << code;
        // Column widths may go down to -1, unlike the boxes, whose lower limit is 0.
        for (const GridColumnSetting& c : s.grid.columns)
            EXPECT_GE(c.width, -1) << code;
    }
}

TEST(ScreenLayout, PictureOrColourBehindTheWindow) {
    MainScreen s = designMainScreen();
    s.screenBackColour = 0x80FF80;
    arrangeFor(s, "All");
    EXPECT_EQ(s.backColour, 0x80FF80);
    EXPECT_TRUE(s.cmdColorEnabled);
    // The same screen is arranged again with only this flag changed. The chosen colour then gives
    // way to white and the colour button is disabled.
    s.hasBackgroundPicture = true;
    arrangeFor(s, "All");
    EXPECT_EQ(s.backColour, 0xFFFFFF);
    EXPECT_FALSE(s.cmdColorEnabled);
}

TEST(ScreenLayout, CardCallsFollowTheCategoryAndThePictures) {
    MainScreen s = designMainScreen();
    // One picture is enough for the strip, none hides it.
    EXPECT_FALSE(arrangeFor(s, "K", 0).showPictureStrip);
    EXPECT_TRUE(arrangeFor(s, "K", 1).showPictureStrip);
    EXPECT_TRUE(arrangeFor(s, "R").recipeCard);
    // Read straight after the recipe view was arranged, since the next call may change the border
    // again.
    EXPECT_FALSE(s.picDetailsBorder);
    EXPECT_FALSE(arrangeFor(s, "G").clearDetailCard);
    EXPECT_TRUE(arrangeFor(s, "N").clearDetailCard);
    // Built by hand because arrangeFor does not set the picture background. Even with it on, only
    // "Q" and "P" of these five codes show the random picture.
    ArrangeInputs in;
    in.pictureBackgroundOn = true;
    for (const auto& [code, shown] :
         {std::pair{"All", false}, {"G", false}, {"Q", true}, {"P", true}, {"Y", false}}) {
        in.category = code;
        EXPECT_EQ(ArrangeScreen(s, in).showRandomViewPicture, shown) << code;
    }
}

// ---- the record toolbar --------------------------------------------------------

namespace {

// Buttons count from 1, so entry 0 of both arrays is skipped. A button without a key, such as a
// separator, is left out of the result even when it is visible.
QStringList shownKeys(const RecordToolbarState& state) {
    const auto visible = RecordToolbarVisibility(state);
    QStringList keys;
    for (int i = 1; i <= RecordToolbarButtonCount; ++i)
        if (visible[std::size_t(i)] && *RecordToolbarButtons()[std::size_t(i)].key)
            keys << QLatin1String(RecordToolbarButtons()[std::size_t(i)].key);
    return keys;
}

// The one row count is used for both the list and the grid, so a case need not say which of them
// its category reads. A recipe counts as selected only under the code "R".
RecordToolbarState toolbarState(const char* code, bool selected = false, int rows = 0,
                                double pictures = 0, const char* sound = "") {
    RecordToolbarState s;
    s.category = code;
    s.recordSelected = selected;
    s.listRows = s.gridRows = rows;
    s.pictureCount = pictures;
    s.soundFile = sound;
    s.recipeSelected = selected && QLatin1String(code) == QLatin1String("R");
    return s;
}

// In toolbar order, since the key lists are compared with their order and not as sets.
const QStringList kPeriodKeys = {"Period",    "Calendar", "Yesterday", "Today",     "Tomorrow",
                                 "LastWeek",  "ThisWeek", "NextWeek",  "LastMonth", "ThisMonth",
                                 "NextMonth", "LastYear", "ThisYear",  "NextYear",  "AllRecords"};
const QStringList kPictureKeys = {"Slide", "First", "Previous", "Next", "Last"};

} // namespace

TEST(RecordToolbar, ShownButtonsByCategoryAndState) {
    struct Case {
        RecordToolbarState state;
        QStringList keys;
    };
    // What shows a button differs by category: "W" gets Print from a selected record, "G" gets it
    // from having rows. The paging keys need at least two pictures: "K" with one shows none of
    // them, with two it shows all five. "EX" shows no keys even with a record selected.
    const Case cases[] = {
        {toolbarState("W"), {"New", "Edit"}},
        {toolbarState("W", true), {"New", "Print", "Edit"}},
        {toolbarState("G"), {"New"}},
        {toolbarState("G", false, 3), {"New", "Delete", "Print", "Edit"}},
        // Print does nothing for the file backups and the journal: hidden.
        {toolbarState("F", false, 3), {"New", "Delete", "Edit"}},
        {toolbarState("J", true, 3), {"New", "Delete", "Edit"}},
        {toolbarState("R", true), {"New", "Print", "Word", "Save", "Edit", "Category", "Source"}},
        {toolbarState("R"), {"New", "Print", "Category", "Source"}},
        {toolbarState("K", true, 0, 1), {"New", "Edit", "All", "Category"}},
        {toolbarState("K", true, 0, 2),
         QStringList{"New", "Edit", "All", "Category"} + kPictureKeys},
        {toolbarState("O", false, 0, 3), QStringList{"New"} + kPictureKeys},
        {toolbarState("L", false, 0, 0, "/x/bell.wav"), {"New", "All", "Category", "Sound"}},
        {toolbarState("L", true), {"New", "Print", "Edit", "All", "Category"}},
        {toolbarState("Q"), {"New", "PictureBack"}},
        {toolbarState("P"), {"New", "All", "Category", "Business", "Private", "PictureBack"}},
        {toolbarState("C", true),
         {"New", "Edit", "All", "Category", "Business", "Private", "PictureBack"}},
        {toolbarState("All", false, 4), QStringList{"New", "Print"} + kPeriodKeys},
        {toolbarState("All"), QStringList{"New"} + kPeriodKeys},
        {toolbarState("A", true, 4), QStringList{"New"} + kPeriodKeys},
        {toolbarState("AB"), QStringList{"New"} + kPeriodKeys},
        {toolbarState("EX", true), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownKeys(c.state), c.keys)
            << c.state.category.toStdString() << " selected " << c.state.recordSelected;
}

TEST(RecordToolbar, SeparatorsAlwaysShowAndEditMirrorsButtonSeven) {
    // "EX" has no visible keys at all, so whatever is still visible here must be a separator.
    const auto visible = RecordToolbarVisibility(toolbarState("EX"));
    EXPECT_TRUE(visible[6] && visible[14]);
    EXPECT_FALSE(visible[7]);
    EXPECT_TRUE(RecordToolbarVisibility(toolbarState("W"))[7]);
}

TEST(RecordToolbar, TheDesignTableAndTheDropDown) {
    const auto& b = RecordToolbarButtons();
    // The texts are compared exactly, with their blanks and their spelling, so a change to the
    // table has to be made here too.
    EXPECT_STREQ(b[1].toolTip, " Create a New Record in this Category ");
    EXPECT_STREQ(b[10].toolTip, " DisplayContacts by Business ");
    EXPECT_EQ(b[20].style, ToolbarButtonStyle::DropDown);
    EXPECT_STREQ(b[35].description, " Toggle Picture Background Picture ");
    // The drop-down has one entry fewer than the fifteen period keys. It also runs the other way
    // round: "All Records" comes first and "Calendar" last, while on the bar Calendar stands near
    // the front and AllRecords at the end.
    EXPECT_EQ(PeriodDropDownItems().size(), 14);
    EXPECT_EQ(PeriodDropDownItems().front(), "All Records");
    EXPECT_EQ(PeriodDropDownItems().back(), "Calendar");
    for (int i = 1; i <= RecordToolbarButtonCount; ++i)
        if (*b[std::size_t(i)].key) {
            // An icon is required of each button that has a key; those without one are passed
            // over.
            EXPECT_FALSE(RecordToolbarIcon(QLatin1String(b[std::size_t(i)].key)).isNull()) << i;
        }
}
