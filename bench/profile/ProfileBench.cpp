// The profile program over 10 000 profiles in 40 categories, one of them
// with an album of 60 pictures in ten sets (ProfileFolder.h): the tree in both arrangements,
// the save pass of that profile, and the start from the start form's timer
// tick to the main window shown with its tree.

#include "bench/profile/ProfileFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "platform/forms/DataControl.h"
#include "programs/profile/frmProfile.h"
#include "programs/profile/frmProfileStart.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

const ProfileFolder& folder() {
    static ProfileFolder made(10000);
    made.use();
    return made;
}

void BM_ProfileTree(benchmark::State& state) {
    folder();
    frmProfile window;
    window.Form_Load();
    window.show();
    const int arrangement = static_cast<int>(state.range(0));
    for (auto _ : state) {
        window.FillProfileTree(arrangement);
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_ProfileTree)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ProfileSavePassWith60Pictures(benchmark::State& state) {
    folder();
    frmProfile window;
    window.Form_Load();
    window.Timer3_Timer();
    window.show();
    window.dtaProfileData->FindFirst(QStringLiteral("ID=?"), {dao::Value(folder().albumProfile)});
    for (auto _ : state) {
        window.cmdUpdate_Click();
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_ProfileSavePassWith60Pictures)->Unit(benchmark::kMillisecond);

void BM_ProfileStartToMainWindow(benchmark::State& state) {
    folder();
    MeasureStartToMainWindow<frmProfileStart>(state, [](frmProfile& main) { main.Timer3_Timer(); });
}
BENCHMARK(BM_ProfileStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
