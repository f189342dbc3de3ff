/*
 * Checks how ParseNumber turns a QVariant into a double. Numbers pass through unchanged, dates
 * give their day number, and texts go through a rule that drops or stops at what is not part of a
 * number. A text that reads as a date counts as one unless the caller passes NumberText::Amount.
 */
#include "shared/library/ParseNumber.h"

#include "platform/vb/VbDate.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    QVariant value;
    double expected;
};

TEST(ParseNumberTest, ReadsTheNumberInTheText) {
    // Brackets around the whole text turn the sign, so (-5) gives 5. Slashes are dropped when the
    // text is no date, so 1/2/3/4/5 gives 12345.
    const ParseCase cases[] = {
        {QVariant(), 0},
        {QString(), 0},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("$1,234.50"), 1234.5},
        {QStringLiteral("(1,234.50)"), -1234.5},
        {QStringLiteral("(-5)"), 5},
        {QStringLiteral("(1) 2"), 12}, // brackets not around the whole text
        {QStringLiteral("12-34"), 12},
        {QStringLiteral("2,5"), 25},
        {QStringLiteral("12 kg"), 12},
        {QStringLiteral("007"), 7},
        {QStringLiteral("0."), 0},
        {QStringLiteral("1.2.3"), 1.2},
        {QStringLiteral("-.5"), -0.5},
        {QStringLiteral("-"), 0},
        {QStringLiteral("."), 0},
        {QStringLiteral("1/2/3/4/5"), 12345},
        {1e20, 1e20},                   // a number is taken as it is
        {QStringLiteral("1E+20"), 120}, // typed, the text rule drops E and +
        {-1.5e-7, -1.5e-7},
        {42, 42},
        {-3.25, -3.25},
    };
    for (const ParseCase& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(c.value), c.expected) << c.value.toString().toStdString();
}

TEST(ParseNumberTest, DatesGiveTheirDayNumberUnlessTheTextIsAnAmount) {
    // The date order is shared by the whole process, so it is kept here and put back at the end.
    const DateOrder saved = vb::localeDateOrder();
    vb::setLocaleDateOrder(DateOrder::DayFirst);
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("31/12/1999")), 36525);
    // Noon is 36525.5, which goes to the even 36526; 13:00 on the next day is about 36526.54 and
    // goes up to 36527.
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("31/12/1999 12:00")), 36526); // half to even
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("1/1/2000 13:00")), 36527);
    EXPECT_DOUBLE_EQ(ParseNumber(QDate(1899, 12, 31)), 1);
    // A date typed without a year takes the current one, so the expected day number is worked out
    // at run time.
    const double firstOfFebruary =
        VbDate::fromDate(QDate(QDate::currentDate().year(), 2, 1)).serial();
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("1/2")), firstOfFebruary);
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("1/2"), NumberText::Amount), 12);
    // As an amount the text only loses its slashes: 31/12/1999 becomes 31121999.
    EXPECT_DOUBLE_EQ(ParseNumber(QStringLiteral("31/12/1999"), NumberText::Amount), 31121999);
    vb::setLocaleDateOrder(saved);
}

} // namespace
