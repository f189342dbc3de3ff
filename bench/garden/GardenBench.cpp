// The garden program over 10 000 plants in 40 categories and five sowing
// periods of 2 000 plants each (GardenFolder.h): the tree in both
// arrangements, Update with the tree rebuilt, and the planting guide of one
// period shown.

#include "bench/garden/GardenFolder.h"
#include "platform/forms/DataControl.h"
#include "programs/garden/frmGarden.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int plantCount = 10000;

const GardenFolder& folder() {
    static GardenFolder made(plantCount);
    made.use();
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

// The planting guide's list window drawn with its 2 000 rows.
void BM_GardenPlantGuide(benchmark::State& state) {
    folder();
    MeasurePlantGuide(state);
}
BENCHMARK(BM_GardenPlantGuide)->Unit(benchmark::kMillisecond);

} // namespace
