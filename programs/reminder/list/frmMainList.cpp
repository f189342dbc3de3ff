// The main window's record list, its arrangement per category and its
// record toolbar.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/MiniCalendar.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "programs/reminder/list/MainScreenArea.h"
#include "programs/reminder/list/MainScreenLayout.h"
#include "programs/reminder/list/ModuleLists.h"
#include "programs/reminder/list/RecordToolbar.h"
#include "programs/reminder/list/ReminderRows.h"
#include "programs/reminder/reports/HubReports.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The design heights of the bars, in twips.
constexpr double kModuleBarHeight = 360;
// Twips are 1/1440 inch, so at 96 dots per inch 15 of them make a pixel and 300 come to 20 pixels.
constexpr double kCaptionStripHeight = 300;
constexpr double kRecordBarHeight = 360;
constexpr double kStatusBarHeight = 330;

// Builds one list line without a parent; the caller must hand it to a tree, which then owns it.
// The row colour goes on all three columns first, and the detail and text colours then replace it,
// so the order of these steps matters.
QTreeWidgetItem* reminderItem(const ReminderRow& row) {
    auto* item = new QTreeWidgetItem({row.date, row.detail, row.text});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < 3; ++c)
        item->setForeground(c, row.rowColour);
    // An invalid detail colour means the list's default, as for a bill's amount, so the row colour
    // set above is removed again. A section line keeps its red instead.
    if (row.detailColour.isValid())
        item->setForeground(1, row.detailColour);
    else if (!row.section)
        item->setData(1, Qt::ForegroundRole, QVariant());
    // No section test is needed here, because AppendReminderRows gives the section line a text
    // colour of its own.
    if (row.textColour.isValid())
        item->setForeground(2, row.textColour);
    else
        item->setData(2, Qt::ForegroundRole, QVariant());
    // The tag sits on the second column under UserRole; code that looks for it must read it from
    // there. Section lines carry none.
    if (!row.tag.isEmpty())
        item->setData(1, Qt::UserRole, row.tag);
    return item;
}

// Reads the query variables at the moment of the call, so a changed period or order takes effect
// at the next FillList.
QString periodQueryOf(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Appointments:
        return AppointmentsSQL;
    case ReminderKind::Bills:
        return BillsSQL;
    case ReminderKind::Events:
        break;
    }
    return EventsSQL;
}

void reportListFailure(const QString& caption, const QString& path, const QString& error) {
    MsgBox(QStringLiteral("The list \"") + caption + QStringLiteral("\" could not be read from ") +
               QDir::toNativeSeparators(path) + QStringLiteral(":\n") + error,
           vbExclamation);
}

} // namespace

// ---- building -----------------------------------------------------------------

void frmMain::buildRecordToolbar() {
    // Needs mainArea, and must run before buildWorkingArea, which uses TB.
    TB = new QToolBar(QStringLiteral("Records"), mainArea);
    TB->setObjectName(QStringLiteral("TB"));
    TB->setIconSize(QSize(16, 16));
    TB->setToolButtonStyle(Qt::ToolButtonIconOnly);
    TB->setFixedHeight(twipsToPixels(kRecordBarHeight));
    const auto& buttons = RecordToolbarButtons();
    // Counts from 1 to skip the filler entry, so that TBButtons has the same numbering as the
    // visibility array.
    for (int index = 1; index <= RecordToolbarButtonCount; ++index) {
        const RecordToolbarButton& b = buttons[index];
        if (b.style == ToolbarButtonStyle::Separator) {
            // Separators are stored as well, because SetRecordToolbar looks up an action for each
            // index from 1 to 35.
            TBButtons[index] = TB->addSeparator();
            continue;
        }
        const QString key = QLatin1String(b.key);
        const QString description = QLatin1String(b.description);
        // The description becomes the action's text; the period button has none and falls back to
        // its key.
        QAction* button =
            TB->addAction(RecordToolbarIcon(key), description.isEmpty() ? key : description);
        button->setData(key);
        // Without a tool tip of its own an action shows its text, so the period buttons still
        // explain themselves through their descriptions.
        if (*b.toolTip)
            button->setToolTip(QLatin1String(b.toolTip));
        TBButtons[index] = button;
        // The key is captured by value, since the local string is gone by the time the button is
        // clicked.
        connect(button, &QAction::triggered, this, [this, key] { TB_ButtonClick(key); });
        if (b.style != ToolbarButtonStyle::DropDown)
            continue;
        auto* menu = new QMenu(this);
        for (const QString& item : PeriodDropDownItems())
            connect(menu->addAction(item), &QAction::triggered, this,
                    [this, item] { TB_ButtonMenuClick(item); });
        button->setMenu(menu);
        // With this mode only the arrow opens the menu; a click on the button itself still
        // triggers the action and reaches TB_ButtonClick with "Period".
        if (auto* tool = qobject_cast<QToolButton*>(TB->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // A second Edit button outside the toolbar. It starts hidden, and SetRecordToolbar shows it
    // together with toolbar button 7.
    cmdEdit = new QToolButton(mainArea);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setIcon(RecordToolbarIcon(QStringLiteral("Edit")));
    cmdEdit->setToolTip(QStringLiteral(" Edit this Current Record "));
    cmdEdit->setGeometry(twipsRect(1020, 5730, 315, 315));
    cmdEdit->hide();
    connect(cmdEdit, &QToolButton::clicked, this, &frmMain::cmdEdit_Click);
}

void frmMain::buildWorkingArea() {
    // TB2 and TB must both exist by now.
    TB2->setMovable(false);
    TB2->setFixedHeight(twipsToPixels(kModuleBarHeight));
    TB->setMovable(false);

    Picture1 = new QWidget(mainArea);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(twipsToPixels(kCaptionStripHeight));
    lblCategory = new QLabel(QStringLiteral("Reminders"), Picture1);
    lblCategory->setObjectName(QStringLiteral("lblCategory"));
    lv = new QTreeWidget(mainArea);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setRootIsDecorated(false);
    lv->setUniformRowHeights(true);
    lv->setMouseTracking(true);

    dtaData = new DataControl(this);
    dtaData->setObjectName(QStringLiteral("dtaData"));
    grdData = new DataGrid(mainArea);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setDataSource(dtaData);
    grdData->hide();
    // The to-do list prints under the grid's captions while the grid shows it.
    const std::function<QStringList()> listCaptions = ToDoGridCaptions;
    ToDoGridCaptions = [grid = QPointer<DataGrid>(grdData), listCaptions] {
        if (!grid || CurrentCategory != QLatin1String("G") || grid->columns().size() < 3)
            return listCaptions();
        return QStringList{grid->columns()[1].caption, grid->columns()[2].caption};
    };

    picDetails = new QLabel(mainArea);
    picDetails->setObjectName(QStringLiteral("picDetails"));
    picDetails->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    picDetails->setStyleSheet(QStringLiteral("background: white; border: 1px solid #A0A0A0;"));
    picDetails->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    picHidden = new QLabel(mainArea);
    picHidden->setVisible(false);

    StatusBar1 = new QFrame(mainArea);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(twipsToPixels(kStatusBarHeight));
    lblDate = new QLabel(StatusBar1);
    lblTime = new StatusPanel(StatusBar1);
    panInfo = new StatusPanel(StatusBar1);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    txtSearch = new QLineEdit(StatusBar1);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearchPrevious = new QToolButton(StatusBar1);
    cmdSearchPrevious->setObjectName(QStringLiteral("cmdSearchPrevious"));
    cmdSearchPrevious->setArrowType(Qt::UpArrow);
    cmdSearchNext = new QToolButton(StatusBar1);
    cmdSearchNext->setObjectName(QStringLiteral("cmdSearchNext"));
    cmdSearchNext->setArrowType(Qt::DownArrow);
    const int barHeight = twipsToPixels(kStatusBarHeight);
    placeInTwips(lblDate, 30, 0, 1500, kStatusBarHeight);
    placeInTwips(lblTime, 1560, 0, 1100, kStatusBarHeight);
    placeInTwips(panInfo, 2700, 0, 4000, kStatusBarHeight);
    // These three get only their size here; applyScreen places them later from the boxes that
    // ArrangeScreen has worked on.
    txtSearch->setGeometry(0, 0, twipsToPixels(2400), barHeight);
    cmdSearchPrevious->setGeometry(0, 0, barHeight, barHeight);
    cmdSearchNext->setGeometry(0, 0, barHeight, barHeight);
    buildSearchBox();
}

// ---- the arrangement ------------------------------------------------------------

void frmMain::readScreen(MainScreen& s) const {
    // The working area takes the window's size even before the window shows.
    layout()->activate();
    // From here on all measures are in twips, the unit ArrangeScreen works in; applyScreen
    // converts back.
    s.scaleWidth = pixelsToTwips(mainArea->width());
    s.scaleHeight = pixelsToTwips(mainArea->height());
    const QScreen* shown = screen();
    // A window without a screen uses the width of the working area instead.
    s.screenWidth = pixelsToTwips(shown ? shown->geometry().width() : mainArea->width());
    s.panTopPanel = screenBoxOf(panTopPanel);
    // The height is asked of the panel's layout for the present width instead of taken from the
    // widget, whose own height may still belong to an earlier width.
    s.panTopPanel.height = pixelsToTwips(panTopPanel->layout()->heightForWidth(mainArea->width()));
    s.TB2 = screenBoxOf(TB2);
    s.Picture1 = screenBoxOf(Picture1);
    s.lblCategory = screenBoxOf(lblCategory);
    s.Label7 = screenBoxOf(Label7);
    s.cmdJotter = screenBoxOf(cmdJotter);
    s.StatusBar1 = screenBoxOf(StatusBar1);
    s.panInfo = screenBoxOf(panInfo);
    s.txtSearch = screenBoxOf(txtSearch);
    s.cmdSearchPrevious = screenBoxOf(cmdSearchPrevious);
    s.cmdSearchNext = screenBoxOf(cmdSearchNext);
    s.picDetails = screenBoxOf(picDetails);
    s.picImage = screenBoxOf(picImage);
    s.picCalendar = screenBoxOf(picCalendar);
    s.TB = screenBoxOf(TB);
    s.cmdEdit = screenBoxOf(cmdEdit);
    s.lv = screenBoxOf(lv);
    s.grdData = screenBoxOf(grdData);
    s.TreeView = screenBoxOf(TreeView);
    s.lstCategories = screenBoxOf(lstCategories);
    s.rtbInfo = screenBoxOf(rtbInfo);
    s.lblName = screenBoxOf(lblName);
    s.picPictures = screenBoxOf(picPictures);
    s.lblPicCaption = screenBoxOf(lblPicCaption);
    s.panShadowX = screenBoxOf(panShadowX);
    s.panShadowY = screenBoxOf(panShadowY);
    // The widths are meaningful only while the list has its three columns; applyScreen makes the
    // same test before it sets the third.
    if (lv->columnCount() == 3) {
        s.lvColumn1 = pixelsToTwips(lv->columnWidth(0));
        s.lvColumn2 = pixelsToTwips(lv->columnWidth(1));
    }
    // Appends in grid column order, so the MainScreen passed in must be a new one; a reused one
    // would hold the widths twice.
    for (const DataGridColumn& c : grdData->columns())
        s.gridColumnWidths.push_back(c.widthTwips);
    s.hasBackgroundPicture = !imgScreen.isNull();
    bool ok = false;
    // The colour is stored as decimal text. Text that is not a number, such as "abc", gives
    // 0xFFFFFF, which is the same value as the default 16777215.
    const long colour = ReadSetting(QStringLiteral("ScreenBackColour"), QStringLiteral("16777215"))
                            .trimmed()
                            .toLong(&ok);
    s.screenBackColour = ok ? colour : 0xFFFFFF;
}

void frmMain::applyScreen(const MainScreen& s) {
    // The counterpart of readScreen: the same controls are read there and placed here. A control
    // added to one list must be added to the other, or its box is either never filled or never
    // used.
    for (const auto& [widget, box] : std::initializer_list<std::pair<QWidget*, const ScreenBox*>>{
             {panTopPanel, &s.panTopPanel},
             {TB2, &s.TB2},
             {Picture1, &s.Picture1},
             {lblCategory, &s.lblCategory},
             {Label7, &s.Label7},
             {cmdJotter, &s.cmdJotter},
             {StatusBar1, &s.StatusBar1},
             {panInfo, &s.panInfo},
             {txtSearch, &s.txtSearch},
             {cmdSearchPrevious, &s.cmdSearchPrevious},
             {cmdSearchNext, &s.cmdSearchNext},
             {picDetails, &s.picDetails},
             {picImage, &s.picImage},
             {picCalendar, &s.picCalendar},
             {TB, &s.TB},
             {cmdEdit, &s.cmdEdit},
             {lv, &s.lv},
             {grdData, &s.grdData},
             {TreeView, &s.TreeView},
             {lstCategories, &s.lstCategories},
             {rtbInfo, &s.rtbInfo},
             {lblName, &s.lblName},
             {picPictures, &s.picPictures},
             {lblPicCaption, &s.lblPicCaption},
             {panShadowX, &s.panShadowX},
             {panShadowY, &s.panShadowY},
         })
        placeScreenBox(widget, *box);
    if (lv->columnCount() == 3)
        lv->setColumnWidth(2, twipsToPixels(s.lvColumn3));
    // An empty pixmap is passed when no picture is wanted, so a picture from an earlier category
    // does not stay behind the new colour.
    mainArea->setBackground(s.hasBackgroundPicture ? imgScreen : QPixmap(),
                            colorFromVb(s.backColour));
    // The button may be missing from toolButtons, hence the lookup with find.
    if (const auto button = toolButtons.find(QStringLiteral("cmdColor"));
        button != toolButtons.end())
        button->second->setEnabled(s.cmdColorEnabled);
    picDetails->setStyleSheet(s.picDetailsBorder
                                  ? QStringLiteral("background: white; border: 1px solid #A0A0A0;")
                                  : QStringLiteral("background: white; border: none;"));
    lblName->setToolTip(s.lblNameToolTip);
    // The recipe's text is typed into the card's text box and saved.
    rtbInfo->setReadOnly(CurrentCategory != QLatin1String("R"));
    applyGridSettings(s);
    // The controls laid over the working area stay on top of it.
    for (QWidget* top : {static_cast<QWidget*>(picCalendar), static_cast<QWidget*>(cmdEdit)})
        top->raise();
}

void frmMain::applyGridSettings(const MainScreen& s) {
    // The three permissions are set even when nothing else changed, because FillList has switched
    // them off; returning before them would leave the grid read-only.
    const GridSettings& g = s.grid;
    grdData->setAllowAddNew(g.allowAddNew);
    grdData->setAllowDelete(g.allowDelete);
    grdData->setAllowUpdate(g.allowUpdate);
    if (!g.changed)
        return;
    grdData->setCaption(g.caption);
    grdData->setRowHeightTwips(g.rowHeight);
    // The empty style sheet is needed to take the blue text away again after a category that used
    // it.
    grdData->view()->setStyleSheet(g.blueText ? QStringLiteral("QTableView { color: blue; }")
                                              : QString());
    if (!g.toolTip.isEmpty())
        grdData->setToolTip(g.toolTip);
    // A reference into the grid, so the changes below go straight into its columns; applyColumns
    // follows once all of them are made.
    std::vector<DataGridColumn>& columns = grdData->columns();
    for (const GridColumnSetting& setting : g.columns) {
        // Settings are made for a fixed set of columns, and the grid can have fewer: with three
        // columns, a setting for column 5 is passed over.
        if (setting.column >= int(columns.size()))
            continue;
        DataGridColumn& c = columns[std::size_t(setting.column)];
        c.visible = setting.visible;
        // A negative width means that the column keeps its own; zero is a width and is applied.
        // Empty captions and number formats are skipped in the same way.
        if (setting.width >= 0)
            c.widthTwips = int(setting.width);
        if (!setting.caption.isEmpty())
            c.caption = setting.caption;
        if (!setting.numberFormat.isEmpty())
            c.numberFormat = setting.numberFormat;
        if (setting.centred)
            c.alignment = Qt::AlignCenter;
        // Check boxes and wrapping can be switched on by a setting but not off, so what the column
        // already had stays.
        c.checkBox = c.checkBox || setting.checkBox;
        c.wrap = c.wrap || setting.wrap;
    }
    grdData->applyColumns();
}

void frmMain::ArrangeMainScreen() {
    // Does nothing while the working area has not been built.
    if (!mainArea)
        return;
    CardPictureFile.clear();
    SelectedFilePath.clear();
    picPictures->setPalette(QPalette());
    // The label must take the size of its new text before readScreen measures it, or the
    // arrangement would use the size of the previous caption.
    lblCategory->adjustSize();
    MainScreen s;
    // Three steps in a fixed order: measure the controls into s, let ArrangeScreen change s
    // without touching a widget, then put the result back. The calls it returns are carried out
    // only after the controls are in place.
    readScreen(s);
    ArrangeInputs in;
    in.category = CurrentCategory;
    in.pictureBackgroundOn = settings_.ShowPicBackground;
    in.detailCardFollowsMouse = HoverDetails;
    in.pictureCount = CardPictureCount;
    in.dateFormat = DateDisplayFormat;
    const ScreenCalls calls = ArrangeScreen(s, in);
    applyScreen(s);
    ShowMiniCalendar();
    if (calls.clearDetailCard)
        ClearDetailCard();
    if (calls.recipeCard) {
        // If the picture cannot be loaded the pixmap is null, and setting it just leaves the card
        // empty.
        const QPixmap card(
            resolveFileIgnoringCase(programFile(QStringLiteral("defaultscreen4.jpg"))));
        picDetails->setScaledContents(true);
        picDetails->setPixmap(card);
    }
    if (calls.showPictureStrip)
        ShowPictureStrip();
    if (calls.showRandomViewPicture)
        ShowRandomViewPicture();
    TB2->update();
    // Comes after applyScreen and the picture calls, so the toolbar reflects the state they leave,
    // and the visibility of cmdEdit is decided here last.
    SetRecordToolbar();
    if (HoverDetails)
        SetToolTip();
}

// ---- the record toolbar ------------------------------------------------------------

void frmMain::SetRecordToolbar() {
    RecordToolbarState state;
    state.category = CurrentCategory;
    // A record ID of 0 stands for no selection throughout.
    state.recordSelected = CurrentRecordID != 0;
    state.listRows = listRecordRows_;
    // The record count is asked only of an open data control; a closed one counts as no rows.
    state.gridRows = dtaData->isOpen() ? dtaData->Recordset().RecordCount() : 0;
    state.soundFile = CurrentSoundFile;
    state.pictureCount = CardPictureCount;
    state.recipeSelected = CurrentCategory == QLatin1String("R") && CurrentRecordID != 0;
    const auto visible = RecordToolbarVisibility(state);
    for (int i = 1; i <= RecordToolbarButtonCount; ++i)
        TBButtons.at(i)->setVisible(visible[std::size_t(i)]);
    // Index 7 is Edit, so the loose button and the toolbar's button appear and vanish together.
    cmdEdit->setVisible(visible[7]);
}

// ---- the record list -----------------------------------------------------------------

void frmMain::FillList() {
    // The reset: nothing of the last list survives.
    grdData->setAllowAddNew(false);
    grdData->setAllowDelete(false);
    grdData->setAllowUpdate(false);
    lblName->clear();
    lblName->hide();
    imgOther->hide();
    imgOther->clear();
    picCalendar->show();
    // Clearing the selection here makes the toolbar drop its selection-dependent buttons when
    // ArrangeMainScreen runs at the end.
    CurrentRecordID = 0;
    lblVBM->clear();
    Label7->setToolTip(QString());
    CategoryListShown = false;
    CardPictures.clear();
    // With no pictures counted, the slide show and picture step buttons stay hidden until a record
    // brings more than one.
    CardPictureCount = 0;
    CardPictureFile.clear();
    SelectedFilePath.clear();

    // Brings pending layout changes into effect first, since the sizes below are computed from the
    // present geometry.
    layout()->activate();
    const double sw = pixelsToTwips(mainArea->width());
    const QRect tree = TreeView->geometry();
    picPictures->move(picPictures->x(), tree.y());
    // The tree reaches down to the top of the calendar; the lower limit of 0 keeps a very small
    // window from giving a negative height.
    TreeView->resize(tree.width(), std::max(0, picCalendar->y() - tree.y()));
    for (QWidget* w : std::initializer_list<QWidget*>{rtbInfo, lv, lstCategories, TreeView})
        w->hide();
    lstCategories->clear();
    lstCategories->move(twipsToPixels(25), lstCategories->y());
    lv->resize(std::max(0, twipsToPixels(sw - pixelsToTwips(lv->x()) - 50)), lv->height());
    lv->clear();
    // The tree takes two fifths of the width: 12000 twips give 4800.
    TreeView->setGeometry(twipsToPixels(50), TreeView->y(), twipsToPixels(sw / 2.5),
                          TreeView->height());
    grdData->setGeometry(0, grdData->y(), std::max(0, twipsToPixels(sw - 100)), grdData->height());

    if (dtaData->isOpen())
        dtaData->UpdateRecord(); // a grid edit not yet written is kept
    // Closing must follow UpdateRecord, which still needs the open recordset, and the database
    // name and source are emptied only after that.
    dtaData->Recordset().Close();
    dtaData->setDatabaseName(QString());
    dtaData->setRecordSource(QString());
    grdData->setColumns({});
    grdData->hide();
    rtbInfo->clear();

    // Three columns must be in place before ArrangeMainScreen, as readScreen and applyScreen
    // handle the column widths only then.
    lv->setColumnCount(3);
    lv->setHeaderLabels(
        {QStringLiteral("Date"), QString(),
         QStringLiteral("(any date listed in red represents todays date  .. Records met or paid "
                        "are greyed)")});
    lv->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lv->setColumnWidth(0, twipsToPixels(1400));
    lv->setColumnWidth(1, twipsToPixels(1700));
    // What two fifths of the width leave after the first two columns (3100 twips) and 50 more: at
    // 12000 twips, 4800 - 3150 = 1650. ArrangeMainScreen sets this column again from its own
    // result.
    lv->setColumnWidth(2, std::max(0, twipsToPixels(sw / 2.5 - 3150)));

    // Upper-casing turns "All" into the "ALL" that ReminderCodeKinds looks up; CurrentCategory
    // itself keeps its spelling here.
    const QString code = CurrentCategory.toUpper();
    std::vector<ReminderKind> kinds;
    QString caption;
    // Reset before the branch, so a module list does not keep the count of an earlier reminder
    // list.
    listRecordRows_ = 0;
    if (ReminderCodeKinds(code, kinds, caption))
        addReminderRows(listRecordRows_);
    else
        fillModuleList(code);
    // A caption from the module lists takes precedence over the reminder caption. A code known to
    // neither table leaves it empty, which blanks the label.
    if (const ModuleList* m = FindModuleList(code))
        caption = QLatin1String(m->caption);
    lblCategory->setText(caption);
    // Must come last: it measures the new caption and columns, and the toolbar it sets depends on
    // the row counts found above.
    ArrangeMainScreen();
}

void frmMain::addReminderRows(int& recordRows) {
    // Looks the kinds up again from CurrentCategory; for a code that is no reminder list they stay
    // empty and the list shows no rows.
    std::vector<ReminderKind> kinds;
    QString caption;
    ReminderCodeKinds(CurrentCategory.toUpper(), kinds, caption);
    std::vector<ReminderRow> rows;
    try {
        // The main window holds the main database open from its load on.
        const dao::Database db = SharedDatabase.isOpen() && SharedDatabase.Name() == DataPath
                                     ? SharedDatabase
                                     : dao::DBEngine::OpenDatabase(DataPath);
        // The kinds share one vector, so the blocks follow one another in the order
        // ReminderCodeKinds gave.
        for (ReminderKind kind : kinds)
            AppendReminderRows(db, kind, periodQueryOf(kind), DateDisplayFormat, vb::Date(), rows);
    } catch (const std::exception& error) {
        // Drops the blocks read before the failure: if appointments were read and bills fail, the
        // list shows empty rather than half filled.
        rows.clear();
        reportListFailure(caption, DataPath, QString::fromUtf8(error.what()));
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const ReminderRow& row : rows) {
        items.append(reminderItem(row));
        // Section lines are not records: two sections with five reminders between them count as 5.
        // In "All" the Print button needs this count to be above 0.
        recordRows += row.section ? 0 : 1;
    }
    // Adds all items in one call, and the list takes ownership of them.
    lv->addTopLevelItems(items);
    lv->show();
}

void frmMain::fillModuleList(const QString& code) {
    // Works in two parts: first the tree, if the list has one, then the data control and grid, if
    // the list is bound. Returning early from the second part leaves the filled tree in place and
    // the grid hidden, as FillList left it.
    const ModuleList* m = FindModuleList(code);
    if (!m)
        return; // a code no list serves: everything stays cleared
    const QString caption = QLatin1String(m->caption);
    // RecordKind takes only the first letter, so a two-letter code is shortened; CurrentCategory
    // takes the whole code, now in upper case.
    if (m->kind == KindTarget::RecordKind)
        RecordKind = code.left(1);
    else if (m->kind == KindTarget::Category)
        CurrentCategory = code;
    const QString path = SuitePaths[m->file];
    if (m->tree == TreeKind::Records)
        FillRecordTree(m->mode, path, QLatin1String(m->table), QLatin1String(m->field),
                       QLatin1String(m->treeCode));
    else if (m->tree == TreeKind::Contacts)
        FillContactsTree(m->mode);
    // A list that is not bound is finished with its tree and opens nothing in the data control.
    if (!m->bound)
        return;
    // This query is made anew on each fill for the current user, replacing any stored one. Other
    // codes keep what ModuleListSQL holds for them.
    if (code == QLatin1String("I"))
        ModuleListSQL[code] = ModuleListQuery(code, CurrentUserName);
    if (code == QLatin1String("R")) {
        // The text box starts 50 twips to the right of the tree, so the tree must get its width
        // first.
        TreeView->resize(twipsToPixels(pixelsToTwips(mainArea->width()) / 2.5), TreeView->height());
        rtbInfo->move(TreeView->x() + TreeView->width() + twipsToPixels(50), rtbInfo->y());
    }
    // A file that does not exist yet is no failure for such a list: it stays empty without a
    // message.
    if (m->needsFile && !QFileInfo(path).isFile())
        return;
    // A query stored for this code wins over the standard one, which is built only when none is
    // stored.
    const auto set = ModuleListSQL.find(code);
    const ListQuery query =
        set != ModuleListSQL.end() ? set->second : ModuleListQuery(code, CurrentUserName);
    try {
        // The protected files go through the one exclusive connection,
        // which stays open while the list shows.
        if (m->protectedFile)
            dtaData->setDatabase(OpenProtectedFile(path));
        else
            dtaData->setDatabaseName(path);
    } catch (const std::exception& error) {
        reportListFailure(caption, path, QString::fromUtf8(error.what()));
        // The data control has no usable database after a failure, so no query may be set or run
        // on it.
        return;
    }
    // The source is set after the database and before Refresh, which runs it; the parameters
    // travel separately from the SQL text.
    dtaData->setRecordSource(query.sql, query.params);
    // Refresh reports failure through its result rather than an exception, so it is checked
    // outside the try block, and the message is taken from the control's Caption.
    if (!dtaData->Refresh()) {
        reportListFailure(caption, path, dtaData->Caption());
        return;
    }
    grdData->setColumns({});
    // A list can be bound without showing the grid; its records are then still open in dtaData,
    // where SetRecordToolbar counts them.
    if (m->gridShown)
        grdData->show();
}
