/*
 * Supplies the cell editors, the painted button cells and the keyboard handling of the data grid.
 * The delegate fills an editor from the model and writes it back through setData, and the model's
 * refused flag tells it whether the editor may close. The view then decides where the cursor goes,
 * asking the grid for the next or previous cell, so Tab and Enter follow the same order. Enter is
 * passed from delegate to view as the SubmitModelCache hint, and both sides must agree on that
 * meaning.
 */
#include "platform/forms/DataGridView.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridModel.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class DataGridDelegate : public QStyledItemDelegate {
public:
    DataGridDelegate(DataGrid* grid, DataGridModel* model)
        : QStyledItemDelegate(grid), grid_(grid), model_(model) {}

    // Wraps cellEditor so that the back-quote setting reaches every kind of editor. The base
    // delegate may return no editor, hence the null test.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = cellEditor(parent, option, index);
        if (editor && grid_->apostrophesTypedAsBackQuotes())
            TypeApostrophesAsBackQuotes(editor);
        return editor;
    }
    QWidget* cellEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
        // The control's list is read before the column is looked at, so the combo box is filled
        // from what that read leaves.
        if (model_->columns[std::size_t(index.column())].dropDownControl)
            model_->readDropDown(index.column());
        const DataGridColumn& c = model_->columns[std::size_t(index.column())];
        if (c.dateBox) {
            auto* date = new DateBox(parent);
            if (!c.numberFormat.isEmpty())
                date->setDisplayFormat(c.numberFormat);
            return date;
        }
        // A column tied to a control gets a combo box even if its list is empty.
        if (c.dropDown.empty() && !c.dropDownControl)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setEditable(c.dropDownTyping);
        // Typed text must not join the list: setData uses the combo box's positions as positions
        // in dropDown, so the two have to stay in step.
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const DropDownItem& item : c.dropDown)
            combo->addItem(item.text);
        if (c.dropDownWidthTwips > 0)
            combo->view()->setMinimumWidth(twipsToPixels(c.dropDownWidthTwips));
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A text missing from the list gives index -1, which clears the edit field, so the
            // text is put back afterwards if the box can be typed in.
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
        // A listed choice goes to the model as its position, an unlisted text as a string, and
        // setData tells them apart by type. In an editable box the typed text is looked up, since
        // typing alone need not move the current index. An unlisted text left as it was is not
        // written, nor is a fixed list with nothing chosen.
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
        // Enter borrows this hint as its mark; DataGridView::closeEditor recognises it and moves
        // on.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hint = SubmitModelCache;
            break;
        default:
            return QStyledItemDelegate::eventFilter(object, event);
        }
        // The flag is cleared first because store only ever sets it. commitData leads through the
        // view to setModelData and store before it returns, so the flag can be read straight
        // after. The key is consumed either way, which keeps the base filter from closing an
        // editor whose value was refused.
        model_->refused = false;
        Q_EMIT commitData(editor);
        if (!model_->refused)
            Q_EMIT closeEditor(editor, hint);
        return true;
    }

    // A button cell acts on the release of the mouse and reports its other events as unhandled;
    // they do not reach the base delegate.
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

QAbstractItemDelegate* NewDataGridDelegate(DataGrid* grid, DataGridModel* model) {
    return new DataGridDelegate(grid, model);
}

// The base view also comes here when an editor closes with the next or previous hint, so Tab takes
// the grid's order both inside and outside an editor. Down on the new-row line is special because
// no line lies below it.
QModelIndex DataGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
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

void DataGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (hint != QAbstractItemDelegate::SubmitModelCache) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Enter: the next cell, without opening it, as Tab would go.
    QTableView::closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    moveToNextCell();
}

// While an editor is open, keys go to the base view, so Escape and Delete do not cancel the row or
// delete rows during typing.
void DataGridView::keyPressEvent(QKeyEvent* event) {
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
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Rows chosen by their selectors follow the row marker; Shift
        // stretches the choice.
        const int from = currentIndex().row();
        // Read before the base view handles the key, since that may change the selection.
        const bool rowsChosen = !grid_->selectedRows().isEmpty();
        const Qt::KeyboardModifiers shift = event->modifiers() & Qt::ShiftModifier;
        QTableView::keyPressEvent(event);
        const int to = currentIndex().row();
        // The choice follows only if the cursor changed rows and the grid's current row went with
        // it; a row that could not be left keeps its selection.
        if (to != from && to == grid_->currentRow() && (rowsChosen || shift))
            grid_->chooseRows(from, to, shift, rowsChosen);
        return;
    }
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

// When the grid offers no next cell, the cursor stays where it is.
void DataGridView::moveToNextCell() {
    if (const QModelIndex from = currentIndex(); from.isValid())
        if (const QModelIndex to = grid_->nextCell(from); to.isValid())
            setCurrentIndex(to);
}
