// Start of the hub up to its main window shown: every database file present
// and 100 000 appointments in the main database.

#include "bench/reminder/SuiteBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/ReminderMaintenance.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void fillAppointments(int count) {
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    dao::DBEngine::Workspaces().BeginTrans();
    const VbDate first = vb::DateAdd(QStringLiteral("d"), -count / 200, vb::Date());
    for (int i = 0; i < count; ++i)
        db.Execute(
            QStringLiteral("INSERT INTO APPOINTMENTS "
                           "([DATE],[APPTIME],[APPOINTMENT],[PeriodMonth]) VALUES (?,?,?,?)"),
            {vb::DateAdd(QStringLiteral("d"), i / 200, first), QStringLiteral("09:30 AM"),
             QStringLiteral("Appointment %1").arg(i), i % 1000 == 0 ? 1 : 0});
    dao::DBEngine::Workspaces().CommitTrans();
    db.Close();
}

void BM_HubStartToMainWindow(benchmark::State& state) {
    SuiteBenchFolder folder;
    fillAppointments(100000);
    for (auto _ : state) {
        CreateSuiteDatabases(SuitePaths, DateDisplayFormat);
        RollRecurringForward();
        PurgeDeletedReminders();
        frmMain window;
        window.Form_Load();
        window.Timer3_Timer();
        QCoreApplication::processEvents();
        SharedDatabase.Close();
    }
}
BENCHMARK(BM_HubStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
