/*
 * Checks how the reminder's periods are worked out and turned into SQL. The period rules read the
 * fixture's clock and leave their results in shared globals: the two period texts, the year and
 * the queries for appointments, bills and events. The build functions start from those same texts,
 * so a test sets them first and builds afterwards. The first tests compare days and exact query
 * texts; the later ones run the queries on a filled database, where the rows that come back show
 * what the yearly rules let through.
 */
#include "programs/reminder/basQueries.h"
#include "HubFixture.h"
#include "programs/reminder/list/ReminderOrder.h"

namespace {

class PeriodRules : public HubFixture {};

// Goes through the program's own PeriodDate, so a test checks the day a period text stands for and
// not its spelling.
QDate periodDay(const QString& text) {
    return PeriodDate(text).date();
}

// Both date orders matter because the rules pass days on as text: 09/03/2005 is 9 March read day
// first but 3 September read month first.
TEST_F(PeriodRules, RulesGiveTheirFirstAndLastDayInBothDateOrders) {
    struct Case {
        QDate today;
        // Counts from 0 for Sunday to 6 for Saturday. With today on Wednesday 9 March, 3 starts
        // the week today and 6 starts it on Saturday 5 March.
        short weekStart;
        void (*rule)();
        // Both days belong to the period. Month rules keep to the length of the target month: from
        // 31 March, last month ends on 28 February in 2005 and on 29 February in 2004, and from 31
        // January, next month is February and not March.
        QDate first, last;
    } cases[] = {
        {{2005, 3, 9}, 0, SetPeriodToday, {2005, 3, 9}, {2005, 3, 9}},
        {{2005, 3, 1}, 0, SetPeriodYesterday, {2005, 2, 28}, {2005, 2, 28}},
        {{2005, 12, 31}, 0, SetPeriodTomorrow, {2006, 1, 1}, {2006, 1, 1}},
        // 9 March 2005 is a Wednesday; the week starts on the chosen day.
        {{2005, 3, 9}, 0, SetPeriodThisWeek, {2005, 3, 6}, {2005, 3, 12}},
        {{2005, 3, 9}, 1, SetPeriodThisWeek, {2005, 3, 7}, {2005, 3, 13}},
        {{2005, 3, 9}, 3, SetPeriodThisWeek, {2005, 3, 9}, {2005, 3, 15}},
        {{2005, 3, 9}, 6, SetPeriodThisWeek, {2005, 3, 5}, {2005, 3, 11}},
        // A Sunday in a week that starts on Monday belongs to the week before.
        {{2005, 3, 6}, 1, SetPeriodThisWeek, {2005, 2, 28}, {2005, 3, 6}},
        {{2005, 3, 9}, 1, SetPeriodLastWeek, {2005, 2, 28}, {2005, 3, 6}},
        {{2005, 3, 9}, 1, SetPeriodNextWeek, {2005, 3, 14}, {2005, 3, 20}},
        {{2005, 3, 31}, 0, SetPeriodLastMonth, {2005, 2, 1}, {2005, 2, 28}},
        {{2004, 3, 31}, 0, SetPeriodLastMonth, {2004, 2, 1}, {2004, 2, 29}},
        {{2005, 1, 31}, 0, SetPeriodNextMonth, {2005, 2, 1}, {2005, 2, 28}},
        {{2005, 12, 15}, 0, SetPeriodThisMonth, {2005, 12, 1}, {2005, 12, 31}},
        {{2005, 6, 1}, 0, SetPeriodThisYear, {2005, 1, 1}, {2005, 12, 31}},
        {{2005, 6, 1}, 0, SetPeriodLastYear, {2004, 1, 1}, {2004, 12, 31}},
        {{2005, 6, 1}, 0, SetPeriodNextYear, {2006, 1, 1}, {2006, 12, 31}},
    };
    for (DateOrder order : {DateOrder::DayFirst, DateOrder::MonthFirst}) {
        vb::setLocaleDateOrder(order);
        // Has to follow the change of order, so that the program's formats are those of the order
        // under test.
        SetDateFormats();
        for (const Case& c : cases) {
            // Clock and week start are set before the rule runs, because the rule reads them when
            // it is called.
            clock_.set(QDateTime(c.today, QTime(9, 0)));
            WeekStartDay = c.weekStart;
            c.rule();
            EXPECT_EQ(periodDay(PeriodStart), c.first)
                << c.today.toString().toStdString() << " " << int(order);
            EXPECT_EQ(periodDay(PeriodEnd), c.last)
                << c.today.toString().toStdString() << " " << int(order);
        }
    }
    // A global outlives the test, so the week is put back to a Sunday start.
    WeekStartDay = 0;
}

TEST_F(PeriodRules, YearTextsAreDayFirstAndReadRightInBothOrders) {
    clock_.set(QDateTime(QDate(2005, 6, 1), QTime(9, 0)));
    for (DateOrder order : {DateOrder::DayFirst, DateOrder::MonthFirst}) {
        vb::setLocaleDateOrder(order);
        SetDateFormats();
        SetPeriodThisYear();
        // The period texts stay day first under either order, while the query needs month-first
        // dates between # signs: 31/12/2005 turns into #12/31/2005#.
        EXPECT_EQ(PeriodStart, "01/01/2005");
        EXPECT_EQ(PeriodEnd, "31/12/2005");
        EXPECT_EQ(PeriodYear, 2005);
        EXPECT_TRUE(AppointmentsSQL.contains("between #01/01/2005# and #12/31/2005#"))
            << AppointmentsSQL.toStdString();
    }
}

TEST_F(PeriodRules, OneWeekBuildsTheseExactTexts) {
    PeriodStart = "25/12/2005";
    PeriodEnd = "31/12/2005";
    BuildPeriodQueries();
    EXPECT_EQ(AppointmentsSQL,
              "select * from APPOINTMENTS where [DATE] between #12/25/2005# and #12/31/2005# "
              "ORDER BY [DATE],JETDATE([APPTIME]),[APPOINTMENT] DESC");
    EXPECT_EQ(BillsSQL, "select * from BILLS where [DATE] between #12/25/2005# and #12/31/2005# "
                        "ORDER BY MONTH([DATE]),DAY([DATE]),[BILL] DESC");
    const QString between = " between #12/25/2005# and #12/31/2005#";
    // A yearly rule moves the event's month and day into the period's year: a birthday of 26
    // December 1960 is tested as 26 December 2005 and matches. The date limit in front of it keeps
    // the rule to events dated before the period. AND binds tighter than OR, so each rule stands
    // by itself without brackets.
    const QString yearly = ",MONTH([DATE]),DAY([DATE]))" + between;
    EXPECT_EQ(EventsSQL,
              "select * from EVENTS where [DATE]" + between +
                  " OR [DATE]<#12/25/2005# AND [SUBJECT]='ANNIVERSARY' AND DATESERIAL( 2005" +
                  yearly + " OR [DATE]<#12/25/2005# AND [SUBJECT]='BIRTHDAY' AND DATESERIAL( 2005" +
                  yearly +
                  " OR [DATE]<#12/25/2005# AND [SUBJECT]='ON THIS DAY' AND DATESERIAL( 2005" +
                  yearly + " OR [DATE]<#12/25/2005# AND [RECURRING]=True AND DATESERIAL( 2005" +
                  yearly + " ORDER BY MONTH([DATE]),DAY([DATE]),[Subject],[Event]");
    EXPECT_EQ(PeriodYear, 2005);
    for (const QString& sql : {AppointmentsSQL, BillsSQL, EventsSQL})
        EXPECT_EQ(sql.count("BY"), 1) << sql.toStdString(); // the list's column sort relies on one
}

TEST_F(PeriodRules, DayQueriesKeepTheEndAndMatchTheWordExactly) {
    PeriodStart = "05/03/2005";
    PeriodEnd = "31/03/2005";
    // Only PeriodStart gives the day of a day query. The end of the month set above must come
    // through unchanged.
    BuildDayQueries("");
    EXPECT_EQ(AppointmentsSQL, "select * from APPOINTMENTS where [DATE]=#03/05/2005# ORDER BY "
                               "JETDATE([APPTIME]),[APPOINTMENT] DESC");
    // Holidays are matched by month and day number, and the last condition keeps out those dated
    // after the chosen day.
    EXPECT_TRUE(EventsSQL.contains(" OR [SUBJECT]='HOLIDAY' AND month([DATE]) = 3 AND day([DATE]) "
                                   "= 5 AND [DATE]<=#03/05/2005#"));
    EXPECT_EQ(PeriodEnd, "31/03/2005");
    BuildDayQueries("today"); // small letters: not the today rule
    EXPECT_EQ(PeriodStart, "05/03/2005");
    // All records have no period, so both texts are emptied and the query carries no date
    // condition.
    BuildAllRecordsQueries();
    EXPECT_TRUE(PeriodStart.isEmpty() && PeriodEnd.isEmpty());
    EXPECT_EQ(EventsSQL, "select * from [EVENTS] ORDER BY [DATE],[SUBJECT],[EVENT]");
}

// The queries run against a real main database.
class PeriodQueriesOnData : public HubFixture {
protected:
    // The dates sit on borders: yearly events on either side of New Year, a leap day, a birthday
    // later than the first periods tested, and a party that is not yearly and must itself fall in
    // the period. Subjects are stored in mixed case while the queries name them in capitals, so
    // the tests also rest on a comparison that ignores case.
    void SetUp() override {
        db_ = createMainDatabase();
        event(day(2000, 1, 2), "Anniversary", "Wedding");
        event(day(2000, 12, 30), "Anniversary", "Engagement");
        event(day(2004, 2, 29), "Birthday", "Leap child");
        event(day(2007, 1, 2), "Birthday", "Not born yet");
        event(day(2005, 12, 31), "Party", "New Year's Eve");
    }
    void event(VbDate date, const QString& subject, const QString& text) {
        db_.Execute("INSERT INTO EVENTS ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
                    {date, subject, text});
    }
    // Runs whatever EventsSQL holds at that moment, so a build function must have been called for
    // the period first.
    QStringList listedEvents() {
        QStringList events;
        for (dao::Recordset rs = db_.OpenRecordset(EventsSQL, dao::dbOpenSnapshot); !rs.isEOF();
             rs.MoveNext())
            events << rs["EVENT"].toString();
        return events;
    }
    dao::Database db_;
};

// One year is not enough here: Wedding falls in the period as 2 January 2006, Engagement as 30
// December 2005. The list sorts by month and day, so January comes before December although it is
// later in the period.
TEST_F(PeriodQueriesOnData, AWeekAcrossNewYearListsBothYearsEvents) {
    PeriodStart = "29/12/2005";
    PeriodEnd = "04/01/2006";
    BuildPeriodQueries();
    EXPECT_EQ(listedEvents(), (QStringList{"Wedding", "Engagement", "New Year's Eve"}));
}

// In 2005, DATESERIAL turns 29 February into 1 March, so the month's query lists the birthday. The
// day query for 1 March finds nothing.
TEST_F(PeriodQueriesOnData, LeapDayBirthdayShowsOnFirstMarchOfAMonthOnly) {
    PeriodStart = "01/03/2005";
    PeriodEnd = "31/03/2005";
    BuildPeriodQueries();
    EXPECT_EQ(listedEvents(), QStringList{"Leap child"});
    PeriodStart = "01/03/2005";
    BuildDayQueries("");
    EXPECT_TRUE(listedEvents().isEmpty());
}

// The birthday is dated 2 January 2007: the same day in 2006 must not list it, and from its own
// date on it counts.
TEST_F(PeriodQueriesOnData, YearlyEventsDoNotShowBeforeTheirOwnDate) {
    PeriodStart = "02/01/2006";
    BuildDayQueries("");
    EXPECT_EQ(listedEvents(), QStringList{"Wedding"});
    PeriodStart = "02/01/2007";
    BuildDayQueries("");
    EXPECT_EQ(listedEvents(), (QStringList{"Wedding", "Not born yet"}));
}

TEST_F(PeriodQueriesOnData, OneDaysAppointmentsComeInTheOrderOfTheirTimes) {
    // Times as the editor stores them, as typed in either case, and in a
    // 24-hour form; a text that is no time comes first.
    for (const char* time :
         {"09:00 Am", "03:00 PM", "All Day", "02:12 PM", "8:05 am", "13:45", "10:30 AM"})
        db_.Execute("INSERT INTO APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,'x')",
                    {day(2005, 3, 5), QString::fromLatin1(time)});
    // The order follows the time meant, not the text: 13:45 comes before 02:12 PM, which is 14:12,
    // and "8:05 am" comes before "09:00 Am" without a leading zero.
    const QStringList inOrder{"All Day", "8:05 am",  "09:00 Am", "10:30 AM",
                              "13:45",   "02:12 PM", "03:00 PM"};
    auto listedTimes = [&](const QString& sql) {
        QStringList times;
        for (dao::Recordset rs = db_.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF();
             rs.MoveNext())
            times << rs["APPTIME"].toString();
        return times;
    };
    PeriodStart = "01/03/2005";
    PeriodEnd = "31/03/2005";
    BuildPeriodQueries();
    EXPECT_EQ(listedTimes(AppointmentsSQL), inOrder);
    // Sorting the list by this column must keep the same order of times as the query itself.
    EXPECT_EQ(listedTimes(ReorderReminderQuery(AppointmentsSQL, ReminderKind::Appointments, 2)),
              inOrder);
    // All seven rows lie on 5 March, so the month, day and all-records queries must return the
    // same list.
    PeriodStart = "05/03/2005";
    BuildDayQueries("");
    EXPECT_EQ(listedTimes(AppointmentsSQL), inOrder);
    BuildAllRecordsQueries();
    EXPECT_EQ(listedTimes(AppointmentsSQL), inOrder);
}

} // namespace
