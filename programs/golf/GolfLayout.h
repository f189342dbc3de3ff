#pragma once

// The golf window's arrangement for its inner size, in twips, apart from the
// widgets: the window reads its controls' design sizes into a GolfLayout,
// arranges it and places the controls.

#include "platform/forms/Twips.h"

#include <array>

struct GolfLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;

    ScreenBox TreeView, dtaSport, dtaPersonal;
    ScreenBox TabStrip1, panName, TB;
    // Top right, from the right edge leftwards.
    ScreenBox cmdColor, cmdSlideShow, cmdLayout, cmdGridFont, cmdHeadFont;
    // The button row from the right edge leftwards, in GolfButtonOrder.
    std::array<ScreenBox, 9> buttons;
    // The three pages and what fills them.
    ScreenBox picNotes, txtNotes, picScores, grdSport, picPictures;
};

inline constexpr const char* GolfButtonOrder[] = {
    "cmdNew",        "cmdDelete",   "cmdUpdate",     "cmdScores",    "cmdInfo",
    "cmdThumbnails", "cmdCalendar", "cmdCalculator", "cmdImportAll",
};

// The designed inner size of the window.
inline constexpr double GolfDesignWidth = 12600;
inline constexpr double GolfDesignHeight = 8100;

// Every control at its design size, arranged for the design size.
GolfLayout GolfDesign();

// Places every region for the inner size held in the layout. Sizes that the
// window is too small for are 0, never negative.
void ArrangeGolf(GolfLayout& s);
