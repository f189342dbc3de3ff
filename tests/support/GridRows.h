#pragma once

// Typing into a data grid as a user does: cell by cell, then the row saved.

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"

#include <QAbstractItemModel>
#include <QTableView>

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
