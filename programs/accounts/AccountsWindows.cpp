/*
 * Keeps one expenses and one income window behind guarded pointers that turn null when Qt deletes
 * a closed window, so the next show builds and loads a new one. The invoice and report windows and
 * the receipt printer go through routines held in file-wide variables, which the Install functions
 * replace for later calls. Closing asks the windows in turn and stops at the first refusal.
 */
#include "programs/accounts/AccountsWindows.h"

#include "platform/forms/MessageBox.h"
#include "programs/accounts/ReceiptPrintout.h"
#include "programs/accounts/frmIncome.h"
#include "programs/accounts/frmInvoice.h"
#include "programs/accounts/frmReport.h"
#include "programs/accounts/frmVelmoAccountsSetup.h"
#include "programs/accounts/frmVelmoExpenses.h"

#include <QPointer>

namespace {

QPointer<frmVelmoExpenses> expenses;
QPointer<frmIncome> income;

struct OtherWindow {
    const char* name;
    ShowWindowRoutine show;
};

OtherWindow invoiceWindow{"invoice", {}};
OtherWindow reportWindow{"report", ShowReportSelection};
PrintReceiptRoutine receiptPrinter;

// Loads the window on first use, then shows it and brings it forward.
template <class Window> Window* showOnce(QPointer<Window>& window) {
    if (!window) {
        window = new Window;
        // Without this attribute close() would only hide the window, and the pointer would go on
        // reporting it as open.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void showOther(const OtherWindow& window, QWidget* parent, bool modal) {
    // An empty std::function tests false, and calling one would throw. Installing an empty routine
    // therefore brings back the message.
    if (window.show)
        window.show(parent, modal);
    else
        MsgBox(QStringLiteral("The %1 window is not available in this version.")
                   .arg(QString::fromLatin1(window.name)),
               vbInformation);
}

} // namespace

frmVelmoExpenses* ShowExpensesWindow() {
    return showOnce(expenses);
}

frmVelmoExpenses* ExpensesWindow() {
    return expenses;
}

frmIncome* ShowIncomeWindow() {
    return showOnce(income);
}

frmIncome* IncomeWindow() {
    return income;
}

void InstallInvoiceWindow(ShowWindowRoutine routine) {
    invoiceWindow.show = std::move(routine);
}
void InstallReportWindow(ShowWindowRoutine routine) {
    reportWindow.show = std::move(routine);
}
void InstallReceiptPrinter(PrintReceiptRoutine routine) {
    receiptPrinter = std::move(routine);
}

void ShowInvoiceWindow(QWidget* parent, bool modal) {
    showOther(invoiceWindow, parent, modal);
}
void ShowReportWindow(QWidget* parent, bool modal) {
    showOther(reportWindow, parent, modal);
}
void PrintReceipt(const Receipt& receipt) {
    if (receiptPrinter)
        receiptPrinter(receipt);
    else
        PrintReceiptPage(receipt);
}

bool CloseAccountsWindows() {
    // A null pointer counts as closed. When the income window refuses, the expenses window is
    // already gone and the invoice form is not asked.
    return (!expenses || expenses->close()) && (!income || income->close()) &&
           (!InvoiceForm() || InvoiceForm()->close());
}

void ShowSetupWindow(QWidget* parent) {
    frmVelmoAccountsSetup setup(parent);
    setup.Form_Load();
    setup.exec();
}
