#pragma once

// The start of a record program from its start form's timer tick (the
// one-second wait not counted) to its main window shown with its first
// fill done; the load of the form and the close of the window not counted.
// afterShown: only the first fill, the work done once the window shows (its
// deletion not counted either).

#include "shared/template/frmProgramStart.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

template <class Start, class FirstFill>
void MeasureStartToMainWindow(benchmark::State& state, FirstFill firstFill,
                              bool afterShown = false) {
    for (auto _ : state) {
        auto start = std::make_unique<Start>();
        start->Timer1.setInterval(0);
        bool started = false;
        QObject::connect(start.get(), &frmProgramStart::started, [&started] { started = true; });
        state.PauseTiming();
        start->Form_Load();
        if (!afterShown)
            state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        if (afterShown)
            state.ResumeTiming();
        firstFill(*start->mainWindow());
        QCoreApplication::processEvents();
        state.PauseTiming();
        start->mainWindow()->close();
        if (afterShown)
            start.reset();
        state.ResumeTiming();
    }
}
