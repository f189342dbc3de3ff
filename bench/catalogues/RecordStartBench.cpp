// Start of a record program (books) in an existing program folder: a process
// of its own up to its tree filled, in a folder a first start made. The time
// is the child's CPU (user and system), which a loaded machine leaves
// steadier than its wall time.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One start in folder; false when it failed.
bool startOnce(const QString& folder) {
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/record_start_once"),
                {folder});
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

void BM_RecordStartExistingFolder(benchmark::State& state) {
    QTemporaryDir folder;
    // The splash picture the start form loads, from the installed assets.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/books.jpg"),
                folder.filePath(QStringLiteral("books.jpg")));
    if (!startOnce(folder.path())) { // the first start creates the files
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state) {
        const double before = childrenCpuSeconds();
        if (!startOnce(folder.path())) {
            state.SkipWithError("the start failed");
            return;
        }
        state.SetIterationTime(childrenCpuSeconds() - before);
    }
}
BENCHMARK(BM_RecordStartExistingFolder)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

} // namespace
