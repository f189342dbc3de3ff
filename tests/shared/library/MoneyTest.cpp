/*
 * Checks the reading of typed amounts, the tax, the rounding to cents and the texts of amounts
 * against tables of expected values. Typed amounts are compared through the raw integer of
 * ten-thousandths, so no expected value passes through a double. One test changes the default
 * locale of the whole process and puts it back for the tests after it.
 */
#include "shared/library/Money.h"

#include "platform/vb/VbError.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A cent is 100 raw units: cents(1000) is raw 100000, an amount of 10.00.
Currency cents(std::int64_t value) {
    return Currency::fromRaw(value * 100);
}

TEST(Money, TypedAmountsReadToTheCentWithoutAFloatingNumber) {
    const struct {
        const char* text;
        std::int64_t raw; // ten-thousandths
    } cases[] = {
        {"1,234.50", 12345000},
        {"$10.00", 100000},
        {"10", 100000},
        {"0.05", 500},
        {"(5.25)", -52500},
        {"-3.1", -31000},
        {"abc", 0},
        {"", 0},
        {"12.34567", 123457},                // the fifth place rounds the fourth
        {"92233720368.54", 922337203685400}, // past what a double holds exactly
        {"1.2.3", 12000},                    // a second point ends the number
        {"  $1,000", 10000000},
        {"12 kg", 120000},
        {"-", 0},
        {".5", 5000},
        {"1,2", 120000}, // a comma is a thousands separator wherever it stands
        {"1,", 10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseMoney(QString::fromUtf8(c.text)).raw(), c.raw) << c.text;
    // Twenty digits times 10000 is far beyond a 64-bit raw value; the reading has to raise here,
    // not wrap around.
    EXPECT_THROW(ParseMoney("99999999999999999999"), VbError);
}

TEST(Money, AnAmountInTheGermanCurrencyFormReadsAsTen) {
    // A default-constructed QLocale takes the default in force, so this must come before
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ParseMoney(QString::fromUtf8("10,00 €")), cents(1000));
    EXPECT_EQ(ParseMoney(QString::fromUtf8("1.234,50 €")), cents(123450));
    QLocale::setDefault(saved);
}

TEST(Money, ATaxIsTheRateOfTheBaseRoundedToTheCentHalvesAwayFromZero) {
    const struct {
        std::int64_t baseCents;
        double rate;
        std::int64_t taxCents;
    } cases[] = {
        {10000, 10, 1000}, {10000, 5, 500}, {11000, 10, 1100}, {3333, 10, 333}, {3333, 5, 167},
        {5, 10, 1},        {-5, 10, -1},    {0, 10, 0},        {10000, 0, 0},   {9999, 12.5, 1250},
    };
    // 33.33 at 5 gives 1.6665 and so 1.67; 5 cents at 10 is half a cent, which becomes 1, and -5
    // cents becomes -1.
    for (const auto& c : cases)
        EXPECT_EQ(TaxOf(cents(c.baseCents), c.rate), cents(c.taxCents))
            << c.baseCents << " at " << c.rate;
}

TEST(Money, RoundingAndTheBoxesTexts) {
    // Raw 12345 is 123.45 cents and goes down to 123; raw 12350 is exactly 123.5 and goes away
    // from zero, to 124 or -124.
    EXPECT_EQ(RoundToCents(Currency::fromRaw(12345)), cents(123));
    EXPECT_EQ(RoundToCents(Currency::fromRaw(12350)), cents(124));
    EXPECT_EQ(RoundToCents(Currency::fromRaw(-12350)), cents(-124));
    EXPECT_EQ(MoneyText(cents(11500)), "115.00");
    EXPECT_EQ(MoneyText(cents(0)), "0.00");
    EXPECT_EQ(CurrencyText(cents(1000)), "$10.00");
}

} // namespace
