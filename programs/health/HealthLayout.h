#pragma once

// The health window's arrangement for its inner size, in twips, apart from
// the widgets: the window reads its controls' design sizes into a
// HealthLayout, arranges it and places the controls.

#include "platform/forms/Twips.h"

#include <array>

struct HealthLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;

    // The right column: tree, its buttons, its bar and the search panel.
    ScreenBox TreeView, cmdColor, cmdSlideShow, cmdAll, dtaHealth, panSearch, dtaGeneral;
    // The button row from the right edge leftwards, in ButtonOrder.
    std::array<ScreenBox, 11> buttons;
    ScreenBox lblID, lblIDNum;
    // The left column: name panel, tab strip and its five equal pages.
    ScreenBox panName, TabStrip1, page, picPictures;
    // Inside the notes page.
    ScreenBox TB, txtNotes;
};

// The buttons of the row, from the right edge to the left.
inline constexpr const char* HealthButtonOrder[] = {
    "cmdNew",      "cmdDelete",     "cmdUpdate", "cmdView", "cmdInfo",  "cmdThumbnails",
    "cmdCalendar", "cmdCalculator", "cmdMeal",   "cmdShow", "cmdPrint",
};

// The designed inner size of the window.
inline constexpr double HealthDesignWidth = 11880;
inline constexpr double HealthDesignHeight = 7560;

// Every control at its design size.
HealthLayout HealthDesign();

// Places every region for the inner size held in the layout. Sizes that the
// window is too small for are 0, never negative.
void ArrangeHealth(HealthLayout& s);
