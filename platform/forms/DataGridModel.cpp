/*
 * Presents the rows of a data control's recordset to a table view and takes typed cell values
 * back. Rows are known by their bookmarks, read in batches as the view asks for more, and a line
 * for a new row follows them when adding is allowed. The recordset has a single position, so
 * reading another row borrows it through a guard that puts it back. A typed value passes through
 * setData and store and then waits on the control as a pending value, which value() prefers to the
 * stored one. No rows are read until reset() has matched the columns to the fields.
 */
#include "platform/forms/DataGridModel.h"

#include "platform/forms/MessageBox.h"
#include "platform/vb/Characters.h"
#include "platform/vb/Format.h"
#include "platform/vb/TypedMoney.h"
#include "platform/vb/VbError.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace {

// Rows read per step: a source of 600 rows is known as 256, then 512, then 600.
constexpr int kGridFetchBatch = 256;
constexpr int kGridTextMargin = 4; // pixels between a cell's text and its borders

// Puts the recordset back where it was after the grid has read other rows:
// on a row, or before the first or after the last.
class GridKeepPosition {
public:
    // The end is tested before the beginning, so an empty recordset that reports both is kept as
    // Eof, and the destructor, finding it still at the end, moves nothing.
    explicit GridKeepPosition(dao::Recordset& rs) : rs_(rs) {
        if (!rs.isOpen())
            place_ = Place::Unknown;
        else if (rs.isEOF())
            place_ = Place::Eof;
        else if (rs.isBOF())
            place_ = Place::Bof;
        else if (const std::optional<dao::Bookmark> current = rs.currentBookmark())
            bookmark_ = *current;
        else
            place_ = Place::Unknown; // on a deleted row: nothing may move
    }
    // False while the current row was just deleted: moving away would lose
    // the place the next move starts from.
    bool ok() const { return place_ != Place::Unknown; }
    // An exception leaving a destructor would end the program, so a VbError from these moves stops
    // here. For Place::Unknown no branch applies and the position is left alone.
    ~GridKeepPosition() {
        try {
            if (place_ == Place::Row)
                rs_.setBookmark(bookmark_);
            else if (place_ == Place::Eof && !rs_.isEOF()) {
                // The place past the end is reached by stepping on from the last row; the branch
                // below mirrors this for the place before the first.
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

// Null shows as an unticked box, like a value that cannot be read as Yes/No.
bool isTickedValue(const dao::Value& value) {
    try {
        return !value.isNull() && value.toBool();
    } catch (const VbError&) {
        return false; // a text that is no Yes/No
    }
}

// The pattern applies to dates and numbers alone; a text ignores it. A number with a pattern is
// formatted as a double, so 3.5 under "0.00" shows as 3.50, while one without keeps its own text
// form.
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
} // namespace

int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(known_.size()) + (allowAddNew && sourceOpen() ? 1 : 0);
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns.size());
}

bool DataGridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !complete_ && sourceOpen();
}

// The new-row line appears or goes with this flag, which changes rowCount, so the view has to be
// told through a reset.
void DataGridModel::setAllowAddNew(bool allow) {
    beginResetModel();
    allowAddNew = allow;
    cachedRow_ = -1;
    endResetModel();
}

// Needs known_ in ascending order of bookmark, since it searches by halves. A bookmark beyond the
// last known one makes it read further batches, so a call can insert rows into the model; one that
// falls between known rows gives -1 without reading.
int DataGridModel::rowOf(dao::Bookmark bookmark) {
    auto at = std::lower_bound(known_.begin(), known_.end(), bookmark);
    while (at == known_.end() && !complete_) {
        discover(int(known_.size()) + kGridFetchBatch);
        at = std::lower_bound(known_.begin(), known_.end(), bookmark);
    }
    return at != known_.end() && *at == bookmark ? int(at - known_.begin()) : -1;
}

void DataGridModel::discover(int count) {
    if (complete_ || !sourceOpen() || int(known_.size()) >= count)
        return;
    dao::Recordset& rs = grid_->control_->Recordset();
    // The position is not moved while a row is being edited or added, so no rows are read then.
    if (rs.EditMode() != dao::Editing::None)
        return;
    // New bookmarks are gathered apart from known_, because the view must hear of an insertion
    // before the model's row count changes.
    std::vector<dao::Bookmark> found;
    {
        // The inner block puts the recordset back before the insertion is announced, so whatever
        // answers that signal finds it in its old place.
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
            // MoveNext has already run when the count is reached, so a source of exactly 256 rows
            // is found complete by its first batch, without a further empty read.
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

// The fields are resolved inside the reset because that may also create the columns.
void DataGridModel::reset() {
    beginResetModel();
    known_.clear();
    complete_ = false;
    cachedRow_ = -1;
    resolveFields();
    endResetModel();
    // Reading waits until the reset has ended, since discover announces its own insertion and the
    // two notices must not be nested.
    discover(kGridFetchBatch);
}

// Call this after a row is saved. The cached values are dropped first, as they may be those of the
// row just written.
void DataGridModel::rowWritten(dao::Bookmark bookmark, bool added) {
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

void DataGridModel::rowDeleted(dao::Bookmark bookmark) {
    // Lines below the deleted row move up, so a cached line number could point at another row's
    // values.
    cachedRow_ = -1;
    const int row = rowOf(bookmark);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    known_.erase(known_.begin() + row);
    endRemoveRows();
}

void DataGridModel::rowEdited(int row) {
    cachedRow_ = -1;
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Looks in turn at the pending values, the one-row cache and the recordset. A column without a
// field is empty. The cache suits a view that asks for a row's cells one after another: eight
// columns cost one move of the recordset, not eight.
dao::Value DataGridModel::value(int row, int column) const {
    const int field = fields_[std::size_t(column)];
    if (field < 0)
        return {};
    DataControl* control = grid_->control_;
    // Pending values come before the new-row test, so that what is typed into a new row shows
    // although no stored row stands behind it.
    if (row == grid_->currentRow()) {
        const auto& pending = control->pendingValues();
        if (const auto found = pending.find(field); found != pending.end())
            return found->second;
    }
    // This line has no entry in known_, so the test must come before the bookmark is looked up.
    if (isNewRowLine(row))
        return {};
    if (cachedRow_ != row) {
        dao::Recordset& rs = control->Recordset();
        if (rs.EditMode() != dao::Editing::None)
            return {};
        GridKeepPosition keep(rs);
        if (!keep.ok())
            return {};
        const dao::Bookmark bookmark = known_[std::size_t(row)];
        if (!rs.isValidBookmark(bookmark))
            return {}; // a row deleted since it was listed
        rs.setBookmark(bookmark);
        cachedValues_.resize(std::size_t(rs.FieldCount()));
        for (int i = 0; i < rs.FieldCount(); ++i)
            cachedValues_[std::size_t(i)] = rs[i];
        // Set last: a read that throws midway leaves the cache without the number of the row it
        // was reading.
        cachedRow_ = row;
    }
    return cachedValues_[std::size_t(field)];
}

// Display and edit roles share one text, so an editor opens on what the cell shows. For colours,
// what FetchRowStyle sets wins over the column's colour, and for the background the column's wins
// over the grid's.
QVariant DataGridModel::data(const QModelIndex& index, int role) const {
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

QVariant DataGridModel::wholeTextTip(const QString& text, const QFont& font, int width) {
    return fitsWidth(text, font, width) ? QVariant() : QVariant(text);
}

bool DataGridModel::fitsWidth(const QString& text, const QFont& font, int width) {
    // The margin counts on both sides: a column 100 pixels wide has room for 92 pixels of text.
    return QFontMetrics(font).horizontalAdvance(text) <= width - 2 * kGridTextMargin;
}

QString DataGridModel::text(int row, int column) const {
    const DataGridColumn& c = columns[std::size_t(column)];
    const dao::Value v = value(row, column);
    if (!c.dropDown.empty() && !c.dropDownControl) { // a control's list holds the values
        // The first matching item wins. Comparing the text forms too lets a stored number 3 find
        // an item whose value is the text "3". Null matches no item, and a value without a match
        // shows as itself.
        for (const DropDownItem& item : c.dropDown)
            if (!v.isNull() && (item.value == v || item.value.toString() == v.toString()))
                return item.text;
    }
    return gridDisplayText(v, c.numberFormat);
}

QVariant DataGridModel::styleRole(int row, int role) const {
    // Without a listener the signal is skipped. With one it is emitted for each colour or font
    // asked for, so a handler runs many times during a single paint.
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

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const DataGridColumn& c = columns[std::size_t(index.column())];
    // The new-row line obeys allowAddNew and the existing rows allowUpdate, so a grid can take new
    // rows while its old ones stay read-only.
    const bool writable = isNewRowLine(index.row()) ? allowAddNew : allowUpdate;
    if (writable && !c.locked && fieldOf(index.column()) >= 0 && !c.button)
        f |= c.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

// An integer for a drop-down column is a position in its list, not a value: 2 stores the value of
// the third item. Any other edit is taken as text and converted for its column.
bool DataGridModel::setData(const QModelIndex& index, const QVariant& edit, int role) {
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

bool DataGridModel::store(const QModelIndex& index, const dao::Value& v) {
    DataControl* control = grid_->control_;
    const int row = index.row();
    {
        // The text being stored belongs to the row being entered: the row
        // being left is written without it, and its editor stays open
        // until this store is done.
        const QScopedValueRollback<bool> entering(grid_->enteringRow_, true);
        // rowChosen may fail to leave the old row, so the current row is checked again before
        // anything is stored.
        if (row != grid_->currentRow()) {
            grid_->rowChosen(row);
            if (row != grid_->currentRow())
                return false;
        }
        // The first value typed on the new-row line starts the new record; later ones find it
        // already being added.
        if (isNewRowLine(row) && !control->isAdding() && !control->AddNew())
            return false;
    }
    if (unchanged(value(row, index.column()), v))
        return true; // a cell passed through by Tab or Enter is no edit
    // These two refusals set the flag that keeps the editor open. A failed change of row above
    // returns false without setting it.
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
    // The pending value is set before the repaint is announced, because value() reads it from
    // there, and AfterColUpdate comes last so that its handlers see the new value.
    control->setPendingValue(fieldOf(index.column()), v);
    grid_->rowEdited_ = true;
    rowEdited(row);
    Q_EMIT grid_->AfterColUpdate(index.column());
    return true;
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section < int(columns.size()) && role == Qt::ToolTipRole)
        return wholeTextTip(columns[std::size_t(section)].caption,
                            grid_->view_->horizontalHeader()->font(),
                            grid_->view_->columnWidth(section));
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < int(columns.size()) ? columns[std::size_t(section)].caption : QString();
    // The star is tested before the marker, so the new-row line keeps it even while it is the
    // current row.
    if (isNewRowLine(section))
        return QStringLiteral("*");
    return section == grid_->currentRow() ? QStringLiteral("\u25B8") : QString();
}

// Builds three lists that run parallel to columns, so they have to be rebuilt whenever the columns
// or the source's fields change.
void DataGridModel::resolveFields() {
    fields_.clear();
    textFields_.clear();
    moneyFields_.clear();
    if (!sourceOpen())
        return;
    dao::Recordset& rs = grid_->control_->Recordset();
    // A grid without columns gets one per field. They remain in place afterwards, so a later reset
    // matches these same columns instead of making new ones.
    if (columns.empty()) {
        for (int i = 0; i < rs.FieldCount(); ++i) {
            DataGridColumn column;
            column.field = column.caption = rs.Fields(i).Name();
            columns.push_back(column);
        }
    }
    for (const DataGridColumn& c : columns) {
        // Names match without regard to case and the first match wins. A column that finds no
        // field keeps -1, which makes it read-only, and counts as text.
        int field = -1;
        for (int i = 0; i < rs.FieldCount() && field < 0 && !c.field.isEmpty(); ++i)
            if (rs.Fields(i).Name().compare(c.field, Qt::CaseInsensitive) == 0)
                field = i;
        fields_.push_back(field);
        const int type = field >= 0 ? rs.Fields(field).Type() : dao::dbText;
        textFields_.push_back(type == dao::dbText || type == dao::dbMemo);
        // A currency field is treated as money unless the column is marked as a unit price; the
        // column's own money flag decides for other types.
        moneyFields_.push_back(c.money || (type == dao::dbCurrency && !c.unitPrice));
    }
}

// Null and an empty text count as the same, so leaving an empty cell empty is no edit. Otherwise
// both the kind and the text must agree.
bool DataGridModel::unchanged(const dao::Value& before, const dao::Value& after) {
    const bool emptyBefore = before.isNull() || before.toString().isEmpty();
    const bool emptyAfter = after.isNull() || after.toString().isEmpty();
    if (emptyBefore || emptyAfter)
        return emptyBefore && emptyAfter;
    return before.kind() == after.kind() && before.toString() == after.toString();
}

// The column must have a field, which setData ensures through flags(). The limit is inclusive: a
// field of size 10 takes 10 characters and refuses 11.
bool DataGridModel::fitsField(int column, const dao::Value& v) const {
    const dao::FieldRef field = grid_->control_->Recordset().Fields(fieldOf(column));
    if (field.Type() != dao::dbText || v.isNull() ||
        vb::characterCount(v.toString()) <= field.Size())
        return true;
    MsgBox(QStringLiteral("%1 holds no more than %2 characters.")
               .arg(columns[std::size_t(column)].caption)
               .arg(field.Size()),
           vbExclamation);
    return false;
}

// Spaces alone count as empty in a column that is not text, but are kept as typed in one that is.
dao::Value DataGridModel::typedValue(int column, const QString& text) const {
    if (text.trimmed().isEmpty() && !textFields_[std::size_t(column)])
        return {};
    if (moneyFields_[std::size_t(column)])
        if (const std::optional<Currency> amount = vb::TypedMoney(text))
            return *amount;
    return text;
}

void DataGridModel::fetchMore(const QModelIndex&) {
    discover(int(known_.size()) + kGridFetchBatch);
}
