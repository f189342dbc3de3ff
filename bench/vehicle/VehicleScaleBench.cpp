// The vehicle program at ten and a hundred times a household's thousand log
// and service rows (two vehicles of 400 trips and 100 services each: 10 000
// and 100 000 rows): the start from the start form's tick to the window
// shown with its tree, a keystroke in the search box that finds one vehicle
// and one that finds nothing, and the log book and the expense report of one
// vehicle's year recorded. Beside each, its SQLite floor: the statements the
// path needs.

#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "bench/vehicle/VehicleFolder.h"
#include "platform/dao/Connection.h"
#include "platform/forms/DataControl.h"
#include "programs/vehicle/frmVehicleStart.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace vehicle_scale_bench {

class ScaleFolder : public VehicleFiles {
public:
    explicit ScaleFolder(int rows) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int i = 1; i <= rows / 500; ++i) {
            AddVehicle(db, i, QString());
            AddVehicleTrips(db, i, 400);
            AddVehicleServices(db, i, 100);
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
};

const QString& rowsPath(int rows) {
    FolderWith<ScaleFolder>(rows);
    return HowToDBPath;
}

// The vehicle in the middle.
int middleVehicle(int rows) {
    return rows / 500 / 2;
}

void BM_VehicleScaleStart(benchmark::State& state) {
    rowsPath(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmVehicleStart>(state, [](frmVehicle& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_VehicleScaleStart)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The window's vehicles, the categories of its list, the tree by make (a
// statement a letter) and the first vehicle's album: its log and services
// are read when their page is shown.
void BM_VehicleScaleStartFloor(benchmark::State& state) {
    std::vector<FloorStatement> statements{
        {"SELECT * FROM MOTORVEHICLE ORDER BY VEHICLEMAKE, VEHICLEMODEL, YEAR", {}},
        {"SELECT DISTINCT CATEGORY FROM MOTORVEHICLE ORDER BY CATEGORY", {}},
        {"SELECT * FROM VEHICLEPICTURES WHERE ID = ? ORDER BY VAL(PIC1SORTNUM), "
         "VAL(PIC2SORTNUM), VAL(PIC3SORTNUM), VAL(PIC4SORTNUM), VAL(PIC5SORTNUM), "
         "VAL(PIC6SORTNUM)",
         {1}}};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        statements.push_back({"SELECT * FROM MOTORVEHICLE WHERE JETLEFT(VEHICLEMAKE, 1) = ? "
                              "ORDER BY VEHICLEMAKE, VEHICLEMODEL, YEAR",
                              {QString(QLatin1Char(letter))}});
    MeasureSqliteFloor(state, rowsPath(static_cast<int>(state.range(0))), statements);
}
BENCHMARK(BM_VehicleScaleStartFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The window as the start leaves it, its tree filled.
struct StartedWindow {
    StartedWindow() {
        window.Form_Load();
        window.Timer3_Timer();
        window.show();
        QCoreApplication::processEvents();
    }
    ~StartedWindow() { window.close(); }
    frmVehicle window;
};

// Keystrokes that find the records near a quarter and three quarters of
// the table in turn (found: 1), or texts no record holds (0). args: rows, found.
void BM_VehicleScaleSearchKey(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    rowsPath(rows);
    StartedWindow started;
    MeasureSearchKeys(state, *started.window.txtSearch, QStringLiteral("model "), rows / 500,
                      [&started] { started.window.txtSearch_KeyUp(Qt::Key_3); });
}
BENCHMARK(BM_VehicleScaleSearchKey)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The find: the search condition tried on every vehicle.
void BM_VehicleScaleSearchFloor(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const QString text =
        SoughtText(state.range(1) != 0, true, QStringLiteral("model "), rows / 500).toUpper();
    MeasureSqliteFloor(state, rowsPath(rows),
                       {{"SELECT _rowid_ FROM MOTORVEHICLE WHERE "
                         "INSTR(REPLACE(UCASE(VEHICLEMAKE), CHAR(96), CHAR(39)), ?) > 0 OR "
                         "INSTR(REPLACE(UCASE(VEHICLEMODEL), CHAR(96), CHAR(39)), ?) > 0",
                         {text, text}}});
}
BENCHMARK(BM_VehicleScaleSearchFloor)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The page of the print panel: 5, the log book; 4, the expense report.
// No preview window is installed, so the report's pages are drawn and
// nothing is shown. args: rows, page.
void BM_VehicleScaleReport(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int page = static_cast<int>(state.range(1));
    rowsPath(rows);
    StartedWindow started;
    ChooseYear2004(started.window, middleVehicle(rows), page);
    for (auto _ : state)
        if (page == 5)
            started.window.PrintLogBook(false, 10, 57, false);
        else
            started.window.PrintExpenseReport(10, 57);
}
BENCHMARK(BM_VehicleScaleReport)
    ->ArgsProduct({{10000, 100000}, {5, 4}})
    ->Unit(benchmark::kMillisecond);

void BM_VehicleScaleReportFloor(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const QByteArray table = state.range(1) == 5 ? "VEHICLELOGDATA" : "VEHICLESERVICEDATA";
    MeasureSqliteFloor(state, rowsPath(rows),
                       {{"SELECT * FROM " + table +
                             " WHERE ID = ? AND JETDATE(DATE) BETWEEN ? AND ? "
                             "ORDER BY JETDATE(DATE)",
                         {middleVehicle(rows), dao::dateToIso(vb::DateSerial(2004, 1, 1)),
                          dao::dateToIso(vb::DateSerial(2004, 12, 31))}}});
}
BENCHMARK(BM_VehicleScaleReportFloor)
    ->ArgsProduct({{10000, 100000}, {5, 4}})
    ->Unit(benchmark::kMillisecond);

} // namespace vehicle_scale_bench
