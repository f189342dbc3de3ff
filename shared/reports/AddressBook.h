#pragma once

// The printed address book of the contacts marked for it: one entry per
// contact in sort-name order, each under a coloured bar with the name.
//
// - bookletMode: the preview offers booklet printing (its Book button).
// - useSettings: lines per page, margins and colours come from the settings
//   (AddressLinesPerPage, AddressTopMargin, AddressLeftMargin,
//   AddressHeadingColor, AddressHeadingFontColor); with bookletMode too, the
//   even pages take the right half of the page.
// The font (AddressBookFont, AddressBookSize) comes from the settings always.
void PrintAddressBook(bool bookletMode, bool useSettings);
