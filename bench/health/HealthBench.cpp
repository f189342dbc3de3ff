// The health program over 200 people, one of them with ten years of daily
// weights (3 650) and 1 000 visits: the change of person to and from that
// one, the person tree, the start from the start form's timer tick to the
// main window shown with its tree, that person's weight page (its
// recalculation included) and visits report.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int personCount = 200;
constexpr int busyPerson = 100; // the one with the long history

// One program folder with HOWTO.MDB and the people, made once.
class HealthFolder {
public:
    HealthFolder() {
        UseProgramFolder(dir_.path());
        HowToDBPath = programFile(QStringLiteral("HOWTO.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= personCount; ++i) {
            const QString name =
                QString(letters[(i * 7) % 26]) + QStringLiteral("person %1").arg(i);
            db.Execute(QStringLiteral("INSERT INTO [HEALTH] ([USERNAME],[DATE],[NOTES]) "
                                      "VALUES (?,?,?)"),
                       {dao::Value(name), dao::Value(QStringLiteral("01/01/2020")),
                        dao::Value(QStringLiteral("Notes of %1").arg(i))});
        }
        const QDate first(2010, 1, 1);
        for (int day = 0; day < 3650; ++day)
            db.Execute(QStringLiteral("INSERT INTO [WEIGHT] ([ID],[DATE],[VALUE]) VALUES (?,?,?)"),
                       {dao::Value(busyPerson),
                        dao::Value(first.addDays(day).toString(QStringLiteral("dd/MM/yyyy"))),
                        dao::Value(70.0 + (day % 50) / 10.0)});
        for (int visit = 0; visit < 1000; ++visit)
            db.Execute(QStringLiteral("INSERT INTO [HEALTHVISITS] ([ID],[VISITDATE],[PROFESSION],"
                                      "[REASON]) VALUES (?,?,?,?)"),
                       {dao::Value(busyPerson),
                        dao::Value(first.addDays(visit * 3).toString(QStringLiteral("dd/MM/yyyy"))),
                        dao::Value(QStringLiteral("Doctor")),
                        dao::Value(QStringLiteral("Check Up"))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

HealthFolder& folder() {
    static HealthFolder made;
    HowToDBPath = programFile(QStringLiteral("HOWTO.MDB"));
    return made;
}

constexpr int scalePeople = 1000;
constexpr int scaleWeights = 365; // a year of daily weights each

// A hundred times a household: 1 000 people with a year of weights each,
// every weight row filed under its person's ID and name.
class ScaleFolder {
public:
    ScaleFolder() {
        path_ = dir_.filePath(QStringLiteral("HOWTO.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), path_);
        dao::Database db = dao::DBEngine::OpenDatabase(path_);
        dao::DBEngine::Workspaces().BeginTrans();
        const QDate first(2020, 1, 1);
        for (int person = 1; person <= scalePeople; ++person) {
            const QString name = QStringLiteral("Person %1").arg(person);
            db.Execute(QStringLiteral("INSERT INTO [HEALTH] ([USERNAME],[DATE]) VALUES (?,?)"),
                       {dao::Value(name), dao::Value(QStringLiteral("01/01/2020"))});
            for (int day = 0; day < scaleWeights; ++day)
                db.Execute(QStringLiteral("INSERT INTO [WEIGHT] ([ID],[USERNAME],[DATE],[VALUE]) "
                                          "VALUES (?,?,?,?)"),
                           {dao::Value(person), dao::Value(name),
                            dao::Value(first.addDays(day).toString(QStringLiteral("dd/MM/yyyy"))),
                            dao::Value(70.0 + (day % 50) / 10.0)});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// From one person to the next, each with a year of weights.
void BM_HealthChangeOfPersonAtScale(benchmark::State& state) {
    folder(); // the settings and date formats
    static ScaleFolder scale;
    HowToDBPath = scale.path();
    frmHealth window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    int person = 0;
    for (auto _ : state) {
        person = person % scalePeople + 1;
        window.dtaHealth->FindFirst(QStringLiteral("ID=?"), {dao::Value(person)});
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_HealthChangeOfPersonAtScale)->Unit(benchmark::kMillisecond);

// To the busy person and back to a quiet one: two changes a round.
void BM_HealthChangeOfPerson(benchmark::State& state) {
    folder();
    frmHealth window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    for (auto _ : state) {
        window.dtaHealth->FindFirst(QStringLiteral("ID=?"), {dao::Value(busyPerson)});
        window.dtaHealth->FindFirst(QStringLiteral("ID=?"), {dao::Value(busyPerson + 1)});
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_HealthChangeOfPerson)->Unit(benchmark::kMillisecond);

void BM_HealthTree(benchmark::State& state) {
    folder();
    frmHealth window;
    window.Form_Load();
    window.show();
    for (auto _ : state) {
        window.FillHealthTree();
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_HealthTree)->Unit(benchmark::kMillisecond);

void BM_HealthStartToMainWindow(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmHealthStart start;
        start.Timer1.setInterval(0); // the one-second wait is not counted
        bool started = false;
        QObject::connect(&start, &frmProgramStart::started, [&started] { started = true; });
        state.PauseTiming();
        start.Form_Load();
        state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        start.mainWindow()->Timer3_Timer();
        QCoreApplication::processEvents();
        state.PauseTiming();
        start.mainWindow()->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HealthStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The page is written but opened by no browser.
class NoBrowser final : public Launcher {
public:
    bool startProgram(const QString&, const QStringList&) override { return true; }
    bool openUrl(const QUrl&) override { return true; }
    bool runOpener(const QString&, const QStringList&) override { return true; }
};

// The weights' differences rewritten each round: every other round finds
// them all changed.
void BM_HealthWeightPage(benchmark::State& state) {
    folder();
    NoBrowser browser;
    LauncherSeam::Override noBrowser(browser);
    frmHealth window;
    window.Form_Load();
    window.dtaHealth->FindFirst(QStringLiteral("ID=?"), {dao::Value(busyPerson)});
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.HowToDb.Execute(QStringLiteral("UPDATE [WEIGHT] SET [VARIATION]=?"),
                               {dao::Value(double(round++ % 2))});
        state.ResumeTiming();
        window.WriteWeightPage();
    }
    window.close();
}
BENCHMARK(BM_HealthWeightPage)->Unit(benchmark::kMillisecond);

// Drawn and recorded; no preview window is installed, so nothing is shown.
void BM_HealthVisitsReport(benchmark::State& state) {
    folder();
    frmHealth window;
    window.Form_Load();
    for (auto _ : state)
        window.PrintVisitsReport(busyPerson, QStringLiteral("Busy person"));
    window.close();
}
BENCHMARK(BM_HealthVisitsReport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
