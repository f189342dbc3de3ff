/*
 * Runs the window in which bills and expenses are entered, found, copied and paid. One data
 * control holds the current bill, and the boxes are bound to its fields, so moving to another
 * record and saving both go through that control. The constructor builds the widgets and connects
 * them; Form_Load must follow to open the database, bind the boxes and fill the lists. Keyboard,
 * focus and double-click behaviour sits in one event filter installed on all child widgets. The
 * Locked tick box is the shared switch that handlers consult before they format, check or accept
 * input.
 */
#include "programs/accounts/frmVelmoExpenses.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Clock.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/database/DefaultAccounts.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/dialogs/frmAdminEdit.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/Money.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordFinder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

frmVelmoExpenses::frmVelmoExpenses(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("frmVelmoExpenses"));
    setFixedSize(twipsToPixels(11775), twipsToPixels(7800));
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - Enter Bill or Expense "));
    setAutoFillBackground(true);
    QPalette back = palette();
    // The value in the remark has its bytes in the order blue, green, red, so C0 C0 FF becomes red
    // FF, green C0, blue C0: a light pink.
    back.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0)); // &H00C0C0FF&
    setPalette(back);
    // Must come before connectControls, which uses the widget pointers set here.
    buildControls();
    connectControls();
}

frmVelmoExpenses::~frmVelmoExpenses() = default;

void frmVelmoExpenses::buildControls() {
    // The menu bar comes first because its height decides where the body below it begins and how
    // tall it is.
    buildMenus();
    auto* body = new QWidget(this);
    body->setGeometry(0, menuBar_->sizeHint().height(), width(),
                      height() - menuBar_->sizeHint().height());
    BILLDATA = new DataControl(this);
    BILLDATA->setCaption(QStringLiteral("BILLS"));
    // The finder works on BILLDATA and searches its VENDOR field, so the control has to exist
    // already.
    vendorFinder_ = std::make_unique<RecordFinder>(*BILLDATA, QStringLiteral("VENDOR"));
    BILLDATA->setObjectName(QStringLiteral("BILLDATA"));
    const int left = 240;
    HeadingLabel(body, QStringLiteral("DATE"), twipsRect(left, 120, 1800, 260));
    txtDate = NamedBox<DateBox>(body, "txtDate", twipsRect(left, 400, 1800, 330));
    HeadingLabel(body, QStringLiteral("BILL DUE"), twipsRect(2280, 120, 1800, 260));
    txtDueDate = NamedBox<DateBox>(body, "txtDueDate", twipsRect(2280, 400, 1800, 330));
    HeadingLabel(body, QStringLiteral("OWING"), twipsRect(4320, 120, 1500, 260));
    txtOwing = MoneyBox(body, "txtOwing", twipsRect(4320, 400, 1500, 330));
    txtOwing->setAlignment(Qt::AlignCenter);
    chkCredit =
        TickBox(body, "chkCredit", QStringLiteral("CREDIT"), twipsRect(6060, 400, 1200, 330));
    CHK_Lock = TickBox(body, "CHK_Lock", QStringLiteral("LOCKED"), twipsRect(7380, 400, 1300, 330));
    CHK_Lock->setToolTip(QStringLiteral("Locks the Bill for Input"));
    // The window starts locked, so a bill that is merely looked at is not changed by accident.
    CHK_Lock->setChecked(true);

    buildRecordForm(body, "cboVendor");
    // A second name for the combo box that buildRecordForm has just created, not another widget;
    // the call above must therefore come first.
    cboVendor = contactList;

    HeadingLabel(body, QStringLiteral("MEMO"), twipsRect(left, 3300, 2000, 260));
    TXT_Memo = NamedBox<QPlainTextEdit>(body, "TXT_Memo", twipsRect(left, 3580, 8420, 1500));

    lblPaid = new QLabel(QStringLiteral(" PAID "), body);
    lblPaid->setGeometry(twipsRect(left, 5200, 1800, 700));
    lblPaid->setAlignment(Qt::AlignCenter);
    lblPaid->setStyleSheet(QStringLiteral("color: red; border: 4px solid red; border-radius: 10px;"
                                          "font: bold 21.75pt 'Arial';"));
    // 0, 3, 4 the headings; 1 the date paid, 2 the method, 5 the cheque number.
    const struct {
        const char* text;
        int left;
        int top;
    } payment[] = {{" DATE PAID ", 2280, 5200}, {"", 2280, 5480},         {"", 4380, 5480},
                   {" METHOD", 4380, 5200},     {"CHEQUE #", 6480, 5200}, {"", 6480, 5480}};
    for (int i = 0; i < 6; ++i) {
        lblDatePaid[i] = new QLabel(QString::fromLatin1(payment[i].text), body);
        lblDatePaid[i]->setGeometry(twipsRect(payment[i].left, payment[i].top, 2000, 260));
    }

    lblID = new QLabel(body);
    lblID->setGeometry(twipsRect(7380, 5200, 1300, 330));
    lblID->setToolTip(QStringLiteral("Bill Identification Number"));
    lblAccountNumber = new QLabel(body);
    lblAccountNumber->setGeometry(twipsRect(7380, 5500, 1300, 330));
    // Hidden until a double click on the body shows it; see doubleClicked.
    lblAccountNumber->hide();
    cmdAccount = NamedBox<QToolButton>(body, "cmdAccount", twipsRect(8700, 1960, 360, 330));
    cmdAccount->setArrowType(Qt::RightArrow);
    cmdAccount->setToolTip(QStringLiteral(" Display All Accounts and Codes "));

    txtSearch = NamedBox<QLineEdit>(body, "txtSearch", twipsRect(left, 6300, 5600, 330));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    cmdPrevious = NamedBox<QToolButton>(body, "cmdPrevious", twipsRect(5900, 6300, 400, 330));
    cmdPrevious->setArrowType(Qt::LeftArrow);
    cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    cmdNext = NamedBox<QToolButton>(body, "cmdNext", twipsRect(6340, 6300, 400, 330));
    cmdNext->setArrowType(Qt::RightArrow);
    cmdNext->setToolTip(QStringLiteral(" Find Next "));
    cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(false);
    navigator = new DataNavigator(BILLDATA, body);
    navigator->setGeometry(twipsRect(left, 6800, 6500, 400));

    // Each entry carries the address of the member that receives its button, so these pointers can
    // be used only after this call.
    BuildButtonColumn(
        body, 11775,
        {
            {&cmdReplicate, "cmdReplicate", "Replicate", QStyle::SP_FileDialogNewFolder,
             " Replicate this Bill "},
            {&cmdInfo, "cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
             " Displays relevant information on this module "},
            {&cmdDelete, "cmdDelete", "Delete", QStyle::SP_TrashIcon, " Deletes this record "},
            {&cmdUpdate, "cmdUpdate", "Update", QStyle::SP_DialogSaveButton,
             " Updates and Saves this Record "},
            {&cmdNew, "cmdNew", "New", QStyle::SP_FileIcon, " Creates a new blank record "},
            {&cmdPaybill, "cmdPaybill", "Pay Bill", QStyle::SP_DialogApplyButton,
             " Pay this or other Bills "},
            {&cmdReport, "cmdReport", "Reports", QStyle::SP_FileDialogContentsView,
             "Go to the Reports Page "},
            {&cmdCalculator, "cmdCalculator", "Calculator", QStyle::SP_ComputerIcon,
             " Calculator including Metric Converter "},
            {&cmdCalendar, "cmdCalendar", "Calendar", QStyle::SP_FileDialogInfoView,
             " Calendar with handy printout "},
        });
}

void frmVelmoExpenses::buildMenus() {
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("About"), this, [this] {
        frmAbout about(this);
        about.exec();
    });
    menuBar_->addAction(QStringLiteral("&Income"), this, [] { ShowIncomeWindow(); });
    menuBar_->addAction(QStringLiteral("In&voice"), this,
                        [this] { ShowInvoiceWindow(this, false); });
    menuBar_->addAction(QStringLiteral("Setup"), this, [this] { ShowSetupWindow(this); });
    QMenu* tools = menuBar_->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Calendar"), this, &frmVelmoExpenses::cmdCalendar_Click);
    tools->addAction(QStringLiteral("Calculator"), this, &frmVelmoExpenses::cmdCalculator_Click);
    // The menu bar is not in a layout, so its place and width are set by hand. The window has a
    // fixed size, so once is enough.
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
}

void frmVelmoExpenses::cmdCalculator_Click() {
    ShowCalculator(this);
}

void frmVelmoExpenses::cmdCalendar_Click() {
    ShowRemindersCalendar(this);
}

// Ties the widgets to their handlers. The tick boxes use clicked, which answers the user and not a
// change made by code, so loading a record into them does not set off the handlers.
void frmVelmoExpenses::connectControls() {
    connect(cmdCalculator, &QToolButton::clicked, this, &frmVelmoExpenses::cmdCalculator_Click);
    connect(cmdCalendar, &QToolButton::clicked, this, &frmVelmoExpenses::cmdCalendar_Click);
    connect(BILLDATA, &DataControl::Reposition, this, &frmVelmoExpenses::BILLDATA_Reposition);
    // A bill only shown is not written.
    beforeSave = [this] {
        if (!CHK_Lock->isChecked())
            FormatCurrencyValues();
    };
    // readyToSave stands first so that it runs even if the save has been called off already; the
    // result can turn a save off but cannot turn one back on.
    connect(BILLDATA, &DataControl::Validate, this,
            [this](ValidateEvent& event) { event.save = readyToSave() && event.save; });
    connect(CHK_Lock, &QCheckBox::clicked, this, &frmVelmoExpenses::CheckLock);
    connect(cmdNew, &QToolButton::clicked, this, &frmVelmoExpenses::cmdNew_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmVelmoExpenses::cmdUpdate_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmVelmoExpenses::cmdDelete_Click);
    connect(cmdReplicate, &QToolButton::clicked, this, &frmVelmoExpenses::cmdReplicate_Click);
    connect(cmdContact, &QToolButton::clicked, this, &frmVelmoExpenses::cmdContact_Click);
    connect(cmdPaybill, &QToolButton::clicked, this, &frmVelmoExpenses::cmdPaybill_Click);
    connect(cmdAccount, &QToolButton::clicked, this, &frmVelmoExpenses::cmdAccount_Click);
    connect(cmdInfo, &QToolButton::clicked, this, [] {
        RecordKind = QStringLiteral("E");
        ShowModuleHelp();
    });
    connect(cmdReport, &QToolButton::clicked, this, [this] { ShowReportWindow(this, true); });
    connect(txtSearch, &QLineEdit::textChanged, this, &frmVelmoExpenses::txtSearch_Change);
    connect(cmdNext, &QToolButton::clicked, this, &frmVelmoExpenses::cmdNext_Click);
    connect(cmdPrevious, &QToolButton::clicked, this, &frmVelmoExpenses::cmdPrevious_Click);
    connect(chkGST, &QCheckBox::clicked, this, [this] { money_.firstTickReleased(); });
    connect(chkPST, &QCheckBox::clicked, this, [this] { money_.secondTickReleased(); });
    // Keeps the account number in step with the vendor picked from the list.
    connect(cboVendor, &QComboBox::activated, this,
            [this] { lblAccountNumber->setText(GetContactID(cboVendor->currentText())); });
    connect(cboAccountType, &QComboBox::activated, this, &frmVelmoExpenses::RefreshAccountData);
    // Has to stay last: findChildren goes down through all levels but sees only widgets that exist
    // now. It also reaches the line edits inside the combo boxes, which is why the filter tests
    // for those separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Prepares the window in a fixed order: tax rates and database, position, empty fields, bindings,
// lists, and then the bills. The loading_ flag is up while the fields and lists are filled and
// comes down just before RefreshBillData brings in the records.
void frmVelmoExpenses::Form_Load() {
    loading_ = true;
    money_.loadRates();
    BILLDATA->setDatabaseName(AccountsDBPath);
    // Centred on the screen unless it takes the window of the program that
    // started this one.
    move(screen()->availableGeometry().center() - rect().center());
    RestoreFormPosition(this);
    ClearFormFields(this);
    // Binds the boxes that buildRecordForm made; the table below adds those that belong to this
    // window. Of the payment labels, only the three that show values are bound, since the others
    // are headings.
    bindRecordForm(BILLDATA);
    const std::pair<QWidget*, const char*> boxes[] = {
        {txtDueDate, "DueDate"},
        {txtOwing, "Owing"},
        {chkCredit, "Type"},
        {lblDatePaid[1], "DatePaid"},
        {lblDatePaid[2], "PaymentMethod"},
        {lblDatePaid[5], "ChequeNumber"},
    };
    for (const auto& [box, field] : boxes)
        bindBox(BILLDATA, box, QLatin1String(field));
    cboAccountType->clear();
    cboAccountType->addItem(QStringLiteral("Expense"));
    cboAccountType->setEditText(QStringLiteral("Expense"));
    // The chart first, so that a fresh file lists its accounts.
    AddDefaultAccounts(AccountsDBPath);
    RefreshContactData();
    RefreshAccountData();
    RefreshAccountTypes();
    txtDate->setDisplayFormat(AccountsDateDisplay);
    txtDueDate->setDisplayFormat(AccountsDateDisplay);
    lblGST->setText(GetSetupValue(QStringLiteral("TAXNAME1")));
    lblOtherTax->setText(GetSetupValue(QStringLiteral("TAXNAME2")));
    loading_ = false;
    RefreshBillData();
    for (QToolButton* button : {cmdNew, cmdDelete, cmdUpdate, cmdReport, cmdReplicate, cmdPaybill})
        button->setEnabled(true);
    EnableBillFields();
    // Called directly because no click happens while loading; otherwise the controls would not
    // reflect the lock set in buildControls.
    CheckLock();
}

void frmVelmoExpenses::closeEvent(QCloseEvent* event) {
    closeRecordWindow(BILLDATA, event);
}

// Gives each event to the first branch that fits. Most branches act and then let the event go on
// to the widget; returning true swallows it. The money helper is asked first, and whatever it
// handles is followed by a new formatting of the amounts and skips the other branches.
bool frmVelmoExpenses::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // A list's own pop-up takes the focus for a while; that is no leaving.
    const bool popup = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
                       static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    if (money_.handle(watched, event)) {
        FormatCurrencyValues();
    } else if (event->type() == QEvent::FocusIn && !popup && dropsOnEntry(widget)) {
        dropsOnEntry(widget)->showPopup();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return doubleClicked(widget);
    } else if (event->type() == QEvent::FocusOut && watched == TXT_Reference) {
        TXT_Reference->setText(TXT_Reference->text().toUpper());
    } else if (event->type() == QEvent::FocusOut && watched == cboVendor && !popup &&
               !CHK_Lock->isChecked()) {
        CheckContactBox(cboVendor, this);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves to the next field as Tab does. The key is swallowed, so in the memo it does
        // not start a new line either.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const bool locked = CHK_Lock->isChecked();
        // While locked, keys that would change these three fields are swallowed. Letters and
        // digits carry text and are caught by that; Backspace and Delete are named as well. Arrow
        // keys carry no text and pass, so the cursor can still move through a long memo.
        if (locked && (watched == TXT_Reference || watched == TXT_Memo || watched == txtAmountDue))
            return !key->text().isEmpty() || key->key() == Qt::Key_Backspace ||
                   key->key() == Qt::Key_Delete;
        const QLineEdit* vendorLine = cboVendor->lineEdit();
        // An apostrophe cannot be typed in the vendor box: typing O'Neil leaves ONeil. The key may
        // reach the combo box or its inner line edit, so both are tested.
        if ((watched == cboVendor || watched == vendorLine) && key->text() == QLatin1String("'"))
            return true;
        return TypeUpperCase(watched, key);
    }
    return false;
}

// Focus may land on the combo box or on the line edit inside it; either one leads to the list to
// open, and other widgets give null.
QComboBox* frmVelmoExpenses::dropsOnEntry(QWidget* widget) const {
    for (QComboBox* list : {cboVendor, cboAccount})
        if (widget == list || widget == list->lineEdit())
            return list;
    return nullptr;
}

// Returns true when the double click has been used up here. Showing the account number returns
// false, so that event continues on its way.
bool frmVelmoExpenses::doubleClicked(QWidget* widget) {
    if (widget->objectName() == QLatin1String("Label2")) {
        CHK_Lock->setEnabled(true); // also on a paid bill
        return true;
    }
    if (widget == txtDate) {
        if (MsgBox(QStringLiteral("Do you want to apply todays date?"), vbYesNo | vbQuestion) ==
            vbYes)
            txtDate->setDate(vb::Date());
        // Swallowed after "No" as well, so the date box does not react to the double click in
        // either case.
        return true;
    }
    if (widget == lblAccountNumber->parentWidget())
        lblAccountNumber->show();
    return false;
}

void frmVelmoExpenses::cmdAccount_Click() {
    // Adds the default accounts before the chart opens, so they are there to be seen even in a
    // fresh file. Since exec returns only when the chart is closed, both lists below are refreshed
    // with the changes made in it.
    AddDefaultAccounts(AccountsDBPath);
    frmAdminEdit chart(AccountsDBPath, this);
    chart.exec();
    RefreshAccountTypes();
    RefreshAccountData();
}
