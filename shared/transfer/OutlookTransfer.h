#pragma once

// The exchange with Outlook's calendar and tasks: the listings that fill
// the export and import window and the imports of their ticked rows into
// the main database. Free of the window, so that they can be tested alone.

#include "shared/transfer/TransferRoutines.h"

#include "platform/vb/VbError.h"
#include "shared/library/OutlookContact.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <optional>

// Outlook's texts enter the suite with back-quotes for apostrophes.
QString WithBackQuotes(QString text);

// A listing read from Outlook: the rows read before any failure, and the
// failure that ended the walk, if one did.
struct OutlookListing {
    TransferPreview preview;
    std::optional<VbError> failure;
};

// Runs a listing's step for one item and returns true. An item of a store
// file that cannot be read is passed over (false), the first one kept in
// passedOver to be named; any other failure ends the listing.
bool ListItem(const std::function<void()>& step, std::optional<VbError>& passedOver);

// The default tasks folder: SUBJECT, IMPORTANCE ("1 - High", "2 - Normal",
// "3 - Low") and COMPLETED (True or False), one ticked row per task. The
// subject column is the list's width less 2650 twips. A task that cannot
// be read is passed over and named.
OutlookListing OutlookTasksListing(int listWidthTwips);

// Adds a to-do for each ticked row whose text (apostrophes as back-quotes)
// no to-do holds yet, in any case, one by one, and unticks the rows added:
// a row that cannot be stored stops the import, and those before it stay.
TransferResult ImportOutlookTasks(const QString& dataPath, std::vector<PreviewRow>& rows);

// The default calendar folder: EVENT, DATE, END and RECURRING, one ticked
// row per item that has a start date, consecutive items of one subject (in
// any case) listed once. Dates in shortDateFormat. An item that cannot be
// read is passed over and named; the walk goes on.
OutlookListing OutlookCalendarListing(const QString& shortDateFormat,
                                      const ProgressReport& progress);

// How a calendar row becomes an event.
struct CalendarEventClass {
    bool importable = false; // false: never imported (empty, excluded, unnamed birthday)
    QString event;           // the EVENT text
    QString subject;         // "Birthday", "Special Day" or empty
    bool recurring = false;
    // The upper-cased EVENT texts an existing event must not hold; for a
    // birthday only events of subject Birthday count.
    QStringList blockingEvents;
    bool blockedByBirthdaysOnly = false;
};

// The five name forms of a birthday row text such as "Alex Brown`s Birthday";
// nothing when the text holds no back-quote or no blank.
std::optional<std::array<QString, 5>> BirthdayNameForms(const QString& rowText);
CalendarEventClass ClassifyCalendarText(const QString& rowText);

// Adds the ticked calendar rows as events, classed as above, unless an event
// of the same text is stored already, one by one, and unticks the rows
// added: a row that cannot be stored stops the import, and those before it
// stay.
TransferResult ImportCalendarEvents(const QString& dataPath, std::vector<PreviewRow>& rows);

// The Outlook contacts, at the second and third folder level of every store
// and outside "Deleted Items", that no contact is linked to yet or that
// changed since their contact was last exchanged: one ticked row of the 108
// columns of OutlookContactFields per contact. Any step that fails is
// skipped; the contacts of the steps that worked are listed. A store file
// that cannot be read lists nothing and is the listing's failure; a card
// that cannot be read is passed over and named, the others listed.
OutlookListing OutlookContactsListing(const QString& contactsPath, const ProgressReport& progress);

// Adds a contact for each ticked row whose entry id no contact holds, and
// rewrites the linked contact when the row's modification time is later by
// a second or more; unticks the rows it stored once all are stored. The
// progress goes by rows, ticked or not.
TransferResult ImportOutlookContacts(const QString& contactsPath, std::vector<PreviewRow>& rows,
                                     const ProgressReport& progress);

// The contacts not linked to an Outlook contact yet (ENTRYID Null or
// empty), in sort-name order: one ticked row of columns 0 to 107 of
// OutlookContactFields and the contact's ID in column 108 and in the row's id.
TransferPreview OutlookExportListing(const QString& contactsPath, const ProgressReport& progress);

// A new Outlook contact for each ticked row, its properties from the cells
// the map exports; then each exported contact, found by its ID, is linked
// to its item. Outlook failing stops the export: the contacts exported
// before stay linked and the failure is named. Unticks the exported rows;
// the count is of the contacts linked.
TransferResult ExportContactsToOutlook(const QString& contactsPath, std::vector<PreviewRow>& rows,
                                       const ProgressReport& progress);
