/*
 * Times program starts by running each as a child process and taking the growth in the CPU the
 * system books to finished children. One function runs a single start and turns what the child
 * printed into a peak; the other repeats it as a benchmark's iterations and stops at the first
 * failure.
 */
#include "bench/support/ChildStart.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QList>
#include <QProcess>

#include <algorithm>

namespace {

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

// The peak is what the child writes ("VmHWM: N kB"): a child's own resource
// use counts its parent's pages until it loads its program.
std::optional<ChildUse> StartChildOnce(const QStringList& arguments) {
    // RUSAGE_CHILDREN is a running total over all children already waited for, so one start's
    // share is the difference of two readings.
    const double before = childrenCpuSeconds();
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/record_start_once"),
                arguments);
    // The child's CPU joins that total once it has been waited for, so the second reading must
    // come after this.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    // "VmHWM: 2048 kB" splits into three parts, and 2048 / 1024 gives 2 MB; output of another
    // shape gives a peak of 0.
    const QList<QByteArray> peak = child.readAllStandardOutput().simplified().split(' ');
    return ChildUse{childrenCpuSeconds() - before,
                    peak.size() == 3 ? peak[1].toDouble() / 1024 : 0};
}

void MeasureChildStarts(benchmark::State& state, const QStringList& arguments) {
    if (!StartChildOnce(arguments)) {
        state.SkipWithError("the first start failed");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const std::optional<ChildUse> use = StartChildOnce(arguments);
        if (!use) {
            state.SkipWithError("the start failed");
            return;
        }
        // This time counts for benchmarks registered with UseManualTime.
        state.SetIterationTime(use->cpuSeconds);
        peak = std::max(peak, use->peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
