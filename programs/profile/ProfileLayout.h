#pragma once

// The profile window's arrangement for its inner size, in twips, apart from
// the widgets: the window reads its controls' places into a ProfileLayout,
// arranges it and places the controls. Each pass starts from the places the
// previous pass left.

#include "platform/forms/Twips.h"

#include <array>

struct ProfileLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;

    // The right column and the two small buttons left of it.
    ScreenBox TreeView, cmdColor, cmdSlideShow, cmdAll, cmdCategory, dtaProfileData, panSearch;
    ScreenBox dtaPictures;
    // The button row from the right edge leftwards, in ProfileButtonOrder.
    std::array<ScreenBox, 10> buttons;
    // The header.
    ScreenBox lblSurname, txtSurname, lblNames, txtNames, lblCategory, cboCategory;
    ScreenBox lblID, lblIDNum;
    // The tab strip, its toolbar and the four pages.
    ScreenBox TabStrip1, TB, txtNotes, picOther, txtOther, picPictures, picSounds;
    // Inside the sound page.
    ScreenBox grdSounds, cmdPlaysound, dtaSounds;
    double soundColumnWidth = 0; // the grid's name and file columns
    // Inside the pictures page.
    std::array<ScreenBox, 6> imgOther, txtCaption, txtPicNum;
    // The three whole-twip values of a pass.
    int panelWidth = 0;
    int panelTop = 0;
    int panelSpan = 0;
};

// The buttons of the row, from the right edge to the left.
inline constexpr const char* ProfileButtonOrder[] = {
    "cmdNew",   "cmdDelete",     "cmdUpdate",   "cmdView",       "cmdInfo",
    "cmdPrint", "cmdThumbnails", "cmdCalendar", "cmdCalculator", "cmdImportAll",
};

// The designed inner size of the window.
inline constexpr double ProfileDesignWidth = 12000;
inline constexpr double ProfileDesignHeight = 8000;

// Every control at its design place and size.
ProfileLayout ProfileDesign();

// Places every control for the inner size held in the layout; false, with
// nothing changed, for a minimised window. A width or height that would come
// out below zero keeps its previous value, so the window stays usable.
bool ArrangeProfile(ProfileLayout& s, bool minimised);
