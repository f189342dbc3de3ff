// The assets program at ten and a hundred times a household's hundred items
// (1 000 and 10 000): the start from the start form's tick to the inventory
// window shown with its tree, a keystroke in the search box that finds one
// item and one that finds nothing, and the printed list of every item
// recorded. Beside each, its SQLite floor: the statements the path needs.

#include "bench/assets/AssetsFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "programs/assets/frmAssetStart.h"
#include "programs/assets/frmInventory.h"
#include "shared/reports/SharedLists.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace assets_scale_bench {

const QString& itemsPath(int items) {
    FolderWith<AssetsFolder>(items);
    return AssetsDBPath;
}

void BM_AssetsScaleStart(benchmark::State& state) {
    itemsPath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmAssetStart>(state,
                                            [](frmInventory& main) { main.tree->Timer3_Timer(); });
}
BENCHMARK(BM_AssetsScaleStart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's records, the categories of its list and the tree by item.
void BM_AssetsScaleStartFloor(benchmark::State& state) {
    MeasureSqliteFloor(state, itemsPath(static_cast<int>(state.range(0))),
                       {{"SELECT * FROM Inventory ORDER BY Item", {}},
                        {"SELECT DISTINCT CATEGORY FROM INVENTORY ORDER BY CATEGORY", {}},
                        {"SELECT ID, ITEM FROM INVENTORY ORDER BY ITEM", {}}});
}
BENCHMARK(BM_AssetsScaleStartFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keystrokes that find the records near a quarter and three quarters of
// the table in turn (found: 1), or texts no record holds (0). args: items, found.
void BM_AssetsScaleSearchKey(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    itemsPath(items);
    frmInventory window;
    window.Form_Load();
    window.show();
    window.tree->Timer3_Timer();
    QCoreApplication::processEvents();
    MeasureSearchKeys(state, *window.txtSearch, QStringLiteral("item "), items,
                      [&window] { window.tree->searchKeyReleased(Qt::Key_3); });
    window.close();
}
BENCHMARK(BM_AssetsScaleSearchKey)
    ->ArgsProduct({{1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The find: the search condition tried on every item.
void BM_AssetsScaleSearchFloor(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    MeasureSqliteFloor(
        state, itemsPath(items),
        {{"SELECT _rowid_ FROM INVENTORY WHERE "
          "INSTR(REPLACE(UCASE(ITEM), CHAR(96), CHAR(39)), ?) > 0",
          {SoughtText(state.range(1) != 0, true, QStringLiteral("item "), items).toUpper()}}});
}
BENCHMARK(BM_AssetsScaleSearchFloor)
    ->ArgsProduct({{1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Outside the program no preview window is installed: the list is recorded.
void BM_AssetsScaleReport(benchmark::State& state) {
    itemsPath(static_cast<int>(state.range(0)));
    for (auto _ : state)
        PrintInventoryList();
}
BENCHMARK(BM_AssetsScaleReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AssetsScaleReportFloor(benchmark::State& state) {
    MeasureSqliteFloor(state, itemsPath(static_cast<int>(state.range(0))),
                       {{"SELECT * FROM Inventory ORDER BY Item", {}}});
}
BENCHMARK(BM_AssetsScaleReportFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace assets_scale_bench
