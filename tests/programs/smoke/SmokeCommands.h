#pragma once

// What the programs' smoke tests share: the menu entries a user can choose,
// the error log that must stay empty, and new rows typed into every grid.

#include "platform/dao/Recordset.h"
#include "tests/support/Doubles.h"
#include "tests/support/GridRows.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTabBar>

#include <gtest/gtest.h>

#include <vector>

// Every entry of a menu and its submenus that a user can choose.
inline void collectMenuItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (action->menu())
            collectMenuItems(action->menu()->actions(), items);
        else
            items.push_back(action);
    }
}

// The program folder's error log; empty when no error escaped a handler.
inline QString errorLogText(const TempProgramFolder& folder) {
    QFile log(folder.file("ZQMERROR.TXT"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

// The first column of the grid a user types a text into: shown, not locked,
// no date, tick or button, a plain one before a list that takes typing; -1
// when there is none.
inline int TextColumn(DataGrid& grid) {
    dao::Recordset& rows = grid.dataSource()->Recordset();
    int listed = -1;
    for (int i = 0; i < int(grid.columns().size()); ++i) {
        const DataGridColumn& c = grid.columns()[std::size_t(i)];
        const int field = grid.dataSource()->fieldIndex(c.field);
        if (!c.visible || c.locked || c.checkBox || c.button || c.dateBox || field < 0 ||
            grid.view()->isColumnHidden(i))
            continue;
        const int type = rows.Fields(field).Type();
        if (!((type == dao::dbText && rows.Fields(field).Size() >= 2) || type == dao::dbMemo))
            continue;
        const bool list = !c.dropDown.empty() || c.dropDownControl;
        if (!list)
            return i;
        if (c.dropDownTyping && listed < 0)
            listed = i;
    }
    return listed;
}

// True when a row of the grid's rows, read afresh, shows the text.
inline bool GridStores(DataGrid& grid, int column, const QString& text) {
    grid.dataSource()->Refresh();
    for (int row = 0; grid.fetchTo(row); ++row)
        if (grid.cellText(row, column) == text)
            return true;
    return false;
}

// Types a new row into the grid's new-row line and leaves it by Enter, then
// by Tab, then by a click on another row; each time the row must be stored
// and a new empty row follow. The grid must be on view.
inline void TypeNewRowsLeavingEachWay(DataGrid& grid) {
    const int column = TextColumn(grid);
    ASSERT_GE(column, 0) << grid.objectName().toStdString() << ": no text column";
    const int field = grid.dataSource()->fieldIndex(grid.columns()[std::size_t(column)].field);
    const int size = grid.dataSource()->Recordset().Fields(field).Size();
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab};
    WindowWatchdog watchdog(grid.window(), [](QWidget&) {}); // a message never blocks
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(grid.objectName().toStdString() + (way == 0   ? " by Enter"
                                                        : way == 1 ? " by Tab"
                                                                   : " by a click"));
        const int line = grid.rowCount() - 1;
        QTableView* view = grid.view();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(line, column));
        const QString text = QStringLiteral("S%1%2").arg(way).arg(line).left(size > 0 ? size : 10);
        ASSERT_NE(TypeIntoCell(grid, text), nullptr);
        if (way < 2) {
            // Enter or Tab, cell after cell, until the row is left.
            for (int step = 0; step <= int(grid.columns().size()) && grid.currentRow() == line;
                 ++step) {
                QWidget* editor = view->indexWidget(view->currentIndex());
                QTest::keyClick(editor ? editor : view, keys[way]);
                QCoreApplication::processEvents();
            }
        } else {
            ASSERT_GT(line, 0);
            ClickGridCell(grid, 0, column);
        }
        EXPECT_TRUE(grid.dataSource()->pendingValues().empty());
        EXPECT_EQ(grid.rowCount(), line + 2) << "a new empty row follows";
        EXPECT_TRUE(GridStores(grid, column, text)) << text.toStdString();
    }
}

// Every grid of the window that takes new rows, brought on view by its tab
// when one of the tabs shows it, gets rows typed and left each way. The
// names of the grids typed into.
inline QStringList TypeNewRowsInEveryGrid(QWidget& window, QTabBar* tabs) {
    QStringList typed;
    for (DataGrid* grid : window.findChildren<DataGrid*>()) {
        for (int tab = 0; tabs && !grid->isVisible() && tab < tabs->count(); ++tab)
            tabs->setCurrentIndex(tab);
        if (!grid->isVisible() || !grid->allowAddNew() || !grid->dataSource() ||
            !grid->dataSource()->isOpen())
            continue; // a grid no page shows, or one that takes no new rows
        TypeNewRowsLeavingEachWay(*grid);
        typed << grid->objectName();
    }
    return typed;
}
