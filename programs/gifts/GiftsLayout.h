#pragma once

// The gifts window's arrangement for its inner size, in twips, apart from
// the widgets: the window reads its controls' places into a GiftsLayout,
// arranges it and places the controls. Each pass starts from the places the
// previous pass left.

#include "platform/forms/Twips.h"

struct GiftsLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;

    // The tab strip and the two header rows.
    ScreenBox TabStrip1, lblOccasion1, txtOccasion, lblBudget, txtBudget;
    ScreenBox lblName, txtNames, lblSingleBudget, txtIndividualBudget;
    // The right-hand column.
    ScreenBox cmdNewOccasion, cmdDeleteOccasion, grdOccasion, cmdNewName, cmdDeleteName, grdNames;
    ScreenBox dtaOccasionData, panSearch, picInfo, cmdColor;
    // The button row and the record number.
    ScreenBox cmdUpdate, cmdPrint, cmdInfo, cmdWeb, cmdCalendar, cmdCalculator, lblID, lblIDNum;
    // The pages and what they hold.
    ScreenBox picGifts, picStocking, picReview, picSummary, picCards;
    ScreenBox grdGifts, grdStockings, txtComments, fraPostalAddress, grdCards;
    // The three whole-twip values of a pass.
    int pageTop = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// The designed inner size of the window.
inline constexpr double GiftsDesignWidth = 12000;
inline constexpr double GiftsDesignHeight = 8000;

// Every control at its design place and size.
GiftsLayout GiftsDesign();

// Places every control for the inner size held in the layout; false, with
// nothing changed, for a minimised window. A width or height that would come
// out below zero keeps its previous value, so the window stays usable.
bool ArrangeGifts(GiftsLayout& s, bool minimised);
