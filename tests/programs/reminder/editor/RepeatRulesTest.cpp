/*
 * Checks how a repeat rule becomes a list of dates, and how the copies on those dates are written
 * to and removed from the reminder tables. The first fixture tests the date rules as plain
 * calculations. Series builds on it with a main database opened before and closed after each test;
 * its tests call the create and delete routines and read the tables back as text. Many expected
 * counts rest on the fixture's fixed today, so moving that day changes them.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "platform/dao/Recordset.h"
#include "programs/reminder/editor/ReminderSeries.h"
#include "programs/reminder/editor/RepeatRules.h"

#include <QLocale>

namespace {

// Today is 9 March 2005, so copies reach 31 December 2006.
class RepeatRules : public HubFixture {
protected:
    static QString iso(VbDate d) { return d.date().toString(Qt::ISODate); }
    static QStringList isoList(const std::vector<VbDate>& dates) {
        QStringList out;
        for (VbDate d : dates)
            out << iso(d);
        return out;
    }
};

TEST_F(RepeatRules, TheHorizonIsTheLastDayOfNextYear) {
    EXPECT_EQ(iso(RepeatHorizon()), "2006-12-31");
}

// One row of the table below. The rule is held as a callable, so each row can use a different
// generator and bind its own arguments, yet be checked by the same loop.
struct GenerationCase {
    const char* what;
    std::function<std::vector<VbDate>()> generate;
    int count;
    const char* first;
    const char* second;
    const char* last;
};

// The generators differ at both ends. EveryDaysDates includes the start and stops at the horizon:
// 9 March 2005 plus 47 steps of 14 days is 27 December 2006, hence 48 dates. EveryMonthsDates
// leaves the start out and adds one date beyond the horizon: 15 November 2005 plus 14 months is 15
// January 2007. WeekdayDates takes no horizon and runs to the end of the year after its start, so
// a start in January 2006 reaches November 2007.
TEST_F(RepeatRules, EachRuleGivesItsDates) {
    const VbDate horizon = RepeatHorizon();
    const GenerationCase cases[] = {
        {"every 14 days from today", [&] { return EveryDaysDates(day(2005, 3, 9), 14, horizon); },
         48, "2005-03-09", "2005-03-23", "2006-12-27"},
        {"every 14 days landing on the horizon",
         [&] { return EveryDaysDates(day(2006, 12, 3), 14, horizon); }, 3, "2006-12-03",
         "2006-12-17", "2006-12-31"},
        {"monthly from 31 January: clamped each month, counted from the start",
         [&] { return EveryMonthsDates(day(2005, 1, 31), 1, horizon); }, 24, "2005-02-28",
         "2005-03-31", "2007-01-31"},
        {"monthly from 15 November ends past the horizon",
         [&] { return EveryMonthsDates(day(2005, 11, 15), 1, horizon); }, 14, "2005-12-15",
         "2006-01-15", "2007-01-15"},
        {"quarterly", [&] { return EveryMonthsDates(day(2005, 1, 10), 3, horizon); }, 8,
         "2005-04-10", "2005-07-10", "2007-01-10"},
        {"2nd Tuesday from 20 May, the row's own month included",
         [&] { return WeekdayDates(day(2005, 5, 20), 2, 3); }, 20, "2005-05-10", "2005-06-14",
         "2006-12-12"},
        {"a 5th Friday only in months that have one",
         [&] { return WeekdayDates(day(2006, 1, 1), 5, 6); }, 8, "2006-03-31", "2006-06-30",
         "2007-11-30"},
    };
    for (const GenerationCase& c : cases) {
        const QStringList dates = isoList(c.generate());
        // Stops the test on a wrong count, since the indexing below would fail on a list with
        // fewer than two dates.
        ASSERT_EQ(dates.size(), c.count) << c.what << ": " << dates.join(' ').toStdString();
        EXPECT_EQ(dates[0], c.first) << c.what;
        EXPECT_EQ(dates[1], c.second) << c.what;
        EXPECT_EQ(dates.last(), c.last) << c.what;
    }
    // A step of zero or less never moves towards the horizon, so the generators must return an
    // empty list for it.
    EXPECT_TRUE(EveryDaysDates(day(2005, 3, 9), 0, horizon).empty());
    EXPECT_TRUE(EveryMonthsDates(day(2005, 3, 9), -1, horizon).empty());
}

// The stored abbreviation is data, so it has to be the same under a German default locale, where
// 10 May 2005 would otherwise be written "Di". Reading ignores case and numbers the days from
// Sunday as 1, which makes Tuesday 3.
TEST_F(RepeatRules, WeekdaysAreStoredInEnglishWhateverTheLanguage) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(WeekDayAbbreviation(day(2005, 5, 10)), "Tue");
    EXPECT_EQ(WeekDayNumber("tue"), 3);
    EXPECT_EQ(WeekDayNumber("Di"), std::nullopt);
    EXPECT_EQ(WeekdayDates(day(2005, 5, 20), 2, *WeekDayNumber("Tue")).size(), 20u);
    // The default locale is shared by the whole process; left German, it would carry over into
    // later tests.
    QLocale::setDefault(before);
    EXPECT_EQ(WeekOccurrence("2nd"), 2);
    EXPECT_EQ(WeekOccurrence("last"), std::nullopt);
}

// The series routines on a fixture table.
class Series : public RepeatRules {
protected:
    void SetUp() override { db = createMainDatabase(); }
    void TearDown() override { db.Close(); }

    // With the defaults the row has no period and no weekday rule, which is how an entry made by
    // hand looks to the series routines.
    void add(const QString& text, VbDate date, int months = 0, int days = 0,
             const QString& weekNum = {}, const QString& weekDay = {}) {
        db.Execute("INSERT INTO [APPOINTMENTS] ([APPOINTMENT],[DATE],[PeriodMonth],[PeriodDays],"
                   "[WeekNum],[WeekDay]) VALUES (?,?,?,?,?,?)",
                   {text, date, months, days, weekNum, weekDay});
    }
    // "text date" of every row, by date then text.
    QStringList rows() {
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset(
                 "SELECT * FROM [APPOINTMENTS] ORDER BY [DATE],[APPOINTMENT]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["APPOINTMENT"].toString() + " " + iso(rs["DATE"].toDate());
        return out;
    }
    // An appointment repeating every 7 days. Tests that need another rule overwrite periodDays,
    // because a leftover 7 would still count as a rule.
    SeriesSource weekly(const QString& text, VbDate date) {
        SeriesSource s;
        s.kind = "A";
        s.text = text;
        s.date = date;
        s.time = "09:00 AM";
        s.periodDays = 7;
        return s;
    }
    dao::Database db;
};

// Saving first removes the later copies made by a rule, then writes new ones. Texts are compared
// without case, so "dentist" replaces the copies of "Dentist", while the row typed by hand
// survives because it carries no rule.
TEST_F(Series, SavingKeepsHistoryHandEntriesAndOtherTexts) {
    add("Dentist", day(2005, 2, 1), 0, 7);                // history
    add("Dentist", day(2005, 3, 20), 0, 7);               // a future copy of the old rule
    add("DENTIST", day(2005, 4, 1));                      // entered by hand
    add("Dentist", day(2005, 3, 16), 0, 0, "3rd", "Wed"); // a future weekday copy
    add("Doctor", day(2005, 3, 20), 0, 7);                // another series
    add("Dentist", day(2005, 3, 10), 0, 30);              // the row being saved, its rule changed

    SeriesSource row = weekly("dentist", day(2005, 3, 10));
    row.periodDays = 30;
    // 10 March 2005 plus 22 steps of 30 days is 30 December 2006, and a 23rd step would pass the
    // horizon. The start date is not written again because the saved row already stands there.
    EXPECT_EQ(CreateFutureDates(db, row), 22); // to 30 Dec 2006, none on the row itself
    const QStringList after = rows();
    EXPECT_TRUE(after.contains("Dentist 2005-02-01"));
    EXPECT_TRUE(after.contains("DENTIST 2005-04-01"));
    EXPECT_TRUE(after.contains("Doctor 2005-03-20"));
    EXPECT_TRUE(after.contains("Dentist 2005-03-10"));
    EXPECT_FALSE(after.contains("Dentist 2005-03-20"));
    EXPECT_FALSE(after.contains("Dentist 2005-03-16"));
    EXPECT_TRUE(after.contains("dentist 2005-04-09"));
    EXPECT_TRUE(after.contains("dentist 2006-12-30"));
    // Six rows went in and two old copies were removed, leaving 4 beside the 22 new ones.
    EXPECT_EQ(after.size(), 4 + 22);
}

// A row is deleted only if its text matches in full apart from case, it lies after the given date
// and it carries a rule. "Gym class" fails the first test and the entry of 30 March the last.
TEST_F(Series, DeletingTouchesOnlyLaterRuleCopiesOfThatText) {
    add("Gym", day(2005, 3, 1), 0, 7);
    add("Gym", day(2005, 3, 9), 0, 7);
    add("Gym", day(2005, 3, 16), 0, 7);
    add("Gym", day(2005, 3, 23), 1);
    add("Gym", day(2005, 3, 30));
    add("Gym class", day(2005, 3, 16), 0, 7);
    // A copy after today: the ones between today and it stay.
    EXPECT_EQ(DeleteFutureDates(db, "A", "GYM", day(2005, 3, 16)), 1);
    // The bound is the date passed in, not today: the copy of 9 March, which is today, goes
    // together with that of 16 March.
    EXPECT_EQ(DeleteFutureDates(db, "A", "GYM", day(2005, 3, 1)), 2);
    EXPECT_EQ(rows(), (QStringList{"Gym 2005-03-01", "Gym class 2005-03-16", "Gym 2005-03-30"}));
    EXPECT_EQ(DeleteFutureDates(db, "E", "Gym", day(2005, 3, 1)), 0);
}

// What a copy inherits depends on the rule. Copies counted in days get amount 0 unless the amount
// is fixed, monthly and weekday copies keep 12.5 either way, and only monthly copies keep the
// website.
TEST_F(Series, ABillsCopiesCarryTheAmountByRule) {
    SeriesSource bill;
    bill.kind = "B";
    bill.text = "Rates";
    bill.date = day(2006, 11, 1);
    bill.amount = 12.5;
    bill.website = "https://council.example";
    const auto copies = [&](const QString& where) {
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset(
                 "SELECT * FROM [BILLS] WHERE " + where + " ORDER BY [DATE]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["AMOUNT"].toString() + "|" + rs["Website"].toString() + "|" +
                       rs["DAY"].toString();
        return out;
    };
    struct Rule {
        const char* what;
        int days, months;
        QString weekNum, weekDay;
        bool fixed;
        const char* amount;
        const char* website;
    };
    const Rule rules[] = {
        {"every 30 days, not fixed", 30, 0, {}, {}, false, "0", ""},
        {"every 30 days, fixed", 30, 0, {}, {}, true, "12.5", ""},
        {"monthly", 0, 1, {}, {}, false, "12.5", "https://council.example"},
        {"1st Wed", 0, 0, "1st", "Wed", false, "12.5", ""},
    };
    for (const Rule& r : rules) {
        // Empties the table so that the first row read back belongs to the current rule.
        db.Execute("DELETE FROM [BILLS]");
        bill.periodDays = r.days;
        bill.periodMonths = r.months;
        bill.weekNum = r.weekNum;
        bill.weekDay = r.weekDay;
        bill.fixedAmount = r.fixed;
        // Weekday rules have their own routine; day and month periods share the other one.
        const int made =
            r.weekNum.isEmpty() ? CreateFutureDates(db, bill) : CreateMonthDates(db, bill);
        ASSERT_GT(made, 0) << r.what;
        const QStringList all = copies("1=1");
        // The closing bar makes the website match in full. The first rule expects "0||", which a
        // copy that kept its website would not start with.
        EXPECT_TRUE(all[0].startsWith(QString(r.amount) + "|" + r.website + "|"))
            << r.what << ": " << all[0].toStdString();
    }
}

// Each call pairs one unreadable value with one valid one, so each lookup has to stop the routine
// by itself. The German day name fails because only the English abbreviations are stored.
TEST_F(Series, AnUnknownWeekdayOrWeekNumberMakesNothing) {
    SeriesSource row = weekly("Club", day(2005, 5, 20));
    row.periodDays = 0;
    row.weekNum = "2nd";
    row.weekDay = "Dienstag";
    EXPECT_EQ(CreateMonthDates(db, row), 0);
    row.weekDay = "Tue";
    row.weekNum = "x";
    EXPECT_EQ(CreateMonthDates(db, row), 0);
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
