// The golf program over 2 000 golfers, one of them with 2 000 rounds
// (GolfFolder.h): the scores page with its footers, a round saved and the
// averages worked out again, the score report recorded, and the golfer tree.

#include "bench/golf/GolfFolder.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridFooter.h"
#include "programs/golf/GolfReport.h"
#include "programs/golf/frmGolf.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

constexpr int golferCount = 2000;
constexpr int roundCount = 2000;
constexpr int busyGolfer = 1000; // the one with the rounds

const GolfFolder& folder() {
    static GolfFolder made(golferCount, 0, busyGolfer, roundCount);
    made.use();
    return made;
}

// The golf window on the busy golfer.
struct BusyWindow {
    BusyWindow() {
        folder();
        window.Form_Load();
        window.Timer3_Timer();
        window.show();
        window.dtaSport->FindFirst(QStringLiteral("ID=?"), {dao::Value(busyGolfer)});
    }
    ~BusyWindow() { window.close(); }
    frmGolf window;
};

void BM_GolfScoresPage(benchmark::State& state) {
    BusyWindow busy;
    for (auto _ : state) {
        busy.window.ShowInfo(2);
        QCoreApplication::processEvents();
    }
    state.counters["footer"] = busy.window.grdSport->footer()->text(3).toDouble();
}
BENCHMARK(BM_GolfScoresPage)->Unit(benchmark::kMillisecond);

void BM_GolfRoundSavedAndRecalculated(benchmark::State& state) {
    BusyWindow busy;
    busy.window.ShowInfo(2);
    DataGrid& grid = *busy.window.grdSport;
    QAbstractItemModel* model = grid.view()->model();
    const QModelIndex score = model->index(0, grid.columnIndex(QStringLiteral("SCORE")));
    int n = 0;
    for (auto _ : state) {
        grid.view()->setCurrentIndex(score);
        model->setData(score, QString::number(70 + (++n % 10)));
        busy.window.dtaGolf->Update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GolfRoundSavedAndRecalculated)->Unit(benchmark::kMillisecond);

// No preview window is installed outside the program: the report is
// recorded and nothing is shown.
void BM_GolfScoresReport(benchmark::State& state) {
    folder();
    for (auto _ : state)
        PrintGolfScores(SportsDBPath, busyGolfer, QStringLiteral("Busy Golfer"));
}
BENCHMARK(BM_GolfScoresReport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GolfTree(benchmark::State& state) {
    BusyWindow busy;
    for (auto _ : state) {
        busy.window.FillGolfTree();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GolfTree)->Unit(benchmark::kMillisecond);

} // namespace
