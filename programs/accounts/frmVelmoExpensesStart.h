#pragma once

#include "shared/template/frmProgramStart.h"

class QToolButton;

// The accounts program's start form, which stays open as its launcher: the
// expenses, invoice, income and report windows, each opened once, and the
// program's end.
class frmVelmoExpensesStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmVelmoExpensesStart(QWidget* parent = nullptr);

    void cmdExpenses_Click();
    void cmdInvoice_Click();
    void cmdIncome_Click();
    void cmdReports_Click();
    // Closes the windows (each saves what it shows), then ends the program.
    void CmdAction_Click();

    QToolButton* cmdExpenses = nullptr;
    QToolButton* cmdInvoice = nullptr;
    QToolButton* cmdIncome = nullptr;
    QToolButton* cmdReports = nullptr;
    QToolButton* CmdAction = nullptr;

    // Escape and the close box end the program as the panel's own close
    // button does, never leaving it running without a window.
    void reject() override;

protected:
    bool LoadProgramSettings() override;
    // The accounts database's first rows and its chart of accounts.
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override { return nullptr; }
};
