#pragma once

// The printed invoice and the printed receipt come with the accounts
// reports: a program installs the routine that prints each; until then the
// user is told it is not available.

#include <QString>

#include <cstdint>
#include <functional>

using PrintInvoiceRoutine = std::function<void(std::int32_t number, bool hideSerialNumbers)>;
void InstallPrintInvoice(PrintInvoiceRoutine routine);
void PrintInvoice(std::int32_t number, bool hideSerialNumbers);

struct Receipt {
    QString date;
    QString number;
    QString amount;
    QString receivedFrom;
    QString reference;
};
using PrintReceiptRoutine = std::function<void(const Receipt&)>;
void InstallReceiptPrinter(PrintReceiptRoutine routine);
void PrintReceipt(const Receipt& receipt);

// Connects the invoice window to the accounts program's windows.
void InstallInvoicing();
