// The vehicle program over 5 000 vehicles (40 categories; each with 3 album
// rows, 50 log rows and 20 service rows; the album naming 1-megapixel
// pictures) beside 20 000 bills and appointments and 50 000 accounts bills:
// the tree in each view, a move with its chain, a search key, the start from
// the timer tick to the window shown with its tree, a due-date tick, a
// service saved and posted, and the log book and expense report of one
// vehicle with 5 000 trips and 2 000 services.

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "programs/vehicle/VehicleState.h"
#include "programs/vehicle/VehicleTree.h"
#include "programs/vehicle/frmVehicle.h"
#include "programs/vehicle/frmVehicleStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int vehicleCount = 5000;
constexpr int pictureCount = 12;
// The vehicle with the long log and the many services: the last one.
constexpr int busyVehicle = vehicleCount;

// One program folder with both databases, the vehicles and their pictures,
// made once.
class VehicleFolder {
public:
    VehicleFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        DateDisplay = ShortDateFormat;
        NumberFormat = QStringLiteral("######0.00");
        CurrentCategory = QStringLiteral("MV");
        HowToDBPath = programFile(QStringLiteral("HOWTO.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        AccountsDBPath = programFile(QStringLiteral("ACCOUNTS.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo, 336), HowToDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts), AccountsDBPath);
        makePictures();
        fillVehicles();
        fillBusyVehicle();
        fillReminders();
        fillBills();
    }

private:
    static QString picture(int n) {
        return programFile(QStringLiteral("bench%1.jpg").arg(n % pictureCount));
    }

    static void makePictures() {
        for (int n = 0; n < pictureCount; ++n) {
            QImage image(1000, 1000, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(n * 30, 160, 200));
            image.save(picture(n), "JPG");
        }
    }

    static void fillVehicles() {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= vehicleCount; ++i) {
            db.Execute(
                QStringLiteral("INSERT INTO [MotorVehicle] ([ID],[VEHICLEMAKE],[VEHICLEMODEL],"
                               "[YEAR],[CATEGORY],[COST],[FILENAME]) "
                               "VALUES (?,?,?,?,?,?,?)"),
                {i, QString(letters[(i * 7) % 26] + QStringLiteral("make %1").arg(i % 300)),
                 QStringLiteral("Model %1").arg(i), QString::number(1960 + i % 60),
                 QStringLiteral("Category %1").arg(i % 40), 1000.0 + i, picture(i)});
            for (int row = 0; row < 3; ++row)
                db.Execute(QStringLiteral("INSERT INTO [VehiclePictures] ([ID],[PICFILE1],"
                                          "[PICFILE2],[PICFILE3],[PICFILE4],[PICFILE5],"
                                          "[PICFILE6],[PIC1SORTNUM]) VALUES (?,?,?,?,?,?,?,?)"),
                           {i, picture(i + 1), picture(i + 2), picture(i + 3), picture(i + 4),
                            picture(i + 5), picture(i + 6), row + 1});
            for (int row = 0; row < 50; ++row)
                db.Execute(
                    QStringLiteral("INSERT INTO [VehicleLogData] ([ID],[DATE],[START],"
                                   "[FINISH],[REASON]) VALUES (?,'01/02/2004','100','150',?)"),
                    {i, QStringLiteral("Trip %1").arg(row)});
            for (int row = 0; row < 20; ++row)
                db.Execute(QStringLiteral("INSERT INTO [VehicleServiceData] ([ID],[DATE],"
                                          "[GARAGENAME],[PARTSCOST],[LABOURCOST],[TOTALCOST]) "
                                          "VALUES (?,'01/02/2004','Garage',10,20,30)"),
                           {i});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    static void fillBusyVehicle() {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int row = 0; row < 5000; ++row)
            db.Execute(QStringLiteral("INSERT INTO [VehicleLogData] ([ID],[DATE],[START],"
                                      "[FINISH],[BUSINESS],[REASON]) VALUES (?,?,'100','150',?,?)"),
                       {busyVehicle, dayOf2004(row), row % 2 == 0,
                        QStringLiteral("Trip %1 to the client").arg(row)});
        for (int row = 0; row < 2000; ++row)
            db.Execute(QStringLiteral("INSERT INTO [VehicleServiceData] ([ID],[DATE],"
                                      "[GARAGENAME],[PARTSCOST],[LABOURCOST],[GST],[TOTALCOST],"
                                      "[EXPENSEREASON]) VALUES (?,?,'Garage',10,20,3,33,?)"),
                       {busyVehicle, dayOf2004(row),
                        QStringLiteral("A service with new parts and the usual checks of the "
                                       "brakes, the lights and the tyres, number %1")
                            .arg(row)});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    // A day of 2004 in the user's short date order.
    static QString dayOf2004(int n) {
        return vb::Format(vb::DateSerial(2004, 1, 1 + n % 366), ShortDateFormat);
    }

    static void fillBills() {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int i = 1; i <= 50000; ++i)
            db.Execute(QStringLiteral("INSERT INTO [Bill] ([VEHICLEID],[Vendor],[Amount]) "
                                      "VALUES (?,'Garage',10)"),
                       {100000 + i});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    static void fillReminders() {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int i = 0; i < 20000; ++i) {
            db.Execute(QStringLiteral("INSERT INTO [BILLS] ([DATE],[BILL]) VALUES (?,?)"),
                       {QStringLiteral("2004-%1-10").arg(1 + i % 12, 2, 10, QChar('0')),
                        QStringLiteral("INSURANCE DUE - MAKE %1").arg(i)});
            db.Execute(
                QStringLiteral("INSERT INTO [APPOINTMENTS] ([DATE],[APPOINTMENT]) VALUES (?,?)"),
                {QStringLiteral("2004-%1-11").arg(1 + i % 12, 2, 10, QChar('0')),
                 QStringLiteral("NEXT SERVICE DUE - MAKE %1").arg(i)});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

VehicleFolder& folder() {
    static VehicleFolder made;
    return made;
}

// The window as the start leaves it, its tree filled.
frmVehicle& window() {
    folder();
    static frmVehicle* made = [] {
        auto* w = new frmVehicle;
        w->Form_Load();
        w->Timer3_Timer();
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return *made;
}

void BM_VehicleTreeFill(benchmark::State& state) {
    frmVehicle& w = window();
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        w.FillVehicleTree(mode);
        QCoreApplication::processEvents();
    }
    state.counters["nodes"] = w.TreeView->topLevelItemCount();
}
BENCHMARK(BM_VehicleTreeFill)->Arg(TreeByMake)->Arg(TreeByCategory)->Unit(benchmark::kMillisecond);

// A move to the next vehicle: the record-move chain with the main picture,
// the album, the log, the service rows and the money boxes.
void BM_VehicleMove(benchmark::State& state) {
    frmVehicle& w = window();
    w.dtaVehicleData->MoveFirst();
    for (auto _ : state) {
        if (!w.dtaVehicleData->MoveNext())
            w.dtaVehicleData->MoveFirst();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_VehicleMove)->Unit(benchmark::kMillisecond);

// One key typed into the search box: a find from the first vehicle.
void BM_VehicleSearchKey(benchmark::State& state) {
    frmVehicle& w = window();
    int n = 0;
    for (auto _ : state) {
        w.txtSearch->setText(QStringLiteral("model %1").arg(4000 + n++ % 900));
        w.txtSearch_KeyUp(Qt::Key_0);
    }
}
BENCHMARK(BM_VehicleSearchKey)->Unit(benchmark::kMillisecond);

void BM_VehicleStartToWindow(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmVehicleStart start;
        start.Timer1.setInterval(0);
        bool started = false;
        QObject::connect(&start, &frmVehicleStart::started, [&started] { started = true; });
        state.PauseTiming(); // the single-instance claim comes before the tick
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
BENCHMARK(BM_VehicleStartToWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// One click on the insurance box: the add or the delete in the main database
// among 20 000 bills and appointments, and the four boxes read again.
void BM_VehicleDueDateTick(benchmark::State& state) {
    frmVehicle& w = window();
    w.TabStrip1->setCurrentIndex(0);
    w.txtInsuranceExpiryDate->setText(vb::Format(vb::DateSerial(2004, 5, 10), ShortDateFormat));
    for (auto _ : state)
        w.chkInsuranceExpiryDate->click();
}
BENCHMARK(BM_VehicleDueDateTick)->Unit(benchmark::kMillisecond);

// A service row's notes changed and saved: its total, the row written and
// its bill found and rewritten among 50 000 bills.
void BM_VehicleServiceSavedAndPosted(benchmark::State& state) {
    frmVehicle& w = window();
    w.dtaVehicleData->MoveFirst();
    w.TabStrip1->setCurrentIndex(3);
    QAbstractItemModel* model = w.grdExpenses->view()->model();
    const QModelIndex notes = model->index(0, w.grdExpenses->columnIndex(QStringLiteral("NOTES")));
    int n = 0;
    for (auto _ : state) {
        w.grdExpenses->view()->setCurrentIndex(notes);
        model->setData(notes, QStringLiteral("Checked %1").arg(n++));
        w.dtaExpenses->Update();
    }
}
BENCHMARK(BM_VehicleServiceSavedAndPosted)->Unit(benchmark::kMillisecond);

// The busy vehicle's year 2004 on the print panel. No preview window is
// installed, so the report's pages are drawn and nothing is shown.
frmVehicle& busyWindow(int page) {
    frmVehicle& w = window();
    w.dtaVehicleData->FindFirst(QStringLiteral("ID=?"), {dao::Value(busyVehicle)});
    w.TabStrip1->setCurrentIndex(page - 1);
    w.cmdPrint_Click();
    w.cmbYear->clear();
    w.cmbYear->addItem(QStringLiteral("2004"));
    w.cmbYear->setCurrentIndex(0);
    w.GetPeriod();
    return w;
}

void BM_VehicleLogBook(benchmark::State& state) {
    frmVehicle& w = busyWindow(5);
    for (auto _ : state)
        w.PrintLogBook(false, 10, 57, false);
}
BENCHMARK(BM_VehicleLogBook)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VehicleExpenseReport(benchmark::State& state) {
    frmVehicle& w = busyWindow(4);
    for (auto _ : state)
        w.PrintExpenseReport(10, 57);
}
BENCHMARK(BM_VehicleExpenseReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
