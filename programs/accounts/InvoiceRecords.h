#pragma once

// The invoice window's writes and reads that span several rows: numbering a
// new document, the lines' sums, finalising, the paid state and payments
// received. Each opens its own connection to the accounts database, and each
// change of several rows is one transaction: all of it or none of it.

#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"

#include <QString>

#include <cstdint>
#include <optional>

// Adds an order dated date, numbered by its own ID: the number is read
// inside the transaction that writes it, so two programs adding at once
// get two numbers, and a number once given is never given again.
std::int32_t AddInvoice(VbDate date, const QString& taxSystem);

// The sums over a document's lines: their amounts, and quantity times the
// per-unit tax over the lines whose tick of that tax is set.
struct InvoiceLineSums {
    Currency amounts;
    Currency firstTax;
    Currency secondTax;
};
InvoiceLineSums SumInvoiceLines(std::int32_t number);

// Finalises a document, or takes it back to an order, with its lines; an
// order taken back gets the date given.
void SetInvoiceStatus(std::int32_t number, bool finalised, std::optional<VbDate> date = {});

// The income rows received for a document.
int InvoicePaymentCount(std::int32_t number);

// What the paid display shows of a document; a paid order becomes an
// invoice on reading. found is false when no row has the number.
struct PaidState {
    bool found = false;
    QString name;
    Currency total;
    bool paid = false;
    bool finalised = false; // InvoiceStatus
    std::optional<VbDate> datePaid;
};
PaidState ReadPaidState(std::int32_t number);

struct InvoicePayment {
    std::int32_t invoiceNumber = 0;
    QString accountNumber;
    QString customer;
    VbDate date;
    Currency amount;
    QString method;
    std::optional<double> chequeNumber;
};

// One payment received, in one transaction: an income row of the amount
// (which lowers what InvoiceOwing gives), and the document marked paid on
// that date once nothing is left owing. True when it is settled.
bool RecordInvoicePayment(const InvoicePayment& payment);
