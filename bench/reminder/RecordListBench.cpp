// The record list refilled from a call to the list shown: "All" with 10 000
// appointments in the period, and the books with 20 000 titles.

#include "bench/reminder/SuiteBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Calls values once for each row with the numbers 0 to count - 1; the values it returns must match
// the placeholders of sql in number and order.
void fillRows(SuiteFile file, const QString& sql, int count,
              const std::function<dao::Params(int)>& values) {
    dao::Database db = dao::DBEngine::OpenDatabase(SuitePaths[file]);
    // The rows go in as a single transaction on this one connection, so they are not committed one
    // by one.
    db.Execute(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i)
        db.Execute(sql, values(i));
    db.Execute(QStringLiteral("COMMIT"));
    db.Close();
}

// The caller must keep a SuiteBenchFolder alive for the whole call and have its rows written
// already, since the list is filled from that folder's files.
void runFillList(benchmark::State& state, const QString& category) {
    // The main database stays open from the window's load, as in the program.
    SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
    frmMain window;
    window.resize(1280, 960);
    window.show();
    // Handles the events of the first showing here, so that the first timed pass does not pay for
    // them.
    QCoreApplication::processEvents();
    CurrentCategory = category;
    for (auto _ : state) {
        window.FillList();
        QCoreApplication::processEvents(); // the list drawn
    }
    SharedDatabase.Close();
}

void BM_FillListAllWith10000Appointments(benchmark::State& state) {
    SuiteBenchFolder folder;
    // Read once, so that all rows count from the same day even if midnight passes during the fill.
    const VbDate today = vb::Date();
    fillRows(SuiteFile::Main,
             QStringLiteral("INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT]) "
                            "VALUES (?,?,?)"),
             10000, [&](int i) {
                 // The remainder spreads the rows over today and the six days after it: row 6
                 // falls six days ahead and row 7 on today again. Of 10000 rows the first four
                 // days get 1429 each and the other three 1428.
                 return dao::Params{vb::DateAdd(QStringLiteral("d"), i % 7, today),
                                    QStringLiteral("09:30 AM"),
                                    QStringLiteral("appointment %1").arg(i)};
             });
    // The bills and events queries ask for record 0 alone, which leaves the appointments to make
    // up the list's load.
    AppointmentsSQL = QStringLiteral("SELECT * FROM [APPOINTMENTS] ORDER BY [DATE],[APPTIME]");
    BillsSQL = QStringLiteral("SELECT * FROM [BILLS] WHERE [ID]=0");
    EventsSQL = QStringLiteral("SELECT * FROM [EVENTS] WHERE [ID]=0");
    runFillList(state, QStringLiteral("All"));
}
// With a fixed count the library does not call the function again to find a suitable one, so the
// costly fill is not repeated for that.
BENCHMARK(BM_FillListAllWith10000Appointments)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FillListBooksWith20000Titles(benchmark::State& state) {
    SuiteBenchFolder folder;
    fillRows(SuiteFile::Books,
             QStringLiteral("INSERT INTO [BOOKS] ([TITLE],[AUTHOR]) VALUES (?,?)"), 20000,
             [](int i) {
                 // Five padded digits make the order of the texts the order of the numbers, from
                 // "Title 00000" to "Title 19999". The titles share 300 authors, each with 66 or
                 // 67 of them.
                 return dao::Params{QStringLiteral("Title %1").arg(i, 5, 10, QLatin1Char('0')),
                                    QStringLiteral("Author %1").arg(i % 300)};
             });
    runFillList(state, QStringLiteral("K"));
}
BENCHMARK(BM_FillListBooksWith20000Titles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
