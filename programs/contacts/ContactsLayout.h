#pragma once

// The contacts window's arrangement for its inner size, worked out in twips
// apart from the widgets: the window reads the controls' present places into
// a ContactsLayout, arranges it and writes the places back.

#include "platform/forms/Twips.h"

#include <array>

struct ContactsLayout {
    double scaleWidth = 0; // the inner size
    double scaleHeight = 0;
    bool maximised = false; // any state but normal

    // Left column, full-name line and card, in the inner area.
    ScreenBox rtbInfo, lblTitle, txtFullName, SSTab1;
    // The tree column and the category list laid over the card.
    ScreenBox cmdAll, cmdBusiness, cmdCategory, cmdPrivate, TreeView, dtaContactsData;
    ScreenBox lstCategories;
    // The small buttons at the top right.
    ScreenBox cmdColor, cmdSlideShow, cmdEContact, cmdFridge, cmdTree;
    // The bottom row, placed from right to left in this order.
    ScreenBox cmdNew, cmdDelete, cmdUpdate, cmdView, cmdInfo, cmdRefresh, cmdThumbnails;
    ScreenBox cmdOutlook, cmdCats, cmdUCase, cmdCalculator, cmdCalendar, cmdBusinessCard;
    ScreenBox cmdImportAll;
    ScreenBox panCheckBoxes, panSearch, lblID, lblIDNum, dtaGeneral;

    // The pages' contents, measured from the card's top-left corner (its tab
    // strip included).
    ScreenBox panPrivate, panAddress, panEmail, panPhone, panDates, panOther, picPictures;
    ScreenBox lblSortName1, lblSortname, TB, txtNotes;
    // The Name page's frames in panPrivate; the address frames (home,
    // business, other, postal) in panAddress.
    ScreenBox fraPrivate, fraBusiness;
    std::array<ScreenBox, 4> addressFrames;
    // In panOther, and inside fraDirections.
    ScreenBox fraOtherBusiness, fraDirections, lblLastModTime, lblModTime, lblOutlookID;
    ScreenBox lblOutlookIDNum, cmdPrintDirections, cmdEmailDirections, rtbDirections;
    // The album page arranges its own slots as it takes its size.
};

// The page width the card's pages are laid out for, and the card's width.
constexpr double ContactsPageWidth = 6582;
constexpr double ContactsCardWidth = 6632;

// The window's design: every control at its design size, placed as the
// layout places it in the designed inner size (10725 x 5985, normal).
ContactsLayout ContactsDesign();

// Places and sizes every region for the inner size and the window state, in
// one pass. A width or height below 0, which a control would refuse, is not
// set: the box keeps its previous value and later steps read that.
void SizeContactsPage(ContactsLayout& s);
