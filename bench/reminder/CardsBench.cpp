// The category tree of a table of 20 000 records, by initial and by
// category, and the card redrawn as the pointer moves from node to node.

#include "bench/reminder/SuiteBenchFolder.h"
#include "bench/support/MadeOnce.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/FlatTreeView.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/ProgramSettings.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBooks = 20000;

// A program folder with every database file and 20 000 books in 25
// categories, their titles spread over the letters and digits.
class CardsBenchFolder {
public:
    CardsBenchFolder() {
        dao::Database db = dao::DBEngine::OpenDatabase(BooksDBPath);
        db.Execute(QStringLiteral("DELETE FROM BOOKS"));
        dao::DBEngine::Workspaces().BeginTrans();
        const QString initials = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        for (int i = 0; i < kBooks; ++i)
            db.Execute(QStringLiteral("INSERT INTO BOOKS ([TITLE],[CATEGORY]) VALUES (?,?)"),
                       {QStringLiteral("%1 title %2").arg(initials.at(i % initials.size())).arg(i),
                        QStringLiteral("Category %1").arg(i % 25)});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
        window_ = std::make_unique<frmMain>();
        window_->Form_Load();
        window_->Timer3_Timer();
        window_->showNormal();
        window_->resize(1200, 800);
        QCoreApplication::processEvents();
    }
    ~CardsBenchFolder() { window_.reset(); }
    frmMain& window() { return *window_; }

private:
    SuiteBenchFolder folder_; // made first, released last
    std::unique_ptr<frmMain> window_;
};

CardsBenchFolder& benchFolder() {
    return MadeOnce<CardsBenchFolder>();
}

void BM_BooksTreeByInitial(benchmark::State& state) {
    frmMain& w = benchFolder().window();
    CurrentCategory = QStringLiteral("K");
    for (auto _ : state)
        w.FillRecordTree(0, BooksDBPath, QStringLiteral("BOOKS"), QStringLiteral("TITLE"),
                         QStringLiteral("K"));
    state.counters["nodes"] = w.TreeView->nodeCount();
}
BENCHMARK(BM_BooksTreeByInitial)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BooksTreeByCategory(benchmark::State& state) {
    frmMain& w = benchFolder().window();
    CurrentCategory = QStringLiteral("K");
    for (auto _ : state)
        w.FillRecordTree(2, BooksDBPath, QStringLiteral("BOOKS"), QStringLiteral("TITLE"),
                         QStringLiteral("K"));
    state.counters["nodes"] = w.TreeView->nodeCount();
}
BENCHMARK(BM_BooksTreeByCategory)->Unit(benchmark::kMillisecond)->Iterations(5);

// The pointer moving between two records of the tree: each move draws the
// card of the record under it.
void hoverNodeToNode(benchmark::State& state, const QString& category) {
    frmMain& w = benchFolder().window();
    CurrentCategory = category;
    w.FillRecordTree(0, BooksDBPath, QStringLiteral("BOOKS"), QStringLiteral("TITLE"),
                     QStringLiteral("K"));
    if (category == QLatin1String("A")) {
        // Reminder nodes over the sample appointments of the main database.
        w.TreeView->setNodeTag(1, QStringLiteral("A1"));
        w.TreeView->setNodeTag(2, QStringLiteral("A2"));
    }
    QCoreApplication::processEvents();
    const QPoint first = w.TreeView->nodeRect(1).center();
    const QPoint second = w.TreeView->nodeRect(2).center();
    bool atFirst = false;
    for (auto _ : state) {
        atFirst = !atFirst;
        w.TreeView_MouseMove(atFirst ? first : second);
    }
    state.counters["printed"] = static_cast<double>(w.cardLines.size());
}

void BM_HoverBooksCard(benchmark::State& state) {
    hoverNodeToNode(state, QStringLiteral("K"));
}
BENCHMARK(BM_HoverBooksCard)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_HoverAppointmentCard(benchmark::State& state) {
    hoverNodeToNode(state, QStringLiteral("A"));
}
BENCHMARK(BM_HoverAppointmentCard)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
