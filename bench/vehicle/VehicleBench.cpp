// The vehicle program over 5 000 vehicles (40 categories; each with 3 album
// rows, 50 log rows and 20 service rows; the album naming 1-megapixel
// pictures) beside 20 000 bills and appointments and 50 000 accounts bills:
// the tree in each view, a move with its chain, a search key, the start from
// the timer tick to the window shown with its tree, a due-date tick, a
// service saved and posted, and the log book and expense report of one
// vehicle with 5 000 trips and 2 000 services. Two more vehicles carry
// albums of 12-megapixel photographs (24 and 60 pictures): an album row
// shown, the vehicle's page written, the slide show started and the
// overview's first screen.

#include "bench/support/NoBrowser.h"
#include "bench/support/Photographs.h"
#include "bench/vehicle/VehicleFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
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
#include "shared/pictures/frmPictureSort.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/ProgramPictureSort.h"
#include "shared/template/frmProgramDataPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int vehicleCount = 5000;
constexpr int pictureCount = 12;
// The vehicle with the long log and the many services: the last one.
constexpr int busyVehicle = vehicleCount;
// The vehicles with albums of photographs: 4 rows (24 pictures) and 10 rows
// (60 pictures) of six 12-megapixel JPEGs.
constexpr int photoCount = 6;
constexpr int albumVehicle = vehicleCount + 1;
constexpr int largeAlbumVehicle = vehicleCount + 2;

// One program folder with its files, the vehicles and their pictures, made
// once (VehicleFolder.h).
class VehicleFolder : public VehicleFiles {
public:
    VehicleFolder() {
        makePictures();
        makePhotographs();
        fillVehicles();
        fillBusyVehicle();
        fillAlbumVehicles();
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

    static QString photograph(int n) {
        return programFile(QStringLiteral("photo%1.jpg").arg(n % photoCount));
    }

    // 4000 x 3000 photographs.
    static void makePhotographs() {
        QRandomGenerator random(7);
        for (int n = 0; n < photoCount; ++n)
            SavePhotograph(photograph(n), {4000, 3000}, n, random);
    }

    static void fillAlbumVehicles() {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (const auto& [id, rows] : {std::pair{albumVehicle, 4}, {largeAlbumVehicle, 10}}) {
            db.Execute(QStringLiteral("INSERT INTO [MotorVehicle] ([ID],[VEHICLEMAKE],"
                                      "[VEHICLEMODEL],[CATEGORY],[NOTES],[FILENAME]) "
                                      "VALUES (?,'Zeta','Album',?,?,?)"),
                       {id, QStringLiteral("Photographed"),
                        QStringLiteral("Bought new\r\nServiced yearly\r\nSold"), photograph(0)});
            for (int row = 0; row < rows; ++row) {
                dao::Params values{id};
                for (int slot = 0; slot < 6; ++slot) {
                    values.push_back(photograph(row + slot)); // each row's slots differ
                    values.push_back(QStringLiteral("Picture %1").arg(row * 6 + slot + 1));
                    values.push_back(row * 6 + slot + 1);
                }
                QString columns = QStringLiteral("[ID]");
                for (int n = 1; n <= 6; ++n)
                    columns +=
                        QStringLiteral(",[PICFILE%1],[PICFILE%1CAPTION],[PIC%1SORTNUM]").arg(n);
                db.Execute(QStringLiteral("INSERT INTO [VehiclePictures] (%1) VALUES (?%2)")
                               .arg(columns, QStringLiteral(",?").repeated(18)),
                           values);
            }
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    static void fillVehicles() {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        for (int i = 1; i <= vehicleCount; ++i) {
            AddVehicle(db, i, picture(i));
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
        AddVehicleTrips(db, busyVehicle, 5000);
        AddVehicleServices(db, busyVehicle, 2000);
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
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
};

VehicleFolder& folder() {
    static VehicleFolder made;
    made.use();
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
    state.counters["nodes"] = w.TreeView->nodeCount();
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
    ChooseYear2004(w, busyVehicle, page);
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

// The window on a vehicle with an album, on its Pictures page.
frmVehicle& windowOnAlbum(int id) {
    frmVehicle& w = window();
    w.dtaVehicleData->FindFirst(QStringLiteral("ID=?"), {dao::Value(id)});
    w.TabStrip1->setCurrentIndex(5);
    QCoreApplication::processEvents();
    return w;
}

// A move to the album's next row of six photographs, drawn into the slots.
void BM_VehicleAlbumRowShown(benchmark::State& state) {
    frmVehicle& w = windowOnAlbum(albumVehicle);
    for (auto _ : state) {
        if (!w.dtaPictures->MoveNext())
            w.dtaPictures->MoveFirst();
        QCoreApplication::processEvents();
    }
    state.counters["slot width (twips)"] = w.picPictures->OtherPicWidth[0];
}
BENCHMARK(BM_VehicleAlbumRowShown)->Unit(benchmark::kMillisecond);

// The View button on a vehicle with 24 album photographs, on its Pictures
// page: the rows not on view measured, all written into VEHICLE.HTML, and
// the first row drawn again.
void BM_VehiclePageWritten(benchmark::State& state) {
    NoBrowser browser;
    frmVehicle& w = windowOnAlbum(albumVehicle);
    for (auto _ : state)
        w.cmdView_Click();
    state.counters["pictures"] = static_cast<double>(w.picPictures->pagePictures().size());
}
BENCHMARK(BM_VehiclePageWritten)->Unit(benchmark::kMillisecond)->Iterations(5);

// The slide show of 60 photographs up to its first slide shown.
void BM_VehicleSlideShowStarted(benchmark::State& state) {
    frmVehicle& w = windowOnAlbum(largeAlbumVehicle);
    const RecordProgram& program = *FindRecordProgram(QStringLiteral("MV"));
    for (auto _ : state) {
        frmProgramDataPath show(program, QString(), &w);
        show.Picture1->show();
        show.GetSlideShowFiles(&w, largeAlbumVehicle);
        show.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        show.Timer1->stop();
        show.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VehicleSlideShowStarted)->Unit(benchmark::kMillisecond)->Iterations(5);

// The overview of 60 photographs up to its first screen drawn. The pictures
// on view are decoded side by side in a thread pool, so the CPU counted is
// the whole process's, not the calling thread's alone.
void BM_VehicleOverviewFirstScreen(benchmark::State& state) {
    frmVehicle& w = windowOnAlbum(largeAlbumVehicle);
    const RecordProgram& program = *FindRecordProgram(QStringLiteral("MV"));
    for (auto _ : state) {
        const auto overview =
            ProgramPictureSort(program, largeAlbumVehicle, QStringLiteral("Zeta Album"), &w);
        overview->resize(800, 500);
        overview->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        overview->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VehicleOverviewFirstScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime();

} // namespace
