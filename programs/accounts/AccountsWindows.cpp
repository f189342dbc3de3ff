#include "programs/accounts/AccountsWindows.h"

#include "platform/forms/MessageBox.h"
#include "programs/accounts/frmInvoice.h"
#include "programs/accounts/frmVelmoAccountsSetup.h"
#include "programs/accounts/frmVelmoExpenses.h"

#include <QPointer>

namespace {

QPointer<frmVelmoExpenses> expenses;

struct OtherWindow {
    const char* name;
    ShowWindowRoutine show;
};

OtherWindow invoiceWindow{"invoice", {}};
OtherWindow reportWindow{"report", {}};
OtherWindow incomeWindow{"income", {}};

void showOther(const OtherWindow& window, QWidget* parent, bool modal) {
    if (window.show)
        window.show(parent, modal);
    else
        MsgBox(QStringLiteral("The %1 window is not available in this version.")
                   .arg(QString::fromLatin1(window.name)),
               vbInformation);
}

} // namespace

frmVelmoExpenses* ShowExpensesWindow() {
    if (!expenses) {
        expenses = new frmVelmoExpenses;
        expenses->setAttribute(Qt::WA_DeleteOnClose);
        expenses->Form_Load();
    }
    expenses->show();
    expenses->raise();
    expenses->activateWindow();
    return expenses;
}

frmVelmoExpenses* ExpensesWindow() {
    return expenses;
}

void InstallInvoiceWindow(ShowWindowRoutine routine) {
    invoiceWindow.show = std::move(routine);
}
void InstallReportWindow(ShowWindowRoutine routine) {
    reportWindow.show = std::move(routine);
}
void InstallIncomeWindow(ShowWindowRoutine routine) {
    incomeWindow.show = std::move(routine);
}

void ShowInvoiceWindow(QWidget* parent, bool modal) {
    showOther(invoiceWindow, parent, modal);
}
void ShowReportWindow(QWidget* parent, bool modal) {
    showOther(reportWindow, parent, modal);
}
void ShowIncomeWindow(QWidget* parent, bool modal) {
    showOther(incomeWindow, parent, modal);
}

bool CloseAccountsWindows() {
    return (!expenses || expenses->close()) && (!InvoiceForm() || InvoiceForm()->close());
}

void ShowSetupWindow(QWidget* parent) {
    frmVelmoAccountsSetup setup(parent);
    setup.Form_Load();
    setup.exec();
}
