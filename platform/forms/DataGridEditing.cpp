// The grid's edit cycle and its selection: which row is current, where
// the cursor goes from a cell, how a row's edits are written or dropped,
// and which rows the record selectors choose.

#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridModel.h"

#include "platform/forms/DataControl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTableView>

#include <algorithm>
#include <optional>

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

void DataGrid::setCurrentColumn(int column) {
    const int row = std::max(currentRow(), 0);
    if (column < 0 || column >= model_->columnCount() || row >= model_->rowCount())
        return;
    const QScopedValueRollback<bool> following(following_, true);
    view_->setCurrentIndex(model_->index(row, column));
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

// A click on a row's record selector makes the row current and chooses it:
// alone, with Ctrl added to the rows chosen (or taken from them), with
// Shift the range from the last row clicked.
void DataGrid::selectorPressed(int row) {
    const int from = currentRow();
    const bool rowsWereChosen = !selectedRows().isEmpty();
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
    chooseRows(from, row, selectorKeys_, rowsWereChosen);
}

// The rows chosen when the row marker went from the row from to the row
// to, by a selector click or by Up and Down. A Shift range starts at the
// row last clicked or moved to while rows were chosen, else at from.
void DataGrid::chooseRows(int from, int to, Qt::KeyboardModifiers keys, bool rowsWereChosen) {
    QItemSelectionModel* selection = view_->selectionModel();
    const auto rows = [this](int first, int last) {
        return QItemSelection(model_->index(first, 0),
                              model_->index(last, model_->columnCount() - 1));
    };
    if (keys & Qt::ShiftModifier) {
        if (selectionAnchor_ < 0 || selectionAnchor_ >= model_->rowCount() || !rowsWereChosen)
            selectionAnchor_ = from >= 0 ? from : to;
        selection->select(rows(std::min(selectionAnchor_, to), std::max(selectionAnchor_, to)),
                          QItemSelectionModel::ClearAndSelect);
        return;
    }
    selectionAnchor_ = to;
    if (keys & Qt::ControlModifier)
        selection->select(rows(to, to), selectedRows().contains(to) ? QItemSelectionModel::Deselect
                                                                    : QItemSelectionModel::Select);
    else
        selection->select(rows(to, to), QItemSelectionModel::ClearAndSelect);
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
    if (!editor || enteringRow_)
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
    const bool stored = std::any_of(chosen.begin(), chosen.end(),
                                    [](const auto& bookmark) { return bookmark.has_value(); });
    if (stored) { // one question for all the rows chosen
        bool cancel = false;
        Q_EMIT BeforeDelete(cancel);
        if (cancel)
            return false;
    }
    view_->clearSelection();
    bool deleted = false;
    bool storedDeleted = false;
    for (const std::optional<dao::Bookmark>& bookmark : chosen) {
        const int row = bookmark ? model_->rowOf(*bookmark) : model_->knownRows();
        if (row < 0 || (!bookmark && !control_->isAdding()))
            continue;
        rowChosen(row);
        if (currentRow() != row || !removeCurrentRow())
            break;
        deleted = true;
        storedDeleted = storedDeleted || bookmark.has_value();
    }
    if (storedDeleted)
        Q_EMIT AfterDelete();
    return deleted;
}

bool DataGrid::deleteCurrentRow() {
    if (!control_ || !model_->allowDelete || currentRow() < 0)
        return false;
    if (control_->isAdding()) // an unwritten new row is simply dropped
        return removeCurrentRow();
    bool cancel = false;
    Q_EMIT BeforeDelete(cancel);
    if (cancel || !removeCurrentRow())
        return false;
    Q_EMIT AfterDelete();
    return true;
}

// Deletes the current row without asking; the next row, else the last,
// becomes current.
bool DataGrid::removeCurrentRow() {
    const bool adding = control_->isAdding();
    if (!control_->Delete())
        return false;
    if (!adding && (!control_->MoveNext() || !control_->hasCurrentRow()))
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

// The focus gone from the grid to another control of its window: the cell
// being typed and its row are written before the window's own step. A
// message box, a drop-down's list or a calendar opened from a cell, and
// another window, leave the grid's edit as it is.
void DataGrid::focusMoved(QWidget* old, QWidget* now) {
    if (!old || !now || (old != this && !isAncestorOf(old)) || now == this || isAncestorOf(now) ||
        now->window() != window())
        return;
    if (control_ && control_->isOpen())
        Update();
    Q_EMIT LostFocus();
}

// Another tab page or a hidden panel: the row typed on it is written.
void DataGrid::hideEvent(QHideEvent* event) {
    if (window()->isVisible() && control_ && control_->isOpen())
        Update();
    QWidget::hideEvent(event);
}
