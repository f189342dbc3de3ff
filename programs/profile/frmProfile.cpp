// The window's controls, captions and bindings, and its layout.

#include "programs/profile/frmProfile.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/profile/ProfileLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordButtonRow.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <algorithm>

namespace {

// The order of the rows fixes the tab indexes, counted from 0. Form_Resize tests for index 2,
// Pictures, so a row inserted before it would need that test changed. The second text of a row is
// the tab's tooltip.
constexpr const char* kTabs[][2] = {{"Info", ""},
                                    {"Other", ""},
                                    {"Pictures", " Select 6 pictures for display here "},
                                    {"Sound", "Play a Sound"}};

DataGridColumn soundColumn(const char* field, const char* caption, int width, bool visible) {
    DataGridColumn column;
    column.field = QLatin1String(field);
    column.caption = QLatin1String(caption);
    column.widthTwips = width;
    column.visible = visible;
    return column;
}

} // namespace

// The order of the steps matters. The data controls come first because the navigators, the album
// page, the sound grid and the finders are built on them, and addInner comes before the build
// steps that use inner as parent. Layout comes last, because applyLayout reaches into the controls
// of every step.
frmProfile::frmProfile(QWidget* parent)
    : QMainWindow(parent), RecordMenuCommands(*this, QStringLiteral("L")) {
    setObjectName(QStringLiteral("frmProfile"));
    setWindowTitle(QStringLiteral("VELMO REMINDER PRO - PROFILE"));
    dtaProfileData = new DataControl(this);
    dtaProfileData->setCaption(QStringLiteral("<Previous ------- Next>"));
    dtaPictures = new DataControl(this);
    dtaPictures->setCaption(QStringLiteral("< Pictures >"));
    dtaSounds = new DataControl(this);
    dtaSounds->setCaption(QStringLiteral("Sounds"));
    buildMenus();
    addInner(*this);
    buildHeader();
    buildColumn();
    buildPages();
    addButtonRow("Save");
    wire();
    // Once every control exists: the search box's keys, the notes' mouse,
    // and the inner area's resizes, which lay the window out.
    for (QObject* watched :
         {static_cast<QObject*>(txtSearch), static_cast<QObject*>(txtNotes->viewport()),
          static_cast<QObject*>(txtOther->viewport()), static_cast<QObject*>(inner)})
        watched->installEventFilter(this);
    // This only prepares the timer. Once started it fires a single time, about a millisecond
    // later, when control is back in the event loop.
    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmProfile::Timer3_Timer);
    // The first layout works from the design alone and reads no widget, as they have no useful
    // places yet. The design goes through ArrangeProfile as well, because ProfileDesign leaves the
    // button row's lefts and the sound columns' width at 0.
    ProfileLayout design = ProfileDesign();
    ArrangeProfile(design, false);
    applyLayout(design);
    // The design size covers only the inner area, so the menu bar's height is added on top.
    resize(twipsToPixels(ProfileDesignWidth),
           twipsToPixels(ProfileDesignHeight) + menuBar()->sizeHint().height());
}

frmProfile::~frmProfile() = default;

void frmProfile::buildHeader() {
    lblSurname = new QLabel(QStringLiteral("Name"), inner);
    lblNames = new QLabel(QStringLiteral(" Other Name/s"), inner);
    lblCategory = new QLabel(QStringLiteral("Category"), inner);
    txtSurname = new QLineEdit(inner);
    txtSurname->setObjectName(QStringLiteral("txtSurname"));
    txtSurname->setToolTip(QStringLiteral("Surname of Person being Recorded"));
    txtNames = new QLineEdit(inner);
    txtNames->setObjectName(QStringLiteral("txtNames"));
    txtNames->setToolTip(QStringLiteral(" Christian Name/s "));
    cboCategory = new QComboBox(inner);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    // Text typed into the box is not added to its list when Enter is pressed.
    cboCategory->setInsertPolicy(QComboBox::NoInsert);
    cboCategory->setToolTip(
        QStringLiteral("Category eg Hair Stylist or Real Estate or Chiropractor etc"));
    addRecordNumber();
    lblPictureFile = new BoundLabel(inner);
    lblPictureFile->setObjectName(QStringLiteral("lblPictureFile"));
    lblPictureFile->hide();
}

void frmProfile::buildColumn() {
    addColumn(" Change Page Colour ");
    dtaProfileDataBar = new DataNavigator(dtaProfileData, inner);
    dtaPicturesBar = new DataNavigator(dtaPictures, inner);
    dtaPicturesBar->setToolTip(QStringLiteral(" Scroll through the Pictures "));
    dtaPicturesBar->hide();
    addSearch();
    // Both finders are given the window's profile data control by reference. As members they are
    // destroyed before the base class deletes the window's children, so the control outlives them.
    surnameFinder_ = std::make_unique<RecordFinder>(*dtaProfileData, QStringLiteral("SURNAME"));
    finder_ = std::make_unique<RecordFinder>(
        *dtaProfileData, QStringList{QStringLiteral("SURNAME"), QStringLiteral("OTHERNAMES")});
}

void frmProfile::buildPages() {
    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    for (const auto& [caption, tip] : kTabs) {
        const int index = TabStrip1->addTab(QLatin1String(caption));
        TabStrip1->setTabToolTip(index, QLatin1String(tip));
    }
    TB = new RichTextToolbar(inner);
    TB->setObjectName(QStringLiteral("TB"));
    txtNotes = new RichTextBox(inner);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    picOther = AddTabPage(inner, "picOther");
    txtOther = new RichTextBox(picOther);
    txtOther->setObjectName(QStringLiteral("txtOther"));
    txtOther->setContextMenuPolicy(Qt::NoContextMenu);
    picPictures = new AlbumPage(dtaPictures, inner);
    picPictures->setObjectName(QStringLiteral("picPictures"));
    picPictures->setAutoFillBackground(true);
    picPictures->colourCaptionsOnFocus(EditColour);
    picPictures->hide();
    picSounds = AddTabPage(inner, "picSounds");
    grdSounds = new DataGrid(picSounds);
    grdSounds->setObjectName(QStringLiteral("grdSounds"));
    grdSounds->setCaption(QString());
    grdSounds->setDataSource(dtaSounds);
    grdSounds->setAllowAddNew(true);
    grdSounds->setAllowDelete(true);
    // Who owns a row and the columns this program never writes stay hidden.
    grdSounds->setColumns({
        soundColumn("ID", "ID", 600, false),
        soundColumn("SOUNDNAME", "SOUND NAME", 3875, true),
        soundColumn("PASSWORD", "PASSWORD", 1000, false),
        soundColumn("USERNAME", "USERNAME", 1000, false),
        soundColumn("SOUNDFILE",
                    "SOUND FILE (double click in relevant cell  to locate a sound file)", 3875,
                    true),
    });
    cmdPlaysound = AddNamedButton(picSounds, "cmdPlaysound", QStringLiteral("Play"),
                                  " Plays a selected sound file ");
    dtaSoundsBar = new DataNavigator(dtaSounds, picSounds);
    dtaSoundsBar->setToolTip(QStringLiteral(" Scrolls through sound files "));
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    // The names take what their fields hold, and say so at the end.
    rules_->focusColours(txtSurname).backQuotes(txtSurname).typingLimit(txtSurname, 60);
    rules_->focusColours(txtNames).backQuotes(txtNames).typingLimit(txtNames, 60);
    rules_->focusColours(cboCategory).typingLimit(cboCategory, 50);
    rules_->focusColours(txtNotes).focusColours(txtOther);
}

// Builds the input for the next ArrangeProfile pass: a fresh design, the present inner size and
// the few values that must carry over. Boxes not copied here start each pass from their design
// values, so a change made to such a widget elsewhere is lost at the next resize.
ProfileLayout frmProfile::currentLayout() const {
    ProfileLayout s = ProfileDesign();
    s.scaleWidth = pixelsToTwips(inner->width());
    s.scaleHeight = pixelsToTwips(inner->height());
    // Each pass starts from the places of the last one.
    s.cboCategory.top = categoryTop_;
    // These are boxes whose width or height ArrangeProfile sets through setComputedSize. When the
    // window is too small and a result falls below zero, the size read here is the one that stays;
    // without the copy the control would jump back to its design size.
    s.TreeView = screenBoxOf(TreeView);
    s.picOther = screenBoxOf(picOther);
    s.picPictures = screenBoxOf(picPictures);
    s.picSounds = screenBoxOf(picSounds);
    s.txtNotes = screenBoxOf(txtNotes);
    s.grdSounds = screenBoxOf(grdSounds);
    s.txtOther = screenBoxOf(txtOther);
    return s;
}

// A minimised window returns before anything is placed, so the last layout remains for when it is
// restored. ShowPic comes after applyLayout, so that it meets the new places. The album's pictures
// are loaded again only while their tab is in front.
void frmProfile::Form_Resize() {
    ProfileLayout layout = currentLayout();
    if (!ArrangeProfile(layout, isMinimized()))
        return;
    applyLayout(layout);
    ShowPic();
    if (TabStrip1->currentIndex() == 2)
        LoadOtherPics();
}

// Updates are switched off at the top and on again at the bottom, so an early return added between
// them would leave the window undrawn. The toolbar is widened after placeAtBoxes because its
// placed width is the lower bound; the std::max keeps the upper bound from dropping below it,
// which std::clamp requires.
void frmProfile::applyLayout(const ProfileLayout& s) {
    // Not drawn while it moves; hiding the window would unmap it.
    setUpdatesEnabled(false);
    // Kept in twips for the next pass, because the widget itself holds its place in whole pixels
    // and reading it back could shift the tab strip by the rounding.
    categoryTop_ = s.cboCategory.top;
    placeAtBoxes({
        {TreeView, &s.TreeView},
        {cmdColor, &s.cmdColor},
        {cmdSlideShow, &s.cmdSlideShow},
        {cmdAll, &s.cmdAll},
        {cmdCategory, &s.cmdCategory},
        {dtaProfileDataBar, &s.dtaProfileData},
        {panSearch, &s.panSearch},
        {dtaPicturesBar, &s.dtaPictures},
        {lblSurname, &s.lblSurname},
        {txtSurname, &s.txtSurname},
        {lblNames, &s.lblNames},
        {txtNames, &s.txtNames},
        {lblCategory, &s.lblCategory},
        {cboCategory, &s.cboCategory},
        {lblID, &s.lblID},
        {lblIDNum, &s.lblIDNum},
        {TabStrip1, &s.TabStrip1},
        {TB, &s.TB},
        {txtNotes, &s.txtNotes},
        {picOther, &s.picOther},
        {txtOther, &s.txtOther},
        {picPictures, &s.picPictures},
        {picSounds, &s.picSounds},
        {grdSounds, &s.grdSounds},
        {cmdPlaysound, &s.cmdPlaysound},
        {dtaSoundsBar, &s.dtaSounds},
    });
    // The toolbar shows all its buttons where the page leaves the room.
    TB->resize(std::clamp(TB->sizeHint().width(), TB->width(),
                          std::max(TB->width(), twipsToPixels(s.panelWidth))),
               TB->height());
    // Widgets and boxes are matched by position alone, so the buttons must be in the order of
    // ProfileButtonOrder and may not outnumber its ten boxes.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        placeAtBox(buttons[i], s.buttons[i]);
    QHeaderView* header = grdSounds->view()->horizontalHeader();
    // Positions in the setColumns list of buildPages: 1 is SOUNDNAME and 4 is SOUNDFILE, the two
    // visible columns. Hidden columns count too, so reordering that list means changing these
    // numbers.
    for (const int column : {1, 4})
        header->resizeSection(column, twipsToPixels(s.soundColumnWidth));
    placeColumnSearch(s.panSearch.width);
    setUpdatesEnabled(true);
}

// "Smith" and "Ann" give "Smith, Ann"; with no other names the result is "Smith" without a comma.
// The texts come from the boxes as they stand, so unsaved typing is included, and a lone space
// counts as a name because nothing is trimmed.
QString frmProfile::profileName() const {
    const QString names = txtNames->text();
    return names.isEmpty() ? txtSurname->text() : txtSurname->text() + u", " + names;
}
