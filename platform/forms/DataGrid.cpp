#include "platform/forms/DataGrid.h"

#include "platform/forms/DataGridFooter.h"
#include "platform/forms/DataGridModel.h"
#include "platform/forms/DataGridView.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The headings' style: a caption wider than its column loses its end, never
// both ends as a centred text cut by its cell would.
class HeadingStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* heading = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_HeaderLabel || !heading) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionHeader fitted(*heading);
        fitted.text =
            painter->fontMetrics().elidedText(heading->text, Qt::ElideRight, heading->rect.width());
        QProxyStyle::drawControl(element, &fitted, painter, widget);
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Raised);
    caption_->hide();
    view_ = new DataGridView(this);
    model_ = new DataGridModel(this);
    view_->setModel(model_);
    view_->setItemDelegate(NewDataGridDelegate(this, model_));
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->setWordWrap(false);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row selectors show only a marker, in a narrow column of their own.
    view_->verticalHeader()->setFixedWidth(16);
    view_->horizontalHeader()->setSectionsMovable(true);
    view_->horizontalHeader()->setHighlightSections(false);
    // A heading wider than its column loses its end, never both ends.
    auto* headingStyle = new HeadingStyle;
    headingStyle->setParent(view_->horizontalHeader());
    view_->horizontalHeader()->setStyle(headingStyle);
    footer_ = new DataGridFooter(this, view_);
    footer_->hide();
    layout->addWidget(caption_);
    layout->addWidget(view_, 1);
    layout->addWidget(footer_);

    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (following_ || !now.isValid())
                    return;
                if (now.row() != before.row())
                    rowChosen(now.row());
                Q_EMIT RowColChange();
            });
    view_->verticalHeader()->viewport()->installEventFilter(this);
    connect(view_->verticalHeader(), &QHeaderView::sectionPressed, this,
            &DataGrid::selectorPressed);
    connect(qApp, &QApplication::focusChanged, this, &DataGrid::focusMoved);
    connect(view_, &QTableView::doubleClicked, this, [this] { Q_EMIT DblClick(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Q_EMIT HeadClick(column); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int pixels) { rememberWidth(column, pixels); });
}

DataGrid::~DataGrid() {
    // QWidget's destructor still closes the window, which moves the focus,
    // and lays out the header, which asks the model for captions: neither may
    // reach this part of the grid, already gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    view_->setModel(nullptr);
}

void DataGrid::setDataSource(DataControl* control) {
    if (control_)
        disconnect(control_, nullptr, this, nullptr);
    control_ = control;
    connect(control, &DataControl::recordsetReset, this, [this] {
        model_->reset();
        applyColumns();
    });
    connect(control, &DataControl::Reposition, this, &DataGrid::followControl);
    connect(control, &DataControl::rowWritten, this, [this](dao::Bookmark bookmark, bool added) {
        model_->rowWritten(bookmark, added);
        if (std::exchange(rowEdited_, false))
            Q_EMIT AfterUpdate();
        // A new row written by the control's own save: the cursor stands
        // on it, as the control does, not on the new-row line below it.
        if (added && !view_->indexWidget(view_->currentIndex()))
            followControl();
    });
    connect(control, &DataControl::rowDeleted, this,
            [this](dao::Bookmark bookmark) { model_->rowDeleted(bookmark); });
    connect(control, &DataControl::Validate, this, [this](ValidateEvent& event) {
        // Every save point of the control takes the cell still being typed.
        if (event.action != DataAction::Delete && !event.cancel) {
            const bool pendingBefore = !control_->pendingValues().empty();
            if (!commitOpenEditor()) {
                event.cancel = true;
                return;
            }
            event.save = event.save || (!pendingBefore && !control_->pendingValues().empty());
        }
        if (event.save && !control_->pendingValues().empty()) {
            bool cancel = false;
            Q_EMIT BeforeUpdate(cancel);
            event.cancel = event.cancel || cancel;
        }
    });
    model_->reset();
    applyColumns();
    followControl();
}

void DataGrid::setColumns(std::vector<DataGridColumn> columns) {
    model_->columns = std::move(columns);
    model_->reset();
    applyColumns();
}

std::vector<DataGridColumn>& DataGrid::columns() {
    return model_->columns;
}

void DataGrid::applyColumns() {
    const std::vector<DataGridColumn>& cols = model_->columns;
    bool wrap = false;
    for (int i = 0; i < int(cols.size()); ++i) {
        const DataGridColumn& c = cols[std::size_t(i)];
        view_->setColumnHidden(i, !c.visible);
        if (c.visible)
            view_->setColumnWidth(i, twipsToPixels(c.widthTwips));
        wrap = wrap || c.wrap;
    }
    view_->setWordWrap(wrap);
    Q_EMIT model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, int(cols.size()) - 1));
    footer_->update();
}

void DataGrid::rememberWidth(int column, int pixels) {
    if (pixels > 0 && column < int(model_->columns.size()))
        model_->columns[std::size_t(column)].widthTwips = int(pixelsToTwips(pixels));
    footer_->update();
}

int DataGrid::columnIndex(const QString& key) const {
    const std::vector<DataGridColumn>& cols = model_->columns;
    for (int i = 0; i < int(cols.size()); ++i)
        if (cols[std::size_t(i)].key().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DataGrid::setColumnsVisible(const QStringList& keys, bool visible) {
    for (const QString& key : keys)
        if (const int i = columnIndex(key); i >= 0)
            model_->columns[std::size_t(i)].visible = visible;
    applyColumns();
}

void DataGrid::setDropDownList(int column, const QStringList& values) {
    std::vector<DropDownItem>& items = model_->columns[std::size_t(column)].dropDown;
    items.clear();
    for (const QString& v : values)
        items.push_back({v, dao::Value(v)});
}

bool DataGrid::setDropDownSource(int column, const dao::Database& database, const QString& sql,
                                 const QString& listField, const QString& boundColumn) {
    std::vector<DropDownItem> items;
    try {
        for (dao::Recordset rs = database.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF();
             rs.MoveNext())
            items.push_back({rs[listField].toString(), rs[boundColumn]});
    } catch (const VbError&) {
        return false;
    }
    model_->columns[std::size_t(column)].dropDown = std::move(items);
    return true;
}

void DataGrid::setDropDownControl(int column, DataControl* control, const QString& listField) {
    DataGridColumn& c = model_->columns[std::size_t(column)];
    c.dropDownControl = control;
    c.dropDownField = listField;
    c.dropDown.clear();
}

void DataGrid::readDropDown(int column) {
    DataGridColumn& c = model_->columns[std::size_t(column)];
    std::vector<DropDownItem> items;
    if (c.dropDownControl->Refresh()) {
        try {
            dao::Recordset& rs = c.dropDownControl->Recordset();
            for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
                const dao::Value value = rs[c.dropDownField];
                items.push_back({value.toString(), value});
            }
        } catch (const VbError&) {
            // no rows: an empty list
        }
    }
    c.dropDown = std::move(items);
}

void DataGrid::setFooterText(int column, const QString& text) {
    model_->columns[std::size_t(column)].footerText = text;
    footer_->update();
}

void DataGrid::setFooterStyle(int column, Qt::Alignment alignment, bool bold) {
    DataGridColumn& c = model_->columns[std::size_t(column)];
    c.footerAlignment = alignment | Qt::AlignVCenter;
    c.footerBold = bold;
    footer_->update();
}

void DataGrid::setColumnFootersVisible(bool visible) {
    footer_->setVisible(visible);
}

void DataGrid::setCaption(const QString& caption) {
    caption_->setText(caption);
    caption_->setVisible(!caption.isEmpty());
}

void DataGrid::setRowHeightTwips(int twips) {
    view_->verticalHeader()->setDefaultSectionSize(twipsToPixels(twips));
}

void DataGrid::setRecordSelectors(bool shown) {
    view_->verticalHeader()->setVisible(shown);
}

void DataGrid::setAllowAddNew(bool allow) {
    if (allow == model_->allowAddNew)
        return;
    model_->setAllowAddNew(allow);
    applyColumns();
    followControl();
}

void DataGrid::setAllowUpdate(bool allow) {
    model_->allowUpdate = allow;
}

void DataGrid::setAllowDelete(bool allow) {
    model_->allowDelete = allow;
}

bool DataGrid::allowAddNew() const {
    return model_->allowAddNew;
}

bool DataGrid::allowUpdate() const {
    return model_->allowUpdate;
}

bool DataGrid::allowDelete() const {
    return model_->allowDelete;
}

int DataGrid::currentRow() const {
    if (!control_ || !control_->isOpen())
        return -1;
    if (control_->isAdding())
        return model_->allowAddNew ? model_->knownRows() : -1;
    if (!control_->hasCurrentRow())
        return -1;
    // None while the current row was just deleted.
    const std::optional<dao::Bookmark> current = control_->Recordset().currentBookmark();
    return current ? model_->rowOf(*current) : -1;
}

int DataGrid::rowCount() const {
    return model_->rowCount();
}

bool DataGrid::fetchTo(int row) {
    model_->discover(row + 1);
    return row < model_->knownRows();
}

QString DataGrid::cellText(int row, int column) const {
    return model_->text(row, column);
}

// ---- fonts and colours ----

QFont DataGrid::gridFont() const {
    return view_->font();
}

void DataGrid::setGridFont(const QFont& font) {
    view_->setFont(font);
}

QFont DataGrid::headFont() const {
    return view_->horizontalHeader()->font();
}

void DataGrid::setHeadFont(const QFont& font) {
    view_->horizontalHeader()->setFont(font);
}

QColor DataGrid::foreColor() const {
    return view_->palette().color(QPalette::Text);
}

void DataGrid::setForeColor(const QColor& color) {
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Text, color);
    view_->setPalette(palette);
}

QColor DataGrid::headForeColor() const {
    return view_->horizontalHeader()->palette().color(QPalette::ButtonText);
}

void DataGrid::setHeadForeColor(const QColor& color) {
    QHeaderView* header = view_->horizontalHeader();
    QPalette palette = header->palette();
    palette.setColor(QPalette::ButtonText, color);
    header->setPalette(palette);
}

QColor DataGrid::backColor() const {
    return backColor_.isValid() ? backColor_ : view_->palette().color(QPalette::Base);
}

void DataGrid::setBackColor(const QColor& color) {
    backColor_ = color;
    view_->viewport()->update();
}

void DataGrid::setEmptyAreaColor(const QColor& color) {
    // The viewport's base shows where no cell stands; the cells keep the
    // grid's back colour, else the style's, whatever the windows around
    // the grid are coloured.
    if (!backColor_.isValid())
        backColor_ = QApplication::palette(view_).color(QPalette::Base);
    QPalette palette = view_->viewport()->palette();
    palette.setColor(QPalette::Base, color);
    view_->viewport()->setPalette(palette);
}
