// A whole-file write of a small file (a settings file) in a folder that
// holds many other files, as a program folder with years of printouts does:
// the write looks through the folder for what killed writes left of it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/vb/WholeFile.h"

#include <benchmark/benchmark.h>

namespace {

// args: other files in the folder.
void BM_WholeFileWriteInAFullFolder(benchmark::State& state) {
    QTemporaryDir folder;
    for (int i = 0; i < state.range(0); ++i)
        QFile(QDir(folder.path()).filePath(QStringLiteral("Printout %1.pdf").arg(i)))
            .open(QIODevice::WriteOnly);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("ZQM.ini"));
    const QByteArray bytes(2048, 'k');
    for (auto _ : state)
        if (WriteWholeFile(path, bytes))
            state.SkipWithError("the write failed");
}
BENCHMARK(BM_WholeFileWriteInAFullFolder)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
