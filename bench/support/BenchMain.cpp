// Every benchmark program runs under a widget application on the offscreen
// platform, so windows, pictures and reports are measured without a display.
#include "bench/support/MadeOnce.h"
#include "shared/library/ProgramHeap.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

} // namespace

void ReleaseWhenBenchmarksEnd(std::function<void()> release) {
    releases().push_back(std::move(release));
}

int main(int argc, char** argv) {
    PrepareProgramHeap(); // as every program does, so starts are measured as they run
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (!releases().empty()) {
        releases().back()();
        releases().pop_back();
    }
    return 0;
}
