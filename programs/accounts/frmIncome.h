#pragma once

#include "programs/accounts/RecordBoxes.h"

#include <QWidget>

#include <array>

class DataControl;
class NumberBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;

// The income window: the rows of Income, each with its contact, income
// account, amount, two taxes, total, reference and memo and, for payroll
// income, up to ten named deductions. A record arrives locked against
// changes of its contact, account and reference; a receipt is printed of it.
class frmIncome : public QWidget, public RecordForm {
    Q_OBJECT
public:
    static constexpr int Deductions = 10;

    explicit frmIncome(QWidget* parent = nullptr);
    ~frmIncome() override;

    void Form_Load();

    void RefreshIncomeData();
    void RefreshAccountData();
    void RefreshContactData();
    // The deduction names used in any row, once each, after a blank entry.
    void FillDeductions();
    void INCOMEDATA_Reposition();
    void CheckLock();
    void EnableIncomeControls();
    void ShowPayrollPanel();
    void TotalIncome();
    void FormatCurrencyValues();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdReplicate_Click();
    void cmdReceipt_Click();
    void cmdReport_Click();
    void cmdContact_Click();
    void cmdCalendar_Click();
    void txtSearch_Change();
    // Opens the pick list of deduction names under name box i.
    void txtDeductionName_DblClick(int index);
    void lstDeductions_Click(QListWidgetItem* item);

    DataControl* INCOMEDATA = nullptr;
    QComboBox* cboSource = nullptr;
    QFrame* panPayroll = nullptr;
    std::array<QLineEdit*, Deductions> txtDeductionName{};
    std::array<NumberBox*, Deductions> txtDeductionAmt{};
    QListWidget* lstDeductions = nullptr;
    QToolButton* cmdReceipt = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void buildPayrollPanel(QWidget* body);
    void connectControls();
    bool hasRows();
    bool lockedListKey(QObject* watched, QEvent* event) const;

    QMenuBar* menuBar_ = nullptr;
    QLabel* background_ = nullptr;
    int deductionBox_ = 0; // the name box the pick list fills
    bool loading_ = false;
};
