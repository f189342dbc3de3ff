/*
 * Works out where the main window's controls go for a category, purely as numbers in a MainScreen.
 * ArrangeScreen first applies the reset common to all categories, then the arrangement of the
 * category's group, and last places the edit button. Later steps read boxes that earlier ones have
 * placed, so the order of the assignments matters throughout. Work that is more than geometry,
 * such as clearing the detail card, is handed back to the caller as flags in ScreenCalls.
 */
#include "programs/reminder/list/MainScreenLayout.h"

#include <QStringList>

#include <algorithm>

namespace {

// In a small window the subtractions can drop below zero. A list given the window width less 100
// would come to -40 in a window 60 wide; it gets 0 instead.
double atLeastZero(double v) {
    return std::max(0.0, v);
}

void setWidth(ScreenBox& b, double w) {
    b.width = atLeastZero(w);
}

void setHeight(ScreenBox& b, double h) {
    b.height = atLeastZero(h);
}

GridColumnSetting hiddenColumn(int column) {
    GridColumnSetting c;
    c.column = column;
    c.visible = false;
    return c;
}

GridColumnSetting shownColumn(int column, double width, const QString& caption = {},
                              const QString& numberFormat = {}) {
    GridColumnSetting c;
    c.column = column;
    c.width = width;
    c.caption = caption;
    c.numberFormat = numberFormat;
    return c;
}

GridColumnSetting centred(GridColumnSetting c) {
    c.centred = true;
    return c;
}

// A column for which no width is known yet counts as 0, so the column that fills the rest simply
// comes out wider.
double columnWidth(const MainScreen& s, int column) {
    return column < int(s.gridColumnWidths.size()) ? s.gridColumnWidths[column] : 0;
}

// Categories that share an arrangement share a group. GridReset has none of its own and keeps what
// commonReset leaves.
enum class Group {
    Reminders,
    FileBackup,
    ToDo,
    GridReset,
    Journal,
    Notes,
    Recipes,
    Passwords,
    HowTo,
    Contacts,
    Profile,
    Modules
};

// Codes are compared exactly, case included. One that matches nothing, an empty one too, falls
// through to the module layout.
Group groupOf(const QString& code) {
    if (IsReminderLayout(code))
        return Group::Reminders;
    if (code == QLatin1String("F"))
        return Group::FileBackup;
    if (code == QLatin1String("G"))
        return Group::ToDo;
    if (code == QLatin1String("H"))
        return Group::GridReset;
    if (code == QLatin1String("J"))
        return Group::Journal;
    if (code == QLatin1String("N"))
        return Group::Notes;
    if (code == QLatin1String("R"))
        return Group::Recipes;
    if (code == QLatin1String("W"))
        return Group::Passwords;
    if (code == QLatin1String("Y"))
        return Group::HowTo;
    static const QStringList contacts = {"P", "C", "D", "T", "X"};
    if (contacts.contains(code))
        return Group::Contacts;
    if (code == QLatin1String("L"))
        return Group::Profile;
    return Group::Modules;
}

// Brings the shared controls to a known state before a group changes them. It doesn't place TB,
// TreeView, rtbInfo or the grid, so those keep their earlier values unless the group's function
// sets them.
void commonReset(MainScreen& s, const QString& category) {
    const double sw = s.scaleWidth;
    const double sh = s.scaleHeight;
    s.lblPicCaption.visible = false;
    s.lblNameToolTip.clear();
    s.picPictures.visible = false;

    if (s.hasBackgroundPicture) {
        s.backColour = 0xFFFFFF;
        s.cmdColorEnabled = false;
    } else {
        s.backColour = s.screenBackColour;
        s.cmdColorEnabled = true;
    }
    // Drops the previous category's captions, columns and edit rights, so that a group has to name
    // just what it wants.
    s.grid = GridSettings{};

    // The three top bars are stacked, each starting at the bottom of the one above. The groups
    // hang their own controls below Picture1, so a taller bar pushes everything down.
    s.panTopPanel.left = 0;
    s.panTopPanel.top = 0;
    setWidth(s.panTopPanel, sw);
    s.TB2.left = 0;
    setWidth(s.TB2, sw);
    s.TB2.top = s.panTopPanel.bottom();
    s.Picture1.left = 0;
    setWidth(s.Picture1, sw);
    s.Picture1.top = s.TB2.bottom();

    s.panShadowX.visible = false;
    s.panShadowY.visible = false;

    s.lblCategory.left = s.Picture1.width / 2 - s.lblCategory.width / 2;
    s.Label7.left = s.Picture1.width - 50 - s.Label7.width - 100;
    s.cmdJotter.left = s.Label7.left - s.cmdJotter.width - 200;

    // The detail card takes 66 percent of the width, centred. At 12000 it is 7920 wide and starts
    // at 6000 - 3960 = 2040. It rests on the status bar.
    setWidth(s.picDetails, sw * 0.66);
    s.picDetails.height = 1950;
    s.picDetails.top = sh - s.StatusBar1.height - 1950;
    s.picDetails.left = sw / 2 - s.picDetails.width / 2;
    s.picDetailsBorder = true;
    s.picDetails.visible = true;

    s.StatusBar1.left = 0;
    s.StatusBar1.top = sh - s.StatusBar1.height;
    setWidth(s.StatusBar1, sw);
    s.panInfo.top = 0;
    s.cmdSearchNext.visible = true;
    s.cmdSearchPrevious.visible = true;
    // Laid out from the right edge. With a width of 12000, a search box of 2000 and buttons of
    // 300, the box starts at 9350 and the buttons at 11350 and 11650, which leaves 50 free. The
    // message panel then gets what remains on the left.
    s.txtSearch.left = sw - 50 - s.txtSearch.width - 2 * s.cmdSearchPrevious.width;
    s.cmdSearchPrevious.left = s.txtSearch.right();
    s.cmdSearchNext.left = s.cmdSearchPrevious.left + s.cmdSearchNext.width;
    setWidth(s.panInfo, s.txtSearch.left - 50 - s.panInfo.left);

    // Comes after the detail card because the reminder layout centres the calendar beside it, and
    // before the groups because several of them line the card up with the calendar.
    PlaceMiniCalendar(s, category);
}

void arrangeReminders(MainScreen& s, ScreenCalls& calls) {
    const double sw = s.scaleWidth;
    s.cmdSearchNext.visible = false;
    s.cmdSearchPrevious.visible = false;
    s.TB.left = 0;
    setWidth(s.TB, sw);
    s.TB.top = s.Picture1.bottom();
    s.TB.visible = true;
    s.lv.left = 50;
    setWidth(s.lv, sw - 100);
    // 1590 as designed, but never over the record toolbar when the top
    // panel's buttons have wrapped onto a second row.
    s.lv.top = std::max(1590.0, s.TB.bottom());
    setHeight(s.lv, s.picDetails.top - s.lv.top);
    // The third column takes the rest of the list. For a list of 11900 with columns of 1500 and
    // 2000 that is 11900 - 3500 - 350 = 8050.
    s.lvColumn3 = atLeastZero(s.lv.width - s.lvColumn1 - s.lvColumn2 - 350);
    s.lv.visible = true;
    s.grdData.visible = false;
    s.rtbInfo.visible = false;
    calls.clearDetailCard = true;
}

// Stacks toolbar, grid and detail card and describes the grid's columns for four groups. The
// grid's height is whatever lies between the toolbar and the card, so the toolbar must be placed
// first.
void arrangeGridView(MainScreen& s, Group group, const QString& dateFormat, ScreenCalls& calls) {
    const double sw = s.scaleWidth;
    s.TB.left = 0;
    setWidth(s.TB, sw);
    s.TB.top = s.Picture1.bottom();
    s.TB.visible = true;
    s.grdData.top = s.TB.bottom();
    setWidth(s.grdData, sw - 50);
    setHeight(s.grdData, s.picDetails.top - s.grdData.top);
    // The calendar sits in the bottom left corner here, so the card moves to its right edge, 50 +
    // 2000 = 2050. The to-do list keeps the centred card.
    if (group != Group::ToDo)
        s.picDetails.left = s.picCalendar.right();

    GridSettings& g = s.grid;
    g.changed = true;
    const double gridWidth = s.grdData.width;
    // Gives one column the width the others leave over. For notes in a grid of 11950, the date
    // column's 1300 and an allowance of 700 leave 9950 for the text.
    auto widthLeft = [&](double used) { return atLeastZero(gridWidth - used); };
    switch (group) {
    case Group::Notes:
        g.caption = QStringLiteral("NOTES (double click on the Row selection arrow to edit)");
        g.rowHeight = 900;
        g.allowAddNew = g.allowDelete = g.allowUpdate = true;
        g.blueText = true;
        g.columns = {hiddenColumn(0), centred(shownColumn(1, 1300, {}, dateFormat)),
                     shownColumn(2, widthLeft(1300 + 700))};
        calls.clearDetailCard = true;
        break;
    case Group::Journal:
        g.caption = QStringLiteral("JOURNAL NOTE (select row and double click to edit)");
        g.rowHeight = 900;
        g.allowAddNew = g.allowDelete = g.allowUpdate = true;
        g.columns = {hiddenColumn(0), shownColumn(1, 1300, {}, dateFormat),
                     shownColumn(2, widthLeft(1300 + 700), QStringLiteral("NOTES"))};
        g.columns.back().wrap = true;
        calls.clearDetailCard = true;
        break;
    case Group::ToDo: {
        g.caption = QStringLiteral(
            "TO DO (to delete click the row selection arrow and press the delete key)");
        g.rowHeight = 285;
        g.allowAddNew = g.allowDelete = g.allowUpdate = true;
        // Column 3 is given no width of its own below, so its present width has to be read here
        // and subtracted for the text column.
        const double third = columnWidth(s, 3);
        GridColumnSetting done = centred(shownColumn(3, -1));
        done.checkBox = true;
        g.columns = {hiddenColumn(0), shownColumn(2, 1300), done,
                     shownColumn(1, widthLeft(700 + 1300 + third))};
        s.grdData.visible = true;
        s.rtbInfo.visible = false;
        break;
    }
    default: { // file backup: the grid deletes rows, after its question
        g.caption = QStringLiteral("FILE BACKUP");
        g.rowHeight = 285;
        g.allowDelete = true;
        g.toolTip = QStringLiteral("DOUBLE CLICK TO EDIT");
        // Columns 2 to 4 keep no fixed figure in this layout; their present widths are added up,
        // and the file name gets the remainder.
        const double used = columnWidth(s, 2) + columnWidth(s, 3) + columnWidth(s, 4);
        g.columns = {hiddenColumn(0),
                     centred(shownColumn(1, widthLeft(700 + used), QStringLiteral("FILE NAME"))),
                     shownColumn(2, -1, QStringLiteral("FILE DATE"), dateFormat),
                     shownColumn(3, -1, QStringLiteral("LAST B/UP"), dateFormat),
                     shownColumn(4, -1, QStringLiteral("DAYS"))};
        for (int c = 5; c <= 9; ++c)
            g.columns.push_back(hiddenColumn(c));
        break;
    }
    }
    s.picDetails.visible = true;
}

// Splits the window into a tree on the left and pictures, toolbar, name and text on the right. At
// a width of 12000 the tree runs from 50 to 5450, and the right half starts at 5500, held in r.
void arrangeModules(MainScreen& s, Group group, const ArrangeInputs& in, ScreenCalls& calls) {
    const double sw = s.scaleWidth;
    const double sh = s.scaleHeight;
    const bool contacts = group == Group::Contacts;
    s.TB.top = sh * (contacts ? 0.5 : 0.45);
    // Must precede the tree's height, which reaches down to the card. With the top from
    // commonReset the tree would end at the wrong place.
    s.picDetails.top = s.picCalendar.top;
    s.TreeView.left = 50;
    s.TreeView.top = s.Picture1.bottom();
    setWidth(s.TreeView, sw * 0.45);
    setHeight(s.TreeView, s.picDetails.top - s.TreeView.top - (contacts ? 0 : 20));
    s.lstCategories.height = s.TreeView.height;
    const double r = s.TreeView.right() + 50;
    s.rtbInfo.left = r;
    s.TB.left = r;
    setWidth(s.TB, sw - (contacts ? 0 : 20) - r);
    s.lblName.visible = true;
    s.lblName.top = s.TB.bottom();
    s.lblName.left = group == Group::Profile ? r + 50 : r;
    s.lblName.width = s.TB.width;
    s.rtbInfo.top = s.lblName.bottom();
    setHeight(s.rtbInfo, sh - s.panInfo.height - s.rtbInfo.top);
    setWidth(s.rtbInfo, sw - r - 50);
    s.picPictures.left = r;
    s.picPictures.top = s.Picture1.bottom();
    setWidth(s.picPictures, sw - r);
    // Pictures fill the space between the top bars and the toolbar, so the toolbar's share of the
    // height, 45 or 50 percent, decides how tall they are.
    setHeight(s.picPictures, s.TB.top - s.picPictures.top);
    s.grdData.visible = false;
    s.lv.visible = false;
    s.rtbInfo.visible = true;
    s.picDetails.left = s.picCalendar.right();
    s.picDetails.height = s.picCalendar.height;
    // The card fills the gap between calendar and right half: with r at 5500 and the calendar
    // ending at 2050, it is 5500 - 2050 - 50 = 3400 wide.
    setWidth(s.picDetails, r - s.picDetails.left - 50);
    calls.clearDetailCard = true;
    s.picDetails.visible = true;
    calls.showPictureStrip = in.pictureCount > 0;
}

// Divides the width as arrangeModules does, but has no pictures, so the toolbar moves up directly
// below the top bars and the text gains that height.
void arrangeHowTo(MainScreen& s, ScreenCalls& calls) {
    const double sw = s.scaleWidth;
    s.TreeView.top = s.Picture1.bottom();
    setWidth(s.TreeView, sw * 0.45);
    s.TreeView.left = 50;
    const double r = s.TreeView.right() + 50;
    s.rtbInfo.visible = true;
    s.lblName.visible = true;
    s.TB.top = s.Picture1.bottom();
    s.TB.left = r;
    setWidth(s.TB, sw - r - 100);
    s.TB.visible = true;
    s.lblName.top = s.TB.bottom();
    s.lblName.left = r;
    setWidth(s.lblName, sw - r);
    s.rtbInfo.top = s.lblName.bottom();
    s.rtbInfo.left = r;
    setWidth(s.rtbInfo, sw - r - 100);
    setHeight(s.rtbInfo, s.scaleHeight - s.panInfo.height - s.rtbInfo.top);
    s.picDetails.top = s.picCalendar.top;
    s.picDetails.left = s.picCalendar.right();
    s.picDetails.height = s.picCalendar.height;
    setWidth(s.picDetails, r - s.picDetails.left - 50);
    calls.clearDetailCard = true;
    s.picDetails.visible = true;
    // Left until the end because it needs the card's new top, set a few lines above.
    setHeight(s.TreeView, s.picDetails.top - s.TreeView.top);
}

// The toolbar spans the whole window here, so the tree starts below it and not beside it. The
// detail card stays where commonReset put it, and the tree ends at its top.
void arrangePasswords(MainScreen& s) {
    const double sw = s.scaleWidth;
    setWidth(s.TreeView, sw * 0.45);
    s.TB.left = 0;
    setWidth(s.TB, sw);
    s.TB.top = s.Picture1.bottom();
    s.TB.visible = true;
    s.TreeView.top = s.TB.bottom();
    setHeight(s.TreeView, s.picDetails.top - s.TreeView.top);
    const double r = s.TreeView.right() + 50;
    s.rtbInfo.left = r;
    s.rtbInfo.visible = true;
    s.lblName.left = r;
    setWidth(s.TB, sw - 20);
    s.lblName.visible = true;
    s.lblName.top = s.TB.bottom();
    setWidth(s.lblName, s.screenWidth - r);
    s.lblNameToolTip = QStringLiteral(" If available click to load the website ");
    s.rtbInfo.top = s.lblName.bottom();
    setHeight(s.rtbInfo, s.scaleHeight - s.panInfo.height - s.rtbInfo.top);
    setWidth(s.rtbInfo, sw - r - 50);
}

// Puts the detail card at the top right, with the toolbar and the recipe text below it. The tree's
// width isn't set here, and the right side is measured from the edge it already has.
void arrangeRecipes(MainScreen& s, ScreenCalls& calls) {
    const double sw = s.scaleWidth;
    s.TreeView.top = s.Picture1.bottom();
    setHeight(s.TreeView, s.picCalendar.top - s.TreeView.top);
    s.picDetails.top = s.TreeView.top;
    s.picDetails.left = s.TreeView.right();
    s.picDetailsBorder = false;
    setWidth(s.picDetails, sw - s.picDetails.left - 50);
    s.picDetails.height = 1400;
    calls.recipeCard = true;
    s.picDetails.visible = true;
    s.TB.top = s.picDetails.bottom();
    const double r = s.TreeView.right() + 50;
    s.rtbInfo.left = r;
    setWidth(s.rtbInfo, sw - r - 100);
    s.rtbInfo.top = s.TB.bottom();
    setHeight(s.rtbInfo, s.scaleHeight - 500 - s.rtbInfo.top);
    // Counted from the card's own left edge, not the window's, so the image ends flush with the
    // right side of the card.
    s.picImage.left = s.picDetails.width - s.picImage.width;
    s.TB.left = r;
    setWidth(s.TB, sw - r);
    s.TB.visible = true;
    s.rtbInfo.visible = true;
}

} // namespace

// Both groupOf and PlaceMiniCalendar ask this, so the list and the calendar agree on what a
// reminder category is.
bool IsReminderLayout(const QString& category) {
    static const QStringList codes = {"All", "AB", "AE", "BE", "A", "B", "E"};
    return codes.contains(category);
}

// In the reminder layout the calendar is centred in the space left of the card: a card at 2040
// puts it at 1020 - 1000 = 20. Elsewhere it goes to the bottom left corner, above the height of
// the message panel; a window 8000 high with a panel of 300 gives a top of 6000.
void PlaceMiniCalendar(MainScreen& s, const QString& category) {
    ScreenBox& c = s.picCalendar;
    c.width = 2000;
    c.height = 1700;
    if (IsReminderLayout(category)) {
        c.left = s.picDetails.left / 2 - c.width / 2;
        c.top = s.picDetails.top + s.picDetails.height / 2 - c.height / 2;
    } else {
        c.left = 50;
        c.top = s.scaleHeight - s.panInfo.height - c.height;
    }
}

ScreenCalls ArrangeScreen(MainScreen& s, const ArrangeInputs& in) {
    ScreenCalls calls;
    // Has to run before the group's function, which builds on these positions and overrides some
    // of them.
    commonReset(s, in.category);
    const Group group = groupOf(in.category);
    switch (group) {
    case Group::Reminders:
        arrangeReminders(s, calls);
        break;
    case Group::FileBackup:
    case Group::ToDo:
    case Group::Journal:
    case Group::Notes:
        arrangeGridView(s, group, in.dateFormat, calls);
        break;
    case Group::GridReset:
        break;
    case Group::Recipes:
        arrangeRecipes(s, calls);
        break;
    case Group::Passwords:
        arrangePasswords(s);
        break;
    case Group::HowTo:
        arrangeHowTo(s, calls);
        break;
    case Group::Contacts:
    case Group::Profile:
    case Group::Modules:
        arrangeModules(s, group, in, calls);
        break;
    }
    // The view picture fills the picture panel, which only the module layouts
    // place; elsewhere the panel would cover the list.
    calls.showRandomViewPicture =
        in.pictureBackgroundOn &&
        (group == Group::Modules || group == Group::Contacts || group == Group::Profile);
    // Read after the switch, when the toolbar has its final place. The button stays hidden until
    // other code shows it.
    s.cmdEdit.top = s.TB.top;
    s.cmdEdit.left = s.scaleWidth - 20 - s.cmdEdit.width;
    s.cmdEdit.visible = false;
    return calls;
}
