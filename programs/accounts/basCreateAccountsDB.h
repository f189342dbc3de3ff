#pragma once

// The accounts program's routines over its database and the contacts
// database. Each opens its own connection and refreshes the engine's cache
// after each query, so rows a window just saved are seen.

#include "platform/vb/Currency.h"

#include <QString>

namespace dao {
class Database;
}

#include <cstdint>

class QWidget;

// What is still owed on a bill: its total less its payments (negative when
// overpaid); 0 for ID 0 or a missing bill.
Currency BillOwing(std::int32_t billID);

// What is still owed on an invoice: its Total less the income received for
// it; 0 for a number whose value is 0 (an empty text too).
Currency InvoiceOwing(const QString& invoiceNumber);

struct BillPayment {
    QString billID;
    QString accountNumber; // the vendor's contact ID
    QString reference;
    QString vendor;
    Currency amount;
    QString method;       // "Cheque", "Cash" ...
    QString chequeNumber; // stored as its number, on the bill only for a cheque
    QString datePaid;     // in the short date format
};

// "Cheque" or "Cheque Account" in any case: the methods that need a number.
bool IsChequePayment(const QString& method);

// One payment of a bill, in one transaction: the payment row, the bill's
// method (and cheque number for a cheque), and the bill marked paid on that
// date once its payments reach its total. A missing bill still gets its
// payment row. VbError 13 "Invalid Date" when the date is no date, and the
// database's error when a write is refused: nothing is written either way.
void RecordBillPayment(const BillPayment& payment);

// Deletes an invoice's lines and the income received for it, in one
// transaction; "", "0" and other texts without a number delete nothing.
void DeleteInvoicePayments(const QString& invoiceNumber);
// The same on a connection the caller holds, inside the caller's transaction,
// so that the document row goes with them.
void DeleteInvoicePayments(const dao::Database& db, const QString& invoiceNumber);

// The ID (as text) of the first contact whose sort name is name; "" if none.
QString GetContactID(const QString& name);
// One field of a contact as text; "" for ID 0, a missing contact or a name
// that is no column of the contacts table.
QString GetContactField(std::int32_t contactID, const QString& fieldName);
// The type of the account of that name; "" if none.
QString GetAccountType(const QString& accountName);

// The accounts program runs without the contacts program's database: its
// vendors are then typed, never looked up.
bool ContactsFileExists();
// Offers to add a name that is no contact's sort name as a business contact.
void CheckContactListed(const QString& name, QWidget* parent = nullptr);
// What a document's lines wait for while it has no customer: "Please Select
// a Customer", or, without a contacts database to choose from, that the
// database is missing and where it was looked for.
QString CustomerNeededText();
