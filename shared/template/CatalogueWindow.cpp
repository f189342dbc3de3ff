#include "shared/template/CatalogueWindow.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/FieldRules.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <cmath>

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
    TreeView = new QTreeWidget(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    TreeView->setUniformRowHeights(true);
    treePictures_ = {window->style()->standardIcon(QStyle::SP_DirIcon),
                     window->style()->standardIcon(QStyle::SP_FileIcon)};
    connect(TreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { nodeClicked(node); });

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
    try {
        return records_.hasCurrentRow() ? records_.Recordset()["ID"].toString() : QString();
    } catch (const VbError&) {
        return {};
    }
}

void CatalogueTreeColumn::fill(short mode) {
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
    FillCatalogueTree(*TreeView, mode, databasePath_, table_, field, treePictures_);
    SelectTreeNodeByTag(window_, currentTag());
}

void CatalogueTreeColumn::chooseMode(std::size_t button) {
    fill(modes_.at(button));
    TreeView->setFocus();
}

void CatalogueTreeColumn::nodeClicked(QTreeWidgetItem* node) {
    if (records_.hasCurrentRow() && !records_.UpdateRecord())
        return; // refused: the record and its typing stay
    const auto id = static_cast<std::int64_t>(vb::Val(node->data(0, TreeTagRole).toString()));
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

bool CatalogueTreeColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn)
            searchEntered();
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
    fill(1);
    if (afterStartFill)
        afterStartFill();
}
