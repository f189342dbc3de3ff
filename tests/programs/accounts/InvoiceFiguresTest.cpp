/*
 * Checks the invoice arithmetic without a window or database: ComputeLine for a single line and
 * InvoiceTotal for a whole document. Each test runs through a table of cases and puts the case's
 * name in the trace, so that a failure says which one it was. Money is compared exactly.
 */
#include "programs/accounts/InvoiceFigures.h"

#include "platform/vb/Conversion.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Amounts are given as text, so that a figure such as 9.99 is not first rounded to a binary
// fraction.
Currency money(const char* text) {
    return vb::CCur(QString::fromLatin1(text));
}

// The two rates in percent, then whether each tax is in use.
const InvoiceTaxes bothTaxes{10, 5, true, true};
const InvoiceTaxes firstOnly{10, 5, true, false};

TEST(InvoiceFigures, EachLinesTaxesRateAndAmountToTheCent) {
    const struct {
        const char* what;
        InvoiceTaxes taxes;
        // Quantity, unit price, the two ticks, then tax amounts already on the line. An unticked
        // tax keeps such an amount but leaves it out of the rate: 10 + 0.5 = 10.5.
        LineInput line;
        const char* firstTax;
        const char* secondTax;
        // Price plus ticked taxes per unit; empty for quantity 0. Rounding goes half up at each
        // step: 3.33 gives 0.33 and 0.17, the rate is 3.83, and 1.5 x 3.83 = 5.745 becomes 5.75.
        std::optional<const char*> rate;
        const char* amount;
    } cases[] = {
        {"both ticked",
         bothTaxes,
         {2, money("9.99"), true, true, {}, {}},
         "1",
         "0.5",
         "11.49",
         "22.98"},
        {"halves up",
         bothTaxes,
         {1.5, money("3.33"), true, true, {}, {}},
         "0.33",
         "0.17",
         "3.83",
         "5.75"},
        {"quantity 0",
         bothTaxes,
         {0, money("9.99"), true, true, {}, {}},
         "1",
         "0.5",
         std::nullopt,
         "0"},
        {"first unticked and cleared",
         bothTaxes,
         {2, money("9.99"), false, true, {}, {}},
         "0",
         "0.5",
         "10.49",
         "20.98"},
        {"an unticked tax keeps its amount out of the rate",
         bothTaxes,
         {1, money("10"), false, true, money("1"), {}},
         "1",
         "0.5",
         "10.5",
         "10.5"},
        {"a tick on a tax not in use adds nothing",
         firstOnly,
         {1, money("10"), true, true, {}, {}},
         "1",
         "0",
         "11",
         "11"},
        {"negative quantity",
         bothTaxes,
         {-1, money("10"), true, false, {}, {}},
         "1",
         "0",
         "11",
         "-11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LineFigures f = ComputeLine(c.line, c.taxes);
        EXPECT_EQ(f.firstTax, money(c.firstTax));
        EXPECT_EQ(f.secondTax, money(c.secondTax));
        EXPECT_EQ(f.rate.has_value(), c.rate.has_value());
        if (c.rate && f.rate) {
            EXPECT_EQ(*f.rate, money(*c.rate));
        }
        EXPECT_EQ(f.amount, money(c.amount));
    }
}

TEST(InvoiceFigures, TheTotalAddsTheTickedOtherTaxesInUseLessPrePaidPlusOther) {
    const struct {
        const char* what;
        InvoiceTaxes taxes;
        const char* lines;
        // First other tax and its tick, second and its tick, prepaid, other amount. With all
        // ticked, 10 + 2 + 1 + 20 = 33. A prepaid 50 against 22.98 gives -27.02, as the total may
        // fall below zero.
        InvoiceExtras extras;
        const char* total;
    } cases[] = {
        {"nothing", bothTaxes, "0", {}, "0"},
        {"lines only", bothTaxes, "22.98", {}, "22.98"},
        {"prepaid above the lines",
         bothTaxes,
         "22.98",
         {{}, false, {}, false, money("50"), {}},
         "-27.02"},
        {"ticked other taxes",
         bothTaxes,
         "10",
         {money("2"), true, money("1"), true, {}, money("20")},
         "33"},
        {"an unticked other tax is left out",
         bothTaxes,
         "10",
         {money("2"), false, money("1"), true, {}, money("20")},
         "31"},
        {"a tax not in use adds nothing",
         firstOnly,
         "10",
         {money("2"), true, money("1"), true, {}, money("20")},
         "32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InvoiceTotal(money(c.lines), c.extras, c.taxes), money(c.total));
    }
}

} // namespace
