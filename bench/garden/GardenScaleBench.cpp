// The garden program at ten and a hundred times a household's fifty plants
// (500 and 5 000): the start from the start form's tick to the window shown
// with its tree and lists, a keystroke in the search box that finds one plant
// and one that finds nothing, and the planting guide of one period (a fifth
// of the plants) shown. Beside each, its SQLite floor: the statements the
// path needs.

#include "bench/garden/GardenFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "programs/garden/frmGardenStart.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace garden_scale_bench {

const QString& plantsPath(int plants) {
    FolderWith<GardenFolder>(plants);
    return GardenDBPath;
}

void BM_GardenScaleStart(benchmark::State& state) {
    plantsPath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmGardenStart>(state, [](frmGarden& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_GardenScaleStart)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's records, its two lists and the tree by letter.
void BM_GardenScaleStartFloor(benchmark::State& state) {
    MeasureSqliteFloor(state, plantsPath(static_cast<int>(state.range(0))),
                       {{"SELECT * FROM Garden ORDER BY SORTNAME", {}},
                        {"SELECT DISTINCT Category FROM Garden WHERE Category <> ''", {}},
                        {"SELECT DISTINCT PlantTime FROM Garden", {}},
                        {"SELECT ID, SORTNAME, SORTNAME FROM GARDEN ORDER BY SORTNAME, ID", {}}});
}
BENCHMARK(BM_GardenScaleStartFloor)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// A keystroke: the text's change finds the first plant whose name begins
// with it, the key's release the first whose name holds it. args: plants,
// found.
void BM_GardenScaleSearchKey(benchmark::State& state) {
    const int plants = static_cast<int>(state.range(0));
    plantsPath(plants);
    frmGarden window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    QCoreApplication::processEvents();
    MeasureSearchKeys(state, *window.txtSearch, QStringLiteral("plant "), plants,
                      [&window] { window.txtSearch_KeyUp(Qt::Key_3); });
    window.close();
}
BENCHMARK(BM_GardenScaleSearchKey)
    ->ArgsProduct({{500, 5000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The two finds: each search condition tried on every plant name.
void BM_GardenScaleSearchFloor(benchmark::State& state) {
    const int plants = static_cast<int>(state.range(0));
    const QString text =
        SoughtText(state.range(1) != 0, true, QStringLiteral("plant "), plants).toUpper();
    MeasureSqliteFloor(state, plantsPath(plants),
                       {{"SELECT _rowid_ FROM GARDEN WHERE "
                         "INSTR(REPLACE(UCASE(PLANTNAME), CHAR(96), CHAR(39)), ?) = 1",
                         {text}},
                        {"SELECT _rowid_ FROM GARDEN WHERE "
                         "INSTR(REPLACE(UCASE(PLANTNAME), CHAR(96), CHAR(39)), ?) > 0",
                         {text}}});
}
BENCHMARK(BM_GardenScaleSearchFloor)
    ->ArgsProduct({{500, 5000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_GardenScaleReport(benchmark::State& state) {
    plantsPath(static_cast<int>(state.range(0)));
    MeasurePlantGuide(state);
}
BENCHMARK(BM_GardenScaleReport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_GardenScaleReportFloor(benchmark::State& state) {
    MeasureSqliteFloor(
        state, plantsPath(static_cast<int>(state.range(0))),
        {{"SELECT CATEGORY, PLANTNAME FROM GARDEN WHERE PLANTTIME = ? ORDER BY PLANTNAME",
          {GardenPeriod(1)}}});
}
BENCHMARK(BM_GardenScaleReportFloor)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace garden_scale_bench
