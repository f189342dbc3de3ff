/*
 * Checks VbDate serials and the vb date functions by building dates from calendar parts, calling a
 * function and comparing a serial, a number or a formatted text. The helpers at and show convert
 * in and out through QDateTime, so most tables can be written as plain dates. Results that depend
 * on the current time or the locale are pinned by a FixedClock or a LocaleGuard, which must be
 * alive while the call runs. Error cases compare the number that errorNumberOf returns.
 */
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "tests/platform/vb/VbTestSupport.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The parts must form a real date and time, because QDate and QTime do not carry overflow as
// DateSerial does.
VbDate at(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return VbDate::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, n, s)));
}

// Formats to the second, so comparisons do not hang on the last digits of a floating-point serial.
QString show(VbDate d) {
    return d.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

TEST(VbDate, CountsDaysFromTheEndOf1899WithTheTimeAsFraction) {
    EXPECT_EQ(VbDate::fromDate(QDate(1899, 12, 30)).serial(), 0);
    EXPECT_EQ(VbDate::fromDate(QDate(1900, 1, 1)).serial(), 2);
    EXPECT_EQ(VbDate::fromDate(QDate(2000, 1, 1)).serial(), 36526);
    // 18 of 24 hours is 0.75 of a day.
    EXPECT_DOUBLE_EQ(at(2000, 1, 1, 18).serial(), 36526.75);
    // Before the epoch the fraction still counts forward from midnight.
    EXPECT_EQ(show(VbDate(-1.25)), "1899-12-29 06:00:00");
    // Day -1 with 6/24 of a day is written -1.25, not -0.75: before the epoch the fraction is
    // added to the size of the number, not to its value.
    EXPECT_DOUBLE_EQ(at(1899, 12, 29, 6).serial(), -1.25);
    const VbDate d = at(2006, 3, 7, 21, 5, 9);
    EXPECT_EQ(vb::Year(d), 2006);
    EXPECT_EQ(vb::Month(d), 3);
    EXPECT_EQ(vb::Day(d), 7);
    EXPECT_EQ(vb::Hour(d), 21);
    EXPECT_EQ(vb::Minute(d), 5);
    EXPECT_EQ(vb::Second(d), 9);
    EXPECT_EQ(show(d.datePart()), "2006-03-07 00:00:00");
    // This serial lies about a millisecond before midnight, so rounding carries into the next day.
    EXPECT_EQ(show(VbDate(36526.99999999)), "2000-01-02 00:00:00"); // rounds to the second
}

TEST(DateSerial, NormalisesOverflowBothWays) {
    // Month 0 is December of the year before and day 0 the last day of the month before, so March
    // -1 is one day short of 28 February. Month 25 of 2005 lies 24 months after January 2005,
    // giving January 2007. Years 5 and 29 land in the 2000s, 30 and 99 in the 1900s, and 100 is
    // taken as it stands.
    const struct {
        int y, m, d;
        QDate expected;
    } cases[] = {
        {2000, 2, 7, {2000, 2, 7}},   {2025, 2, 29, {2025, 3, 1}},  {2024, 2, 29, {2024, 2, 29}},
        {2005, 13, 1, {2006, 1, 1}},  {2005, 25, 1, {2007, 1, 1}},  {2005, 0, 1, {2004, 12, 1}},
        {2005, -1, 1, {2004, 11, 1}}, {2005, 1, 0, {2004, 12, 31}}, {2005, 3, -1, {2005, 2, 27}},
        {2005, 1, 32, {2005, 2, 1}},  {2005, 12, 32, {2006, 1, 1}}, {5, 1, 1, {2005, 1, 1}},
        {29, 6, 1, {2029, 6, 1}},     {30, 6, 1, {1930, 6, 1}},     {99, 1, 1, {1999, 1, 1}},
        {100, 1, 1, {100, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateSerial(c.y, c.m, c.d).date(), c.expected)
            << c.y << "-" << c.m << "-" << c.d;
    // The month length the calendars take: next month's first less this month's.
    EXPECT_EQ(vb::DateSerial(2024, 3, 1).serial() - vb::DateSerial(2024, 2, 1).serial(), 29);
    // Month 13 rolls into January, so December needs no special case.
    EXPECT_EQ(vb::DateSerial(2005, 13, 1).serial() - vb::DateSerial(2005, 12, 1).serial(), 31);
    EXPECT_EQ(errorNumberOf([] { vb::DateSerial(10000, 1, 1); }), vberr::InvalidProcedureCall);
    // Year 100 is accepted above, but month 0 carries this date back to December 99: the range
    // applies to the normalised result, not just to the arguments.
    EXPECT_EQ(errorNumberOf([] { vb::DateSerial(100, 0, 1); }), vberr::InvalidProcedureCall);
    EXPECT_DOUBLE_EQ(vb::TimeSerial(18, 0, 0).serial(), 0.75);
}

TEST(DateAdd, AddsIntervalsAndClampsToTheMonthEnd) {
    // "m" is months and "n" minutes; "d", "y" and "w" each add days. A fractional number is
    // rounded, so 1.6 months from 15 January reaches 15 March. The last row crosses the epoch,
    // where serials cannot simply be added: 23:45 on day -1 is about -1.9896, and adding 30/1440
    // would give -1.96875, which reads as 23:15 of the same day instead of 00:15 of the next.
    const struct {
        const char* interval;
        double number;
        VbDate from;
        const char* expected;
    } cases[] = {
        {"m", 1, at(2005, 1, 31), "2005-02-28 00:00:00"},
        {"m", 1, at(2004, 1, 31), "2004-02-29 00:00:00"},
        {"m", -1, at(2005, 3, 31), "2005-02-28 00:00:00"},
        {"m", 12, at(2005, 1, 15), "2006-01-15 00:00:00"},
        {"m", -6, at(2005, 8, 31), "2005-02-28 00:00:00"},
        {"M", 1.6, at(2005, 1, 15), "2005-03-15 00:00:00"},
        {"yyyy", 1, at(2004, 2, 29), "2005-02-28 00:00:00"},
        {"q", 1, at(2005, 11, 30), "2006-02-28 00:00:00"},
        {"d", -1, at(2005, 3, 1), "2005-02-28 00:00:00"},
        {"d", 1, at(2005, 1, 1, 10, 30), "2005-01-02 10:30:00"},
        {"y", 365, at(2004, 1, 1), "2004-12-31 00:00:00"},
        {"w", 3, at(2005, 1, 1), "2005-01-04 00:00:00"},
        {"ww", 2, at(2005, 1, 1), "2005-01-15 00:00:00"},
        {"h", 25, at(2005, 1, 1), "2005-01-02 01:00:00"},
        {"n", -1, at(2005, 1, 1), "2004-12-31 23:59:00"},
        {"s", 90, at(2005, 1, 1, 23, 59), "2005-01-02 00:00:30"},
        {"n", 30, at(1899, 12, 29, 23, 45), "1899-12-30 00:15:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(vb::DateAdd(c.interval, c.number, c.from)), c.expected)
            << c.interval << c.number;
    EXPECT_EQ(errorNumberOf([] { vb::DateAdd("x", 1, at(2005, 1, 1)); }),
              vberr::InvalidProcedureCall);
    // 2005 + 9000 is year 11005, past the last year a date can hold.
    EXPECT_EQ(errorNumberOf([] { vb::DateAdd("yyyy", 9000, at(2005, 1, 1)); }),
              vberr::InvalidProcedureCall);
}

TEST(DateDiff, CountsTheBoundariesCrossed) {
    // The elapsed time does not matter, just the boundaries: 31 January to 1 February is one
    // month, 1 to 31 January none. "w" differs from "ww": it counts full spans of seven days from
    // the start date, while "ww" counts the week starts passed. From 9 back to 1 January 2005 the
    // Sundays 9 and 2 are both crossed, giving -2.
    const struct {
        const char* interval;
        VbDate from, to;
        long long expected;
    } cases[] = {
        {"m", at(2005, 1, 31), at(2005, 2, 1), 1},
        {"m", at(2005, 1, 1), at(2005, 1, 31), 0},
        {"m", at(2005, 1, 31), at(2005, 3, 1), 2},
        {"m", at(2005, 2, 10), at(2005, 1, 1), -1},
        {"m", at(2004, 12, 31), at(2005, 1, 1), 1},
        {"yyyy", at(2005, 12, 31), at(2006, 1, 1), 1},
        {"q", at(2005, 3, 31), at(2005, 4, 1), 1},
        {"d", at(2005, 1, 1, 23, 59), at(2005, 1, 2, 0, 1), 1},
        {"d", at(2005, 1, 2), at(2005, 1, 1, 12), -1},
        {"h", at(2005, 1, 1, 10, 59), at(2005, 1, 1, 11), 1},
        {"n", at(2005, 1, 1, 10, 0, 59), at(2005, 1, 1, 10, 1), 1},
        {"n", at(2005, 1, 1, 10, 1), at(2005, 1, 1, 10, 0, 59), -1},
        {"s", at(2005, 1, 1), at(2005, 1, 1, 0, 1, 1), 61},
        {"w", at(2005, 1, 1), at(2005, 1, 7), 0},
        {"w", at(2005, 1, 1), at(2005, 1, 8), 1},
        {"w", at(2005, 1, 8), at(2005, 1, 1), -1},
        {"ww", at(2005, 1, 1), at(2005, 1, 2), 1}, // Saturday to Sunday
        {"ww", at(2005, 1, 2), at(2005, 1, 8), 0},
        {"ww", at(2005, 1, 9), at(2005, 1, 1), -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateDiff(c.interval, c.from, c.to), c.expected)
            << c.interval << " " << show(c.from).toStdString() << " " << show(c.to).toStdString();
    // Sunday to Monday crosses a week start here, though with weeks from Sunday both days share a
    // week.
    EXPECT_EQ(vb::DateDiff("ww", at(2005, 1, 2), at(2005, 1, 3), 2), 1); // weeks from Monday
    EXPECT_EQ(errorNumberOf([] { vb::DateDiff("x", at(2005, 1, 1), at(2005, 1, 1)); }),
              vberr::InvalidProcedureCall);
}

TEST(Weekday, CountsFromTheChosenFirstDay) {
    // The result is the day's place, from 1 to 7, in a week that begins on firstDay (1 is Sunday).
    // Tuesday 4 January counted from Saturday (7) is the fourth day.
    const struct {
        VbDate date;
        int firstDay, expected;
    } cases[] = {
        {at(2005, 1, 2), 1, 1}, // Sunday
        {at(2005, 1, 8), 1, 7}, // Saturday
        {at(2005, 1, 2), 2, 7}, {at(2005, 1, 3), 2, 1},
        {at(2005, 1, 5), 4, 1}, {at(2005, 1, 4), 7, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Weekday(c.date, c.firstDay), c.expected)
            << show(c.date).toStdString() << c.firstDay;
    EXPECT_EQ(errorNumberOf([] { vb::Weekday(at(2005, 1, 1), 8); }), vberr::InvalidProcedureCall);
}

TEST(DatePart, GivesEachPart) {
    // A Sunday. The seven months before August 2005 have 212 days, so the 14th is day 226 of the
    // year.
    const VbDate d = at(2005, 8, 14, 9, 41, 7);
    const struct {
        const char* interval;
        int expected;
    } cases[] = {{"yyyy", 2005}, {"q", 3},   {"m", 8}, {"y", 226}, {"d", 14},
                 {"w", 1},       {"ww", 34}, {"h", 9}, {"n", 41},  {"s", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(vb::DatePart(c.interval, d), c.expected) << c.interval;
    // Week 1 is the one that holds 1 January. In 2005 that day is a Saturday, so the week has a
    // single day of the year and Sunday the 2nd opens week 2.
    EXPECT_EQ(vb::DatePart("ww", at(2005, 1, 1)), 1);
    EXPECT_EQ(vb::DatePart("ww", at(2005, 1, 2)), 2);
    EXPECT_EQ(vb::DatePart("y", at(2004, 12, 31)), 366);
    // Counted from Monday, Sunday comes last.
    EXPECT_EQ(vb::DatePart("w", d, 2), 7);
}

TEST(MonthAndWeekdayNames, FollowTheLocale) {
    // The expected names are English, so the test must not depend on the machine's own locale.
    LocaleGuard english(DateOrder::MonthFirst);
    EXPECT_EQ(vb::MonthName(3), "March");
    EXPECT_EQ(vb::MonthName(12, true), "Dec");
    EXPECT_EQ(vb::WeekdayName(1), "Sunday");
    EXPECT_EQ(vb::WeekdayName(7, true), "Sat");
    // The number is a place in the week that starts on the given day, so 1 with Monday first is
    // Monday.
    EXPECT_EQ(vb::WeekdayName(1, true, 2), "Mon");
    EXPECT_EQ(errorNumberOf([] { vb::MonthName(13); }), vberr::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { vb::WeekdayName(0); }), vberr::InvalidProcedureCall);
}

TEST(Now, ComesFromTheClock) {
    FixedClock clock(QDateTime(QDate(2026, 5, 20), QTime(14, 3, 7)));
    EXPECT_EQ(show(vb::Now()), "2026-05-20 14:03:07");
    EXPECT_EQ(show(vb::Date()), "2026-05-20 00:00:00");
}

// One text, the date order it is read under, and the result as show formats it.
struct ParseCase {
    DateOrder order;
    const char* text;
    const char* expected; // empty: not a date
};

TEST(CDate, ReadsTextsInTheLocaleOrderWithVbsSwap) {
    // Texts without a year, such as "1/2" or "Mar 30", take the year from the clock.
    FixedClock clock(QDateTime(QDate(2026, 5, 20), QTime(14, 0)));
    const auto M = DateOrder::MonthFirst;
    const auto D = DateOrder::DayFirst;
    const auto Y = DateOrder::YearFirst;
    // Swapping day and month does not rescue every text: "13/13/2005" has no month either way, and
    // "31/02/2005" swaps to a day February lacks. A time alone falls on day zero, 1899-12-30, and
    // a lone number is no date. With the year last, YearFirst reads month before day.
    const ParseCase cases[] = {
        {M, "2/7/2000", "2000-02-07 00:00:00"},
        {D, "2/7/2000", "2000-07-02 00:00:00"},
        {Y, "2/7/2000", "2000-02-07 00:00:00"},
        {M, "25/12/2003", "2003-12-25 00:00:00"}, // a day over 12 swaps
        {D, "12/25/2003", "2003-12-25 00:00:00"},
        {M, "15/04/1912", "1912-04-15 00:00:00"},
        {D, "01-10-1947 ", "1947-10-01 00:00:00"},
        {D, "7.2.2000", "2000-02-07 00:00:00"},
        {M, "1/1/05", "2005-01-01 00:00:00"},
        {M, "1/1/45", "1945-01-01 00:00:00"},
        {M, "1/1/4501", "4501-01-01 00:00:00"},
        {D, "2006-03-07", "2006-03-07 00:00:00"},
        {M, "2006-03-07 21:05:09", "2006-03-07 21:05:09"},
        {D, "1/2", "2026-02-01 00:00:00"}, // day and month of this year
        {M, "1/2", "2026-01-02 00:00:00"},
        {M, "2/2005", "2005-02-01 00:00:00"},
        {M, "Mar 07 2006 09:05 pm", "2006-03-07 21:05:00"},
        {D, "07 Mar 2006", "2006-03-07 00:00:00"},
        {D, "25 december 2005", "2005-12-25 00:00:00"},
        {M, "December 25, 2005", "2005-12-25 00:00:00"},
        {M, "Mar 30", "2026-03-30 00:00:00"},
        {D, "Sunday 25/12/2005", "2005-12-25 00:00:00"},
        {D, "05/03/2005 09:30 AM", "2005-03-05 09:30:00"},
        {M, "05/03/2005 12:15 AM", "2005-05-03 00:15:00"},
        {M, "05/03/2005 12:15 PM", "2005-05-03 12:15:00"},
        {D, "16/12/2025 14:03:07", "2025-12-16 14:03:07"},
        {M, "09:30 PM", "1899-12-30 21:30:00"},
        {M, "9:30am", "1899-12-30 09:30:00"},
        {M, "31/02/2005", ""},
        {D, "29/02/2005", ""},
        {M, "13/13/2005", ""},
        {M, "apples", ""},
        {M, "All Day", ""},
        {M, "", ""},
        {M, "   ", ""},
        {M, "12", ""},
        {M, "1/2/3/4", ""},
        {M, "25:00", ""},
        {M, "1/1/2000 13:00 PM", ""},
        {M, "1/1/2000 10:61", ""},
        {M, "Mar Apr 2005", ""},
        {M, "1/1/99999", ""},
        {M, "1/1/2000 #", ""},
    };
    for (const ParseCase& c : cases) {
        // Made anew for each row, so the order is restored before the next row sets its own.
        LocaleGuard locale(c.order);
        const auto date = vb::ParseDate(c.text);
        // A null QString equals "", so a text that gives no date matches an empty expectation.
        EXPECT_EQ(date ? show(*date) : QString(), c.expected)
            << c.text << " order " << int(c.order);
        EXPECT_EQ(vb::IsDate(c.text), date.has_value()) << c.text;
    }
    // ParseDate reports a bad text by an empty result, CDate by raising.
    EXPECT_EQ(errorNumberOf([] { vb::CDate("apples"); }), vberr::TypeMismatch);
}

TEST(LocaleDateOrder, FollowsTheOverride) {
    {
        // The inner block ends this guard before the next one saves the order to restore.
        LocaleGuard locale(DateOrder::DayFirst);
        EXPECT_EQ(vb::localeDateOrder(), DateOrder::DayFirst);
    }
    LocaleGuard locale(DateOrder::MonthFirst);
    EXPECT_EQ(vb::localeDateOrder(), DateOrder::MonthFirst);
}

} // namespace
