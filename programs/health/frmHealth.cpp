/*
 * Builds the main window's widgets and joins them to six data controls; no database is opened
 * here, as Form_Load does that. The constructor makes the data controls first, because the
 * navigators, the album page and the finder take them as arguments. The current person travels
 * through dtaHealth: its bound widgets show the row, its Reposition signal runs
 * dtaHealth_Reposition, and currentId reads the number back from the bound ID label. The other
 * controls' queries and the new grid rows depend on that number, so the label must stay bound to
 * ID.
 */
#include "programs/health/frmHealth.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/health/HealthLayout.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordButtonRow.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordSettings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

namespace {

// The five tabs, numbered from 1 as ShowInfo takes them.
constexpr const char* kTabCaptions[] = {" Notes ", " Weight Records ", " Doctors Visits",
                                        "Innoculations", "Pictures"};

// A row of the button table below. A null click leaves the button unconnected in buildButtons'
// loop, for those wired separately.
struct ButtonDesign {
    const char* name;
    const char* caption;
    const char* tip;
    void (frmHealth::*click)();
};

// In HealthButtonOrder: the row from the right edge leftwards. Thumbs is
// wired with the pictures; Info, Calendar, Calculator and Print below.
constexpr ButtonDesign kButtons[] = {
    {"cmdNew", "New", " Creates a new blank record ", &frmHealth::cmdNew_Click},
    {"cmdDelete", "Delete", " Deletes this record ", &frmHealth::cmdDelete_Click},
    {"cmdUpdate", "Save", " Updates and Saves this Record ", &frmHealth::cmdUpdate_Click},
    {"cmdView", "View", " View on Browser ", &frmHealth::PrintHealthNotesReport},
    {"cmdInfo", "Info", " Displays relevant information on this module ", nullptr},
    {"cmdThumbnails", "Thumbs", " Displays thumbnail images of any pictures ", nullptr},
    {"cmdCalendar", "Calendar", " Calendar with handy printout ", nullptr},
    {"cmdCalculator", "Calculator", " Calculator including Metric Converter ", nullptr},
    {"cmdMeal", "Meal Plan", " Displays relevant information on this module ",
     &frmHealth::cmdMeal_Click},
    {"cmdShow", "Weight", " Meal Planner Print Preview ", &frmHealth::WriteWeightPage},
    {"cmdPrint", "Print", " Prints this Record ", nullptr},
};

// The page fills its own background because applyLayout gives the four pages made here the same
// box, one over another.
QWidget* page(const char* name, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QLatin1String(name));
    area->setAutoFillBackground(true);
    return area;
}

} // namespace

frmHealth::frmHealth(QWidget* parent)
    : QMainWindow(parent), RecordMenuCommands(*this, QStringLiteral("O")) {
    setObjectName(QStringLiteral("frmHealth"));
    setCentralWidget(new QWidget(this));
    dtaHealth = new DataControl(this);
    dtaGeneral = new DataControl(this);
    dtaVisits = new DataControl(this);
    dtaInjections = new DataControl(this);
    dtaWeight = new DataControl(this);
    dtaHealthInfoData = new DataControl(this);
    for (DataControl* control : {dtaHealth, dtaGeneral})
        control->setCaption(QStringLiteral("<Previous ------- Next>"));
    // The order of these calls matters: buildGrids puts its grids on the pages from buildPages,
    // bindPerson binds txtNotes from there too, and wireGrids connects grids that must already
    // exist.
    buildWindow();
    buildPages();
    buildGrids();
    buildButtons();
    buildMenus();
    bindPerson();
    wireGrids();
    wirePictures();
    // Form_Load starts this timer. It fires once, when control is back in the event loop, so the
    // tree and the lists are filled after the load has returned.
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmHealth::Timer3_Timer);
    const HealthLayout design = HealthDesign();
    // The design height leaves out the menu bar, so the bar's own height is added to keep the
    // whole design area visible.
    resize(twipsToPixels(HealthDesignWidth),
           twipsToPixels(HealthDesignHeight) + menuBar()->sizeHint().height());
    // Qt holds back the resize event of a window not yet shown, so the design layout is applied
    // directly and the widgets have a place before the first Form_Resize.
    applyLayout(design);
}

frmHealth::~frmHealth() = default;

void frmHealth::buildWindow() {
    QWidget* area = centralWidget();
    panName = new QWidget(area);
    lblName = new QLabel(QStringLiteral("Name"), panName);
    lblName->setGeometry(twipsRect(60, 30, 600, 255));
    txtName = new QLineEdit(panName);
    txtName->setObjectName(QStringLiteral("txtName"));
    LimitCharacters(txtName, 100);
    lblID = new QLabel(QStringLiteral("ID #"), area);
    lblIDNum = new QLabel(area);
    lblPictureFile = new BoundLabel(area);
    // Hidden because it only carries the row's FILENAME, which dtaHealth_Reposition reads into
    // SelectedFilePath.
    lblPictureFile->hide();
    const RecordPicture picture = AddRecordPicture(area);
    picImage = picture.picImage;
    picHidden = picture.picHidden;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    picImage->setAutoFillBackground(true);
    // Both labels are children of the picture box, so they lie on top of it and move with it.
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo2 =
        new QLabel(QStringLiteral("Please refer this software to your friends and business "
                                  "acquaintances"),
                   picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    for (QLabel* label : {lblPicInfo1, lblPicInfo2})
        label->setWordWrap(true);

    TreeView = new FlatTreeView(area);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    connect(TreeView, &FlatTreeView::nodeClicked, this,
            [this](int node) { TreeView_NodeClick(node); });
    cmdColor = new QPushButton(QStringLiteral("C"), area);
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    connect(cmdColor, &QPushButton::clicked, this, &frmHealth::cmdColor_Click);
    cmdSlideShow = new QPushButton(QStringLiteral("S"), area);
    cmdSlideShow->setToolTip(QStringLiteral(" Click to View Slide Show "));
    cmdAll = new QPushButton(QStringLiteral("All"), area);
    cmdAll->setToolTip(QStringLiteral(" Display the Contacts alphabetically "));
    connect(cmdAll, &QPushButton::clicked, this, &frmHealth::cmdAll_Click);
    dtaHealthBar = new DataNavigator(dtaHealth, area);
    dtaGeneralBar = new DataNavigator(dtaGeneral, area);
    const ColumnSearch search = AddColumnSearch(area);
    panSearch = search.panSearch;
    txtSearch = search.txtSearch;
    cmdPrevious = search.cmdPrevious;
    cmdNext = search.cmdNext;
    connect(txtSearch, &QLineEdit::returnPressed, this, &frmHealth::txtSearch_Enter);
    txtSearch->installEventFilter(this);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmHealth::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmHealth::cmdNext_Click);
    // Members are destroyed before the QObject base deletes its children, so the finder goes
    // before the dtaHealth it was given.
    finder_ = std::make_unique<RecordFinder>(*dtaHealth, QStringLiteral("USERNAME"));
}

void frmHealth::buildPages() {
    QWidget* area = centralWidget();
    TabStrip1 = new QTabBar(area);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    for (const char* caption : kTabCaptions)
        TabStrip1->addTab(QLatin1String(caption));
    // Connected after the tabs are added: the first addTab makes tab 0 current and emits
    // currentChanged, which would call ShowInfo while the pages are still null. The index counts
    // from 0 and ShowInfo from 1, so tab 1 asks for page 2.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
    picNotes = page("picNotes", area);
    picWeight = page("picWeight", area);
    picVisits = page("picVisits", area);
    picInjections = page("picInjections", area);
    picPictures = new AlbumPage(dtaGeneral, area, 10);
    picPictures->setAutoFillBackground(true);
    lblInfo = new QLabel(QStringLiteral("Click on the Heading to Sort the Data "), picVisits);
    lblInfo->setGeometry(twipsRect(200, 60, 4000, 255));
    TB = new RichTextToolbar(picNotes);
    TB->setObjectName(QStringLiteral("TB"));
    txtNotes = new RichTextBox(picNotes);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // A scroll area's mouse events go to its viewport, so a filter on the box itself would miss
    // them.
    txtNotes->viewport()->installEventFilter(this);
    txtNotes->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    rules_->focusColours(txtNotes).backQuotes(txtNotes);
}

// Walks the table and the button array by one index, so kButtons needs an entry for each of the 11
// places. The named pointers below and the boxes in applyLayout go by the same positions: moving
// an entry in the table means moving its number here as well.
void frmHealth::buildButtons() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonDesign& design = kButtons[i];
        buttons[i] =
            AddNamedButton(centralWidget(), design.name, QLatin1String(design.caption), design.tip);
        if (design.click)
            connect(buttons[i], &QPushButton::clicked, this, design.click);
    }
    cmdNew = buttons[0];
    cmdDelete = buttons[1];
    cmdUpdate = buttons[2];
    cmdView = buttons[3];
    cmdInfo = buttons[4];
    cmdThumbnails = buttons[5];
    cmdCalendar = buttons[6];
    cmdCalculator = buttons[7];
    cmdMeal = buttons[8];
    cmdShow = buttons[9];
    cmdPrint = buttons[10];
    connectCommandButtons(cmdInfo, cmdCalendar, cmdCalculator);
    // Typed rows are written before the report runs; when a grid refuses its row, nothing is
    // printed.
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (saveGrids())
            PrintVisitsReport(currentId(), txtName->text());
    });
}

void frmHealth::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuSetup = addMenuItem(*file, QStringLiteral("Setup"), "mnuSetup",
                           &RecordMenuCommands::mnuSetup_Click);
    addToolsMenu();
}

void frmHealth::bindPerson() {
    dtaHealth->bind(txtName, QStringLiteral("USERNAME"));
    dtaHealth->bind(lblIDNum, QStringLiteral("ID"));
    dtaHealth->bind(lblPictureFile, QStringLiteral("FILENAME"));
    dtaHealth->bind(txtNotes, QStringLiteral("NOTES"));
    // Connected before wireGrids adds its own Reposition handler. Qt calls slots in the order of
    // connection, so the detail rows are queried again before the grids are told whether they may
    // take new rows.
    connect(dtaHealth, &DataControl::Reposition, this, &frmHealth::dtaHealth_Reposition);
    // Moving among the general-health rows of one person reloads the pictures without a change of
    // person.
    connect(dtaGeneral, &DataControl::Reposition, this, &frmHealth::LoadOtherPics);
}

// Reads the bound label, so it follows the row on view: " 42 " gives 42. Empty text, or text that
// is no whole number, gives 0, which callers take as no person.
int frmHealth::currentId() const {
    return lblIDNum->text().trimmed().toInt();
}
