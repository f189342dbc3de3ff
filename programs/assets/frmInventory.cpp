// The window's controls: the item box, the four pages, the picture, the tree
// column and the bottom row.

#include "programs/assets/frmInventory.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"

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

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template <class Box> Box* box(QWidget* parent, const char* name, const QString& tip = {}) {
    auto* b = new Box(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

QLabel* caption(QWidget* parent, const char* text, double left, double top, double width = 1680) {
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setFont(arial(8.25, true));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    placeInTwips(label, left, top, width, 255);
    return label;
}

QWidget* panel(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    page->setAttribute(Qt::WA_StyledBackground);
    page->hide();
    return page;
}

constexpr double kCaptionLeft = 100;
constexpr double kBoxLeft = 1800;
constexpr double kBoxWidth = 3400;
constexpr double kLineHeight = 315;

} // namespace

frmInventory::frmInventory(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmInventory"));
    setWindowTitle(QStringLiteral("VELMO REMINDER PRO - INVENTORY"));
    dtaInventoryData = new DataControl(this);
    dtaInventoryData->setCaption(QStringLiteral("<Previous ------- Next>"));
    buildMenus();
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFont(arial(8.25));
    setCentralWidget(inner);
    buildHead(inner);
    buildDetails();
    buildPurchase();
    buildDisposal();
    buildOther();
    buildColumn(inner);
    buildButtons(inner);
    wireFieldRules();
    connect(dtaInventoryData, &DataControl::Reposition, this,
            &frmInventory::dtaInventoryData_Reposition);
    // Typed amounts are written as amounts, however the item is left.
    connect(dtaInventoryData, &DataControl::Validate, this, &frmInventory::FormatAmounts);
    resize(twipsToPixels(8925), twipsToPixels(4590) + menuBar()->sizeHint().height());
}

frmInventory::~frmInventory() = default;

void frmInventory::buildHead(QWidget* inner) {
    lblItem = caption(inner, "Item", 330, 60, 500);
    cboItem = box<QComboBox>(inner, "cboItem");
    cboItem->setEditable(true);
    cboItem->setInsertPolicy(QComboBox::NoInsert);
    cboItem->setFont(arial(9.75, true));
    placeInTwips(cboItem, 870, 30, 6000, 345);
    dtaInventoryData->bind(cboItem, QStringLiteral("ITEM"));

    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    for (const char* tab : {" Details ", " Purchase ", " Disposal ", " Other "})
        TabStrip1->addTab(QLatin1String(tab));
    placeInTwips(TabStrip1, 0, 2040, 8000, 345);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
    picDetails = panel(inner, "picDetails");
    picPurchase = panel(inner, "picPurchase");
    picDisposal = panel(inner, "picDisposal");
    picOther = panel(inner, "picOther");

    lblID = new QLabel(QStringLiteral("ID: "), inner);
    lblID->setObjectName(QStringLiteral("lblID"));
    placeInTwips(lblID, 300, 4290, 255, 255);
    lblIDNum = new QLabel(inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    placeInTwips(lblIDNum, 565, 4290, 1200, 255);
    dtaInventoryData->bind(lblIDNum, QStringLiteral("ID"));
}

void frmInventory::buildDetails() {
    QWidget* page = picDetails;
    txtMake = box<QLineEdit>(page, "txtMake", QStringLiteral(" The brand name of the Item "));
    txtModel = box<QLineEdit>(page, "txtModel", QStringLiteral(" The Model Number of the Item "));
    txtSerialNum = box<QLineEdit>(page, "txtSerialNum",
                                  QStringLiteral(" The Identification Number of the Item "));
    txtLocation = box<QPlainTextEdit>(page, "txtLocation",
                                      QStringLiteral(" Where the Item is usually housed "));
    cboCategory = box<QComboBox>(page, "cboCategory",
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
    double top = 0;
    for (const auto& [field, text, height] : stack) {
        placeInTwips(field, kBoxLeft, top, kBoxWidth, height);
        caption(page, text, kCaptionLeft, top + 40);
        top += height - (field == txtLocation ? 0 : 20);
    }
    chkInsured = box<QCheckBox>(page, "chkInsured");
    chkInsured->setText(QStringLiteral("Insured"));
    placeInTwips(chkInsured, kBoxLeft, top + 60, 1500, 285);
    fraInsurance = box<QGroupBox>(page, "fraInsurance");
    fraInsurance->setTitle(QStringLiteral(" Insurance Details "));
    placeInTwips(fraInsurance, kBoxLeft + kBoxWidth + 150, 0, 3400, 1900);
    txtInsuredWith = box<QPlainTextEdit>(fraInsurance, "txtInsuredWith");
    txtPolicyNum = box<QLineEdit>(fraInsurance, "txtPolicyNum");
    txtInsuredAmt = box<QLineEdit>(fraInsurance, "txtInsuredAmt");
    txtExpiryDate = box<QLineEdit>(fraInsurance, "txtExpiryDate");
    const std::tuple<QWidget*, const char*, double, double> insurance[] = {
        {txtInsuredWith, "Company", 280, 600},
        {txtPolicyNum, "Policy #", 900, kLineHeight},
        {txtInsuredAmt, "Amount", 1230, kLineHeight},
        {txtExpiryDate, "Expiry Date", 1560, kLineHeight}};
    for (const auto& [field, text, at, height] : insurance) {
        placeInTwips(field, 1200, at, 2100, height);
        caption(fraInsurance, text, 80, at + 40, 1100);
    }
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
    connect(chkInsured, &QCheckBox::clicked, this, &frmInventory::chkInsured_Click);
}

void frmInventory::buildPurchase() {
    QWidget* page = picPurchase;
    txtDatePurchased = box<DateBox>(page, "txtDatePurchased");
    txtPurchasedFrom = box<QPlainTextEdit>(page, "txtPurchasedFrom",
                                           QStringLiteral(" Who you purchased the item from "));
    txtReceiptNumber =
        box<QLineEdit>(page, "txtReceiptNumber", QStringLiteral(" The receipt Number "));
    txtPaymentMethod =
        box<QLineEdit>(page, "txtPaymentMethod",
                       QStringLiteral(" How you paid for this Item eg Credit Card, Cash etc "));
    txtCost = box<NumberBox>(page, "txtCost", QStringLiteral(" Purchase Amount "));
    txtGST = box<NumberBox>(page, "txtGST");
    txtOtherTax = box<NumberBox>(page, "txtOtherTax");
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
    double top = 1770;
    for (const auto& [amount, text] : amounts) {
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

void frmInventory::buildDisposal() {
    QWidget* page = picDisposal;
    txtDateDisposed = box<DateBox>(page, "txtDateDisposed");
    txtDisposedTo = box<QPlainTextEdit>(page, "txtDisposedTo");
    txtDisposalCost = box<NumberBox>(page, "txtDisposalCost", QStringLiteral(" Disposal amount "));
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

void frmInventory::buildOther() {
    QWidget* page = picOther;
    txtWarrantyPeriod =
        box<NumberBox>(page, "txtWarrantyPeriod", QStringLiteral(" Warranty Period in months "));
    txtWarrantyExpiryDate = box<DateBox>(page, "txtWarrantyExpiryDate");
    cmdTransfer = PictureButton(page, QStringLiteral("> Events"), QStyle::SP_ArrowForward,
                                QStringLiteral("Transfer this Info to the Events"));
    cmdTransfer->setObjectName(QStringLiteral("cmdTransfer"));
    cmdTransfer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    txtOnLoan = box<QPlainTextEdit>(
        page, "txtOnLoan", QStringLiteral(" Name of whom you have currently loaned the item to"));
    txtNotes = box<QPlainTextEdit>(page, "txtNotes");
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
    placeInTwips(cmdTransfer, kBoxLeft + kBoxWidth / 2 + 100, 400, 1000, 360);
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
    connect(txtWarrantyPeriod, &QLineEdit::textChanged, this,
            &frmInventory::txtWarrantyPeriod_Change);
    connect(cmdTransfer, &QToolButton::clicked, this, &frmInventory::cmdTransfer_Click);
}

void frmInventory::buildColumn(QWidget* inner) {
    tree = std::make_unique<CatalogueTreeColumn>(
        this, inner, *dtaInventoryData, QStringLiteral("INVENTORY"), QStringLiteral("ITEM"),
        AssetsDBPath,
        std::vector<TreeModeButton>{{"cmdAll", "All", 1}, {"cmdCategory", "Category", 2}});
    TreeView = tree->TreeView;
    cmdAll = tree->modeButtons[0];
    cmdCategory = tree->modeButtons[1];
    txtSearch = tree->txtSearch;
    cmdNext = tree->cmdNext;
    cmdPrevious = tree->cmdPrevious;
    tree->beforeStartFill = [this] { GetCategories(); };
    tree->afterStartFill = [this] { AllowInput(); };
    tree->navigator->setObjectName(QStringLiteral("dtaInventoryData"));
    // The caption fits the column at the window's design width.
    tree->navigator->captionLabel()->setFont(arial(7));
    TreeView->setFont(arial(9));
    placeInTwips(tree->panSearch, 0, 0, 2955, 405);
    placeInTwips(tree->navigator, 0, 0, 2955, 465);
    for (QPushButton* mode : {cmdAll, cmdCategory})
        placeInTwips(mode, 0, 0, 1125, 315);

    const RecordPicture picture = AddRecordPicture(inner);
    picImage = picture.picImage;
    picHidden = picture.picHidden;
    picHidden->setAutoSize(true);
    picHidden->hide();
    picImage->setToolTip(QStringLiteral("Click to Locate a Picture "));
    picImage->setCursor(Qt::PointingHandCursor);
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setFont(arial(12, true));
    lblPicInfo1->setGeometry(twipsRect(30, 90, 3225, 615));
    lblPicInfo2 = new QLabel(picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    for (QLabel* label : {lblPicInfo1, lblPicInfo2}) {
        label->setStyleSheet(QStringLiteral("background: transparent;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(picImage, &PictureBox::clicked, this, &frmInventory::GetFilePath);

    cmdColor = new QPushButton(inner);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));
    cmdColor->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    placeInTwips(cmdColor, 0, 0, 315, 285);
    connect(cmdColor, &QPushButton::clicked, this, &frmInventory::cmdColor_Click);
}

void frmInventory::buildButtons(QWidget* inner) {
    const auto button = [inner](const char* name, const char* text, QStyle::StandardPixmap icon,
                                const char* tip) {
        QToolButton* b = PictureButton(inner, QLatin1String(text), icon, QLatin1String(tip));
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdNew = button("cmdNew", "New", QStyle::SP_FileIcon, " Creates a new blank record ");
    cmdDelete = button("cmdDelete", "Delete", QStyle::SP_TrashIcon, " Deletes this record ");
    cmdUpdate =
        button("cmdUpdate", "Save", QStyle::SP_DialogSaveButton, " Updates and Saves this Record ");
    cmdView = button("cmdView", "View", QStyle::SP_DirHomeIcon,
                     " Views this record in your web browser ");
    cmdInfo = button("cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
                     " Displays relevant information on this module ");
    cmdRefresh =
        button("cmdRefresh", "Refresh", QStyle::SP_BrowserReload, " Refreshes the screen ");
    cmdCalendar = button("cmdCalendar", "Calendar", QStyle::SP_FileDialogInfoView,
                         " Calendar with handy printout ");
    cmdCalculator = button("cmdCalculator", "Calculator", QStyle::SP_ComputerIcon,
                           " Calculator including Metric Converter ");
    cmdPrint = button("cmdPrint", "Print", QStyle::SP_FileDialogListView,
                      " Prints the list of all items ");
    const std::pair<QToolButton*, void (frmInventory::*)()> commands[] = {
        {cmdNew, &frmInventory::cmdNew_Click},
        {cmdDelete, &frmInventory::cmdDelete_Click},
        {cmdUpdate, &frmInventory::cmdUpdate_Click},
        {cmdView, &frmInventory::cmdView_Click},
        {cmdInfo, &frmInventory::cmdInfo_Click},
        {cmdRefresh, &frmInventory::cmdRefresh_Click},
        {cmdCalendar, &frmInventory::mnuCalendar_Click},
        {cmdCalculator, &frmInventory::mnuCalculator_Click},
        {cmdPrint, &frmInventory::PrintInventory}};
    const std::vector<double>& widths = Design().recordButtonWidths;
    std::size_t i = 0;
    for (const auto& [b, command] : commands) {
        connect(b, &QToolButton::clicked, this, command);
        placeInTwips(b, 0, 0, widths[i++], 750);
    }
}

std::vector<QWidget*> frmInventory::panels() const {
    return {picDetails, picPurchase, picDisposal, picOther};
}

std::vector<QWidget*> frmInventory::recordButtons() const {
    return {cmdNew,     cmdDelete,   cmdUpdate,     cmdView, cmdInfo,
            cmdRefresh, cmdCalendar, cmdCalculator, cmdPrint};
}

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
