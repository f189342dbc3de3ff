// The hub's start on an empty program folder (every file created and
// filled), and the full re-synchronisation a main database of an older
// version brings about (fifteen files rebuilt, thirteen compacted).

#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/database/basDatabase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_FirstStartCreatesTheSuite(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        setProgramFolder(folder.path());
        const SuiteDatabasePaths paths = SuiteDatabasePaths::inFolder(folder.path());
        state.ResumeTiming();
        CreateSuiteDatabases(paths, QStringLiteral("dd/mm/yyyy"));
    }
}
BENCHMARK(BM_FirstStartCreatesTheSuite)->Unit(benchmark::kMillisecond);

void BM_OlderMainDatabaseResynchronisesTheSuite(benchmark::State& state) {
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    const SuiteDatabasePaths paths = SuiteDatabasePaths::inFolder(folder.path());
    CreateSuiteDatabases(paths, QStringLiteral("dd/mm/yyyy"));
    for (auto _ : state) {
        state.PauseTiming();
        SetDatabaseVersion(paths[SuiteFile::Main], 338);
        state.ResumeTiming();
        CreateSuiteDatabases(paths, QStringLiteral("dd/mm/yyyy"));
    }
}
BENCHMARK(BM_OlderMainDatabaseResynchronisesTheSuite)->Unit(benchmark::kMillisecond);

} // namespace
