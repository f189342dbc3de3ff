#pragma once

// The main window's arrangement for a category, worked out in twips from its
// inner size, apart from the widgets: the caller reads the controls' current
// places into a MainScreen, arranges it and writes the places back.

#include "platform/forms/Twips.h"

#include <QString>

#include <vector>

// What the grid is given besides its place; a column setting names only
// what it changes.
struct GridColumnSetting {
    int column = 0;
    bool visible = true;
    double width = -1; // twips; -1 keeps the width
    QString caption;   // empty keeps the caption
    QString numberFormat;
    bool centred = false;
    bool checkBox = false;
    bool wrap = false;
};

struct GridSettings {
    bool allowAddNew = false;
    bool allowDelete = false;
    bool allowUpdate = false;
    bool changed = false; // false: only the permissions were withdrawn
    QString caption;
    int rowHeight = 0;
    bool blueText = false;
    QString toolTip;
    std::vector<GridColumnSetting> columns;
};

// The window's controls as the arrangement sees them.
struct MainScreen {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;
    double screenWidth = 0; // the whole screen's width

    ScreenBox panTopPanel, TB2, Picture1, lblCategory, Label7, cmdJotter;
    ScreenBox StatusBar1, panInfo, txtSearch, cmdSearchPrevious, cmdSearchNext;
    ScreenBox picDetails, picImage, picCalendar, TB, cmdEdit;
    ScreenBox lv, grdData, TreeView, lstCategories, rtbInfo, lblName, picPictures;
    ScreenBox lblPicCaption, panShadowX, panShadowY;
    // The list view's first two column widths; the third fills the rest.
    double lvColumn1 = 1400, lvColumn2 = 1700, lvColumn3 = 0;
    std::vector<double> gridColumnWidths; // the bound columns' current widths

    // The background: a picture (the page-colour button then disabled) or
    // the colour of the setting.
    bool hasBackgroundPicture = false;
    long screenBackColour = 0xFFFFFF;
    long backColour = 0xFFFFFF;
    bool cmdColorEnabled = true;
    bool picDetailsBorder = true;
    QString lblNameToolTip;
    GridSettings grid;
};

// What the arrangement asks the window to run once the places are set, in
// this order.
struct ScreenCalls {
    bool clearDetailCard = false;
    bool recipeCard = false; // the card heads the recipes: cleared, its picture
    bool showPictureStrip = false;
    bool showRandomViewPicture = false; // the module layouts, with the switch on
};

struct ArrangeInputs {
    QString category; // compared exactly
    bool pictureBackgroundOn = false;
    bool detailCardFollowsMouse = false;
    double pictureCount = 0;
    QString dateFormat; // the display date format of the grids' dates
};

// The Part's order of steps; widths and heights below 0 become 0.
ScreenCalls ArrangeScreen(MainScreen& s, const ArrangeInputs& in);

// The small calendar's place: centred left of the card in the reminder
// views, else at the left with its bottom on the message panel.
void PlaceMiniCalendar(MainScreen& s, const QString& category);

bool IsReminderLayout(const QString& category);
