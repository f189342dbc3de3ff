// The health program at a household's people and at ten and a hundred times
// them (1 000, 10 000, 100 000 people, one visit each): the start from the
// start form's timer tick to the window shown with its tree and lists, the
// search box's find of one person or of none, and the visits report of one
// person. Beside each, its SQLite floor: the statements the path needs.

#include "bench/support/BenchFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Named apart from the other benches built into the same program.
namespace health_scale_bench {

class HealthScaleFolder {
public:
    explicit HealthScaleFolder(int people) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath);
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= people; ++i) {
            db.Execute(QStringLiteral("INSERT INTO [HEALTH] ([ID],[USERNAME],[DATE],[NOTES]) "
                                      "VALUES (?,?,?,?)"),
                       {dao::Value(i),
                        dao::Value(letters[(i * 7) % 26] + QStringLiteral("person %1").arg(i)),
                        dao::Value(QStringLiteral("01/01/2020")),
                        dao::Value(QStringLiteral("Notes of %1").arg(i))});
            db.Execute(QStringLiteral("INSERT INTO [HEALTHVISITS] ([ID],[VISITDATE],[PROFESSION],"
                                      "[REASON]) VALUES (?,?,?,?)"),
                       {dao::Value(i), dao::Value(QStringLiteral("%1/03/2021").arg(i % 28 + 1)),
                        dao::Value(QStringLiteral("Profession %1").arg(i % 30)),
                        dao::Value(QStringLiteral("Check Up"))});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    void use() const {
        UseProgramFolder(dir_.path());
        HowToDBPath = programFile(QStringLiteral("HOWTO.MDB"));
    }

private:
    QTemporaryDir dir_;
};

const QString& peoplePath(int people) {
    FolderWith<HealthScaleFolder>(people);
    return HowToDBPath;
}

// arg: people. fill_ms: the start tick that fills the tree and lists.
void BM_HealthScaleStart(benchmark::State& state) {
    peoplePath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmHealthStart>(state, [](frmHealth& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_HealthScaleStart)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// What the start reads, by the statements it runs: the window's people, the
// tree by letter and the lists of the visits page.
void BM_HealthScaleStartFloor(benchmark::State& state) {
    MeasureSqliteFloor(
        state, peoplePath(static_cast<int>(state.range(0))),
        {{"SELECT * FROM HEALTH", {}},
         {"SELECT ID, USERNAME, USERNAME FROM HEALTH ORDER BY USERNAME, ID", {}},
         {"SELECT DISTINCT PROFESSION FROM HEALTHVISITS ORDER BY PROFESSION", {}},
         {"SELECT DISTINCT PROFESSIONNAME FROM HEALTHVISITS ORDER BY PROFESSIONNAME", {}},
         {"SELECT DISTINCT REASON FROM HEALTHVISITS WHERE REASON <> 'Check Up' COLLATE NOCASE "
          "AND REASON <> 'New Glasses/Lenses' COLLATE NOCASE AND REASON <> 'Vaccination - "
          "Influenza' COLLATE NOCASE AND REASON <> 'New Dentures' COLLATE NOCASE ORDER BY REASON",
          {}}});
}
BENCHMARK(BM_HealthScaleStartFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The search box's Enter: the first person whose name holds the text.
// args: people, found.
void BM_HealthScaleSearch(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    peoplePath(people);
    frmHealth window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    QCoreApplication::processEvents();
    MeasureSearchKeys(state, *window.txtSearch, QStringLiteral("person "), people,
                      [&window] { window.txtSearch_Enter(); });
    window.close();
}
BENCHMARK(BM_HealthScaleSearch)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

void BM_HealthScaleSearchFloor(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const QString text =
        SoughtText(state.range(1) != 0, true, QStringLiteral("person "), people).toUpper();
    MeasureSqliteFloor(state, peoplePath(people),
                       {{"SELECT _rowid_ FROM HEALTH WHERE "
                         "INSTR(REPLACE(UCASE(USERNAME), CHAR(96), CHAR(39)), ?) > 0",
                         {text}}});
}
BENCHMARK(BM_HealthScaleSearchFloor)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The visits report of the person in the middle, drawn and recorded.
void BM_HealthScaleVisitsReport(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    peoplePath(people);
    frmHealth window;
    window.Form_Load();
    for (auto _ : state)
        window.PrintVisitsReport(people / 2, QStringLiteral("A person"));
    window.close();
}
BENCHMARK(BM_HealthScaleVisitsReport)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_HealthScaleVisitsReportFloor(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    MeasureSqliteFloor(
        state, peoplePath(people),
        {{"SELECT * FROM HEALTHVISITS WHERE ID = ? ORDER BY VISITDATE, PROFESSION", {people / 2}}});
}
BENCHMARK(BM_HealthScaleVisitsReportFloor)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace health_scale_bench
