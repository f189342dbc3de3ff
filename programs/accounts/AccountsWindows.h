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

// The windows other parts of the suite provide (the invoice and report
// windows): a program installs the routine that shows each; until then the
// user is told the window is not available.
using ShowWindowRoutine = std::function<void(QWidget* parent, bool modal)>;
void InstallInvoiceWindow(ShowWindowRoutine routine);
void InstallReportWindow(ShowWindowRoutine routine);
void ShowInvoiceWindow(QWidget* parent, bool modal);
void ShowReportWindow(QWidget* parent, bool modal);

// The receipt printout of the reports, installed likewise.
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
