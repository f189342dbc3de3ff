// The window's controls, captions and bindings, and its layout.

#include "programs/gifts/frmGifts.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/gifts/GiftsLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordButtonRow.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordFinder.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The order must match GiftsTab, which counts from 1 while the tab bar counts from 0: " Summary "
// sits at index 3, and Form_Resize adds 1 to get SummaryPage, 4. Inserting or moving a caption
// means changing the enum too.
constexpr const char* kTabs[] = {" Gifts ", " Stocking  ", " Other ", " Summary ", " Cards "};

// Budgets show as they are typed back: a currency sign or group separators
// would make the shown text no number for the write-back.
constexpr const char* kMoneyDisplay = "######0.00";

// A design with two texts gives a shown column. A hidden one still takes its place in the column
// list, so it counts in every column index used below.
struct ColumnDesign {
    const char* field;
    const char* caption;
    bool visible = true;
};

// Builds a grid whose columns keep the order of the designs, which lets callers address them by
// position afterwards. A null caption becomes an empty text. The grid belongs to its Qt parent,
// and the data control is attached last, once columns and permissions are set.
DataGrid* makeGrid(const char* name, QWidget* parent, DataControl* source, const char* caption,
                   std::initializer_list<ColumnDesign> designs) {
    auto* grid = new DataGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setCaption(caption ? QLatin1String(caption) : QString());
    std::vector<DataGridColumn> columns;
    for (const ColumnDesign& d : designs) {
        DataGridColumn column;
        column.field = QLatin1String(d.field);
        column.caption = QLatin1String(d.caption);
        column.visible = d.visible;
        columns.push_back(column);
    }
    grid->setColumns(std::move(columns));
    grid->setAllowAddNew(true);
    grid->setAllowDelete(true);
    grid->setDataSource(source);
    return grid;
}

// A gift or stocking-filler list: the name row's ID, the texts of the
// occasion and the name hidden; costs in the locale's currency.
DataGrid* makeItemGrid(const char* name, QWidget* page, DataControl* source, const char* caption,
                       const char* nameCaption) {
    // The positions matter: Gift is 1, Cost 2, Purchased 3, Wrapped 4. The settings below, the
    // footer styles and the column widths in applyLayout all use these numbers, so a column put in
    // before them shifts every one.
    DataGrid* grid = makeGrid(name, page, source, caption,
                              {{"ID", "ID", false},
                               {"Gift", "Gift"},
                               {"Cost", "Cost"},
                               {"Purchased", "Purchased"},
                               {"Wrapped", "Wrapped"},
                               {"OCCASION", "OCCASION", false},
                               {"Name", nameCaption, false}});
    grid->columns()[2].numberFormat = QStringLiteral("Currency");
    grid->columns()[2].money = true;
    grid->columns()[2].alignment = Qt::AlignRight | Qt::AlignVCenter;
    grid->columns()[3].checkBox = true;
    grid->columns()[4].checkBox = true;
    // makeGrid has already handed the columns over, so the formats and check boxes set on them
    // since then need this call to reach the grid.
    grid->applyColumns();
    grid->setColumnFootersVisible(true);
    // The total row: "TOTAL" in bold against the right edge, the sum by it.
    grid->setFooterStyle(1, Qt::AlignRight, true);
    grid->setFooterStyle(2, Qt::AlignRight, false);
    return grid;
}

// Without a name the label's object name stays empty.
QLabel* makeLabel(const QString& caption, QWidget* parent, const char* name = nullptr) {
    auto* label = new QLabel(caption, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// The size is adjusted last because it depends on both the text and the bold font; a font set
// afterwards would leave the label at its old size.
QLabel* headingLabel(const char* caption, QWidget* parent, const char* name, double points) {
    QLabel* label = makeLabel(QLatin1String(caption), parent, name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    label->adjustSize();
    return label;
}

// A flat list for reading only: no expanders beside the rows and no selection. Columns and rows
// are not set here.
QTreeWidget* summaryList(QWidget* page, const char* name) {
    auto* list = new QTreeWidget(page);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Its two columns fill its width; the frame would add a scroll bar.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    list->setFont(font);
    return list;
}

// A button that shows a picture and no caption.
QPushButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const char* tip) {
    // The caption is passed empty, so the tip is the only wording the user gets. The icon comes
    // from the parent's style at the moment of creation.
    QPushButton* button = AddNamedButton(parent, name, QString(), tip);
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}

// Both budget boxes are made here, so they share one display format, and what one shows can be
// read back as a number.
NumberBox* moneyBox(QWidget* parent, const char* name) {
    auto* box = new NumberBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMoneyFormat(QLatin1String(kMoneyDisplay));
    return box;
}

} // namespace

// Builds the window in an order the steps depend on: data controls first, then the widgets bound
// to them, then the wiring and event filters that need those widgets, and last a first arrangement
// at the design size. A control used by a later step has to be created in an earlier one.
frmGifts::frmGifts(QWidget* parent)
    : QMainWindow(parent), RecordMenuCommands(*this, QStringLiteral("M")) {
    setObjectName(QStringLiteral("frmGifts"));
    setWindowTitle(QStringLiteral("VELMO QUILLMARK - GIFT AND CARD MANAGER"));
    // The loop goes over the addresses of the members, so each pointer is filled in place. This
    // has to come before the build methods, which bind boxes to these controls and pass them to
    // grids while the pointers must already be valid. The window is their parent and deletes them.
    for (DataControl** control :
         {&dtaOccasionData, &dtaNameData, &dtaGift, &dtaStockingData, &dtaListName, &dtaCards})
        *control = new DataControl(this);
    dtaOccasionData->setCaption(QStringLiteral("<Previous ----- Next>"));
    addFileAndToolsMenus();
    inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    setCentralWidget(inner);
    buildHeader();
    buildColumn();
    buildPages();
    buildSummary();
    buildButtons();
    wire();
    wireGrids();
    // The comments box is watched through its viewport because in a Qt scroll area the mouse
    // events arrive there and not at the box itself. The casts give the braced list a single
    // element type, without which the loop would not compile.
    for (QObject* watched : {static_cast<QObject*>(txtSearch), static_cast<QObject*>(inner),
                             static_cast<QObject*>(txtComments->viewport())})
        watched->installEventFilter(this);
    // The first arrangement uses the design measures as they are, since the window has no size of
    // its own yet. It also stores the data control width that the next pass starts from.
    GiftsLayout design = GiftsDesign();
    ArrangeGifts(design, false);
    applyLayout(design);
    // The design height covers the inner area only, so the menu bar is added on top. With a design
    // of 600 pixels and a menu of 22, the window becomes 622 high.
    resize(twipsToPixels(GiftsDesignWidth),
           twipsToPixels(GiftsDesignHeight) + menuBar()->sizeHint().height());
}

// Defined here and not in the header because the header only declares RecordFinder, and the
// unique_ptr members need the complete type to delete their finders.
frmGifts::~frmGifts() = default;

// Creates the tab strip and the boxes for the current occasion and name. Positions are left to
// applyLayout.
void frmGifts::buildHeader() {
    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    for (const char* caption : kTabs)
        TabStrip1->addTab(QLatin1String(caption));
    lblOccasion1 = makeLabel(QStringLiteral("Occasion"), inner, "lblOccasion1");
    txtOccasion = new QLineEdit(inner);
    txtOccasion->setObjectName(QStringLiteral("txtOccasion"));
    lblBudget = makeLabel(QStringLiteral("Budget "), inner, "lblBudget");
    txtBudget = moneyBox(inner, "txtBudget");
    lblName = makeLabel(QStringLiteral("Name"), inner, "lblName");
    txtNames = new QLineEdit(inner);
    txtNames->setObjectName(QStringLiteral("txtNames"));
    lblSingleBudget = makeLabel(QStringLiteral("Individual Budget "), inner, "lblSingleBudget");
    txtIndividualBudget = moneyBox(inner, "txtIndividualBudget");
    lblID = makeLabel(QStringLiteral("ID: "), inner, "lblID");
    lblIDNum = new BoundLabel(inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    // Never laid out and hidden at once: it only carries the ID of the current name row, kept up
    // to date by the binding below.
    lblNameID = new BoundLabel(inner);
    lblNameID->setObjectName(QStringLiteral("lblNameID"));
    lblNameID->hide();
    // BUDGET and ID occur in both record sources. Each box is bound through its own data control,
    // so the occasion's budget and the name's budget stay apart.
    dtaOccasionData->bind(txtOccasion, QStringLiteral("OCCASION"));
    dtaOccasionData->bind(txtBudget, QStringLiteral("BUDGET"));
    dtaOccasionData->bind(lblIDNum, QStringLiteral("ID"));
    dtaNameData->bind(txtNames, QStringLiteral("Name"));
    dtaNameData->bind(txtIndividualBudget, QStringLiteral("BUDGET"));
    dtaNameData->bind(lblNameID, QStringLiteral("ID"));
}

// Creates the lists of occasions and names with their buttons, the record navigator and the search
// panel. It needs the data controls from the constructor, for the grids as well as for the
// finders.
void frmGifts::buildColumn() {
    cmdColor = pictureButton(inner, "cmdColor", QStyle::SP_DesktopIcon, " Change Page Colour ");
    cmdNewOccasion = AddNamedButton(inner, "cmdNewOccasion", QStringLiteral("New Occasion"),
                                    " Add New Occasion ");
    cmdDeleteOccasion = AddNamedButton(inner, "cmdDeleteOccasion",
                                       QStringLiteral("Delete Occasion"), " Delete this Occasion ");
    cmdNewName = AddNamedButton(inner, "cmdNewName", QStringLiteral("New Name"), " Add New Name ");
    cmdDeleteName = AddNamedButton(inner, "cmdDeleteName", QStringLiteral("Delete Name"),
                                   " Display this Name ");
    // The grid shares its data control with txtOccasion and txtBudget, and so the current row as
    // well: the row chosen here is the one those boxes show.
    grdOccasion =
        makeGrid("grdOccasion", inner, dtaOccasionData, nullptr,
                 {{"ID", "ID", false}, {"OCCASION", "OCCASION"}, {"BUDGET", "BUDGET", false}});
    grdNames = makeGrid("grdNames", inner, dtaNameData, nullptr,
                        {{"ID", "ID", false}, {"Name", "Name"}, {"OCCASION", "OCCASION", false}});
    // Column 1 is Name, since the hidden ID counts as column 0. The same index is used for the
    // drop-down list below.
    grdNames->columns()[1].dropDownTyping = true;
    grdNames->applyColumns();
    // A snapshot is a read-only copy, which is enough for a list that only offers names to choose
    // from.
    dtaListName->setRecordsetType(dao::dbOpenSnapshot);
    grdNames->setDropDownControl(1, dtaListName, QStringLiteral("Name"));
    // The bar carries the object name of the data control it moves, not that of its own member, so
    // a style or lookup by name has to use dtaOccasionData.
    dtaOccasionDataBar = new DataNavigator(dtaOccasionData, inner);
    dtaOccasionDataBar->setObjectName(QStringLiteral("dtaOccasionData"));
    // The parts of the panel are kept as members because applyLayout passes them on again each
    // time the panel's width may have changed.
    const ColumnSearch search = AddColumnSearch(inner);
    panSearch = search.panSearch;
    txtSearch = search.txtSearch;
    txtSearch->setText(QStringLiteral(" enter search text"));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    cmdPrevious = search.cmdPrevious;
    cmdNext = search.cmdNext;
    // Each finder is tied to one data control and one field: occasions by their text, cards by
    // their sort name. As members they are destroyed before the window's child objects, so they
    // never outlive the data controls they were given.
    occasionFinder_ = std::make_unique<RecordFinder>(*dtaOccasionData, QStringLiteral("OCCASION"));
    cardFinder_ = std::make_unique<RecordFinder>(*dtaCards, QStringLiteral("SORTNAME"));
}

// Creates the gift, stocking, comments and card pages, then the input rules. It must run after
// buildHeader, because the rules are attached to txtNames and txtOccasion.
void frmGifts::buildPages() {
    picGifts = AddTabPage(inner, "picGifts");
    grdGifts = makeItemGrid("grdGifts", picGifts, dtaGift, "GIFTS", "NAME");
    picStocking = AddTabPage(inner, "picStocking");
    grdStockings = makeItemGrid("grdStockings", picStocking, dtaStockingData,
                                "STOCKING STUFFER GIFTS", "Name");
    picReview = AddTabPage(inner, "picReview");
    TB = new RichTextToolbar(picReview);
    TB->setObjectName(QStringLiteral("TB"));
    TB->move(twipsToPixels(30), 0);
    txtComments = new RichTextBox(picReview);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    // Only a starting place. Positions are in twips, 1440 to the inch, so 300 twips are 20 pixels
    // at 96 dots per inch; applyLayout moves the box lower when the toolbar needs more.
    txtComments->move(twipsToPixels(30), twipsToPixels(300));
    buildCards();
    // Starts hidden and empty. A picture set on it later is stretched to whatever size applyLayout
    // gives the label, without keeping its proportions.
    picInfo = makeLabel(QString(), inner, "picInfo");
    picInfo->setScaledContents(true);
    picInfo->hide();
    // Each call returns the rules object, so several rules for one box can be chained. Names and
    // occasions are both limited to 100 typed characters, while the quote rule applies to names
    // alone.
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    rules_->focusColours(txtNames).backQuotes(txtNames).typingLimit(txtNames, 100);
    rules_->focusColours(txtOccasion).typingLimit(txtOccasion, 100);
    rules_->focusColours(txtComments);
}

// Creates the card page: the list on one side and, in a frame, the address boxes bound to the
// current card.
void frmGifts::buildCards() {
    picCards = AddTabPage(inner, "picCards");
    grdCards = makeGrid("grdCards", picCards, dtaCards, nullptr,
                        {{"ID", "ID", false}, {"SORTNAME", "Sort Name"}});
    // The source is the whole CARD table, as cards do not depend on the occasion or name on view.
    dtaCards->setRecordSource(QStringLiteral("CARD"));
    fraPostalAddress = new QGroupBox(QStringLiteral(" Mailing Name and Address  "), picCards);
    fraPostalAddress->setObjectName(QStringLiteral("fraPostalAddress"));
    // One row of the table below: a box, its label, the field it is bound to and its place. There
    // is no height because all boxes share the same one.
    struct Box {
        QWidget* box;
        const char* name;
        const char* caption;
        const char* field;
        double left, top, width; // twips inside the frame
    };
    const auto line = [this](const char* name) {
        auto* box = new QLineEdit(fraPostalAddress);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    // The user may type a place that is not in the list. NoInsert keeps such a text out of the
    // choices, which FillLists fills; it stays only in the box.
    const auto places = [this](const char* name) {
        auto* box = new QComboBox(fraPostalAddress);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    };
    txtDisplayName = line("txtDisplayName");
    txtName = line("txtName");
    txtMailingAddressStreet = line("txtMailingAddressStreet");
    txtMailingPOBox = line("txtMailingPOBox");
    cboMailingAddressCity = places("cboMailingAddressCity");
    cboMailingAddressCity->setToolTip(QStringLiteral(" Home City or Town "));
    txtMailingPostalCode = line("txtMailingPostalCode");
    cboMailingAddressState = places("cboMailingAddressState");
    cboMailingAddressCountry = places("cboMailingAddressCountry");
    // Mind the crossed names: txtDisplayName holds the field Name, while txtName holds SORTNAME.
    // The table copies the pointers, so it has to come after all eight boxes have been created.
    const Box boxes[] = {
        {txtDisplayName, "lblDisplayName", "Display Name", "Name", 1300, 300, 2500},
        {txtName, "lblSortName", "Sort Name", "SORTNAME", 5100, 300, 2600},
        {txtMailingAddressStreet, "lblStreet", "Street", "MailingAddressStreet", 1300, 660, 2500},
        {txtMailingPOBox, "lblPOBox", "PO Box", "MailingAddressPostOfficeBox", 5100, 660, 2600},
        {cboMailingAddressCity, "lblCity", "City/Town", "MailingAddressCity", 1300, 1020, 2500},
        {txtMailingPostalCode, "lblPostalCode", "P/Code", "MailingAddressPostalCode", 5100, 1020,
         1200},
        {cboMailingAddressState, "lblState", "State/Province", "MailingAddressState", 1300, 1380,
         2500},
        {cboMailingAddressCountry, "lblCountry", "Country", "MailingAddressCountry", 5100, 1380,
         2600},
    };
    for (const Box& b : boxes) {
        QLabel* label = makeLabel(QLatin1String(b.caption), fraPostalAddress, b.name);
        // The label ends 50 twips before its box: for a box at 1300 it runs from 50 to 1250. In
        // the right half, a box at 5100 has its label from 3850, just past the left box, which
        // ends at 3800. Being 255 high and 30 lower, it is centred on the 315 of the box.
        label->setGeometry(twipsRect(b.left - 1250, b.top + 30, 1200, 255));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b.box->setGeometry(twipsRect(b.left, b.top, b.width, 315));
        dtaCards->bind(b.box, QLatin1String(b.field));
    }
    // Shows the stored MailingAddress field as it is; it is not put together from the boxes above.
    lblMailingAddress = makeLabel(QString(), fraPostalAddress, "lblMailingAddress");
    lblMailingAddress->setGeometry(twipsRect(100, 1740, 3700, 285));
    dtaCards->bind(lblMailingAddress, QStringLiteral("MailingAddress"));
    cmdImport = AddNamedButton(fraPostalAddress, "cmdImport", QStringLiteral("Import"),
                               " Imports all identified Christmas Cards from Contacts ");
    // The buttons of this row are 50 twips apart: labels 3900 to 5100, envelope 5150 to 6350,
    // import 6400 to 7300, new card from 7350. Widening one means moving those to its right.
    cmdImport->setGeometry(twipsRect(6400, 1700, 900, 315));
    cmdNew = pictureButton(fraPostalAddress, "cmdNew", QStyle::SP_FileIcon,
                           " Creates a new card address ");
    cmdNew->setGeometry(twipsRect(7350, 1700, 400, 315));
    cmdLabels = AddNamedButton(fraPostalAddress, "cmdLabels", QStringLiteral(" Print Labels "),
                               " Prints a envelope address ");
    cmdLabels->setGeometry(twipsRect(3900, 1700, 1200, 315));
    cmdEnvelope = AddNamedButton(fraPostalAddress, "cmdEnvelope", QStringLiteral(" Print Envelope"),
                                 " Prints a envelope address ");
    cmdEnvelope->setGeometry(twipsRect(5150, 1700, 1200, 315));
}

// The title starts empty. None of the headings and lists made here is placed by applyLayout; on
// the summary tab Form_Resize calls DrawBudgetSummary after each arrangement.
void frmGifts::buildSummary() {
    picSummary = AddTabPage(inner, "picSummary");
    lblOccasion0 = headingLabel("", picSummary, "lblOccasion0", 11.25);
    lblGifts = headingLabel("GIFTS", picSummary, "lblGifts", 9.75);
    lblStockings = headingLabel("STOCKINGS", picSummary, "lblStockings", 9.75);
    lblTotals = headingLabel("TOTALS", picSummary, "lblTotals", 9.75);
    lvGifts = summaryList(picSummary, "lvGifts");
    lvStockings = summaryList(picSummary, "lvStockings");
    lvSummary = summaryList(picSummary, "lvSummary");
}

// All six buttons must exist before the constructor's first applyLayout, which places them.
void frmGifts::buildButtons() {
    cmdUpdate = AddNamedButton(inner, "cmdUpdate", QStringLiteral("Save"),
                               " Updates and Saves this Record ");
    cmdPrint = AddNamedButton(inner, "cmdPrint", QStringLiteral("Print"), " Prints this Record ");
    cmdInfo = AddNamedButton(inner, "cmdInfo", QStringLiteral("Info"),
                             " Displays relevant information on this module ");
    cmdWeb = AddNamedButton(inner, "cmdWeb", QStringLiteral("Internet"),
                            " Views this record in your web browser ");
    cmdCalendar = AddNamedButton(inner, "cmdCalendar", QStringLiteral("Calendar"),
                                 " Calendar with handy printout ");
    cmdCalculator = AddNamedButton(inner, "cmdCalculator", QStringLiteral("Calculator"),
                                   " Calculator including Metric Converter ");
}

// Starts from the design values on each call, so changes of size do not add up from one pass to
// the next. Apart from the measured size, only the data control's width is carried over.
GiftsLayout frmGifts::currentLayout() const {
    GiftsLayout s = GiftsDesign();
    // Measured on the inner widget and not on the window, which leaves out the menu bar just as
    // the design height does.
    s.scaleWidth = pixelsToTwips(inner->width());
    s.scaleHeight = pixelsToTwips(inner->height());
    // Each pass starts from the data control's width the last one left.
    s.dtaOccasionData.width = listButtonWidth_;
    return s;
}

// When ArrangeGifts returns false, the controls stay where they are and the stored width is not
// touched.
void frmGifts::Form_Resize() {
    GiftsLayout layout = currentLayout();
    if (!ArrangeGifts(layout, isMinimized()))
        return;
    applyLayout(layout);
    // The summary is redrawn only while its tab is in front.
    if (TabStrip1->currentIndex() + 1 == SummaryPage)
        DrawBudgetSummary();
}

// Moves the controls to a finished arrangement, given in twips, and then corrects what depends on
// real pixel sizes: the toolbar, the tab strip and the grid columns. These corrections start from
// the positions just set, so they must follow placeAtBoxes.
void frmGifts::applyLayout(const GiftsLayout& s) {
    // Not drawn while it moves; hiding the window would unmap it.
    setUpdatesEnabled(false);
    // Kept for currentLayout, which feeds it into the next pass.
    listButtonWidth_ = s.dtaOccasionData.width;
    placeAtBoxes({
        {TabStrip1, &s.TabStrip1},
        {lblOccasion1, &s.lblOccasion1},
        {txtOccasion, &s.txtOccasion},
        {lblBudget, &s.lblBudget},
        {txtBudget, &s.txtBudget},
        {lblName, &s.lblName},
        {txtNames, &s.txtNames},
        {lblSingleBudget, &s.lblSingleBudget},
        {txtIndividualBudget, &s.txtIndividualBudget},
        {cmdDeleteOccasion, &s.cmdDeleteOccasion},
        {cmdNewOccasion, &s.cmdNewOccasion},
        {cmdNewName, &s.cmdNewName},
        {cmdDeleteName, &s.cmdDeleteName},
        {cmdColor, &s.cmdColor},
        {cmdUpdate, &s.cmdUpdate},
        {cmdPrint, &s.cmdPrint},
        {cmdInfo, &s.cmdInfo},
        {cmdWeb, &s.cmdWeb},
        {cmdCalendar, &s.cmdCalendar},
        {cmdCalculator, &s.cmdCalculator},
        {lblID, &s.lblID},
        {lblIDNum, &s.lblIDNum},
        {panSearch, &s.panSearch},
        {dtaOccasionDataBar, &s.dtaOccasionData},
        {picStocking, &s.picStocking},
        {picSummary, &s.picSummary},
        {picCards, &s.picCards},
        {picReview, &s.picReview},
        {picGifts, &s.picGifts},
        {grdGifts, &s.grdGifts},
        {grdStockings, &s.grdStockings},
        {txtComments, &s.txtComments},
        {grdOccasion, &s.grdOccasion},
        {grdNames, &s.grdNames},
        {grdCards, &s.grdCards},
        {fraPostalAddress, &s.fraPostalAddress},
        {picInfo, &s.picInfo},
    });
    PlaceColumnSearch({panSearch, txtSearch, cmdPrevious, cmdNext}, s.panSearch.width);
    // The comments start under the toolbar, however tall its buttons are.
    TB->resize(TB->sizeHint());
    const int underToolbar = TB->y() + TB->height();
    // The lower edge stays put: with a toolbar ending at 30 and a box at 20 that is 200 high, the
    // box moves to 30 and shrinks to 190. The height stops at 0 when the page is too low.
    if (txtComments->y() < underToolbar)
        txtComments->setGeometry(
            txtComments->x(), underToolbar, txtComments->width(),
            std::max(0, txtComments->height() - (underToolbar - txtComments->y())));
    // The tab strip shows all its captions where the page leaves the room.
    TabStrip1->resize(std::min(std::max(TabStrip1->width(), TabStrip1->sizeHint().width()),
                               twipsToPixels(s.pageWidth) - cmdColor->width()),
                      TabStrip1->height());
    // The occasion and name columns fill their grids' width but the selector's.
    for (DataGrid* grid : {grdOccasion, grdNames})
        grid->view()->horizontalHeader()->resizeSection(1,
                                                        twipsToPixels(s.grdOccasion.width - 750));
    grdCards->view()->horizontalHeader()->resizeSection(1, twipsToPixels(s.grdCards.width - 750));
    // Cost, Purchased and Wrapped take 14, 14 and 13 percent, and Gift gets what is left after 750
    // twips. A width of 10000 gives 1400, 1400 and 1300, leaving 5150 for Gift. The remainder is
    // worked out in pixels from the rounded widths, so rounding adds no stray pixels, and it never
    // drops below 0 in a narrow grid.
    const auto itemColumns = [](DataGrid* grid, double width) {
        QHeaderView* header = grid->view()->horizontalHeader();
        const int cost = twipsToPixels(width * 0.14);
        const int purchased = twipsToPixels(width * 0.14);
        const int wrapped = twipsToPixels(width * 0.13);
        header->resizeSection(2, cost);
        header->resizeSection(3, purchased);
        header->resizeSection(4, wrapped);
        header->resizeSection(1,
                              std::max(0, twipsToPixels(width - 750) - cost - purchased - wrapped));
    };
    itemColumns(grdGifts, s.grdGifts.width);
    itemColumns(grdStockings, s.grdGifts.width);
    // Every way through this method has to reach this line, since the window is not repainted
    // while updates are off.
    setUpdatesEnabled(true);
}

QString frmGifts::occasion() const {
    // The row is checked first, so text left in the box without a record does not count as an
    // occasion. With a row, the result is the text on screen, including an edit not yet saved.
    return dtaOccasionData->hasCurrentRow() ? txtOccasion->text() : QString();
}

QString frmGifts::name() const {
    // Same rule as for the occasion: no current row gives an empty text, otherwise the box as it
    // stands.
    return dtaNameData->hasCurrentRow() ? txtNames->text() : QString();
}

double frmGifts::budget() const {
    try {
        // Reads the box and not the record, so a budget typed but not saved already counts. Only a
        // VbError is turned into 0; other exceptions pass through to the caller.
        return txtBudget->value().toDouble();
    } catch (const VbError&) {
        return 0;
    }
}
