#pragma once

// The start of a record program from its start form's timer tick (the
// one-second wait not counted) to its main window shown with its first
// fill done; the load of the form and the close of the window not counted.

#include "shared/template/frmProgramStart.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

template <class Start, class FirstFill>
void MeasureStartToMainWindow(benchmark::State& state, FirstFill firstFill) {
    for (auto _ : state) {
        Start start;
        start.Timer1.setInterval(0);
        bool started = false;
        QObject::connect(&start, &frmProgramStart::started, [&started] { started = true; });
        state.PauseTiming();
        start.Form_Load();
        state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        firstFill(*start.mainWindow());
        QCoreApplication::processEvents();
        state.PauseTiming();
        start.mainWindow()->close();
        state.ResumeTiming();
    }
}
