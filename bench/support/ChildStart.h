#pragma once

// A record program's start in a process of its own (record_start_once beside
// the bench): its CPU (user and system), which a loaded machine leaves
// steadier than its wall time, and the peak resident size it reached.

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <optional>

struct ChildUse {
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

// One start with the arguments (the folder first); nothing when it failed.
std::optional<ChildUse> StartChildOnce(const QStringList& arguments);

// A first start (which creates what the folder lacks), then one start an
// iteration, timed by its CPU; peak_MB is the largest resident size.
void MeasureChildStarts(benchmark::State& state, const QStringList& arguments);
