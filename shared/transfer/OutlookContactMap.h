#pragma once

// The map that contacts travel by between the contacts table and Outlook:
// one entry per column of the preview list (column 0 is the row's text), in
// the binding order of the list. Column 108, the contact's ID, is shown by
// the export preview alone and travels nowhere.

#include <QString>

#include <vector>

// How the import preview turns an Outlook property into its cell.
enum class OutlookCell {
    FirstName, // back-quotes, cut, trimmed
    Name,      // back-quotes, trimmed, cut
    CasedName, // as Name, then in the suite's name case
    Cut,       // the text cut to its length (0: never cut)
    Date,      // the date as text, empty for no date
    Gender,    // "MALE", "FEMALE" or empty
    Time,      // the time as OutlookTimeText writes it
};

// How the import stores a cell in its contacts column.
enum class OutlookStore {
    Stored,     // unchanged
    NotStored,  // shown only
    NameCase,   // in the suite's name case
    Birthday,   // only a date; names the birthday's person
    NotBlank,   // only when it holds more than blanks
    Categories, // also into CATEGORY
    FileAs,     // also into SORTNAME
    FullName,   // from FILE AS, else FULL NAME AND CO, in name case
    Home2Phone, // only when it differs from HOME PHONE
};

struct OutlookContactField {
    const char* heading;
    const char* property; // the Outlook property; its capitals name the contacts column
    OutlookCell cell;
    int length;
    OutlookStore store;
    bool exported;

    QString contactsColumn() const { return QString::fromLatin1(property).toUpper(); }
    // The list's column width in twips.
    int widthInTwips() const;
};

// Columns 0 to 107.
const std::vector<OutlookContactField>& OutlookContactFields();

constexpr int kOutlookTimeColumn = 71;
constexpr int kOutlookEntryIdColumn = 107;
constexpr int kOutlookHomePhoneColumn = 58;
constexpr int kOutlookFileAsColumn = 41;
constexpr int kOutlookFullNameAndCompanyColumn = 45;
