// The setup window opened and closed: every settings key present and both
// Setup rows (main and accounts database) in place.

#include "bench/reminder/SuiteBenchFolder.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/setup/frmSetup.h"

#include <benchmark/benchmark.h>

namespace {

void openAndCloseSetup(MainWindowSettings& values) {
    frmSetup window(values, QPixmap());
    window.show();
    window.close();
}

void BM_SetupWindowOpenAndClose(benchmark::State& state) {
    SuiteBenchFolder folder;
    ReadFeatures();
    MainWindowSettings values;
    values.DefaultColour = QStringLiteral("16777215");
    values.EditColour = QStringLiteral("65535");
    values.NumberFormat = QStringLiteral("######0.00");
    values.EmailName = QStringLiteral("User");
    openAndCloseSetup(values); // writes every key
    for (auto _ : state)
        openAndCloseSetup(values);
}
BENCHMARK(BM_SetupWindowOpenAndClose)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
