#pragma once

// The document on view as a web page, Invoice.HTML in the program folder:
// the trader from the accounts setup, the document's values as the invoice
// window shows them and its saved lines. Every value is escaped.

#include "platform/vb/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct InvoicePageValues {
    // The trader, from the Setup row.
    QString tradingName, tradingStreet, tradingSuburb, tradingPostcode, phone, email, abn;
    // The taxes as the invoice window read them.
    bool firstTaxOn = false;
    bool secondTaxOn = false;
    QString firstTaxName, secondTaxName;
    // The document, as its boxes show it.
    QString invoiceNumber, accountNumber, date;
    QString attention, customer, street, suburb, postcode;
    QString otherDetails;
    Currency other, itemFirstTax, otherFirstTax, itemSecondTax, otherSecondTax, total;
    QString message;
};

struct InvoicePageLine {
    QString code, name, serial;
    double quantity = 0;
    double exTaxPrice = 0;
    double firstTax = 0; // per unit
    double secondTax = 0;
    double amount = 0;
};

// The saved lines of a document, in their order.
std::vector<InvoicePageLine> ReadInvoicePageLines(std::int32_t number);

// The page's lines, without line ends.
QStringList InvoicePageLines(const InvoicePageValues& values,
                             const std::vector<InvoicePageLine>& lines);
