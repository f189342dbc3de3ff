#pragma once

// The table of a data grid and the editors of its cells: how keys move
// through the cells and where a typed text goes. The grid's own part, not
// for other windows.

#include <QAbstractItemDelegate>
#include <QTableView>

class DataGrid;
class DataGridModel;

// Tab and Enter walk the cells the user may type in, row after row; Down,
// Tab and Enter leave the new-row line by writing it; Escape drops the
// row's edits; Delete removes the rows chosen by their record selectors.
class DataGridView : public QTableView {
public:
    explicit DataGridView(DataGrid* grid) : QTableView(grid), grid_(grid) {}

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveToNextCell();

    DataGrid* grid_;
};

// The cells' editors: drop-down lists, date boxes, button cells.
QAbstractItemDelegate* NewDataGridDelegate(DataGrid* grid, DataGridModel* model);
