/*
 * Checks how times fall into schedule slots, then how the day view loads, edits and saves
 * appointments in a real table. The view turns the day's rows into entries of SSDay1, each with
 * its text, slot start, row ID and a changed flag. Leaving a slot, switching category, interval or
 * day, and closing the window all save what was changed. Most tests therefore act on the view and
 * then compare the stored rows through appointments().
 */
#include "CalendarFixture.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/DaySchedule.h"
#include "programs/reminder/basAlarm.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmDayView.h"
#include "shared/library/NameCase.h"

#include <QDateEdit>
#include <QTableWidget>

#include <memory>

namespace {

// The interval is a code, not a number of minutes: 2 gives quarter-hour slots, 3 half-hour slots
// and 4 hour slots.
struct SlotCase {
    int interval;
    const char* stored;
    const char* start;
    const char* end;
};

TEST(DayScheduleSlots, TimesFallIntoTheirSlotsAndAreWrittenAsTheScheduleShowsThem) {
    // A time is rounded down to its slot, so 09:20 AM starts at 9:15, 9:00 and 9:00 for the codes
    // 2, 3 and 4. The short slots end on their last minute (9:29), the hour slots on the next
    // hour, with 11pm running to 12am. Full hours mostly lose their minutes, but a few keep them,
    // such as 12:00am and 12:00pm at code 2 and 1:00am at code 3. "All Day" and an empty time go
    // to midnight, and 9:20 without AM or PM is read as morning.
    const SlotCase cases[] = {
        {2, "12:07 AM", "12:00am", "12:14am"}, {2, "09:20 AM", "9:15am", "9:29am"},
        {2, "12:40 PM", "12:30pm", "12:44pm"}, {2, "1:05 PM", "1pm", "1:14pm"},
        {2, "12:00 PM", "12:00pm", "12:14pm"}, {2, "11:59 PM", "11:45pm", "11:59pm"},
        {3, "12:40 AM", "12:30am", "12:59am"}, {3, "01:10 AM", "1:00am", "1:29am"},
        {3, "12:10 PM", "12pm", "12:29pm"},    {3, "11:45 PM", "11:30pm", "11:59pm"},
        {3, "09:20 AM", "9am", "9:29am"},      {4, "01:30 AM", "1am", "2am"},
        {4, "12:10 PM", "12pm", "1pm"},        {4, "10:00 PM", "10pm", "11pm"},
        {4, "09:20 AM", "9am", "10am"},        {4, "11:59 PM", "11pm", "12am"},
        {2, "All Day", "12:00am", "12:14am"},  {4, "", "12am", "1am"},
        {2, "9:20", "9:15am", "9:29am"},
    };
    for (const SlotCase& c : cases) {
        const QTime start = SlotStart(ReadAppointmentTime(c.stored), c.interval);
        EXPECT_EQ(ScheduleTimeText(start, c.interval), c.start) << c.stored << " " << c.interval;
        EXPECT_EQ(ScheduleTimeText(SlotEnd(start, c.interval), c.interval), c.end)
            << c.stored << " " << c.interval;
    }
}

class DayView : public CalendarFixture {
protected:
    // The order matters, since tests address these rows by position in appointments(): 0 the
    // dentist, 1 the conference, 2 the call, 3 the next day's row. The dentist's time is left in
    // its short form on purpose, to show when it is rewritten.
    void SetUp() override {
        CalendarFixture::SetUp();
        appointment(today_, "9:20", "Dentist at Three", "Ann");
        appointment(today_, "All Day", "CONFERENCE", "Bob");
        appointment(today_, "02:00 PM", "call mum", "");
        appointment(day(2005, 3, 10), "10:00 AM", "Tomorrow's", "Ann");
    }
    // Finds an entry by the exact text the view shows, which for loaded rows is the proper-case
    // form and not the stored one. Returns -1 when there is none.
    static int entryNamed(const frmDayView& view, const QString& text) {
        for (int i = 0; i < view.SSDay1->count(); ++i)
            if (view.SSDay1->entry(i).text == text)
                return i;
        return -1;
    }
    const VbDate today_ = day(2005, 3, 9);
};

// Opening, resizing and closing write nothing but a short stored time in
// its full form: 9:20 becomes 09:20 AM, "All Day" stays.
TEST_F(DayView, OpeningResizingAndClosingWriteOnlyTheFullFormOfAShortTime) {
    QStringList before = appointments();
    before[0].replace("|9:20|", "|09:20 AM|");
    {
        frmDayView view;
        view.show();
        QCoreApplication::processEvents();
        view.resize(twipsToPixels(9000), twipsToPixels(6000));
        QCoreApplication::processEvents();
        // Goes through the other two categories and back to the appointments; each switch is a
        // chance to save, and none may alter a row.
        view.cmdCat_Click(1);
        view.cmdCat_Click(2);
        view.cmdCat_Click(0);
        // Index 2 selects hour slots, which is why the 9:20 entry is expected at 9:00 below, while
        // its stored time keeps the 20 minutes.
        view.optIntervals_Click(2);
        ASSERT_EQ(view.SSDay1->count(), 3);
        // Loaded in text order, in proper case, each with its row's ID.
        EXPECT_EQ(view.SSDay1->entry(0).text, "Call Mum");
        EXPECT_EQ(view.SSDay1->entry(1).text, "Conference");
        EXPECT_EQ(view.SSDay1->entry(2).text, "Dentist At Three");
        EXPECT_EQ(view.SSDay1->entry(1).start, QTime(0, 0));
        EXPECT_EQ(view.SSDay1->entry(2).start, QTime(9, 0));
        EXPECT_EQ(view.windowTitle(), "Day View - Appointments for  09/03/2005");
        view.close();
    }
    EXPECT_EQ(appointments(), before);
}

TEST_F(DayView, ATypedEntryIsStoredOnceWithItsSlotTimeAndTheLoggedInUser) {
    CurrentUserName = "Carol";
    frmDayView view;
    view.show();
    view.SSDay1->typeInSlot(QTime(9, 15), "Buy Milk");
    view.cmdCat_Click(1); // saves
    view.cmdCat_Click(2); // saves again, no second row
    view.resize(twipsToPixels(8000), twipsToPixels(6000));
    QCoreApplication::processEvents();
    view.close();
    // The text is stored in capitals, so the search uses them too. The row is compared by its end
    // because its new ID is not known beforehand.
    const QStringList rows = appointments().filter("BUY MILK");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].endsWith("|2005-03-09|09:15 AM|BUY MILK|Carol")) << rows[0].toStdString();
}

// A row the day view adds sets no Yes/No field; it still reads "not met",
// so the appointment alarms like any other.
TEST_F(DayView, AnEntryTypedIntoTheDayViewAlarms) {
    frmDayView view;
    view.show();
    view.SSDay1->typeInSlot(QTime(11, 15), "Buy Milk");
    // Closing saves the entry, so the alarm search that follows finds it in the table. At 11:14 it
    // is one minute ahead, inside the warning of 3.
    view.close();
    clock_.set(QDateTime(QDate(2005, 3, 9), QTime(11, 14)));
    const AlarmPanel alarm = FindAppointmentAlarm(db_, 3, 1);
    EXPECT_EQ(alarm.state, AlarmState::Warning);
    // The stored text is in capitals; the database compares text without regard to case, so this
    // spelling matches.
    EXPECT_EQ(db_.OpenRecordset("SELECT [MET] FROM [APPOINTMENTS] WHERE [APPOINTMENT]='Buy Milk'",
                                dao::dbOpenSnapshot)["MET"],
              dao::Value(false));
}

TEST_F(DayView, TypingIntoAnEmptySlotAddsAnEntryAtItsStart) {
    frmDayView view;
    view.show();
    QTableWidget& table = *view.SSDay1;
    int row = 0;
    // Finds the row by its time label. The loop has no end of its own and relies on the schedule
    // having a 10:30am slot, as quarter-hour slots do.
    while (table.item(row, 0)->text() != "10:30am")
        ++row;
    // Writes into the table cell itself, as a user's typing would, instead of going through
    // typeInSlot.
    table.item(row, 1)->setText("Haircut");
    QCoreApplication::processEvents();
    const int added = entryNamed(view, "Haircut");
    ASSERT_GE(added, 0);
    EXPECT_EQ(view.SSDay1->entry(added).start, QTime(10, 30));
    // Stored as soon as the slot was left, and known by its new ID from then on.
    EXPECT_EQ(appointments().filter("|10:30 AM|HAIRCUT|").size(), 1);
    EXPECT_FALSE(view.SSDay1->entry(added).changed);
    EXPECT_FALSE(view.SSDay1->entry(added).tag.isEmpty());
    view.close();
    // Closing saves once more, but the entry now carries its row's ID and is unchanged, so no
    // second row appears.
    EXPECT_EQ(appointments().filter("|10:30 AM|HAIRCUT|").size(), 1);
}

// A changed row is saved upper-cased with the logged-in user and keeps its
// stored time; the others are left as they were.
TEST_F(DayView, OnlyChangedRowsAreWrittenUpperCasedForTheLoggedInUser) {
    CurrentUserName = "Carol";
    QStringList before = appointments();
    frmDayView view;
    view.show();
    view.SSDay1->editEntry(entryNamed(view, "Dentist At Three"), "lunch with ann");
    // Emptying an entry deletes its row, which is why the expected list loses index 2.
    view.SSDay1->editEntry(entryNamed(view, "Call Mum"), "");
    view.close();
    QStringList expected = before;
    // The row keeps its own time, 9:20 written in full, and does not take the 9:15 at which its
    // slot starts.
    expected[0].replace("|9:20|Dentist at Three|Ann", "|09:20 AM|LUNCH WITH ANN|Carol");
    expected.removeAt(2);
    EXPECT_EQ(appointments(), expected);
}

TEST_F(DayView, WhatWasTypedIsSavedBeforeTheDayOrIntervalChanges) {
    frmDayView view;
    view.show();
    view.SSDay1->typeInSlot(QTime(13, 0), "Before next day");
    // Moving on has to save first: the new entry belongs to 9 March, although the view shows 10
    // March afterwards.
    view.cmdAfter_Click();
    EXPECT_EQ(view.ViewDay.date(), QDate(2005, 3, 10));
    ASSERT_EQ(view.SSDay1->count(), 1);
    // The expected text goes through the same function as the loaded one, so the test does not fix
    // how the letter after the apostrophe is written. The make_unique supplies a modifiable string
    // that lives until the end of the statement.
    EXPECT_EQ(view.SSDay1->entry(0).text, ProperCaseName(*std::make_unique<QString>("Tomorrow's")));
    view.SSDay1->typeInSlot(QTime(8, 0), "Before new interval");
    // Index 1 selects half-hour slots, code 3. The entry typed just before must be saved and still
    // be there, next to the one loaded for the day.
    view.optIntervals_Click(1);
    EXPECT_EQ(view.SSDay1->interval(), 3);
    EXPECT_EQ(view.SSDay1->count(), 2);
    view.close();
    const QStringList rows = appointments();
    EXPECT_EQ(rows.filter("|2005-03-09|01:00 PM|BEFORE NEXT DAY|").size(), 1);
    EXPECT_EQ(rows.filter("|2005-03-10|08:00 AM|BEFORE NEW INTERVAL|").size(), 1);
    // The shared period is the day on view, so Print lists that day.
    EXPECT_EQ(PeriodStart, "10/03/2005");
    // The period is written day first, but the date in the SQL is month first, as the database
    // engine reads its date literals.
    EXPECT_TRUE(AppointmentsSQL.contains("#03/10/2005#"));
}

TEST_F(DayView, AnEntryWhoseRowWasDeletedElsewhereIsAddedAgain) {
    frmDayView view;
    view.show();
    const int dentist = entryNamed(view, "Dentist At Three");
    // Deleted through the test's own connection, so the view still holds an entry with the ID of a
    // row that is gone.
    db_.Execute("DELETE FROM APPOINTMENTS WHERE [APPOINTMENT]='Dentist at Three'");
    view.SSDay1->editEntry(dentist, "Dentist moved");
    view.close();
    // With no stored time left to keep, the new row takes the start of its slot, 09:15 AM. One row
    // gone and one added leaves four.
    EXPECT_EQ(appointments().filter("|2005-03-09|09:15 AM|DENTIST MOVED|").size(), 1);
    EXPECT_EQ(appointments().size(), 4);
}

TEST_F(DayView, TheScheduleShowsTheDayAndSnapsBackToItsSmallestWidth) {
    CurrentUserName.clear();
    frmDayView view;
    view.show();
    // Narrower than the smallest width of 6500 twips, so the window has to widen itself again once
    // the events are run.
    view.resize(twipsToPixels(3000), twipsToPixels(6000));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.width(), twipsToPixels(6500));
    view.resize(twipsToPixels(11775), twipsToPixels(7800));
    QCoreApplication::processEvents();
    view.SSDay1->scrollToItem(view.SSDay1->item(36, 1), QAbstractItemView::PositionAtTop);
    screenshot(view, "day-view");
    view.close();
}

// A text longer than its field is refused with a message naming it, stays
// in its slot for the user to shorten, and keeps the window open.
TEST_F(DayView, AnEntryTooLongForItsFieldIsRefusedWithAMessageAndKept) {
    // Stands in for the message boxes and must exist before the view tries to save, which already
    // happens when the text is typed.
    ScriptedDialogs dialogs;
    frmDayView view;
    view.show();
    const QStringList before = appointments();
    const QString tooLong = QString(300, QLatin1Char('x'));
    view.SSDay1->typeInSlot(QTime(11, 0), tooLong);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("These appointments could not be saved:"));
    // Compares the first 60 characters, so the message is free to cut a long text short.
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(tooLong.left(60)));
    EXPECT_EQ(appointments(), before);
    const int kept = entryNamed(view, tooLong);
    ASSERT_GE(kept, 0);
    // The flag stays set after the refusal, so the next save tries this entry again.
    EXPECT_TRUE(view.SSDay1->entry(kept).changed);

    // The close tries to save, is refused again and leaves the window open; after the text is
    // shortened the same call succeeds.
    view.close();
    EXPECT_TRUE(view.isVisible());
    view.SSDay1->editEntry(kept, "Shortened");
    view.close();
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(appointments().filter("|11:00 AM|SHORTENED|").size(), 1);
}

} // namespace
