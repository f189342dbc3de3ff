#pragma once

// The start of a record program from its start form's timer tick (the
// one-second wait not counted) to its main window shown with its first
// fill done and the events it posted handled; the load of the form and the
// close and deletion of the window not counted. The first fill alone, the
// work done once the window shows, is measured in the same starts and
// reported as fill_ms (CPU per start), so it is always part of the whole.

#include "shared/template/frmProgramStart.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

inline double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <class Start, class FirstFill>
void MeasureStartToMainWindow(benchmark::State& state, FirstFill firstFill) {
    double fillMilliseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto start = std::make_unique<Start>();
        start->Timer1.setInterval(0);
        bool started = false;
        QObject::connect(start.get(), &frmProgramStart::started, [&started] { started = true; });
        start->Form_Load();
        state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        const double fillStart = ProcessCpuMilliseconds();
        firstFill(*start->mainWindow());
        QCoreApplication::processEvents();
        fillMilliseconds += ProcessCpuMilliseconds() - fillStart;
        state.PauseTiming();
        start->mainWindow()->close();
        start.reset();
        state.ResumeTiming();
    }
    state.counters["fill_ms"] =
        benchmark::Counter(fillMilliseconds, benchmark::Counter::kAvgIterations);
}
