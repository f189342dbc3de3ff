// Recording a long report and drawing its pages for the preview; the check
// of the system's printer that the first report of a run makes.
#include "platform/services/ProgramFolder.h"
#include "shared/library/DateTexts.h"
#include "shared/reports/PlayScript.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/basReports.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int reportPages = 500;

// A ledger-like report: a title, a rule and rows of three columns until the
// page count is reached; pages break by themselves.
void recordLedger() {
    StartReport(QString(), 0, 0, 0);
    for (int row = 1; GetPageCount() < reportPages || GetCurrentY() + 10 < GetScaleHeight();
         ++row) {
        if (GetCurrentY() == 0) {
            ReportBold(1);
            PrintAt(100, QStringLiteral("C"), QStringLiteral("Ledger of the household"), 1);
            ReportBold(0);
            DrawRule();
        }
        PrintAt(10, QStringLiteral("L"), QStringLiteral("Entry %1 of the year").arg(row), 0);
        PrintDateAt(110, QStringLiteral("L"), QStringLiteral("03/05/2024"), 0);
        PrintMoneyAt(190, QStringLiteral("R"), Currency::fromRaw(row * 12345), 1);
    }
}

// The report files go to a program folder of their own, dates month first.
void useBenchFolder() {
    static QTemporaryDir folder;
    setProgramFolder(folder.path());
    ShortDateFormat = QStringLiteral("mm/dd/yyyy");
}

// The printer check of a run's first report, which loads the print support:
// meaningful once per process, so run it alone (--benchmark_filter) and
// start the process again for each repetition.
void BM_FirstReportPrinterCheck(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckPrinter());
}
BENCHMARK(BM_FirstReportPrinterCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecordReport(benchmark::State& state) {
    useBenchFolder();
    for (auto _ : state) {
        SetOutputTarget(QStringLiteral("EMAIL"));
        recordLedger();
        state.PauseTiming();
        AbortReport();
        state.ResumeTiming();
    }
    state.counters["pages"] = reportPages;
}
BENCHMARK(BM_RecordReport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawEveryPreviewPage(benchmark::State& state) {
    useBenchFolder();
    SetOutputTarget(QStringLiteral("EMAIL"));
    recordLedger();
    FlushScript();
    ScriptFile->close();
    RunScript(ScriptPath, {QString()}, QStringLiteral("EMAIL")); // opens and counts; nothing drawn
    for (auto _ : state) {
        for (short page = 0; page < TotalPages; ++page) {
            ShownPage = page;
            PlayScript(QStringLiteral("SCREEN"));
        }
    }
    state.counters["ms_per_page"] =
        benchmark::Counter(static_cast<double>(TotalPages) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    CancelPreview();
}
BENCHMARK(BM_DrawEveryPreviewPage)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
