#include "platform/forms/DataGrid.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/TypedMoney.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kGridFetchBatch = 256;
constexpr int kGridTextMargin = 4; // pixels between a cell's text and its borders
const QString kGridLayoutHeader = QStringLiteral("VelmoGridLayout 2");
const QString kGridLayoutFirstHeader = QStringLiteral("VelmoGridLayout 1");
const QString kGridLayoutName = QStringLiteral("[Layout]");
const QString kGridLayoutColumns = QStringLiteral("[Columns]");

// Puts the recordset back where it was after the grid has read other rows:
// on a row, or before the first or after the last.
class GridKeepPosition {
public:
    explicit GridKeepPosition(dao::Recordset& rs) : rs_(rs) {
        try {
            if (rs.isEOF())
                place_ = Place::Eof;
            else if (rs.isBOF())
                place_ = Place::Bof;
            else
                bookmark_ = rs.getBookmark();
        } catch (const VbError&) {
            place_ = Place::Unknown; // on a deleted row: nothing may move
        }
    }
    // False while the current row was just deleted: moving away would lose
    // the place the next move starts from.
    bool ok() const { return place_ != Place::Unknown; }
    ~GridKeepPosition() {
        try {
            if (place_ == Place::Row)
                rs_.setBookmark(bookmark_);
            else if (place_ == Place::Eof && !rs_.isEOF()) {
                rs_.MoveLast();
                rs_.MoveNext();
            } else if (place_ == Place::Bof && !rs_.isBOF()) {
                rs_.MoveFirst();
                rs_.MovePrevious();
            }
        } catch (const VbError&) {
            // the recordset has no rows left to stand on
        }
    }
    GridKeepPosition(const GridKeepPosition&) = delete;
    GridKeepPosition& operator=(const GridKeepPosition&) = delete;

private:
    enum class Place { Row, Eof, Bof, Unknown };
    dao::Recordset& rs_;
    Place place_ = Place::Row;
    dao::Bookmark bookmark_ = -1;
};

bool isTickedValue(const dao::Value& value) {
    try {
        return !value.isNull() && value.toBool();
    } catch (const VbError&) {
        return false; // a text that is no Yes/No
    }
}

QString gridDisplayText(const dao::Value& value, const QString& pattern) {
    switch (value.kind()) {
    case dao::Value::Kind::Date:
        return vb::Format(value.toDate(),
                          pattern.isEmpty() ? QStringLiteral("Short Date") : pattern);
    case dao::Value::Kind::Long:
    case dao::Value::Kind::Double:
    case dao::Value::Kind::Currency:
        return pattern.isEmpty() ? value.toString() : vb::Format(value.toDouble(), pattern);
    default:
        return value.toString();
    }
}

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

// ---- the model ----

// The rows of the data control as the grid shows them: the bookmarks of the
// rows read so far, then the new-row line when adding is allowed.
class DataGridModel : public QAbstractTableModel {
public:
    explicit DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    std::vector<DataGridColumn> columns;
    bool allowAddNew = false;
    bool allowUpdate = true;
    bool allowDelete = false;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(known_.size()) + (allowAddNew && sourceOpen() ? 1 : 0);
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns.size());
    }
    bool canFetchMore(const QModelIndex& parent) const override {
        return !parent.isValid() && !complete_ && sourceOpen();
    }
    void fetchMore(const QModelIndex&) override { discover(int(known_.size()) + kGridFetchBatch); }

    void setAllowAddNew(bool allow) {
        beginResetModel();
        allowAddNew = allow;
        cachedRow_ = -1;
        endResetModel();
    }

    bool isNewRowLine(int row) const { return row == int(known_.size()); }
    int knownRows() const { return int(known_.size()); }
    dao::Bookmark bookmarkAt(int row) const { return known_[std::size_t(row)]; }

    int rowOf(dao::Bookmark bookmark) {
        auto at = std::lower_bound(known_.begin(), known_.end(), bookmark);
        while (at == known_.end() && !complete_) {
            discover(int(known_.size()) + kGridFetchBatch);
            at = std::lower_bound(known_.begin(), known_.end(), bookmark);
        }
        return at != known_.end() && *at == bookmark ? int(at - known_.begin()) : -1;
    }

    // Reads bookmarks until count rows are known or the rows end.
    void discover(int count) {
        if (complete_ || !sourceOpen() || int(known_.size()) >= count)
            return;
        dao::Recordset& rs = grid_->control_->Recordset();
        if (rs.EditMode() != 0)
            return;
        std::vector<dao::Bookmark> found;
        {
            GridKeepPosition keep(rs);
            if (!keep.ok())
                return;
            try {
                if (known_.empty())
                    rs.MoveFirst();
                else {
                    rs.setBookmark(known_.back());
                    rs.MoveNext();
                }
                while (!rs.isEOF() && int(known_.size() + found.size()) < count) {
                    found.push_back(rs.getBookmark());
                    rs.MoveNext();
                }
                complete_ = rs.isEOF();
            } catch (const VbError&) {
                complete_ = true; // no rows, or none after the last known
            }
        }
        if (found.empty())
            return;
        const int first = int(known_.size());
        beginInsertRows({}, first, first + int(found.size()) - 1);
        known_.insert(known_.end(), found.begin(), found.end());
        endInsertRows();
    }

    void reset() {
        beginResetModel();
        known_.clear();
        complete_ = false;
        cachedRow_ = -1;
        resolveFields();
        endResetModel();
        discover(kGridFetchBatch);
    }

    void rowWritten(dao::Bookmark bookmark, bool added) {
        cachedRow_ = -1;
        if (added) {
            if (!complete_)
                return; // the reading reaches it at the end
            const int row = int(known_.size());
            beginInsertRows({}, row, row);
            known_.push_back(bookmark);
            endInsertRows();
            return;
        }
        const int row = rowOf(bookmark);
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    void rowDeleted(dao::Bookmark bookmark) {
        cachedRow_ = -1;
        const int row = rowOf(bookmark);
        if (row < 0)
            return;
        beginRemoveRows({}, row, row);
        known_.erase(known_.begin() + row);
        endRemoveRows();
    }

    void rowEdited(int row) {
        cachedRow_ = -1;
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    // The value of a cell: a pending edit of the current row first.
    dao::Value value(int row, int column) const {
        const int field = fields_[std::size_t(column)];
        if (field < 0)
            return {};
        DataControl* control = grid_->control_;
        if (row == grid_->currentRow()) {
            const auto& pending = control->pendingValues();
            if (const auto found = pending.find(field); found != pending.end())
                return found->second;
        }
        if (isNewRowLine(row))
            return {};
        if (cachedRow_ != row) {
            dao::Recordset& rs = control->Recordset();
            if (rs.EditMode() != 0)
                return {};
            GridKeepPosition keep(rs);
            if (!keep.ok())
                return {};
            try {
                rs.setBookmark(known_[std::size_t(row)]);
                cachedValues_.resize(std::size_t(rs.FieldCount()));
                for (int i = 0; i < rs.FieldCount(); ++i)
                    cachedValues_[std::size_t(i)] = rs[i];
                cachedRow_ = row;
            } catch (const VbError&) {
                return {};
            }
        }
        return cachedValues_[std::size_t(field)];
    }

    int fieldOf(int column) const { return fields_[std::size_t(column)]; }
    void readDropDown(int column) { grid_->readDropDown(column); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const DataGridColumn& c = columns[std::size_t(index.column())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (c.checkBox)
                return {};
            return text(index.row(), index.column());
        case Qt::CheckStateRole:
            if (!c.checkBox)
                return {};
            return isTickedValue(value(index.row(), index.column())) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(c.alignment);
        case Qt::ForegroundRole:
            if (const QVariant style = styleRole(index.row(), role); style.isValid())
                return style;
            return c.foreColor.isValid() ? QVariant(c.foreColor) : QVariant();
        case Qt::BackgroundRole:
            if (const QVariant style = styleRole(index.row(), role); style.isValid())
                return style;
            if (c.backColor.isValid())
                return c.backColor;
            return grid_->backColor_.isValid() ? QVariant(grid_->backColor_) : QVariant();
        case Qt::FontRole:
            return styleRole(index.row(), role);
        case Qt::ToolTipRole:
            if (c.checkBox)
                return {};
            return wholeTextTip(text(index.row(), index.column()), grid_->view_->font(),
                                grid_->view_->columnWidth(index.column()));
        default:
            return {};
        }
    }

    // A text that does not fit its column shows in full as a tooltip.
    static QVariant wholeTextTip(const QString& text, const QFont& font, int width) {
        return fitsWidth(text, font, width) ? QVariant() : QVariant(text);
    }
    static bool fitsWidth(const QString& text, const QFont& font, int width) {
        return QFontMetrics(font).horizontalAdvance(text) <= width - 2 * kGridTextMargin;
    }

    QString text(int row, int column) const {
        const DataGridColumn& c = columns[std::size_t(column)];
        const dao::Value v = value(row, column);
        if (!c.dropDown.empty() && !c.dropDownControl) { // a control's list holds the values
            for (const DropDownItem& item : c.dropDown)
                if (!v.isNull() && (item.value == v || item.value.toString() == v.toString()))
                    return item.text;
        }
        return gridDisplayText(v, c.numberFormat);
    }

    QVariant styleRole(int row, int role) const {
        if (isNewRowLine(row) ||
            !grid_->isSignalConnected(QMetaMethod::fromSignal(&DataGrid::FetchRowStyle)))
            return {};
        RowStyle style;
        Q_EMIT grid_->FetchRowStyle(row, style);
        if (role == Qt::ForegroundRole && style.foreColor.isValid())
            return style.foreColor;
        if (role == Qt::BackgroundRole && style.backColor.isValid())
            return style.backColor;
        if (role == Qt::FontRole && style.bold) {
            QFont bold = grid_->view_->font();
            bold.setBold(true);
            return bold;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const DataGridColumn& c = columns[std::size_t(index.column())];
        const bool writable = isNewRowLine(index.row()) ? allowAddNew : allowUpdate;
        if (writable && !c.locked && fieldOf(index.column()) >= 0 && !c.button)
            f |= c.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& edit, int role) override {
        if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
            return false;
        const DataGridColumn& c = columns[std::size_t(index.column())];
        dao::Value v;
        if (role == Qt::CheckStateRole)
            v = dao::Value(edit.value<Qt::CheckState>() == Qt::Checked);
        else if (role == Qt::EditRole && !c.dropDown.empty() && edit.typeId() == QMetaType::Int)
            v = c.dropDown[std::size_t(edit.toInt())].value;
        else if (role == Qt::EditRole)
            v = typedValue(index.column(), edit.toString());
        else
            return false;
        return store(index, v);
    }

    // The one path of a typed cell value into the row: the row becomes
    // current, the value is checked against its column, BeforeColUpdate may
    // refuse it, and it waits on the row until the row is left.
    bool store(const QModelIndex& index, const dao::Value& v) {
        DataControl* control = grid_->control_;
        const int row = index.row();
        if (row != grid_->currentRow()) {
            grid_->rowChosen(row);
            if (row != grid_->currentRow())
                return false;
        }
        if (isNewRowLine(row) && !control->isAdding() && !control->AddNew())
            return false;
        if (unchanged(value(row, index.column()), v))
            return true; // a cell passed through by Tab or Enter is no edit
        if (!fitsField(index.column(), v)) {
            refused = true;
            return false;
        }
        bool cancel = false;
        Q_EMIT grid_->BeforeColUpdate(index.column(), value(row, index.column()), cancel);
        if (cancel) {
            refused = true;
            return false;
        }
        control->setPendingValue(fieldOf(index.column()), v);
        grid_->rowEdited_ = true;
        rowEdited(row);
        Q_EMIT grid_->AfterColUpdate(index.column());
        return true;
    }

    // Set when the last typed value was refused, so the user stays in the cell.
    bool refused = false;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && section < int(columns.size()) &&
            role == Qt::ToolTipRole)
            return wholeTextTip(columns[std::size_t(section)].caption,
                                grid_->view_->horizontalHeader()->font(),
                                grid_->view_->columnWidth(section));
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section < int(columns.size()) ? columns[std::size_t(section)].caption
                                                 : QString();
        if (isNewRowLine(section))
            return QStringLiteral("*");
        return section == grid_->currentRow() ? QStringLiteral("\u25B8") : QString();
    }

private:
    bool sourceOpen() const { return grid_->control_ && grid_->control_->isOpen(); }

    void resolveFields() {
        fields_.clear();
        textFields_.clear();
        moneyFields_.clear();
        if (!sourceOpen())
            return;
        dao::Recordset& rs = grid_->control_->Recordset();
        if (columns.empty()) {
            for (int i = 0; i < rs.FieldCount(); ++i) {
                DataGridColumn column;
                column.field = column.caption = rs.Fields(i).Name();
                columns.push_back(column);
            }
        }
        for (const DataGridColumn& c : columns) {
            int field = -1;
            for (int i = 0; i < rs.FieldCount() && field < 0 && !c.field.isEmpty(); ++i)
                if (rs.Fields(i).Name().compare(c.field, Qt::CaseInsensitive) == 0)
                    field = i;
            fields_.push_back(field);
            const int type = field >= 0 ? rs.Fields(field).Type() : dao::dbText;
            textFields_.push_back(type == dao::dbText || type == dao::dbMemo);
            moneyFields_.push_back(c.money || type == dao::dbCurrency);
        }
    }

    static bool unchanged(const dao::Value& before, const dao::Value& after) {
        const bool emptyBefore = before.isNull() || before.toString().isEmpty();
        const bool emptyAfter = after.isNull() || after.toString().isEmpty();
        if (emptyBefore || emptyAfter)
            return emptyBefore && emptyAfter;
        return before.kind() == after.kind() && before.toString() == after.toString();
    }

    // A text longer than its field is refused where it is typed, naming the
    // column and what it holds, rather than when the row is written.
    bool fitsField(int column, const dao::Value& v) const {
        const dao::FieldRef field = grid_->control_->Recordset().Fields(fieldOf(column));
        if (field.Type() != dao::dbText || v.isNull() || v.toString().size() <= field.Size())
            return true;
        MsgBox(QStringLiteral("%1 holds no more than %2 characters.")
                   .arg(columns[std::size_t(column)].caption)
                   .arg(field.Size()),
               vbExclamation);
        return false;
    }

    // A cell left empty in a number or date column holds Null, never an empty
    // text that the column cannot store; a text column keeps the empty text.
    // An amount typed into a money cell is kept to the cent; a text that is
    // no amount stays for the row's checks to refuse.
    dao::Value typedValue(int column, const QString& text) const {
        if (text.trimmed().isEmpty() && !textFields_[std::size_t(column)])
            return {};
        if (moneyFields_[std::size_t(column)])
            if (const std::optional<Currency> amount = vb::TypedMoney(text))
                return *amount;
        return text;
    }

    DataGrid* grid_;
    std::vector<dao::Bookmark> known_;
    bool complete_ = true;
    std::vector<int> fields_;
    std::vector<bool> textFields_;
    std::vector<bool> moneyFields_;
    mutable int cachedRow_ = -1;
    mutable std::vector<dao::Value> cachedValues_;
};

// ---- the delegate: drop-down editors and button cells ----

namespace {

class DataGridDelegate : public QStyledItemDelegate {
public:
    DataGridDelegate(DataGrid* grid, DataGridModel* model)
        : QStyledItemDelegate(grid), grid_(grid), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (model_->columns[std::size_t(index.column())].dropDownControl)
            model_->readDropDown(index.column());
        const DataGridColumn& c = model_->columns[std::size_t(index.column())];
        if (c.dateBox) {
            auto* date = new DateBox(parent);
            if (!c.numberFormat.isEmpty())
                date->setDisplayFormat(c.numberFormat);
            return date;
        }
        if (c.dropDown.empty() && !c.dropDownControl)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.dropDownTyping);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const DropDownItem& item : c.dropDown)
            combo->addItem(item.text);
        if (c.dropDownWidthTwips > 0)
            combo->view()->setMinimumWidth(twipsToPixels(c.dropDownWidthTwips));
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(combo->findText(index.data().toString()));
            if (combo->isEditable())
                combo->setEditText(index.data().toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
        auto* box = qobject_cast<DateBox*>(editor);
        if (box && box->isEmpty() &&
            model_->columns[std::size_t(index.column())].dateBoxStartsToday)
            box->setDate(vb::Date());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<DateBox*>(editor)) {
            // A date in the column's form; a text that is no date as typed.
            if (!box->isEmpty() && box->isValidEntry())
                box->setDate(box->date());
            model->setData(index, box->text(), Qt::EditRole);
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A typed text that is not in the list is stored as typed.
            const int listed =
                combo->isEditable() ? combo->findText(combo->currentText()) : combo->currentIndex();
            if (listed >= 0)
                model->setData(index, listed, Qt::EditRole);
            else if (combo->isEditable() && combo->currentText() != index.data().toString())
                model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!model_->columns[std::size_t(index.column())].button) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = index.data().toString().trimmed();
        button.icon = model_->columns[std::size_t(index.column())].buttonPicture;
        button.iconSize = QSize(12, 12);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }

    // Tab and Enter write the cell before the editor closes; a value the
    // column refuses keeps the editor open on what was typed.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (!editor || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        EndEditHint hint = NoHint;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab:
            hint = EditNextItem;
            break;
        case Qt::Key_Backtab:
            hint = EditPreviousItem;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hint = SubmitModelCache;
            break;
        default:
            return QStyledItemDelegate::eventFilter(object, event);
        }
        model_->refused = false;
        Q_EMIT commitData(editor);
        if (!model_->refused)
            Q_EMIT closeEditor(editor, hint);
        return true;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (model_->columns[std::size_t(index.column())].button) {
            if (event->type() == QEvent::MouseButtonRelease)
                Q_EMIT grid_->ButtonClick(index.column());
            return event->type() == QEvent::MouseButtonRelease;
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    DataGrid* grid_;
    DataGridModel* model_;
};

} // namespace

// ---- the view: moving through the cells by keys ----

// Tab and Enter walk the cells the user may type in, row after row; Down,
// Tab and Enter leave the new-row line by writing it; Escape drops the
// row's edits; Delete removes the rows chosen by their record selectors.
class DataGridView : public QTableView {
public:
    explicit DataGridView(DataGrid* grid) : QTableView(grid), grid_(grid) {}

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex from = currentIndex();
        if (!from.isValid())
            return QTableView::moveCursor(action, modifiers);
        QModelIndex to;
        if (action == MoveNext)
            to = grid_->nextCell(from);
        else if (action == MovePrevious)
            to = grid_->previousCell(from);
        else if (action == MoveDown && grid_->model_->isNewRowLine(from.row()))
            to = grid_->leaveNewRow(from);
        else
            return QTableView::moveCursor(action, modifiers);
        return to.isValid() ? to : currentIndex(); // an invalid cell: stay
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        if (hint != QAbstractItemDelegate::SubmitModelCache) {
            QTableView::closeEditor(editor, hint);
            return;
        }
        // Enter: the next cell, without opening it, as Tab would go.
        QTableView::closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        moveToNextCell();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (state() == EditingState) {
            QTableView::keyPressEvent(event);
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveToNextCell();
            break;
        case Qt::Key_Escape:
            grid_->CancelUpdate();
            break;
        case Qt::Key_Delete:
            grid_->deleteSelectedRows();
            break;
        default:
            QTableView::keyPressEvent(event);
            return;
        }
        event->accept();
    }

private:
    void moveToNextCell() {
        if (const QModelIndex from = currentIndex(); from.isValid())
            if (const QModelIndex to = grid_->nextCell(from); to.isValid())
                setCurrentIndex(to);
    }

    DataGrid* grid_;
};

// ---- DataGrid ----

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
    view_->setItemDelegate(new DataGridDelegate(this, model_));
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
    connect(view_, &QTableView::doubleClicked, this, [this] { Q_EMIT DblClick(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Q_EMIT HeadClick(column); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int pixels) { rememberWidth(column, pixels); });
}

DataGrid::~DataGrid() {
    // QWidget's destructor still closes the window and lays out the header,
    // which would ask the model for captions that this part of the grid,
    // already gone by then, holds.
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
    try {
        return model_->rowOf(control_->Recordset().getBookmark());
    } catch (const VbError&) {
        return -1; // the current row was just deleted
    }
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

void DataGrid::rowChosen(int row) {
    if (!control_ || row == currentRow())
        return;
    if (model_->isNewRowLine(row))
        control_->AddNew();
    else
        control_->setBookmark(model_->bookmarkAt(row));
    followControl(); // back on the control's row when the move was refused
}

// Selects the control's current row, so the grid never shows another.
void DataGrid::followControl() {
    if (control_ && control_->pendingValues().empty())
        rowEdited_ = false; // the row's cell edits were written or dropped
    const int row = currentRow();
    const QModelIndex now = view_->currentIndex();
    if (row >= 0 && now.row() != row) {
        following_ = true;
        const QModelIndex target = model_->index(row, std::max(0, now.column()));
        view_->setCurrentIndex(target);
        view_->scrollTo(target);
        following_ = false;
    }
    // The row selector's marker moves to this row; the header draws it
    // afresh rather than being told its data changed, which would make it
    // measure its rows again.
    view_->verticalHeader()->viewport()->update();
}

bool DataGrid::setCellValue(int column, const dao::Value& value) {
    const int row = currentRow();
    if (row < 0 || model_->fieldOf(column) < 0)
        return false;
    control_->setPendingValue(model_->fieldOf(column), value);
    rowEdited_ = true;
    model_->rowEdited(row);
    return true;
}

// A click on a row's record selector makes the row current and chooses it
// whole; with Ctrl the rows chosen before stay chosen.
void DataGrid::selectorPressed(int row) {
    const QModelIndex now = view_->currentIndex();
    int column = now.isValid() ? now.column() : 0;
    while (column < model_->columnCount() && view_->isColumnHidden(column))
        ++column;
    view_->setFocus();
    view_->selectionModel()->setCurrentIndex(
        model_->index(row, std::min(column, model_->columnCount() - 1)),
        QItemSelectionModel::NoUpdate);
    if (currentRow() != row)
        return; // the row being left could not be written
    const bool keep = selectorKeys_ & Qt::ControlModifier;
    view_->selectionModel()->select(
        QItemSelection(model_->index(row, 0), model_->index(row, model_->columnCount() - 1)),
        keep ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

bool DataGrid::typableColumn(int row, int column) const {
    return !view_->isColumnHidden(column) && (model_->flags(model_->index(row, column)) &
                                              (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
}

QModelIndex DataGrid::nextCell(const QModelIndex& from) {
    const QHeaderView* header = view_->horizontalHeader();
    for (int visual = header->visualIndex(from.column()) + 1; visual < header->count(); ++visual)
        if (typableColumn(from.row(), header->logicalIndex(visual)))
            return model_->index(from.row(), header->logicalIndex(visual));
    if (model_->isNewRowLine(from.row()))
        return leaveNewRow(from);
    fetchTo(from.row() + 1);
    if (from.row() + 1 >= model_->rowCount())
        return {};
    return firstCell(from.row() + 1, from.column());
}

// The first cell of a row the user may type in; in a row that takes no
// typing, the cell under column.
QModelIndex DataGrid::firstCell(int row, int column) const {
    const QHeaderView* header = view_->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        if (typableColumn(row, header->logicalIndex(visual)))
            return model_->index(row, header->logicalIndex(visual));
    return model_->index(row, column);
}

QModelIndex DataGrid::previousCell(const QModelIndex& from) const {
    const QHeaderView* header = view_->horizontalHeader();
    for (int visual = header->visualIndex(from.column()) - 1; visual >= 0; --visual)
        if (typableColumn(from.row(), header->logicalIndex(visual)))
            return model_->index(from.row(), header->logicalIndex(visual));
    if (from.row() == 0)
        return {};
    for (int visual = header->count() - 1; visual >= 0; --visual)
        if (typableColumn(from.row() - 1, header->logicalIndex(visual)))
            return model_->index(from.row() - 1, header->logicalIndex(visual));
    return model_->index(from.row() - 1, from.column());
}

// The new-row line is left: its row is written and a new empty row follows,
// the cursor on its first cell. An empty new row, or one refused, stays.
QModelIndex DataGrid::leaveNewRow(const QModelIndex& from) {
    if (!control_ || !commitOpenEditor() || !control_->isAdding() ||
        control_->pendingValues().empty())
        return {};
    if (!control_->Update() || !control_->AddNew()) {
        followControl();
        return {};
    }
    followControl();
    return firstCell(currentRow(), from.column());
}

// Writes the text of a cell still being typed into its row, as leaving the
// cell would; false when the column refused it (the editor stays open).
bool DataGrid::commitOpenEditor() {
    const QModelIndex at = view_->currentIndex();
    QWidget* editor = at.isValid() ? view_->indexWidget(at) : nullptr;
    if (!editor)
        return true;
    QAbstractItemDelegate* delegate = view_->itemDelegate();
    model_->refused = false;
    Q_EMIT delegate->commitData(editor);
    if (model_->refused)
        return false;
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool DataGrid::Update() {
    if (!commitOpenEditor())
        return false;
    if (!control_ || control_->pendingValues().empty())
        return true;
    bool cancel = false;
    Q_EMIT BeforeUpdate(cancel);
    const bool written = !cancel && control_->UpdateRecord();
    followControl(); // a new row written: the grid stands on it
    return written;
}

void DataGrid::CancelUpdate() {
    if (!control_)
        return;
    if (QWidget* editor = view_->indexWidget(view_->currentIndex()))
        Q_EMIT view_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    control_->UpdateControls();
    rowEdited_ = false;
    if (const int row = currentRow(); row >= 0)
        model_->rowEdited(row);
}

QList<int> DataGrid::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool DataGrid::deleteSelectedRows() {
    if (!control_ || !model_->allowDelete)
        return false;
    // Rows move up as others go: each is found again by its bookmark.
    std::vector<std::optional<dao::Bookmark>> chosen;
    for (const int row : selectedRows())
        chosen.push_back(model_->isNewRowLine(row) ? std::nullopt
                                                   : std::optional(model_->bookmarkAt(row)));
    view_->clearSelection();
    bool deleted = false;
    for (const std::optional<dao::Bookmark>& bookmark : chosen) {
        const int row = bookmark ? model_->rowOf(*bookmark) : model_->knownRows();
        if (row < 0 || (!bookmark && !control_->isAdding()))
            continue;
        rowChosen(row);
        if (currentRow() != row || !deleteCurrentRow())
            break;
        deleted = true;
    }
    return deleted;
}

bool DataGrid::deleteCurrentRow() {
    if (!control_ || !model_->allowDelete || currentRow() < 0)
        return false;
    if (control_->isAdding()) { // an unwritten new row is simply dropped
        control_->Delete();
        followControl();
        return true;
    }
    bool cancel = false;
    Q_EMIT BeforeDelete(cancel);
    if (cancel || !control_->Delete())
        return false;
    Q_EMIT AfterDelete();
    if (!control_->MoveNext() || !control_->hasCurrentRow())
        control_->MoveLast();
    followControl();
    return true;
}

bool UpdateGrids(std::initializer_list<DataGrid*> grids) {
    return std::all_of(grids.begin(), grids.end(), [](DataGrid* grid) { return grid->Update(); });
}

// The keys held while a record selector is pressed.
bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress)
        selectorKeys_ = static_cast<QMouseEvent*>(event)->modifiers();
    return QWidget::eventFilter(watched, event);
}

// Another tab page or a hidden panel: the row typed on it is written.
void DataGrid::hideEvent(QHideEvent* event) {
    if (window()->isVisible() && control_ && control_->isOpen())
        Update();
    QWidget::hideEvent(event);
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

// ---- layouts ----

namespace {

QString fontText(const QFont& font) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? 1 : 0)
        .arg(font.italic() ? 1 : 0);
}

std::optional<QFont> fontFromText(const QStringList& parts) {
    bool sizeOk = false;
    const double size = parts.size() == 5 ? parts[2].toDouble(&sizeOk) : 0;
    if (!sizeOk || size <= 0 || parts[1].isEmpty())
        return std::nullopt;
    QFont font(parts[1]);
    font.setPointSizeF(size);
    font.setBold(parts[3] == QLatin1String("1"));
    font.setItalic(parts[4] == QLatin1String("1"));
    return font;
}

std::optional<QColor> colorFromText(const QStringList& parts) {
    bool ok = false;
    const long value = parts.size() == 2 ? parts[1].toLong(&ok) : -1;
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return colorFromVb(value);
}

} // namespace

bool DataGrid::SaveLayout(const QString& path, std::optional<FileWriteFailure>* failure) const {
    QString text;
    QTextStream out(&text);
    out << kGridLayoutHeader << '\n' << kGridLayoutName << '\n';
    out << "Font\t" << fontText(gridFont()) << '\n';
    out << "HeadFont\t" << fontText(headFont()) << '\n';
    out << "ForeColor\t" << vbFromColor(foreColor()) << '\n';
    out << "HeadForeColor\t" << vbFromColor(headForeColor()) << '\n';
    out << "BackColor\t" << vbFromColor(backColor()) << '\n';
    out << kGridLayoutColumns << '\n';
    const QHeaderView* header = view_->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const DataGridColumn& c = model_->columns[std::size_t(logical)];
        out << c.key() << '\t' << c.widthTwips << '\t' << (c.visible ? 1 : 0) << '\t'
            << QString(c.caption).replace(QLatin1Char('\t'), QLatin1Char(' ')) << '\n';
    }
    out.flush();
    const std::optional<FileWriteFailure> refused = WriteWholeFile(path, text.toUtf8());
    if (failure)
        *failure = refused;
    return !refused;
}

bool DataGrid::LoadLayout(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 2 || lines[1].trimmed() != kGridLayoutName)
        return false;
    const bool second = lines[0].trimmed() == kGridLayoutHeader;
    if (!second && lines[0].trimmed() != kGridLayoutFirstHeader)
        return false;
    // The second version holds the fonts and colours before its columns.
    const qsizetype columnsAt = second ? lines.indexOf(kGridLayoutColumns) + 1 : 2;
    if (columnsAt < 2)
        return false;
    struct Entry {
        int column, width;
        bool visible;
        QString caption;
    };
    std::vector<Entry> entries;
    for (qsizetype i = columnsAt; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        bool widthOk = false;
        const int column = parts.size() == 4 ? columnIndex(parts[0]) : -1;
        const int width = parts.size() == 4 ? parts[1].toInt(&widthOk) : 0;
        if (column < 0 || !widthOk || width < 0 ||
            (parts[2] != QLatin1String("0") && parts[2] != QLatin1String("1")))
            return false;
        entries.push_back({column, width, parts[2] == QLatin1String("1"), parts[3]});
    }
    if (second && !applyLayoutStyle(lines.mid(2, columnsAt - 3)))
        return false;
    QHeaderView* header = view_->horizontalHeader();
    for (int visual = 0; visual < int(entries.size()); ++visual) {
        const Entry& e = entries[std::size_t(visual)];
        DataGridColumn& c = model_->columns[std::size_t(e.column)];
        c.widthTwips = e.width;
        c.visible = e.visible;
        c.caption = e.caption;
        header->moveSection(header->visualIndex(e.column), visual);
    }
    applyColumns();
    return true;
}

// The fonts and colours of a layout's second version: every line must be
// understood before any is applied.
bool DataGrid::applyLayoutStyle(const QStringList& lines) {
    std::optional<QFont> font, headingFont;
    std::optional<QColor> fore, headingFore, back;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        const QString& name = parts[0];
        if (name == QLatin1String("Font"))
            font = fontFromText(parts);
        else if (name == QLatin1String("HeadFont"))
            headingFont = fontFromText(parts);
        else if (name == QLatin1String("ForeColor"))
            fore = colorFromText(parts);
        else if (name == QLatin1String("HeadForeColor"))
            headingFore = colorFromText(parts);
        else if (name == QLatin1String("BackColor"))
            back = colorFromText(parts);
        else
            return false;
    }
    if (!font || !headingFont || !fore || !headingFore || !back)
        return false;
    setGridFont(*font);
    setHeadFont(*headingFont);
    setForeColor(*fore);
    setHeadForeColor(*headingFore);
    setBackColor(*back);
    return true;
}

// ---- DataGridFooter ----

DataGridFooter::DataGridFooter(DataGrid* grid, QTableView* view)
    : QWidget(grid), grid_(grid), view_(view) {
    setAutoFillBackground(true);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    connect(view->horizontalHeader(), &QHeaderView::sectionMoved, this,
            qOverload<>(&QWidget::update));
}

QString DataGridFooter::text(int column) const {
    return grid_->columns()[std::size_t(column)].footerText;
}

Qt::Alignment DataGridFooter::alignment(int column) const {
    const DataGridColumn& c = grid_->columns()[std::size_t(column)];
    return c.footerAlignment.value_or(c.alignment);
}

QFont DataGridFooter::textFont(int column) const {
    QFont f = font();
    f.setBold(grid_->columns()[std::size_t(column)].footerBold);
    return f;
}

QString DataGridFooter::shownText(int column) const {
    // Cut with an ellipsis, as a cell is, so a cut total never reads as
    // another number.
    const int room = view_->horizontalHeader()->sectionSize(column) - 6;
    return QFontMetrics(textFont(column)).elidedText(text(column), Qt::ElideRight, room);
}

QSize DataGridFooter::sizeHint() const {
    return {100, fontMetrics().height() + 8};
}

void DataGridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QHeaderView* header = view_->horizontalHeader();
    const int left = view_->verticalHeader()->isVisible() ? view_->verticalHeader()->width() : 0;
    const int offset = left + view_->frameWidth();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QRect cell(offset + header->sectionViewportPosition(column), 1,
                         header->sectionSize(column), height() - 1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(textFont(column));
        painter.drawText(cell.adjusted(3, 0, -3, 0), int(alignment(column)), shownText(column));
    }
}
