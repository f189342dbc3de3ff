#pragma once

#include "platform/dao/Value.h"
#include "programs/accounts/InvoiceFigures.h"

#include <QWidget>

#include <cstdint>

class BoundLabel;
class DataControl;
class DataGrid;
class DataNavigator;
class DateBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QStandardItemModel;
class QToolButton;

// The invoice window: orders, invoices and credits, one kind on view at a
// time, each with its customer from the contacts, up to 19 lines with the
// two taxes, its totals, finalising, the paid state and payments received.
// The lines an invoice holds at most.
inline constexpr int MostLines = 19;

class frmInvoice : public QWidget {
    Q_OBJECT
public:
    // The document kinds, as SetButtons takes them.
    enum Kind { Invoice = 1, Order = 2, Credit = 4 };

    explicit frmInvoice(QWidget* parent = nullptr);
    ~frmInvoice() override;

    void Form_Load();

    // Kinds and the record on view (frmInvoiceRecord.cpp).
    void SetButtons(int kind);
    void cmdInvoices_Click();
    void cmdCredits_Click();
    void RefreshOrders();
    void ShowAllDocuments();
    void INVOICEDETAILS_Reposition();
    void EnableInvoiceEditing();
    void txtSearch_Change();
    void cmdOther_Click();
    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdFinalise_Click();
    void cmdUnFinalise_Click();
    void ClearToFinalise();
    void CheckPaid();
    void cmdReceivePayment_Click();
    void cmdReceipt_Click();
    void cmdPrint_Click();
    void cmdEmail_Click();
    void EmailInvoice();
    void COM_NAME_Click(int row);
    void COM_NAME_DblClick();
    void txtDeliverTo_DblClick();
    void TXT_Labour_DblClick();

    // Lines and totals (frmInvoiceLines.cpp).
    void GetInvoiceTransactions();
    void TotalInvoice();
    void FormatCurrencyValues();
    void CalcOwing();
    void chkGST_MouseUp();
    void chkTax_MouseUp();
    void chkService_MouseUp();

    Kind kind() const { return kind_; }
    const InvoiceTaxes& taxes() const { return taxes_; }

    DataControl* INVOICEDETAILS = nullptr;
    DataControl* INVOICETRANSACTIONS = nullptr;
    DataNavigator* navigator = nullptr;
    DataGrid* INVOICEGRID = nullptr;
    QComboBox* COM_NAME = nullptr;
    QStandardItemModel* CUSTOMERS = nullptr;
    QLineEdit* TXT_Attention = nullptr;
    QLineEdit* TXT_CustomerStreet = nullptr;
    QLineEdit* TXT_CustomerSuburb = nullptr;
    QLineEdit* TXT_CustomerPostCode = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtCountry = nullptr;
    QPlainTextEdit* txtDeliverTo = nullptr;
    QLineEdit* txtEmail = nullptr;
    QCheckBox* chkInclude = nullptr;
    QFrame* shaPaid = nullptr;
    QLabel* lblPaid = nullptr;
    QLabel* lblDatePaid[2] = {};
    QToolButton* cmdReceipt = nullptr;
    QToolButton* cmdReceivePayment = nullptr;
    QFrame* panInfo = nullptr;
    QLineEdit* TXT_InvoiceNumber = nullptr;
    QCheckBox* chkStatus = nullptr;
    DateBox* txtDate = nullptr;
    QLineEdit* TXT_AccountNumber = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* TXT_ShipDate = nullptr;
    QLineEdit* txtArrangedBy = nullptr;
    QLineEdit* txtCustOrderNum = nullptr;
    QComboBox* cboShippedVia = nullptr;
    QCheckBox* chkFinalised = nullptr;
    QCheckBox* chkService = nullptr;
    QCheckBox* chkCredit = nullptr;
    QLabel* lblItemGST = nullptr;
    QLineEdit* txtItemGST = nullptr;
    QLabel* lblGST = nullptr;
    QLineEdit* txtGST = nullptr;
    QCheckBox* chkGST = nullptr;
    QLabel* Label4 = nullptr; // "ITEM " and the second tax's name
    QLineEdit* txtItemTax = nullptr;
    QLabel* Label3 = nullptr; // the second tax's name
    QLineEdit* txtTax = nullptr;
    QCheckBox* chkTax = nullptr;
    QLineEdit* txtPrePaid = nullptr;
    QLineEdit* txtLabourAmount = nullptr;
    QLineEdit* txtGrandTotal = nullptr;
    QLabel* lblOwing = nullptr;
    QLineEdit* txtOwing = nullptr;
    QFrame* Picture2 = nullptr;
    QWidget* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label2_3 = nullptr; // "OTHER DETAILS"
    QPlainTextEdit* TXT_Labour = nullptr;
    QLabel* Label2_23 = nullptr; // "CUSTOMER MESSAGE"
    QComboBox* cboMessage = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    BoundLabel* lblTaxSystem = nullptr;
    BoundLabel* lblAccount = nullptr;
    QToolButton* cmdCredits = nullptr;
    QToolButton* cmdInvoices = nullptr;
    QToolButton* cmdOrders = nullptr;
    QToolButton* cmdFinalise = nullptr;
    QToolButton* cmdNew = nullptr;
    QToolButton* cmdPrint = nullptr;
    QToolButton* cmdUnFinalise = nullptr;
    QToolButton* cmdInfo = nullptr;
    QToolButton* cmdEmail = nullptr;
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdOther = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void buildInfoPanel();
    void buildButtons();
    void bindFields();
    void connectControls();
    void layoutControls();
    void loadCustomers();
    // Leaving the customer box: a name that is no contact is offered as one.
    void customerLeft();
    void showEveryCustomerColumn();
    void showList(Kind kind, const QString& caption, const QString& source);
    bool hasRows() const;
    std::int32_t number() const;
    void setTaxLayout(bool salesTax);
    void setPaidStampVisible(bool visible);
    void showLines();
    void widenForLines();
    // Lines (frmInvoiceLines.cpp).
    void setUpGrid();
    void wireGrid();
    void computeLine(int column);
    // The line's taxes, rate and amount after a change in the column.
    void workOutLine(int column);
    void fillLineBeforeWrite(bool& cancel);
    void allowNewLines();
    // Writes the line being edited, its hidden fields filled in first.
    bool saveLine();
    // What a record move does before it writes the document, and every
    // command that saves first with it: the line being edited is written and
    // an emptied GST box is 0.
    bool prepareSave();
    // The document shown saved as a record move saves it; false, the user
    // told why, when a write was refused.
    bool saveDocument();
    // Print, the page and finalising show the document as stored: the typing
    // (the line being edited, the totals) is written first. False, the user
    // told why, when a write was refused.
    bool storeShownDocument();
    void setOtherTax(QCheckBox* tick, QLineEdit* box, double ratePercent);
    Currency money(const QLineEdit* box) const;

    Kind kind_ = Invoice;
    InvoiceTaxes taxes_;
    QString firstTaxName_;
    QString secondTaxName_;
    bool salesTaxSystem_ = false;
    bool shownFinalised_ = false; // InvoiceStatus of the record on view
    bool totalling_ = false;
    dao::Value cellBefore_; // the line's cell being changed, as it stood
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr; // everything under the menu bar
    QString otherTag_;
};

// Shows the invoice window modeless, loading it on first use, or brings it
// forward.
frmInvoice* ShowInvoiceForm();
// The invoice window while it is open; nullptr otherwise.
frmInvoice* InvoiceForm();
