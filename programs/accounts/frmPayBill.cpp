/*
 * Runs the bill-payment window: it lists unpaid bills from the accounts database, shows the
 * details of the one clicked and hands payments to RecordBillPayment. In single mode a click runs
 * AllotBill, which fills the labels and unlocks the payment boxes, and Accept then reads its
 * values back from those same widgets. In multiple mode bills move between two lists, each move
 * re-reads what the gathered bills owe, and Accept pays them one after another with a shared
 * method, cheque number and date. The flag multiple_ decides which path Accept takes, and the
 * widgets hold the rest of the working state. Form_Load has to run after construction, since that
 * is where the lists are first filled, and a finished payment resets the form and reads the lists
 * again.
 */
#include "programs/accounts/frmPayBill.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/RecordBoxes.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/Money.h"
#include "shared/library/ParseNumber.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include <map>

namespace {

// The order has to match the header labels and the widths in billList, because these values are
// used directly as column indexes.
enum BillColumn {
    BillIdColumn,
    BillReferenceColumn,
    BillDueDateColumn,
    BillVendorColumn,
    BillAmountColumn
};

// The bill's total as listed, which its AMOUNT column shows again when the
// bill goes back from the gathered bills (where it shows what is owing).
constexpr int ListedTotal = Qt::UserRole;

const QString SingleTip =
    QStringLiteral(" Select Bill for Payment, complete details below and click the Accept Button ");

// Both lists are built here with identical columns, which lets moveItem pass a row from one to the
// other unchanged. The rectangle is already in pixels through twipsRect, while the column widths
// below are still in twips and are converted one by one.
QTreeWidget* billList(QWidget* parent, const char* name, QRect twips) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(twips);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("ID #"), QStringLiteral("REFERENCE"),
                           QStringLiteral("DUE DATE"), QStringLiteral("VENDOR"),
                           QStringLiteral("AMOUNT")});
    const int widths[] = {1000, 1500, 1100, 3000, 1000};
    for (int column = 0; column < 5; ++column)
        list->setColumnWidth(column, twipsToPixels(widths[column]));
    return list;
}

// A value wider than its column is cut at its end; the whole shows as the
// cell's tooltip.
void tipCutTexts(const QTreeWidget& list, QTreeWidgetItem& item) {
    const QFontMetrics metrics(list.font());
    // The margin of 12 pixels counts against the text: in a column 100 pixels wide, a text of more
    // than 88 pixels gets a tooltip. The widths are those at the moment of the call.
    for (int column = 0; column < list.columnCount(); ++column)
        if (metrics.horizontalAdvance(item.text(column)) > list.columnWidth(column) - 12)
            item.setToolTip(column, item.text(column));
}

QLabel* caption(QWidget* parent, const QString& text, QRect twips) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips);
    return label;
}

// An empty framed label for GetBill or the totals to fill. Several of these are also read back
// when a payment is made, so their text is data and not just display.
QLabel* value(QWidget* parent, QRect twips) {
    auto* label = new QLabel(parent);
    label->setGeometry(twips);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// Out of its list without the highlight passing to a neighbour, which the
// details would not show.
QTreeWidgetItem* takeItem(QTreeWidget* list, QTreeWidgetItem* item) {
    list->setCurrentItem(nullptr);
    // Taking an item out does not delete it. It belongs to the caller until it is added to a list
    // again, and it keeps its texts and its ListedTotal data on the way.
    return list->takeTopLevelItem(list->indexOfTopLevelItem(item));
}

// Bill IDs live in the lists and labels as text; this gives the number back for queries and
// comparisons.
std::int64_t idOf(const QString& text) {
    return static_cast<std::int64_t>(ParseNumber(text, NumberText::Amount));
}

// Uses the same display format as txtDate, so the text can be put straight into that box.
QString today() {
    return vb::Format(vb::Date(), AccountsDateDisplay);
}

// Each account's type by its name, ignoring case.
std::map<QString, QString> accountTypes(const dao::Database& db) {
    std::map<QString, QString> types;
    dao::Recordset rows = db.OpenRecordset(QStringLiteral("SELECT [Name], [Type] FROM [Accounts]"),
                                           dao::dbOpenSnapshot);
    RefreshDbCache();
    // Names are stored in upper case, so a lookup must convert its key as well. Where two names
    // differ only in case, emplace keeps the row read first.
    for (; !rows.isEOF(); rows.MoveNext())
        types.emplace(rows[0].toString().toUpper(), rows[1].toString());
    return types;
}

} // namespace

// Creates and places the controls and connects their signals, without reading the database.
// Positions are given in twips. The parent given to each widget owns it, so nothing here is
// deleted by hand.
frmPayBill::frmPayBill(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmPayBill"));
    setWindowTitle(QStringLiteral("Pay Bill/s"));
    setFixedSize(twipsToPixels(8700), twipsToPixels(6200) - 30);
    lvBills = billList(this, "lvBills", twipsRect(60, 30, 7500, 2595));
    // This list covers the lower part of lvBills at its full height: both end at 2625 twips (30 +
    // 2595 and 1380 + 1245). It must therefore stay hidden unless lvBills has been shortened.
    lvMultiple = billList(this, "lvMultiple", twipsRect(60, 1380, 7500, 1245));
    // Created after the lists, so it is stacked above them and its text shows over the empty
    // lvBills.
    lblBills = new QLabel(QStringLiteral("NO BILLS TO PAY"), this);
    lblBills->setGeometry(twipsRect(1500, 1000, 4500, 500));
    lblBills->setAlignment(Qt::AlignCenter);
    lblBills->setStyleSheet(QStringLiteral("color: blue; font: 14.25pt 'Arial';"));
    lblTotalHeading =
        caption(this, QStringLiteral("Payment Total"), twipsRect(4800, 2700, 1300, 280));
    lblBillTotal = value(this, twipsRect(6100, 2700, 1460, 280));

    const int top = 3100;
    caption(this, QStringLiteral("Payment Method:"), twipsRect(60, top, 1500, 280));
    cboPaymentMethod = new QComboBox(this);
    cboPaymentMethod->setObjectName(QStringLiteral("cboPaymentMethod"));
    cboPaymentMethod->setEditable(true);
    cboPaymentMethod->setInsertPolicy(QComboBox::NoInsert);
    cboPaymentMethod->setGeometry(twipsRect(1600, top, 2000, 315));
    lblCheque = caption(this, QStringLiteral("Cheque #"), twipsRect(3700, top, 900, 280));
    txtChequeNum = new QLineEdit(this);
    txtChequeNum->setObjectName(QStringLiteral("txtChequeNum"));
    txtChequeNum->setGeometry(twipsRect(4600, top, 1400, 315));
    caption(this, QStringLiteral("Payment Date:"), twipsRect(60, top + 400, 1500, 280));
    txtDate = new DateBox(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setDisplayFormat(AccountsDateDisplay);
    txtDate->setGeometry(twipsRect(1600, top + 400, 2000, 315));
    cmdCalendar = new QToolButton(this);
    cmdCalendar->setObjectName(QStringLiteral("cmdCalendar"));
    cmdCalendar->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    cmdCalendar->setToolTip(QStringLiteral("Display Calendar"));
    cmdCalendar->setGeometry(twipsRect(3640, top + 400, 360, 315));
    caption(this, QStringLiteral("Amount"), twipsRect(60, top + 800, 1500, 280));
    txtAmount = MoneyBox(this, "txtAmount", twipsRect(1600, top + 800, 2000, 315));
    chkPaid = new QCheckBox(QStringLiteral("Paid"), this);
    chkPaid->setGeometry(twipsRect(3700, top + 800, 900, 315));
    caption(this, QStringLiteral("Owing"), twipsRect(4700, top + 800, 700, 280));
    lblOwing = value(this, twipsRect(5400, top + 800, 1300, 280));

    // The details rows leave room under them for the bill's ID at the bottom
    // left, inside the window.
    const int details = top + 1150;
    const int row = 310;
    caption(this, QStringLiteral("Account"), twipsRect(60, details, 1500, 280));
    lblAccount = value(this, twipsRect(1600, details, 2400, 280));
    caption(this, QStringLiteral("Account Number:"), twipsRect(4100, details, 1500, 280));
    lblAccountNumber = value(this, twipsRect(5600, details, 1900, 280));
    caption(this, QStringLiteral("Vendor"), twipsRect(60, details + row, 1500, 280));
    lblVendor = value(this, twipsRect(1600, details + row, 2400, 280));
    lblVendor->setWordWrap(true);
    caption(this, QStringLiteral("Due Date"), twipsRect(4100, details + row, 1500, 280));
    lblDateDue = value(this, twipsRect(5600, details + row, 1900, 280));
    caption(this, QStringLiteral("Reference"), twipsRect(60, details + 2 * row, 1500, 280));
    lblReference = value(this, twipsRect(1600, details + 2 * row, 2400, 280));
    caption(this, QStringLiteral("Job"), twipsRect(4100, details + 2 * row, 1500, 280));
    lblJob = value(this, twipsRect(5600, details + 2 * row, 1900, 280));
    caption(this, QStringLiteral("Memo"), twipsRect(60, details + 3 * row, 1500, 280));
    lblMemo = value(this, twipsRect(1600, details + 3 * row, 5900, 280));
    lblID = new QLabel(this);
    lblID->setGeometry(twipsRect(60, details + 4 * row, 1500, 260));

    cmdAccept = PictureButton(this, QStringLiteral("Accept"), QStyle::SP_DialogApplyButton,
                              QStringLiteral(" Accept Payment for the current Bill/s "));
    cmdMultiple = PictureButton(this, QStringLiteral("Multiple"), QStyle::SP_FileDialogListView,
                                QStringLiteral(" Select Multiple Bills for Payment "));
    cmdInfo = PictureButton(this, QStringLiteral("Info"), QStyle::SP_MessageBoxInformation,
                            QStringLiteral(" Displays relevant information on this module "));
    const struct {
        QToolButton* button;
        const char* name;
    } buttons[] = {{cmdAccept, "cmdAccept"}, {cmdMultiple, "cmdMultiple"}, {cmdInfo, "cmdInfo"}};
    // Each button is 800 twips high and the step is 860, which puts the tops at 30, 890 and 1750
    // with a gap of 60 between them.
    int buttonTop = 30;
    for (const auto& [button, name] : buttons) {
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(twipsRect(7620, buttonTop, 960, 800));
        buttonTop += 860;
    }

    // A double-click delivers a click first, so in multiple mode AllotBill has already shown the
    // bill and unlocked the payment boxes by the time the bill moves across.
    connect(lvBills, &QTreeWidget::itemClicked, this, &frmPayBill::AllotBill);
    connect(lvBills, &QTreeWidget::itemDoubleClicked, this, &frmPayBill::lvBills_DblClick);
    connect(lvMultiple, &QTreeWidget::itemDoubleClicked, this, &frmPayBill::lvMultiple_DblClick);
    connect(lvBills->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvBills->setSortingEnabled(true);
        lvBills->sortItems(column, Qt::AscendingOrder);
    });
    // Only typing empties the cheque number; a method chosen from the list
    // keeps it.
    connect(cboPaymentMethod->lineEdit(), &QLineEdit::textEdited, this,
            &frmPayBill::cboPaymentMethod_Change);
    connect(cboPaymentMethod, &QComboBox::activated, this, &frmPayBill::cboPaymentMethod_Click);
    // A click would toggle the box, so the tick is put straight back: the user cannot clear it by
    // clicking. Code still sets it either way through setChecked, which does not raise clicked.
    connect(chkPaid, &QCheckBox::clicked, this, [this] { chkPaid->setChecked(true); });
    connect(cmdAccept, &QToolButton::clicked, this, &frmPayBill::cmdAccept_Click);
    connect(cmdMultiple, &QToolButton::clicked, this, &frmPayBill::cmdMultiple_Click);
    connect(cmdCalendar, &QToolButton::clicked, this, &frmPayBill::cmdCalendar_Click);
    connect(cmdInfo, &QToolButton::clicked, this, [] {
        // RecordKind is shared state outside this form and is set before the help is opened.
        RecordKind = QStringLiteral("P");
        ShowModuleHelp();
    });
}

// Call this once after construction and before preselect, which searches the list filled here. The
// payment boxes start locked and the cheque box hidden, as no bill has been picked yet.
void frmPayBill::Form_Load() {
    setWindowIcon(cmdAccept->icon());
    InitializeForm();
    placeUnderCaller();
    setLocked(true);
    lblCheque->hide();
    txtChequeNum->hide();
    FillBillList();
}

// A little below the top of the window that started the program, across the
// middle of the screen.
void frmPayBill::placeUnderCaller() {
    const QRect screenArea = screen()->geometry();
    move(screenArea.left() + (screenArea.width() - width()) / 2,
         twipsToPixels(HandOffRecord.Top + 1100));
}

// Amount, cheque number, date and method are locked together; AllotBill releases them once a bill
// is picked.
void frmPayBill::setLocked(bool locked) {
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{txtAmount, txtChequeNum, txtDate})
        box->setReadOnly(locked);
    cboPaymentMethod->setEnabled(!locked);
}

// Puts the form back into single mode with no bill shown. It hides lvMultiple but leaves its rows
// in place, so callers follow it with FillBillList, which empties both lists. The chosen payment
// method is left as it was.
void frmPayBill::InitializeForm() {
    for (QLabel* label : {lblID, lblVendor, lblJob, lblAccount, lblReference, lblDateDue, lblMemo,
                          lblBillTotal, lblAccountNumber, lblOwing})
        label->clear();
    txtAmount->clear();
    txtChequeNum->clear();
    chkPaid->setChecked(false);
    txtDate->setText(today());
    cmdAccept->setEnabled(false);
    cmdMultiple->setEnabled(true);
    // The flag, the height of lvBills and the hidden lower list have to change together, as they
    // do in setMultipleMode.
    multiple_ = false;
    lvBills->setGeometry(twipsRect(60, 30, 7500, 2595));
    lvBills->setToolTip(SingleTip);
    lvMultiple->setToolTip(QString());
    for (QWidget* part : std::initializer_list<QWidget*>{lvMultiple, lblTotalHeading, lblBillTotal})
        part->hide();
}

// Rebuilds both lists and the payment methods from the database. Clearing a list deletes its
// items, so no item pointer may be kept across this call.
void frmPayBill::FillBillList() {
    lvBills->clear();
    lvMultiple->clear();
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    const std::map<QString, QString> types = accountTypes(db);
    // The query admits unpaid bills of type 0 with a vendor and a total other than zero. A Null
    // vendor fails the comparison too and is left out.
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [ID], [Reference], [DueDate], [Vendor], [TotalAmount], [AP-Account] "
                       "FROM [BILL] WHERE [VENDOR]<>'' AND [TYPE]=0 AND [TOTALAMOUNT]<>0 AND "
                       "[PAID]=False;"),
        dao::dbOpenSnapshot);
    RefreshDbCache();
    for (; !rows.isEOF(); rows.MoveNext()) {
        const auto type = types.find(rows["AP-Account"].toString().toUpper());
        // Bills booked to a cost of goods sold account are skipped. An account name that is not
        // found in the accounts table does not exclude its bill.
        if (type != types.end() && type->second.toUpper() == QLatin1String("COST OF GOODS SOLD"))
            continue;
        auto* item = new QTreeWidgetItem(lvBills);
        item->setText(BillIdColumn, rows["ID"].toString());
        item->setText(BillReferenceColumn, rows["Reference"].toString());
        item->setText(BillDueDateColumn, rows["DueDate"].toString());
        item->setText(BillVendorColumn, rows["Vendor"].toString());
        item->setText(BillAmountColumn, MoneyText(AmountOf(rows["TotalAmount"])));
        // Keeps the total beside the visible text, because TotalMultipleBills overwrites that text
        // with the amount owing and returnToBills needs the first value again.
        item->setData(BillAmountColumn, ListedTotal, item->text(BillAmountColumn));
        tipCutTexts(*lvBills, *item);
    }
    lblBills->setVisible(lvBills->topLevelItemCount() == 0);
    // Clearing the combo box also empties its edit field, and the first item added to an empty box
    // becomes current. The text is saved here and written back after filling, so a reload does not
    // change the method.
    const QString typed = cboPaymentMethod->currentText();
    cboPaymentMethod->clear();
    dao::Recordset methods = db.OpenRecordset(
        QStringLiteral("SELECT DISTINCT [PaymentMethod] FROM [Payments] ORDER BY [PaymentMethod];"),
        dao::dbOpenSnapshot);
    RefreshDbCache();
    for (; !methods.isEOF(); methods.MoveNext())
        cboPaymentMethod->addItem(methods[0].toString().toUpper());
    cboPaymentMethod->setEditText(typed);
    db.Close();
}

// Copies one bill from the database into the detail labels. When no bill has that ID the labels
// keep what they showed before.
void frmPayBill::GetBill(const QString& billID) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    const dao::Value id(idOf(billID));
    dao::Recordset bill = db.OpenRecordset(QStringLiteral("SELECT * FROM [Bill] WHERE [ID]=?"),
                                           dao::dbOpenSnapshot, {id});
    RefreshDbCache();
    if (!bill.isEOF()) {
        const bool paid = bill["Paid"].toBool();
        lblAccount->setText(bill["AP-Account"].toString());
        chkPaid->setChecked(paid);
        // A paid bill shows the date it was paid; an unpaid one proposes today as the payment
        // date.
        txtDate->setText(paid ? vb::Format(bill["DatePaid"].toDate(), AccountsDateDisplay)
                              : today());
        lblAccountNumber->setText(bill["AccountNumber"].toString());
        lblJob->setText(bill["Job"].toString());
        lblReference->setText(bill["Reference"].toString());
        lblVendor->setText(bill["Vendor"].toString());
        lblDateDue->setText(bill["DueDate"].toString());
        lblMemo->setText(bill["Memo"].toString());
        lblID->setText(bill["ID"].toString());
        // cmdAccept_Click parses this text again as the limit to check the entered amount against,
        // so it must stay readable by ParseMoney.
        lblOwing->setText(MoneyText(BillOwing(static_cast<std::int32_t>(id.toLong()))));
    }
    db.Close();
}

// Makes the current row of lvBills the bill to be paid. It does nothing when the list is empty or
// no row is current.
void frmPayBill::AllotBill() {
    QTreeWidgetItem* item = lvBills->currentItem();
    if (lvBills->topLevelItemCount() == 0 || !item)
        return;
    GetBill(item->text(BillIdColumn));
    // Has to follow GetBill, which sets the box from the stored record and would undo the tick.
    chkPaid->setChecked(true);
    setLocked(false);
    // The amount offered is the one in the list, while what is still owing stands separately in
    // lblOwing. The user may change it before accepting.
    txtAmount->setText(item->text(BillAmountColumn));
    // A cheque number entered for the bill picked before is not carried over to this one.
    if (IsChequePayment(cboPaymentMethod->currentText())) {
        txtChequeNum->clear();
        txtChequeNum->setFocus();
    }
    cmdAccept->setEnabled(true);
}

bool frmPayBill::preselect(std::int64_t billID) {
    for (int i = 0; i < lvBills->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvBills->topLevelItem(i);
        if (idOf(item->text(BillIdColumn)) == billID) {
            // The row must be current before AllotBill runs, since AllotBill takes its bill from
            // currentItem.
            lvBills->setCurrentItem(item);
            AllotBill();
            return true;
        }
    }
    return false;
}

// Runs on each edit of the method, so it looks for a fragment and not a finished word: "cheq"
// becomes "CHEQ", contains "CHE" and brings up the cheque box. While the fragment is present, each
// further edit empties the number.
void frmPayBill::cboPaymentMethod_Change() {
    const bool cheque = cboPaymentMethod->currentText().toUpper().contains(QLatin1String("CHE"));
    if (cheque)
        txtChequeNum->clear();
    txtChequeNum->setVisible(cheque);
    lblCheque->setVisible(cheque);
}

void frmPayBill::cmdCalendar_Click() {
    ShowCalendarForDate(txtDate);
}

// A method picked from the list is complete, so it is tested with IsChequePayment, the same test
// cmdAccept_Click uses.
void frmPayBill::cboPaymentMethod_Click() {
    const bool cheque = IsChequePayment(cboPaymentMethod->currentText());
    txtChequeNum->setVisible(cheque);
    lblCheque->setVisible(cheque);
}

// Checks the entries in turn and stops at the first refusal, with the focus on the box to correct.
// Nothing is recorded until all the checks have passed.
void frmPayBill::cmdAccept_Click() {
    const auto refuse = [](const QString& message, QWidget* focus) {
        MsgBox(message, vbOKOnly, QString::fromLatin1(AccountsTitle));
        focus->setFocus();
    };
    // The amount box counts only for a single bill. Gathered bills are paid the amounts in their
    // own rows, which TotalMultipleBills sets to what is owing.
    if (!multiple_) {
        if (const QString refusal =
                PaymentRefusal(LeaveMoneyBox(txtAmount), ParseMoney(lblOwing->text()));
            !refusal.isEmpty())
            return refuse(refusal, txtAmount);
    }
    // The number has to parse to something other than zero, so a cheque number of "0" is refused
    // like an omitted one.
    if (IsChequePayment(cboPaymentMethod->currentText()) &&
        ParseNumber(txtChequeNum->text(), NumberText::Amount) == 0)
        return refuse(QStringLiteral("You have omitted the Cheque Number!"), txtChequeNum);
    if (cboPaymentMethod->currentText().isEmpty())
        return refuse(QStringLiteral("You have NOT selected a Payment Method!"), cboPaymentMethod);
    if (!vb::ParseDate(txtDate->text()))
        return refuse(QStringLiteral("Invalid Date"), txtDate);
    if (multiple_) {
        // Clicking a row in lvBills enables Accept even when no bill has been gathered, so a total
        // of zero is caught here and nothing happens.
        if (ParseMoney(lblBillTotal->text()) != Currency())
            PayMultipleBills();
        return;
    }
    // On failure the form is left as it is, so the entries can be corrected and accepted again.
    if (!pay(lblID->text(), lblAccountNumber->text(), lblReference->text(), lblVendor->text(),
             txtAmount->text()))
        return;
    InitializeForm();
    FillBillList();
}

// The bill's own values come in as arguments, while method, cheque number and date are read from
// the form. All bills of one multiple payment therefore share those three. A VbError becomes a
// message and false; other exceptions pass through to the caller.
bool frmPayBill::pay(const QString& billID, const QString& accountNumber, const QString& reference,
                     const QString& vendor, const QString& amount) {
    try {
        RecordBillPayment({billID, accountNumber, reference, vendor, ParseMoney(amount),
                           cboPaymentMethod->currentText(), txtChequeNum->text(), txtDate->text()});
        return true;
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QString::fromLatin1(AccountsTitle));
        return false;
    }
}

void frmPayBill::cmdMultiple_Click() {
    setMultipleMode(!multiple_);
}

// Switches the layout and empties the gathered list, whichever way the mode changes.
void frmPayBill::setMultipleMode(bool on) {
    multiple_ = on;
    if (on)
        lvBills->setGeometry(twipsRect(60, 30, 7500, 1380 - 20 - 30));
    else
        lvBills->setGeometry(twipsRect(60, 30, 7500, 2595));
    for (QWidget* part : std::initializer_list<QWidget*>{lvMultiple, lblTotalHeading, lblBillTotal})
        part->setVisible(on);
    if (!on)
        lblBillTotal->clear();
    // On entering multiple mode nothing has been gathered, so Accept waits until
    // TotalMultipleBills finds something owing.
    cmdAccept->setEnabled(!on);
    lvBills->setToolTip(on ? QStringLiteral(" Double Click to Add Bill ") : SingleTip);
    lvMultiple->setToolTip(on ? QStringLiteral(" Double Click to Remove Bill ") : QString());
    // returnToBills removes the row from lvMultiple, so the next one moves up to index 0 and the
    // loop ends when the list is empty.
    while (lvMultiple->topLevelItemCount() > 0)
        returnToBills(lvMultiple->topLevelItem(0));
}

void frmPayBill::returnToBills(QTreeWidgetItem* item) {
    takeItem(lvMultiple, item);
    item->setText(BillAmountColumn, item->data(BillAmountColumn, ListedTotal).toString());
    lvBills->addTopLevelItem(item);
}

// Moves the current row in either direction and then works out the total again. The item is
// fetched first because takeItem clears the list's current row.
void frmPayBill::moveItem(QTreeWidget* from, QTreeWidget* to) {
    QTreeWidgetItem* item = from->currentItem();
    if (from->topLevelItemCount() == 0 || !item)
        return;
    // On the way back the row needs its listed total restored; on the way in, TotalMultipleBills
    // replaces the amount with what is owing.
    if (to == lvBills)
        returnToBills(item);
    else
        to->addTopLevelItem(takeItem(from, item));
    TotalMultipleBills();
}

void frmPayBill::lvBills_DblClick() {
    if (multiple_)
        moveItem(lvBills, lvMultiple);
}

// Needs no test of the mode, because lvMultiple is hidden outside multiple mode and cannot be
// double-clicked there.
void frmPayBill::lvMultiple_DblClick() {
    moveItem(lvMultiple, lvBills);
}

// A gathered bill is paid what it still owes, so bills paid in part are
// not overpaid; one that owes nothing goes back to the bills, said so, and
// is never paid. The total shows what will be paid.
void frmPayBill::TotalMultipleBills() {
    Currency total;
    // Runs from the last row to the first because returnToBills takes rows out. With three bills,
    // removing index 2 leaves 0 and 1 where they were, so no row is skipped.
    for (int i = lvMultiple->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = lvMultiple->topLevelItem(i);
        // What is owing is fetched again for every gathered bill on each move, not remembered from
        // an earlier one.
        const Currency owing = BillOwing(static_cast<std::int32_t>(idOf(item->text(BillIdColumn))));
        if (owing <= Currency()) {
            returnToBills(item);
            MsgBox(QStringLiteral("Bill # %1 (%2) has nothing owing and is left out of the "
                                  "payment.")
                       .arg(item->text(BillIdColumn), item->text(BillVendorColumn)),
                   vbOKOnly, QString::fromLatin1(AccountsTitle));
            continue;
        }
        // PayMultipleBills pays the amount in this cell. Two bills owing 40 and 60 show those
        // amounts and add up to 100, whatever their listed totals were.
        item->setText(BillAmountColumn, MoneyText(owing));
        total += owing;
    }
    lblBillTotal->setText(vb::Format(total, QStringLiteral("###,###.#0")));
    // Accept is switched off again when the last gathered bill is taken back or turns out to owe
    // nothing.
    cmdAccept->setEnabled(total > Currency());
}

// Pays the gathered bills from top to bottom, each as a payment of its own. If the second of three
// is refused, the first stays recorded and the third is not tried.
void frmPayBill::PayMultipleBills() {
    for (int i = 0; i < lvMultiple->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvMultiple->topLevelItem(i);
        // The account number comes from the vendor's name through GetContactID, since the detail
        // labels describe only the bill clicked last.
        if (!pay(item->text(BillIdColumn), GetContactID(item->text(BillVendorColumn)),
                 item->text(BillReferenceColumn), item->text(BillVendorColumn),
                 item->text(BillAmountColumn)))
            break; // the bills before it are paid; the list shows what is left
    }
    // Runs after a refusal as well: the form returns to single mode, the gathered list is emptied,
    // and bills still unpaid are read back into lvBills.
    InitializeForm();
    FillBillList();
}
