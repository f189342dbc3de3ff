// A log-in check against a hashed password, and the password store and the
// journal opened on 2 000 entries of one user among 4 000.

#include "bench/reminder/SuiteBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/frmNewEntry.h"
#include "programs/reminder/organiser/frmNotes.h"
#include "programs/reminder/organiser/frmPasswords.h"
#include "programs/reminder/setup/UserQueries.h"

#include <benchmark/benchmark.h>

namespace {

// Counts one user's share: fillProtected writes twice this many rows, so half of each table
// belongs to someone other than ANN.
constexpr int kEntriesPerUser = 2000;

// The statement in sql must take two values, the user first and the entry's text second. Even
// numbers go to ANN and odd ones to BOB, so row 0 is ANN's "Entry 00000" and row 3999 is BOB's
// "Entry 03999".
void fillProtected(SuiteFile file, const QString& sql) {
    dao::Database db = OpenProtectedFile(SuitePaths[file]);
    // One transaction holds all the inserts, which spares a commit for each row.
    dao::DBEngine::Workspaces().BeginTrans();
    for (int i = 0; i < 2 * kEntriesPerUser; ++i)
        db.Execute(sql, {i % 2 == 0 ? QStringLiteral("ANN") : QStringLiteral("BOB"),
                         QStringLiteral("Entry %1").arg(i, 5, 10, QLatin1Char('0'))});
    dao::DBEngine::Workspaces().CommitTrans();
}

void BM_LogInCheck(benchmark::State& state) {
    SuiteBenchFolder folder;
    // Saved outside the loop, so that only the check is timed. The check then gives both name and
    // password in another letter case than was saved here.
    SaveUserPassword(QStringLiteral("ANN"), QStringLiteral("Sesame"), QStringLiteral("door"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CheckUserPassword(QStringLiteral("ann"), QStringLiteral("SESAME")));
}
BENCHMARK(BM_LogInCheck)->Unit(benchmark::kMillisecond);

void BM_PasswordStoreOpen(benchmark::State& state) {
    SuiteBenchFolder folder;
    fillProtected(
        SuiteFile::Passwords,
        QStringLiteral("INSERT INTO [PASSWORDS] ([USERSNAME],[ORGANISATION]) VALUES (?,?)"));
    // Names the owner of the even rows, and is set before the first window is constructed.
    CurrentUserName = QStringLiteral("ANN");
    for (auto _ : state) {
        SharedDatabase.Close(); // a cold open: the file is keyed again
        frmPasswords window;
        benchmark::DoNotOptimize(window.Loaded);
    }
}
BENCHMARK(BM_PasswordStoreOpen)->Unit(benchmark::kMillisecond);

void BM_JournalOpen(benchmark::State& state) {
    SuiteBenchFolder folder;
    fillProtected(SuiteFile::Journal,
                  QStringLiteral("INSERT INTO [JOURNAL] ([USERNAME],[NOTES]) VALUES (?,?)"));
    CurrentUserName = QStringLiteral("ANN");
    // Settled once before the loop, so that each window made there opens on the same kind of
    // record.
    RecordKind = QStringLiteral("J");
    for (auto _ : state) {
        SharedDatabase.Close();
        // Built and destroyed within one pass, so the time includes the window's destructor as
        // well as its opening.
        frmNotes window;
        benchmark::DoNotOptimize(window.isJournal());
    }
}
BENCHMARK(BM_JournalOpen)->Unit(benchmark::kMillisecond);

} // namespace
