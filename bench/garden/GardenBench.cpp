// The garden program over 10 000 plants in 40 categories and five sowing
// periods of 2 000 plants each: the tree in both arrangements, Update with
// the tree rebuilt, and the planting guide of one period shown.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/garden/frmGarden.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int plantCount = 10000;
constexpr int categoryCount = 40;
constexpr int periodCount = 5;

QString period(int i) {
    return QStringLiteral("Period %1").arg(i % periodCount);
}

class GardenFolder {
public:
    GardenFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        GardenDBPath = programFile(QStringLiteral("GARDEN.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Garden, 339), GardenDBPath);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(GardenDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        for (int i = 1; i <= plantCount; ++i) {
            const QString name = QString(letters[(i * 7) % 26]) + QStringLiteral("PLANT %1").arg(i);
            db.Execute(QStringLiteral("INSERT INTO [GARDEN] ([PLANTNAME],[SORTNAME],[CATEGORY],"
                                      "[PLANTTIME],[NOTES]) VALUES (?,?,?,?,?)"),
                       {dao::Value(name), dao::Value(name),
                        dao::Value(QStringLiteral("Category %1").arg(i % categoryCount)),
                        dao::Value(period(i)), dao::Value(QStringLiteral("Notes of %1").arg(i))});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

GardenFolder& folder() {
    static GardenFolder made;
    return made;
}

// 1: by letter, 2: by category.
void BM_GardenTree(benchmark::State& state) {
    folder();
    frmGarden window;
    window.Form_Load();
    window.show();
    window.TreeMode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.FillGardenTree();
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_GardenTree)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A changed name each round, so every Update writes the plant.
void BM_GardenUpdateWithTree(benchmark::State& state) {
    folder();
    frmGarden window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    window.dtaGarden->FindFirst(QStringLiteral("ID=?"), {dao::Value(plantCount / 2)});
    int round = 0;
    for (auto _ : state) {
        window.txtPlantName->setText(QStringLiteral("MPLANT ROUND %1").arg(round++));
        window.cmdUpdate_Click();
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_GardenUpdateWithTree)->Unit(benchmark::kMillisecond);

// From the press to the list window drawn with its 2 000 rows; the first
// pass of the window's own event loop draws and closes it.
void BM_GardenPlantGuide(benchmark::State& state) {
    folder();
    frmGarden window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    window.cboPlantGuide->setEditText(period(1));
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            if (QWidget* list = QApplication::activeModalWidget()) {
                list->repaint();
                list->close();
            }
        });
        window.cmdPlantGuide_Click();
    }
    window.close();
}
BENCHMARK(BM_GardenPlantGuide)->Unit(benchmark::kMillisecond);

} // namespace
