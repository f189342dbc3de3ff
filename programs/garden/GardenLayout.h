#pragma once

// The garden window's arrangement for its inner size, in twips, apart from
// the widgets: a pure function from the inner size and the previous pass to
// the places of the controls, which the window then applies.

#include "platform/forms/Twips.h"

#include <array>

struct GardenLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;

    ScreenBox lblTitle, txtPlantName, lblID, lblIDNum, TabStrip1;
    ScreenBox TreeView, cmdColor, cmdSlideShow, cmdAll, cmdCategory, dtaGarden, panSearch;
    ScreenBox dtaGardenData;
    // The button row from the right edge leftwards, in GardenButtonOrder.
    std::array<ScreenBox, 10> buttons;
    ScreenBox picDetails, picNotes, picPictures, picList;
    // Inside the pages.
    ScreenBox txtBotanicalName, cboCategory, txtWebsite, TB, txtNotes;
};

// The buttons of the row, from the right edge to the left.
inline constexpr const char* GardenButtonOrder[] = {
    "cmdNew",   "cmdDelete",     "cmdUpdate",   "cmdView",       "cmdInfo",
    "cmdPrint", "cmdThumbnails", "cmdCalendar", "cmdCalculator", "cmdImportAll",
};

// The designed inner size of the window.
inline constexpr double GardenDesignWidth = 12000;
inline constexpr double GardenDesignHeight = 8000;

// Every control at its design place and size.
GardenLayout GardenDesign();

// The places for the inner size held in the layout, starting from the
// places the layout holds; false, with nothing changed, for a minimised
// window. A width or height that would come out below zero keeps its
// previous value.
bool ArrangeGarden(GardenLayout& s, bool minimised);
