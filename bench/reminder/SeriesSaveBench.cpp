// Saving a daily appointment in the record editor: its future copies (one a
// day to the end of next year, about 700) deleted and written again, in a
// table of 100 000 appointments.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Clock.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmNewEntry.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 1 January, so the copies run two whole years ahead.
class NewYearClock final : public Clock {
public:
    // Always the same moment, so a run does not depend on the day it is made. From this date to
    // the end of 2027 there are 729 further days, one for each daily copy.
    QDateTime now() const override { return QDateTime(QDate(2026, 1, 1), QTime(9, 0)); }
};

void BM_SaveDailyAppointment(benchmark::State& state) {
    NewYearClock clock;
    // In place before the first date is asked for, and declared after clock so that it is
    // destroyed before the clock it refers to.
    const ClockSeam::Override fixed(clock);
    QTemporaryDir dir;
    UseProgramFolder(dir.path());
    DateDisplayFormat = ShortDateFormat;
    SuitePaths = SuiteDatabasePaths::inFolder(dir.path());
    DataPath = SuitePaths[SuiteFile::Main];
    // Makes the main database alone, where SuiteBenchFolder makes the whole suite's files.
    CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
    SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
    dao::DBEngine::Workspaces().BeginTrans();
    // Row i falls i / 100 days after this date, so 1000 days get 100 rows each, from 250 days
    // before today to 749 after it. The dates of the saved series therefore lie among the other
    // rows.
    const VbDate first = vb::DateAdd(QStringLiteral("d"), -250, vb::Date());
    for (int i = 0; i < 100000; ++i)
        SharedDatabase.Execute(
            QStringLiteral("INSERT INTO APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT],[PeriodDays]) "
                           "VALUES (?,?,?,?)"),
            {vb::DateAdd(QStringLiteral("d"), i / 100, first), QStringLiteral("09:30 AM"),
             QStringLiteral("Appointment %1").arg(i % 5000), i % 7 == 0 ? 7 : 0});
    // The row the series grows from, with a period of one day. Its text differs from every
    // "Appointment n" above, so the queries below can pick out the series by text alone.
    SharedDatabase.Execute(QStringLiteral("INSERT INTO APPOINTMENTS ([DATE],[APPOINTMENT],"
                                          "[PeriodDays]) VALUES (?,'Walk the dog',1)"),
                           {vb::Date()});
    dao::DBEngine::Workspaces().CommitTrans();

    frmRecord editor(ReminderKind::Appointments);
    // Ordered by date, so that the series' earliest row comes first.
    editor.dtaData->setRecordSource(
        QStringLiteral("SELECT * FROM [APPOINTMENTS] WHERE [APPOINTMENT]='Walk the dog' "
                       "ORDER BY [DATE]"));
    editor.dtaData->Refresh();
    // Counts the passes and picks the hour, 1 + day % 9: pass 0 gives "01:00 AM", pass 8 "09:00
    // AM" and pass 9 "01:00 AM" again. The hour must stay a single digit, as the text already
    // begins with a zero.
    int day = 0;
    for (auto _ : state) {
        // A changed time, so the row is written every time.
        editor.cboTime->setEditText(QStringLiteral("0%1:00 AM").arg(1 + day++ % 9));
        if (!editor.SaveRecord())
            state.SkipWithError("the save failed");
    }
    // Counts the edited row together with its copies. As each save replaces the copies, the figure
    // shows whether they piled up from pass to pass.
    dao::Recordset series = SharedDatabase.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM [APPOINTMENTS] WHERE [APPOINTMENT]='Walk the dog'"),
        dao::dbOpenSnapshot);
    state.counters["series rows"] = static_cast<double>(series[0].toLong());
    series.Close();
    // Closed while the folder still exists, because dir deletes it on return and Windows does not
    // delete a file that is open.
    SharedDatabase.Close();
    setProgramFolder({});
}
BENCHMARK(BM_SaveDailyAppointment)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
