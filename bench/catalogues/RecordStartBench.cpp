// Start of a record program (books) in an existing program folder: a process
// of its own up to its tree filled, in a folder a first start made, with no
// books or with a hundred times a household's (100 000). The time is the
// child's CPU (user and system), which a loaded machine leaves steadier than
// its wall time; peak_MB is the largest resident size a start reached.

#include "bench/catalogues/CatalogueFolder.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What one start cost its process.
struct ChildUse {
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

// One start in folder; nothing when it failed. The peak is what the child
// writes ("VmHWM: N kB"): a child's own resource use counts its parent's
// pages until it loads its program.
std::optional<ChildUse> startOnce(const QString& folder) {
    const double before = childrenCpuSeconds();
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/record_start_once"),
                {folder});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> peak = child.readAllStandardOutput().simplified().split(' ');
    return ChildUse{childrenCpuSeconds() - before,
                    peak.size() == 3 ? peak[1].toDouble() / 1024 : 0};
}

// arg: the books in the folder.
void BM_RecordStartExistingFolder(benchmark::State& state) {
    const int books = static_cast<int>(state.range(0));
    QTemporaryDir empty;
    std::unique_ptr<CatalogueFolder> filled;
    if (books > 0)
        filled = std::make_unique<CatalogueFolder>(kBooks, books);
    const QString folder = filled ? QFileInfo(filled->path()).path() : empty.path();
    // The splash picture the start form loads, from the installed assets.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/books.jpg"),
                folder + QStringLiteral("/books.jpg"));
    if (!startOnce(folder)) { // the first start creates the other files
        state.SkipWithError("the first start failed");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const std::optional<ChildUse> use = startOnce(folder);
        if (!use) {
            state.SkipWithError("the start failed");
            return;
        }
        state.SetIterationTime(use->cpuSeconds);
        peak = std::max(peak, use->peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_RecordStartExistingFolder)
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

} // namespace
