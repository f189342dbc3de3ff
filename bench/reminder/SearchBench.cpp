// One keystroke in the search box of the books list with 20 000 titles, up
// to the found title's node selected: the match lies near the list's end.

#include "bench/reminder/SuiteBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void addSearchBenchBooks(int count) {
    dao::Database db = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Books]);
    db.Execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i)
        db.Execute(QStringLiteral("INSERT INTO [BOOKS] ([TITLE],[AUTHOR]) VALUES (?,?)"),
                   {QStringLiteral("Title %1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("Author %1").arg(i % 300)});
    db.Execute(QStringLiteral("COMMIT"));
    db.Close();
}

void BM_SearchKeystrokeInBooksWith20000Titles(benchmark::State& state) {
    SuiteBenchFolder folder;
    addSearchBenchBooks(20000);
    SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
    frmMain window;
    window.resize(1280, 960);
    window.show();
    QCoreApplication::processEvents();
    CurrentCategory = QStringLiteral("K");
    window.FillList();
    QCoreApplication::processEvents();
    bool alternate = false;
    for (auto _ : state) {
        // The last keystroke of "19998" or of "19999": a new text each time.
        window.txtSearch->setText(alternate ? QStringLiteral("19998") : QStringLiteral("19999"));
        alternate = !alternate;
        QCoreApplication::processEvents(); // the node drawn
    }
    SharedDatabase.Close();
}
BENCHMARK(BM_SearchKeystrokeInBooksWith20000Titles)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
