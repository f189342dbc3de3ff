#include "shared/library/DateTexts.h"

#include "platform/vb/VbError.h"
#include "tests/platform/vb/VbTestSupport.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

namespace {

VbDate on(int y, int m, int d, int h = 0, int n = 0) {
    return VbDate::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, n)));
}

TEST(SetDateFormats, SetsTheColumnOfTheLocalesOrder) {
    const struct {
        DateOrder order;
        const char *shortFormat, *longFormat, *longDateTime;
    } cases[] = {
        {DateOrder::MonthFirst, "mm/dd/yyyy", "mmm dd yyyy", "mmm dd yyyy hh:mm am/pm"},
        {DateOrder::DayFirst, "dd/mm/yyyy", "dd mmm yyyy", "dd mmm yyyy hh:mm am/pm"},
        {DateOrder::YearFirst, "mm/dd/yyyy", "mmm dd yyyy", "mmm dd yyyy hh:mm am/pm"},
    };
    for (const auto& c : cases) {
        LocaleGuard locale(c.order);
        SetDateFormats();
        EXPECT_EQ(ShortDateFormat, c.shortFormat);
        EXPECT_EQ(LongDateFormat, c.longFormat);
        EXPECT_EQ(LongDateTimeFormat, c.longDateTime);
    }
}

TEST(FormatDateText, UsesTheShortFormatOrTheSqlFormat) {
    const struct {
        DateOrder order;
        const char* text;
        bool forSql;
        const char* expected;
    } cases[] = {
        {DateOrder::DayFirst, "07/02/2000", true, "02/07/2000"},
        {DateOrder::DayFirst, "07/02/2000", false, "07/02/2000"},
        {DateOrder::MonthFirst, "02/07/2000", true, "02/07/2000"},
        {DateOrder::MonthFirst, "2/7/2000", false, "02/07/2000"},
        {DateOrder::MonthFirst, "Feb 7 2000 10:30 pm", true, "02/07/2000"},
        {DateOrder::DayFirst, "", true, ""},
        {DateOrder::DayFirst, "", false, ""},
    };
    for (const auto& c : cases) {
        LocaleGuard locale(c.order);
        SetDateFormats();
        EXPECT_EQ(FormatDateText(c.text, c.forSql), c.expected) << c.text << c.forSql;
    }
    EXPECT_EQ(errorNumberOf([] { FormatDateText("not a date", true); }), vberr::TypeMismatch);
}

// The same text formatted again after each setting it depends on changed.
TEST(FormatDateText, FollowsEveryChangeOfTheDateSettings) {
    LocaleGuard locale(DateOrder::MonthFirst);
    FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    ShortDateFormat = QStringLiteral("dd mmm yyyy");
    EXPECT_EQ(FormatDateText("3/5", false), "05 Mar 2024");
    vb::setLocaleDateOrder(DateOrder::DayFirst);
    EXPECT_EQ(FormatDateText("3/5", false), "03 May 2024");
    clock.set(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    EXPECT_EQ(FormatDateText("3/5", false), "03 May 2025");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(FormatDateText("3/5", false), "03 mai 2025");
    ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    EXPECT_EQ(FormatDateText("3/5", false), "05/03/2025");
    EXPECT_EQ(FormatDateText("3/5", true), "05/03/2025");
    SetDateFormats();
}

TEST(AgeText, CountsYearsMonthsAndDaysToToday) {
    const struct {
        QDate today;
        VbDate date;
        const char* expected;
    } cases[] = {
        {{2026, 5, 20}, on(1990, 3, 15), " 36 years 2 months 5 days "},
        {{2026, 5, 20}, on(2026, 5, 20), " 0 years 0 months 0 days "},
        {{2026, 5, 20}, on(2026, 5, 20, 23, 59), " 0 years 0 months 0 days "},
        {{2005, 3, 1}, on(2005, 1, 31), " 0 years 1 months 1 days "},
        {{2004, 3, 1}, on(2004, 1, 31), " 0 years 1 months 1 days "},
        {{2005, 1, 1}, on(2005, 2, 10), " 0 years -2 months 22 days "},
        {{2005, 1, 1}, on(2007, 3, 1), " -2 years -2 months 0 days "},
        {{2026, 5, 20}, on(2025, 5, 21), " 0 years 11 months 29 days "},
    };
    for (const auto& c : cases) {
        FixedClock clock(QDateTime(c.today, QTime(14, 30)));
        EXPECT_EQ(AgeText(c.date), c.expected) << c.today.toString().toStdString();
    }
}

TEST(GetStarSign, MatchesTheDaysOfEachSign) {
    const struct {
        VbDate date;
        const char* expected;
    } cases[] = {
        {on(2004, 2, 29), "Pisces "},
        {on(2005, 12, 21), "Sagittarius "},
        {on(2005, 12, 22), "Capricorn "},
        {on(2005, 12, 31), "Capricorn "},
        {on(2006, 1, 1), "Capricorn "},
        {on(2006, 1, 20), "Capricorn "},
        {on(2006, 1, 21), "Aquarius "},
        {on(2006, 2, 19), "Aquarius "},
        {on(2006, 2, 20), "Pisces "},
        {on(2006, 3, 21), "Aries "},
        {on(2006, 5, 21), "Taurus "},
        {on(2006, 6, 22), "Gemini "},
        {on(2006, 7, 23), "Cancer "},
        {on(2006, 8, 23), "Leo "},
        {on(2006, 9, 23), "Virgo "},
        {on(2006, 10, 23), "Libra "},
        {on(2006, 11, 22), "Scorpio "},
        {on(2006, 11, 23), "Sagittarius "},
        // A time of day on a sign's last day keeps the sign.
        {on(2006, 1, 20, 15, 0), "Capricorn "},
        {on(2006, 3, 20, 23, 59), "Pisces "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetStarSign(c.date), c.expected) << c.date.toDateTime().toString().toStdString();
}

} // namespace
