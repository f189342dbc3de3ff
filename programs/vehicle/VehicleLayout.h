#pragma once

// The vehicle window's arrangement for its client size, worked out in twips
// apart from the widgets: the window reads the controls' present sizes into
// a VehicleLayout, arranges it and puts the places back.

#include "platform/forms/Twips.h"

#include <array>

struct VehicleLayout {
    double scaleWidth = 0; // the client area
    double scaleHeight = 0;

    ScreenBox panPrint, TreeView, cmdColor, cmdSlideShow, lblMake, lblModel, txtMake, txtModel;
    ScreenBox TabStrip1, cmdAll, cmdCategory, dtaVehicleData, panSearch, dtaPictures;
    // The bottom row, placed from right to left in this order.
    ScreenBox cmdNew, cmdDelete, cmdUpdate, cmdView, cmdInfo, cmdPrint, cmdThumbnails;
    ScreenBox cmdPrintBlank, cmdCalendar, cmdCalculator;
    // The six pages, all in the same place; the album page less its bar.
    ScreenBox picPurchase, picLog, picExpenses, picNotes, picOther, picPictures;
    // Inside the pages.
    ScreenBox grdLog, grdExpenses, TB, txtNotes, txtPurchasedFrom, txtSoldTo;
    ScreenBox lblID, lblIDNum;
    // The album's slots, inside picPictures.
    std::array<ScreenBox, 6> imgOther, txtCaption, txtPicNum;
};

// The window's design: every control at its design size and place, in the
// design client area 11745 x 5670.
VehicleLayout VehicleDesign();

// Places and sizes the moving controls for the client size, in one pass;
// later steps read what earlier ones set. A width or height below 0 is not
// set: the box keeps its previous value.
void ArrangeVehicleWindow(VehicleLayout& s);
