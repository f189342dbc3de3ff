#pragma once

#include <QDialog>

#include <cstdint>

class DateBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The payment of bills: the unpaid bills, the details of the one picked, and
// the payment of it, or of several gathered bills at once, through
// RecordBillPayment.
class frmPayBill : public QDialog {
    Q_OBJECT
public:
    explicit frmPayBill(QWidget* parent = nullptr);

    void Form_Load();
    void InitializeForm();
    void FillBillList();
    void GetBill(const QString& billID);
    void AllotBill();
    // Selects the listed bill of that ID and allots it; false when it is not listed.
    bool preselect(std::int64_t billID);
    void cmdAccept_Click();
    void cmdMultiple_Click();
    void lvBills_DblClick();
    void lvMultiple_DblClick();
    void cboPaymentMethod_Change();
    void cboPaymentMethod_Click();
    void cmdCalendar_Click();

    bool multipleMode() const { return multiple_; }

    QTreeWidget* lvBills = nullptr;
    QTreeWidget* lvMultiple = nullptr;
    QLabel* lblBills = nullptr;
    QLabel* lblTotalHeading = nullptr; // "Payment Total"
    QLabel* lblBillTotal = nullptr;
    QComboBox* cboPaymentMethod = nullptr;
    QLabel* lblCheque = nullptr;
    QLineEdit* txtChequeNum = nullptr;
    DateBox* txtDate = nullptr;
    QToolButton* cmdCalendar = nullptr;
    QCheckBox* chkPaid = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLabel* lblOwing = nullptr;
    QLabel* lblAccount = nullptr;
    QLabel* lblAccountNumber = nullptr;
    QLabel* lblVendor = nullptr;
    QLabel* lblDateDue = nullptr;
    QLabel* lblReference = nullptr;
    QLabel* lblJob = nullptr;
    QLabel* lblMemo = nullptr;
    QLabel* lblID = nullptr;
    QToolButton* cmdAccept = nullptr;
    QToolButton* cmdMultiple = nullptr;
    QToolButton* cmdInfo = nullptr;

private:
    void placeUnderCaller();
    void setMultipleMode(bool on);
    void TotalMultipleBills();
    void PayMultipleBills();
    // Records one payment; false (the user told) when it was refused.
    bool pay(const QString& billID, const QString& accountNumber, const QString& reference,
             const QString& vendor, const QString& amount);
    void moveItem(QTreeWidget* from, QTreeWidget* to);
    // A gathered bill back to the end of the bills, its total shown again.
    void returnToBills(QTreeWidgetItem* item);
    void setLocked(bool locked);

    bool multiple_ = false;
};
