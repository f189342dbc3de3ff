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

// What the Gifts page shows of an occasion: its names, its first name's
// gifts and fillers with their totals.
std::vector<FloorStatement> occasionPage(const QString& occasion) {
    const QString name = QStringLiteral("Person 1");
    return {{"SELECT * FROM NAME WHERE OCCASION = ? ORDER BY ID", {occasion}},
            {"SELECT * FROM GIFT WHERE Name = ? AND OCCASION = ?", {name, occasion}},
            {"SELECT Cost FROM GIFT WHERE Name = ? AND OCCASION = ?", {name, occasion}},
            {"SELECT * FROM STOCKING WHERE Name = ? AND OCCASION = ?", {name, occasion}},
            {"SELECT Cost FROM STOCKING WHERE Name = ? AND OCCASION = ?", {name, occasion}}};
}

// The occasions, the first one's page and the list of every name.
void BM_GiftsScaleStartFloor(benchmark::State& state) {
    std::vector<FloorStatement> statements{{"SELECT * FROM OCCASION ORDER BY OCCASION", {}}};
    const std::vector<FloorStatement> page = occasionPage(GiftsFolder::Occasion(1));
    statements.insert(statements.end(), page.begin(), page.end());
    statements.push_back({"SELECT DISTINCT Name FROM NAME WHERE Name <> '' ORDER BY Name", {}});
    MeasureSqliteFloor(state, giftsPath(static_cast<int>(state.range(0))), statements);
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

// The find, then, when it moves, what the Gifts page shows of the found
// occasion: its names, its first name's gifts and fillers with their totals.
void BM_GiftsScaleSearchFloor(benchmark::State& state) {
    const int gifts = static_cast<int>(state.range(0));
    const QString found =
        SoughtText(state.range(1) != 0, true, QStringLiteral("OCCASION "), gifts / 100);
    std::vector<FloorStatement> statements{
        {"SELECT _rowid_ FROM OCCASION WHERE "
         "INSTR(REPLACE(UCASE(OCCASION), CHAR(96), CHAR(39)), ?) > 0",
         {found.toUpper()}}};
    if (state.range(1)) {
        const std::vector<FloorStatement> page = occasionPage(found);
        statements.insert(statements.end(), page.begin(), page.end());
    }
    MeasureSqliteFloor(state, giftsPath(gifts), statements);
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
