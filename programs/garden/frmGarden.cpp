// The window's controls, captions and bindings, and its layout.

#include "programs/garden/frmGarden.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/garden/GardenLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordButtonRow.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>

namespace {

// The order is fixed by other code: tab index plus 1 is the page number ShowInfo takes, and
// cmdUpdate_Click and cmdImportAll_Click both use index 2 for the pictures. Moving a caption means
// changing them too.
constexpr const char* kTabs[] = {" Information", " Notes ", " Pictures ", "List"};

template <class Box> Box* box(QWidget* parent, const char* name, const char* tip) {
    auto* made = new Box(parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(QLatin1String(tip));
    return made;
}

// NoInsert keeps typed text out of the drop-down list when Enter is pressed; the entries come only
// from FillCategories and RefreshList.
QComboBox* editableCombo(QWidget* parent, const char* name) {
    auto* combo = box<QComboBox>(parent, name, "");
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

void label(QWidget* parent, const char* text, const QRect& place) {
    auto* made = new QLabel(QLatin1String(text), parent);
    made->setGeometry(place);
}

} // namespace

// The order of the steps matters. The data controls come first, because the navigators, finders
// and album page are built on them. wire() comes after all the builders, since it connects and
// binds the widgets they make. The layout is arranged once at its design size, before the window
// gets its first size.
frmGarden::frmGarden(QWidget* parent)
    : QMainWindow(parent), RecordMenuCommands(*this, QStringLiteral("Z")),
      layout_(std::make_unique<GardenLayout>(GardenDesign())) {
    setObjectName(QStringLiteral("frmGarden"));
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - Gardening"));
    pictureHangsFromTop = true;
    dtaGarden = new DataControl(this);
    dtaGarden->setCaption(QStringLiteral("<Previous ------- Next>"));
    dtaGardenData = new DataControl(this);
    dtaGardenData->setCaption(QStringLiteral("<Pictures>"));
    addFileAndToolsMenus();
    addInner(*this);
    buildHeader();
    buildColumn();
    buildPages();
    addButtonRow("Update");
    wire();
    // These filters lead to eventFilter, which compares against the same pointers, so the widgets
    // must exist by now. Watching inner is what makes a resize reach Form_Resize; txtPlantName
    // gets its filter in wire().
    for (QObject* watched :
         {static_cast<QObject*>(txtSearch), static_cast<QObject*>(txtNotes->viewport()),
          static_cast<QObject*>(inner)})
        watched->installEventFilter(this);
    // Form_Load starts this timer as its last step, so Timer3_Timer fills the tree and lists once
    // the event loop is running.
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmGarden::Timer3_Timer);
    ArrangeGarden(*layout_, false);
    applyLayout(*layout_);
    // The menu bar takes its height out of the window, so it is added to the design height to
    // leave the page area its full size.
    resize(twipsToPixels(GardenDesignWidth),
           twipsToPixels(GardenDesignHeight) + menuBar()->sizeHint().height());
}

// Defined here because the header only declares GardenLayout, and the unique_ptr needs the
// complete type to delete it.
frmGarden::~frmGarden() = default;

void frmGarden::buildHeader() {
    lblTitle = new QLabel(QStringLiteral("Plant Name"), inner);
    txtPlantName = box<QLineEdit>(inner, "txtPlantName", " Plant Name ");
    addRecordNumber();
    // This label and lblSortname stay hidden and serve as holders for the bound FILENAME and
    // SORTNAME fields: code reads and changes those fields through the labels' text.
    lblPictureFile = box<BoundLabel>(inner, "lblPictureFile", " The location of the picture file ");
    lblPictureFile->hide();
    lblSortname = box<BoundLabel>(inner, "lblSortname", "");
    lblSortname->hide();
}

void frmGarden::buildColumn() {
    addColumn(" Change Page Background Colour ");
    dtaGardenBar = new DataNavigator(dtaGarden, inner);
    dtaGardenBar->setToolTip(QStringLiteral(" Scroll Left or Right through Records "));
    dtaGardenDataBar = new DataNavigator(dtaGardenData, inner);
    dtaGardenDataBar->setToolTip(QStringLiteral(" Scroll picture pages "));
    dtaGardenDataBar->hide();
    addSearch();
    // Two finders move the same data control by the same field. One follows each change of the
    // search text, the other serves its keys and the Next and Previous buttons.
    const QString name = QStringLiteral("PLANTNAME");
    beginsFinder_ =
        std::make_unique<RecordFinder>(*dtaGarden, name, RecordFinder::Match::BeginsWith);
    containsFinder_ = std::make_unique<RecordFinder>(*dtaGarden, name);
}

void frmGarden::buildPages() {
    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    // A tab bar reports a change of current tab when its first tab is added. ShowInfo is not
    // connected until wire(), so it can't run here while the page pointers are still null.
    for (const char* caption : kTabs)
        TabStrip1->addTab(QLatin1String(caption));
    picDetails = AddTabPage(inner, "picDetails");
    label(picDetails, "Category", twipsRect(240, 480, 780, 195));
    label(picDetails, "Botanical Name", twipsRect(210, 90, 1350, 195));
    label(picDetails, "Website", twipsRect(270, 840, 720, 195));
    label(picDetails, "Sowing Time", twipsRect(120, 1230, 1110, 195));
    txtBotanicalName = box<QLineEdit>(picDetails, "txtBotanicalName", " Botanic Name ");
    cboCategory = editableCombo(picDetails, "cboCategory");
    txtWebsite =
        box<QLineEdit>(picDetails, "txtWebsite", " Favourite Website ... double click to enter ");
    cboSowing = editableCombo(picDetails, "cboSowing");
    // Placed once and left out of applyLayout, so this box keeps its position and size when the
    // window is resized. The same holds for the two controls on picList.
    cboSowing->setGeometry(twipsRect(1290, 1170, 3045, 345));
    picNotes = AddTabPage(inner, "picNotes");
    TB = new RichTextToolbar(picNotes);
    TB->setObjectName(QStringLiteral("TB"));
    txtNotes = new RichTextBox(picNotes);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    picPictures = new AlbumPage(dtaGardenData, inner);
    picPictures->setObjectName(QStringLiteral("picPictures"));
    // A plain child widget does not paint its own background unless told to; without this the
    // colour GetColours puts in the palette would not show.
    picPictures->setAutoFillBackground(true);
    picPictures->colourCaptionsOnFocus(EditColour);
    picPictures->hide();
    picList = AddTabPage(inner, "picList");
    cboPlantGuide = editableCombo(picList, "cboPlantGuide");
    cboPlantGuide->setGeometry(twipsRect(60, 60, 3045, 345));
    cmdPlantGuide = AddNamedButton(picList, "cmdPlantGuide", QStringLiteral("Plant Guide"), "");
    cmdPlantGuide->setGeometry(twipsRect(3150, 60, 1335, 315));
    // Stays disabled until cboPlantGuide_Click finds a period that is not blank.
    cmdPlantGuide->setEnabled(false);
    // The plant name gets no focusColours rule, because eventFilter colours that box itself along
    // with the check for duplicates.
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    // Each box takes what its field holds and says so at the end.
    rules_->backQuotes(txtPlantName)
        .typingLimit(txtPlantName, 255)
        .onDoubleClick(txtPlantName, [this] { txtPlantName_DblClick(); });
    rules_->focusColours(txtBotanicalName)
        .backQuotes(txtBotanicalName)
        .typingLimit(txtBotanicalName, 255);
    // Typing ends at 51 characters, well inside the field's 100.
    rules_->focusColours(cboCategory).backQuotes(cboCategory).typingLimit(cboCategory, 51);
    rules_->focusColours(txtWebsite).typingLimit(txtWebsite, 255).onDoubleClick(txtWebsite, [this] {
        txtWebsite_DblClick();
    });
    rules_->typingLimit(cboSowing, 50);
    rules_->focusColours(txtNotes);
    // The first three captions take 255 characters and the later ones 200: slot 2 gets 255, slot 3
    // gets 200.
    for (int i = 0; i < AlbumPage::Slots; ++i)
        rules_->typingLimit(picPictures->txtCaption[i], i < 3 ? 255 : 200);
}

// Works on a copy, so when ArrangeGarden returns false layout_ still holds the last arrangement
// that was applied. Sizes are handed over in twips, the unit of the layout. The pictures are
// loaded again afterwards, because their boxes may have changed size.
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

// Updates are switched off at the start and on again at the end; a return added in between would
// leave the window undrawn.
void frmGarden::applyLayout(const GardenLayout& s) {
    // Not drawn while it moves; hiding the window would unmap it.
    setUpdatesEnabled(false);
    placeAtBoxes({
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
    });
    // Buttons and boxes are paired by position, so the two arrays must keep the same order and
    // length.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        placeAtBox(buttons[i], s.buttons[i]);
    // The designed strip is narrower than its four captions in this font:
    // it takes the room they need, so no tab hides behind scroll arrows.
    TabStrip1->resize(std::max(TabStrip1->width(), TabStrip1->sizeHint().width()),
                      TabStrip1->height());
    // Comes after panSearch has its new box, and uses that same width for what the panel holds.
    placeColumnSearch(s.panSearch.width);
    setUpdatesEnabled(true);
}
