#pragma once

// The printed invoice comes with the accounts reports: a program installs
// the routine that prints it; until then the user is told it is not
// available.

#include <cstdint>
#include <functional>

using PrintInvoiceRoutine = std::function<void(std::int32_t number, bool hideSerialNumbers)>;
void InstallPrintInvoice(PrintInvoiceRoutine routine);
void PrintInvoice(std::int32_t number, bool hideSerialNumbers);

// Connects the invoice window to the accounts program's windows.
void InstallInvoicing();
