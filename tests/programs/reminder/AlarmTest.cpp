/*
 * Checks how appointment rows become an alarm, first by calling FindAppointmentAlarm with a
 * database and a set clock, then through the main window's panel, the reminder window and the
 * sounds. The tests add rows to an emptied APPOINTMENTS table, move the clock and then run the
 * check by hand, in that order, because the result depends on the rows and on the present minute.
 * Besides the panel it returns, a search leaves the row it found in the shared AlarmRecordID,
 * which is 0 when nothing alarms. The window tests also need the start sequence finished before
 * they move the clock.
 */
#include "HubFixture.h"
#include "platform/dao/Recordset.h"
#include "platform/vb/Format.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/basAlarm.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/RichTextBox.h"
#include "tests/support/RecordingSounds.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <utility>

namespace {

class Alarm : public HubFixture {
protected:
    // The table is emptied so that an alarm can come from nothing but the rows a test adds.
    void SetUp() override {
        db_ = createMainDatabase();
        db_.Execute("delete from APPOINTMENTS");
    }
    // Inserts one row and returns its ID, by default for 9 March 2005, the day at() sets. The ID
    // is read back as the highest in the table, which holds as long as new rows get rising IDs and
    // nothing else inserts in between.
    double add(const QString& time, const QString& text, bool met = false,
               VbDate date = day(2005, 3, 9)) {
        db_.Execute("insert into APPOINTMENTS ([DATE],[DAY],[APPTIME],[APPOINTMENT],[MET]) "
                    "values (?,'',?,?,?)",
                    {date, time, text, met});
        return db_
            .OpenRecordset("select max([ID]) as N from APPOINTMENTS", dao::dbOpenSnapshot)["N"]
            .toDouble();
    }
    void at(int h, int m, int s = 0) { clock_.set(QDateTime(QDate(2005, 3, 9), QTime(h, m, s))); }

    dao::Database db_;
};

// One moment and the widths of the two windows in minutes: before is how early the warning starts,
// after is how many minutes the due state lasts, counted from the appointment's own minute.
struct AlarmCase {
    QTime now;
    short before;
    short after;
    AlarmState state;
    int minutesLeft; // the figure in the message
};

TEST_F(Alarm, WarningAndDueWindowsAroundTheAppointmentsMinute) {
    const double id = add("10:00 AM", "Dentist");
    // Seconds are dropped before counting. 9:56:59 counts as 9:56, four minutes ahead and outside
    // a warning of 3, while 9:57:00 is three ahead and inside. With after at 1 the due state lasts
    // from 10:00:00 to 10:00:59; with 2 it takes in 10:01, where the message shows -1. A width of
    // 0 switches that state off.
    const AlarmCase cases[] = {
        {QTime(9, 56, 59), 3, 1, AlarmState::None, 0},
        {QTime(9, 57, 0), 3, 1, AlarmState::Warning, 3},
        {QTime(9, 58, 30), 3, 1, AlarmState::Warning, 2},
        {QTime(9, 59, 59), 3, 1, AlarmState::Warning, 1},
        {QTime(10, 0, 0), 3, 1, AlarmState::Due, 0},
        {QTime(10, 0, 59), 3, 1, AlarmState::Due, 0},
        {QTime(10, 1, 0), 3, 1, AlarmState::None, 0},
        {QTime(10, 1, 0), 3, 2, AlarmState::Due, -1},
        {QTime(10, 0, 0), 3, 0, AlarmState::None, 0}, // no due state
        {QTime(9, 59, 0), 3, 0, AlarmState::Warning, 1},
        {QTime(9, 59, 0), 0, 1, AlarmState::None, 0},
    };
    for (const AlarmCase& c : cases) {
        clock_.set(QDateTime(QDate(2005, 3, 9), c.now));
        const AlarmPanel panel = FindAppointmentAlarm(db_, c.before, c.after);
        SCOPED_TRACE(QString(c.now.toString() + QStringLiteral(" %1/%2").arg(c.before).arg(c.after))
                         .toStdString());
        EXPECT_EQ(panel.state, c.state);
        // A search without a result has to reset the ID, or the one found by the case before would
        // linger.
        EXPECT_EQ(AlarmRecordID, c.state == AlarmState::None ? 0 : id);
        if (c.state == AlarmState::None)
            continue;
        EXPECT_EQ(panel.red, c.state == AlarmState::Due);
        EXPECT_EQ(panel.caption, " Appointment Reminder 10:00 AM ");
        EXPECT_EQ(panel.toolTip, " Appointment scheduled for 09/03/2005 10:00 AM ");
        const QStringList lines = panel.message.split("\r\n");
        // The lines are indexed below, so a message of another length must stop the test here.
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines[0], " Appointment scheduled for ");
        EXPECT_EQ(lines[1], "\t09/03/2005 10:00 AM");
        // The fixed "am" is enough because the alarming cases all lie between 9:57 and 10:01 in
        // the morning.
        EXPECT_EQ(lines[2], " It is Now \t09/03/2005 " +
                                vb::Format(vb::Now(), QStringLiteral("hh:mm")) + " am");
        EXPECT_EQ(lines[3], QStringLiteral(" %1 minute/s remaining").arg(c.minutesLeft));
        EXPECT_EQ(lines[4], QString(85, '-'));
        EXPECT_EQ(lines[5], " Dentist");
    }
}

// At 10:00 an unmet 10:00 AM row of the same day would be due. Each row here differs from that in
// one point, its met flag, its time text or its date, and that alone has to keep it quiet.
TEST_F(Alarm, MetAllDayEmptyAndOtherDaysNeverAlarm) {
    add("10:00 AM", "Met already", true);
    add("All Day", "Holiday");
    add("", "No time");
    add("   ", "Blank time");
    add("10:00 AM", "Yesterday's", false, day(2005, 3, 8));
    add("10:00 AM", "Tomorrow's", false, day(2005, 3, 10));
    at(10, 0);
    EXPECT_EQ(FindAppointmentAlarm(db_, 3, 1).state, AlarmState::None);
    EXPECT_EQ(AlarmRecordID, 0);
}

// At 10:00 the first row is due and the second is two minutes ahead. State, ID and message come
// from the second, while the red colour set by the first stays, so a panel can be red in the
// Warning state.
TEST_F(Alarm, TheLastMatchingRowFillsThePanelAndADueRowKeepsItRed) {
    add("10:00 AM", "First, due");
    const double later = add("10:02 AM", "Second, warning");
    at(10, 0);
    const AlarmPanel panel = FindAppointmentAlarm(db_, 3, 1);
    EXPECT_EQ(panel.state, AlarmState::Warning);
    EXPECT_TRUE(panel.red);
    EXPECT_EQ(panel.recordId, later);
    EXPECT_TRUE(panel.message.endsWith(" Second, warning"));
}

TEST_F(Alarm, AnAfternoonTimeReadsAsAfternoon) {
    add("02:15 PM", "Afternoon");
    // Two minutes before 14:15, inside the warning of 3. The same clock face at 2:13 in the night
    // is twelve hours off and must stay silent.
    at(14, 13);
    EXPECT_EQ(FindAppointmentAlarm(db_, 3, 1).state, AlarmState::Warning);
    at(2, 13);
    EXPECT_EQ(FindAppointmentAlarm(db_, 3, 1).state, AlarmState::None);
}

// Runs the same check through the main window, with the sounds recorded instead of heard.
class AlarmWindow : public Alarm {
protected:
    // Returns the main window after its start sequence. Form_Load leaves part of the work to
    // Timer3, so events are run until that timer stops; otherwise the rest of the start would fall
    // into the middle of a test.
    std::unique_ptr<frmMain> load() {
        auto window = std::make_unique<frmMain>();
        window->Form_Load();
        while (window->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return window;
    }
    // Looks through the application's top-level windows for a reminder window on view. One that
    // exists but is hidden counts as gone, and the result is then null.
    static frmInformation* reminderWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* info = qobject_cast<frmInformation*>(w); info && info->isVisible())
                return info;
        return nullptr;
    }
    RecordingSounds sounds_;
};

TEST_F(AlarmWindow, TodaysAppointmentAlarmsWhateverPeriodIsOnView) {
    add("10:00 AM", "Dentist");
    auto w = load();
    SetPeriodNextMonth(); // the list shows April; the alarm still looks at today
    at(10, 0, 30);
    // The timer's handler is called directly, so the test need not wait for a tick. It has to
    // bring the clock label up to date as well as the panel.
    w->Timer2_Timer();
    EXPECT_TRUE(w->panAppoint->isVisible());
    EXPECT_EQ(w->panAppoint->text(), " Appointment Reminder 10:00 AM ");
    EXPECT_TRUE(w->panAppoint->styleSheet().contains("#ff0000"));
    EXPECT_EQ(w->panInfo->text(), "    " + ProgramTitle);
    EXPECT_EQ(w->lblTime->text(), "10:00 AM");
    EXPECT_GT(w->panInfo->contentsMargins().right(), 0); // the caption keeps clear of the panel
    w->grab().save(qEnvironmentVariable("VELMO_SCREENSHOTS", QDir::tempPath()) + "/alarm.png");

    // Two minutes ahead is a warning and turns the panel green. At 10:01 the due minute is over,
    // so the panel goes and gives its margin back to the caption.
    at(9, 58);
    w->CheckAppointments();
    EXPECT_TRUE(w->panAppoint->styleSheet().contains("#00ff00"));
    at(10, 1);
    w->CheckAppointments();
    EXPECT_FALSE(w->panAppoint->isVisible());
    EXPECT_EQ(w->panInfo->contentsMargins().right(), 0);
    EXPECT_EQ(AlarmRecordID, 0);
}

TEST_F(AlarmWindow, SwitchedOffTheCheckOnlyHidesThePanel) {
    add("10:00 AM", "Dentist");
    setting("AppointmentWarning", "False");
    auto w = load();
    // With the check on, the appointment would be due at this minute, so the hidden panel is the
    // setting's doing.
    at(10, 0);
    w->CheckAppointments();
    EXPECT_FALSE(w->panAppoint->isVisible());
}

TEST_F(AlarmWindow, MinimisedTheReminderWindowShowsAndBeepsEachMinute) {
    add("10:00 AM", "Dentist");
    auto w = load();
    // Minimised before the check, because that is the state in which the alarm goes to the
    // reminder window.
    w->showMinimized();
    at(9, 59);
    w->CheckAppointments();
    frmInformation* info = reminderWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), "Appointment Reminder");
    EXPECT_TRUE(info->picImage->isVisible());
    EXPECT_TRUE(info->cmdAlerts->isVisible());
    // The same six lines as the panel's message, parted here by single newlines.
    EXPECT_EQ(info->txtInfo->toPlainText().split('\n').size(), 6);
    EXPECT_TRUE(info->txtInfo->toPlainText().contains(" 1 minute/s remaining"));
    at(10, 0);
    w->CheckAppointments();
    // One sound for the check at 9:59 and one for the check at 10:00.
    EXPECT_EQ(sounds_.played, QStringList({QString(), QString()}));
    EXPECT_TRUE(reminderWindow()->txtInfo->toPlainText().contains(" 0 minute/s remaining"));

    at(10, 1); // no alarm any more: the reminder window goes
    w->CheckAppointments();
    // Lets a close that waits in the event queue take effect before the window is looked for.
    QCoreApplication::processEvents();
    EXPECT_EQ(reminderWindow(), nullptr);
    EXPECT_EQ(sounds_.played.size(), 2);
}

TEST_F(AlarmWindow, ACategorySwitchOrARestoreClosesTheReminderWindow) {
    add("10:00 AM", "Dentist");
    // Each way gets a newly loaded main window, and its name goes into the trace of a failure.
    const std::pair<const char*, std::function<void(frmMain&)>> ways[] = {
        {"a category switch", [](frmMain& w) { w.DisplayCategory("Bills"); }},
        // From the task bar: the size stays, so no resize comes.
        {"a restore", [](frmMain& w) { w.showNormal(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        auto w = load();
        w->showMinimized();
        at(9, 59);
        w->CheckAppointments();
        // The reminder must be on view first, or its absence afterwards would prove nothing.
        ASSERT_NE(reminderWindow(), nullptr);
        close(*w);
        QCoreApplication::processEvents();
        EXPECT_EQ(reminderWindow(), nullptr);
    }
}

TEST_F(AlarmWindow, SoundReminderPlaysTheUsersSoundUnlessTheSettingIsOff) {
    // Starts as false so that the check at the end shows SoundReminder itself switching it on from
    // the setting.
    SoundsEnabled = false;
    setting("PlaySound", "False");
    SoundReminder();
    EXPECT_TRUE(sounds_.played.isEmpty());
    setting("PlaySound", "yes please"); // unreadable counts as on
    SoundReminder();
    EXPECT_TRUE(SoundsEnabled);
    EXPECT_EQ(sounds_.played.size(), 1);
}

} // namespace
