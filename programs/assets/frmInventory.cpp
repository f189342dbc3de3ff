// The window's controls: the item box, the four pages, the picture, the tree
// column and the bottom row.

#include "programs/assets/frmInventory.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The default width fits the gap before the boxes: 100 + 1680 ends at 1780, 20 twips short of
// kBoxLeft.
QLabel* caption(QWidget* parent, const char* text, double left, double top, double width = 1680) {
    return FieldCaption(parent, text, left, top, width);
}

// The pages share these measures, in twips: captions start at 100, and a box of full width runs
// from 1800 to 5200.
constexpr double kCaptionLeft = 100;
constexpr double kBoxLeft = 1800;
constexpr double kBoxWidth = 3400;
constexpr double kLineHeight = 315;

} // namespace

// The order of the build steps matters. The data control comes first because the builders bind
// boxes to it, buildHead makes the pages the next four builders fill, and wireFieldRules comes
// after the boxes and the tree because it uses both.
frmInventory::frmInventory(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmInventory"));
    setWindowTitle(QStringLiteral("VELMO REMINDER PRO - INVENTORY"));
    dtaInventoryData = new DataControl(this);
    dtaInventoryData->setCaption(QStringLiteral("<Previous ------- Next>"));
    buildMenus();
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    // Child widgets inherit this font unless they set their own, as the item box does.
    inner->setFont(ArialFont(8.25));
    setCentralWidget(inner);
    buildHead(inner);
    buildDetails();
    buildPurchase();
    buildDisposal();
    buildOther();
    buildColumn(inner);
    buildButtons(inner);
    wireFieldRules();
    // Connected after the controls are built, because the handler reads the ID, the picture file,
    // the amounts and the insured box.
    connect(dtaInventoryData, &DataControl::Reposition, this,
            &frmInventory::dtaInventoryData_Reposition);
    // Typed amounts are written as amounts, however the item is left.
    connect(dtaInventoryData, &DataControl::Validate, this, &frmInventory::FormatAmounts);
    // The inner size is 8925 by 4590 twips, and the menu bar's height is added on top so that the
    // menus take nothing from the pages. At 15 twips to a pixel that is 595 by 306 pixels plus the
    // menu bar.
    resize(twipsToPixels(8925), twipsToPixels(4590) + menuBar()->sizeHint().height());
}

// The null slot drops every focusChanged connection whose receiver is this window. That includes
// the lambda of wireFieldRules, which was connected with the window as its context object.
frmInventory::~frmInventory() {
    // QWidget's destructor hides the window, which moves the focus: the
    // application's focus changes must not reach this window half destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Builds what stays in view whichever page is chosen, and the four empty pages themselves. It has
// to run before the page builders, which use the page pointers as parents.
void frmInventory::buildHead(QWidget* inner) {
    lblItem = caption(inner, "Item", 330, 60, 500);
    cboItem = NamedBox<QComboBox>(inner, "cboItem");
    cboItem->setEditable(true);
    // A name typed here goes to the bound ITEM field; pressing Enter does not add it to the
    // drop-down list.
    cboItem->setInsertPolicy(QComboBox::NoInsert);
    cboItem->setFont(ArialFont(9.75, true));
    // The left, top and height are repeated in Arrange and placeOwnControls, so a change here has
    // to be made there too. The width of 6000 lasts only until the first arrangement.
    placeInTwips(cboItem, 870, 30, 6000, 345);
    dtaInventoryData->bind(cboItem, QStringLiteral("ITEM"));

    // The captions stand in the order of panels(), since the index of the chosen tab goes through
    // ShowInfo to that list.
    TabStrip1 = AddCatalogueTabStrip(inner, {" Details ", " Purchase ", " Disposal ", " Other "},
                                     2040, [this](int index) { ShowInfo(index); });
    picDetails = TabPanel(inner, "picDetails");
    picPurchase = TabPanel(inner, "picPurchase");
    picDisposal = TabPanel(inner, "picDisposal");
    picOther = TabPanel(inner, "picOther");

    const RecordNumber number = AddRecordNumber(inner, QStringLiteral("ID: "), 255, 565);
    lblID = number.lblID;
    lblIDNum = number.lblIDNum;
    // This label is where currentId() reads the item's ID, so the ID follows the record through
    // the binding and is not kept in a variable of its own.
    dtaInventoryData->bind(lblIDNum, QStringLiteral("ID"));
}

// Fills the details page: a stack of boxes on the left, the insured check box under them and the
// insurance frame on the right. The boxes are created first, placed from tables next and bound to
// their fields last.
void frmInventory::buildDetails() {
    QWidget* page = picDetails;
    txtMake = NamedBox<QLineEdit>(page, "txtMake", QStringLiteral(" The brand name of the Item "));
    txtModel =
        NamedBox<QLineEdit>(page, "txtModel", QStringLiteral(" The Model Number of the Item "));
    txtSerialNum = NamedBox<QLineEdit>(page, "txtSerialNum",
                                       QStringLiteral(" The Identification Number of the Item "));
    txtLocation = NamedBox<QPlainTextEdit>(page, "txtLocation",
                                           QStringLiteral(" Where the Item is usually housed "));
    cboCategory = NamedBox<QComboBox>(page, "cboCategory",
                                      QStringLiteral(" eg Electrical Appliance, Camera etc "));
    cboCategory->setEditable(true);
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    // Stacked from the top, each box overlapping the one above by 20 twips,
    // each caption 40 twips below its box's top.
    const std::tuple<QWidget*, const char*, double> stack[] = {
        {txtMake, "Make", kLineHeight},
        {txtModel, "Model", kLineHeight},
        {txtSerialNum, "Serial #", kLineHeight},
        {txtLocation, "Location", 700},
        {cboCategory, "Category", kLineHeight}};
    // Running top of the next box. With the heights above, the boxes start at 0, 295, 590, 885 and
    // 1585, and the loop leaves 1880, which puts the insured box at 1940.
    double top = 0;
    for (const auto& [field, text, height] : stack) {
        placeInTwips(field, kBoxLeft, top, kBoxWidth, height);
        caption(page, text, kCaptionLeft, top + 40);
        // The step is the box's height less the 20 twips of overlap, so 295 for a line of 315. The
        // location box steps by its full 700, so the category box starts exactly at its lower
        // edge.
        top += height - (field == txtLocation ? 0 : 20);
    }
    chkInsured = NamedBox<QCheckBox>(page, "chkInsured");
    chkInsured->setText(QStringLiteral("Insured"));
    placeInTwips(chkInsured, kBoxLeft, top + 60, 1500, 285);
    fraInsurance = NamedBox<QGroupBox>(page, "fraInsurance");
    fraInsurance->setTitle(QStringLiteral(" Insurance Details "));
    // The frame starts 150 right of the stacked boxes, at 1800 + 3400 + 150 = 5350, and ends at
    // 8750, inside the window's first width of 8925.
    placeInTwips(fraInsurance, kBoxLeft + kBoxWidth + 150, 0, 3400, 1900);
    txtInsuredWith = NamedBox<QPlainTextEdit>(fraInsurance, "txtInsuredWith");
    txtPolicyNum = NamedBox<QLineEdit>(fraInsurance, "txtPolicyNum");
    // The insured amount and the expiry date are plain line edits. FormatAmounts does not touch
    // the one, and Form_Load gives the other no date format.
    txtInsuredAmt = NamedBox<QLineEdit>(fraInsurance, "txtInsuredAmt");
    txtExpiryDate = NamedBox<QLineEdit>(fraInsurance, "txtExpiryDate");
    const std::tuple<QWidget*, const char*, double, double> insurance[] = {
        {txtInsuredWith, "Company", 280, 600},
        {txtPolicyNum, "Policy #", 900, kLineHeight},
        {txtInsuredAmt, "Amount", 1230, kLineHeight},
        {txtExpiryDate, "Expiry Date", 1560, kLineHeight}};
    for (const auto& [field, text, at, height] : insurance) {
        // Positions count from the frame's corner, as the frame is the parent. The boxes end at
        // 1200 + 2100 = 3300 of its 3400, and the last one ends at 1560 + 315 = 1875 of its 1900.
        placeInTwips(field, 1200, at, 2100, height);
        caption(fraInsurance, text, 80, at + 40, 1100);
    }
    // One row for each bound control of this page. A box added to the page without a row here, or
    // a bind call of its own, would not take part in loading and saving the record.
    const std::pair<QWidget*, const char*> fields[] = {{txtMake, "MAKE"},
                                                       {txtModel, "MODEL"},
                                                       {txtSerialNum, "SERIALNUM"},
                                                       {txtLocation, "LOCATION"},
                                                       {cboCategory, "CATEGORY"},
                                                       {chkInsured, "INSURED"},
                                                       {txtInsuredWith, "INSUREDWITH"},
                                                       {txtPolicyNum, "POLICYNUM"},
                                                       {txtInsuredAmt, "INSUREDAMOUNT"},
                                                       {txtExpiryDate, "INSURANCEEXPIRYDATE"}};
    for (const auto& [field, name] : fields)
        dtaInventoryData->bind(field, QLatin1String(name));
    // The clicked signal comes from the user and not from setChecked, so a record that changes the
    // box does not reach this handler. dtaInventoryData_Reposition sets the frame's visibility for
    // that case.
    connect(chkInsured, &QCheckBox::clicked, this, &frmInventory::chkInsured_Click);
}

// Fills the purchase page. The receipt and payment boxes are half as wide as the seller's box
// above them, which leaves room for the column of amounts to their right.
void frmInventory::buildPurchase() {
    QWidget* page = picPurchase;
    txtDatePurchased = NamedBox<DateBox>(page, "txtDatePurchased");
    txtPurchasedFrom = NamedBox<QPlainTextEdit>(
        page, "txtPurchasedFrom", QStringLiteral(" Who you purchased the item from "));
    txtReceiptNumber =
        NamedBox<QLineEdit>(page, "txtReceiptNumber", QStringLiteral(" The receipt Number "));
    txtPaymentMethod = NamedBox<QLineEdit>(
        page, "txtPaymentMethod",
        QStringLiteral(" How you paid for this Item eg Credit Card, Cash etc "));
    // The amounts are NumberBoxes; together with the disposal amount they are the four that
    // Form_Load gives the money format and FormatAmounts rewrites.
    txtCost = NamedBox<NumberBox>(page, "txtCost", QStringLiteral(" Purchase Amount "));
    txtGST = NamedBox<NumberBox>(page, "txtGST");
    txtOtherTax = NamedBox<NumberBox>(page, "txtOtherTax");
    const std::tuple<QWidget*, const char*, double, double, double> places[] = {
        {txtDatePurchased, "Date Purchased", 60, kBoxWidth / 2, kLineHeight},
        {txtPurchasedFrom, "Purchased From", 420, kBoxWidth, 1300},
        {txtReceiptNumber, "Receipt #", 1770, kBoxWidth / 2, kLineHeight},
        {txtPaymentMethod, "Payment Method", 2130, kBoxWidth / 2, kLineHeight}};
    for (const auto& [field, text, top, width, height] : places) {
        placeInTwips(field, kBoxLeft, top, width, height);
        caption(page, text, kCaptionLeft, top + 40);
    }
    const std::pair<NumberBox*, const char*> amounts[] = {
        {txtCost, "Purchase Amt ($)"}, {txtGST, "GST ($)"}, {txtOtherTax, "Other Tax ($)"}};
    // The amounts start level with the receipt number and go down by 360, to 1770, 2130 and 2490,
    // so the second is level with the payment method.
    double top = 1770;
    for (const auto& [amount, text] : amounts) {
        // The box starts at 1800 + 1700 + 1700 = 5200. Its caption starts at 3650, 150 past the
        // half-width boxes, and ends at 5150, so the two do not touch.
        placeInTwips(amount, kBoxLeft + kBoxWidth / 2 + 1700, top, 1200, kLineHeight);
        caption(page, text, kBoxLeft + kBoxWidth / 2 + 150, top + 40, 1500);
        top += 360;
    }
    const std::pair<QWidget*, const char*> fields[] = {{txtDatePurchased, "DATEPURCHASED"},
                                                       {txtPurchasedFrom, "PURCHASEDFROM"},
                                                       {txtReceiptNumber, "RECEIPTNUM"},
                                                       {txtPaymentMethod, "PAYMENTMETHOD"},
                                                       {txtCost, "COST"},
                                                       {txtGST, "GST"},
                                                       {txtOtherTax, "OTHERTAX"}};
    for (const auto& [field, name] : fields)
        dtaInventoryData->bind(field, QLatin1String(name));
}

// Fills the disposal page with the rows of the purchase page: date at 60, name box at 420, amount
// at 1770. The name box's width is provisional, as placeOwnControls fits it to the page at each
// arrangement.
void frmInventory::buildDisposal() {
    QWidget* page = picDisposal;
    txtDateDisposed = NamedBox<DateBox>(page, "txtDateDisposed");
    txtDisposedTo = NamedBox<QPlainTextEdit>(page, "txtDisposedTo");
    txtDisposalCost =
        NamedBox<NumberBox>(page, "txtDisposalCost", QStringLiteral(" Disposal amount "));
    const std::tuple<QWidget*, const char*, double, double, double> places[] = {
        {txtDateDisposed, "Date Disposed", 60, kBoxWidth / 2, kLineHeight},
        {txtDisposedTo, "Disposed To", 420, kBoxWidth, 1300},
        {txtDisposalCost, "Disposal Amt ($)", 1770, 1200, kLineHeight}};
    for (const auto& [field, text, top, width, height] : places) {
        placeInTwips(field, kBoxLeft, top, width, height);
        caption(page, text, kCaptionLeft, top + 40);
    }
    dtaInventoryData->bind(txtDateDisposed, QStringLiteral("DATEDISPOSED"));
    dtaInventoryData->bind(txtDisposedTo, QStringLiteral("DISPOSEDTO"));
    dtaInventoryData->bind(txtDisposalCost, QStringLiteral("DISPOSALCOST"));
}

// Fills the last page with the warranty, the loan and the notes, and adds the hidden label that
// carries the picture's file name.
void frmInventory::buildOther() {
    QWidget* page = picOther;
    txtWarrantyPeriod = NamedBox<NumberBox>(page, "txtWarrantyPeriod",
                                            QStringLiteral(" Warranty Period in months "));
    txtWarrantyExpiryDate = NamedBox<DateBox>(page, "txtWarrantyExpiryDate");
    cmdTransfer = PictureButton(page, QStringLiteral("> Events"), QStyle::SP_ArrowForward,
                                QStringLiteral("Transfer this Info to the Events"));
    cmdTransfer->setObjectName(QStringLiteral("cmdTransfer"));
    // The button is made with an arrow icon, but this style shows its text alone.
    cmdTransfer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    txtOnLoan = NamedBox<QPlainTextEdit>(
        page, "txtOnLoan", QStringLiteral(" Name of whom you have currently loaned the item to"));
    txtNotes = NamedBox<QPlainTextEdit>(page, "txtNotes");
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const std::tuple<QWidget*, const char*, double, double, double> places[] = {
        {txtWarrantyPeriod, "Warranty Period", 60, 600, kLineHeight},
        {txtWarrantyExpiryDate, "Warranty Exp Date", 420, kBoxWidth / 2, kLineHeight},
        {txtOnLoan, "Currently On loan to", 780, kBoxWidth, 500},
        {txtNotes, "Notes", 1340, kBoxWidth, 1000}};
    for (const auto& [field, text, top, width, height] : places) {
        placeInTwips(field, kBoxLeft, top, width, height);
        caption(page, text, kCaptionLeft, top + 40);
    }
    // Beside the expiry date, 100 past its right edge at 3500. The button is 360 high from 400 and
    // the box 315 high from 420, so their middles are about level.
    placeInTwips(cmdTransfer, kBoxLeft + kBoxWidth / 2 + 100, 400, 1000, 360);
    // Never on view: the label exists so that the picture's file name is bound like any other
    // field. ShowPic and dtaInventoryData_Reposition read its text, and GetFilePath lets the
    // user's choice change it.
    lblPictureFile = new BoundLabel(QStringLiteral("Picture File"), page);
    lblPictureFile->setObjectName(QStringLiteral("lblPictureFile"));
    lblPictureFile->hide();
    const std::pair<QWidget*, const char*> fields[] = {
        {txtWarrantyPeriod, "WARRANTYPERIOD"},
        {txtWarrantyExpiryDate, "WARRANTYEXPIRYDATE"},
        {txtOnLoan, "ONLOAN"},
        {txtNotes, "NOTES"},
        {lblPictureFile, "FILENAME"}};
    for (const auto& [field, name] : fields)
        dtaInventoryData->bind(field, QLatin1String(name));
    // Unlike textEdited, textChanged is also sent when code sets the text, so the expiry date is
    // not worked out for typing alone.
    connect(txtWarrantyPeriod, &QLineEdit::textChanged, this,
            &frmInventory::txtWarrantyPeriod_Change);
    connect(cmdTransfer, &QToolButton::clicked, this, &frmInventory::cmdTransfer_Click);
}

// Builds the tree column with its search and mode buttons, then the picture. The tree object works
// on the window's own data control, so that control must exist by now.
void frmInventory::buildColumn(QWidget* inner) {
    tree = std::make_unique<CatalogueTreeColumn>(
        this, inner, *dtaInventoryData, QStringLiteral("INVENTORY"), QStringLiteral("ITEM"),
        AssetsDBPath,
        std::vector<TreeModeButton>{{"cmdAll", "All", 1}, {"cmdCategory", "Category", 2}});
    takeTreeColumn("dtaInventoryData", Design(), 2955, 2955);
    // These hooks surround the first fill of the tree: the category list is read before it, and
    // the input state is settled after it.
    tree->beforeStartFill = [this] { GetCategories(); };
    tree->afterStartFill = [this] { AllowInput(); };
    for (QPushButton* mode : {cmdAll, cmdCategory})
        placeInTwips(mode, 0, 0, 1125, 315);

    addPicture(inner);
    // A click on the picture itself opens the choice of another file.
    connect(picImage, &PictureBox::clicked, this, &frmInventory::GetFilePath);
    connect(cmdColor, &QPushButton::clicked, this, &frmInventory::cmdColor_Click);
}

// Creates the bottom row and wires it. Calendar and Calculator share their handlers with the menu
// entries, so both ways do the same.
void frmInventory::buildButtons(QWidget* inner) {
    cmdNew = AddRecordButton(inner, RecordButtons::New);
    cmdDelete = AddRecordButton(inner, RecordButtons::Delete);
    cmdUpdate = AddRecordButton(inner, RecordButtons::Update);
    cmdView = AddRecordButton(inner, RecordButtons::View);
    cmdInfo = AddRecordButton(inner, RecordButtons::Info);
    cmdRefresh = AddRecordButton(
        inner, {"cmdRefresh", "Refresh", QStyle::SP_BrowserReload, " Refreshes the screen "});
    cmdCalendar = AddRecordButton(inner, RecordButtons::Calendar);
    cmdCalculator = AddRecordButton(inner, RecordButtons::Calculator);
    cmdPrint = AddRecordButton(inner, {"cmdPrint", "Print", QStyle::SP_FileDialogListView,
                                       " Prints the list of all items "});
    // The pairs follow the order of Design().recordButtonWidths, where each width belongs to the
    // button at the same place: the seventh, Calendar, gets 765 and the eighth, Calculator, 855.
    WireRecordButtons<frmInventory>(this,
                                    {{cmdNew, &frmInventory::cmdNew_Click},
                                     {cmdDelete, &frmInventory::cmdDelete_Click},
                                     {cmdUpdate, &frmInventory::cmdUpdate_Click},
                                     {cmdView, &frmInventory::cmdView_Click},
                                     {cmdInfo, &frmInventory::cmdInfo_Click},
                                     {cmdRefresh, &frmInventory::cmdRefresh_Click},
                                     {cmdCalendar, &frmInventory::mnuCalendar_Click},
                                     {cmdCalculator, &frmInventory::mnuCalculator_Click},
                                     {cmdPrint, &frmInventory::PrintInventory}},
                                    Design().recordButtonWidths);
}

// The order is that of the tab captions; ShowInfo picks the page by its place here.
std::vector<QWidget*> frmInventory::panels() const {
    return {picDetails, picPurchase, picDisposal, picOther};
}

// Form_Resize places the buttons from this list by the design's widths, so a button added or moved
// here needs the same change in recordButtonWidths.
std::vector<QWidget*> frmInventory::recordButtons() const {
    return {cmdNew,     cmdDelete,   cmdUpdate,     cmdView, cmdInfo,
            cmdRefresh, cmdCalendar, cmdCalculator, cmdPrint};
}

// The boxes that get the focus colours in wireFieldRules and are painted by GetColours. A new box
// needs an entry here for both; the insured check box is left out and gets neither. The order is
// not that of the pages.
std::vector<QWidget*> frmInventory::inputBoxes() const {
    return {cboItem,
            txtMake,
            txtModel,
            txtSerialNum,
            txtLocation,
            txtDatePurchased,
            txtCost,
            txtPurchasedFrom,
            txtDateDisposed,
            txtDisposalCost,
            txtOnLoan,
            txtWarrantyPeriod,
            txtWarrantyExpiryDate,
            txtDisposedTo,
            txtReceiptNumber,
            txtGST,
            txtOtherTax,
            cboCategory,
            txtPaymentMethod,
            txtNotes,
            txtInsuredWith,
            txtInsuredAmt,
            txtPolicyNum,
            txtExpiryDate};
}
