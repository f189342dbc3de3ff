/*
 * Sends invoice printing through one replaceable routine and registers the invoice form with the
 * window functions; the registered routine ignores the parent and the modal flag it is given.
 */
#include "programs/accounts/InvoiceHooks.h"

#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/InvoicePrintout.h"
#include "programs/accounts/frmInvoice.h"

namespace {

PrintInvoiceRoutine printInvoice;

} // namespace

void InstallPrintInvoice(PrintInvoiceRoutine routine) {
    printInvoice = std::move(routine);
}

void PrintInvoice(std::int32_t number, bool hideSerialNumbers) {
    if (printInvoice)
        printInvoice(number, hideSerialNumbers);
    else
        PrintInvoicePage(number, hideSerialNumbers);
}

void InstallInvoicing() {
    InstallInvoiceWindow([](QWidget*, bool) { ShowInvoiceForm(); });
}
