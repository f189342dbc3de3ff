#pragma once

#include <QDialog>

class DataControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The accounts Setup row: trading details, the two taxes (their switches and
// rates kept in the settings file too), the fiscal month and the invoice
// layout. What is on screen is saved when the window closes.
class frmVelmoAccountsSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmVelmoAccountsSetup(QWidget* parent = nullptr);
    ~frmVelmoAccountsSetup() override;

    void Form_Load();
    void LoadSetupInfo();
    // False when the row could not be written (the user was told).
    bool SaveSetupInfo();
    void chkGST_Click();
    void chkPST_Click();

    DataControl* dtaSetup = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* chkGST = nullptr;
    QLineEdit* txtGovTaxName = nullptr;
    QLineEdit* txtGST = nullptr;
    QCheckBox* chkPST = nullptr;
    QLineEdit* txtOtherTaxName = nullptr;
    QLineEdit* txtPST = nullptr;
    QLineEdit* txtTradingName = nullptr;
    QLineEdit* txtStreet = nullptr;
    QLineEdit* txtSuburb = nullptr;
    QLineEdit* txtPostcode = nullptr;
    QComboBox* cboCountry = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtMobile = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtRegoNum = nullptr;
    QComboBox* cboStartPercent = nullptr;
    QLineEdit* txtInvoiceHeading = nullptr;
    QLineEdit* txtInvoiceTopMargin = nullptr;
    QCheckBox* chkCashSys = nullptr;
    QLineEdit* txtInvoiceLogo = nullptr;
    QCheckBox* chkPrintLines = nullptr;
    QCheckBox* chkPrintName = nullptr;
    QToolButton* cmdInfo = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showStartPercent();
};
