// The assets program over 20 000 items in 60 categories: the item tree in
// each of its modes, the move to the next item, and the start from the start
// form's timer tick to the inventory window shown with its tree and list.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/assets/frmAssetStart.h"
#include "programs/assets/frmInventory.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int itemCount = 20000;
constexpr int categoryCount = 60;

// One program folder with the items, made once.
class AssetsFolder {
public:
    AssetsFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        CurrentCategory = QStringLiteral("I");
        AssetsDBPath = programFile(QStringLiteral("ASSETS.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Assets, 336), AssetsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
        QString hidden = QStringLiteral("False");
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                      QStringLiteral("AssetSplashScreen"), hidden);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(AssetsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= itemCount; ++i)
            db.Execute(QStringLiteral("INSERT INTO [INVENTORY] ([ID],[ITEM],[MAKE],[CATEGORY],"
                                      "[COST],[DATEPURCHASED],[NOTES]) VALUES (?,?,?,?,?,?,?)"),
                       {dao::Value(i),
                        dao::Value(letters[(i * 7) % 26] + QStringLiteral("item %1").arg(i)),
                        dao::Value(QStringLiteral("MAKER %1").arg(i % 300)),
                        dao::Value(QStringLiteral("Category %1").arg(i % categoryCount)),
                        dao::Value(Currency::fromDouble(i % 1000 + 0.5)),
                        dao::Value(QStringLiteral("01/01/2005")),
                        dao::Value(QStringLiteral("Bought in the sale.\r\nKeep the box."))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

AssetsFolder& folder() {
    static AssetsFolder made;
    return made;
}

// The inventory window as the start leaves it, its tree and list filled.
std::unique_ptr<frmInventory> openWindow() {
    folder();
    auto window = std::make_unique<frmInventory>();
    window->Form_Load();
    window->show();
    window->tree->Timer3_Timer();
    QCoreApplication::processEvents();
    return window;
}

void BM_ItemTreeFill(benchmark::State& state) {
    std::unique_ptr<frmInventory> window = openWindow();
    const auto mode = static_cast<short>(state.range(0));
    for (auto _ : state) {
        window->tree->fill(mode);
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_ItemTreeFill)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

// Fields, amounts, picture and the tree's node of the next item.
void BM_NextItem(benchmark::State& state) {
    std::unique_ptr<frmInventory> window = openWindow();
    for (auto _ : state) {
        if (!window->dtaInventoryData->MoveNext() || !window->dtaInventoryData->hasCurrentRow())
            window->dtaInventoryData->MoveFirst();
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_NextItem)->Unit(benchmark::kMillisecond);

// From the start form's tick to the inventory window with its tree and list
// (the one-second wait of the start timer not counted).
void BM_AssetsStartToWindow(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmAssetStart start;
        start.Timer1.setInterval(0);
        bool started = false;
        QObject::connect(&start, &frmAssetStart::started, [&started] { started = true; });
        state.PauseTiming(); // the single-instance claim comes before the tick
        start.Form_Load();
        state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        start.mainWindow()->tree->Timer3_Timer();
        QCoreApplication::processEvents();
        state.PauseTiming();
        start.mainWindow()->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssetsStartToWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
