#pragma once

// Typing into a data grid as a user does: cell by cell, then the row saved.

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <map>

using GridCells = std::map<QString, QString>;

// Types the cells (by field) into the grid's row and saves it through the
// grid's source; false when the save was refused.
inline bool TypeGridRow(DataGrid& grid, int row, const GridCells& cells) {
    QAbstractItemModel* model = grid.view()->model();
    for (const auto& [field, text] : cells) {
        const QModelIndex cell = model->index(row, grid.columnIndex(field));
        grid.view()->setCurrentIndex(cell);
        model->setData(cell, text);
    }
    return grid.dataSource()->Update();
}

// Types into the grid's current cell as a user does: the first key opens
// the cell (replacing what it held), the others go to its editor, which is
// returned (nullptr when the cell takes no typing).
inline QWidget* TypeIntoCell(DataGrid& grid, const QString& text) {
    QTableView* view = grid.view();
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (editor) {
        QTest::keyClicks(editor, text);
        return editor;
    }
    QTest::keyClick(view, text[0].toLatin1());
    editor = view->indexWidget(view->currentIndex());
    if (editor)
        QTest::keyClicks(editor, text.mid(1));
    return editor;
}

// Clicks the record selector (the grey box left of the row).
inline void ClickRowSelector(DataGrid& grid, int row, Qt::KeyboardModifiers keys = {}) {
    QHeaderView* selectors = grid.view()->verticalHeader();
    QTest::mouseClick(selectors->viewport(), Qt::LeftButton, keys,
                      QPoint(selectors->width() / 2, selectors->sectionViewportPosition(row) +
                                                         selectors->sectionSize(row) / 2));
}

// Chooses the rows first to last as a user does: a click on the first
// row's selector, Shift and a click on the last's.
inline void ChooseRowRange(DataGrid& grid, int first, int last) {
    ClickRowSelector(grid, first);
    ClickRowSelector(grid, last, Qt::ShiftModifier);
}

// Clicks a cell of the grid.
inline void ClickGridCell(DataGrid& grid, int row, int column) {
    QTableView* view = grid.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, column)).center());
}
