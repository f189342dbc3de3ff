// The invoice window's frame: its controls, menus, layout, loading and
// closing. The record on view is frmInvoiceRecord.cpp's, the lines and
// totals frmInvoiceLines.cpp's.

#include "programs/accounts/frmInvoice.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/InvoiceControls.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ParseNumber.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace {

// Builds the invoice window, loads its settings and lists, and answers its focus, mouse, resize
// and close events. The constructor makes and connects the controls; Form_Load then reads the tax
// settings, fills the lists, binds the boxes to INVOICEDETAILS and opens the list of invoices, so
// it must run before the window is of use. Places are reckoned in twips: the build methods give
// first positions and layoutControls, run at each resize, settles them. ShowInvoiceForm keeps a
// single window through the pointer below, which clears itself when the window is deleted.
QPointer<frmInvoice> invoiceForm;

// These four are twips, turned into pixels by twipsRect or twipsToPixels where they are used.
// layoutControls and the build methods share them, so a change moves both.
constexpr int BarHeight = 260;  // the headings' bars
constexpr int BoxHeight = 300;  // one line of text
constexpr int InfoWidth = 2900; // the information panel
constexpr int ButtonHeight = 620;

// The rectangle goes to setGeometry as it is, so callers pass the result of twipsRect, not bare
// twips.
QLabel* headBar(QWidget* parent, const QString& text, QRect twips) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
    return label;
}

// Without NoInsert, Enter in the box would add the typed text to the list; for COM_NAME that would
// be a stray row in CUSTOMERS.
QComboBox* typedList(QWidget* parent, const char* name, QRect twips) {
    auto* list = invoicecontrols::placed<QComboBox>(parent, name, twips);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

QCheckBox* tickBox(QWidget* parent, const char* name, QRect twips) {
    return invoicecontrols::placed<QCheckBox>(parent, name, twips);
}

} // namespace

frmInvoice::frmInvoice(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("frmInvoice"));
    // The widget is still hidden, so Qt holds the resize event back until the window is shown. By
    // then the controls that layoutControls touches have been made.
    resize(twipsToPixels(11775), twipsToPixels(7800));
    setMinimumSize(twipsToPixels(11775), twipsToPixels(7800));
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - Standard Invoice"));
    buildControls();
    connectControls();
}

frmInvoice::~frmInvoice() = default;

// Runs before the rest of the controls; layoutControls takes the bar's height from menuBar_ to
// place everything below it.
void frmInvoice::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->addAction(QStringLiteral("Expenses"), this, [] { ShowExpensesWindow(); });
    menuBar_->addAction(QStringLiteral("Income"), this, [] { ShowIncomeWindow(); });
    menuBar_->addAction(QStringLiteral("Print"), this, &frmInvoice::cmdPrint_Click);
    menuBar_->addAction(QStringLiteral("Setup"), this, [this] { ShowSetupWindow(this); });
    QMenu* tools = menuBar_->addMenu(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Calendar"), this, [this] {
        frmCalendar calendar(this);
        // move sets the top left corner, so half the dialog's size is taken off the screen's
        // centre. exec blocks until the dialog closes, which is why it can live on the stack.
        calendar.move(screen()->availableGeometry().center() - calendar.rect().center());
        calendar.exec();
    });
    tools->addAction(QStringLiteral("Calculator"), this, [this] {
        frmCalculator calculator(this);
        calculator.move(screen()->availableGeometry().center() - calculator.rect().center());
        calculator.exec();
    });
}

// The order matters in places: the navigator needs INVOICEDETAILS, chkStatus comes from
// buildInfoPanel before it is hidden at the end, and setUpGrid needs INVOICEGRID. Siblings made
// later also lie above earlier ones where they overlap.
void frmInvoice::buildControls() {
    buildMenus();
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    INVOICEDETAILS = new DataControl(this);
    INVOICEDETAILS->setObjectName(QStringLiteral("INVOICEDETAILS"));
    INVOICETRANSACTIONS = new DataControl(this);
    INVOICETRANSACTIONS->setObjectName(QStringLiteral("INVOICETRANSACTIONS"));

    // The customer, top left.
    const int left = 120;
    headBar(body_, QStringLiteral("BILL TO"), twipsRect(left, 0, 4200, BarHeight));
    COM_NAME = typedList(body_, "COM_NAME", twipsRect(left, 280, 4200, BoxHeight + 40));
    // Eight columns, in the order of the headings and of the query in loadCustomers; the three
    // must change together.
    CUSTOMERS = new QStandardItemModel(0, 8, this);
    auto* customerList = new QTableView(COM_NAME);
    customerList->setSelectionBehavior(QAbstractItemView::SelectRows);
    customerList->verticalHeader()->hide();
    customerList->setMinimumWidth(twipsToPixels(9000));
    COM_NAME->setModel(CUSTOMERS);
    // The combo takes over the table as its drop-down and gives it the model set just before.
    // showEveryCustomerColumn relies on the view being this QTableView.
    COM_NAME->setView(customerList);
    // Column 1, the name, is the one shown in the box; column 0 holds the contact's ID.
    COM_NAME->setModelColumn(1);
    COM_NAME->setToolTip(QStringLiteral("Double Click to display this Contact"));
    TXT_Attention = invoicecontrols::placed<QLineEdit>(body_, "TXT_Attention",
                                                       twipsRect(left, 640, 4200, BoxHeight));
    TXT_Attention->setPlaceholderText(QStringLiteral(" Att: "));
    TXT_CustomerStreet = invoicecontrols::placed<QLineEdit>(body_, "TXT_CustomerStreet",
                                                            twipsRect(left, 960, 4200, BoxHeight));
    TXT_CustomerSuburb = invoicecontrols::placed<QLineEdit>(body_, "TXT_CustomerSuburb",
                                                            twipsRect(left, 1280, 3100, BoxHeight));
    TXT_CustomerPostCode = invoicecontrols::placed<QLineEdit>(
        body_, "TXT_CustomerPostCode", twipsRect(left + 3120, 1280, 1080, BoxHeight));
    txtState = invoicecontrols::placed<QLineEdit>(body_, "txtState",
                                                  twipsRect(left, 1600, 2000, BoxHeight));
    txtCountry = invoicecontrols::placed<QLineEdit>(body_, "txtCountry",
                                                    twipsRect(left + 2020, 1600, 2180, BoxHeight));
    const QList<std::pair<QLineEdit*, int>> typedLimits{
        {TXT_Attention, 50}, {TXT_CustomerStreet, 50},  {TXT_CustomerSuburb, 50},
        {txtState, 20},      {TXT_CustomerPostCode, 6}, {txtCountry, 50}};
    for (const auto& [line, limit] : typedLimits)
        LimitCharacters(line, limit);

    // Delivery and e-mail beside it.
    const int middle = left + 4320;
    headBar(body_, QStringLiteral("DELIVER TO"), twipsRect(middle, 0, 2700, BarHeight));
    txtDeliverTo = invoicecontrols::placed<QPlainTextEdit>(body_, "txtDeliverTo",
                                                           twipsRect(middle, 280, 2700, 980));
    txtDeliverTo->setToolTip(QStringLiteral("Double click to input (BILL TO) details"));
    headBar(body_, QStringLiteral("EMAIL"), twipsRect(middle, 1280, 2700, BarHeight));
    txtEmail = invoicecontrols::placed<QLineEdit>(body_, "txtEmail",
                                                  twipsRect(middle, 1560, 2700, BoxHeight));
    chkInclude = tickBox(body_, "chkInclude", twipsRect(middle, 1900, 2700, BoxHeight));
    chkInclude->setText(QStringLiteral(" INCLUDE"));

    // The paid stamp, its date and the payment buttons.
    shaPaid =
        invoicecontrols::placed<QFrame>(body_, "shaPaid", twipsRect(middle + 2820, 60, 1500, 640));
    // The selector confines the border to the frame. QLabel is a QFrame too, and a bare rule would
    // pass to the label inside.
    shaPaid->setStyleSheet(
        QStringLiteral("#shaPaid { border: 4px solid red; border-radius: 12px; }"));
    lblPaid = new QLabel(QStringLiteral(" PAID "), shaPaid);
    lblPaid->setObjectName(QStringLiteral("lblPaid"));
    lblPaid->setAlignment(Qt::AlignCenter);
    // Covers the whole frame, so the frame must have its size by now.
    lblPaid->setGeometry(shaPaid->rect());
    lblPaid->setAttribute(Qt::WA_TranslucentBackground);
    lblPaid->setStyleSheet(QStringLiteral("color: red; font: bold 18pt 'Arial';"));
    // Under the stamp, clear of the delivery box.
    lblDatePaid[0] = invoicecontrols::boldLabel(body_, QStringLiteral(" DATE PAID "),
                                                twipsRect(middle + 2820, 760, 1500, BarHeight));
    // Only this second label is bound, to DatePaid; the first is its fixed caption.
    lblDatePaid[1] = invoicecontrols::boldLabel(body_, QString(),
                                                twipsRect(middle + 2820, 1020, 1500, BarHeight));
    lblDatePaid[1]->setObjectName(QStringLiteral("lblDatePaid1"));
    cmdReceivePayment =
        PictureButton(body_, QStringLiteral("Payment"), QStyle::SP_DialogApplyButton,
                      QStringLiteral(" Receive Payment for this Invoice "));
    cmdReceivePayment->setObjectName(QStringLiteral("cmdReceivePayment"));
    cmdReceivePayment->setGeometry(twipsRect(middle + 2820, 1320, 1500, ButtonHeight));
    cmdReceipt = PictureButton(body_, QStringLiteral("Receipt"), QStyle::SP_FileDialogDetailedView,
                               QStringLiteral(" Issue a Receipt for this Invoice "));
    cmdReceipt->setObjectName(QStringLiteral("cmdReceipt"));
    // The same place as cmdReceivePayment. Made later, this button covers the other if both are
    // visible, so they are meant to be shown in turn.
    cmdReceipt->setGeometry(twipsRect(middle + 2820, 1320, 1500, ButtonHeight));

    buildInfoPanel();

    // The lines and the other details share one frame, scrolled between them.
    Picture2 =
        invoicecontrols::placed<QFrame>(body_, "Picture2", twipsRect(left, 2300, 7000, 4000));
    Picture2->setFrameShape(QFrame::Box);
    // Picture2 is the window onto this canvas: it clips what sticks out, and VScroll1 moves the
    // canvas up and down behind it. The canvas has no size until layoutControls gives it one.
    Picture1 = new QWidget(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    INVOICEGRID = new DataGrid(Picture1);
    INVOICEGRID->setObjectName(QStringLiteral("INVOICEGRID"));
    Label2_3 =
        headBar(Picture1, QStringLiteral("OTHER DETAILS"), twipsRect(0, 4590, 7000, BarHeight));
    TXT_Labour = invoicecontrols::placed<QPlainTextEdit>(Picture1, "TXT_Labour",
                                                         twipsRect(0, 4830, 7000, 3000));
    TXT_Labour->setToolTip(QStringLiteral("Double Click to Expand/Contract"));
    VScroll1 =
        invoicecontrols::placed<QScrollBar>(body_, "VScroll1", twipsRect(7200, 2300, 250, 4000));
    VScroll1->setOrientation(Qt::Vertical);
    // A provisional range; layoutControls sets the real maximum once it knows where the other
    // details start.
    VScroll1->setRange(0, 300);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(10);

    Label2_23 = invoicecontrols::boldLabel(body_, QStringLiteral("CUSTOMER MESSAGE"),
                                           twipsRect(left, 6400, 2000, BoxHeight));
    cboMessage = typedList(body_, "cboMessage", twipsRect(left + 2000, 6400, 5000, BoxHeight + 40));

    buildButtons();
    // Only the size counts here; layoutControls moves the panel to the right of the buttons.
    panSearch = invoicecontrols::placed<QFrame>(body_, "panSearch", twipsRect(0, 0, 1500, 360));
    invoicecontrols::boldLabel(panSearch, QStringLiteral(" Search"),
                               twipsRect(0, 30, 620, BoxHeight));
    txtSearch = invoicecontrols::placed<QLineEdit>(panSearch, "txtSearch",
                                                   twipsRect(620, 30, 860, BoxHeight));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    navigator = new DataNavigator(INVOICEDETAILS, body_);
    navigator->setObjectName(QStringLiteral("navigator"));

    // Bound but never shown.
    lblTaxSystem =
        invoicecontrols::placed<BoundLabel>(body_, "lblTaxSystem", twipsRect(0, 0, 100, 100));
    lblTaxSystem->setToolTip(QStringLiteral("Tax System being Used"));
    // Hidden by name, since a child not hidden appears together with its parent. The label still
    // takes part in the binding in bindFields.
    lblTaxSystem->hide();
    lblAccount =
        invoicecontrols::placed<BoundLabel>(body_, "lblAccount", twipsRect(0, 0, 100, 100));
    lblAccount->hide();
    chkStatus->hide();
    // Runs before any settings are read and again from Form_Load afterwards, so setUpGrid has to
    // bear being called twice.
    setUpGrid();
}

// Stacks the rows of the panel from the top down, with top as the running position. Each call of
// row takes the next place, so the order of the calls is the order on screen.
void frmInvoice::buildInfoPanel() {
    panInfo = invoicecontrols::placed<QFrame>(body_, "panInfo", twipsRect(0, 0, InfoWidth, 100));
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Raised);
    int top = 40;
    const int headWidth = 1280;
    const int boxLeft = 60 + headWidth;
    // With InfoWidth 2900, boxLeft is 1340 and the boxes are 2900 - 1340 - 60 = 1500 wide, leaving
    // 60 free at the right.
    const int boxWidth = InfoWidth - boxLeft - 60;
    // Makes the caption, returns the place for the box beside it and moves top on by 310: the
    // first row is at 40, the second at 350. A null label means that the caption needs no later
    // change.
    const auto row = [&](QLabel** label, const QString& caption) {
        QLabel* made =
            invoicecontrols::boldLabel(panInfo, caption, twipsRect(60, top, headWidth, BoxHeight));
        if (label)
            *label = made;
        const QRect place = twipsRect(boxLeft, top, boxWidth, BoxHeight);
        top += BoxHeight + 10;
        return place;
    };
    const auto line = [&](QLineEdit** target, const char* name, const QString& caption,
                          QLabel** label = nullptr) {
        *target = new QLineEdit(panInfo);
        (*target)->setObjectName(QString::fromLatin1(name));
        (*target)->setGeometry(row(label, caption));
    };
    line(&TXT_InvoiceNumber, "TXT_InvoiceNumber", QStringLiteral("INVOICE #"));
    TXT_InvoiceNumber->setReadOnly(true);
    TXT_InvoiceNumber->setStyleSheet(QStringLiteral("background: yellow;"));
    chkStatus = new QCheckBox(panInfo);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    // Lies in the first row, at its fixed top of 40, over the right end of the caption. It takes
    // no row of its own.
    chkStatus->setGeometry(twipsRect(boxLeft - 280, 40, 260, BoxHeight));
    txtDate = new DateBox(panInfo);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setGeometry(row(nullptr, QStringLiteral("DATE")));
    line(&TXT_AccountNumber, "TXT_AccountNumber", QStringLiteral("ACCOUNT #"));
    line(&txtPhone, "txtPhone", QStringLiteral("TELEPHONE"));
    line(&TXT_ShipDate, "TXT_ShipDate", QStringLiteral("DATE SHIPPED"));
    line(&txtArrangedBy, "txtArrangedBy", QStringLiteral("ENTERED BY"));
    line(&txtCustOrderNum, "txtCustOrderNum", QStringLiteral("ORDER #"));
    cboShippedVia =
        typedList(panInfo, "cboShippedVia", row(nullptr, QStringLiteral("SHIPPED VIA")));
    const auto tickRow = [&](QCheckBox** target, const char* name, const QString& caption) {
        *target = tickBox(panInfo, name, row(nullptr, caption));
    };
    tickRow(&chkFinalised, "chkFinalised", QStringLiteral("FINALISED"));
    // Shows the state only: while disabled, the tick cannot be changed by a click.
    chkFinalised->setEnabled(false);
    tickRow(&chkService, "chkService", QStringLiteral("SERVICE"));
    tickRow(&chkCredit, "chkCredit", QStringLiteral("CREDIT"));
    const auto amount = [&](QLineEdit** target, const char* name, const QString& caption,
                            QLabel** label = nullptr) {
        // The optional label is passed on, so Form_Load can later put the tax names from the
        // settings into these captions.
        line(target, name, caption, label);
        (*target)->setAlignment(Qt::AlignRight);
    };
    amount(&txtItemGST, "txtItemGST", QStringLiteral("ITEM GST"), &lblItemGST);
    amount(&txtGST, "txtGST", QStringLiteral("GST"), &lblGST);
    // The row of txtGST has already moved top on, so one row is taken back: top is 4070 here and
    // the tick lands at 3760, level with the box. It must therefore follow that row directly.
    chkGST =
        tickBox(panInfo, "chkGST", twipsRect(boxLeft - 280, top - BoxHeight - 10, 260, BoxHeight));
    amount(&txtItemTax, "txtItemTax", QStringLiteral("ITEM TAX"), &Label4);
    amount(&txtTax, "txtTax", QStringLiteral("TAX"), &Label3);
    // Steps back one row in the same way: from 4690 to 4380, the row of txtTax.
    chkTax =
        tickBox(panInfo, "chkTax", twipsRect(boxLeft - 280, top - BoxHeight - 10, 260, BoxHeight));
    amount(&txtPrePaid, "txtPrePaid", QStringLiteral("PRE PAID"));
    amount(&txtLabourAmount, "txtLabourAmount", QStringLiteral("OTHER"));
    amount(&txtGrandTotal, "txtGrandTotal", QStringLiteral("TOTAL"));
    amount(&txtOwing, "txtOwing", QStringLiteral("OWING"), &lblOwing);
    txtOwing->setReadOnly(true);
    // The panel began with a height of 100, as the number of rows was not yet known. After OWING
    // top is 5930, which makes it 5970 high; layoutControls reads this height back.
    panInfo->resize(twipsToPixels(InfoWidth), twipsToPixels(top + 40));
}

// The table holds the addresses of the members, so the loop can make each button and store it. A
// button added here also needs a place in the list in layoutControls, which sets the height at
// which the row stands.
void frmInvoice::buildButtons() {
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
        QStyle::StandardPixmap picture;
        const char* tip;
    } buttons[] = {
        {&cmdCredits, "cmdCredits", "Credits", QStyle::SP_ArrowBack, " Credits "},
        {&cmdInvoices, "cmdInvoices", "Invoices", QStyle::SP_FileIcon, " Invoices "},
        {&cmdOrders, "cmdOrders", "Orders", QStyle::SP_FileDialogListView, " Orders "},
        {&cmdFinalise, "cmdFinalise", "Finalise", QStyle::SP_DialogYesButton, " Finalise Invoice "},
        {&cmdUnFinalise, "cmdUnFinalise", "Undo", QStyle::SP_DialogNoButton,
         " UnFinalise Invoice "},
        {&cmdNew, "cmdNew", "New", QStyle::SP_FileDialogNewFolder, " Creates a new blank Order "},
        {&cmdDelete, "cmdDelete", "Delete", QStyle::SP_TrashIcon, " Deletes this record "},
        {&cmdPrint, "cmdPrint", "Print", QStyle::SP_DialogSaveButton, " Prints this Record "},
        {&cmdInfo, "cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
         " Displays relevant information on this module "},
        {&cmdOther, "cmdOther", "Other", QStyle::SP_ArrowDown,
         " Displays either the Grid or Other Details "},
        {&cmdEmail, "cmdEmail", "Email", QStyle::SP_DriveNetIcon, " Email Invoice "},
    };
    int left = 120;
    for (const auto& b : buttons) {
        *b.button = PictureButton(body_, QString::fromLatin1(b.caption), b.picture,
                                  QString::fromLatin1(b.tip));
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setGeometry(twipsRect(left, 0, 700, ButtonHeight));
        // Buttons stand edge to edge from 120; the eleventh, cmdEmail, starts at 7120 and ends at
        // 7820.
        left += 700;
    }
}

// Works from the bottom and the right edge inwards: buttons, message, information panel, and then
// the frame of the lines in what is left. Each step uses places found by an earlier one, so their
// order has to stay.
void frmInvoice::layoutControls() {
    const int menu = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menu);
    body_->setGeometry(0, menu, width(), height() - menu);
    const int W = pixelsToTwips(body_->width());
    const int H = pixelsToTwips(body_->height());
    // The buttons keep the x that buildButtons gave them; only their y follows the window's
    // height.
    const auto at = [](QWidget* w) { return pixelsToTwips(w->x()); };
    const auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(twipsRect(x, y, width, height));
    };
    // With H at 7400 the buttons start at 6760, the message at 6360 and, for a panel 5970 high,
    // the information panel at 6360 + 340 - 5970 = 730.
    const int buttonsTop = H - ButtonHeight - 20;
    for (QToolButton* b : {cmdCredits, cmdInvoices, cmdOrders, cmdFinalise, cmdUnFinalise, cmdNew,
                           cmdDelete, cmdPrint, cmdInfo, cmdOther, cmdEmail})
        place(b, at(b), buttonsTop, 700, ButtonHeight);
    // Counts on cmdEmail being the last button of the row: 7120 + 700 + 50 puts the search at
    // 7870.
    const int searchLeft = at(cmdEmail) + 700 + 50;
    place(panSearch, searchLeft, buttonsTop + 100, 1500, 360);
    const int navigatorLeft = searchLeft + 1500 + 50;
    // The navigator takes the width left over: with W at 11775 it starts at 9420 and is 2305 wide.
    place(navigator, navigatorLeft, buttonsTop + 100, W - 50 - navigatorLeft, 400);

    // The message above the buttons; the information panel ends where it ends.
    const int messageTop = buttonsTop - 400;
    const int infoLeft = W - 50 - InfoWidth;
    const int infoHeight = pixelsToTwips(panInfo->height());
    // Where the window is too low for the panel, its top stays at 20 and its lower end gives way
    // instead.
    place(panInfo, infoLeft, std::max(20, messageTop + BoxHeight + 40 - infoHeight), InfoWidth,
          infoHeight);
    place(Label2_23, 120, messageTop, 2000, BoxHeight);
    place(cboMessage, 2120, messageTop, infoLeft - 20 - 2120, BoxHeight + 40);

    // The frame of the lines and other details between the header and the message.
    const int frameTop = 2300;
    // Found from the right: with W at 11775, infoLeft is 8825, the bar stands at 8555 and the
    // frame is 8425 wide.
    const int scrollLeft = infoLeft - 250 - 20;
    const int frameWidth = scrollLeft - 10 - 120;
    // Ends 60 above the message, for instance 6360 - 60 - 2300 = 4000, and is never less than 600,
    // so no negative height can arise.
    const int frameHeight = std::max(600, messageTop - 60 - frameTop);
    place(Picture2, 120, frameTop, frameWidth, frameHeight);
    place(VScroll1, scrollLeft, frameTop, 250, frameHeight);
    // The grid fills the frame and scrolls its own lines, so its headings
    // and its horizontal bar stay in view whichever line is current; the
    // frame's bar turns between the lines and the other details below.
    const int gridHeight = frameHeight;
    // High enough for the grid, the heading and one more frame's height: 4000 + 260 + 4000 = 8260.
    place(Picture1, -10, -10, frameWidth, gridHeight + BarHeight + frameHeight);
    // Placing the canvas has just undone the scrolling, so the bar's value is taken off again.
    // Without this a resize would jump back to the lines while the bar stayed where it was.
    Picture1->move(Picture1->x(), Picture1->y() - VScroll1->value());
    place(INVOICEGRID, 0, 0, frameWidth, gridHeight);
    place(Label2_3, 0, gridHeight - 10, frameWidth, BarHeight);
    // The bar's far end brings the other details' heading to the frame's top.
    VScroll1->setMaximum(Label2_3->y());
    place(TXT_Labour, 0, gridHeight + BarHeight - 30, frameWidth - 20, frameHeight - BarHeight);
    // Both payment buttons end 20 short of the information panel and stand just above the frame,
    // again in one shared place.
    place(cmdReceipt, infoLeft - 20 - 1500, frameTop - 20 - ButtonHeight, 1500, ButtonHeight);
    place(cmdReceivePayment, infoLeft - 20 - 1500, frameTop - 20 - ButtonHeight, 1500,
          ButtonHeight);
}

// The window opens wide enough for every column of the lines, AMT and the
// ticks included, where the screen has the room: at the designed width the
// last columns would start past the frame's edge.
void frmInvoice::widenForLines() {
    // Reads the grid's columns, so setUpGrid must have run. It should also come before the window
    // is centred, since it can change the width.
    const QTableView* lines = INVOICEGRID->view();
    int columns = 0;
    for (const DataGridColumn& c : INVOICEGRID->columns())
        if (c.visible)
            columns += c.widthTwips;
    // Besides its columns the table needs room for the row headings, the vertical bar and its own
    // border on both sides.
    const int edges = static_cast<int>(
        pixelsToTwips(lines->verticalHeader()->width() +
                      lines->verticalScrollBar()->sizeHint().width() + 2 * lines->frameWidth()));
    // The frame of the lines is the window's width less the information
    // panel, the frame's bar and the margins (layoutControls).
    const int needed = twipsToPixels(columns + edges + InfoWidth + 450 + 40);
    const int room = screen()->availableGeometry().width();
    // Acts only when the window is too narrow for the columns, and asks for no more than the
    // screen offers.
    if (needed > width())
        resize(std::min(needed, room), height());
}

void frmInvoice::resizeEvent(QResizeEvent* event) {
    // Qt also sends this event when the window is first shown, which brings about the first
    // layout.
    QWidget::resizeEvent(event);
    if (width() > 0 && height() > 0)
        layoutControls();
}

// Called once, by the constructor: the signals are joined before Form_Load opens any data, so the
// first record already reaches its handlers.
void frmInvoice::connectControls() {
    // The canvas moves a pixel for each step of the bar.
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { Picture1->move(Picture1->x(), twipsToPixels(-10) - value); });
    connect(cmdInvoices, &QToolButton::clicked, this, &frmInvoice::cmdInvoices_Click);
    connect(cmdCredits, &QToolButton::clicked, this, &frmInvoice::cmdCredits_Click);
    // The list of orders is opened before SetButtons is told that orders are on view.
    connect(cmdOrders, &QToolButton::clicked, this, [this] {
        RefreshOrders();
        SetButtons(Order);
    });
    connect(cmdNew, &QToolButton::clicked, this, &frmInvoice::cmdNew_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmInvoice::cmdDelete_Click);
    connect(cmdFinalise, &QToolButton::clicked, this, &frmInvoice::cmdFinalise_Click);
    connect(cmdUnFinalise, &QToolButton::clicked, this, &frmInvoice::cmdUnFinalise_Click);
    connect(cmdReceivePayment, &QToolButton::clicked, this, &frmInvoice::cmdReceivePayment_Click);
    connect(cmdReceipt, &QToolButton::clicked, this, &frmInvoice::cmdReceipt_Click);
    connect(cmdPrint, &QToolButton::clicked, this, &frmInvoice::cmdPrint_Click);
    connect(cmdEmail, &QToolButton::clicked, this, &frmInvoice::cmdEmail_Click);
    connect(cmdOther, &QToolButton::clicked, this, &frmInvoice::cmdOther_Click);
    connect(cmdInfo, &QToolButton::clicked, this, [] {
        RecordKind = QStringLiteral("1");
        ShowModuleHelp();
    });
    connect(txtSearch, &QLineEdit::textChanged, this, &frmInvoice::txtSearch_Change);
    connect(INVOICEDETAILS, &DataControl::Reposition, this, &frmInvoice::INVOICEDETAILS_Reposition);
    // Before a record is written, the line being edited in the grid is stored with saveLine. Text
    // that ParseNumber reads as 0 becomes a plain 0, so the field gets a number.
    connect(INVOICEDETAILS, &DataControl::Validate, this, [this](ValidateEvent&) {
        saveLine();
        if (ParseNumber(txtGST->text(), NumberText::Amount) == 0)
            txtGST->setText(QStringLiteral("0"));
    });
    // A saved row shows its amounts as stored; they are shown as money again.
    connect(INVOICEDETAILS, &DataControl::rowWritten, this, &frmInvoice::FormatCurrencyValues);
    // activated comes only from a choice by the user, so filling the list or setting its index in
    // code does not run COM_NAME_Click.
    connect(COM_NAME, &QComboBox::activated, this, &frmInvoice::COM_NAME_Click);
    // clicked, unlike toggled, stays silent when code sets the tick, so these handlers answer only
    // the user.
    connect(chkGST, &QCheckBox::clicked, this, &frmInvoice::chkGST_MouseUp);
    connect(chkTax, &QCheckBox::clicked, this, &frmInvoice::chkTax_MouseUp);
    connect(chkService, &QCheckBox::clicked, this, &frmInvoice::chkService_MouseUp);
    wireGrid();
    // Mouse events of a plain text edit arrive at its viewport, so that is what is watched.
    // COM_NAME is listed twice: its line edit gets the double click, while the combo itself holds
    // the focus and reports its loss.
    for (QWidget* w :
         {static_cast<QWidget*>(COM_NAME->lineEdit()), static_cast<QWidget*>(COM_NAME),
          txtDeliverTo->viewport(), TXT_Labour->viewport(), static_cast<QWidget*>(TXT_ShipDate),
          static_cast<QWidget*>(txtDate), static_cast<QWidget*>(txtLabourAmount),
          static_cast<QWidget*>(txtGST), static_cast<QWidget*>(txtPrePaid)})
        w->installEventFilter(this);
}

void frmInvoice::bindFields() {
    // Pairs of a box and its column in tblInvoiceDetails; each name must be a column of the query
    // that showList is given. chkGST and chkTax have no pair, so the binding does not set them
    // when the record changes.
    const std::pair<QWidget*, const char*> fields[] = {
        {TXT_InvoiceNumber, "InvoiceNumber"},
        {txtDate, "Date"},
        {COM_NAME, "Name"},
        {TXT_AccountNumber, "AccountNumber"},
        {TXT_Attention, "Attention"},
        {TXT_CustomerStreet, "Street"},
        {TXT_CustomerSuburb, "Suburb"},
        {txtState, "State"},
        {TXT_CustomerPostCode, "Postcode"},
        {txtCountry, "Country"},
        {txtEmail, "Email"},
        {txtPhone, "Telephone"},
        {txtDeliverTo, "DeliverTo"},
        {TXT_ShipDate, "DateShipped"},
        {txtArrangedBy, "EnteredBy"},
        {txtCustOrderNum, "CustOrderNum"},
        {cboShippedVia, "Carrier"},
        {cboMessage, "Message"},
        {TXT_Labour, "LabourDescription"},
        {txtLabourAmount, "LabourAmount"},
        {txtPrePaid, "PrePaid"},
        {txtItemGST, "ItemGST"},
        {txtGST, "OtherGST"},
        {txtItemTax, "ItemProvTax"},
        {txtTax, "OtherTax"},
        {txtGrandTotal, "Total"},
        {txtOwing, "Owing"},
        {chkCredit, "Credit"},
        {chkStatus, "InvoiceStatus"},
        {chkFinalised, "Finalised"},
        {lblDatePaid[1], "DatePaid"},
        {chkService, "ServiceInvoice"},
        {chkInclude, "Include"},
        {lblTaxSystem, "TaxSystem"},
        {lblAccount, "AP-Account"},
    };
    // Done once, after the database name is set and before showList opens the first list.
    for (const auto& [widget, field] : fields)
        INVOICEDETAILS->bind(widget, QLatin1String(field));
}

// Appends to CUSTOMERS without clearing it, so it is meant to run once for each window; a second
// run would list the customers twice.
void frmInvoice::loadCustomers() {
    CUSTOMERS->setHorizontalHeaderLabels({QStringLiteral("ID#"), QStringLiteral("NAME"),
                                          QStringLiteral("CONTACT"), QStringLiteral("STREET"),
                                          QStringLiteral("SUBURB"), QStringLiteral("STATE"),
                                          QStringLiteral("P/CODE"), QStringLiteral("Country")});
    if (!QFileInfo(ContactsDBPath).isFile())
        return; // no contacts program: customers are typed
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    // The columns come in the order of the headings above. The loop copies them by position, so
    // one added or moved here shifts the whole list.
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [ID],[SortName],[Contact],[MailingAddressStreet],"
                       "[MailingAddressCity],[MailingAddressState],[MailingAddressPostalCode],"
                       "[MailingAddressCountry] FROM [Contacts] ORDER BY [SortName];"),
        dao::dbOpenSnapshot);
    RefreshDbCache();
    for (; !rows.isEOF(); rows.MoveNext()) {
        QList<QStandardItem*> row;
        for (int i = 0; i < 8; ++i)
            row << new QStandardItem(rows[i].toString());
        // The model takes ownership of the items, so nothing has to delete them.
        CUSTOMERS->appendRow(row);
    }
    db.Close();
    // Qt makes the first row added to an empty combo the current one. Undone here, so that no
    // customer appears to be chosen.
    COM_NAME->setCurrentIndex(-1);
    // Comes after the rows, because the widths are measured from their contents.
    showEveryCustomerColumn();
}

// The drop-down scrolls only up and down: it is as wide as its eight
// columns, so the postcode and country stay in view.
void frmInvoice::showEveryCustomerColumn() {
    auto* list = static_cast<QTableView*>(COM_NAME->view());
    // The length of the header read below is only right once the columns have been resized. The
    // result is used where it passes 9000 twips; a narrower list keeps that width.
    list->resizeColumnsToContents();
    const int width = list->horizontalHeader()->length() + 2 * list->frameWidth() +
                      list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(std::max(twipsToPixels(9000), width));
}

// Settings come first, then the size and position, then the lists, the binding and at last the
// records. The grid and the money need the tax settings, and the records need the bound boxes.
void frmInvoice::Form_Load() {
    kind_ = Invoice;
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - Standard Invoice"));
    txtDate->setDisplayFormat(AccountsDateDisplay);
    // Only the exact text True switches a setting on; true, 1 or an empty value counts as off.
    const auto isOn = [](const char* field) {
        return GetSetupValue(QLatin1String(field)) == QLatin1String("True");
    };
    firstTaxName_ = GetSetupValue(QStringLiteral("TAXNAME1"));
    secondTaxName_ = GetSetupValue(QStringLiteral("TAXNAME2"));
    // The captions follow the tax names of the settings: TAXNAME1 of VAT gives VAT and ITEM VAT in
    // place of the built-in GST.
    lblGST->setText(firstTaxName_);
    lblItemGST->setText(QStringLiteral("ITEM ") + firstTaxName_);
    Label3->setText(secondTaxName_);
    Label4->setText(QStringLiteral("ITEM ") + secondTaxName_);
    taxes_.firstRate = ParseNumber(GetSetupValue(QStringLiteral("GSTDEFAULT")), NumberText::Amount);
    taxes_.firstInUse = isOn("GST");
    taxes_.secondInUse = isOn("PST");
    taxes_.secondRate =
        ParseNumber(GetSetupValue(QStringLiteral("PROVDEFAULT")), NumberText::Amount);
    salesTaxSystem_ = isOn("SALESTAXSYSTEM");
    lblGST->setToolTip(QStringLiteral("Current GST Rate is ") +
                       vb::Format(taxes_.firstRate, QStringLiteral("###.###0")));
    // Set up again now that the tax names, rates and switches are known.
    setUpGrid();
    // Widened before centring, or the window would stand off centre by half of what it gained.
    widenForLines();
    // The centre is the starting place; RestoreFormPosition comes after it and so has the last
    // word.
    move(screen()->availableGeometry().center() - rect().center());
    RestoreFormPosition(this);

    try {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        // Clears a list and fills it with the first column of the query. DISTINCT gives each
        // carrier or message used before once.
        const auto fill = [&db](QComboBox* list, const char* sql) {
            list->clear();
            for (dao::Recordset rows = db.OpenRecordset(QLatin1String(sql), dao::dbOpenSnapshot);
                 !rows.isEOF(); rows.MoveNext())
                list->addItem(rows[0].toString());
            RefreshDbCache();
        };
        fill(cboShippedVia,
             "SELECT DISTINCT [Carrier] FROM [tblInvoiceDetails] ORDER BY [Carrier];");
        fill(cboMessage, "SELECT DISTINCT [Message] FROM [tblInvoiceDetails] ORDER BY [Message];");
        db.Close();
    } catch (const VbError& error) {
        // Another program holds the file: the window opens empty and says why.
        MsgBox(error.description(), vbExclamation, QLatin1String(AccountsTitle));
    }
    loadCustomers();
    // Both controls need the file before showList gives them something to open.
    INVOICEDETAILS->setDatabaseName(AccountsDBPath);
    INVOICETRANSACTIONS->setDatabaseName(AccountsDBPath);
    bindFields();
    // The window starts with rows that have InvoiceStatus set and are no credits, by invoice
    // number.
    showList(Invoice, windowTitle(),
             QStringLiteral("select * from [tblInvoiceDetails] WHERE [Credit]=False AND "
                            "[InvoiceStatus]=True ORDER BY [InvoiceNumber];"));
    RecordKind = QStringLiteral("I");
    // After showList, so the buttons are set with the list already open.
    SetButtons(Invoice);
}

void frmInvoice::closeEvent(QCloseEvent* event) {
    // With no open list or no rows there is nothing to save and the window closes at once.
    // Otherwise the lines are asked first; if they refuse, the invoice is not asked at all and the
    // window stays.
    if (!INVOICEDETAILS->isOpen() || !hasRows() ||
        (INVOICETRANSACTIONS->closeRequest() && INVOICEDETAILS->closeRequest()))
        event->accept();
    else
        event->ignore(); // the typing stays; the message said why
}

void frmInvoice::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes on losing as well as on gaining activation, hence isActiveWindow. Before a
    // list is open there are no amounts to format.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && INVOICEDETAILS->isOpen())
        FormatCurrencyValues();
}

// Returns true only for the double clicks handled here. Other events go on to their widget as
// usual, even when something was done for them.
bool frmInvoice::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == INVOICEGRID->view()->viewport() && type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A right press in the grid saves the invoice first; the press then goes on to the grid.
        INVOICEDETAILS->UpdateRecord();
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (watched == COM_NAME->lineEdit())
            COM_NAME_DblClick();
        else if (watched == txtDeliverTo->viewport())
            txtDeliverTo_DblClick();
        else if (watched == TXT_Labour->viewport())
            TXT_Labour_DblClick();
        else if (watched == txtDate && txtDate->isEnabled())
            txtDate->setDate(vb::Date());
        else
            return false;
        // Stops the double click here, so the box does not also select the word under the pointer.
        return true;
    }
    // One click fills in today where the text is no date, such as an empty box; a date already
    // there stays. The filter sees clicks on a disabled box too, hence the isEnabled test.
    if (type == QEvent::MouseButtonRelease && watched == TXT_ShipDate &&
        TXT_ShipDate->isEnabled() && !vb::IsDate(TXT_ShipDate->text()))
        TXT_ShipDate->setText(vb::Format(vb::Date(), AccountsDateDisplay));
    // Opening the customer drop-down can also take the focus from COM_NAME, so customerLeft waits
    // until the list is closed. An emptied date gets today, and the three amounts are totalled
    // again.
    if (type == QEvent::FocusOut) {
        if (watched == txtDate && txtDate->isEnabled() && txtDate->isEmpty())
            txtDate->setDate(vb::Date());
        else if (watched == COM_NAME && COM_NAME->isEnabled() && !COM_NAME->view()->isVisible())
            customerLeft();
        else if (watched == txtLabourAmount || watched == txtGST || watched == txtPrePaid)
            TotalInvoice();
    }
    // Totals with each key released, so the figures follow the typing before the box is left.
    if (type == QEvent::KeyRelease &&
        (watched == txtLabourAmount || watched == txtGST || watched == txtPrePaid))
        TotalInvoice();
    return false;
}

// A typed name with no account number and no contacts file brings the message. An empty name, one
// with a number, or a contacts file that exists leads to CheckContactListed instead.
void frmInvoice::customerLeft() {
    const QString name = COM_NAME->currentText();
    // A name typed with no contacts to choose it from gets no account
    // number, and every line would wait for one: the user hears why now.
    if (!name.isEmpty() && TXT_AccountNumber->text().isEmpty() && !ContactsFileExists())
        MsgBox(CustomerNeededText(), vbOKOnly, QLatin1String(AccountsTitle));
    else
        CheckContactListed(name, this);
}

// Opens the window or brings the open one to the front. The pointer is set before Form_Load, so
// InvoiceForm already finds the window while it loads.
frmInvoice* ShowInvoiceForm() {
    if (!invoiceForm) {
        invoiceForm = new frmInvoice;
        // Closing deletes the window, and the QPointer turns null with it; the next call then
        // builds and loads a new one.
        invoiceForm->setAttribute(Qt::WA_DeleteOnClose);
        invoiceForm->Form_Load();
    }
    invoiceForm->show();
    invoiceForm->raise();
    invoiceForm->activateWindow();
    return invoiceForm;
}

// Null while no invoice window exists, so callers have to test it. The result should not be kept,
// as closing deletes the window.
frmInvoice* InvoiceForm() {
    return invoiceForm;
}
