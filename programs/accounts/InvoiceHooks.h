#pragma once

// The printed invoice and the printed receipt come with the accounts
// reports: a program installs the routine that prints each; until then the
// user is told it is not available.

#include <QString>

#include <cstdint>
#include <functional>

using PrintInvoiceRoutine = std::function<void(std::int32_t number, bool hideSerialNumbers)>;
using PrintReceiptRoutine =
    std::function<void(const QString& date, const QString& number, const QString& amount,
                       const QString& payer, const QString& reference)>;
void InstallPrintInvoice(PrintInvoiceRoutine routine);
void InstallPrintReceipt(PrintReceiptRoutine routine);
void PrintInvoice(std::int32_t number, bool hideSerialNumbers);
void PrintReceipt(const QString& date, const QString& number, const QString& amount,
                  const QString& payer, const QString& reference);

// Connects the invoice window to the accounts program's windows.
void InstallInvoicing();
