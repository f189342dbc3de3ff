// The golf program at ten and a hundred times a household's hundred rounds
// (two golfers of fifty rounds each: 1 000 and 10 000 rounds): the start
// from the start form's tick to the window shown with its tree and course
// list, and the score report of one golfer recorded. The program has no
// search box. Beside each, its SQLite floor: the statements the path needs.

#include "bench/golf/GolfFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "programs/golf/GolfReport.h"
#include "programs/golf/frmGolf.h"
#include "programs/golf/frmGolfStart.h"

#include <benchmark/benchmark.h>

namespace golf_scale_bench {

const QString& roundsPath(int rounds) {
    FolderWith<GolfFolder>(rounds);
    return SportsDBPath;
}

void BM_GolfScaleStart(benchmark::State& state) {
    roundsPath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmGolfStart>(state, [](frmGolf& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_GolfScaleStart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's golfers, the first one's album, the course list and the tree.
void BM_GolfScaleStartFloor(benchmark::State& state) {
    MeasureSqliteFloor(state, roundsPath(static_cast<int>(state.range(0))),
                       {{"SELECT * FROM GENERAL", {}},
                        {"SELECT * FROM PERSONAL WHERE IDNUM = ?", {1}},
                        {"SELECT DISTINCT COURSE FROM GOLF ORDER BY COURSE", {}},
                        {"SELECT ID, USERNAME, USERNAME FROM GENERAL ORDER BY USERNAME, ID", {}}});
}
BENCHMARK(BM_GolfScaleStartFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The golfer in the middle.
int reportedGolfer(int rounds) {
    return rounds / 50 / 2;
}

void BM_GolfScaleReport(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    roundsPath(rounds);
    for (auto _ : state)
        PrintGolfScores(SportsDBPath, reportedGolfer(rounds), QStringLiteral("A Golfer"));
}
BENCHMARK(BM_GolfScaleReport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_GolfScaleReportFloor(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    MeasureSqliteFloor(
        state, roundsPath(rounds),
        {{"SELECT * FROM GOLF WHERE IDNUM = ? ORDER BY DATE", {reportedGolfer(rounds)}}});
}
BENCHMARK(BM_GolfScaleReportFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace golf_scale_bench
