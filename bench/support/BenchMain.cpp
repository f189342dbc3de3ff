// Every benchmark program runs under a widget application on the offscreen
// platform, so windows, pictures and reports are measured without a display.
#include "shared/library/ProgramHeap.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    PrepareProgramHeap(); // as every program does, so starts are measured as they run
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
