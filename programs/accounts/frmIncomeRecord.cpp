// The income window's records: moving, locking, adding, saving, deleting,
// copying and finding them; the payroll deductions, the receipt, the lists.

#include "programs/accounts/frmIncome.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/TextOrder.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/ContactsProgram.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/Money.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

// Moves the income window between the rows of Income and keeps what it shows in step. After a move
// or a save, INCOMEDATA_Reposition locks the record again, totals and formats its money and
// decides whether the payroll panel shows. cmdNew_Click and cmdReport_Click save the record on
// view first and stop if that fails. Separate methods fill the lists of accounts, contacts and
// deduction names, and deductionBox_ carries the chosen name box from the double click to the
// pick.
bool frmIncome::hasRows() {
    return INCOMEDATA->isOpen() && INCOMEDATA->Recordset().RecordCount() > 0;
}

void frmIncome::RefreshIncomeData() {
    INCOMEDATA->setRecordSource(QStringLiteral("SELECT * FROM [Income] ORDER BY [Date];"));
    INCOMEDATA->Refresh();
    RefreshDbCache();
}

void frmIncome::RefreshAccountData() {
    QStringList names =
        ColumnTexts(AccountsDBPath, QStringLiteral("SELECT [Name] FROM [Accounts] WHERE [Type]=?"),
                    {dao::Value(QStringLiteral("Income"))});
    // The query asks for no order, so the names are sorted here, by the same helper as the
    // deduction names.
    dao::SortTexts(names);
    FillList(cboAccount, names);
}

void frmIncome::RefreshContactData() {
    RefreshContactList(cboSource);
}

void frmIncome::FillDeductions() {
    QStringList selects;
    // The columns count from 1, DeductionName1 to DeductionName10, while the array of name boxes
    // counts from 0.
    for (int i = 1; i <= Deductions; ++i)
        selects << QStringLiteral("SELECT DISTINCT [DeductionName%1] FROM [Income]").arg(i);
    lstDeductions->clear();
    lstDeductions->addItem(QStringLiteral(" "));
    try {
        // The union gives each name once, whatever its letter case, as the
        // tables compare names.
        QStringList names = ColumnTexts(AccountsDBPath, selects.join(QStringLiteral(" UNION ")));
        // Rows without a deduction bring in an empty name; the blank entry added above already
        // stands for it.
        names.removeIf([](const QString& name) { return name.trimmed().isEmpty(); });
        dao::SortTexts(names);
        lstDeductions->addItems(names);
    } catch (const VbError&) {
        // the list keeps the names it has; the names can still be typed
    }
}

void frmIncome::INCOMEDATA_Reposition() {
    if (loading_)
        return;
    // Ticked first, because CheckLock reads the tick to decide.
    CHK_Lock->setChecked(true);
    CheckLock();
    txtAmountDue->setStyleSheet(QString());
    if (INCOMEDATA->hasCurrentRow()) {
        TotalIncome();
        FormatCurrencyValues();
    }
    // Outside the row test, so that the panel and the controls also follow when no row is left.
    ShowPayrollPanel();
    EnableIncomeControls();
    rememberShownRecord();
}

void frmIncome::CheckLock() {
    const bool locked = CHK_Lock->isChecked();
    for (QLineEdit* line :
         {cboSource->lineEdit(), cboAccount->lineEdit(), cboAccountType->lineEdit(), TXT_Reference})
        line->setReadOnly(locked);
    EnableIncomeControls();
}

void frmIncome::EnableIncomeControls() {
    const bool rows = hasRows();
    // The list's type is spelled out because pointers to different widget classes give no common
    // type to deduce.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             chkPST, chkGST, txtDate, txtAmount, txtAmountDue, txtOtherTax, txtGST, TXT_Memo,
             TXT_Reference, CHK_Lock, cboSource, cboAccount, cboAccountType, cmdDelete,
             cmdReplicate, cmdUpdate})
        widget->setEnabled(rows);
    for (NumberBox* amount : txtDeductionAmt)
        amount->setEnabled(rows);
}

void frmIncome::ShowPayrollPanel() {
    // PAY counts anywhere in the account's name: Payroll shows the panel, and so does Repayments.
    panPayroll->setVisible(
        cboAccount->currentText().contains(QLatin1String("PAY"), Qt::CaseInsensitive));
    // isHidden tells what was set just above, even before the window is on screen, when isVisible
    // would be false regardless.
    if (panPayroll->isHidden())
        lstDeductions->hide();
}

void frmIncome::TotalIncome() {
    money_.addUp();
}

void frmIncome::FormatCurrencyValues() {
    money_.format();
    // A deduction left empty stays empty, and one that is no amount stays
    // as typed, so that saving it names the fault.
    for (NumberBox* amount : txtDeductionAmt)
        if (vb::IsNumeric(amount->text().trimmed()))
            amount->setValue(amount->value());
}

void frmIncome::cmdNew_Click() {
    // Typing in the record on view is saved before the move; if that fails, no row is added.
    if (hasRows() && !INCOMEDATA->UpdateRecord())
        return;
    const std::optional<dao::Value> id = AddNumberedRow(INCOMEDATA->Recordset(),
                                                        {{"Date", vb::Date()},
                                                         {"AP-Account", QString()},
                                                         {"Reference", QString()},
                                                         {"AccountType", QStringLiteral("Income")}},
                                                        "IncomeID");
    if (!id)
        return;
    // The new record, wherever its date sorts it.
    INCOMEDATA->Refresh();
    INCOMEDATA->FindFirst(QStringLiteral("[ID] = ?"), {*id});
    EnableIncomeControls();
    // Unlocked only after the move to the new row, since INCOMEDATA_Reposition ticks the lock.
    CHK_Lock->setChecked(false);
    CheckLock();
    txtDate->setDate(vb::Date());
    chkGST->setChecked(true);
    chkPST->setChecked(true);
}

void frmIncome::cmdUpdate_Click() {
    TotalIncome();
    if (cboSource->currentText().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Source Contact Not Selected"), vbOKOnly);
        cboSource->setFocus();
        return;
    }
    // Formatted before the save, so the boxes hold tidy amounts when the record is written.
    FormatCurrencyValues();
    if (!INCOMEDATA->UpdateRecord())
        return;              // the data control told why; the typing stays
    INCOMEDATA_Reposition(); // the saved record is shown again as on arrival: locked
    warnOfZeroTotal(CHK_Lock, [this] { CheckLock(); });
    // The saved row may have brought a deduction name not yet in the pick list.
    FillDeductions();
}

void frmIncome::cmdDelete_Click() {
    if (MsgBox(QStringLiteral("Do you want to Delete this Record?"), vbYesNo,
               QStringLiteral("Delete Record")) != vbYes)
        return;
    if (!hasRows() || !INCOMEDATA->Delete())
        return;
    INCOMEDATA->Refresh();
    RefreshDbCache();
}

void frmIncome::cmdReplicate_Click() {
    if (MsgBox(QStringLiteral("Do you want to Replicate this Income?"), vbYesNo,
               QStringLiteral("Replicate Income")) != vbYes)
        return;
    replicateRecord([this] { cmdNew_Click(); });
    // Judged again, because cmdNew_Click starts the row with an empty account.
    ShowPayrollPanel();
}

void frmIncome::txtSearch_Change() {
    const QString text = txtSearch->text();
    // Runs at each change of the text and matches the whole reference: 12 does not find 123. An
    // emptied box leaves the record where it is.
    if (!text.isEmpty())
        INCOMEDATA->FindFirst(QStringLiteral("[Reference] = ?"), {dao::Value(BackQuoted(text))});
}

void frmIncome::cmdReceipt_Click() {
    // Taken from the boxes, so typing not yet saved is printed too.
    PrintReceipt({txtDate->text(), lblID->text(), MoneyText(ParseMoney(txtAmountDue->text())),
                  cboSource->currentText(), TXT_Memo->toPlainText()});
}

void frmIncome::cmdReport_Click() {
    if (hasRows() && !INCOMEDATA->UpdateRecord())
        return;
    ShowReportWindow(this, true);
}

void frmIncome::cmdContact_Click() {
    OpenContactInContactsProgram(this, ParseNumber(lblAccountNumber->text(), NumberText::Amount));
}

void frmIncome::cmdCalendar_Click() {
    ShowCalendarForDate(txtDate);
}

void frmIncome::txtDeductionName_DblClick(int index) {
    // Kept for lstDeductions_Click, which is given the item but not the box.
    deductionBox_ = index;
    const QLineEdit* box = txtDeductionName[index];
    // mapTo needs the list's parent to be an ancestor of the box. With the box's bottom at 500, a
    // list 120 high and a parent 600 high, 620 passes the end; a box 20 high then puts the list at
    // 360.
    const QPoint under = box->mapTo(lstDeductions->parentWidget(), QPoint(0, box->height()));
    const int height = lstDeductions->height();
    // Above the box where the window ends below it.
    const int top = under.y() + height <= lstDeductions->parentWidget()->height()
                        ? under.y()
                        : under.y() - box->height() - height;
    lstDeductions->setGeometry(under.x(), top, box->width() - twipsToPixels(10), height);
    lstDeductions->setCurrentRow(-1);
    const QList<QListWidgetItem*> same =
        lstDeductions->findItems(box->text(), Qt::MatchFixedString);
    // MatchFixedString ignores letter case; a name not in the list leaves nothing selected.
    if (!same.isEmpty())
        lstDeductions->setCurrentItem(same.first());
    lstDeductions->show();
    lstDeductions->raise();
}

void frmIncome::lstDeductions_Click(QListWidgetItem* item) {
    txtDeductionName[deductionBox_]->setText(item->text());
    lstDeductions->hide();
}
