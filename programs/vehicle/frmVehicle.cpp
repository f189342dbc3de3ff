// The window's controls, captions and bindings, as designed.

#include "programs/vehicle/frmVehicle.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "programs/vehicle/VehicleLayout.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The caption font. caption() measures its text in this font, so a change here also changes how
// far long captions grow to the left.
QFont labelFont() {
    return QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold);
}

QFont boxFont() {
    return QFont(QStringLiteral("Arial"), 9);
}

// Places a widget, relative to its parent, from a design position in twips (1440 to the inch) and
// hands the same pointer back. That lets a control be created, placed and stored in one expression
// without losing its own type.
template <class Widget>
Widget* placed(Widget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

// A page's caption beside its box: right-aligned, bold.
QLabel* caption(QWidget* page, const QString& text, double left, double top, double width,
                double height = 195) {
    auto* label = placed(new QLabel(text, page), left, top, width, height);
    // The font has to be set before the width is measured below, because fontMetrics() answers for
    // the font the label has at that moment.
    label->setFont(labelFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption sizes itself: one wider than its design room grows to the
    // left, so its right edge stays beside its box.
    const QRect room = label->geometry();
    // The two extra pixels keep the last letter from touching the edge of the label.
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
    if (needed > room.width()) {
        // QRect::right() is the last pixel inside, so right() + 1 is the edge to hold. With left
        // 60 and width 100 the edge is 160; a text needing 120 moves the left to 40 and keeps the
        // edge. One needing 170 stops at left 0 with a width of 160, because a label must not
        // start outside its page.
        const int grownLeft = std::max(0, room.right() + 1 - needed);
        label->setGeometry(grownLeft, room.y(), room.right() + 1 - grownLeft, room.height());
    }
    return label;
}

// A flat text box bound to a field of the vehicle; the field's size limits it.
QLineEdit* textBox(QWidget* page, DataControl* data, const char* field, double left, double top,
                   double width, double height, int maximum, const char* tip = nullptr) {
    auto* box = placed(new QLineEdit(page), left, top, width, height);
    // The object name is the field's name, not the member's: the year box is found as YEAR, not as
    // txtYear. The money, memo and date boxes below follow the same rule, so a field should have
    // one box in the window.
    box->setObjectName(QLatin1String(field));
    box->setFont(boxFont());
    box->setFrame(false);
    if (tip)
        box->setToolTip(QLatin1String(tip));
    data->bind(box, QLatin1String(field));
    LimitCharacters(box, maximum); // the design's limit, where the field would take more
    return box;
}

// An amount box bound to a currency field of the vehicle. Unlike textBox it takes no limit from
// the caller, as the same length serves all six amounts on the purchase page.
NumberBox* moneyBox(QWidget* page, DataControl* data, const char* field, double left, double top,
                    double width, double height, const char* tip = nullptr) {
    auto* box = placed(new NumberBox(page), left, top, width, height);
    box->setObjectName(QLatin1String(field));
    box->setFont(boxFont());
    box->setFrame(false);
    // Counts every character, the decimal point and any separators too: 1234567.89 just fits.
    box->setMaxLength(10);
    if (tip)
        box->setToolTip(QLatin1String(tip));
    data->bind(box, QLatin1String(field));
    return box;
}

// A box for text of several lines. QPlainTextEdit has no maximum length of its own, so no limit is
// set here as there is for the one-line boxes.
QPlainTextEdit* memoBox(QWidget* page, DataControl* data, const char* field, double left,
                        double top, double width, double height, const char* tip = nullptr) {
    auto* box = placed(new QPlainTextEdit(page), left, top, width, height);
    box->setObjectName(QLatin1String(field));
    box->setFont(boxFont());
    // A scroll bar that is permanently there keeps the width for the text the same, so lines do
    // not wrap anew when the text outgrows the box.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (tip)
        box->setToolTip(QLatin1String(tip));
    data->bind(box, QLatin1String(field));
    return box;
}

// The date boxes share one size, so callers give just the corner. The reminder boxes on the first
// page are placed by that width: 2490 + 1365 ends at 3855, and the check box starts at 3870.
DateBox* dateBox(QWidget* page, DataControl* data, const char* field, double left, double top) {
    auto* box = placed(new DateBox(page), left, top, 1365, 285);
    box->setObjectName(QLatin1String(field));
    box->setFont(boxFont());
    data->bind(box, QLatin1String(field));
    return box;
}

// A check box without text, since the date's caption already names it. It is not bound to a field:
// ticking it does not by itself change the vehicle's record.
QCheckBox* reminderBox(QWidget* page, double left, double top) {
    auto* box = placed(new QCheckBox(page), left, top, 195, 225);
    box->setToolTip(QStringLiteral(" Add or Remove Date from Reminders "));
    return box;
}

// Makes a page hidden and without a position. The pages are siblings in the same client area, so
// one that was not hidden would show together with the first page. The filled background keeps
// whatever lies beneath from showing through.
QFrame* page(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

} // namespace

// Builds the window in a fixed order: the data controls, the widgets bound to them, the
// connections, and last the positions. The build steps pass the data controls to bind() and the
// wire steps need the finished widgets, so moving a step forward would hand on a null pointer.
frmVehicle::frmVehicle(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmVehicle"));
    setWindowTitle(QStringLiteral("VELMO REMINDER PRO - Motor Vehicle"));
    // Closing hides the window and does not destroy it, so pointers to it stay valid until its
    // owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    dtaVehicleData = new DataControl(this);
    dtaVehicleData->setCaption(QStringLiteral("<Previous ------- Next>"));
    dtaPictures = new DataControl(this);
    dtaPictures->setCaption(QStringLiteral("<Pics>"));
    dtaExpenses = new DataControl(this);
    dtaLog = new DataControl(this);

    // The menus have to be filled before the end of the constructor, where the menu bar's height
    // goes into the window's size.
    buildMenus();
    inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    setCentralWidget(inner);
    buildTopAndColumn();
    picOther = page(inner, "picOther");
    picOther->show(); // the first page until a tab is chosen
    buildOtherPage();
    picPurchase = page(inner, "picPurchase");
    buildPurchasePage();
    // The van picture behind the first two pages' boxes.
    otherBackdrop_ = new QLabel(picOther);
    // Qt stacks a new child above its older siblings. These labels are made after the boxes and
    // would cover them, hence the lower() that follows.
    purchaseBackdrop_ = new QLabel(picPurchase);
    for (QLabel* backdrop : {otherBackdrop_, purchaseBackdrop_})
        backdrop->lower();
    picNotes = page(inner, "picNotes");
    picExpenses = page(inner, "picExpenses");
    picLog = page(inner, "picLog");
    // Fills the three pages just made, so it cannot run before them.
    buildNotesAndGrids();
    picPictures = new AlbumPage(dtaPictures, inner);
    picPictures->setAutoFillBackground(true);
    picPictures->hide();
    buildButtons();
    buildPrintPanel();
    // The ID labels were made before the pages and buttons, which would therefore be drawn over
    // them wherever they overlap.
    lblID->raise();
    lblIDNum->raise();

    // Connections are made once all the controls exist. The starting values set while building,
    // such as the chosen print period, therefore reach no handler that is connected here.
    wireRecord();
    wireFields();
    wireDisplay();
    wireCommands();
    wireDueDates();
    wireGrids();
    wirePrintPanel();
    wirePictures();
    // The timer is prepared but not started. Once started it fires a single time, after control
    // has returned to the event loop, so its work runs when the current event has been dealt with.
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmVehicle::Timer3_Timer);

    // The design: every control at its place in the design client area.
    VehicleLayout design = VehicleDesign();
    ArrangeVehicleWindow(design);
    // The box pointers are taken from the local design, which has to stay alive while the loop
    // reads them. Positions set here replace those of the build steps for the widgets in the list;
    // the others keep what they were given.
    for (const auto& [widget, box] : layoutBoxes(design))
        widget->setGeometry(twipsRect(box->left, box->top, box->width, box->height));
    const QSize designSize(twipsToPixels(design.scaleWidth), twipsToPixels(design.scaleHeight));
    // The minimum is set on the client area and not on the window, so the menu bar does not eat
    // into the room the design needs.
    inner->setMinimumSize(designSize);
    // The window's size covers the menu bar as well as the client area: a design 600 pixels high
    // with a bar of 22 needs 622.
    resize(designSize.width(), designSize.height() + menuBar()->sizeHint().height());
}

// Nothing is released by hand: the widgets and data controls made here are children that Qt
// deletes, and finder_ is freed by its own pointer. The raw pointers in the class own nothing.
frmVehicle::~frmVehicle() = default;

// Creates the controls around the pages. Those standing directly on the client area get no
// position here, as the constructor lays them out afterwards; the parts of the picture and of the
// search panel are placed here, relative to their own parent.
void frmVehicle::buildTopAndColumn() {
    lblMake = new QLabel(QStringLiteral("Make"), inner);
    lblModel = new QLabel(QStringLiteral(" Model"), inner);
    for (QLabel* label : {lblMake, lblModel}) {
        label->setFont(labelFont());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const QFont makeFont(QStringLiteral("Arial"), 9, QFont::Bold);
    txtMake = new QLineEdit(inner);
    txtMake->setObjectName(QStringLiteral("txtMake"));
    txtModel = new QLineEdit(inner);
    txtModel->setObjectName(QStringLiteral("txtModel"));
    txtModel->setToolTip(QStringLiteral(" The Model of the Vehicle"));
    for (QLineEdit* box : {txtMake, txtModel}) {
        box->setFont(makeFont);
        LimitCharacters(box, 100);
    }
    dtaVehicleData->bind(txtMake, QStringLiteral("VEHICLEMAKE"));
    dtaVehicleData->bind(txtModel, QStringLiteral("VEHICLEMODEL"));

    cmdColor = new QToolButton(inner);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    cmdColor->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    cmdSlideShow = new QToolButton(inner);
    cmdSlideShow->setObjectName(QStringLiteral("cmdSlideShow"));
    cmdSlideShow->setToolTip(QStringLiteral(" Click to View Slide Show "));
    cmdSlideShow->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // Hidden explicitly, so showing the window does not bring it up; it needs a show() of its own.
    cmdSlideShow->hide();

    const RecordPicture mainPicture = AddRecordPicture(inner);
    picImage = mainPicture.picImage;
    picHidden = mainPicture.picHidden;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    picImage->setCursor(Qt::PointingHandCursor);
    // The two texts are children of the picture, so they lie over it and move with it.
    lblPicInfo1 = placed(new QLabel(picImage), 0, 0, 3255, 675);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lblPicInfo1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblPicInfo2 = placed(new QLabel(QStringLiteral("Please refer this software to your friends "
                                                   "and business acquaintances"),
                                    picImage),
                         0, 780, 1665, 1215);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    lblPicInfo2->setWordWrap(true);
    lblPicInfo2->setStyleSheet(QStringLiteral("color: #FFFFC0; background: transparent;"));
    // Lets a click on either text fall through to the picture beneath. Without this the texts
    // would swallow clicks in a good part of an area whose hand cursor and tip invite them.
    for (QLabel* label : {lblPicInfo1, lblPicInfo2})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A label that is never meant to be read on screen: through its binding it carries the picture
    // file name of the vehicle on view, and changing its text is a change to that field.
    lblPictureFile = new BoundLabel(inner);
    lblPictureFile->setObjectName(QStringLiteral("lblPictureFile"));
    lblPictureFile->hide();
    dtaVehicleData->bind(lblPictureFile, QStringLiteral("FILENAME"));

    cmdAll = new QToolButton(inner);
    cmdAll->setObjectName(QStringLiteral("cmdAll"));
    cmdAll->setText(QStringLiteral("All"));
    cmdCategory = new QToolButton(inner);
    cmdCategory->setObjectName(QStringLiteral("cmdCategory"));
    cmdCategory->setText(QStringLiteral("Category"));
    for (QToolButton* button : {cmdAll, cmdCategory})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TreeView = new FlatTreeView(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    dtaVehicleDataNavigator = new DataNavigator(dtaVehicleData, inner);
    // The name goes to the visible navigator, not to the data control behind it, which gets no
    // object name here. A search by name therefore has to ask for the navigator's type.
    dtaVehicleDataNavigator->setObjectName(QStringLiteral("dtaVehicleData"));
    dtaPicturesNavigator = new DataNavigator(dtaPictures, inner);
    dtaPicturesNavigator->setObjectName(QStringLiteral("dtaPictures"));
    dtaPicturesNavigator->hide();

    panSearch = new QFrame(inner);
    panSearch->setObjectName(QStringLiteral("panSearch"));
    panSearch->setFrameShape(QFrame::Panel);
    panSearch->setFrameShadow(QFrame::Raised);
    auto* searchCaption =
        placed(new QLabel(QStringLiteral("  Search"), panSearch), 0, 60, 700, 285);
    searchCaption->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // The prompt is real text and not Qt's placeholder, so text() returns it until it is replaced.
    // Code that searches has to tell it apart from something the user typed.
    txtSearch =
        placed(new QLineEdit(QStringLiteral(" enter search text"), panSearch), 720, 30, 1395, 315);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    QPalette idle = txtSearch->palette(); // grey text until the box is used
    // The value is 192 * 65536 + 192 * 256 + 192, the same amount of red, green and blue. Whoever
    // puts the box to use has to set a darker text colour again.
    idle.setColor(QPalette::Text, colorFromVb(SearchIdleTextColour));
    txtSearch->setPalette(idle);
    cmdPrevious = placed(new QToolButton(panSearch), 2160, 10, 375, 345);
    cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    cmdPrevious->setArrowType(Qt::LeftArrow);
    cmdNext = placed(new QToolButton(panSearch), 2550, 10, 375, 345);
    cmdNext->setToolTip(QStringLiteral(" Find Next "));
    cmdNext->setArrowType(Qt::RightArrow);
    // Without focus of their own, the arrows leave the keyboard in the search box when clicked.
    // They start disabled because there is no search yet to step through.
    for (QToolButton* find : {cmdPrevious, cmdNext}) {
        find->setFocusPolicy(Qt::NoFocus);
        find->setEnabled(false);
    }

    lblID = new QLabel(QStringLiteral("ID #"), inner);
    lblID->setFont(labelFont());
    lblID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Starts at 0, the number that stands for no vehicle, until the binding supplies an ID.
    lblIDNum = new BoundLabel(QStringLiteral("0"), inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    dtaVehicleData->bind(lblIDNum, QStringLiteral("ID"));

    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false);
    // The position in this list is the tab's index, from 0 for Other to 5 for Pictures. The tip
    // below relies on it, as does any code that picks a page by tab, so a tab cannot be moved or
    // inserted here alone.
    for (const char* tab :
         {" Other ", "Buy/Sell/Lease", " Notes ", "Expenses", "Vehicle Log", "Pictures"})
        TabStrip1->addTab(QLatin1String(tab));
    TabStrip1->setTabToolTip(5, QStringLiteral(" Select 6 pictures for display here "));
}

// Builds the first page row by row, a caption and then its box. Captions end just left of the
// boxes: for the year 930 + 1440 is 2370, and the box starts at 2460. Qt's tab order follows
// creation, so the order of these calls is also the order in which the Tab key visits the boxes.
void frmVehicle::buildOtherPage() {
    QWidget* p = picOther;
    DataControl* d = dtaVehicleData;
    auto* title = caption(p, QStringLiteral("Category"), 1500, 120, 780);
    // Replaces the right alignment that caption() gives, as this caption is centred in its room.
    title->setAlignment(Qt::AlignCenter);
    cboCategory = placed(new QComboBox(p), 2460, 60, 3045, 345);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    // The user may type a category that is not in the list. NoInsert keeps Enter from adding it to
    // the list; the typed text still goes to the bound field.
    cboCategory->setEditable(true);
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    cboCategory->setFont(boxFont());
    d->bind(cboCategory, QStringLiteral("CATEGORY"));
    caption(p, QStringLiteral(" Year "), 930, 450, 1440);
    txtYear =
        textBox(p, d, "YEAR", 2460, 420, 915, 330, 4, " Year of Manufacture of Motor Vehicle ");
    caption(p, QStringLiteral(" Color "), 930, 780, 1440);
    // The names in capitals are database fields and the others are what the user reads. They may
    // differ in spelling, as COLOUR and Color do here, so a change of wording must leave the field
    // name alone.
    txtColour = textBox(p, d, "COLOUR", 2460, 720, 1365, 330, 20, " Color of the Motor Vehicle ");
    caption(p, QStringLiteral(" Serial Number "), 1005, 1080, 1440);
    txtSerialNum = textBox(p, d, "SERIALNUMBER", 2460, 1020, 2025, 330, 20,
                           " The serial number of the vehicle ");
    // This caption is kept in a member so that its text can be changed later; those whose pointer
    // is dropped stay as they are written here.
    lblLicenceNum = caption(p, QStringLiteral(" License Number"), 990, 1380, 1440);
    lblLicenceNum->setObjectName(QStringLiteral("lblLicenceNum"));
    txtLicenceNum = textBox(p, d, "LICENCENO", 2460, 1320, 1455, 330, 20,
                            " The License Number of the Motor Vehicle ");
    caption(p, QStringLiteral(" Insurance Company"), 330, 1650, 1980);
    txtInsuranceCompany =
        memoBox(p, d, "INSURANCECOMPANY", 2460, 1620, 3135, 975, " Insurance Company Information ");
    caption(p, QStringLiteral("Insurance Expiry Date"), 510, 2640, 1890);
    txtInsuranceExpiryDate = dateBox(p, d, "INSURANCEEXPIRYDATE", 2490, 2610);
    // Each reminder box belongs to the date box made just before it and stands on the same row.
    // The pairs are held together by nothing but separate members, so a new date needs both.
    chkInsuranceExpiryDate = reminderBox(p, 3870, 2640);
    caption(p, QStringLiteral("Registration Expiry Date"), 330, 2910, 2070);
    txtRegoExpiryDate = dateBox(p, d, "REGISTRATIONEXPIRYDATE", 2490, 2880);
    chkRegistrationExpiryDate = reminderBox(p, 3870, 2910);
    caption(p, QStringLiteral(" Next Service Date"), 780, 3180, 1635);
    txtNextServiceDate = dateBox(p, d, "NEXTSERVICEDATE", 2490, 3150);
    chkNextServiceDate = reminderBox(p, 3870, 3180);
    lblLeaseExpiryDate = caption(p, QStringLiteral(" Lease Expiry Date"), 765, 3450, 1620);
    txtLeaseExpiryDate = dateBox(p, d, "LEASEEXPIRYDATE", 2490, 3420);
    chkLeaseExpiryDate = reminderBox(p, 3870, 3450);
}

// Builds two matching columns, the purchase with its boxes at 1410 and the sale with its boxes at
// 4350. The rows run in the same order on both sides, and the sale's fields have names of their
// own, so a copied row must have its field changed or both boxes would edit one value.
void frmVehicle::buildPurchasePage() {
    QWidget* p = picPurchase;
    DataControl* d = dtaVehicleData;
    const QFont headingFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold);
    // The larger font arrives after caption() has measured the text in the smaller one, so the
    // label does not grow for it. The width given here has to hold the heading in its final font.
    caption(p, QStringLiteral("Purchased"), 1530, 30, 1125, 240)->setFont(headingFont);
    caption(p, QStringLiteral("Leased"), 60, 30, 615, 210)
        ->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    chkLeased = placed(new QCheckBox(p), 720, 30, 195, 195);
    chkLeased->setObjectName(QStringLiteral("chkLeased"));
    // Bound like any other field, so moving to another vehicle changes the tick without a click by
    // the user.
    d->bind(chkLeased, QStringLiteral("LEASED"));
    lblDatePurchased = caption(p, QStringLiteral("Date Purchased"), 150, 330, 1155);
    txtDatePurchased = dateBox(p, d, "DATEPURCHASED", 1410, 270);
    lblPurchaseAmt = caption(p, QStringLiteral("Purchase Amt ($)"), 165, 600, 1215);
    txtCost = moneyBox(p, d, "COST", 1410, 540, 1095, 285, " Purchase Amount ");
    caption(p, QStringLiteral("GST ($)"), 795, 870, 555);
    txtGST = moneyBox(p, d, "GST", 1410, 810, 855, 285);
    caption(p, QStringLiteral("Other Tax ($)"), 405, 1110, 930);
    txtOtherTax = moneyBox(p, d, "OTHERTAX", 1410, 1080, 855, 285);
    caption(p, QStringLiteral("Receipt #"), 660, 1380, 705);
    txtReceiptNumber =
        textBox(p, d, "RECEIPTNUM", 1410, 1350, 1485, 300, 40, " The receipt Number ");
    // One text for both the caption and the box, so that pointing at either explains the field.
    const char* howPaid = " How you paid for this Item eg Credit Card, Cash etc ";
    lblPaymentMethod = caption(p, QStringLiteral("Payment Method"), 120, 1650, 1200);
    lblPaymentMethod->setToolTip(QLatin1String(howPaid));
    txtPaymentMethod = textBox(p, d, "PAYMENTMETHOD", 1410, 1620, 1485, 285, 20, howPaid);
    lblPurchasedFrom = caption(p, QStringLiteral("Purchased From"), 120, 1920, 1215, 225);
    // This box stands below its caption, not beside it, and starts at the column's left edge to
    // use its whole width.
    txtPurchasedFrom =
        memoBox(p, d, "PURCHASEDFROM", 150, 2130, 2715, 1500, " Who you purchased the item from ");

    caption(p, QStringLiteral("Sold/Disposed"), 3810, 30, 1575, 240)->setFont(headingFont);
    lblDateDisposed = caption(p, QStringLiteral("Date Disposed"), 3195, 330, 1050);
    txtDateSold = dateBox(p, d, "DATEDISPOSED", 4350, 270);
    lblSaleAmt = caption(p, QStringLiteral("Sale Amt ($)"), 3465, 600, 855);
    // The six amounts of this page are also handled together through moneyBoxes(), so an added
    // amount box would have to be entered there too.
    txtSaleAmount = moneyBox(p, d, "DISPOSALCOST", 4350, 570, 1095, 255);
    caption(p, QStringLiteral("GST ($)"), 3735, 870, 555);
    txtSaleGST = moneyBox(p, d, "DISPOSALGST", 4350, 810, 855, 285);
    caption(p, QStringLiteral("Other Tax ($)"), 3345, 1110, 930);
    txtSaleOtherTax = moneyBox(p, d, "DISPOSALOTHERTAX", 4350, 1080, 855, 285);
    caption(p, QStringLiteral("Receipt #"), 3600, 1380, 705);
    txtSaleReceipt =
        textBox(p, d, "DISPOSALRECEIPTNUM", 4350, 1350, 1485, 330, 40, " The receipt Number ");
    caption(p, QStringLiteral("Payment Method"), 3060, 1680, 1200);
    txtSalePaymentMethod = textBox(p, d, "DISPOSALPAYMENTMETHOD", 4350, 1620, 1485, 270, 20);
    lblDisposedTo = caption(p, QStringLiteral("Sold/Disposed To"), 3090, 1920, 1290);
    txtSoldTo = memoBox(p, d, "DISPOSEDTO", 3120, 2130, 2715, 1500);
}

// Fills the notes page and the two grid pages. The notes are a field of the vehicle, while each
// grid shows rows from a data control of its own.
void frmVehicle::buildNotesAndGrids() {
    TB = new RichTextToolbar(picNotes);
    TB->setObjectName(QStringLiteral("TB"));
    txtNotes = new RichTextBox(picNotes);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    dtaVehicleData->bind(txtNotes, QStringLiteral("NOTES"));

    grdExpenses = new DataGrid(picExpenses);
    grdExpenses->setObjectName(QStringLiteral("grdExpenses"));
    grdLog = new DataGrid(picLog);
    grdLog->setObjectName(QStringLiteral("grdLog"));
    // Turns pairs of field and heading into grid columns. A null heading means the field's own
    // name is shown: ID stays ID, while PST is headed OTHER TAX.
    const auto columns = [](std::initializer_list<std::pair<const char*, const char*>> fields) {
        std::vector<DataGridColumn> design;
        for (const auto& [field, heading] : fields) {
            DataGridColumn column;
            column.field = QLatin1String(field);
            column.caption = QLatin1String(heading ? heading : field);
            design.push_back(column);
        }
        return design;
    };
    // The order here is the order of the columns in the grid, so code that addresses a column by
    // number depends on it.
    grdExpenses->setColumns(columns({{"ID", nullptr},
                                     {"USERNAME", nullptr},
                                     {"DATE", nullptr},
                                     {"GARAGENAME", nullptr},
                                     {"EXPENSEREASON", nullptr},
                                     {"PARTSCOST", nullptr},
                                     {"LABOURCOST", nullptr},
                                     {"GST", nullptr},
                                     {"PST", "OTHER TAX"},
                                     {"TOTALCOST", nullptr},
                                     {"NOTES", nullptr},
                                     {"BILLID", nullptr}}));
    grdLog->setColumns(columns({{"ID", nullptr},
                                {"USERNAME", nullptr},
                                {"DATE", nullptr},
                                {"START", nullptr},
                                {"FINISH", nullptr},
                                {"PERSONAL", nullptr},
                                {"BUSINESS", nullptr},
                                {"REASON", nullptr},
                                {"NOTES", nullptr}}));
    grdExpenses->setDataSource(dtaExpenses);
    grdLog->setDataSource(dtaLog);
}

void frmVehicle::buildButtons() {
    // The table holds the addresses of the member pointers, so the loop below can create a button
    // and store it in its member in one pass. A new button needs a member and a row here; its
    // place in the table also decides when the Tab key reaches it.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
        QStyle::StandardPixmap picture;
        const char* tip;
    } row[] = {
        {&cmdNew, "cmdNew", "New", QStyle::SP_FileIcon, " Creates a new blank record "},
        {&cmdDelete, "cmdDelete", "Delete", QStyle::SP_TrashIcon, " Deletes this record "},
        {&cmdUpdate, "cmdUpdate", "Save", QStyle::SP_DialogSaveButton,
         " Updates and Saves this Record "},
        {&cmdView, "cmdView", "View", QStyle::SP_FileDialogContentsView,
         " Views this record in your web browser "},
        {&cmdInfo, "cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
         " Displays relevant information on this module "},
        {&cmdPrint, "cmdPrint", "Print", QStyle::SP_FileDialogDetailedView, " Prints this Record "},
        {&cmdThumbnails, "cmdThumbnails", "Thumbs", QStyle::SP_FileDialogListView,
         " Displays thumbnail images of any pictures "},
        {&cmdPrintBlank, "cmdPrintBlank", "Blank Log", QStyle::SP_FileDialogNewFolder,
         " Prints a Blank Log Book "},
        {&cmdCalendar, "cmdCalendar", "Calendar", QStyle::SP_FileDialogInfoView,
         " Calendar with handy printout "},
        {&cmdCalculator, "cmdCalculator", "Calculator", QStyle::SP_ComputerIcon,
         " Calculator including Metric Converter "},
    };
    for (const auto& b : row) {
        *b.button = PictureButton(inner, QLatin1String(b.caption), b.picture, QLatin1String(b.tip));
        (*b.button)->setObjectName(QLatin1String(b.name));
    }
    // The starting state, set after the loop because the buttons do not exist before it.
    cmdPrintBlank->hide();
    cmdPrint->setEnabled(false);
}

// Builds the print options as a hidden panel over the client area. It is made after the pages and
// buttons, so it lies above them when shown, and its filled background covers what is beneath.
void frmVehicle::buildPrintPanel() {
    panPrint = new QFrame(inner);
    panPrint->setObjectName(QStringLiteral("panPrint"));
    panPrint->setFrameShape(QFrame::Panel);
    panPrint->setFrameShadow(QFrame::Raised);
    panPrint->setAutoFillBackground(true);
    panPrint->hide();
    const QString lightRed = QStringLiteral("background: rgb(255, 128, 128);");
    lblAction = placed(new QLabel(QStringLiteral("Log Book Print Out Options"), panPrint), 180, 90,
                       2865, 285);
    lblAction->setFont(QFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold));
    lblPages =
        placed(new QLabel(QStringLiteral("Log Pages to Print"), panPrint), 360, 420, 1425, 225);
    txtLogPages = placed(new QLineEdit(QStringLiteral("10"), panPrint), 1800, 360, 345, 285);
    auto* lines =
        placed(new QLabel(QStringLiteral("Lines Per Page"), panPrint), 600, 690, 1125, 225);
    txtLPP = placed(new QLineEdit(QStringLiteral("57"), panPrint), 1800, 660, 345, 285);
    // Two characters still let in 99, or letters, so both numbers have to be checked where they
    // are used. The 57 offered above is the highest number of lines the print step accepts.
    for (QLineEdit* box : {txtLogPages, txtLPP})
        box->setMaxLength(2);
    chkFaceSheet =
        placed(new QCheckBox(QStringLiteral("Print Face Sheet"), panPrint), 480, 930, 1665, 225);
    chkFaceSheet->setChecked(true);
    fraPeriod = placed(new QGroupBox(QStringLiteral(" Period "), panPrint), 120, 1200, 3045, 2205);
    // The index is the button's slot in OPT_Period and its number in the click handler, not its
    // row on screen: Today is third in view but has index 3, and User below it has 2. All five
    // slots must be filled, because the styling loop further down follows every pointer in the
    // array.
    const struct {
        int index;
        const char* caption;
        double top;
        double height;
    } options[] = {{0, "&Month", 210, 315},
                   {1, "&Year", 480, 315},
                   {3, "&Today", 750, 255},
                   {2, "&User", 990, 255},
                   {4, "&All", 1230, 255}};
    for (const auto& option : options)
        OPT_Period[option.index] =
            placed(new QRadioButton(QLatin1String(option.caption), fraPeriod), 150, option.top, 765,
                   option.height);
    // The buttons share one parent, so Qt lets a single one be chosen and this choice clears the
    // others.
    OPT_Period[1]->setChecked(true);
    // Both lists are still empty here and get their entries elsewhere.
    cmbMonth = placed(new QComboBox(fraPeriod), 1020, 210, 1065, 315);
    cmbYear = placed(new QComboBox(fraPeriod), 2070, 210, 825, 315);
    auto* rule = placed(new QFrame(fraPeriod), 180, 1500, 2850, 30);
    rule->setFrameShape(QFrame::HLine);
    auto* from = placed(new QLabel(QStringLiteral("From"), fraPeriod), 180, 1650, 585, 195);
    // The period's ends are plain text boxes, not date boxes, so what they hold must be read as a
    // date before use.
    txtFrom = placed(new QLineEdit(fraPeriod), 150, 1830, 1245, 285);
    auto* to = placed(new QLabel(QStringLiteral("To"), fraPeriod), 1680, 1650, 285, 195);
    txtTo = placed(new QLineEdit(fraPeriod), 1680, 1830, 1245, 285);
    for (QLabel* label : {from, to})
        label->setStyleSheet(QStringLiteral("color: #000080;"));
    // The list type is spelled out because labels and a check box have no common pointer type that
    // the compiler would deduce by itself.
    for (QWidget* part : std::initializer_list<QWidget*>{lblAction, lblPages, lines, chkFaceSheet})
        part->setStyleSheet(lightRed);
    for (QRadioButton* option : OPT_Period)
        option->setStyleSheet(lightRed);
    cmdPrintLog =
        PictureButton(panPrint, QStringLiteral("Print"), QStyle::SP_FileDialogDetailedView,
                      QStringLiteral(" Print Vehicle Log "));
    placed(cmdPrintLog, 1710, 3450, 700, 750);
    // The tag tells the shared print button which report to make. It starts on the log book,
    // matching the panel's title, and has to change together with it when the panel serves the
    // expense report.
    cmdPrintLog->setProperty("Tag", QStringLiteral("Log"));
    cmdCancel =
        PictureButton(panPrint, QStringLiteral("Cancel"), QStyle::SP_DialogCancelButton, {});
    placed(cmdCancel, 2430, 3450, 700, 750);
}
