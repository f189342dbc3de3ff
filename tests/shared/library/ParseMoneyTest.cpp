/*
 * Checks that ParseMoney takes the number a text begins with, past blanks and a dollar sign, and
 * gives 0 where there is none.
 */
#include "shared/library/ParseMoney.h"

#include <gtest/gtest.h>

TEST(ParseMoney, ReadsTheAmountAtTheStartOfTheText) {
    const struct {
        const char* text;
        double amount;
    } cases[] = {
        {"12.5", 12.5},
        {"1,234.50", 1234.5},
        {"  $1,000", 1000},
        {"-3.25", -3.25},
        {"12 kg", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".5", 0.5},
        {"1,2", 12},
        {"1,", 1},
        {"1.2.3", 1.2},
        {"1.50,3", 1.5},
        {",5", 0},
    };
    // A comma is skipped among the whole digits, so 1,2 gives 12, but it ends the number after the
    // decimals in 1.50,3.
    for (const auto& c : cases)
        EXPECT_EQ(ParseMoney(QString::fromUtf8(c.text)).toDouble(), c.amount) << c.text;
}
