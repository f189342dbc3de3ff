// The expenses window's bills: moving, locking, adding, saving, deleting,
// copying and finding them; the vendor's contact and the lists.

#include "programs/accounts/frmVelmoExpenses.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/TextOrder.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/ContactsProgram.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "programs/accounts/frmPayBill.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/library/Money.h"
#include "shared/library/ParseNumber.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/RecordFinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

bool frmVelmoExpenses::hasRows() {
    return BILLDATA->isOpen() && BILLDATA->Recordset().RecordCount() > 0;
}

void frmVelmoExpenses::RefreshBillData() {
    BILLDATA->setRecordSource(QStringLiteral("SELECT * FROM [Bill] ORDER BY [Date];"));
    BILLDATA->Refresh();
    RefreshDbCache();
}

void frmVelmoExpenses::RefreshContactData() {
    RefreshContactList(cboVendor);
}

void frmVelmoExpenses::RefreshAccountTypes() {
    FillList(
        cboAccountType,
        ColumnTexts(AccountsDBPath,
                    QStringLiteral("SELECT DISTINCT [TYPE] FROM [ACCOUNTS] ORDER BY [TYPE];")));
}

void frmVelmoExpenses::RefreshAccountData() {
    const QString type = cboAccountType->currentText();
    QStringList names;
    if (type.toUpper() == QLatin1String("EXPENSE"))
        names = ColumnTexts(
            AccountsDBPath,
            QStringLiteral("SELECT [Name] FROM [Accounts] WHERE [Type]=? OR [Type]=? OR [Type]=?"),
            {dao::Value(QStringLiteral("Asset")), dao::Value(QStringLiteral("Expense")),
             dao::Value(QStringLiteral("Cost Of Goods"))});
    else
        names = ColumnTexts(AccountsDBPath,
                            QStringLiteral("SELECT [Name] FROM [Accounts] WHERE [Type]=?"),
                            {dao::Value(BackQuoted(type))});
    dao::SortTexts(names);
    FillList(cboAccount, names);
}

void frmVelmoExpenses::showPayment(bool paid) {
    lblPaid->setVisible(paid);
    for (int i : {0, 1, 2, 3})
        lblDatePaid[i]->setVisible(paid);
    const bool cheque = paid && lblDatePaid[2]->text() == QLatin1String("CHEQUE");
    lblDatePaid[4]->setVisible(cheque);
    lblDatePaid[5]->setVisible(cheque);
    cmdPaybill->setEnabled(!paid);
}

void frmVelmoExpenses::BILLDATA_Reposition() {
    if (loading_)
        return;
    CHK_Lock->setChecked(true);
    CheckLock();
    txtAmountDue->setStyleSheet(QString());
    if (BILLDATA->hasCurrentRow()) {
        showPayment(BILLDATA->Recordset()["Paid"].toBool());
        TotalBill();
    } else {
        showPayment(false);
    }
    if (cboAccountType->currentText().isEmpty())
        cboAccountType->setEditText(QStringLiteral("Expense"));
    if (cboAccount->currentText() == QLatin1String("Purchases"))
        cboAccountType->setEditText(QStringLiteral("Cost Of Goods"));
    EnableBillFields();
    const auto id = static_cast<std::int32_t>(ParseNumber(lblID->text(), NumberText::Amount));
    txtOwing->setText(MoneyText(BILLDATA->hasCurrentRow() ? BillOwing(id) : Currency()));
    FormatCurrencyValues();
    rememberShownRecord();
}

void frmVelmoExpenses::EnableBillFields() {
    const bool rows = hasRows();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             txtGST, txtOtherTax, txtDate, txtDueDate, txtAmount, txtAmountDue, TXT_Memo,
             TXT_Reference, txtOwing, chkCredit, cboVendor, cboAccount, cboAccountType, cmdDelete,
             cmdPaybill, cmdReplicate, cmdUpdate})
        widget->setEnabled(rows);
    if (rows && !lblPaid->isHidden())
        cmdPaybill->setEnabled(false);
    chkGST->setEnabled(rows && lblDatePaid[1]->isHidden());
    chkPST->setEnabled(chkGST->isEnabled());
    chkCredit->setEnabled(chkGST->isEnabled());
    CHK_Lock->setEnabled(chkGST->isEnabled());
}

void frmVelmoExpenses::CheckLock() {
    const bool locked = CHK_Lock->isChecked();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{chkCredit, txtDate, txtDueDate, txtAmount, txtGST,
                                         txtOtherTax, txtAmountDue, chkGST, chkPST})
        widget->setEnabled(!locked);
    // A locked bill's bound boxes take no typing; what the window itself
    // writes (the amount owing) is still saved.
    for (QLineEdit* line : std::initializer_list<QLineEdit*>{
             txtDate, txtDueDate, txtAmount, txtGST, txtOtherTax, txtAmountDue, TXT_Reference,
             cboVendor->lineEdit(), cboAccount->lineEdit(), cboAccountType->lineEdit()})
        line->setReadOnly(locked);
    TXT_Memo->setReadOnly(locked);
    for (QComboBox* list : {cboVendor, cboAccount, cboAccountType})
        list->setEnabled(!locked && hasRows());
}

void frmVelmoExpenses::cmdNew_Click() {
    if (hasRows() && !BILLDATA->UpdateRecord())
        return;
    const std::optional<dao::Value> id = AddNumberedRow(BILLDATA->Recordset(),
                                                        {{"Date", vb::Date()},
                                                         {"AP-Account", QString()},
                                                         {"Reference", QString()},
                                                         {"TaxSystem", QStringLiteral("G")}},
                                                        "BillID");
    if (!id)
        return;
    // The new bill, wherever its date sorts it.
    BILLDATA->Refresh();
    BILLDATA->FindFirst(QStringLiteral("[ID] = ?"), {*id});
    EnableBillFields();
    CHK_Lock->setChecked(false);
    CheckLock();
    chkCredit->setEnabled(true);
    chkCredit->setChecked(false);
    cboAccount->setEditText(QString());
    txtDate->setDate(vb::Date());
    chkGST->setChecked(true);
    chkPST->setChecked(true);
}

void frmVelmoExpenses::cmdUpdate_Click() {
    TotalBill();
    if (CHK_Lock->isChecked())
        return;
    const struct {
        QComboBox* box;
        const char* message;
    } required[] = {{cboVendor, "Vendor Not Selected"},
                    {cboAccountType, "Account Type Not Selected"},
                    {cboAccount, "Account Not Selected"}};
    for (const auto& [box, message] : required) {
        if (box->currentText().trimmed().isEmpty()) {
            MsgBox(QString::fromLatin1(message), vbOKOnly);
            box->setFocus();
            return;
        }
    }
    FormatCurrencyValues();
    if (!BILLDATA->UpdateRecord())
        return;            // the data control told why; the typing stays
    BILLDATA_Reposition(); // the saved bill is shown again as on arrival: locked
    warnOfZeroTotal(CHK_Lock, [this] { CheckLock(); });
}

void frmVelmoExpenses::cmdDelete_Click() {
    if (MsgBox(QStringLiteral("Do you want to Delete this Bill?"), vbYesNo,
               QStringLiteral("Delete Bill")) != vbYes)
        return;
    if (!hasRows() || !BILLDATA->Delete())
        return;
    BILLDATA->Refresh();
    RefreshDbCache();
}

void frmVelmoExpenses::cmdReplicate_Click() {
    if (MsgBox(QStringLiteral("Do you want to Replicate this Bill?"), vbYesNo,
               QStringLiteral("Replicate Bill")) != vbYes)
        return;
    replicateRecord([this] { cmdNew_Click(); });
    txtOwing->setText(txtAmountDue->text());
}

void frmVelmoExpenses::txtSearch_Change() {
    const QString text = txtSearch->text();
    cmdPrevious->setEnabled(!text.trimmed().isEmpty());
    cmdNext->setEnabled(!text.trimmed().isEmpty());
    if (text.isEmpty())
        return;
    // An exact reference first, else a vendor holding the text.
    if (!BILLDATA->FindFirst(QStringLiteral("[Reference] = ?"), {dao::Value(BackQuoted(text))}))
        vendorFinder_->findFirst(text);
    vendorFinder_->setText(text);
}

void frmVelmoExpenses::cmdNext_Click() {
    vendorFinder_->findNext();
}

void frmVelmoExpenses::cmdPrevious_Click() {
    vendorFinder_->findPrevious();
}

void frmVelmoExpenses::cmdContact_Click() {
    OpenContactInContactsProgram(this, ParseNumber(lblAccountNumber->text(), NumberText::Amount));
}

void frmVelmoExpenses::cmdPaybill_Click() {
    const auto id = static_cast<std::int64_t>(ParseNumber(lblID->text(), NumberText::Amount));
    if (hasRows() && !BILLDATA->UpdateRecord())
        return;
    frmPayBill payment(this);
    payment.setWindowTitle(QStringLiteral("General Ledger - Payments Cashbook"));
    payment.Form_Load();
    payment.preselect(id);
    payment.exec();
    BILLDATA->Refresh();
    BILLDATA->FindFirst(QStringLiteral("[ID] = ?"), {dao::Value(id)});
}
