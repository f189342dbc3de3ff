// The invoice window's record on view: the document kinds and their lists,
// the record-move step, the edit lock, search, new and delete, finalising,
// the paid state, the customer, payments, the receipt and the web page.

#include "programs/accounts/frmInvoice.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/ContactsProgram.h"
#include "programs/accounts/InvoiceHooks.h"
#include "programs/accounts/InvoicePage.h"
#include "programs/accounts/InvoiceRecords.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "programs/accounts/frmInvoicePayment.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/Money.h"
#include "shared/library/ParseNumber.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// The three lists split the documents by their flags. Finalising sets InvoiceStatus, which is what
// moves a document from the order list to this one. All are sorted by number, so the last row is
// the highest number.
const QString invoiceList = QStringLiteral(
    "select * from [tblInvoiceDetails] WHERE [Credit]=False AND [InvoiceStatus]=True ORDER BY "
    "[InvoiceNumber];");
// Only this list tests Quote: a quote that is not finalised appears in none of the three lists,
// only in the full list of ShowAllDocuments.
const QString orderList =
    QStringLiteral("select * from [tblInvoiceDetails] WHERE [Credit]=False AND [Quote]=False AND "
                   "[InvoiceStatus]=False ORDER BY [InvoiceNumber];");
// Credits stay in one list whether finalised or not, so finalising one does not move it out of
// here.
const QString creditList = QStringLiteral(
    "select * from [tblInvoiceDetails] WHERE [Credit]=True ORDER BY [InvoiceNumber];");

// The purchase note's addresses.
constexpr char MakerWebSite[] = "www.velmo.example";
constexpr char MakerEmail[] = "support@velmo.example";

} // namespace

// False when the list is empty or has no current row. Handlers test this before they touch the
// recordset's fields.
bool frmInvoice::hasRows() const {
    return INVOICEDETAILS->hasCurrentRow();
}

// Read from the number box, not from the recordset, so it follows the document on screen. Handlers
// that change the list take a copy first, because afterwards the box may show another document.
std::int32_t frmInvoice::number() const {
    return static_cast<std::int32_t>(ParseNumber(TXT_InvoiceNumber->text(), NumberText::Amount));
}

// Disables the button of the list in view and shows the owing box only for an unpaid invoice.
// ClearToFinalise at the end works from kind_, not from this argument, so showList must have set
// kind_ to the same value first.
void frmInvoice::SetButtons(int kind) {
    for (QToolButton* b : {cmdInvoices, cmdOrders, cmdCredits})
        b->setEnabled(true);
    lblOwing->hide();
    txtOwing->hide();
    if (kind == Invoice) {
        cmdInvoices->setEnabled(false);
        // A paid invoice owes nothing: its stamp stands where the box was.
        lblOwing->setHidden(!shaPaid->isHidden());
        // isHidden tells whether the stamp itself was hidden, while isVisible would also be false
        // whenever the window is not on screen. Stamp shown: isHidden is false, so the box is
        // hidden; stamp hidden: the box is shown.
        txtOwing->setHidden(!shaPaid->isHidden());
    } else if (kind == Order) {
        cmdOrders->setEnabled(false);
    } else if (kind == Credit) {
        cmdCredits->setEnabled(false);
    }
    ClearToFinalise();
}

// Switches the window to another kind of document and goes to its last row. kind_ is set before
// the list is loaded because the steps for a newly shown record, such as CheckPaid, decide by it.
void frmInvoice::showList(Kind kind, const QString& caption, const QString& source) {
    kind_ = kind;
    setWindowTitle(caption);
    INVOICEDETAILS->setRecordSource(source);
    if (!INVOICEDETAILS->Refresh() && INVOICEDETAILS->isOpen())
        return; // a refused save: the record and its typing stay
    RefreshDbCache();
    // An empty list has no row to move to. Otherwise this shows the highest number; callers that
    // want a certain document look it up afterwards.
    if (hasRows())
        INVOICEDETAILS->MoveLast();
    if (kind == Invoice) {
        lblOwing->show();
        txtOwing->show();
    } else if (kind == Order) {
        lblOwing->hide();
        txtOwing->hide();
        cmdReceivePayment->hide();
    }
}

void frmInvoice::cmdInvoices_Click() {
    showList(Invoice, QStringLiteral("Standard Invoice"), invoiceList);
    SetButtons(Invoice);
}

void frmInvoice::cmdCredits_Click() {
    showList(Credit, QStringLiteral("Credit"), creditList);
    SetButtons(Credit);
}

// Leaves the buttons alone: its callers first find the document they want and then call
// SetButtons(Order), so that the buttons are judged on that document.
void frmInvoice::RefreshOrders() {
    showList(Order, QStringLiteral("Standard Order"), orderList);
}

// Changes only the list, not kind_ or the caption, so it serves as a passing step: cmdNew_Click
// moves on to the order list straight after adding its row.
void frmInvoice::ShowAllDocuments() {
    INVOICEDETAILS->setRecordSource(
        QStringLiteral("select * from [tblInvoiceDetails] ORDER BY [InvoiceNumber];"));
    if (INVOICEDETAILS->Refresh() && hasRows())
        INVOICEDETAILS->MoveLast();
}

// Sales tax and GST share grid column 5, which changes both its caption and the field it is bound
// to; column 4 changes only its caption. The grid must have at least six columns for these
// indexes.
void frmInvoice::setTaxLayout(bool salesTax) {
    for (QWidget* w : {static_cast<QWidget*>(lblItemGST), static_cast<QWidget*>(txtItemGST),
                       static_cast<QWidget*>(lblGST), static_cast<QWidget*>(txtGST),
                       static_cast<QWidget*>(chkGST)})
        w->setVisible(!salesTax);
    std::vector<DataGridColumn> columns = INVOICEGRID->columns();
    columns[4].caption = salesTax ? QStringLiteral("E/TAX") : QStringLiteral("EX TAX");
    columns[5].caption = salesTax ? QStringLiteral("S/TAX") : QStringLiteral("GST");
    const QString field = salesTax ? QStringLiteral("SalesTax") : QStringLiteral("ItemGST");
    // A change of field goes through setColumns. When the field is the same, the columns are
    // stored in place and reapplied, which is enough for the captions and avoids setting the grid
    // up again for each record shown.
    if (columns[5].field != field) {
        columns[5].field = field;
        INVOICEGRID->setColumns(columns);
    } else {
        INVOICEGRID->columns() = columns;
        INVOICEGRID->applyColumns();
    }
}

void frmInvoice::setPaidStampVisible(bool visible) {
    shaPaid->setVisible(visible);
    lblPaid->setVisible(visible);
}

// Brings the whole window into line with the record now shown, or with an empty list. The order
// counts: the first step sets shownFinalised_ for those after it, and CheckPaid has to run before
// the steps that read the paid stamp and the finalised box, namely EnableInvoiceEditing and
// ClearToFinalise.
void frmInvoice::INVOICEDETAILS_Reposition() {
    const bool rows = hasRows();
    runSteps({
        [&] { shownFinalised_ = rows && INVOICEDETAILS->Recordset()["InvoiceStatus"].toBool(); },
        [&] {
            setTaxLayout(rows ? lblTaxSystem->text() == QLatin1String("S") : taxes_.firstInUse);
        },
        [&] {
            cmdPrint->setEnabled(rows);
            // Cleared first so that the stamp of the previous record cannot linger; CheckPaid puts
            // it back if this one is paid.
            setPaidStampVisible(false);
            cmdFinalise->setEnabled(rows && !shownFinalised_);
            cmdUnFinalise->setEnabled(!rows || shownFinalised_);
        },
        [&] {
            // The return leaves this step only; the steps after it still run. It also keeps the
            // recordset from being read below without a row.
            if (!rows) {
                cmdDelete->setEnabled(false);
                return;
            }
            // Settled means both finalised and paid. Such a document cannot be deleted, as its
            // payments would go with it.
            const bool settled = shownFinalised_ && INVOICEDETAILS->Recordset()["Paid"].toBool();
            cmdReceipt->setVisible(settled);
            cmdDelete->setEnabled(!settled);
        },
        [&] { GetInvoiceTransactions(); },
        [&] { showLines(); },
        [&] { CheckPaid(); },
        [&] {
            if (kind_ == Invoice)
                CalcOwing();
        },
        [&] { chkGST->setChecked(ParseNumber(txtGST->text(), NumberText::Amount) > 0); },
        [&] { EnableInvoiceEditing(); },
        [&] { ClearToFinalise(); },
        [&] { FormatCurrencyValues(); },
    });
}

// The edit lock: fields are open only for a shown record that has no paid date and is not
// finalised. It reads the paid date label and the finalised box, both of which CheckPaid may set,
// so it has to be called after CheckPaid.
void frmInvoice::EnableInvoiceEditing() {
    const bool editable =
        hasRows() && !vb::IsDate(lblDatePaid[1]->text()) && !chkFinalised->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtArrangedBy,
                                                      chkInclude,
                                                      txtPrePaid,
                                                      txtDate,
                                                      TXT_AccountNumber,
                                                      TXT_Attention,
                                                      TXT_CustomerPostCode,
                                                      TXT_CustomerStreet,
                                                      TXT_CustomerSuburb,
                                                      txtState,
                                                      txtEmail,
                                                      txtPhone,
                                                      txtCountry,
                                                      txtGrandTotal,
                                                      TXT_ShipDate,
                                                      TXT_Labour,
                                                      txtLabourAmount,
                                                      TXT_InvoiceNumber,
                                                      txtDeliverTo,
                                                      txtCustOrderNum,
                                                      cboMessage,
                                                      COM_NAME,
                                                      cboShippedVia,
                                                      chkCredit,
                                                      chkGST,
                                                      chkTax,
                                                      chkService,
                                                      txtGST,
                                                      txtTax,
                                                      txtItemTax,
                                                      txtItemGST})
        w->setEnabled(editable);
    // The grid itself stays enabled, so the lines of a locked document can still be looked
    // through; only changing and deleting them is barred.
    INVOICEGRID->setAllowUpdate(editable);
    INVOICEGRID->setAllowDelete(editable);
    allowNewLines();
}

// Jumps to the document as its number is typed: on the way to 125 it looks for 1, then 12, then
// 125. The whole number must match, not its first digits.
void frmInvoice::txtSearch_Change() {
    if (!hasRows())
        return;
    runSteps({[&] {
        INVOICEDETAILS->FindFirst(QStringLiteral("[InvoiceNumber] = ?"),
                                  {dao::Value(vb::Val(txtSearch->text()))});
    }});
}

// otherTag_ names the part that the next press will show, not the one in view. "Other" scrolls to
// the bottom and becomes "Grid"; the next press scrolls back to 0 and restores "Other".
void frmInvoice::cmdOther_Click() {
    if (otherTag_.toUpper() == QLatin1String("OTHER")) {
        VScroll1->setValue(VScroll1->maximum());
        otherTag_ = QStringLiteral("Grid");
    } else {
        VScroll1->setValue(0);
        otherTag_ = QStringLiteral("Other");
    }
}

// Each document shown opens on its lines, wherever the frame's bar was
// left; the Other button's next press brings the other details.
void frmInvoice::showLines() {
    // At 0 the lines are already in view. Otherwise the tag has to be reset with the bar, or the
    // next press would scroll to where the frame already stands.
    if (VScroll1->value() == 0)
        return;
    VScroll1->setValue(0);
    otherTag_ = QStringLiteral("Other");
}

void frmInvoice::TXT_Labour_DblClick() {
    // A locked document has this box disabled, and the test comes first so that no question is
    // asked then. A yes replaces the whole text, including anything already typed.
    if (!TXT_Labour->isEnabled() ||
        MsgBox(QStringLiteral("Do you apply the Velmo Reminder Pro Information?"), vbYesNo,
               QLatin1String(AccountsTitle)) != vbYes)
        return;
    TXT_Labour->setPlainText(
        QStringList{QStringLiteral("THANK YOU FOR PURCHASING Velmo Reminder Pro 2005"),
                    QStringLiteral("UPDATES FOR THIS PROGRAM WILL BE AVAILABLE FOR DOWNLOAD"),
                    QStringLiteral("FROM ") + QLatin1String(MakerWebSite),
                    QStringLiteral("PLEASE DIRECT ANY QUERIES OR  SUGGESTIONS TO:-"),
                    QLatin1String(MakerEmail), QString(),
                    QStringLiteral("Please post your remittance - money order or check to the "
                                   "above address, OR"),
                    QStringLiteral("Use your credit card with PAYPAL located on the above website")}
            .join(QStringLiteral("\r\n")));
}

// ---- new and delete ----

void frmInvoice::cmdNew_Click() {
    // The record on view is saved before the list is changed under it; a refused save stops here,
    // before any row is added.
    if (hasRows() && !saveDocument())
        return; // the message said why; the typing stays
    ShowAllDocuments();
    std::int32_t added = 0;
    try {
        // The new row carries today's date and a tax letter. The same "S" is what
        // INVOICEDETAILS_Reposition looks for when it chooses the sales tax layout.
        added = AddInvoice(vb::Date(), salesTaxSystem_ ? QStringLiteral("S") : QStringLiteral("G"));
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
        return;
    }
    RefreshOrders();
    // RefreshOrders ends on the last row, so the new document is looked up by its number. The
    // focus goes to the customer name only if it was found.
    if (INVOICEDETAILS->FindFirst(QStringLiteral("InvoiceNumber = ?"),
                                  {dao::Value(std::int64_t{added})}))
        COM_NAME->setFocus();
    SetButtons(Order);
}

// The caption names the document's kind, so the question reads, for example, "Do you want to
// Delete this Standard Order?".
void frmInvoice::cmdDelete_Click() {
    const QString caption = windowTitle();
    if (!hasRows() ||
        MsgBox(QStringLiteral("Do you want to Delete this ") + caption + QStringLiteral("?"),
               vbYesNo, QStringLiteral("Delete ") + caption) != vbYes)
        return;
    // Lines, payments and the document go together or not at all: the
    // document row leaves through the list's own connection, in whose
    // transaction the lines and payments leave first.
    const dao::Database db = INVOICEDETAILS->Database();
    try {
        // Begun outside the inner try, so a transaction that fails to start is reported without a
        // rollback.
        db.BeginTrans();
        try {
            DeleteInvoicePayments(db, TXT_InvoiceNumber->text());
            if (INVOICEDETAILS->Delete())
                db.CommitTrans();
            else
                db.Rollback(); // the refusal has shown its message
        } catch (...) {
            // Any exception rolls the work back and is thrown on; a VbError then reaches the outer
            // handler, which shows its text.
            db.Rollback();
            throw;
        }
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
    }
    // Runs after a rollback as well as after a commit, so the window shows what the database now
    // holds.
    INVOICEDETAILS->Refresh();
    RefreshDbCache();
    GetInvoiceTransactions();
    if (hasRows())
        INVOICEDETAILS->MoveLast();
    cmdDelete->setEnabled(hasRows());
}

// ---- finalising and the paid state ----

void frmInvoice::ClearToFinalise() {
    const bool complete = ParseNumber(txtGrandTotal->text(), NumberText::Amount) != 0 &&
                          !COM_NAME->currentText().trimmed().isEmpty();
    const bool stamped = !shaPaid->isHidden();
    switch (kind_) {
    case Order:
        cmdFinalise->setToolTip(QStringLiteral(" Finalize this Order "));
        // A paid document keeps the buttons as CheckPaid left them.
        if (stamped)
            return;
        // An order is not finalised yet, so only Finalise can apply, and only once the order is
        // complete.
        cmdFinalise->setEnabled(complete);
        cmdUnFinalise->setEnabled(false);
        return;
    case Credit:
        cmdUnFinalise->setToolTip(QStringLiteral(" Un-Finalize this Credit "));
        cmdFinalise->setToolTip(QStringLiteral(" Finalize this Credit "));
        cmdReceivePayment->hide();
        // A complete credit keeps the buttons set when its record was shown; an incomplete one
        // takes them from the finalised box, which enables exactly one of the two.
        if (complete)
            return;
        cmdFinalise->setEnabled(!chkFinalised->isChecked());
        cmdUnFinalise->setEnabled(chkFinalised->isChecked());
        return;
    case Invoice:
        cmdUnFinalise->setToolTip(QStringLiteral(" Un-Finalize this Invoice "));
        cmdFinalise->setToolTip(QStringLiteral(" Finalize this Invoice "));
        if (stamped)
            return;
        // Finalise is left as it was for a complete invoice, since INVOICEDETAILS_Reposition has
        // already disabled it for a finalised record.
        if (complete) {
            cmdUnFinalise->setEnabled(true);
        } else {
            cmdFinalise->setEnabled(false);
            cmdUnFinalise->setEnabled(false);
        }
        return;
    }
}

void frmInvoice::cmdFinalise_Click() {
    const QString caption = windowTitle();
    // Kept before anything is saved or relisted, because the status change and the search below
    // must both mean the document the user was asked about.
    const std::int32_t document = number();
    if (MsgBox(QStringLiteral("Are you sure that you want to Finalise this ") + caption +
                   QStringLiteral("?"),
               vbYesNo, QStringLiteral("Finalise ")) == vbYes) {
        // Stores the value being typed and recalculates the totals, so the zero test that follows
        // judges the current total.
        if (!storeShownDocument())
            return; // the message said why; the typing stays
        if (ParseMoney(txtGrandTotal->text()) == Currency() &&
            MsgBox(QStringLiteral("Grand Total is Zero ... Do you wish to Continue?"), vbYesNo,
                   QStringLiteral("Finalise  ")) != vbYes)
            return;
        if (!vb::IsDate(txtDate->text()))
            txtDate->setDate(vb::Date());
        // Saved a second time because the date may just have been filled in.
        if (!saveDocument())
            return; // the message said why; the typing stays
        QCoreApplication::processEvents();
        QString failures;
        if (!vb::IsDate(txtDate->text()))
            failures += QStringLiteral("* No Date Entered\r\n");
        if (TXT_AccountNumber->text().isEmpty())
            failures += QStringLiteral("* No Account Number Entered\r\n");
        if (TXT_InvoiceNumber->text().isEmpty())
            failures += QStringLiteral("* No Invoice Number Entered\r\n");
        // All the missing entries are gathered into one message. The document has been saved by
        // now but its status is unchanged.
        if (!failures.isEmpty()) {
            MsgBox(QStringLiteral("CANNOT FINALISE ... \r\n") + failures, vbOKOnly,
                   QLatin1String(AccountsTitle));
        } else {
            try {
                // The status is set first, as the invoice list picks its rows by it. That list
                // opens on its last row, so the document is then found again by number.
                SetInvoiceStatus(document, true);
                cmdInvoices_Click();
                INVOICEDETAILS->FindFirst(QStringLiteral("[InvoiceNumber] = ?"),
                                          {dao::Value(std::int64_t{document})});
            } catch (const VbError& error) {
                MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
            }
        }
    }
    // Reached after a "no" to the first question and after a failed check too, but not after the
    // early returns above.
    CalcOwing();
}

void frmInvoice::cmdUnFinalise_Click() {
    const std::int32_t document = number();
    if (MsgBox(QStringLiteral("Are you sure that you want to UnFinalise this ") + windowTitle() +
                   QStringLiteral("?"),
               vbYesNo, QStringLiteral("UnFinalise ")) != vbYes) {
        MsgBox(QStringLiteral("CANNOT UNFINALISE"), vbOKOnly, QLatin1String(AccountsTitle));
        CalcOwing();
        return;
    }
    // Taking back a document that was paid for would leave its payments
    // against an order.
    if (InvoicePaymentCount(document) > 0) {
        MsgBox(QStringLiteral("CANNOT UNFINALISE\r\n* Payments Received"), vbOKOnly,
               QLatin1String(AccountsTitle));
        return;
    }
    if (!saveDocument())
        return;
    try {
        // The reverse of finalising, with today's date passed along. The document then belongs to
        // the order list, so that list is opened and the document found in it.
        SetInvoiceStatus(document, false, vb::Date());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
        return;
    }
    RefreshOrders();
    INVOICEDETAILS->FindFirst(QStringLiteral("[InvoiceNumber] = ?"),
                              {dao::Value(std::int64_t{document})});
    SetButtons(Order);
}

void frmInvoice::CheckPaid() {
    PaidState state;
    // The state is read by document number. If no such document is found, the payment button,
    // receipt, stamp and paid date all stay hidden.
    runSteps({[&] { state = ReadPaidState(number()); }});
    // Payment can be taken only for a finalised, unpaid document that has a total and a customer
    // name and is not a credit. A finalised invoice of 110.00 with a name shows the button;
    // clearing any one of these hides it.
    cmdReceivePayment->setVisible(kind_ != Credit && state.found && !state.paid &&
                                  state.total != Currency() && !state.name.trimmed().isEmpty() &&
                                  state.finalised);
    // Everything that marks a paid document is hidden first and shown again below only if it is
    // paid, so nothing carries over from the record shown before.
    cmdReceipt->hide();
    setPaidStampVisible(false);
    lblDatePaid[0]->hide();
    lblDatePaid[1]->hide();
    // Orders and credits owe nothing yet.
    txtOwing->setVisible(kind_ == Invoice);
    lblOwing->setVisible(kind_ == Invoice);
    if (!state.found || !state.paid)
        return;
    // A paid document counts as finalised, and ticking the box is what makes EnableInvoiceEditing
    // lock it.
    chkFinalised->setChecked(true);
    cmdReceipt->show();
    setPaidStampVisible(true);
    lblDatePaid[0]->show();
    lblDatePaid[1]->show();
    txtOwing->hide();
    lblOwing->hide();
    if (state.datePaid)
        lblDatePaid[1]->setText(vb::Format(*state.datePaid, AccountsDateDisplay));
    // Payments stand against it, so it cannot be taken back. For invoices and orders
    // ClearToFinalise respects this, as it returns early while the stamp is shown.
    cmdUnFinalise->setEnabled(false);
}

// ---- payments, receipt, print ----

void frmInvoice::cmdReceivePayment_Click() {
    if (!chkStatus->isChecked())
        return;
    // Saved first, so the payment is taken against the stored document and a refused save stops
    // here.
    if (!saveDocument())
        return;
    frmInvoicePayment payment(this);
    // Called before the values are set, as it resets the date format and clears fields. The amount
    // starts as the full sum owing, so paying in full needs no typing.
    payment.Form_Load();
    payment.lblInvoiceNum->setText(TXT_InvoiceNumber->text());
    const QString owing = MoneyText(ParseMoney(txtOwing->text()));
    payment.txtAmount->setText(owing);
    payment.lblOwing->setText(owing);
    payment.txtDate->setText(vb::Format(vb::Date(), AccountsDateDisplay));
    payment.lblContact->setText(COM_NAME->currentText());
    payment.lblContactID->setText(TXT_AccountNumber->text());
    payment.exec();
    // The dialog's result is not looked at: the record is reloaded after Accept and Cancel alike.
    // The number is read before the Refresh, which may leave another row current.
    const std::int32_t document = number();
    INVOICEDETAILS->Refresh();
    INVOICEDETAILS->FindFirst(QStringLiteral("[InvoiceNumber] = ?"),
                              {dao::Value(std::int64_t{document})});
    CheckPaid();
    EnableInvoiceEditing();
}

void frmInvoice::cmdReceipt_Click() {
    PrintReceipt({txtDate->text(), TXT_InvoiceNumber->text(),
                  vb::CStr(vb::Val(txtGrandTotal->text())), COM_NAME->currentText(),
                  TXT_InvoiceNumber->text()});
}

void frmInvoice::cmdPrint_Click() {
    if (storeShownDocument())
        PrintInvoice(number(), kind_ != Invoice);
}

// The fuller save, used before finalising, printing and the web page: it also ends typing in
// progress and recalculates the totals. With no row there is nothing to store, which counts as
// success.
bool frmInvoice::storeShownDocument() {
    if (!hasRows())
        return true;
    // The line cell or amount being typed in is left first, as a click on
    // a button that takes the focus would leave it, so that its value is
    // kept and counted.
    if (QWidget* typing = focusWidget();
        typing && (INVOICEGRID->isAncestorOf(typing) || typing == txtLabourAmount ||
                   typing == txtGST || typing == txtPrePaid))
        typing->clearFocus();
    if (!prepareSave())
        return false;
    // Totals come after the pending line has been saved, so that it is counted, and before
    // UpdateRecord, so that they are stored with the document.
    TotalInvoice();
    return INVOICEDETAILS->UpdateRecord();
}

// What each save needs first: the grid's pending line is stored, and a refusal there stops the
// document's save too. A GST text that reads as zero is written as a plain "0".
bool frmInvoice::prepareSave() {
    if (!saveLine())
        return false;
    if (ParseNumber(txtGST->text(), NumberText::Amount) == 0)
        txtGST->setText(QStringLiteral("0"));
    return true;
}

// Saves without ending typing in progress or recalculating the totals; storeShownDocument does
// both.
bool frmInvoice::saveDocument() {
    return prepareSave() && INVOICEDETAILS->UpdateRecord();
}

// ---- the customer ----

void frmInvoice::COM_NAME_Click(int row) {
    // A combo box with nothing selected reports row -1; that and a row past the end are ignored.
    if (row < 0 || row >= CUSTOMERS->rowCount())
        return;
    const auto column = [&](int c) { return CUSTOMERS->item(row, c)->text(); };
    // Values longer than the document's fields are cut to them.
    COM_NAME->setEditText(column(1).left(100));
    TXT_Attention->setText(column(2).left(50));
    TXT_AccountNumber->setText(column(0).left(12));
    TXT_CustomerSuburb->setText(column(4).left(50));
    TXT_CustomerStreet->setText(column(3).left(50));
    txtState->setText(column(5).left(25));
    TXT_CustomerPostCode->setText(column(6).left(8));
    txtCountry->setText(column(7).left(50));
    // The account number just filled in is the contact's key, so it must be set before the e-mail
    // address and phone are looked up.
    const auto contact = static_cast<std::int32_t>(vb::Val(TXT_AccountNumber->text()));
    txtEmail->setText(GetContactField(contact, QStringLiteral("Email1Address")).left(80));
    txtPhone->setText(GetContactField(contact, QStringLiteral("BusinessTelephoneNumber")).left(20));
    // The delivery address opens with the attention name, or with the customer name when there is
    // none.
    const QString first =
        TXT_Attention->text().isEmpty() ? COM_NAME->currentText() : TXT_Attention->text();
    const QString delivery = first + QStringLiteral("\r\n") + TXT_CustomerStreet->text().trimmed() +
                             QStringLiteral("\r\n") + TXT_CustomerSuburb->text().trimmed() +
                             QLatin1Char(' ') + txtState->text() + QLatin1Char(' ') +
                             TXT_CustomerPostCode->text() + QLatin1Char(' ') + txtCountry->text();
    // The parts can add up to 290 characters when the customer name is used: 100 for the name, 183
    // for the other fields and 7 for separators. Hence the further cut to 216.
    txtDeliverTo->setPlainText(delivery.left(216));
    // The name has just been filled in, which may make the order complete, so Finalise is judged
    // again.
    if (kind_ == Order)
        SetButtons(Order);
}

void frmInvoice::COM_NAME_DblClick() {
    OpenContactInContactsProgram(this, vb::Val(TXT_AccountNumber->text()));
}

void frmInvoice::txtDeliverTo_DblClick() {
    // The edit lock disables this box, and a locked document keeps its address. Otherwise a
    // double-click replaces the text with a shorter form that leaves out attention, state and
    // country.
    if (!txtDeliverTo->isEnabled())
        return;
    txtDeliverTo->setPlainText(COM_NAME->currentText() + QStringLiteral("\r\n") +
                               TXT_CustomerStreet->text() + QStringLiteral("\r\n") +
                               TXT_CustomerSuburb->text() + QLatin1Char(' ') +
                               TXT_CustomerPostCode->text());
}

// ---- the web page ----

void frmInvoice::cmdEmail_Click() {
    // A document without a number is not sent. Storing comes first because the page reads its
    // lines from the database by number, while its other values come from the controls.
    if (vb::Val(TXT_InvoiceNumber->text()) != 0 && storeShownDocument())
        EmailInvoice();
}

void frmInvoice::EmailInvoice() {
    InvoicePageValues v;
    v.tradingName = GetSetupValue(QStringLiteral("TradingName"));
    v.tradingStreet = GetSetupValue(QStringLiteral("Street"));
    v.tradingSuburb = GetSetupValue(QStringLiteral("Suburb"));
    v.tradingPostcode = GetSetupValue(QStringLiteral("Postcode"));
    v.phone = GetSetupValue(QStringLiteral("Phone"));
    v.email = GetSetupValue(QStringLiteral("Email"));
    v.abn = GetSetupValue(QStringLiteral("ABN"));
    v.firstTaxOn = taxes_.firstInUse;
    v.secondTaxOn = taxes_.secondInUse;
    v.firstTaxName = firstTaxName_;
    v.secondTaxName = secondTaxName_;
    v.invoiceNumber = TXT_InvoiceNumber->text();
    v.accountNumber = TXT_AccountNumber->text();
    v.date = txtDate->text();
    // A readable date is put into the common display format; any other text goes to the page as
    // typed.
    if (const std::optional<VbDate> date = vb::ParseDate(txtDate->text()))
        v.date = vb::Format(*date, AccountsDateDisplay);
    v.attention = TXT_Attention->text();
    v.customer = COM_NAME->currentText();
    v.street = TXT_CustomerStreet->text();
    v.suburb = TXT_CustomerSuburb->text();
    v.postcode = TXT_CustomerPostCode->text();
    // Every line end becomes exactly one CR LF pair. Removing the CRs first keeps an existing CR
    // LF from turning into CR CR LF.
    v.otherDetails = TXT_Labour->toPlainText()
                         .remove(QLatin1Char('\r'))
                         .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    v.other = money(txtLabourAmount);
    v.itemFirstTax = money(txtItemGST);
    v.otherFirstTax = money(txtGST);
    v.itemSecondTax = money(txtItemTax);
    v.otherSecondTax = money(txtTax);
    v.total = money(txtGrandTotal);
    v.message = cboMessage->currentText();
    // Reading the lines and writing the page both happen inside this block, so a VbError from
    // either is shown as a message.
    try {
        ShowHtmlPage(writeHtmlPage(QStringLiteral("Invoice.HTML"),
                                   InvoicePageLines(v, ReadInvoicePageLines(number()))));
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
    }
}
