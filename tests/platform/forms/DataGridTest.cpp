/*
 * Drives a DataGrid bound to a DataControl over the ITEMS table, by real key and mouse events or
 * by calls on the view's model. Results are checked at up to three places: the text the grid
 * shows, the state of the control, and the stored record. An edit passes through them in that
 * order: ending a cell's editor changes the grid, and leaving the row or calling Update writes it
 * to the database. The tests declare the control before the grid or its window, so the grid is
 * destroyed first, while its data source still exists. Grid rows and columns count from 0, but
 * stored() is asked by record ID, which starts at 1.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridFooter.h"
#include "platform/forms/Twips.h"
#include "tests/support/GridRows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

// Adds a standard column set and a standard way of opening a grid to FormsFixture, which supplies
// the database, the recorded dialogs and the directory for layout files.
class DataGridTest : public FormsFixture {
protected:
    // The order here fixes the column numbers used by the tests: 0 is NAME, 1 CODE, 2 FLAG and 3
    // CAT. CODE and CAT set no width, so a test that needs theirs reads it from the view.
    std::vector<DataGridColumn> design() {
        std::vector<DataGridColumn> columns(4);
        columns[0].field = "NAME";
        columns[0].caption = "Name";
        columns[0].widthTwips = 1500;
        columns[1].field = "CODE";
        columns[1].caption = "Code";
        columns[2].field = "FLAG";
        columns[2].caption = "Done";
        columns[2].checkBox = true;
        columns[2].widthTwips = 600;
        columns[3].field = "CAT";
        columns[3].caption = "Category";
        return columns;
    }
    // The control is opened before the grid is bound to it, and the columns are set before the
    // binding. Tests that need other columns or a parent window repeat these steps themselves in
    // the same order.
    void open(DataGrid& grid, DataControl& control) {
        openControl(control);
        grid.setColumns(design());
        grid.setDataSource(&control);
        grid.resize(600, 300);
        grid.show();
    }
    // The column is the logical one, so an index keeps naming the same field after columns are
    // moved on screen. The row may also be the empty new-row line when adding is allowed.
    QModelIndex cell(DataGrid& grid, int row, int column) {
        return grid.view()->model()->index(row, column);
    }
};

TEST_F(DataGridTest, LargeSourceShowsItsFirstScreenWithoutReadingEveryRow) {
    // The recursive query makes 1 to 100000 within the database, so one statement fills the table.
    // The text is built from the number, which lets a row's content prove its position.
    db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
               "INSERT INTO ITEMS (NAME, CODE) SELECT 'Row ' || i, 'C' || i FROM n");
    DataControl control;
    DataGrid grid;
    open(grid, control);
    EXPECT_EQ(grid.cellText(0, 0), "Row 1");
    // The limit of 1000 is loose on purpose of the check: it leaves room for reading ahead but
    // fails if binding or painting runs through the source.
    EXPECT_LT(grid.rowCount(), 1000);
    EXPECT_LT(control.Recordset().RecordCount(), 1000);

    // Going to the last record forces the whole source to be counted. Row 99999 then shows
    // C100000, because rows count from 0 and the codes from 1.
    ASSERT_TRUE(control.MoveLast());
    EXPECT_EQ(grid.rowCount(), 100000);
    EXPECT_EQ(grid.currentRow(), 99999);
    EXPECT_EQ(grid.cellText(99999, 1), "C100000");
}

TEST_F(DataGridTest, CellEditFiresColumnThenRowEventsAndStoresTheValue) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    QStringList events;
    // The old value is recorded with the event, so the list shows that the handler runs before the
    // cell changes. The last argument is left untouched and the edit goes on.
    QObject::connect(
        &grid, &DataGrid::BeforeColUpdate, [&](int column, const dao::Value& old, bool&) {
            events << QStringLiteral("BeforeColUpdate(%1,%2)").arg(column).arg(old.toString());
        });
    QObject::connect(&grid, &DataGrid::AfterColUpdate, [&](int column) {
        events << QStringLiteral("AfterColUpdate(%1)").arg(column);
    });
    QObject::connect(&grid, &DataGrid::BeforeUpdate, [&](bool&) { events << "BeforeUpdate"; });
    QObject::connect(&grid, &DataGrid::AfterUpdate, [&] { events << "AfterUpdate"; });

    grid.view()->setCurrentIndex(cell(grid, 0, 0));
    grid.view()->edit(cell(grid, 0, 0));
    // Qt makes a cell's editor a child of the view's viewport, so that is where it is looked for.
    auto* editor = grid.view()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // With the old text selected, the typed text replaces it; otherwise the result could be a
    // mixture of both.
    editor->selectAll();
    QTest::keyClicks(editor, "Edited");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on its next turn
    EXPECT_EQ(grid.cellText(0, 0), "Edited");
    EXPECT_EQ(stored("NAME", 1), "Alpha"); // written when the row is left

    // Making a cell of another row current is what writes row 0. Moving within the row would leave
    // the value pending.
    grid.view()->setCurrentIndex(cell(grid, 1, 0));
    // The column pair comes from ending the editor and the row pair from leaving the row. Each
    // event must come once, so a commit repeated on leaving would fail here.
    EXPECT_EQ(events, QStringList({"BeforeColUpdate(0,Alpha)", "AfterColUpdate(0)", "BeforeUpdate",
                                   "AfterUpdate"}));
    EXPECT_EQ(stored("NAME", 1), "Edited");
    EXPECT_EQ(grid.currentRow(), 1);

    // A check box cell toggles and stores -1.
    grid.view()->model()->setData(cell(grid, 1, 2), Qt::Checked, Qt::CheckStateRole);
    // The current row is not left this time, so Update does the writing. The stored -1 must also
    // read back as Checked, not only as some nonzero number.
    EXPECT_TRUE(control.Update());
    EXPECT_EQ(storedValue("FLAG", 2).toLong(), -1);
    EXPECT_EQ(grid.view()->model()->data(cell(grid, 1, 2), Qt::CheckStateRole), Qt::Checked);
}

TEST_F(DataGridTest, RefusedRowWriteKeepsTheUserOnTheRow) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    // The cursor is put on row 0 first, so that the later move to row 1 really leaves a changed
    // row.
    grid.view()->setCurrentIndex(cell(grid, 0, 1));
    grid.view()->model()->setData(cell(grid, 0, 1), "C2"); // a duplicate code
    grid.view()->setCurrentIndex(cell(grid, 1, 1));
    // One refused write gives one message. A second would mean that returning the cursor to the
    // row had tried the write again.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The control's row and the view's cursor are checked apart: the view has already been asked
    // to move, so it must be brought back to the row where the control stayed.
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.view()->currentIndex().row(), 0);
    EXPECT_EQ(grid.cellText(0, 1), "C2"); // the typed value waits
    EXPECT_EQ(stored("CODE", 1), "C1");
}

TEST_F(DataGridTest, DeleteAsksBeforeDeleteAndMayBeCancelled) {
    addRows({"Alpha", "Beta", "Gamma"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    grid.setAllowDelete(true);
    bool cancel = true;
    int afterDeletes = 0;
    // The handler reads the variable through a reference, so changing cancel below changes the
    // answer without connecting again.
    QObject::connect(&grid, &DataGrid::BeforeDelete, [&](bool& c) { c = cancel; });
    QObject::connect(&grid, &DataGrid::AfterDelete, [&] { ++afterDeletes; });

    ClickRowSelector(grid, 1);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    // A cancelled delete must leave both the grid and the table as they were, so both are checked.
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(stored("NAME", 2), "Beta");

    cancel = false;
    // The row is chosen again, so the second try does not depend on what the cancelled one left
    // selected.
    ClickRowSelector(grid, 1);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    // The counter covers both tries. A value of 1 therefore also shows that the cancelled delete
    // raised no AfterDelete.
    EXPECT_EQ(afterDeletes, 1);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(stored("NAME", 2), "<none>");
    EXPECT_EQ(grid.cellText(grid.currentRow(), 0), "Gamma"); // the next row

    ClickRowSelector(grid, 1); // the last row: the new last shows
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cellText(grid.currentRow(), 0), "Alpha");
}

// The row whose selector is clicked is the row acted on; a current cell with
// no row chosen is no order to delete.
TEST_F(DataGridTest, SelectorClickMakesItsRowCurrentAndDeleteRemovesOnlyChosenRows) {
    addRows({"Alpha", "Beta", "Gamma", "Delta"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    // The new-row line counts in rowCount(): four records give 5 rows, one delete leaves 4, and
    // two more leave 2.
    grid.setAllowAddNew(true);
    grid.setAllowDelete(true);
    int asked = 0;
    QObject::connect(&grid, &DataGrid::BeforeDelete, [&](bool&) { ++asked; });

    // The cursor starts on row 0, away from the row clicked next, so a delete that followed the
    // old cursor would remove Alpha instead of Gamma.
    grid.view()->setCurrentIndex(cell(grid, 0, 1));
    ClickRowSelector(grid, 2);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.view()->currentIndex().row(), 2);
    EXPECT_EQ(grid.selectedRows(), QList<int>({2}));
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_EQ(asked, 1);
    // Row 2 holds the record with ID 3. Once it is gone, row 2 is Delta, whose ID is 4.
    EXPECT_EQ(stored("NAME", 3), "<none>");
    EXPECT_EQ(stored("NAME", 2), "Beta");

    // Clicking a cell makes it current and ends the choice of rows, so Delete has nothing to act
    // on and BeforeDelete stays silent.
    ClickGridCell(grid, 0, 0);
    QTest::keyClick(grid.view(), Qt::Key_Delete); // a cell, no row chosen
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid.rowCount(), 4);

    ClickRowSelector(grid, 0);
    // Control adds row 2 to the choice without dropping row 0. The two rows do not touch, and Beta
    // between them must survive.
    ClickRowSelector(grid, 2, Qt::ControlModifier);
    EXPECT_EQ(grid.selectedRows(), QList<int>({0, 2}));
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_EQ(asked, 2); // once for both rows
    // Rows 0 and 2 are the records 1 and 4 by now, since record 3 was deleted above. Removing the
    // first must not shift which record the second choice means.
    EXPECT_EQ(stored("NAME", 1), "<none>");
    EXPECT_EQ(stored("NAME", 4), "<none>");
    EXPECT_EQ(stored("NAME", 2), "Beta");
    EXPECT_EQ(grid.rowCount(), 2); // Beta and the new-row line
}

// The record selectors choose rows as users expect, and Delete takes the
// rows chosen with one question for them all.
TEST_F(DataGridTest, SelectorsChooseRowsAsUsersExpectAndDeleteAsksOnceForThem) {
    // Returns a gesture to be run later, because each case opens its own grid. The key and
    // modifiers are captured by value, as the parameters are gone by the time the gesture runs.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers keys = {}) {
        return [k, keys](DataGrid& grid) { QTest::keyClick(grid.view(), k, keys); };
    };
    const auto selector = [](int row, Qt::KeyboardModifiers keys = {}) {
        return [row, keys](DataGrid& grid) { ClickRowSelector(grid, row, keys); };
    };
    // Each case gives the gestures in order, the rows they must leave chosen, and the names that
    // must remain after Delete. For Shift+Up, a click on row 4 and one step up choose 3 and 4,
    // which leaves Alpha, Beta and Gamma.
    const struct {
        const char* name;
        std::vector<std::function<void(DataGrid&)>> gestures;
        // Listed in ascending order, even where the choice was made upwards.
        QList<int> chosen;
        const char* left; // the names kept, after Delete
    } cases[] = {
        {"Shift+click", {selector(1), selector(3, Qt::ShiftModifier)}, {1, 2, 3}, "Alpha,Epsilon"},
        {"Shift+click upwards",
         {selector(3), selector(1, Qt::ShiftModifier)},
         {1, 2, 3},
         "Alpha,Epsilon"},
        {"Shift+Down",
         {selector(1), key(Qt::Key_Down, Qt::ShiftModifier), key(Qt::Key_Down, Qt::ShiftModifier)},
         {1, 2, 3},
         "Alpha,Epsilon"},
        {"Shift+Up", {selector(4), key(Qt::Key_Up, Qt::ShiftModifier)}, {3, 4}, "Alpha,Beta,Gamma"},
        {"Shift+Down from a cell",
         {key(Qt::Key_Down, Qt::ShiftModifier)},
         {0, 1},
         "Gamma,Delta,Epsilon"},
        {"Ctrl+click",
         {selector(0), selector(2, Qt::ControlModifier)},
         {0, 2},
         "Beta,Delta,Epsilon"},
        {"Ctrl+click twice",
         {selector(0), selector(2, Qt::ControlModifier), selector(2, Qt::ControlModifier)},
         {0},
         "Beta,Gamma,Delta,Epsilon"},
        {"Down after a click", {selector(1), key(Qt::Key_Down)}, {2}, "Alpha,Beta,Delta,Epsilon"},
        {"Up after a click", {selector(3), key(Qt::Key_Up)}, {2}, "Alpha,Beta,Delta,Epsilon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same five names. Only texts shown by the grid are compared,
        // so it does not matter which IDs the new records get.
        db.Execute("DELETE FROM ITEMS");
        addRows({"Alpha", "Beta", "Gamma", "Delta", "Epsilon"});
        DataControl control;
        DataGrid grid;
        open(grid, control);
        grid.setAllowDelete(true);
        int asked = 0;
        QObject::connect(&grid, &DataGrid::BeforeDelete, [&](bool&) { ++asked; });
        grid.view()->setFocus();
        // Gives the keyboard cases a known starting cell. Shift+Down from a cell begins here with
        // no selector clicked and must choose rows 0 and 1.
        grid.view()->setCurrentIndex(cell(grid, 0, 0));
        for (const auto& gesture : c.gestures)
            gesture(grid);
        // Checked before Delete, so a failure tells a wrong choice of rows from a wrong deletion.
        EXPECT_EQ(grid.selectedRows(), c.chosen);
        QTest::keyClick(grid.view(), Qt::Key_Delete);
        EXPECT_EQ(asked, 1);
        QStringList left;
        // Adding rows is not allowed in this grid, so there is no new-row line and every row read
        // here is a record.
        for (int row = 0; row < grid.rowCount(); ++row)
            left << grid.cellText(row, 0);
        EXPECT_EQ(left.join(','), c.left);
    }
}

// Leaving the grid for another control of its window, from a cell still
// open or from one just passed by Tab, writes the row before the window
// hears that the grid lost the focus.
TEST_F(DataGridTest, FocusToAnotherControlWritesTheRowBeforeLostFocus) {
    // In the first way the editor is still open when the focus goes. In the second, Tab has
    // already ended the typed cell, but its row is still unwritten.
    const struct {
        const char* name;
        bool tabFirst;
    } ways[] = {{"from an open cell", false}, {"after Tab", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        db.Execute("DELETE FROM ITEMS");
        addRows({"Alpha", "Beta"});
        DataControl control;
        // The grid and the line edit share one window, as the focus has to move between two
        // controls of the same window. Both are children of it and are deleted with it.
        QWidget window;
        auto* grid = new DataGrid(&window);
        auto* other = new QLineEdit(&window);
        grid->setGeometry(0, 0, 600, 250);
        other->setGeometry(0, 260, 200, 24);
        openControl(control);
        grid->setColumns(design());
        grid->setDataSource(&control);
        window.resize(600, 300);
        window.show();
        window.activateWindow();
        // Keyboard focus is only given within an active window; without this wait the focus checks
        // below could fail for reasons outside the grid.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Opens a new snapshot on every call, so it tells what is stored, not what the grid holds.
        // Taking the first record by ID works in both passes, whatever IDs the refilled table has.
        const auto firstName = [&] {
            return db.OpenRecordset("SELECT NAME FROM ITEMS ORDER BY ID", dao::dbOpenSnapshot)[0]
                .toString();
        };
        QStringList events;
        QObject::connect(grid, &DataGrid::AfterUpdate, [&] { events << "AfterUpdate"; });
        // The stored name is read while the handler runs. LostFocus(Typed) is therefore proof that
        // the write was complete when the event came; a late write would give LostFocus(Alpha).
        QObject::connect(grid, &DataGrid::LostFocus,
                         [&] { events << QStringLiteral("LostFocus(%1)").arg(firstName()); });
        grid->view()->setFocus();
        grid->view()->setCurrentIndex(cell(*grid, 0, 0));
        QWidget* editor = TypeIntoCell(*grid, "Typed");
        ASSERT_NE(editor, nullptr);
        if (way.tabFirst)
            QTest::keyClick(editor, Qt::Key_Tab);
        QTest::mouseClick(other, Qt::LeftButton);
        // A focus that never moved would make the event checks meaningless, so the test stops here
        // in that case.
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(firstName(), "Typed");
        EXPECT_EQ(events, QStringList({"AfterUpdate", "LostFocus(Typed)"}));
        // Nothing may stay pending, or the same row would be written again later.
        EXPECT_TRUE(control.pendingValues().empty());
    }
}

// Every way of leaving a typed new row writes it, and a new empty row
// follows with the cursor on its first cell: one row after another can be
// typed without a save between them.
TEST_F(DataGridTest, LeavingATypedNewRowWritesItAndANewEmptyRowFollows) {
    addRows({"Alpha"});
    DataControl control;
    DataGrid grid;
    // Opens the control directly, because this test needs ID as a locked first column in place of
    // the usual design.
    openControl(control);
    std::vector<DataGridColumn> columns(3);
    columns[0].field = columns[0].caption = "ID";
    columns[0].locked = true; // the cursor passes it by
    columns[1].field = columns[1].caption = "NAME";
    columns[2].field = columns[2].caption = "CODE";
    grid.setColumns(columns);
    grid.setDataSource(&control);
    grid.setAllowAddNew(true);
    grid.resize(600, 300);
    grid.show();

    // The starting column matters: ways that leave from the last cell begin in CODE, the others in
    // NAME.
    struct Way {
        const char* name;
        int column; // where the typing starts
        std::function<void(QWidget* editor)> leave;
    };
    const Way ways[] = {
        {"Enter on the last cell", 2,
         [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Return); }},
        {"Tab past the last cell", 2,
         [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Tab); }},
        {"Down", 1, [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Down); }},
        {"Enter, Enter", 1,
         [&grid](QWidget* editor) {
             // The first Enter ends the editor. The events are processed so that this is complete,
             // and the second Enter then goes to the view, as no editor is left to take it.
             QTest::keyClick(editor, Qt::Key_Return);
             QCoreApplication::processEvents();
             QTest::keyClick(grid.view(), Qt::Key_Return);
         }},
        {"a click on another row", 1,
         [&grid](QWidget*) {
             // The first click leaves the typed row and so writes it. The row count is read afresh
             // for the second click, which therefore lands on the empty line that has followed.
             ClickGridCell(grid, 0, 1);
             ClickGridCell(grid, grid.rowCount() - 1, 1);
         }},
    };
    // Alpha has ID 1, so raising the number before use gives the ID that the next written record
    // will get: the first way stores N2 as record 2.
    int id = 1;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The new-row line is the last row. In the first pass there are two rows, so line is 1;
        // afterwards there must be three, with the cursor on row 2.
        const int line = grid.rowCount() - 1;
        // The cursor is only set when it is not yet on the wanted cell. From the third way on it
        // already stands in NAME, so the typing follows straight from where the last way left it.
        if (grid.view()->currentIndex().row() != line ||
            grid.view()->currentIndex().column() != way.column)
            grid.view()->setCurrentIndex(cell(grid, line, way.column));
        ASSERT_EQ(grid.currentRow(), line);
        QWidget* editor = TypeIntoCell(grid, QStringLiteral("N%1").arg(++id));
        ASSERT_NE(editor, nullptr);
        way.leave(editor);
        QCoreApplication::processEvents();
        // Only the column that was typed into is looked up, under the ID the record must have
        // received.
        EXPECT_EQ(stored(way.column == 1 ? "NAME" : "CODE", id), QStringLiteral("N%1").arg(id));
        EXPECT_EQ(grid.rowCount(), line + 2);
        EXPECT_EQ(grid.currentRow(), line + 1);
        EXPECT_TRUE(control.pendingValues().empty());
        EXPECT_EQ(grid.view()->currentIndex().row(), line + 1);
        // ID is locked, so the first cell that can take typing is column 1.
        EXPECT_EQ(grid.view()->currentIndex().column(), 1);
    }
}

// Whatever stores or closes takes the cell still being typed and writes its
// row: a command, the control's close, another tab page.
TEST_F(DataGridTest, TheCellBeingTypedIsWrittenBeforeAnyCommand) {
    // Each command reports whether it was carried out, which the loop checks before it looks at
    // the table.
    const std::pair<const char*, std::function<bool(DataGrid&, DataControl&, QTabWidget&)>>
        commands[] = {
            {"Update", [](DataGrid& grid, DataControl&, QTabWidget&) { return grid.Update(); }},
            {"the window's close",
             [](DataGrid&, DataControl& control, QTabWidget&) { return control.closeRequest(); }},
            {"another tab page",
             [](DataGrid&, DataControl&, QTabWidget& pages) {
                 // No method of the grid or the control is called here, so changing the page has
                 // to cause the write by itself. The call returns nothing, hence the fixed result.
                 pages.setCurrentIndex(1);
                 return true;
             }},
        };
    // The table is not emptied between passes. Each adds one record, and id counts along to name
    // it.
    int id = 0;
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        addRows({"Alpha"});
        ++id;
        DataControl control;
        QTabWidget pages;
        // The grid has no parent until addTab hands it to the tab widget, which then deletes it.
        auto* grid = new DataGrid;
        pages.addTab(grid, "Rows");
        pages.addTab(new QWidget, "Other");
        // The control sees only the record added in this pass, so grid row 0 is that record
        // although earlier ones remain in the table.
        openControl(control, QStringLiteral("SELECT * FROM ITEMS WHERE ID = %1").arg(id));
        grid->setColumns(design());
        grid->setDataSource(&control);
        pages.resize(600, 300);
        pages.show();
        grid->view()->setCurrentIndex(cell(*grid, 0, 0));
        // No key follows the text, so the editor is still open when the command runs.
        ASSERT_NE(TypeIntoCell(*grid, "Typed"), nullptr);
        EXPECT_TRUE(command(*grid, control, pages));
        EXPECT_EQ(stored("NAME", id), "Typed");
    }
}

// A value too long for its column is told by the column's name and size and
// leaves the user in the cell; Escape drops the cell, then the row, and the
// grid takes saves and new rows as before.
TEST_F(DataGridTest, AValueTooLongKeepsTheUserInTheCellAndEscapeDropsTheRow) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(int(key));
        // No record has been added, so row 0 is the new-row line once adding is allowed, and
        // everything typed below belongs to a row not yet stored.
        DataControl control;
        DataGrid grid;
        open(grid, control);
        grid.setAllowAddNew(true);
        // The recorded dialogs are shared by both passes; without clearing them the second would
        // count the messages of the first.
        dialogs.messages.clear();
        grid.view()->setCurrentIndex(cell(grid, 0, 1));
        QTest::keyClick(TypeIntoCell(grid, "N1"), Qt::Key_Tab); // a valid code first
        grid.view()->setCurrentIndex(cell(grid, 0, 0));
        // The text has 11 characters, one more than NAME takes.
        QWidget* editor = TypeIntoCell(grid, "Eleven long");
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, key);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "Name holds no more than 10 characters.");
        // The same editor must still be in the cell, so what was typed is kept and not merely
        // shown again in a new one.
        EXPECT_EQ(grid.view()->indexWidget(cell(grid, 0, 0)), editor); // still in the cell
        EXPECT_EQ(grid.view()->currentIndex(), cell(grid, 0, 0));
        EXPECT_FALSE(grid.Update()); // a save is refused while the cell holds it
        // The refused save tells its reason as well, so this is the second message.
        EXPECT_EQ(dialogs.messages.size(), 2u);

        QTest::keyClick(editor, Qt::Key_Escape); // the cell
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.view()->indexWidget(cell(grid, 0, 0)), nullptr);
        // The first Escape drops only the text in the cell. The row is still being added and keeps
        // the code N1 until the second Escape.
        EXPECT_TRUE(control.isAdding());
        QTest::keyClick(grid.view(), Qt::Key_Escape); // the row
        EXPECT_TRUE(control.pendingValues().empty());
        EXPECT_EQ(grid.cellText(0, 1), "");
        // With nothing pending, Update succeeds without a message and without storing an empty
        // record.
        EXPECT_TRUE(grid.Update());
        EXPECT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(stored("CODE", 1), "<none>");
        EXPECT_TRUE(grid.view()->isVisible());

        // The cursor is still on row 0, so this starts the new row over. Down writes it, and the
        // two rows are then that record and the next empty line.
        QTest::keyClick(TypeIntoCell(grid, "Fits"), Qt::Key_Down); // a good value is taken
        EXPECT_EQ(grid.rowCount(), 2);
        // The next pass relies on an empty table to have the new-row line at row 0.
        db.Execute("DELETE FROM ITEMS");
    }
}

// A heading or value wider than its column is cut at its end, the whole
// text in its tooltip; one that fits has none.
TEST_F(DataGridTest, TextsTooWideForTheirColumnsShowWholeInTheirTooltips) {
    addRows({"Wide value"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    grid.columns()[0].caption = "A heading much wider than its column";
    // At 1440 twips to the inch this is less than half an inch, too narrow for both the heading
    // and the value.
    grid.columns()[0].widthTwips = 600;
    // Changes made through columns() are brought to the view here, so the tooltips are judged by
    // the new width.
    grid.applyColumns();
    const QAbstractItemModel* model = grid.view()->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "A heading much wider than its column");
    // A text that fits gives an invalid variant, not an empty string.
    EXPECT_FALSE(model->headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_EQ(model->data(cell(grid, 0, 0), Qt::ToolTipRole).toString(), "Wide value");
    EXPECT_FALSE(model->data(cell(grid, 0, 1), Qt::ToolTipRole).isValid());
}

TEST_F(DataGridTest, DropDownColumnsStoreThePickedValue) {
    addRows({"Alpha"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    // The column shows TITLE but stores ID: picking Nine puts 9 into CAT. The list for NAME below
    // has no such pair and stores the text itself.
    ASSERT_TRUE(
        grid.setDropDownSource(3, db, "SELECT ID, TITLE FROM CATS ORDER BY ID", "TITLE", "ID"));
    grid.setDropDownList(0, {"Alpha", "Omega"});

    // Both picks are the second entry of their lists, so neither can pass by leaving the combo box
    // at its first entry.
    for (auto [column, pick] : {std::pair{3, 1}, {0, 1}}) {
        grid.view()->setCurrentIndex(cell(grid, 0, column));
        grid.view()->edit(cell(grid, 0, column));
        // The editor of the previous pass may still be a child of the viewport, so all are fetched
        // and the newest is taken.
        const auto editors = grid.view()->viewport()->findChildren<QComboBox*>();
        ASSERT_FALSE(editors.isEmpty());
        QComboBox* combo = editors.last(); // the one just opened
        combo->setCurrentIndex(pick);
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(grid.cellText(0, 3), "Nine");
    // Both edits are in the same row, which is never left, so one Update stores them together.
    ASSERT_TRUE(control.Update());
    EXPECT_EQ(storedValue("CAT", 1).toLong(), 9);
    EXPECT_EQ(stored("NAME", 1), "Omega");
}

TEST_F(DataGridTest, ATypingDropDownKeepsATextNotInItsList) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    grid.columns()[1].dropDownTyping = true;
    grid.columns()[1].foreColor = Qt::blue;
    grid.setDropDownList(1, {"C1", "C2"});
    // The order matters, as codes must be unique. Row 0 gives up C1 for C9 and is written when the
    // cursor goes to row 1, which can then take C1. The first text is not in the list, the second
    // is.
    for (auto [row, text] : {std::pair{0, "C9"}, {1, "C1"}}) {
        grid.view()->setCurrentIndex(cell(grid, row, 1));
        grid.view()->edit(cell(grid, row, 1));
        const auto editors = grid.view()->viewport()->findChildren<QComboBox*>();
        ASSERT_FALSE(editors.isEmpty());
        QComboBox* combo = editors.last();
        ASSERT_TRUE(combo->isEditable());
        // Sets the text alone without choosing an entry, as typing would.
        combo->setEditText(QLatin1String(text));
        QTest::keyClick(combo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    grid.view()->setCurrentIndex(cell(grid, 0, 0)); // leaves the second row
    EXPECT_EQ(stored("CODE", 1), "C9");
    EXPECT_EQ(stored("CODE", 2), "C1");
    // A colour set on a column reaches its own cells only; NAME has none and gives an invalid
    // variant.
    EXPECT_EQ(grid.view()->model()->data(cell(grid, 0, 1), Qt::ForegroundRole),
              QVariant(QColor(Qt::blue)));
    EXPECT_FALSE(grid.view()->model()->data(cell(grid, 0, 0), Qt::ForegroundRole).isValid());
}

TEST_F(DataGridTest, NewRowLineAddsARow) {
    addRows({"Alpha"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    grid.setAllowAddNew(true);
    // One record and the new-row line.
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Vertical), "*");
    grid.view()->setCurrentIndex(cell(grid, 1, 1));
    // Standing on the line is enough to start a new record; nothing has been typed yet.
    EXPECT_TRUE(control.isAdding());
    grid.view()->model()->setData(cell(grid, 1, 1), "N1");
    grid.view()->setCurrentIndex(cell(grid, 0, 1));
    // The written record takes the place of the line and a new line follows: Alpha, N1 and the
    // empty one.
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(stored("CODE", 2), "N1");
    EXPECT_EQ(grid.cellText(1, 1), "N1");

    // Delete on a new row not yet written drops it; nothing is asked.
    grid.setAllowDelete(true);
    bool asked = false;
    QObject::connect(&grid, &DataGrid::BeforeDelete, [&](bool&) { asked = true; });
    grid.view()->setCurrentIndex(cell(grid, 2, 1));
    grid.view()->model()->setData(cell(grid, 2, 1), "N2");
    // The typed row has to be chosen by its selector first, since Delete ignores a mere current
    // cell.
    ClickRowSelector(grid, 2);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(control.isAdding());
    // Leaving the row would write N2 if it were still pending. The row count and the missing
    // record 3 show that it was dropped.
    grid.view()->setCurrentIndex(cell(grid, 0, 1));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(stored("CODE", 3), "<none>");

    grid.setAllowAddNew(false);
    // Only the empty line goes; both records stay.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.view()->model()->flags(cell(grid, 0, 0)) & Qt::ItemIsEditable);
    grid.setAllowUpdate(false);
    // Refusing updates takes the editable flag from the cells, so the view opens no editor for
    // them.
    EXPECT_FALSE(grid.view()->model()->flags(cell(grid, 0, 0)) & Qt::ItemIsEditable);
}

TEST_F(DataGridTest, RowStylesFootersAndCaption) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    grid.setCaption("Things");
    grid.setColumnFootersVisible(true);
    grid.setFooterText(0, "2 rows");
    // The handler changes the style in place. For row 0 it changes nothing, and that row must then
    // give no colour at all.
    QObject::connect(&grid, &DataGrid::FetchRowStyle, [](int row, RowStyle& style) {
        if (row == 1) {
            style.foreColor = Qt::red;
            style.bold = true;
        }
    });
    EXPECT_TRUE(grid.captionBar()->isVisible());
    EXPECT_EQ(grid.captionBar()->text(), "Things");
    EXPECT_TRUE(grid.footer()->isVisible());
    EXPECT_EQ(grid.footer()->text(0), "2 rows");
    // A footer never given a text is empty, not missing.
    EXPECT_EQ(grid.footer()->text(1), "");
    QAbstractItemModel* model = grid.view()->model();
    EXPECT_FALSE(model->data(cell(grid, 0, 0), Qt::ForegroundRole).isValid());
    EXPECT_EQ(model->data(cell(grid, 1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(model->data(cell(grid, 1, 0), Qt::FontRole).value<QFont>().bold());

    grid.setRowHeightTwips(900);
    EXPECT_EQ(grid.view()->verticalHeader()->defaultSectionSize(), twipsToPixels(900));
    // Columns are named by field here but by number in the view: CODE is 1 and FLAG is 2.
    grid.setColumnsVisible({"CODE", "FLAG"}, false);
    EXPECT_TRUE(grid.view()->isColumnHidden(1));
    EXPECT_TRUE(grid.view()->isColumnHidden(2));
}

// A footer follows its column's alignment until it is given a look of its
// own; the look is drawn: a bold right-aligned total ends at the cell's edge.
TEST_F(DataGridTest, AFooterTakesItsOwnAlignmentAndWeight) {
    addRows({"Alpha"});
    DataControl control;
    DataGrid grid;
    open(grid, control);
    // Only the column is aligned here. Its footer must follow, while that of NAME keeps to the
    // left.
    grid.columns()[1].alignment = Qt::AlignRight | Qt::AlignVCenter;
    grid.applyColumns();
    grid.setColumnFootersVisible(true);
    grid.setFooterText(0, "TOTAL");
    EXPECT_EQ(grid.footer()->alignment(0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(grid.footer()->alignment(1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_FALSE(grid.footer()->textFont(0).bold());

    // The footer is drawn into an image below, which needs the window to be on screen and laid
    // out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Draws the footer and finds the dark pixels within column 0. It returns the gap on the left,
    // the gap on the right and the number of dark pixels.
    const auto inkColumns = [&grid] {
        const QImage image = grid.footer()->grab().toImage();
        const QHeaderView* header = grid.view()->horizontalHeader();
        const QHeaderView* selectors = grid.view()->verticalHeader();
        // The footer spans the whole grid, so column 0 begins after the record selectors, if they
        // show, and the frame.
        const int left = (selectors->isVisible() ? selectors->width() : 0) +
                         grid.view()->frameWidth() + header->sectionViewportPosition(0);
        int first = -1, last = -1, inked = 0;
        for (int x = left + 1; x < left + header->sectionSize(0) - 1; ++x)
            for (int y = 2; y < image.height() - 1; ++y)
                if (qGray(image.pixel(x, y)) < 128) { // the text's ink, not the rules
                    // The outer loop goes from left to right, so the first hit is the left edge of
                    // the text and the last one its right edge.
                    if (first < 0)
                        first = x;
                    last = x;
                    ++inked;
                }
        return std::tuple{first - left, left + header->sectionSize(0) - last, inked};
    };
    const auto [plainLeft, plainRight, plainInk] = inkColumns();
    // Without any dark pixel both edges would stay -1 and the gaps would mean nothing.
    ASSERT_GT(plainInk, 0);
    EXPECT_LT(plainLeft, plainRight);

    grid.setFooterStyle(0, Qt::AlignRight, true);
    // Only the horizontal side was given; the vertical centring is added to it.
    EXPECT_EQ(grid.footer()->alignment(0), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(grid.footer()->textFont(0).bold());
    const auto [boldLeft, boldRight, boldInk] = inkColumns();
    // The text now stands nearer the right edge. The greater number of dark pixels shows that the
    // bold font is really drawn, not just reported.
    EXPECT_GT(boldLeft, boldRight);
    EXPECT_GT(boldInk, plainInk);

    // A text wider than its column is cut with an ellipsis, never silently.
    EXPECT_EQ(grid.footer()->shownText(0), "TOTAL");
    grid.setFooterText(0, "$999999999992.59");
    // Sixteen characters do not fit into 60 pixels.
    grid.view()->horizontalHeader()->resizeSection(0, 60);
    // The start must survive and the ellipsis must come last, so a reader sees that digits are
    // missing.
    const QString shown = grid.footer()->shownText(0);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("$9")) << shown.toStdString();
}

TEST_F(DataGridTest, LayoutIsSavedAndLoadedInANewWindow) {
    addRows({"Alpha"});
    const QString file = dir.filePath("Things.grd");
    {
        // This window is gone before the second one opens, so whatever the second shows beyond the
        // design has come from the file.
        DataControl control;
        DataGrid grid;
        open(grid, control);
        // Moves by position on screen, giving CAT, NAME, CODE, FLAG. The logical numbers stay, so
        // NAME is still column 0 in the calls that follow.
        grid.view()->horizontalHeader()->moveSection(3, 0); // Category first
        grid.view()->setColumnWidth(0, twipsToPixels(2400));
        grid.setColumnsVisible({"CODE"}, false);
        grid.columns()[2].caption = "Finished";
        QFont cells(QStringLiteral("Liberation Serif"));
        cells.setPointSizeF(11.5);
        cells.setBold(true);
        grid.setGridFont(cells);
        // Differs from the cell font in family, size, slant and weight, so fonts swapped in the
        // file would be noticed.
        QFont headings(QStringLiteral("Liberation Mono"));
        headings.setPointSize(8);
        headings.setItalic(true);
        headings.setBold(false);
        grid.setHeadFont(headings);
        grid.setForeColor(QColor(0x80, 0, 0));
        grid.setHeadForeColor(QColor(0, 0, 0xFF));
        grid.setBackColor(QColor(0xFF, 0xFF, 0xC0));
        ASSERT_TRUE(grid.SaveLayout(file));
        ASSERT_TRUE(grid.SaveLayout(file)); // a second save replaces the file whole
    }
    DataControl control;
    DataGrid grid;
    // The design is applied first and the layout laid over it; the opposite order would let the
    // design replace what was loaded.
    open(grid, control);
    ASSERT_TRUE(grid.LoadLayout(file));
    const QHeaderView* header = grid.view()->horizontalHeader();
    EXPECT_EQ(header->logicalIndex(0), 3);
    EXPECT_EQ(header->logicalIndex(1), 0);
    EXPECT_EQ(grid.view()->columnWidth(0), twipsToPixels(2400));
    EXPECT_TRUE(grid.view()->isColumnHidden(1));
    EXPECT_EQ(grid.view()->model()->headerData(2, Qt::Horizontal), "Finished");
    EXPECT_EQ(grid.gridFont().family(), "Liberation Serif");
    EXPECT_EQ(grid.gridFont().pointSizeF(), 11.5);
    EXPECT_TRUE(grid.gridFont().bold());
    EXPECT_EQ(grid.headFont().family(), "Liberation Mono");
    EXPECT_TRUE(grid.headFont().italic());
    EXPECT_FALSE(grid.headFont().bold());
    EXPECT_EQ(grid.foreColor(), QColor(0x80, 0, 0));
    EXPECT_EQ(grid.headForeColor(), QColor(0, 0, 0xFF));
    EXPECT_EQ(grid.backColor(), QColor(0xFF, 0xFF, 0xC0));
    // The loaded colour must also reach the cells, not only the property.
    EXPECT_EQ(cell(grid, 0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xC0));

    control.Refresh(); // a re-sort opens the source again: the layout stays
    EXPECT_EQ(header->logicalIndex(0), 3);
    EXPECT_EQ(grid.view()->columnWidth(0), twipsToPixels(2400));
    EXPECT_TRUE(grid.view()->isColumnHidden(1));
}

TEST_F(DataGridTest, FirstVersionLayoutLoadsItsColumnsAndKeepsFontsAndColours) {
    const QString file = dir.filePath("Old.grd");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Each column line holds the field, the width in twips, whether it shows, and the caption,
    // parted by tabs. The order of the lines is the order on screen, so CAT, logical column 3,
    // comes first.
    out.write("VelmoGridLayout 1\n[Layout]\nCAT\t900\t1\tKind\nNAME\t2000\t1\tName\n");
    // Closing writes out the buffered text, so LoadLayout finds the whole file.
    out.close();
    DataControl control;
    DataGrid grid;
    open(grid, control);
    const QFont font = grid.gridFont();
    ASSERT_TRUE(grid.LoadLayout(file));
    EXPECT_EQ(grid.view()->horizontalHeader()->logicalIndex(0), 3);
    EXPECT_EQ(grid.view()->columnWidth(0), twipsToPixels(2000));
    EXPECT_EQ(grid.view()->model()->headerData(3, Qt::Horizontal), "Kind");
    // This format has no font lines, so the font noted before loading must remain.
    EXPECT_EQ(grid.gridFont(), font);
}

TEST_F(DataGridTest, DamagedOrMissingLayoutLeavesTheDesign) {
    addRows({"Alpha"});
    // Several entries begin well and fail later. One has a good CODE line of width 100 before a
    // short NAME line, so a loader that applied lines as it read them would change column 1 and
    // fail the checks below.
    const QByteArray damaged[] = {
        "",
        "VelmoGridLayout 1\n[Other]\nNAME\t1500\t1\tName\n",
        "VelmoGridLayout 1\n[Layout]\nNAME\twide\t1\tName\n",
        "VelmoGridLayout 1\n[Layout]\nNOSUCH\t1500\t1\tName\n",
        "VelmoGridLayout 1\n[Layout]\nCODE\t100\t1\tCode\nNAME\t1500\n",
        "\x01\x02garbage",
        "VelmoGridLayout 2\n[Layout]\nNAME\t1500\t1\tName\n", // no fonts, no columns line
        "VelmoGridLayout 2\n[Layout]\nFont\tArial\t9\t0\t0\n[Columns]\nCODE\t100\t1\tC\n",
        "VelmoGridLayout 2\n[Layout]\nFont\tArial\tbig\t0\t0\nHeadFont\tArial\t9\t1\t0\n"
        "ForeColor\t0\nHeadForeColor\t0\nBackColor\t0\n[Columns]\nCODE\t100\t1\tC\n",
        "VelmoGridLayout 2\n[Layout]\nFont\tArial\t9\t0\t0\nHeadFont\tArial\t9\t1\t0\n"
        "ForeColor\t0\nHeadForeColor\t0\nBackColor\t99999999\n[Columns]\nCODE\t100\t1\tC\n",
        "VelmoGridLayout 3\n[Layout]\nNAME\t1500\t1\tName\n",
    };
    // The design sets no font, so the grid must keep the one a plain table view has.
    const QFont designFont = QTableView().font();
    const QString file = dir.filePath("Bad.grd");
    DataControl control;
    DataGrid grid;
    open(grid, control);
    // CODE has no width in the design, so the one the view chose is noted for comparison.
    const int designWidth = grid.view()->columnWidth(1);
    for (const QByteArray& content : damaged) {
        SCOPED_TRACE(content.toStdString());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        // One grid takes all the files in turn, so a change made by any of them would also show in
        // the passes after it.
        EXPECT_FALSE(grid.LoadLayout(file));
        EXPECT_EQ(grid.view()->horizontalHeader()->logicalIndex(0), 0);
        EXPECT_EQ(grid.view()->columnWidth(1), designWidth);
        EXPECT_EQ(grid.view()->model()->headerData(1, Qt::Horizontal), "Code");
        EXPECT_EQ(grid.gridFont(), designFont);
        EXPECT_FALSE(cell(grid, 0, 0).data(Qt::BackgroundRole).isValid());
    }
    // A file that does not exist is refused in the same way.
    EXPECT_FALSE(grid.LoadLayout(dir.filePath("Missing.grd")));
}

TEST_F(DataGridTest, ClicksRaiseTheirEvents) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    DataGrid grid;
    std::vector<DataGridColumn> columns = design();
    // This column has no field and holds only a button. It is added last and so becomes column 4.
    DataGridColumn button;
    button.caption = "Open";
    button.button = true;
    columns.push_back(button);
    openControl(control);
    grid.setColumns(columns);
    grid.setDataSource(&control);
    grid.resize(700, 300);
    grid.show();
    QStringList events;
    QObject::connect(&grid, &DataGrid::HeadClick,
                     [&](int c) { events << QStringLiteral("Head%1").arg(c); });
    QObject::connect(&grid, &DataGrid::ButtonClick,
                     [&](int c) { events << QStringLiteral("Button%1").arg(c); });
    QObject::connect(&grid, &DataGrid::DblClick, [&] { events << "DblClick"; });
    QObject::connect(&grid, &DataGrid::RowColChange, [&] { events << "RowColChange"; });
    QObject::connect(&control, &DataControl::Reposition, [&] { events << "Reposition"; });

    const QHeaderView* header = grid.view()->horizontalHeader();
    // Five pixels past the left edge is inside the heading of column 1, so this is a click on it.
    QTest::mouseClick(grid.view()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, 5));
    const QRect second = grid.view()->visualRect(cell(grid, 1, 4));
    // The click also moves from row 0 to row 1, so the button's event comes after those for the
    // move.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, second.center());
    const QPoint name = grid.view()->visualRect(cell(grid, 1, 0)).center();
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, name);
    // The control moves before the grid tells of the new cell. Going from the button to NAME stays
    // in the row, so RowColChange comes without Reposition, and the double click on the current
    // cell adds only DblClick.
    EXPECT_EQ(events, QStringList({"Head1", "Reposition", "RowColChange", "Button4", "RowColChange",
                                   "DblClick"}));
}

} // namespace
