// The golf program over 2 000 golfers, one of them with 2 000 rounds: the
// scores page with its footers, a round saved and the averages worked out
// again, the score report recorded, and the golfer tree.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/services/ProgramFolder.h"
#include "programs/golf/GolfReport.h"
#include "programs/golf/frmGolf.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/PreviewWindow.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int golferCount = 2000;
constexpr int roundCount = 2000;
constexpr int busyGolfer = 1000; // the one with the rounds

// One program folder with SPORTS.MDB, the golfers and the rounds, made once.
class GolfFolder {
public:
    GolfFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        SportsDBPath = programFile(QStringLiteral("SPORTS.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Sports), SportsDBPath);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(SportsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= golferCount; ++i)
            db.Execute(
                QStringLiteral("INSERT INTO [GENERAL] ([USERNAME]) VALUES (?)"),
                {dao::Value(QString(letters[(i * 7) % 26]) + QStringLiteral("golfer %1").arg(i))});
        const QDate first(2015, 1, 1);
        for (int round = 0; round < roundCount; ++round)
            db.Execute(
                QStringLiteral("INSERT INTO [GOLF] ([IDNUM],[DATE],[COURSE],[PAR],[SCORE],"
                               "[PARTNERS],[NOTES]) VALUES (?,?,?,?,?,?,?)"),
                {dao::Value(busyGolfer), dao::Value(first.addDays(round).toString(Qt::ISODate)),
                 dao::Value(QStringLiteral("Course %1").arg(round % 40)),
                 dao::Value(QStringLiteral("72")), dao::Value(QString::number(68 + round % 20)),
                 dao::Value(round % 3 ? QString() : QStringLiteral("Al and Bo")),
                 dao::Value(round % 5 ? QString() : QStringLiteral("A windy day"))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

GolfFolder& folder() {
    static GolfFolder made;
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

// A preview that closes as it opens: the report's recording is measured.
class ClosingPreviews final : public PreviewWindowFactory {
    class Window final : public PreviewWindow {
        void setPageCaption(const QString&) override {}
        QString typedPage() const override { return {}; }
        void setBookVisible(bool) override {}
        void setEmailVisible(bool) override {}
        void setCaption(const QString&) override {}
        void refresh() override {}
        void showModal() override {}
        void unload() override {}
    };

public:
    std::unique_ptr<PreviewWindow> create() override { return std::make_unique<Window>(); }
};

void BM_GolfScoresReport(benchmark::State& state) {
    folder();
    ClosingPreviews previews;
    const PreviewWindowSeam::Override closing(previews);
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
