// Start of the hub up to its main window shown: every database file present
// and 100 000 appointments in the main database. The start in the
// benchmark's process keeps what a process derives once (the protected
// files' keys); the start in a process of its own pays it, as a real start
// does, and the process floor and one key derivation are timed beside it.

#include "bench/reminder/HubStartSteps.h"
#include "bench/reminder/SuiteBenchFolder.h"
#include "platform/dao/CipherKey.h"
#include "platform/dao/DBEngine.h"
#include "shared/library/DateTexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

void fillAppointments(int count) {
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    dao::DBEngine::Workspaces().BeginTrans();
    const VbDate first = vb::DateAdd(QStringLiteral("d"), -count / 200, vb::Date());
    for (int i = 0; i < count; ++i)
        db.Execute(
            QStringLiteral("INSERT INTO APPOINTMENTS "
                           "([DATE],[APPTIME],[APPOINTMENT],[PeriodMonth]) VALUES (?,?,?,?)"),
            {vb::DateAdd(QStringLiteral("d"), i / 200, first), QStringLiteral("09:30 AM"),
             QStringLiteral("Appointment %1").arg(i), i % 1000 == 0 ? 1 : 0});
    dao::DBEngine::Workspaces().CommitTrans();
    db.Close();
}

// The time counts the first tick's one-shot sequence (the pop-up file among
// others), which runs once the window shows; "shown_ms" is the part up to
// the window shown with the list of the period on view.
void BM_HubStartToMainWindow(benchmark::State& state) {
    SuiteBenchFolder folder;
    fillAppointments(100000);
    qint64 shownNs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<frmMain> window = ShowHubMainWindow();
        shownNs += clock.nsecsElapsed();
        RunFirstTick(*window);
        window.reset();
        SharedDatabase.Close();
    }
    state.counters["shown_ms"] =
        benchmark::Counter(double(shownNs) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HubStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs the one-start program beside this benchmark with arguments, once an
// iteration; a run that fails ends the benchmark marked failed.
void timeChildRuns(benchmark::State& state, const QStringList& arguments) {
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/hub_start_once");
    for (auto _ : state) {
        QProcess child;
        child.start(program, arguments);
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            state.SkipWithError("the one-start program failed");
            return;
        }
    }
}

void BM_HubStartFreshProcess(benchmark::State& state) {
    SuiteBenchFolder folder;
    fillAppointments(100000);
    SharedDatabase.Close();
    timeChildRuns(state, {folder.path()});
}
BENCHMARK(BM_HubStartFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A process that makes its application and ends: the part of a fresh start
// before any of the hub's own work.
void BM_FreshProcessFloor(benchmark::State& state) {
    timeChildRuns(state, {});
}
BENCHMARK(BM_FreshProcessFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One derivation of a protected file's key (each file of the folder has its
// own salt, so a fresh start derives one per protected file it opens).
void BM_ProtectedFileKeyDerivation(benchmark::State& state) {
    QTemporaryDir dir;
    int file = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao::cipherKeyText(
            dir.filePath(QStringLiteral("new%1.db").arg(++file)), QStringLiteral("password")));
}
BENCHMARK(BM_ProtectedFileKeyDerivation)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
