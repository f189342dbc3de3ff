// Start of a record program (books) in an existing program folder: a process
// of its own up to its tree filled, in a folder a first start made, with no
// books or with a hundred times a household's (100 000). The time is the
// child's CPU (user and system); peak_MB is the largest resident size a
// start reached.

#include "bench/catalogues/CatalogueFolder.h"
#include "bench/support/ChildStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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
    MeasureChildStarts(state, {folder});
}
BENCHMARK(BM_RecordStartExistingFolder)
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

} // namespace
