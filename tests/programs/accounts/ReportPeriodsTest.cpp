/*
 * Checks the date arithmetic behind the report periods. Today is passed in as an argument, so no
 * clock has to be set. Whether the fiscal year starts in July is one flag, which then steers the
 * year lists, the month order, the periods and the year to date. ReportBaseYear supplies the first
 * year that FiscalYearEntries lists.
 */
#include "programs/accounts/ReportPeriods.h"

#include <gtest/gtest.h>

namespace {

QDate d(int y, int m, int day) {
    return QDate(y, m, day);
}

TEST(ReportPeriods, OnlyJulyExactlyMakesAJulyYear) {
    // The match is exact to the letter case, and whatever else is tried here, even "july" or an
    // empty text, counts as a calendar year.
    EXPECT_TRUE(IsJulyFiscalYear("July"));
    for (const char* other : {"july", "JULY", "January", "April", ""})
        EXPECT_FALSE(IsJulyFiscalYear(other)) << other;
}

TEST(ReportPeriods, FiscalYearListsRunFromTheYearBeforeTheFirstBillToTheYearOfToday) {
    const std::optional<QDate> bill = d(2021, 3, 10);
    struct Case {
        bool july;
        QDate today;
        QStringList expected;
    } cases[] = {
        {true, d(2024, 8, 15), {"2020/2021", "2021/2022", "2022/2023", "2023/2024", "2024/2025"}},
        {true, d(2025, 3, 15), {"2020/2021", "2021/2022", "2022/2023", "2023/2024", "2024/2025"}},
        {false, d(2024, 8, 15), {"2020", "2021", "2022", "2023", "2024"}},
        {false, d(2025, 3, 15), {"2020", "2021", "2022", "2023", "2024", "2025"}},
    };
    // The bill of 10 March 2021 gives 2020 as the base year, so the July lists begin with
    // 2020/2021, the fiscal year that holds it. Moving today from August 2024 to March 2025 adds
    // 2025 to the calendar list but leaves 2024/2025 as the last July entry.
    for (const Case& c : cases)
        EXPECT_EQ(FiscalYearEntries(c.july, ReportBaseYear(bill, c.today), c.today), c.expected)
            << c.today.toString().toStdString();
}

TEST(ReportPeriods, WithoutABillTheListsStartAtTheYearBeforeThisOne) {
    const QDate today = d(2024, 3, 15);
    EXPECT_EQ(ReportBaseYear(std::nullopt, today), 2023);
    // In March 2024 the July year 2023/2024 is still running, so it is the one entry, where
    // calendar years already give two.
    EXPECT_EQ(FiscalYearEntries(true, 2023, today), QStringList({"2023/2024"}));
    EXPECT_EQ(FiscalYearEntries(false, 2023, today), QStringList({"2023", "2024"}));
    // A base year past the last fiscal year still offers one entry.
    EXPECT_EQ(FiscalYearEntries(true, 2024, today), QStringList({"2024/2025"}));
    const QStringList years = CalendarYearEntries(std::nullopt, today);
    EXPECT_EQ(years.first(), "2023");
    EXPECT_EQ(years.last(), "2030");
    // With a bill this list starts at the bill's own year, not at the year before it as the fiscal
    // lists do.
    EXPECT_EQ(CalendarYearEntries(d(2021, 3, 10), today).first(), "2021");
}

TEST(ReportPeriods, MonthsFollowTheFiscalOrder) {
    EXPECT_EQ(MonthOrder(true), QList<int>({7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(MonthOrder(false), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(ReportPeriods, EachOptionGivesItsDays) {
    // A day that the target month lacks becomes that month's last day: 31 August 2024 less six
    // months is 29 February, and 29 February 2024 less a year is 28 February 2023.
    struct Case {
        const char* name;
        std::optional<Period> period;
        Period expected;
    } cases[] = {
        {"July year", FiscalYearPeriod(true, "2024/2025"), {d(2024, 7, 1), d(2025, 6, 30)}},
        {"calendar year", FiscalYearPeriod(false, "2023"), {d(2023, 1, 1), d(2023, 12, 31)}},
        {"Feb 2024", MonthPeriod(2, 2024), {d(2024, 2, 1), d(2024, 2, 29)}},
        {"Dec 2023", MonthPeriod(12, 2023), {d(2023, 12, 1), d(2023, 12, 31)}},
        {"today",
         RollingPeriod(PeriodOption::Today, d(2024, 8, 15)),
         {d(2024, 8, 15), d(2024, 8, 15)}},
        {"1 year on 29 Feb",
         RollingPeriod(PeriodOption::OneYear, d(2024, 2, 29)),
         {d(2023, 2, 28), d(2024, 2, 29)}},
        {"2 years",
         RollingPeriod(PeriodOption::TwoYears, d(2024, 8, 15)),
         {d(2022, 8, 15), d(2024, 8, 15)}},
        {"6 months on 31 Aug",
         RollingPeriod(PeriodOption::SixMonths, d(2024, 8, 31)),
         {d(2024, 2, 29), d(2024, 8, 31)}},
        {"all", RollingPeriod(PeriodOption::All, d(2024, 8, 15)), {d(1994, 7, 1), d(2024, 8, 15)}},
    };
    for (const Case& c : cases) {
        // The assertion ends the test on an empty period, which must not be dereferenced below.
        ASSERT_TRUE(c.period) << c.name;
        EXPECT_EQ(*c.period, c.expected) << c.name;
    }
    // An empty year text gives no period, and neither do User and Month, which cannot be worked
    // out from today alone.
    EXPECT_FALSE(FiscalYearPeriod(true, ""));
    EXPECT_FALSE(RollingPeriod(PeriodOption::User, d(2024, 8, 15)));
    EXPECT_FALSE(RollingPeriod(PeriodOption::Month, d(2024, 8, 15)));
}

TEST(ReportPeriods, TheYearToDateStartsOnTheFiscalYearsFirstDay) {
    // The start moves between 30 June, which still belongs to the year begun in July 2023, and 1
    // July 2024, which is its own start.
    EXPECT_EQ(YearToDateStart(true, d(2025, 3, 15)), d(2024, 7, 1));
    EXPECT_EQ(YearToDateStart(true, d(2024, 8, 15)), d(2024, 7, 1));
    EXPECT_EQ(YearToDateStart(true, d(2024, 7, 1)), d(2024, 7, 1));
    EXPECT_EQ(YearToDateStart(true, d(2024, 6, 30)), d(2023, 7, 1));
    EXPECT_EQ(YearToDateStart(false, d(2025, 3, 15)), d(2025, 1, 1));

    struct Case {
        const char* month;
        QDate day;
        const char* expected;
    } cases[] = {
        {"JULY", d(2025, 3, 15), "01-07-2024"}, {"July", d(2024, 8, 15), "01-07-2024"},
        {"july", d(2024, 8, 15), "01-07-2024"}, {"JANUARY", d(2025, 3, 15), "01-01-2025"},
        {"March", d(2025, 3, 15), ""},          {"", d(2025, 3, 15), ""},
    };
    // Unlike IsJulyFiscalYear, this ignores letter case. March, like an empty month, gives an
    // empty text.
    for (const Case& c : cases)
        EXPECT_EQ(FiscalYearStartText(c.month, c.day), c.expected) << c.month;
}

} // namespace
