// The gifts program at ten and a hundred times a household's two hundred
// gifts (two occasions of ten names with five gifts and five stocking
// fillers each: 2 000 and 20 000 gifts and fillers): the start from the start
// form's tick to the window shown, a keystroke in the search box that finds
// one occasion and one that finds nothing, and the summary printout of one
// occasion recorded. Beside each, its SQLite floor: the statements the path
// needs.

#include "bench/gifts/GiftsFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "programs/gifts/basGiftsReports.h"
#include "programs/gifts/frmGifts.h"
#include "programs/gifts/frmGiftsStart.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace gifts_scale_bench {

const QString& giftsPath(int gifts) {
    FolderWith<GiftsFolder>(gifts);
    return GiftsDBPath;
}

void BM_GiftsScaleStart(benchmark::State& state) {
    giftsPath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmGiftsStart>(state, [](frmGifts&) {});
}
BENCHMARK(BM_GiftsScaleStart)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The occasions, the first one's names, the first name's gifts and fillers
// with their totals, and the list of every name.
void BM_GiftsScaleStartFloor(benchmark::State& state) {
    const QString first = GiftsFolder::Occasion(1);
    const QString name = QStringLiteral("Person 1");
    MeasureSqliteFloor(
        state, giftsPath(static_cast<int>(state.range(0))),
        {{"SELECT * FROM OCCASION ORDER BY OCCASION", {}},
         {"SELECT * FROM NAME WHERE OCCASION = ? ORDER BY ID", {first}},
         {"SELECT * FROM GIFT WHERE Name = ? AND OCCASION = ?", {name, first}},
         {"SELECT Cost FROM GIFT WHERE Name = ? AND OCCASION = ?", {name, first}},
         {"SELECT * FROM STOCKING WHERE Name = ? AND OCCASION = ?", {name, first}},
         {"SELECT Cost FROM STOCKING WHERE Name = ? AND OCCASION = ?", {name, first}},
         {"SELECT DISTINCT Name FROM NAME WHERE Name <> '' ORDER BY Name", {}}});
}
BENCHMARK(BM_GiftsScaleStartFloor)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Keystrokes that find the records near a quarter and three quarters of
// the table in turn (found: 1), or texts no record holds (0). args: gifts, found.
void BM_GiftsScaleSearchKey(benchmark::State& state) {
    const int gifts = static_cast<int>(state.range(0));
    giftsPath(gifts);
    frmGifts window;
    window.Form_Load();
    window.show();
    QCoreApplication::processEvents();
    MeasureSearchKeys(state, *window.txtSearch, QStringLiteral("OCCASION "), gifts / 100,
                      [&window] { window.txtSearch_KeyUp(Qt::Key_3); });
    window.close();
}
BENCHMARK(BM_GiftsScaleSearchKey)
    ->ArgsProduct({{2000, 20000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The find: the search condition tried on every occasion.
void BM_GiftsScaleSearchFloor(benchmark::State& state) {
    const int gifts = static_cast<int>(state.range(0));
    MeasureSqliteFloor(
        state, giftsPath(gifts),
        {{"SELECT _rowid_ FROM OCCASION WHERE "
          "INSTR(REPLACE(UCASE(OCCASION), CHAR(96), CHAR(39)), ?) > 0",
          {SoughtText(state.range(1) != 0, true, QStringLiteral("OCCASION "), gifts / 100)
               .toUpper()}}});
}
BENCHMARK(BM_GiftsScaleSearchFloor)
    ->ArgsProduct({{2000, 20000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The occasion in the middle.
QString reportedOccasion(int gifts) {
    return GiftsFolder::Occasion(gifts / 100 / 2);
}

// Outside the program no preview window is installed: the report is
// recorded and its preview shows nothing.
void BM_GiftsScaleReport(benchmark::State& state) {
    const int gifts = static_cast<int>(state.range(0));
    giftsPath(gifts);
    for (auto _ : state)
        PrintGiftsSummary(reportedOccasion(gifts), 5000);
}
BENCHMARK(BM_GiftsScaleReport)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The occasion's names and the amounts of its gifts and fillers.
void BM_GiftsScaleReportFloor(benchmark::State& state) {
    const int gifts = static_cast<int>(state.range(0));
    const QString occasion = reportedOccasion(gifts);
    MeasureSqliteFloor(state, giftsPath(gifts),
                       {{"SELECT Name FROM NAME WHERE OCCASION = ? ORDER BY ID", {occasion}},
                        {"SELECT Name, Cost FROM GIFT WHERE OCCASION = ?", {occasion}},
                        {"SELECT Name, Cost FROM STOCKING WHERE OCCASION = ?", {occasion}}});
}
BENCHMARK(BM_GiftsScaleReportFloor)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace gifts_scale_bench
