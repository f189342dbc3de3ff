#pragma once

#include "programs/accounts/RecordBoxes.h"

#include <QWidget>

#include <memory>

class DataControl;
class DateBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;
class RecordFinder;

// The bills and expenses window: the rows of Bill, each with its vendor,
// account, dates, reference, amount, two taxes, total, what is owed and the
// payment the bill payment records. A bill arrives locked; its taxes are
// worked out from the amount or taken of the total.
class frmVelmoExpenses : public QWidget, public RecordForm {
    Q_OBJECT
public:
    explicit frmVelmoExpenses(QWidget* parent = nullptr);
    ~frmVelmoExpenses() override;

    void Form_Load();

    // Record editing.
    void BILLDATA_Reposition();
    void CheckLock();
    void EnableBillFields();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdReplicate_Click();
    void cmdContact_Click();
    void cmdPaybill_Click();
    // The chart of accounts in the table editor.
    void cmdAccount_Click();
    void cmdCalculator_Click();
    void cmdCalendar_Click();
    void txtSearch_Change();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void RefreshBillData();
    void RefreshContactData();
    void RefreshAccountTypes();
    void RefreshAccountData();

    // Taxes and totals.
    void TotalBill();
    void FormatCurrencyValues();

    DataControl* BILLDATA = nullptr;
    DateBox* txtDueDate = nullptr;
    QLineEdit* txtOwing = nullptr;
    QCheckBox* chkCredit = nullptr;
    QComboBox* cboVendor = nullptr;
    QLabel* lblPaid = nullptr;
    QLabel* lblDatePaid[6] = {};
    QToolButton* cmdPrevious = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdPaybill = nullptr;
    QToolButton* cmdAccount = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void connectControls();
    // A heading re-enables the lock box, the date box offers today, the
    // background shows the contact ID; true when the click was taken.
    bool doubleClicked(QWidget* widget);
    // The vendor or account list of a box: they drop when entered.
    QComboBox* dropsOnEntry(QWidget* widget) const;
    void showPayment(bool paid);
    bool hasRows();
    QMenuBar* menuBar_ = nullptr;
    bool loading_ = false;
    std::unique_ptr<RecordFinder> vendorFinder_;
};
