// The window's controls, captions and bindings, and its layout.

#include "programs/garden/frmGarden.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/garden/GardenLayout.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {

struct ButtonDesign {
    const char* name;
    const char* caption;
    const char* tip;
};

// In GardenButtonOrder: the row from the right edge leftwards.
constexpr ButtonDesign kButtons[] = {
    {"cmdNew", "New", " Creates a new blank record "},
    {"cmdDelete", "Delete", " Deletes this record "},
    {"cmdUpdate", "Update", " Updates and Saves this Record "},
    {"cmdView", "View", " Views this record in your web browser "},
    {"cmdInfo", "Info", " Displays relevant information on this module "},
    {"cmdPrint", "Print", " Prints this Record "},
    {"cmdThumbnails", "Thumbs", " Displays thumbnail images of any pictures "},
    {"cmdCalendar", "Calendar", " Calendar with handy printout "},
    {"cmdCalculator", "Calculator", " Calculator including Metric Converter "},
    {"cmdImportAll", "Import", " Import all of the pictures from a selected folder "},
};

constexpr const char* kTabs[] = {" Information", " Notes ", " Pictures ", "List"};

QFrame* page(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const char* tip) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(QLatin1String(tip));
    return made;
}

template <class Box> Box* box(QWidget* parent, const char* name, const char* tip) {
    auto* made = new Box(parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(QLatin1String(tip));
    return made;
}

QComboBox* editableCombo(QWidget* parent, const char* name) {
    auto* combo = box<QComboBox>(parent, name, "");
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void label(QWidget* parent, const char* text, int top) {
    auto* made = new QLabel(QLatin1String(text), parent);
    made->setGeometry(twipsRect(100, top + 30, 1450, 285));
}

void place(QWidget* widget, const ScreenBox& box) {
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

} // namespace

frmGarden::frmGarden(QWidget* parent)
    : QMainWindow(parent), layout_(std::make_unique<GardenLayout>(GardenDesign())) {
    setObjectName(QStringLiteral("frmGarden"));
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - Gardening"));
    dtaGarden = new DataControl(this);
    dtaGarden->setCaption(QStringLiteral("<Previous ------- Next>"));
    dtaGardenData = new DataControl(this);
    dtaGardenData->setCaption(QStringLiteral("<Pictures>"));
    buildMenus();
    inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    setCentralWidget(inner);
    buildHeader();
    buildColumn();
    buildPages();
    buildButtons();
    wire();
    for (QObject* watched :
         {static_cast<QObject*>(txtSearch), static_cast<QObject*>(txtNotes->viewport()),
          static_cast<QObject*>(inner)})
        watched->installEventFilter(this);
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmGarden::Timer3_Timer);
    ArrangeGarden(*layout_, false);
    applyLayout(*layout_);
    resize(twipsToPixels(GardenDesignWidth),
           twipsToPixels(GardenDesignHeight) + menuBar()->sizeHint().height());
}

frmGarden::~frmGarden() = default;

void frmGarden::buildHeader() {
    lblTitle = new QLabel(QStringLiteral("Plant Name"), inner);
    txtPlantName = box<QLineEdit>(inner, "txtPlantName", " Plant Name ");
    lblID = new QLabel(QStringLiteral("ID #"), inner);
    lblIDNum = new BoundLabel(inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    lblPictureFile = box<BoundLabel>(inner, "lblPictureFile", " The location of the picture file ");
    lblPictureFile->hide();
    lblSortname = box<BoundLabel>(inner, "lblSortname", "");
    lblSortname->hide();
}

void frmGarden::buildColumn() {
    const RecordPicture picture = AddRecordPicture(inner);
    picImage = picture.picImage;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    lblPicInfo2 = new QLabel(
        QStringLiteral("Please refer this software to your friends and business acquaintances"),
        picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    lblPicInfo2->setWordWrap(true);
    cmdColor = button(inner, "cmdColor", QStringLiteral("C"), " Change Page Background Colour ");
    cmdSlideShow = button(inner, "cmdSlideShow", QStringLiteral("S"), " Click to View Slide Show ");
    cmdAll =
        button(inner, "cmdAll", QStringLiteral("All"), " Display the Contacts alphabetically ");
    cmdCategory = button(inner, "cmdCategory", QStringLiteral("Category"),
                         " Display the Contacts by Category ");
    TreeView = new QTreeWidget(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    dtaGardenBar = new DataNavigator(dtaGarden, inner);
    dtaGardenBar->setToolTip(QStringLiteral(" Scroll Left or Right through Records "));
    dtaGardenDataBar = new DataNavigator(dtaGardenData, inner);
    dtaGardenDataBar->setToolTip(QStringLiteral(" Scroll picture pages "));
    dtaGardenDataBar->hide();
    panSearch = new QFrame(inner);
    panSearch->setObjectName(QStringLiteral("panSearch"));
    auto* searchCaption = new QLabel(QStringLiteral("  Search"), panSearch);
    searchCaption->setGeometry(twipsRect(0, 60, 700, 255));
    txtSearch = new QLineEdit(QStringLiteral(" enter search text"), panSearch);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    cmdPrevious = button(panSearch, "cmdPrevious", QStringLiteral("<"), " Find Previous ");
    cmdNext = button(panSearch, "cmdNext", QStringLiteral(">"), " Find Next ");
    const QString name = QStringLiteral("PLANTNAME");
    beginsFinder_ =
        std::make_unique<RecordFinder>(*dtaGarden, name, RecordFinder::Match::BeginsWith);
    containsFinder_ = std::make_unique<RecordFinder>(*dtaGarden, name);
}

void frmGarden::buildPages() {
    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    for (const char* caption : kTabs)
        TabStrip1->addTab(QLatin1String(caption));
    picDetails = page(inner, "picDetails");
    label(picDetails, "Botanical Name", 300);
    label(picDetails, "Category", 800);
    label(picDetails, "Website", 1300);
    label(picDetails, "Sowing Time", 1800);
    txtBotanicalName = box<QLineEdit>(picDetails, "txtBotanicalName", " Botanic Name ");
    cboCategory = editableCombo(picDetails, "cboCategory");
    txtWebsite =
        box<QLineEdit>(picDetails, "txtWebsite", " Favourite Website ... double click to enter ");
    cboSowing = editableCombo(picDetails, "cboSowing");
    cboSowing->setGeometry(twipsRect(1600, 1800, 3000, 315));
    picNotes = page(inner, "picNotes");
    TB = new RichTextToolbar(picNotes);
    TB->setObjectName(QStringLiteral("TB"));
    txtNotes = new RichTextBox(picNotes);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    picPictures = new AlbumPage(dtaGardenData, inner);
    picPictures->setObjectName(QStringLiteral("picPictures"));
    picPictures->setAutoFillBackground(true);
    picPictures->hide();
    picList = page(inner, "picList");
    label(picList, "Sowing Time", 300);
    cboPlantGuide = editableCombo(picList, "cboPlantGuide");
    cboPlantGuide->setGeometry(twipsRect(1600, 300, 3000, 315));
    cmdPlantGuide = button(picList, "cmdPlantGuide", QStringLiteral("Plant Guide"), "");
    cmdPlantGuide->setGeometry(twipsRect(4700, 270, 1400, 375));
    cmdPlantGuide->setEnabled(false);
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    rules_->backQuotes(txtPlantName).onDoubleClick(txtPlantName, [this] {
        txtPlantName_DblClick();
    });
    rules_->focusColours(txtBotanicalName).backQuotes(txtBotanicalName);
    // Typing ends at 51 characters, well inside the field's 100.
    rules_->focusColours(cboCategory).backQuotes(cboCategory).typingLimit(cboCategory, 51);
    rules_->focusColours(txtWebsite).onDoubleClick(txtWebsite, [this] { txtWebsite_DblClick(); });
    rules_->focusColours(txtNotes);
}

void frmGarden::buildButtons() {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] =
            button(inner, kButtons[i].name, QLatin1String(kButtons[i].caption), kButtons[i].tip);
    cmdNew = buttons[0];
    cmdDelete = buttons[1];
    cmdUpdate = buttons[2];
    cmdView = buttons[3];
    cmdInfo = buttons[4];
    cmdPrint = buttons[5];
    cmdThumbnails = buttons[6];
    cmdCalendar = buttons[7];
    cmdCalculator = buttons[8];
    cmdImportAll = buttons[9];
    // No report of a plant exists to print.
    cmdPrint->setEnabled(false);
}

void frmGarden::Form_Resize() {
    GardenLayout next = *layout_;
    next.scaleWidth = pixelsToTwips(inner->width());
    next.scaleHeight = pixelsToTwips(inner->height());
    if (!ArrangeGarden(next, isMinimized()))
        return;
    *layout_ = next;
    applyLayout(next);
    ShowPic();
    LoadOtherPics();
}

void frmGarden::applyLayout(const GardenLayout& s) {
    // Not drawn while it moves; hiding the window would unmap it.
    setUpdatesEnabled(false);
    const std::pair<QWidget*, const ScreenBox*> boxes[] = {
        {lblTitle, &s.lblTitle},
        {txtPlantName, &s.txtPlantName},
        {lblID, &s.lblID},
        {lblIDNum, &s.lblIDNum},
        {TabStrip1, &s.TabStrip1},
        {TreeView, &s.TreeView},
        {cmdColor, &s.cmdColor},
        {cmdSlideShow, &s.cmdSlideShow},
        {cmdAll, &s.cmdAll},
        {cmdCategory, &s.cmdCategory},
        {dtaGardenBar, &s.dtaGarden},
        {panSearch, &s.panSearch},
        {dtaGardenDataBar, &s.dtaGardenData},
        {picDetails, &s.picDetails},
        {picNotes, &s.picNotes},
        {picPictures, &s.picPictures},
        {picList, &s.picList},
        {txtBotanicalName, &s.txtBotanicalName},
        {cboCategory, &s.cboCategory},
        {txtWebsite, &s.txtWebsite},
        {TB, &s.TB},
        {txtNotes, &s.txtNotes},
    };
    for (const auto& [widget, box] : boxes)
        place(widget, *box);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        place(buttons[i], s.buttons[i]);
    // The search panel's caption, box and arrows across its width.
    const double w = s.panSearch.width;
    txtSearch->setGeometry(twipsRect(700, 30, std::max(0.0, w - 700 - 760), 315));
    cmdPrevious->setGeometry(twipsRect(std::max(0.0, w - 740), 30, 360, 315));
    cmdNext->setGeometry(twipsRect(std::max(0.0, w - 380), 30, 360, 315));
    setUpdatesEnabled(true);
}

int frmGarden::currentId() const {
    return lblIDNum->text().trimmed().toInt();
}
