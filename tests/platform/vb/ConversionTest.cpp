/*
 * Checks the conversions between text, numbers and Currency against fixed inputs and exact
 * results. Failing calls are passed as functions to errorNumberOf, and the number it returns is
 * compared with the expected error. The readers differ in strictness: Val takes the number that
 * leads the text and gives 0 where there is none, while CInt, CDbl and CBool raise TypeMismatch
 * when the text as a whole cannot be read. TypedMoney answers unreadable text with an empty
 * optional instead.
 */
#include "platform/vb/Conversion.h"
#include "platform/vb/TypedMoney.h"
#include "platform/vb/VbError.h"

#include "tests/platform/vb/VbTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

namespace {

// Blanks between digits are skipped, so "1 2" is 12 and "1 1/2" is 11, read up to the slash. A
// comma ends the number: "1,234.50" gives 1. Hex that fits 16 bits is signed, so &HFFFF is -1
// while &H10000 is 65536.
TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12 apples", 12}, {"apples", 0},      {"2,5", 2},    {"&H1F", 31},    {"&h1f", 31},
        {"&HFFFF", -1},    {"&H10000", 65536}, {"&O17", 15},  {"&17", 15},     {" 35.5x", 35.5},
        {"", 0},           {"1 2", 12},        {"1 1/2", 11}, {"1.2.3", 1.2},  {"5-3", 5},
        {"-3.5", -3.5},    {"+4", 4},          {".5", 0.5},   {"1E3", 1000},   {"1.5e-1", 0.15},
        {"12e", 12},       {"1D2", 100},       {"$5", 0},     {"1,234.50", 1}, {"\t7\n", 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
}

TEST(Val, ANumberTooLargeOverflows) {
    EXPECT_EQ(errorNumberOf([] { vb::Val("1E400"); }), vberr::Overflow);
}

// A value from zero up has a blank where the minus sign would stand; CStr gives the same text
// without it. 123456789012345 has fifteen digits and is written out, while 1E15 would need sixteen
// and takes an exponent.
TEST(Str, WritesGeneralNumberText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, " 12.5"},
        {-12.5, "-12.5"},
        {0, " 0"},
        {1E20, " 1E+20"},
        {1E15, " 1E+15"},
        {123456789012345, " 123456789012345"},
        {1.0 / 3, " 0.333333333333333"},
        {0.0001, " 0.0001"},
        {0.00001, " 1E-05"},
        {-2.5E-7, "-2.5E-07"},
        {1234567.125, " 1234567.125"},
        {25.5, " 25.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Str(c.value), c.text) << c.value;
        EXPECT_EQ(vb::CStr(c.value), QString(c.text).trimmed()) << c.value;
    }
}

TEST(Str, SingleKeepsSevenDigits) {
    EXPECT_EQ(vb::StrSingle(1E7f), " 1E+07");
    EXPECT_EQ(vb::StrSingle(1234567.f), " 1234567");
    // Widened to a double, 0.1f is 0.100000001490116 in fifteen digits, so a Single needs its own,
    // shorter limit to show as 0.1.
    EXPECT_EQ(vb::StrSingle(0.1f), " 0.1");
    EXPECT_EQ(vb::StrSingle(-3.25f), "-3.25");
}

// The range applies to the rounded value: -32768.5 goes to the even -32768 and fits, whereas
// 32767.5 in the next test goes to the even 32768 and overflows.
TEST(CInt, RoundsHalvesToEven) {
    const struct {
        double value;
        short result;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2},       {-3.5, -4},        {82.5, 82},
                 {2.4, 2}, {2.6, 3}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(vb::CInt(c.value), c.result) << c.value;
    EXPECT_EQ(vb::CInt(QString("2.5")), 2);
    EXPECT_EQ(vb::CInt(QString(" 3.5 ")), 4);
}

TEST(CInt, OutOfRangeOrNotANumberRaises) {
    const struct {
        std::function<void()> call;
        int error;
    } cases[] = {
        {[] { vb::CInt(32767.5); }, vberr::Overflow},
        {[] { vb::CInt(70000.0); }, vberr::Overflow},
        {[] { vb::CInt(-32769.0); }, vberr::Overflow},
        {[] { vb::CInt(std::numeric_limits<double>::quiet_NaN()); }, vberr::Overflow},
        {[] { vb::CLng(2147483647.5); }, vberr::Overflow},
        {[] { vb::CLng(-2147483649.0); }, vberr::Overflow},
        {[] { vb::CInt(QString("abc")); }, vberr::TypeMismatch},
        {[] { vb::CInt(QString("")); }, vberr::TypeMismatch},
        {[] { vb::CCur(1E15); }, vberr::Overflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorNumberOf(c.call), c.error);
}

TEST(CLng, RoundsHalvesToEvenOverTheLongRange) {
    EXPECT_EQ(vb::CLng(2.5), 2);
    EXPECT_EQ(vb::CLng(70000.5), 70000);
    // 2147483648 does not fit a 32-bit int, so the lowest Long is written as a subtraction that
    // stays within int.
    EXPECT_EQ(vb::CLng(QString("-2147483648")), -2147483647 - 1);
    EXPECT_EQ(vb::CLng(QString("16777215")), 16777215);
}

TEST(CBool, ReadsWordsInAnyCaseAndNumbers) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"true", true}, {"TRUE", true}, {"False", false}, {" True ", true},
                 {"0", false},   {"1", true},    {"-1", true},     {"2.5", true}};
    for (const auto& c : cases)
        EXPECT_EQ(vb::CBool(c.text), c.value) << c.text;
    EXPECT_EQ(errorNumberOf([] { vb::CBool("yes"); }), vberr::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { vb::CBool(""); }), vberr::TypeMismatch);
}

TEST(CDbl, ReadsWholeNumbersOnly) {
    EXPECT_DOUBLE_EQ(vb::CDbl("1,234.50"), 1234.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(" -12.25 "), -12.25);
    EXPECT_DOUBLE_EQ(vb::CDbl("&H10"), 16);
    EXPECT_DOUBLE_EQ(vb::CDbl("1E3"), 1000);
    EXPECT_EQ(errorNumberOf([] { vb::CDbl("12abc"); }), vberr::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { vb::CDbl("&HZZ"); }), vberr::TypeMismatch);
    EXPECT_TRUE(vb::IsNumeric(" 3.5 "));
    EXPECT_FALSE(vb::IsNumeric("12abc"));
    EXPECT_FALSE(vb::IsNumeric(""));
}

// raw() counts ten-thousandths: 1.23456 is 12345.6 of them and rounds to 12346. 0.1 and 0.2 are
// 1000 and 2000, which add to exactly 3000, where the sum of two doubles would be slightly off.
TEST(Currency, RoundsToFourPlacesHalvesToEvenAndAddsExactly) {
    EXPECT_EQ(vb::CCur(1.23456).raw(), 12346);
    EXPECT_EQ(vb::CCur(-1.23454).raw(), -12345);
    EXPECT_EQ(vb::CCur(QString("12.5")).raw(), 125000);
    EXPECT_EQ((vb::CCur(0.1) + vb::CCur(0.2)).raw(), 3000);
    EXPECT_EQ((vb::CCur(10) - vb::CCur(0.0001)).raw(), 99999);
    EXPECT_EQ((vb::CCur(10) * 1.5).raw(), 150000);
    EXPECT_EQ((vb::CCur(10) / 4).raw(), 25000);
    EXPECT_LT(vb::CCur(1), vb::CCur(2));
    const Currency top = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(errorNumberOf([&] { top + Currency::fromRaw(1); }), vberr::Overflow);
    EXPECT_EQ(errorNumberOf([&] {
                  Currency::fromRaw(std::numeric_limits<std::int64_t>::min()) -
                      Currency::fromRaw(1);
              }),
              vberr::Overflow);
    EXPECT_EQ(errorNumberOf([] { vb::CCur(1) / 0; }), 11);
}

} // namespace

// The result has whole cents although Currency holds four places: "1234.565" becomes 1234.57, raw
// 12345700, and "-0.005" becomes -0.01, raw -100.
TEST(TypedMoney, KeepsTheNumberToTheCentHalvesAwayFromZero) {
    const struct {
        const char* typed;
        std::optional<std::int64_t> raw;
    } cases[] = {{"1234.565", 12345700}, {"0.005", 100},     {"-0.005", -100},
                 {"0.0049", 0},          {" -50 ", -500000}, {"1e3", 10000000},
                 {"abc", std::nullopt},  {"", std::nullopt}};
    for (const auto& c : cases) {
        const std::optional<Currency> kept = vb::TypedMoney(c.typed);
        // The optionals are compared whole, so "0.0049", an amount of 0, stays distinct from
        // "abc", which gives no amount.
        EXPECT_EQ(kept ? std::optional(kept->raw()) : std::nullopt, c.raw) << c.typed;
    }
    EXPECT_EQ(vb::TypedMoney("1e20"), std::nullopt); // beyond Currency
}
