/*
 * Checks how vb::Format turns a double, a Currency or a VbDate into text under a pattern or a
 * named format. The pattern has a say in how the value is read: a plain number under a date
 * pattern is taken as a day count. Tests whose texts depend on the order of day and month first
 * declare a LocaleGuard with that order, since the same date is written differently under each.
 * The short and general dates are also read back through vb::CDate, so writer and reader have to
 * agree on the order.
 */
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "tests/platform/vb/VbTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Sections split by semicolons serve positive, negative and zero values; the negative section
// brings its own marks, so -1234.5 shows as ($1,234.50) without a minus sign. A # shows no padding
// zero and a 0 does, hence "$.00" for 0 under "$#######.00". The sign follows the rounded figure:
// -0.001 in two places is "0.00", not "-0.00". Halves are judged on the decimal reading, so 2.675,
// stored slightly lower in binary, still becomes 2.68.
TEST(FormatNumber, FollowsThePattern) {
    LocaleGuard locale(DateOrder::MonthFirst);
    const struct {
        const char* pattern;
        double value;
        const char* expected;
    } cases[] = {
        {"######0.00", 12.5, "12.50"},
        {"######0.00", 1234.5, "1234.50"},
        {"######0.00", 0, "0.00"},
        {"######0.00", 0.5, "0.50"},
        {"######0.00", -0.01, "-0.01"},
        {"######0.00", 0.125, "0.13"}, // halves away from zero
        {"######0.00", -0.125, "-0.13"},
        {"######0.00", 2.675, "2.68"},
        {"######0.00", -0.001, "0.00"},
        {"######0.00", 123456789.5, "123456789.50"},
        {"######0.000", 1.0005, "1.001"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 0, "0.00"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#,##0", 1234, "1,234"},
        {"#,##0", 999.5, "1,000"},
        {"0.00", 45.99, "45.99"},
        {"0.00", 9.995, "10.00"},
        {"000000.00", 45.99, "000045.99"},
        {"$#,##0.00;($#,##0.00)", -1234.5, "($1,234.50)"},
        {"$#,##0.00;($#,##0.00)", 1234.5, "$1,234.50"},
        {"$#######.00", 0, "$.00"},
        {"$#######.00", 0.5, "$.50"},
        {"$#######.00", 1234.5, "$1234.50"},
        {"######.#0", 0.5, ".50"},
        {"######.#0", 0, ".00"},
        {"######.#0", 123.456, "123.46"},
        {"######.###0", 0.3, ".3000"},
        {"###.###0", 10, "10.0000"},
        {"#####", 77.5, "78"},
        {"#####", 0, ""},
        {"#####", -7, "-7"},
        {"#####.##", 0, "."},
        {"#####.##", 5, "5."},
        {"#####0.00", -0.5, "-0.50"},
        {"00", 3, "03"},
        {"0000", 2006, "2006"},
        {"0.0;(0.0);\"nil\"", 0, "nil"},
        {"0.0;(0.0);\"nil\"", -1.25, "(1.3)"},
        {"0%", 0.256, "26%"},
        {"\"Images: \"#,##0", 1234, "Images: 1,234"},
        {"\\#0", 5, "#5"},
        {"Percent", 0.1234, "12.34%"},
        {"Fixed", 1234.5, "1234.50"},
        {"Standard", 1234.5, "1,234.50"},
        {"General Number", 1.0 / 3, "0.333333333333333"},
        {"", 12.5, "12.5"},
        {"Currency", 1234.5, "$1,234.50"},
        {"CURRENCY", 0.5, "$0.50"},
        {"Yes/No", 0, "No"},
        {"True/False", 2, "True"},
        {"On/Off", 0, "Off"},
        // A Double is read in 15 significant digits: figures of four decimals
        // below 10^11 and those beyond either bound read the same way.
        {"0.0000", 99999999999.9999, "99999999999.9999"},
        {"######0.000", 99999999999.9999, "100000000000.000"},
        {"#,##0.00", 1e11, "100,000,000,000.00"},
        {"#,##0.00", 123456789012.345, "123,456,789,012.35"},
        {"0.0000", 123456789012.345, "123456789012.3450"},
        {"0.0000", 0.0001, "0.0001"},
        {"0.0000", 0.00005, "0.0001"},
        {"0.0000", 0.00015, "0.0002"},
        {"0.0000", 1.23456, "1.2346"},
        {"0.0000", 2.675, "2.6750"},
        {"0.0000", 0.1 + 0.2, "0.3000"},
        {"######0.000", 12345678.9049, "12345678.905"},
        {"#,##0.00", -7.125, "-7.13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, c.pattern), c.expected) << c.pattern << " of " << c.value;
}

// A figure the pattern shows as nothing is a null text: a right-aligned cell
// records nothing at all for it.
TEST(FormatNumber, AFigureShownAsNothingIsANullText) {
    EXPECT_TRUE(vb::Format(0.0, "#####").isNull());
    // 0.4 is not zero, but it rounds to 0 and the pattern has no 0 to show it with.
    EXPECT_TRUE(vb::Format(0.4, "#####").isNull());
    EXPECT_TRUE(vb::Format(Currency(), "#####").isNull());
    EXPECT_FALSE(vb::Format(5.0, "#####").isNull());
    // The decimal point is shown even without digits, so this text is "." and not null.
    EXPECT_FALSE(vb::Format(0.0, "#####.##").isNull());
}

// The largest Currency has nineteen digits, more than a double can carry, so it must not pass
// through one on its way to the text. Raw 125 is 0.0125 and rounds away from zero to 0.013, while
// raw -12345 is -1.2345 and shows as -1.23.
TEST(FormatNumber, CurrencyKeepsEveryDigit) {
    EXPECT_EQ(vb::Format(Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), "#,##0.0000"),
              "922,337,203,685,477.5807");
    EXPECT_EQ(vb::Format(Currency::fromRaw(-12345), "######0.00"), "-1.23");
    EXPECT_EQ(vb::Format(Currency::fromRaw(125), "0.000"), "0.013");
    EXPECT_EQ(vb::Format(Currency::fromRaw(-12345000), "$#,##0.00;($#,##0.00)"), "($1,234.50)");
}

// The named money format: in a locale without a currency symbol, exactly
// what its pattern shows, for amounts of every size and at every rounding
// edge; in a locale with one, the locale's own text, even after the default
// locale changed between two amounts.
TEST(FormatNumber, CurrencyShowsWhatItsPatternShows) {
    // The default locale belongs to the whole process and the loop below replaces it, so the
    // current one is kept here and set again after the loop.
    const QLocale saved;
    const QString pattern = QStringLiteral("$#,##0.00;($#,##0.00)");
    std::vector<std::int64_t> raws;
    // 13 shares no factor with 10000, so the steps from -200 to 200 land on every possible
    // four-digit fraction instead of repeating a few.
    for (std::int64_t raw = -2'000'000; raw <= 2'000'000; raw += 13)
        raws.push_back(raw);
    // The largest whole holds only the parts up to the largest amount's: its
    // last cents and their carry are looked at one whole below it.
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // These wholes sit on both sides of a new thousands separator and of 10^11, and the parts on
    // both sides of a rounding edge: 49 stays at .00, 50 rounds up to .01, and 9950 carries into
    // the whole. The bound is tested by division because multiplying first could overflow.
    for (const std::int64_t whole :
         {0LL, 1LL, 999LL, 1000LL, 999'999LL, 1'000'000LL, 99'999'999'999LL, 100'000'000'000LL,
          922'337'203'685'476LL, 922'337'203'685'477LL})
        for (const std::int64_t part : {0, 1, 49, 50, 51, 4999, 5000, 5001, 9949, 9950, 9999})
            if (whole <= (largest - part) / 10000)
                for (const int sign : {1, -1})
                    raws.push_back(sign * (whole * 10000 + part));
    raws.push_back(largest);
    // The lowest value has no positive counterpart in 64 bits, so the sign loop above cannot
    // produce it.
    raws.push_back(std::numeric_limits<std::int64_t>::min());
    const double doubles[] = {0.125, -0.125,           2.675,           1.00005, -1.00005, 0.004999,
                              1e-9,  123456789.123456, 99999999999.995, 1e11,    -1e11,    1e300};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const QString symbol = locale.currencySymbol();
        // The expected text comes from a second route: the written-out pattern where the locale
        // has no symbol, otherwise Qt's own currency text with two decimals.
        const auto expected = [&](double value) {
            return symbol.isEmpty() ? vb::Format(value, pattern)
                                    : locale.toCurrencyString(value, symbol, 2);
        };
        for (const std::int64_t raw : raws) {
            const Currency amount = Currency::fromRaw(raw);
            // The amount goes to the expected text as a double, so the named format is held to a
            // double's digits here, unlike the written-out patterns in CurrencyKeepsEveryDigit. An
            // ASSERT ends the test at the first mismatch, which keeps one fault from printing many
            // thousands of lines.
            ASSERT_EQ(vb::Format(amount, "Currency"), expected(amount.toDouble()))
                << raw << " " << locale.name().toStdString();
        }
        for (const double value : doubles)
            ASSERT_EQ(vb::Format(value, "Currency"), expected(value))
                << value << " " << locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

// An m means minutes after an hour and the month elsewhere, in either case, so "HH:MM:SS" gives
// 21:05:09 and "dd/MM/yyyy" gives 07/03/2006. An am/pm mark switches the hour to twelve and is
// written in the pattern's own case. For 7 March, y is 31 + 28 + 7 = 66; w is 3 because Sunday
// counts as 1, and ww is 10 because 1 January 2006 was itself a Sunday.
TEST(FormatDate, FollowsThePattern) {
    LocaleGuard locale(DateOrder::DayFirst);
    const VbDate evening = VbDate::fromDateTime(QDateTime(QDate(2006, 3, 7), QTime(21, 5, 9)));
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "07/03/2006"},
        {"mm/dd/yyyy", "03/07/2006"},
        {"dd/MM/yyyy", "07/03/2006"},
        {"d/m/yy", "7/3/06"},
        {"mmmm yyyy", "March 2006"},
        {"mmm d", "Mar 7"},
        {"dd mmm yyyy", "07 Mar 2006"},
        {"mmm dd yyyy hh:mm am/pm", "Mar 07 2006 09:05 pm"},
        {"ddd ", "Tue "},
        {"dddd", "Tuesday"},
        {"dddd dd/mm/yyyy", "Tuesday 07/03/2006"},
        {"hh:mm AM/PM", "09:05 PM"},
        {"h:nn a/p", "9:05 p"},
        {"hh:nn", "21:05"},
        {"HH:MM:SS", "21:05:09"},
        {"h:n:s", "21:5:9"},
        {"yyyy", "2006"},
        {"y", "66"},
        {"q", "1"},
        {"w ww", "3 10"},
        {"\\d \"at\" hh", "d at 21"},
        {"General Date", "07/03/2006 21:05:09"},
        {"", "07/03/2006 21:05:09"},
        {"Short Date", "07/03/2006"},
        {"Short Time", "21:05"},
        {"Medium Date", "07-Mar-06"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(evening, c.pattern), c.expected) << c.pattern;
}

// Hour 0 is written as 12 AM and hour 12 as 12 PM; a plain remainder by 12 would show 00 for both.
TEST(FormatDate, TwelveHourClockAroundMidnightAndNoon) {
    const struct {
        QTime time;
        const char* expected;
    } cases[] = {{{0, 30}, "12:30 AM"},
                 {{12, 0}, "12:00 PM"},
                 {{11, 59}, "11:59 AM"},
                 {{13, 5}, "01:05 PM"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            vb::Format(VbDate::fromDateTime(QDateTime(QDate(2006, 3, 7), c.time)), "hh:mm AM/PM"),
            c.expected);
}

// A whole number has no time to show, and 0.5 has no day, so it shows noon alone. Zero lacks both
// and falls back to the date, day 0 being 30 December 1899.
TEST(FormatDate, GeneralDateLeavesOutAnEmptyPart) {
    LocaleGuard locale(DateOrder::MonthFirst);
    EXPECT_EQ(vb::Format(VbDate::fromDate(QDate(2006, 3, 7))), "03/07/2006");
    EXPECT_EQ(vb::Format(VbDate(0.5)), "12:00:00");
    EXPECT_EQ(vb::Format(VbDate(0)), "12/30/1899");
}

// The number counts days from 30 December 1899, so 12 is 11 January 1900, and the fraction is the
// part of the day: .5 is 12:00.
TEST(FormatDate, ANumberWithADatePatternIsADate) {
    LocaleGuard locale(DateOrder::DayFirst);
    EXPECT_EQ(vb::Format(38783.0, "dd/mm/yyyy"), "07/03/2006");
    EXPECT_EQ(vb::Format(12.0, "dd/mm/yyyy"), "11/01/1900");
    EXPECT_EQ(vb::Format(38783.5, "Short Time"), "12:00");
}

// Day 3 and month 4 are both valid as either, so a reader using the wrong order would return 4
// March without any error, and the comparison would catch it.
TEST(FormatDate, ShortDateReadsBackInBothOrders) {
    const VbDate day = VbDate::fromDate(QDate(2005, 4, 3));
    for (const DateOrder order :
         {DateOrder::MonthFirst, DateOrder::DayFirst, DateOrder::YearFirst}) {
        LocaleGuard locale(order);
        EXPECT_EQ(vb::CDate(vb::Format(day, "Short Date")), day);
        const VbDate moment = VbDate::fromDateTime(QDateTime(QDate(2005, 4, 3), QTime(7, 8, 9)));
        EXPECT_EQ(vb::CDate(vb::Format(moment)), moment);
    }
}

} // namespace

namespace {

// The dates run from 1 January 100, day -657434, to 31 December 9999, day 2958465. The half in
// 2958465.5 is noon of that last day and still belongs to it, while 3E6 lies beyond the range.
TEST(Format, ValuesNoDateOrNumberCanHoldOverflow) {
    EXPECT_EQ(errorNumberOf([] { vb::Format(1E300, "dd/mm/yyyy"); }), vberr::Overflow);
    EXPECT_EQ(errorNumberOf([] { vb::Format(std::numeric_limits<double>::quiet_NaN(), "0.00"); }),
              vberr::Overflow);
    EXPECT_EQ(errorNumberOf([] { VbDate(3E6).date(); }), vberr::Overflow);
    EXPECT_EQ(VbDate(-657434).date(), QDate(100, 1, 1));
    EXPECT_EQ(VbDate(2958465.5).date(), QDate(9999, 12, 31));
}

} // namespace
