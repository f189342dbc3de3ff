#include "programs/accounts/InvoiceHooks.h"

#include "platform/forms/MessageBox.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/frmInvoice.h"

namespace {

PrintInvoiceRoutine printInvoice;

void notAvailable(const char* printout) {
    MsgBox(QStringLiteral("The %1 is not available in this version.")
               .arg(QString::fromLatin1(printout)),
           vbInformation);
}

} // namespace

void InstallPrintInvoice(PrintInvoiceRoutine routine) {
    printInvoice = std::move(routine);
}

void PrintInvoice(std::int32_t number, bool hideSerialNumbers) {
    if (printInvoice)
        printInvoice(number, hideSerialNumbers);
    else
        notAvailable("printed invoice");
}

void InstallInvoicing() {
    InstallInvoiceWindow([](QWidget*, bool) { ShowInvoiceForm(); });
}
