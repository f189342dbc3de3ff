/*
 * Checks the upkeep ReminderMaintenance does on the main database: rolling recurring rows forward,
 * purging marked rows, loading the setup row and rebuilding the subject list. Each test writes
 * rows through db_, calls the routine under test, which takes no arguments, and reads back the
 * rows or the program-wide settings. The purge takes its age from DeleteAfterDays, so that
 * variable has to be set before the call. Expected dates are counted from the fixed date given to
 * the fixture.
 */
#include "HubFixture.h"
#include "programs/reminder/ReminderMaintenance.h"

#include <QFile>

namespace {

// Today is 15 March 2005.
class Maintenance : public HubFixture {
protected:
    Maintenance() : HubFixture(QDate(2005, 3, 15)) {}
    void SetUp() override { db_ = createMainDatabase(); }

    // Inserts one row. With both months and days at 0 the row does not recur, and deleted sets the
    // mark that the purge looks for.
    void appointment(VbDate date, const QString& text, int months, int days, bool deleted = false) {
        db_.Execute(
            "INSERT INTO APPOINTMENTS ([DATE],[APPOINTMENT],[PeriodMonth],[PeriodDays],[Delete]) "
            "VALUES (?,?,?,?,?)",
            {date, text, months, days, deleted});
    }
    // Dates of the rows holding this text, oldest first, or an empty list if there are none. Table
    // and field names cannot be query parameters, so they are put into the SQL; the text is a
    // parameter, so the apostrophe in "O'Brien's visit" needs no escaping. The comparison ignores
    // letter case: asking for "Gym" finds both "GYM" and "gym".
    QList<QDate> datesOf(const QString& table, const QString& textField, const QString& text) {
        QList<QDate> dates;
        for (dao::Recordset rs =
                 db_.OpenRecordset(QString("select [DATE] from [%1] where [%2]=? order by [DATE]")
                                       .arg(table, textField),
                                   dao::dbOpenSnapshot, {text});
             !rs.isEOF(); rs.MoveNext())
            dates << rs["DATE"].toDate().date();
        return dates;
    }
    dao::Database db_;
};

// A row dated before today moves by its months and then its days, once per call, unless its target
// date already holds the same text in any letter case. The order of the inserts matters for the
// Class and Swim rows, because rows are handled in that order and not by date.
TEST_F(Maintenance, RecurringRowsMoveOneStepPerStartWhenTheDateIsFree) {
    appointment(day(2005, 1, 31), "Rent", 1, 0);
    appointment(day(2005, 3, 5), "Both steps", 1, 7);
    appointment(day(2005, 3, 15), "Today", 0, 1);
    appointment(day(2005, 3, 14), "Yesterday's", 0, 1);
    appointment(day(2005, 2, 10), "O'Brien's visit", 1, 0);
    appointment(day(2005, 3, 10), "O'Brien's visit", 0, 0);
    appointment(day(2005, 1, 1), "Negative", -1, 0);
    appointment(day(2005, 2, 20), "GYM", 1, 0); // held by "gym" on 20 March
    appointment(day(2005, 3, 20), "gym", 0, 0);
    appointment(day(2005, 2, 1), "Class", 1, 0); // moves first and frees 1 February
    // Its target, 1 February, is free only because the row above has already gone to 1 March.
    // Taken in date order, this row would find the date held and stay on 1 January.
    appointment(day(2005, 1, 1), "CLASS", 1, 0);
    // Both aim at 15 March: the older row takes it, whatever the periods.
    appointment(day(2005, 1, 15), "Swim", 2, 0);
    appointment(day(2005, 2, 15), "SWIM", 1, 0);
    appointment(day(2005, 3, 8), "swim", 0, 7);
    db_.Execute("INSERT INTO BILLS ([DATE],[BILL],[PeriodMonth],[PeriodDays]) VALUES (?,?,?,?)",
                {day(2005, 2, 1), "Power", 1, 0});

    RollRecurringForward();
    // 31 January plus one month is cut to the last day of February, the 28th.
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Rent"), QList<QDate>{QDate(2005, 2, 28)});
    // Months come first: 5 March becomes 5 April, and 7 days more give 12 April, although that
    // lies past today.
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Both steps"),
              QList<QDate>{QDate(2005, 4, 12)});
    // Only dates before today move, so a row dated today stays even with a daily step.
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Today"), QList<QDate>{QDate(2005, 3, 15)});
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Yesterday's"),
              QList<QDate>{QDate(2005, 3, 15)});
    // The target date holds a row of the same text (with an apostrophe).
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "O'Brien's visit"),
              (QList<QDate>{QDate(2005, 2, 10), QDate(2005, 3, 10)}));
    // A negative period does not count as recurring.
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Negative"), QList<QDate>{QDate(2005, 1, 1)});
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Gym"),
              (QList<QDate>{QDate(2005, 2, 20), QDate(2005, 3, 20)}));
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Class"),
              (QList<QDate>{QDate(2005, 2, 1), QDate(2005, 3, 1)}));
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Swim"),
              (QList<QDate>{QDate(2005, 2, 15), QDate(2005, 3, 8), QDate(2005, 3, 15)}));
    EXPECT_EQ(datesOf("BILLS", "BILL", "Power"), QList<QDate>{QDate(2005, 3, 1)});
    // The shared connection has to be open once the roll is done.
    EXPECT_TRUE(SharedDatabase.isOpen());

    RollRecurringForward(); // the next start
    // The step starts from the stored 28 February, so the original 31st is lost and the row lands
    // on 28 March.
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Rent"), QList<QDate>{QDate(2005, 3, 28)});
    RollRecurringForward();
    // 28 March is after today, so a further start leaves the row alone.
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Rent"), QList<QDate>{QDate(2005, 3, 28)});
}

// The threshold is exclusive: with 30 days the limit is 13 February, a row of that date stays and
// one of the 12th goes. Age alone is not enough, as the unmarked row from 2000 shows.
TEST_F(Maintenance, PurgeDeletesMarkedRowsOlderThanTheThreshold) {
    appointment(day(2005, 2, 13), "30 days ago", 0, 0, true);
    appointment(day(2005, 2, 12), "31 days ago", 0, 0, true);
    appointment(day(2000, 1, 1), "Old, not marked", 0, 0, false);
    db_.Execute("INSERT INTO EVENTS ([DATE],[EVENT],[Delete]) VALUES (?,?,?)",
                {day(2005, 1, 1), "Event", true});
    DeleteAfterDays = 30;
    PurgeDeletedReminders();
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "30 days ago").size(), 1);
    EXPECT_TRUE(datesOf("APPOINTMENTS", "APPOINTMENT", "31 days ago").isEmpty());
    EXPECT_EQ(datesOf("APPOINTMENTS", "APPOINTMENT", "Old, not marked").size(), 1);
    EXPECT_TRUE(datesOf("EVENTS", "EVENT", "Event").isEmpty());

    DeleteAfterDays = 0; // no Setup row: every marked row before today goes
    PurgeDeletedReminders();
    EXPECT_TRUE(datesOf("APPOINTMENTS", "APPOINTMENT", "30 days ago").isEmpty());
}

TEST_F(Maintenance, SetupRowGivesThePurgeAgeAndBackupInterval) {
    // LoadSetupRow is given no database, so the shared one has to be the one this test edits.
    SharedDatabase = db_;
    db_.Execute("DELETE * FROM [Setup]");
    LoadSetupRow();
    EXPECT_EQ(DeleteAfterDays, 0);
    EXPECT_EQ(BackupAfterDays, 14);
    // A stored 0 is kept as the purge age, but as the backup interval it gives the default of 14,
    // the same as having no row.
    db_.Execute("INSERT INTO [Setup] ([DeleteAfterDays],[BackupAfterDays]) VALUES (?,?)", {0, 0});
    LoadSetupRow();
    EXPECT_EQ(DeleteAfterDays, 0);
    EXPECT_EQ(BackupAfterDays, 14);
    db_.Execute("UPDATE [Setup] SET [DeleteAfterDays]=?,[BackupAfterDays]=?", {45, 7});
    LoadSetupRow();
    EXPECT_EQ(DeleteAfterDays, 45);
    EXPECT_EQ(BackupAfterDays, 7);
}

TEST_F(Maintenance, SubjectsFollowTheEventsIgnoringCase) {
    db_.Execute("DELETE * FROM [Subjects]");
    db_.Execute("INSERT INTO [Subjects] ([SUBJECT]) VALUES (?)", {"birthday"});
    for (const char* subject : {"Birthday", "BIRTHDAY", "Holiday"})
        db_.Execute("INSERT INTO EVENTS ([DATE],[SUBJECT]) VALUES (?,?)",
                    {day(2005, 1, 1), subject});
    RebuildSubjects();
    QStringList subjects;
    for (dao::Recordset rs =
             db_.OpenRecordset("select * from [Subjects] order by [SUBJECT]", dao::dbOpenSnapshot);
         !rs.isEOF(); rs.MoveNext())
        subjects << rs["SUBJECT"].toString();
    // "birthday" was there before the rebuild and keeps its spelling; the two other spellings add
    // no second row, and only "Holiday" is new.
    EXPECT_EQ(subjects, (QStringList{"birthday", "Holiday"}));
}

} // namespace
