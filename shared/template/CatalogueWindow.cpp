#include "shared/template/CatalogueWindow.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

// ---- The arrangement ----

CatalogueArrangement ArrangeCatalogueWindow(const CatalogueDesign& d, double W, double H,
                                            double tabBottom, double lblIDWidth) {
    CatalogueArrangement a;
    const double panelTop = std::nearbyint(tabBottom);
    const double T = d.fixedTreeWidth > 0 ? d.fixedTreeWidth : d.treeShare * W;
    const double X = W - 50 - T;
    a.colourButtonLeft = X - d.colourButtonWidth;

    const double modesTop = 0.33 * H;
    const double treeTop = modesTop + d.modeButtonHeight;
    double left = X;
    for (int i = 0; i < d.modeButtons; ++i) {
        const double width = T / d.modeButtons;
        a.modeButtons.push_back({left, modesTop, width, d.modeButtonHeight});
        left += width;
    }

    const double B = H - d.recordButtonHeight - 10;
    double right = W - 20;
    for (const double width : d.recordButtonWidths) {
        a.recordButtons.push_back({right - width, B, width, d.recordButtonHeight});
        right -= width + 20;
    }

    a.lblID = {300, H - 300, lblIDWidth, -1};
    a.lblIDNum = {300 + lblIDWidth + 10, H - 300, -1, -1};
    a.TabStrip1 = {0, 320, X - 50, d.tabStripHeight};
    const double panelHeight = std::nearbyint((B - 100) - (320 + d.tabStripHeight));
    const double treeHeight = B - 50 - d.dataControlHeight - d.searchHeight - treeTop;
    a.TreeView = {X, treeTop, T, treeHeight};
    a.dataControl = {X, treeTop + treeHeight, T, d.dataControlHeight};
    a.panSearch = {X, a.dataControl.bottom(), -1, d.searchHeight};
    a.panel = {0, panelTop, X - 50, panelHeight};
    return a;
}

void PlaceKeepingSize(QWidget* widget, const ScreenBox& box) {
    const ScreenBox now = screenBoxOf(widget);
    placeInTwips(widget, box.left, box.top, box.width < 0 ? now.width : box.width,
                 box.height < 0 ? now.height : box.height);
}

void PlaceCatalogueControls(const CatalogueControls& c, const CatalogueArrangement& at,
                            double tabStripTop) {
    PlaceKeepingSize(c.tree->TreeView, at.TreeView);
    c.cmdColor->move(twipsToPixels(at.colourButtonLeft), 0);
    for (std::size_t i = 0; i < c.tree->modeButtons.size(); ++i)
        PlaceKeepingSize(c.tree->modeButtons[i], at.modeButtons[i]);
    for (std::size_t i = 0; i < c.recordButtons.size(); ++i)
        PlaceKeepingSize(c.recordButtons[i], at.recordButtons[i]);
    PlaceKeepingSize(c.lblID, at.lblID);
    PlaceKeepingSize(c.lblIDNum, at.lblIDNum);
    PlaceKeepingSize(c.tree->navigator, at.dataControl);
    PlaceKeepingSize(c.tree->panSearch, at.panSearch);
    for (QWidget* page : c.panels)
        PlaceKeepingSize(page, at.panel);
    PlaceKeepingSize(c.TabStrip1, {0, tabStripTop, at.TabStrip1.width, at.TabStrip1.height});
}

void RearrangeWindow(QMainWindow& window, const std::function<void(double W, double H)>& arrange) {
    const QWidget* inner = window.centralWidget();
    if (window.isMinimized() || !inner)
        return;
    window.setUpdatesEnabled(false);
    arrange(pixelsToTwips(inner->width()), pixelsToTwips(inner->height()));
    window.setUpdatesEnabled(true);
}

// ---- The window's pieces ----

QFont ArialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* FieldCaption(QWidget* parent, const char* text, double left, double top, double width) {
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setFont(ArialFont(8.25, true));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    placeInTwips(label, left, top, width, 255);
    return label;
}

QWidget* TabPanel(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    page->setAttribute(Qt::WA_StyledBackground);
    page->hide();
    return page;
}

QTabBar* AddCatalogueTabStrip(QWidget* inner, const std::vector<const char*>& tabs, double top,
                              std::function<void(int)> showPanel) {
    auto* strip = new QTabBar(inner);
    strip->setObjectName(QStringLiteral("TabStrip1"));
    strip->setDrawBase(false);
    for (const char* tab : tabs)
        strip->addTab(QLatin1String(tab));
    placeInTwips(strip, 0, top, 8000, 345);
    QObject::connect(strip, &QTabBar::currentChanged, inner,
                     [showPanel = std::move(showPanel)](int index) { showPanel(index + 1); });
    return strip;
}

RecordNumber AddRecordNumber(QWidget* inner, const QString& caption, double width,
                             double numberLeft) {
    RecordNumber n;
    n.lblID = new QLabel(caption, inner);
    n.lblID->setObjectName(QStringLiteral("lblID"));
    placeInTwips(n.lblID, 300, 4290, width, 255);
    n.lblIDNum = new QLabel(inner);
    n.lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    placeInTwips(n.lblIDNum, numberLeft, 4290, 1200, 255);
    return n;
}

CataloguePicture AddCataloguePicture(QWidget* inner) {
    CataloguePicture p;
    const RecordPicture picture = AddRecordPicture(inner);
    p.picImage = picture.picImage;
    p.picHidden = picture.picHidden;
    p.picHidden->setAutoSize(true);
    p.picHidden->hide();
    p.picImage->setToolTip(QStringLiteral("Click to Locate a Picture "));
    p.picImage->setCursor(Qt::PointingHandCursor);
    p.lblPicInfo1 = new QLabel(p.picImage);
    p.lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    p.lblPicInfo1->setFont(ArialFont(12, true));
    p.lblPicInfo1->setGeometry(twipsRect(30, 90, 3225, 615));
    p.lblPicInfo2 = new QLabel(p.picImage);
    p.lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    for (QLabel* label : {p.lblPicInfo1, p.lblPicInfo2}) {
        label->setStyleSheet(QStringLiteral("background: transparent;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    p.cmdColor = new QPushButton(inner);
    p.cmdColor->setObjectName(QStringLiteral("cmdColor"));
    p.cmdColor->setIcon(inner->style()->standardIcon(QStyle::SP_DesktopIcon));
    p.cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    placeInTwips(p.cmdColor, 0, 0, 315, 285);
    return p;
}

QToolButton* AddRecordButton(QWidget* inner, const RecordButtonLook& look) {
    QToolButton* b =
        PictureButton(inner, QLatin1String(look.caption), look.icon, QLatin1String(look.tip));
    b->setObjectName(QLatin1String(look.name));
    return b;
}

// ---- The colours ----

void PaintCatalogueWindow(QWidget& window, const std::vector<QWidget*>& panels, QWidget* picImage,
                          const std::vector<QWidget*>& inputBoxes, const QString& detailsPicture) {
    const QColor page = window.palette().color(QPalette::Window);
    const QString picture =
        detailsPicture.isEmpty()
            ? QString()
            : QStringLiteral(" background-image: url(\"%1\"); background-repeat: no-repeat; "
                             "background-position: top left;")
                  .arg(detailsPicture);
    for (QWidget* area : panels)
        area->setStyleSheet(QStringLiteral("#%1 { background-color: %2;%3 }")
                                .arg(area->objectName(), page.name(), picture));
    SetAreaBackColour(picImage, QPalette::Window, page);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box : inputBoxes)
        SetAreaBackColour(box, QPalette::Base, boxes);
}

void ApplyWindowColour(QWidget& window, const QString& key, long designColour) {
    QPalette page = window.palette();
    page.setColor(QPalette::Window,
                  colorFromVb(ColourSettingValue(ReadSetting(key, QString()), designColour)));
    window.setPalette(page);
}

// ---- The records ----

bool HasRecords(DataControl& records) {
    return records.isOpen() && records.Recordset().RecordCount() != 0;
}

bool FindRecordById(DataControl& records, int id) {
    return records.FindFirst(QStringLiteral("ID = ?"), {dao::Value(static_cast<std::int64_t>(id))});
}

namespace {

// A field of the records ForEachHeldRecord visits, its column looked up by
// name at the first record only.
class HeldField {
public:
    explicit HeldField(QAnyStringView name) : name_(name) {}
    dao::Value of(const dao::Recordset& rows) { return field(rows).Value(); }
    std::optional<QByteArrayView> utf8Of(const dao::Recordset& rows) {
        return field(rows).Utf8Text();
    }

private:
    const dao::FieldRef& field(const dao::Recordset& rows) {
        if (!field_)
            field_ = rows.Fields(name_);
        return *field_;
    }

    QAnyStringView name_;
    std::optional<dao::FieldRef> field_;
};

// A text field of the records ForEachHeldRecord visits, whose records share
// a few texts: each distinct text is decoded once, found again by its bytes,
// and shared by the records that hold it.
class HeldTextField {
public:
    explicit HeldTextField(QAnyStringView name) : field_(name) {}
    // The record's text, valid until the next call; nullptr for Null.
    const QString* of(const dao::Recordset& rows) {
        if (const std::optional<QByteArrayView> utf8 = field_.utf8Of(rows)) {
            auto [found, added] =
                byBytes_.try_emplace(std::string_view(utf8->data(), std::size_t(utf8->size())));
            if (added)
                found->second = *texts_.insert(QString::fromUtf8(*utf8));
            return &found->second;
        }
        dao::Value value = field_.of(rows);
        if (value.isNull())
            return nullptr;
        return &*texts_.insert(std::move(value).toString());
    }
    // The distinct texts met so far.
    const QSet<QString>& texts() const { return texts_; }

private:
    HeldField field_;
    std::unordered_map<std::string_view, QString> byBytes_; // the bytes stay with the rows
    QSet<QString> texts_;
};

} // namespace

bool ForEachHeldRecord(DataControl& records,
                       const std::function<void(const dao::Recordset&)>& visit) {
    dao::Recordset& rows = records.Recordset();
    // A record added or changed through the rows since they were read.
    if (!records.hasCurrentRow() || rows.lastModifiedBookmark())
        return false;
    const dao::Bookmark onView = rows.getBookmark();
    const bool visited = ForEachRecord(rows, visit);
    rows.setBookmark(onView);
    return visited;
}

bool ForEachRecord(dao::Recordset& rows, const std::function<void(const dao::Recordset&)>& visit) {
    try {
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext())
            visit(rows);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

namespace {

// Visits the records of a data control or a recordset: false when it cannot.
using RecordWalk = std::function<bool(const std::function<void(const dao::Recordset&)>&)>;

RecordWalk heldRecordsOf(DataControl& records) {
    return [&records](const std::function<void(const dao::Recordset&)>& visit) {
        return ForEachHeldRecord(records, visit);
    };
}

RecordWalk recordsOf(dao::Recordset& rows) {
    return [&rows](const std::function<void(const dao::Recordset&)>& visit) {
        return ForEachRecord(rows, visit);
    };
}

std::optional<TreeRecords> treeRecords(const RecordWalk& walk, const QString& nameField) {
    TreeRecords held;
    HeldField id("ID");
    HeldField name(nameField);
    HeldTextField category("CATEGORY");
    const bool read = walk([&](const dao::Recordset& rows) {
        if (held.groups.empty()) // the rows are all read: room for each at once
            held.reserve(std::size_t(rows.RecordCount()));
        const QString* group = category.of(rows);
        held.add(id.of(rows), name.of(rows).toString(), group ? *group : QString());
    });
    return read ? std::optional(std::move(held)) : std::nullopt;
}

} // namespace

std::optional<TreeRecords> HeldTreeRecords(DataControl& records, const QString& nameField) {
    return treeRecords(heldRecordsOf(records), nameField);
}

std::optional<TreeRecords> TreeRecordsOf(dao::Recordset& rows, const QString& nameField) {
    return treeRecords(recordsOf(rows), nameField);
}

void ReadEveryHeldRecord(DataControl& records) {
    if (!records.hasCurrentRow())
        return;
    dao::Recordset& rows = records.Recordset();
    const dao::Bookmark onView = rows.getBookmark();
    try {
        rows.MoveLast();
    } catch (const VbError&) {
        // a row that cannot be read ends the reading, as a walk would
    }
    rows.setBookmark(onView);
}

namespace {

// One list's texts as stored among the held records, and whether Null is
// among them.
struct HeldTexts {
    HeldTextField field;
    bool nonEmpty;
    bool null = false;

    void add(const dao::Recordset& rows) {
        if (!field.of(rows))
            null = null || !nonEmpty;
    }
    QStringList texts() const {
        QSet<QString> texts = field.texts();
        if (nonEmpty)
            texts.remove(QString());
        return texts.values();
    }
};

// Texts that differ only in letter case, each with the last ID found so far.
using LastIds = QHash<QString, std::int64_t>;

LastIds caseVariants(const QList<QStringList>& groups) {
    LastIds lastIds;
    for (const QStringList& group : groups)
        if (group.size() > 1)
            for (const QString& text : group)
                lastIds.insert(text, std::numeric_limits<std::int64_t>::min());
    return lastIds;
}

QStringList distinctValues(bool null, const QList<QStringList>& groups, const LastIds& lastIds) {
    QStringList values;
    if (null)
        values << QString();
    for (const QStringList& group : groups)
        values << *std::ranges::max_element(
            group, {}, [&lastIds](const QString& text) { return lastIds.value(text); });
    return values;
}

std::optional<std::vector<QStringList>> distinctValuesOf(const RecordWalk& walk,
                                                         const std::vector<HeldList>& lists) {
    std::vector<HeldTexts> held;
    held.reserve(lists.size());
    for (const HeldList& list : lists)
        held.push_back({HeldTextField(list.field), list.nonEmpty});
    if (!walk([&held](const dao::Recordset& rows) {
            for (HeldTexts& list : held)
                list.add(rows);
        }))
        return std::nullopt;
    std::vector<QList<QStringList>> groups;
    std::vector<LastIds> lastIds;
    bool idsNeeded = false;
    for (HeldTexts& list : held) {
        groups.push_back(TextsGroupedIgnoringCase(list.texts()));
        lastIds.push_back(caseVariants(groups.back()));
        idsNeeded = idsNeeded || !lastIds.back().isEmpty();
    }
    // Of texts that differ only in letter case, the last ID of each: read
    // only when there are such texts.
    HeldField idField("ID");
    if (idsNeeded && !walk([&](const dao::Recordset& rows) {
            std::optional<std::int64_t> id;
            for (std::size_t i = 0; i < held.size(); ++i) {
                if (lastIds[i].isEmpty())
                    continue;
                const QString* text = held[i].field.of(rows);
                const auto last = text ? lastIds[i].find(*text) : lastIds[i].end();
                if (last == lastIds[i].end())
                    continue;
                if (!id)
                    id = idField.of(rows).toLong();
                *last = std::max(*last, *id);
            }
        }))
        return std::nullopt;
    std::vector<QStringList> values;
    for (std::size_t i = 0; i < held.size(); ++i)
        values.push_back(distinctValues(held[i].null, groups[i], lastIds[i]));
    return values;
}

} // namespace

std::optional<std::vector<QStringList>> HeldDistinctValues(DataControl& records,
                                                           const std::vector<HeldList>& lists) {
    return distinctValuesOf(heldRecordsOf(records), lists);
}

std::optional<std::vector<QStringList>> DistinctValuesOf(dao::Recordset& rows,
                                                         const std::vector<HeldList>& lists) {
    return distinctValuesOf(recordsOf(rows), lists);
}

void OpenCatalogueRecords(DataControl& records, const QString& databasePath, const QString& source,
                          const std::function<void()>& addNew) {
    records.setDatabaseName(databasePath);
    records.setRecordSource(source);
    records.Refresh();
    if (HandOffRecord.StartNew == -1)
        addNew();
    else if (HandOffRecord.RecordID != 0)
        records.FindFirst(QStringLiteral("ID = ?"), {dao::Value(HandOffRecord.RecordID)});
}

bool AddBlankRecord(DataControl& records, const std::function<void(dao::Recordset&)>& blank,
                    const QString& failure, const QString& title) {
    // Each step needs the one before: a failing step ends it, saying why.
    try {
        if (HasRecords(records) && !records.MoveLast())
            return false; // the record on view was refused and stays
        dao::Recordset& rows = records.Recordset();
        rows.AddNew();
        blank(rows);
        rows.Update();
        records.setBookmark(rows.LastModified());
    } catch (const VbError& error) {
        MsgBox(failure + error.description(), vbExclamation, title);
        return false;
    }
    return true;
}

void ShowRecordAfterDelete(DataControl& records) {
    if (HasRecords(records)) {
        if (!records.MoveNext() || !records.hasCurrentRow())
            records.MoveLast();
    } else {
        records.Refresh();
    }
}

// ---- The picture's file ----

void ChooseRecordPictureFile(QWidget* window, QLabel* lblPictureFile, const QString& title,
                             const QString& info) {
    frmDataPath dialog(lblPictureFile->text(), window);
    dialog.setWindowTitle(title);
    const bool hasPicture = !lblPictureFile->text().trimmed().isEmpty();
    dialog.setCurrentFile(hasPicture ? lblPictureFile->text() : QString());
    dialog.cmdAutoSearch->setEnabled(hasPicture);
    dialog.lblInfo->setText(info);
    dialog.lblInfo->setVisible(true);
    dialog.exec();
    lblPictureFile->setText(dialog.chosenFile());
}

// ---- The menus and the shared windows ----

CatalogueMenus AddCatalogueMenus(QMainWindow& window, const std::function<void()>& setup,
                                 const std::function<void()>& calendar,
                                 const std::function<void()>& calculator) {
    CatalogueMenus m;
    QMenuBar* bar = window.menuBar();
    m.mnuSetup = bar->addAction(QStringLiteral("Setup"), &window, setup);
    m.mnuSetup->setObjectName(QStringLiteral("mnuSetup"));
    m.mnuTools = bar->addMenu(QStringLiteral("Tools"));
    m.mnuTools->setObjectName(QStringLiteral("mnuTools"));
    m.mnuCalendar = m.mnuTools->addAction(QStringLiteral("Calendar"), &window, calendar);
    m.mnuCalendar->setObjectName(QStringLiteral("mnuCalendar"));
    m.mnuCalculator = m.mnuTools->addAction(QStringLiteral("Calculator"), &window, calculator);
    m.mnuCalculator->setObjectName(QStringLiteral("mnuCalculator"));
    return m;
}

// ---- The picture ----

void FitPictureCaptions(const PictureBox* picImage, QLabel* top, QLabel* bottom) {
    for (QLabel* label : {top, bottom}) {
        label->setFixedWidth(picImage->width());
        label->setFixedHeight(
            std::max(label->heightForWidth(picImage->width()), label->sizeHint().height()));
    }
    bottom->move(0, picImage->height() - bottom->height());
    if (picImage->picture().isNull() && picImage->drawing().isNull())
        for (QLabel* label : {top, bottom})
            label->hide();
}

// ---- The tab panels ----

void ShowTabPanel(const std::vector<QWidget*>& panels, int index) {
    for (QWidget* panel : panels)
        panel->hide();
    if (index >= 1 && index <= static_cast<int>(panels.size())) {
        panels[index - 1]->show();
        panels[index - 1]->raise();
    }
}

// ---- The search panel ----

SearchPanel AddSearchPanel(QWidget* parent, const QString& caption) {
    SearchPanel p;
    p.panSearch = new QFrame(parent);
    p.panSearch->setObjectName(QStringLiteral("panSearch"));
    p.panSearch->setFrameShape(QFrame::Panel);
    p.panSearch->setFrameShadow(QFrame::Raised);
    auto* line = new QHBoxLayout(p.panSearch);
    line->setContentsMargins(4, 1, 4, 1);
    line->setSpacing(2);
    p.caption = new QLabel(caption);
    p.txtSearch = new QLineEdit;
    p.txtSearch->setObjectName(QStringLiteral("txtSearch"));
    p.txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    p.cmdPrevious = new QPushButton;
    p.cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    p.cmdPrevious->setIcon(parent->style()->standardIcon(QStyle::SP_ArrowLeft));
    p.cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    p.cmdNext = new QPushButton;
    p.cmdNext->setObjectName(QStringLiteral("cmdNext"));
    p.cmdNext->setIcon(parent->style()->standardIcon(QStyle::SP_ArrowRight));
    p.cmdNext->setToolTip(QStringLiteral(" Find Next "));
    line->addWidget(p.caption);
    line->addWidget(p.txtSearch, 1);
    for (QPushButton* find : {p.cmdPrevious, p.cmdNext}) {
        find->setFocusPolicy(Qt::NoFocus);
        find->setFixedWidth(twipsToPixels(375));
        find->setEnabled(false);
        line->addWidget(find);
    }
    return p;
}

// ---- The tree column ----

CatalogueTreeColumn::CatalogueTreeColumn(QWidget* window, QWidget* inner, DataControl& records,
                                         QString table, QString nameField,
                                         const QString& databasePath,
                                         const std::vector<TreeModeButton>& modes)
    : QObject(window), window_(window), records_(records), table_(std::move(table)),
      nameField_(std::move(nameField)), databasePath_(databasePath),
      finder_(std::make_unique<RecordFinder>(records, nameField_)) {
    for (const TreeModeButton& mode : modes) {
        auto* button = new QPushButton(QLatin1String(mode.caption), inner);
        button->setObjectName(QLatin1String(mode.name));
        modeButtons.push_back(button);
        modes_.push_back(mode.mode);
        modeFields_.push_back(mode.field ? QLatin1String(mode.field) : nameField_);
        const std::size_t index = modeButtons.size() - 1;
        connect(button, &QPushButton::clicked, this, [this, index] { chooseMode(index); });
    }
    TreeView = new FlatTreeView(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    treePictures_ = {window->style()->standardIcon(QStyle::SP_DirIcon),
                     window->style()->standardIcon(QStyle::SP_FileIcon)};
    connect(TreeView, &FlatTreeView::nodeClicked, this, [this](int node) { nodeClicked(node); });

    navigator = new DataNavigator(&records, inner);
    navigator->setObjectName(QStringLiteral("dataNavigator"));

    const SearchPanel search = AddSearchPanel(inner, QStringLiteral("  Search"));
    panSearch = search.panSearch;
    txtSearch = search.txtSearch;
    cmdPrevious = search.cmdPrevious;
    cmdNext = search.cmdNext;
    txtSearch->setText(QStringLiteral(" enter search text"));
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { color: grey; background: white; }"));
    txtSearch->installEventFilter(this);
    connect(cmdNext, &QPushButton::clicked, this, &CatalogueTreeColumn::findNext);
    connect(cmdPrevious, &QPushButton::clicked, this, &CatalogueTreeColumn::findPrevious);

    Timer3.setInterval(1);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &CatalogueTreeColumn::Timer3_Timer);
}

CatalogueTreeColumn::~CatalogueTreeColumn() = default;

QString CatalogueTreeColumn::currentTag() const {
    // None on a row just deleted.
    const dao::Recordset& rows = records_.Recordset();
    return rows.hasCurrentRecord() ? rows["ID"].toString() : QString();
}

QString CatalogueTreeColumn::showMode(short mode) {
    // The mode pictures follow the grouping shown; read at every filling,
    // as the user may have changed them.
    const QIcon orange(resolveFileIgnoringCase(programFile(QStringLiteral("ORANGE.BMP"))));
    const QIcon grey(resolveFileIgnoringCase(programFile(QStringLiteral("GREY.BMP"))));
    QString field = nameField_;
    for (std::size_t i = 0; i < modeButtons.size(); ++i) {
        modeButtons[i]->setIcon(modes_[i] == mode ? orange : grey);
        if (modes_[i] == mode)
            field = modeFields_[i];
    }
    return field;
}

void CatalogueTreeColumn::selectCurrentNode() {
    SelectTreeNodeByTag(window_, currentTag());
}

void CatalogueTreeColumn::fill(short mode) {
    const QString field = showMode(mode);
    FillCatalogueTree(*TreeView, mode, databasePath_, table_, field, treePictures_);
    selectCurrentNode();
}

void CatalogueTreeColumn::chooseMode(std::size_t button) {
    fill(modes_.at(button));
    TreeView->setFocus();
}

void CatalogueTreeColumn::nodeClicked(int node) {
    if (records_.hasCurrentRow() && !records_.UpdateRecord())
        return; // refused: the record and its typing stay
    const auto id = static_cast<std::int64_t>(vb::Val(TreeView->nodeTag(node)));
    if (id > 0)
        records_.FindFirst(QStringLiteral("ID=?"), {dao::Value(id)});
}

void CatalogueTreeColumn::findNext() {
    finder_->setText(txtSearch->text());
    finder_->findNext();
}

void CatalogueTreeColumn::findPrevious() {
    finder_->setText(txtSearch->text());
    finder_->findPrevious();
}

void CatalogueTreeColumn::searchKeyReleased(int key) {
    finder_->keyReleased(key, txtSearch->text());
    const bool searching = !vb::Trim(txtSearch->text()).isEmpty();
    cmdPrevious->setEnabled(searching);
    cmdNext->setEnabled(searching);
}

void CatalogueTreeColumn::searchEntered() {
    txtSearch->clear();
    const long colour = ColourSettingValue(editColour ? *editColour : QString(), DefaultEditColour);
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: %1; }")
                                 .arg(colorFromVb(colour).name()));
}

void CatalogueTreeColumn::searchLeft() {
    // The typed text stays, in the resting grey.
    const long colour =
        ColourSettingValue(defaultColour ? *defaultColour : QString(), DefaultBackColour);
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { color: #C0C0C0; background: %1; }")
                                 .arg(colorFromVb(colour).name()));
}

bool CatalogueTreeColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn)
            searchEntered();
        else if (event->type() == QEvent::FocusOut)
            searchLeft();
        else if (event->type() == QEvent::KeyRelease)
            searchKeyReleased(static_cast<QKeyEvent*>(event)->key());
    }
    return QObject::eventFilter(watched, event);
}

void CatalogueTreeColumn::showPicture(const QString& file, double widthMargin) {
    const RecordPicture picture = FindRecordPicture(window_);
    if (!picture.picImage)
        return;
    const ScreenBox tree = screenBoxOf(TreeView);
    const double modesTop = screenBoxOf(modeButtons.front()).top;
    const double W = pixelsToTwips(TreeView->parentWidget()->width());
    QString shown = file; // the record keeps its own path
    ShowRecordPicture(window_, shown, 10, 10,
                      static_cast<int>(std::nearbyint(tree.width - widthMargin)),
                      static_cast<int>(std::nearbyint(modesTop)));
    picture.picImage->setLeft((W - tree.left) / 2 + tree.left - picture.picImage->Width() / 2);
    picture.picImage->setTop(0);
    auto* top = window_->findChild<QLabel*>(QStringLiteral("lblPicInfo1"));
    auto* bottom = window_->findChild<QLabel*>(QStringLiteral("lblPicInfo2"));
    if (top && bottom)
        FitPictureCaptions(picture.picImage, top, bottom);
}

void CatalogueTreeColumn::Timer3_Timer() {
    Timer3.stop();
    if (beforeStartFill)
        beforeStartFill();
    std::optional<TreeRecords> held;
    if (recordsInNameOrder && startMode != 3)
        held = HeldTreeRecords(records_, nameField_);
    if (held) {
        showMode(startMode);
        // The records' nodes, arranged in place, become the tree's.
        std::vector<TreeNode> nodes = CatalogueTreeNodesOf(std::move(*held), startMode, table_);
        TreeView->fill(std::move(nodes), treePictures_);
        selectCurrentNode();
    } else {
        fill(startMode);
    }
    if (afterStartFill)
        afterStartFill();
}

// ---- The window's controls ----

void CatalogueWindowControls::takeTreeColumn(const char* navigatorName,
                                             const CatalogueDesign& design, double searchWidth,
                                             double navigatorWidth) {
    TreeView = tree->TreeView;
    for (QPushButton* mode : tree->modeButtons) {
        if (mode->objectName() == QLatin1String("cmdAll"))
            cmdAll = mode;
        else if (mode->objectName() == QLatin1String("cmdCategory"))
            cmdCategory = mode;
    }
    txtSearch = tree->txtSearch;
    cmdNext = tree->cmdNext;
    cmdPrevious = tree->cmdPrevious;
    tree->navigator->setObjectName(QLatin1String(navigatorName));
    // The caption fits the column at the window's design width.
    tree->navigator->captionLabel()->setFont(ArialFont(7));
    TreeView->setFont(ArialFont(9));
    placeInTwips(tree->panSearch, 0, 0, searchWidth, design.searchHeight);
    placeInTwips(tree->navigator, 0, 0, navigatorWidth, design.dataControlHeight);
}

void CatalogueWindowControls::addPicture(QWidget* inner) {
    const CataloguePicture picture = AddCataloguePicture(inner);
    picImage = picture.picImage;
    picHidden = picture.picHidden;
    lblPicInfo1 = picture.lblPicInfo1;
    lblPicInfo2 = picture.lblPicInfo2;
    cmdColor = picture.cmdColor;
}

void CatalogueWindowControls::allowInput(DataControl& records) {
    const bool any = HasRecords(records);
    cmdUpdate->setEnabled(any);
    cmdDelete->setEnabled(any);
}
