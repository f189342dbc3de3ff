#pragma once

#include <functional>

// The contact tools of the administration window. Each works on the contacts
// database at ContactsDBPath (and the main database at DataPath where it
// says), shows its progress, and writes each file in one transaction: a
// failure rolls the file back and tells the user so.

#include <QString>

// How a conversion from the old phone table ended.
enum class ConversionResult {
    Converted,   // done; the caller hides its button
    NothingToDo, // no old phone table; also done
    Failed,      // rolled back and reported; it can run again
};

// Copies the old contacts of the main database's PHONE table into Contacts
// and its old album rows into ContactData, passing over what an earlier run
// added, then writes PhoneContactsDone "false". Ends with a message counting
// the contacts added and passed over, naming the values that did not fit and
// the rows the file refused (each left out, the run going on). beforeAlbums
// runs between the contacts and the album rows (the caller names the phase).
ConversionResult ConvertPhoneContacts(const std::function<void()>& beforeAlbums = {});

// Merges each Outlook-linked contact with another contact of the same sort
// name (lowest ID first) and deletes that one: the survivor takes each of the
// duplicate's category, notes, birthday and anniversary names and reasons
// that is not empty, and its anniversary dates that read as dates; the
// duplicate's album rows move to the survivor. A survivor or a row already
// taken is never taken again, so every group keeps a row. Returns the number
// of contacts removed.
int RemoveDuplicateContacts();

// Rebuilds every contact's surname, sort, full and filing names in the case
// UseUpperCaseNames asks for; derived names are cut to their fields, first
// and middle names are never emptied; apostrophes of the sort name and the
// category become back-quotes; texts equal to an empty date (1 January 1900
// or 4501 in the display format) are emptied.
void RepairContacts();

// Replaces the birthday events of every visible contact's eight birthday
// groups by events built from the groups: deletes the events in both name
// orders, then adds one per group with a date, names and a category other
// than "Example". The picture goes only with the contact's own group.
void TransferBirthdays(bool firstNamesFirst);
