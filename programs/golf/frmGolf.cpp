/*
 * Builds the golfer window: the data controls first, then the tree, tabs, pages, buttons and menus
 * around them, and last the bindings and the design layout. No database is opened here; Form_Load
 * does that later. Afterwards dtaSport fills the bound golfer fields, and its Reposition signal
 * leads to dtaSport_Reposition, which brings the album and the rounds' query to the new golfer.
 * lblIDNum is more than a display: currentId reads the golfer's ID back from its text, and the
 * queries by golfer rest on it.
 */
#include "programs/golf/frmGolf.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/golf/GolfLayout.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/ModulesMenu.h"
#include "shared/template/RecordButtonRow.h"
#include "shared/template/RecordSettings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

namespace {

// The three pages, numbered from 1 as ShowInfo takes them.
constexpr const char* kTabCaptions[] = {" Other ", " Scores ", "Pictures"};

// The look of one button and the method its click runs. A null click makes buildButtons skip the
// connection.
struct ButtonDesign {
    const char* name;
    const char* caption;
    const char* tip;
    void (frmGolf::*click)();
};

// In GolfButtonOrder: the row from the right edge leftwards. Info, Calendar
// and Calculator are wired with the shared commands.
constexpr ButtonDesign kButtons[] = {
    {"cmdNew", "New", " Creates a new blank record ", &frmGolf::cmdNew_Click},
    {"cmdDelete", "Delete", " Deletes this record ", &frmGolf::cmdDelete_Click},
    {"cmdUpdate", "Save", " Updates and Saves this Record ", &frmGolf::cmdUpdate_Click},
    {"cmdScores", "Print Scores", " Prints the Golf Scores ", &frmGolf::PrintGolfScores},
    {"cmdInfo", "Info", " Displays relevant information on this module ", nullptr},
    {"cmdThumbnails", "Thumbs", " Displays thumbnail images of any pictures ",
     &frmGolf::cmdThumbnails_Click},
    {"cmdCalendar", "Calendar", " Calendar with handy printout ", nullptr},
    {"cmdCalculator", "Calculator", " Calculator including Metric Converter ", nullptr},
    {"cmdImportAll", "Import", " Import all of the pictures from a selected folder ",
     &frmGolf::cmdImportAll_Click},
};

// The other programs of the suite, as the Modules menu lists them.
constexpr ModuleProgram kModulePrograms[] = {
    {"Accounts", "VelmoAccounts"}, {"Books", "VelmoBooks"},     {"Contacts", "VelmoContacts"},
    {"Gardening", "VelmoGarden"},  {"Health", "VelmoHealth"},   {"Inventory", "VelmoAssets"},
    {"Movies", "VelmoMovies"},     {"Music", "VelmoMusic"},     {"Profile", "VelmoProfile"},
    {"Recipes", "VelmoRecipes"},   {"Vehicle", "VelmoVehicle"},
};

// Makes an empty page. A child widget paints no background of its own by default, so without the
// fill the page colour set by GetColours would not show.
QWidget* page(const char* name, QWidget* parent) {
    auto* area = new QWidget(parent);
    area->setObjectName(QLatin1String(name));
    area->setAutoFillBackground(true);
    return area;
}

// Places a label by twips relative to its parent, with a fixed height of 255. The parent owns it,
// so callers may drop the returned pointer.
QLabel* caption(const char* text, QWidget* parent, double left, double top, double width) {
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setGeometry(twipsRect(left, top, width, 255));
    return label;
}

// Makes a named edit box limited to the given number of characters. It has no geometry yet:
// buildPages sets that for the club and the handicap.
QLineEdit* box(const char* name, int length, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    LimitCharacters(edit, length);
    return edit;
}

} // namespace

frmGolf::frmGolf(QWidget* parent)
    : QMainWindow(parent), RecordMenuCommands(*this, QStringLiteral("Q")) {
    setObjectName(QStringLiteral("frmGolf"));
    // With its file gone the grid takes its design layout again.
    reloadGridLayout = [this] { DesignGridLayout(); };
    setCentralWidget(new QWidget(this));
    // The data controls come before the build methods, because the navigators and the album page
    // are constructed with pointers to them.
    dtaSport = new DataControl(this);
    dtaPersonal = new DataControl(this);
    dtaGolf = new DataControl(this);
    dtaCourses = new DataControl(this);
    for (DataControl* control : {dtaSport, dtaPersonal, dtaGolf, dtaCourses})
        control->setCaption(QStringLiteral("<Previous ------- Next>"));
    // A DAO snapshot is a fixed copy of the rows that cannot be edited.
    dtaCourses->setRecordsetType(dao::dbOpenSnapshot);
    // The order matters: buildPages creates the grid that buildScoreGrid sets up, and bindGolfer
    // needs the name box of buildWindow as well as the fields of buildPages.
    buildWindow();
    buildPages();
    buildButtons();
    buildMenus();
    buildScoreGrid();
    bindGolfer();
    // Fires once, 1 ms after Form_Load starts it, when the event loop is next free.
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmGolf::Timer3_Timer);
    // The menu bar takes its height out of the window's, so its size hint is added to the design
    // height. The menus must exist by now for the hint to count them.
    resize(twipsToPixels(GolfDesignWidth),
           twipsToPixels(GolfDesignHeight) + menuBar()->sizeHint().height());
    applyLayout(GolfDesign());
}

// The widgets and data controls are children of the window or of its areas, so Qt deletes them
// with it.
frmGolf::~frmGolf() = default;

void frmGolf::buildWindow() {
    QWidget* area = centralWidget();
    TreeView = new FlatTreeView(area);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    connect(TreeView, &FlatTreeView::nodeClicked, this, &frmGolf::TreeView_NodeClick);
    dtaSportBar = new DataNavigator(dtaSport, area);
    dtaPersonalBar = new DataNavigator(dtaPersonal, area);

    cmdColor = AddNamedButton(area, "cmdColor", QStringLiteral("C"), " Change Page Colour ");
    cmdSlideShow =
        AddNamedButton(area, "cmdSlideShow", QStringLiteral("S"), " Click to View Slide Show ");
    cmdLayout = AddNamedButton(area, "cmdLayout", QStringLiteral("L"), " Save Grid Layout ");
    cmdGridFont = AddNamedButton(area, "cmdGridFont", QStringLiteral("F"), " Grid Font Selection ");
    cmdHeadFont = AddNamedButton(area, "cmdHeadFont", QStringLiteral("H"), " Head Font Selection ");
    connect(cmdColor, &QPushButton::clicked, this, &frmGolf::cmdColor_Click);
    connect(cmdSlideShow, &QPushButton::clicked, this, &frmGolf::cmdSlideShow_Click);
    connect(cmdLayout, &QPushButton::clicked, this, &frmGolf::cmdLayout_Click);
    connect(cmdGridFont, &QPushButton::clicked, this, &frmGolf::cmdGridFont_Click);
    connect(cmdHeadFont, &QPushButton::clicked, this, &frmGolf::cmdHeadFont_Click);

    panName = new QWidget(area);
    panName->setObjectName(QStringLiteral("panName"));
    caption("Name", panName, 60, 50, 600);
    txtName = box("txtName", 100, panName);

    TabStrip1 = new QTabBar(area);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    for (const char* text : kTabCaptions)
        TabStrip1->addTab(QLatin1String(text));
    // Connected only after the tabs are added: the first addTab already changes the current index,
    // and ShowInfo would then run before the pages exist. Tab indexes start at 0 and pages at 1,
    // so the Scores tab, index 1, opens page 2.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
}

void frmGolf::buildPages() {
    QWidget* area = centralWidget();
    picNotes = page("picNotes", area);
    caption("ID #", picNotes, 100, 60, 500);
    lblIDNum = new QLabel(picNotes);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    lblIDNum->setGeometry(twipsRect(700, 60, 1500, 255));
    caption("Home Golf Club", picNotes, 100, 360, 2600);
    txtClub = box("txtClub", 100, picNotes);
    txtClub->setGeometry(twipsRect(100, 615, 2600, 315));
    caption("Current Handicap", picNotes, 100, 1000, 2600);
    txtHandicap = box("txtHandicap", 4, picNotes);
    txtHandicap->setGeometry(twipsRect(100, 1255, 1200, 315));
    // Never seen: it is bound to FILENAME and so carries the picture path of the current row,
    // which dtaSport_Reposition copies to SelectedFilePath.
    lblPictureFile = new BoundLabel(picNotes);
    lblPictureFile->hide();

    const RecordPicture mainPicture = AddRecordPicture(picNotes);
    picImage = mainPicture.picImage;
    picHidden = mainPicture.picHidden;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    picImage->setCursor(Qt::PointingHandCursor);
    connect(picImage, &PictureBox::clicked, this, &frmGolf::GetFilePath);
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setAlignment(Qt::AlignCenter);
    lblPicInfo2 =
        new QLabel(QStringLiteral("Please refer this software to your friends"), picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    lblPicInfo2->setWordWrap(true);
    lblPicInfo2->setAlignment(Qt::AlignCenter);
    // The two labels lie on top of the picture. Mouse events over them go to picImage beneath, so
    // a click on the text opens the file choice too.
    for (QLabel* label : {lblPicInfo1, lblPicInfo2})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    txtNotes = new RichTextBox(picNotes);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // Both objects are watched because in a Qt scroll area the mouse events arrive at the viewport
    // and the key events at the widget itself.
    txtNotes->viewport()->installEventFilter(this);
    txtNotes->installEventFilter(this);
    txtNotes->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    // A child of the central area, not of picNotes, so hiding the notes page does not hide it;
    // ShowInfo shows and hides it on its own.
    TB = new RichTextToolbar(area);
    TB->setObjectName(QStringLiteral("TB"));

    picScores = page("picScores", area);
    grdSport = new DataGrid(picScores);
    grdSport->setObjectName(QStringLiteral("grdSport"));

    picPictures = new AlbumPage(dtaPersonal, area, AlbumPage::MaxSlots);
    picPictures->setAutoFillBackground(true);
    lblPicIdNum = new BoundLabel(picPictures);
    lblPicIdNum->hide();
    connect(picPictures, &AlbumPage::slotClicked, this, &frmGolf::imgOther_Click);
    // Remembers that a sort number was touched for the shown golfer; dtaSport_Reposition clears
    // the mark when the golfer changes.
    connect(picPictures, &AlbumPage::sortNumberKeyDown, this, [this] { AlbumChanged = true; });
    connect(picPictures, &AlbumPage::captionDoubleClicked, this, &frmGolf::txtCaption_DblClick);

    rules_ = new FieldRules(this, DefaultColour, EditColour);
    for (QWidget* input : {static_cast<QWidget*>(txtName), static_cast<QWidget*>(txtClub),
                           static_cast<QWidget*>(txtHandicap)})
        rules_->focusColours(input);
    rules_->focusColours(txtNotes).backQuotes(txtNotes);
    // An entry of txtCaption may be null and is then passed over.
    for (QLineEdit* text : picPictures->txtCaption)
        if (text)
            rules_->focusColours(text);
}

// Makes the buttons from kButtons and then gives them their names by position. The table, the size
// of the array and the assignments below must change together: a row inserted at index 2 would
// make cmdUpdate point at the new button, and the loop runs as far as the array, not the table.
void frmGolf::buildButtons() {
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
    cmdScores = buttons[3];
    cmdInfo = buttons[4];
    cmdThumbnails = buttons[5];
    cmdCalendar = buttons[6];
    cmdCalculator = buttons[7];
    cmdImportAll = buttons[8];
    // Comes after the assignments, since the pointers are passed as they stand at this moment.
    connectCommandButtons(cmdInfo, cmdCalendar, cmdCalculator);
}

void frmGolf::buildMenus() {
    mnuModules = AddModulesMenu(*menuBar(), kModulePrograms);
    mnuSetup = addMenuItem(*menuBar(), QStringLiteral("Setup"), "mnuSetup",
                           &RecordMenuCommands::mnuSetup_Click);
    addToolsMenu();
}

// Ties the fields to their columns and then listens for row changes. Both lblIDNum and
// lblPictureFile have to be filled when dtaSport_Reposition runs, because it takes the ID and the
// picture path from their texts.
void frmGolf::bindGolfer() {
    dtaSport->bind(txtName, QStringLiteral("USERNAME"));
    dtaSport->bind(lblIDNum, QStringLiteral("ID"));
    dtaSport->bind(txtHandicap, QStringLiteral("HANDICAP"));
    dtaSport->bind(txtClub, QStringLiteral("CLUB"));
    dtaSport->bind(lblPictureFile, QStringLiteral("FILENAME"));
    dtaSport->bind(txtNotes, QStringLiteral("NOTES"));
    // The album row's own golfer ID, kept in a hidden label beside the one of dtaSport.
    dtaPersonal->bind(lblPicIdNum, QStringLiteral("IDNUM"));
    connect(dtaSport, &DataControl::Reposition, this, &frmGolf::dtaSport_Reposition);
    connect(dtaPersonal, &DataControl::Reposition, this, &frmGolf::LoadOtherPics);
}

// Reads the ID from the bound label rather than from the recordset. An empty label, or text that
// is no whole number, gives 0 from toInt.
int frmGolf::currentId() const {
    return lblIDNum->text().trimmed().toInt();
}
