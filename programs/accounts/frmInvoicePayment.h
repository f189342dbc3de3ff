#pragma once

#include <QDialog>

class DateBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// A payment received for an invoice: its date, amount, method and cheque
// number, checked and written as one income row of the accounts database.
class frmInvoicePayment : public QDialog {
    Q_OBJECT
public:
    explicit frmInvoicePayment(QWidget* parent = nullptr);

    void Form_Load();
    void cboPaymentMethod_Change();
    void cmdAccept_Click();

    QLabel* lblInvoiceNum = nullptr;
    QLabel* lblContact = nullptr;
    QLabel* lblContactID = nullptr;
    QLabel* lblOwing = nullptr;
    QComboBox* cboPaymentMethod = nullptr;
    DateBox* txtDate = nullptr;
    QToolButton* cmdCalendar = nullptr;
    QLabel* lblCheque = nullptr;
    QLineEdit* txtChequeNum = nullptr;
    QLineEdit* txtAmount = nullptr;
    QToolButton* cmdAccept = nullptr;
    QToolButton* cmdCancel = nullptr;
};
