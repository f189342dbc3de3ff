#pragma once

// The accounts program's windows, each open at most once: the launcher and
// the windows' menus show them through here.

#include <QString>

#include <functional>

class QWidget;
class frmIncome;
class frmVelmoExpenses;

// Shows the expenses window modeless, loading it on first use, or brings it
// forward.
frmVelmoExpenses* ShowExpensesWindow();
// The expenses window while it is open; nullptr otherwise.
frmVelmoExpenses* ExpensesWindow();
// The income window, likewise: always modeless, whoever opens it.
frmIncome* ShowIncomeWindow();
frmIncome* IncomeWindow();

// The invoice and report windows, shown through a routine a program may
// install: the report window shows the built-in report selection unless one
// is installed; without one the invoice window is not available.
using ShowWindowRoutine = std::function<void(QWidget* parent, bool modal)>;
void InstallInvoiceWindow(ShowWindowRoutine routine);
void InstallReportWindow(ShowWindowRoutine routine);
void ShowInvoiceWindow(QWidget* parent, bool modal);
void ShowReportWindow(QWidget* parent, bool modal);

// The receipt printout: the built-in one unless a routine is installed (a
// test records the receipts so).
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

// The accounts setup window, modal.
void ShowSetupWindow(QWidget* parent);

// Closes the open windows, each saving what it shows; false when one stays
// open to keep typing it could not save.
bool CloseAccountsWindows();
