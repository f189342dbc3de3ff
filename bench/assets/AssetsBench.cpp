// The assets program over 20 000 items in 60 categories (AssetsFolder.h):
// the item tree in each of its modes, the move to the next item, and the
// start from the start form's timer tick to the inventory window shown with
// its tree and list.

#include "bench/assets/AssetsFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "platform/forms/DataControl.h"
#include "programs/assets/frmAssetStart.h"
#include "programs/assets/frmInventory.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int itemCount = 20000;

AssetsFolder& folder() {
    static AssetsFolder made(itemCount);
    made.use();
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
    MeasureStartToMainWindow<frmAssetStart>(state,
                                            [](frmInventory& main) { main.tree->Timer3_Timer(); });
}
BENCHMARK(BM_AssetsStartToWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
