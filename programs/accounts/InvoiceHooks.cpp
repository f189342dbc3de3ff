#include "programs/accounts/InvoiceHooks.h"

#include "platform/forms/MessageBox.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/frmInvoice.h"

namespace {

PrintInvoiceRoutine printInvoice;
PrintReceiptRoutine printReceipt;

void notAvailable(const char* printout) {
    MsgBox(QStringLiteral("The %1 is not available in this version.")
               .arg(QString::fromLatin1(printout)),
           vbInformation);
}

} // namespace

void InstallPrintInvoice(PrintInvoiceRoutine routine) {
    printInvoice = std::move(routine);
}

void InstallPrintReceipt(PrintReceiptRoutine routine) {
    printReceipt = std::move(routine);
}

void PrintInvoice(std::int32_t number, bool hideSerialNumbers) {
    if (printInvoice)
        printInvoice(number, hideSerialNumbers);
    else
        notAvailable("printed invoice");
}

void PrintReceipt(const QString& date, const QString& number, const QString& amount,
                  const QString& payer, const QString& reference) {
    if (printReceipt)
        printReceipt(date, number, amount, payer, reference);
    else
        notAvailable("printed receipt");
}

void InstallInvoicing() {
    InstallInvoiceWindow([](QWidget*, bool) { ShowInvoiceForm(); });
}
