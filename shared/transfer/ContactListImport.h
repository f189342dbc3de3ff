#pragma once

// The comma-separated contact lists of an older contacts layout: a list of
// 135 values a contact read from the program folder's CONTACTS.TXT, and a
// phone book of 87 values a contact. Each adds the contacts it does not
// find yet under that layout's column names (OtherNames, TradingName,
// Job_Title ...). No window offers them.

#include <QString>

enum class ContactList { Contacts, PhoneBook };

// Where the list is read: CONTACTS.TXT in the program folder, or the phone
// book's own file outside it.
QString ContactListPath(ContactList list);

// Adds every record of the list that is not a header and whose contact the
// duplicate test does not find. Nothing is handled: a failing read or
// database step raises its VbError, the rows saved before it staying; a list
// that ends inside a record raises the runtime's "Input past end of file".
void ImportContactList(const QString& contactsPath, const QString& listPath, ContactList list);
