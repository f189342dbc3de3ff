// The bound data layer over a table of 100 000 rows: a data control's
// Refresh to its first row shown, moves with the bound fields reloaded at
// each, and a grid opened and taken to its last row.

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

// A database of kRows to-do rows, made once for every benchmark.
const QString& benchDatabase() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("BENCH.MDB"));
        dao::Database db = dao::DBEngine::CreateDatabase(file);
        dao::TableDef td = db.CreateTableDef(QStringLiteral("TODO"));
        dao::Field id = td.CreateField(QStringLiteral("ID"), dao::dbLong);
        id.setAttributes(dao::dbAutoIncrField);
        td.Fields().Append(id);
        td.Fields().Append(td.CreateField(QStringLiteral("ToDo"), dao::dbText, 255));
        td.Fields().Append(td.CreateField(QStringLiteral("Priority"), dao::dbText, 25));
        td.Fields().Append(td.CreateField(QStringLiteral("Actioned"), dao::dbBoolean));
        td.Fields().Append(td.CreateField(QStringLiteral("DATEDUE"), dao::dbDate));
        db.TableDefs().Append(td);
        // The recursive query counts from 1 to kRows, bound to the question mark, and a single
        // statement inserts all the rows. Row 1 becomes 'Task 1', '2 - Level', actioned; row 3
        // becomes 'Task 3', '1 - Level', actioned, since 3 % 3 + 1 is 1.
        db.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO TODO (ToDo, Priority, Actioned, DATEDUE) "
                "SELECT 'Task ' || i, (i % 3 + 1) || ' - Level', i % 2, '2025-01-01' FROM n"),
            {kRows});
        db.Close();
        return file;
    }();
    return path;
}

const QString kSource = QStringLiteral("SELECT * FROM TODO ORDER BY [ID]");

// A data control with four editors bound to it, one for each column except ID. The constructor
// only sets up the source and the bindings; the benchmarks call Refresh themselves. The control is
// declared first, so it is destroyed after the editors it was given pointers to.
struct BoundWindow {
    BoundWindow() {
        control.setDatabaseName(benchDatabase());
        control.setRecordSource(kSource);
        control.bind(&text, QStringLiteral("ToDo"));
        control.bind(&priority, QStringLiteral("Priority"));
        control.bind(&done, QStringLiteral("Actioned"));
        control.bind(&due, QStringLiteral("DATEDUE"));
    }
    DataControl control;
    QLineEdit text;
    QLineEdit priority;
    QCheckBox done;
    DateBox due;
};

// The window is built before the loop, which keeps the making of the database and the binding out
// of the time. Reading the text back uses what the refresh put into the bound field.
void BM_RefreshToFirstRowShown(benchmark::State& state) {
    BoundWindow window;
    for (auto _ : state) {
        window.control.Refresh();
        benchmark::DoNotOptimize(window.text.text());
    }
}
BENCHMARK(BM_RefreshToFirstRowShown)->Unit(benchmark::kMillisecond);

// Each iteration starts again at the first row, untimed, then moves 10 000 times.
void timeTenThousandMoves(benchmark::State& state, DataControl& control) {
    for (auto _ : state) {
        state.PauseTiming();
        // Going back to the first row keeps each pass on the same 10 000 moves. Without it the
        // tenth pass would start at row 90 001 and run off the end of the 100 000 rows.
        control.Refresh();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            control.MoveNext();
    }
    // Counts moves rather than passes, so the library also reports moves per second: 3 passes
    // count as 30 000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_MoveNextWithBoundFields(benchmark::State& state) {
    BoundWindow window;
    timeTenThousandMoves(state, window.control);
}
BENCHMARK(BM_MoveNextWithBoundFields)->Unit(benchmark::kMillisecond);

// The same moves as in BM_MoveNextWithBoundFields with a visible grid on the same control, so the
// difference between the two results is the cost of the grid following. The grid is declared after
// the window and so is destroyed before the control it uses.
void BM_MoveNextWithGridFollowing(benchmark::State& state) {
    BoundWindow window;
    DataGrid grid;
    grid.resize(800, 600);
    grid.setDataSource(&window.control);
    grid.show();
    timeTenThousandMoves(state, window.control);
}
BENCHMARK(BM_MoveNextWithGridFollowing)->Unit(benchmark::kMillisecond);

// The control and the grid are made inside the loop, so their construction and destruction are
// timed along with the refresh, the showing and the move to the last row.
void BM_GridOpenedAndShownAtItsLastRow(benchmark::State& state) {
    for (auto _ : state) {
        DataControl control;
        control.setDatabaseName(benchDatabase());
        control.setRecordSource(kSource);
        control.Refresh();
        DataGrid grid;
        grid.resize(800, 600);
        grid.setDataSource(&control);
        grid.show();
        control.MoveLast();
        // repaint draws at once, whereas update would only queue the drawing for an event loop
        // that this benchmark does not run. The time thus includes painting the rows around the
        // last one.
        grid.view()->viewport()->repaint();
        benchmark::DoNotOptimize(grid.currentRow());
    }
}
BENCHMARK(BM_GridOpenedAndShownAtItsLastRow)->Unit(benchmark::kMillisecond);

} // namespace
