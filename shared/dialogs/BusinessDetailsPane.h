#pragma once

#include "shared/library/TaxKeys.h"

#include <QWidget>

class DataControl;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;

// The business details of the accounts file's Setup row: the fiscal month,
// the two taxes, the trading details and the invoice layout, with their
// captions and input rules. Its window places it and connects it to its data
// control; the start percent, stored as a number, each window shows its own
// way.
class BusinessDetailsPane : public QWidget {
    Q_OBJECT
public:
    // Whether the fiscal month and start-percent lists take typed text too.
    enum class Lists { ChoiceOnly, TakeTyping };
    explicit BusinessDetailsPane(Lists lists, QWidget* parent = nullptr);

    // Connects data to the Setup row of the accounts file (AccountsDBPath);
    // once the row is read, every box but the start percent shows and edits
    // its field. False when the file or the table cannot be read: data's
    // caption says why and nothing is bound.
    bool connectSetupRow(DataControl& data);
    // Each tax's name and percent boxes, and their captions, show exactly
    // while its box is ticked; a hidden box keeps its value.
    void chkGST_Click();
    void chkPST_Click();
    // The tax switches and percents the settings file holds as well.
    TaxKeyBoxes taxKeyBoxes() const { return {chkGST, txtGST, chkPST, txtPST}; }
    // A control of the window's own, under the invoice layout.
    void addUnderInvoiceLayout(QWidget* control, Qt::Alignment alignment);

    QGroupBox* fraAccounts;
    QGroupBox* fraInvoiceLayout;
    QComboBox* cboFiscalMonth;
    QCheckBox* chkGST;
    QLineEdit* txtGovTaxName;
    QLineEdit* txtGST;
    QCheckBox* chkPST;
    QLineEdit* txtOtherTaxName;
    QLineEdit* txtPST;
    QLineEdit* txtTradingName;
    QLineEdit* txtStreet;
    QLineEdit* txtSuburb;
    QLineEdit* txtPostcode;
    QComboBox* cboCountry;
    QLineEdit* txtPhone;
    QLineEdit* txtMobile;
    QLineEdit* txtFax;
    QLineEdit* txtEmail;
    QLineEdit* txtRegoNum;
    QComboBox* cboStartPercent;
    QLineEdit* txtInvoiceHeading;
    QLineEdit* txtInvoiceTopMargin;
    QCheckBox* chkCashSys;
    QLineEdit* txtInvoiceLogo;
    QCheckBox* chkPrintLines;
    QCheckBox* chkPrintName;

private:
    void buildDetails(Lists lists);
    QGroupBox* buildTaxes();
    void buildInvoiceLayout(Lists lists);

    QVBoxLayout* side_;
};
