/*
 * Builds and runs the window in which income records are shown and edited, with a panel of payroll
 * deductions beside the record's own boxes. The constructor only creates the controls and wires
 * them; Form_Load then names the database, binds the boxes to INCOMEDATA and fills the lists, so
 * it has to run before the window is of use. From then on INCOMEDATA drives the window: its
 * Reposition signal shows a record and its Validate signal decides whether one is saved. One event
 * filter on the child widgets handles the lock on the lists, the money boxes, the deduction list
 * and the Enter key.
 */
#include "programs/accounts/frmIncome.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/database/DefaultAccounts.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {

// Sizes and positions here are in twips; at 15 twips a pixel the window is 785 by 520 pixels.
constexpr int WindowWidth = 11775;
constexpr int WindowHeight = 7800;
// Row i of the deductions starts at 580 + 270 * i, so the third row (i = 2) stands at 1120. The
// boxes are 260 high, which leaves 10 twips between rows.
constexpr int PanelRowTop = 580;
constexpr int PanelRowStep = 270;

} // namespace

frmIncome::frmIncome(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("frmIncome"));
    setFixedSize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - Income"));
    // The controls must exist before they are connected: connectControls uses their pointers and
    // puts the event filter on the children it finds at that moment.
    buildControls();
    connectControls();
}

frmIncome::~frmIncome() = default;

void frmIncome::buildControls() {
    buildMenus();
    // Read after buildMenus has added the entries, because the hint depends on them. The body
    // takes the height that is left, so positions inside it count from below the menu bar.
    const int menuHeight = menuBar_->sizeHint().height();
    auto* body = new QWidget(this);
    body->setGeometry(0, menuHeight, width(), height() - menuHeight);
    // The captions stand on the background picture.
    body->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    background_ = new QLabel(body);
    background_->setGeometry(body->rect());
    background_->setScaledContents(true);
    INCOMEDATA = new DataControl(this);
    INCOMEDATA->setObjectName(QStringLiteral("INCOMEDATA"));
    INCOMEDATA->setCaption(QStringLiteral("INCOME"));

    const int left = 240;
    HeadingLabel(body, QStringLiteral("DATE"), twipsRect(left, 120, 1800, 260));
    txtDate = NamedBox<DateBox>(body, "txtDate", twipsRect(left, 400, 1800, 330));
    CHK_Lock = TickBox(body, "CHK_Lock", QStringLiteral("LOCKED"), twipsRect(2280, 400, 1300, 330));
    CHK_Lock->setToolTip(QStringLiteral("Locks the Income for Input"));
    // The window starts out locked; the lists then refuse changes until the tick is removed.
    CHK_Lock->setChecked(true);
    // The style sheet above colours labels only, so the tick box gets its white text through its
    // palette.
    QPalette onPicture = CHK_Lock->palette();
    onPicture.setColor(QPalette::WindowText, Qt::white);
    CHK_Lock->setPalette(onPicture);
    lblID = new QLabel(body);
    lblID->setGeometry(twipsRect(5160, 400, 1500, 330));
    lblID->setToolTip(QStringLiteral("Income Identification Number"));
    // Stays hidden and only carries the contact ID that belongs to the name picked in cboSource.
    lblAccountNumber = new QLabel(body);
    lblAccountNumber->setGeometry(twipsRect(6800, 400, 1300, 330));
    lblAccountNumber->hide();

    buildRecordForm(body, "cboSource");
    // cboSource and contactList are one and the same combo box, so what the shared record form
    // does to contactList shows up here.
    cboSource = contactList;

    HeadingLabel(body, QStringLiteral("MEMO"), twipsRect(left, 3300, 2000, 260));
    TXT_Memo = NamedBox<QPlainTextEdit>(body, "TXT_Memo", twipsRect(left, 3580, 4400, 2500));
    buildPayrollPanel(body);

    txtSearch = NamedBox<QLineEdit>(body, "txtSearch", twipsRect(left, 6300, 4400, 330));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria "));
    txtSearch->setStyleSheet(QStringLiteral("color: grey;"));
    navigator = new DataNavigator(INCOMEDATA, body);
    navigator->setGeometry(twipsRect(left, 6800, 4400, 400));

    // The column is handed the addresses of the button members and sets them; connectControls
    // relies on those pointers.
    BuildButtonColumn(
        body, WindowWidth,
        {
            {&cmdReplicate, "cmdReplicate", "Replicate", QStyle::SP_FileDialogNewFolder,
             " Replicate this Income "},
            {&cmdInfo, "cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
             " Displays relevant information on this module "},
            {&cmdDelete, "cmdDelete", "Delete", QStyle::SP_TrashIcon, " Deletes this record "},
            {&cmdUpdate, "cmdUpdate", "Update", QStyle::SP_DialogSaveButton,
             " Updates and Saves this Record "},
            {&cmdNew, "cmdNew", "New", QStyle::SP_FileIcon, " Creates a new blank record "},
            {&cmdReport, "cmdReport", "Reports", QStyle::SP_FileDialogContentsView,
             "Go to the Reports Page "},
            {&cmdReceipt, "cmdReceipt", "Receipt", QStyle::SP_DialogApplyButton,
             " Print a Receipt for this Income "},
            {&cmdCalendar, "cmdCalendar", "Calendar", QStyle::SP_FileDialogInfoView,
             " Display Calendar "},
            {&cmdCalculator, "cmdCalculator", "Calculator", QStyle::SP_ComputerIcon,
             " Calculator including Metric Converter "},
        });
    // Puts the picture at the bottom of the stack, so that it covers none of the controls on the
    // body.
    background_->lower();
}

void frmIncome::buildPayrollPanel(QWidget* body) {
    panPayroll = NamedBox<QFrame>(body, "panPayroll", twipsRect(4900, 3300, 3760, 3340));
    panPayroll->setFrameShape(QFrame::StyledPanel);
    HeadingLabel(panPayroll, QStringLiteral("PAYROLL DEDUCTIONS"), twipsRect(60, 40, 3600, 260));
    HeadingLabel(panPayroll, QStringLiteral("NAME"), twipsRect(60, 310, 2200, 260));
    HeadingLabel(panPayroll, QStringLiteral("AMOUNT"), twipsRect(2320, 310, 1300, 260));
    for (int i = 0; i < Deductions; ++i) {
        const int top = PanelRowTop + i * PanelRowStep;
        txtDeductionName[i] = new QLineEdit(panPayroll);
        // Object names count from 0, while the bound database fields count from 1.
        txtDeductionName[i]->setObjectName(QStringLiteral("txtDeductionName%1").arg(i));
        txtDeductionName[i]->setGeometry(twipsRect(60, top, 2200, 260));
        LimitCharacters(txtDeductionName[i], 50);
        txtDeductionName[i]->setToolTip(QStringLiteral(" Double Click for a List of Deductions "));
        txtDeductionAmt[i] = new NumberBox(panPayroll);
        txtDeductionAmt[i]->setObjectName(QStringLiteral("txtDeductionAmt%1").arg(i));
        txtDeductionAmt[i]->setGeometry(twipsRect(2320, top, 1300, 260));
        // Always two decimals and no thousands separator: 1234.5 shows as 1234.50 and zero as
        // 0.00.
        txtDeductionAmt[i]->setMoneyFormat(QStringLiteral("######0.00"));
    }
    // A child of the body and not of the panel, since a panel would clip the list at its own
    // edges.
    lstDeductions = NamedBox<QListWidget>(body, "lstDeductions", twipsRect(0, 0, 2200, 1500));
    lstDeductions->hide();
}

void frmIncome::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->addAction(QStringLiteral("&Expenses"), this, [] { ShowExpensesWindow(); });
    menuBar_->addAction(QStringLiteral("In&voice"), this,
                        [this] { ShowInvoiceWindow(this, false); });
    menuBar_->addAction(QStringLiteral("Setup"), this, [this] { ShowSetupWindow(this); });
    QMenu* tools = menuBar_->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Calendar"), this, [this] { ShowRemindersCalendar(this); });
    tools->addAction(QStringLiteral("Calculator"), this, [this] { ShowCalculator(this); });
    // The window is a plain QWidget without a layout, so the bar is placed by hand, once its
    // entries give it its height.
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
}

void frmIncome::connectControls() {
    connect(INCOMEDATA, &DataControl::Reposition, this, &frmIncome::INCOMEDATA_Reposition);
    // An emptied money box is saved as 0.00, whatever saves the record; a
    // record only shown is not written.
    beforeSave = [this] { FormatCurrencyValues(); };
    // This can only turn a save off, never on. readyToSave stands first so that it runs even when
    // event.save is already false.
    connect(INCOMEDATA, &DataControl::Validate, this,
            [this](ValidateEvent& event) { event.save = readyToSave() && event.save; });
    connect(CHK_Lock, &QCheckBox::clicked, this, &frmIncome::CheckLock);
    connect(cmdNew, &QToolButton::clicked, this, &frmIncome::cmdNew_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmIncome::cmdUpdate_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmIncome::cmdDelete_Click);
    connect(cmdReplicate, &QToolButton::clicked, this, &frmIncome::cmdReplicate_Click);
    connect(cmdReceipt, &QToolButton::clicked, this, &frmIncome::cmdReceipt_Click);
    connect(cmdReport, &QToolButton::clicked, this, &frmIncome::cmdReport_Click);
    connect(cmdContact, &QToolButton::clicked, this, &frmIncome::cmdContact_Click);
    connect(cmdCalendar, &QToolButton::clicked, this, &frmIncome::cmdCalendar_Click);
    // The calculator is on the Tools menu, and behind its button as in the
    // expenses window.
    connect(cmdCalculator, &QToolButton::clicked, this, [this] { ShowCalculator(this); });
    connect(cmdInfo, &QToolButton::clicked, this, [] {
        // The income page belongs to the income category.
        const QString category = CurrentCategory;
        CurrentCategory = QStringLiteral("IN");
        RecordKind = QStringLiteral("E");
        ShowModuleHelp();
        // Puts the category back, so that showing the help leaves the caller's choice as it was.
        CurrentCategory = category;
    });
    connect(txtSearch, &QLineEdit::textChanged, this, &frmIncome::txtSearch_Change);
    // clicked comes from the user's action and not from setChecked, so a tick set by code while a
    // record is shown does not reach money_ this way.
    connect(chkGST, &QCheckBox::clicked, this, [this] { money_.firstTickReleased(); });
    connect(chkPST, &QCheckBox::clicked, this, [this] { money_.secondTickReleased(); });
    // activated likewise follows a choice by the user only. A name that is no contact's sort name
    // empties the label.
    connect(cboSource, &QComboBox::activated, this,
            [this] { lblAccountNumber->setText(GetContactID(cboSource->currentText())); });
    connect(cboAccount, &QComboBox::activated, this, &frmIncome::ShowPayrollPanel);
    connect(lstDeductions, &QListWidget::itemClicked, this, &frmIncome::lstDeductions_Click);
    // The search is recursive and covers the controls on the body and in the panel. A widget
    // created after this point gets no filter and must have it installed separately.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Order matters here: the database is named before the boxes are bound, and the lists are filled
// before the records are refreshed. loading_ is true throughout the setup and drops just before
// RefreshIncomeData.
void frmIncome::Form_Load() {
    loading_ = true;
    background_->setPixmap(QPixmap::fromImage(
        ReadPicture(resolveFileIgnoringCase(programFile(QStringLiteral("defaultscreen3.jpg"))))));
    // Centred first, so that a position set by RestoreFormPosition has the last word.
    move(screen()->availableGeometry().center() - rect().center());
    RestoreFormPosition(this);
    ClearFormFields(this);
    INCOMEDATA->setDatabaseName(AccountsDBPath);
    bindRecordForm(INCOMEDATA);
    for (int i = 0; i < Deductions; ++i) {
        // Box 0 is bound to DeductionName1 and DeductionAmt1, box 1 to DeductionName2 and so on;
        // the deductions report reads these same columns.
        bindBox(INCOMEDATA, txtDeductionName[i], QStringLiteral("DeductionName%1").arg(i + 1));
        bindBox(INCOMEDATA, txtDeductionAmt[i], QStringLiteral("DeductionAmt%1").arg(i + 1));
    }
    // Income is left as the only account type to choose.
    cboAccountType->clear();
    cboAccountType->addItem(QStringLiteral("Income"));
    money_.loadRates();
    money_.untickedTaxIsZero = true;
    lblGST->setText(GetSetupValue(QStringLiteral("TAXNAME1")));
    lblOtherTax->setText(GetSetupValue(QStringLiteral("TAXNAME2")));
    // The chart first, so that a fresh file lists its income accounts.
    AddDefaultAccounts(AccountsDBPath);
    RefreshAccountData();
    RefreshContactData();
    FillDeductions();
    txtDate->setDisplayFormat(AccountsDateDisplay);
    loading_ = false;
    RefreshIncomeData();
    EnableIncomeControls();
}

void frmIncome::closeEvent(QCloseEvent* event) {
    closeRecordWindow(INCOMEDATA, event);
}

void frmIncome::changeEvent(QEvent* event) {
    // The event comes on losing activation as well as on gaining it; isActiveWindow picks the
    // gain, and hasRows skips the formatting when there is no record.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && hasRows())
        FormatCurrencyValues();
    QWidget::changeEvent(event);
}

// A locked record's lists keep their entry: no list opens and no key steps
// through the entries.
bool frmIncome::lockedListKey(QObject* watched, QEvent* event) const {
    // True means that the event is to be swallowed. Unlocked records and other widgets leave here
    // at once.
    if (!CHK_Lock->isChecked() ||
        (watched != cboSource && watched != cboAccount && watched != cboAccountType))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys would step through the entries or open the list. Other keys, Tab among them,
        // still pass, so the user can move on from a locked list.
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
               key == Qt::Key_PageDown || key == Qt::Key_F4;
    }
    default:
        return false;
    }
}

// Returning true keeps an event from its widget, false lets it through. The lock is tested first,
// so a swallowed event reaches none of the handling below.
bool frmIncome::eventFilter(QObject* watched, QEvent* event) {
    if (!qobject_cast<QWidget*>(watched))
        return false;
    if (lockedListKey(watched, event))
        return true;
    // Gives the position of the watched box in its array, or the array's size when it is not
    // there. A result below Deductions therefore means a hit: for the third name box, name is 2
    // and amount equals Deductions.
    const auto deduction = [&](const auto& boxes) {
        return static_cast<int>(std::find(boxes.begin(), boxes.end(), watched) - boxes.begin());
    };
    const int name = deduction(txtDeductionName);
    const int amount = deduction(txtDeductionAmt);
    // The values are formatted again after money_ has dealt with an event, yet the event still
    // goes on to its widget, as this branch ends in false.
    if (money_.handle(watched, event)) {
        FormatCurrencyValues();
    } else if (event->type() == QEvent::FocusIn && (name < Deductions || amount < Deductions)) {
        lstDeductions->hide();
    } else if (event->type() == QEvent::MouseButtonDblClick && name < Deductions) {
        txtDeductionName_DblClick(name);
        // Swallowed, so the line edit does not also select the word under the pointer.
        return true;
    } else if (event->type() == QEvent::FocusOut && watched == cboSource &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
               !CHK_Lock->isChecked()) {
        // Reached when the focus really leaves an unlocked cboSource. Opening its own drop-down
        // list also takes the focus, but with the popup reason, and must not start the check.
        CheckContactBox(cboSource, this);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves to the next control as Tab does and is then swallowed; this holds in the
            // memo too, where it starts no new line.
            focusNextChild();
            return true;
        }
        // The apostrophe is refused in the source name, whether the key press arrives at the combo
        // box or at its inner line edit.
        if ((watched == cboSource || watched == cboSource->lineEdit()) &&
            key->text() == QLatin1String("'"))
            return true;
        // The result of TypeUpperCase decides whether the widget still gets the key.
        return TypeUpperCase(watched, key);
    }
    return false;
}
