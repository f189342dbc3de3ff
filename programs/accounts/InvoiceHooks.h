#pragma once

// The printed invoice: the built-in page unless a routine is installed (a
// test records the calls so).

#include <cstdint>
#include <functional>

using PrintInvoiceRoutine = std::function<void(std::int32_t number, bool hideSerialNumbers)>;
void InstallPrintInvoice(PrintInvoiceRoutine routine);
void PrintInvoice(std::int32_t number, bool hideSerialNumbers);

// Connects the invoice window to the accounts program's windows.
void InstallInvoicing();
