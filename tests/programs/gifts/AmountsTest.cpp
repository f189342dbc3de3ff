/*
 * Checks the sums behind the gifts program's budget figures, first the pure text functions and
 * then totals read from a real database. Rows are added through the fixture, after which sum()
 * opens the file, totals one occasion and closes it again. Amounts are compared as formatted text,
 * which fixes both the value and its two decimals.
 */
#include "programs/gifts/GiftsAmounts.h"

#include "tests/programs/gifts/GiftsFixture.h"

#include <QLocale>

namespace {

// The match is on "birth" anywhere in the text, so "Rebirth party" counts too, while a space
// inside the word breaks it.
TEST(GiftsBirthday, ATextHoldingBirthInAnyCaseIsABirthday) {
    const std::pair<const char*, bool> cases[] = {
        {"Mum's BIRTHDAY", true},  {"birthday", true},   {"Rebirth party", true},
        {"Christmas 2006", false}, {"BIRT HDAY", false}, {"", false},
    };
    for (const auto& [text, birthday] : cases)
        EXPECT_EQ(IsBirthday(QString::fromUtf8(text)), birthday) << text;
}

// The footer drops the zero before the point and puts a minus sign ahead of the dollar sign; the
// summary keeps the zero and has no dollar sign. Neither groups thousands.
TEST(GiftsFormats, FootersAndSummaryAmounts) {
    const struct {
        double amount;
        const char* footer;
        const char* summary;
    } cases[] = {
        {0, "$.00", "0.00"},
        {0.5, "$.50", "0.50"},
        {1234.5, "$1234.50", "1234.50"},
        {-0.01, "-$.01", "-0.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FooterAmount(Currency::fromDouble(c.amount)), c.footer) << c.amount;
        EXPECT_EQ(SummaryAmount(Currency::fromDouble(c.amount)), c.summary) << c.amount;
    }
}

class GiftsAmounts : public GiftsFixture {
protected:
    GiftsAmounts() { createDatabase(); }
    // Opens its own connection for each call, so it sees the rows added so far. The result is
    // still usable after the database is closed.
    OccasionAmounts sum(const QString& occasion, double budget) {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        OccasionAmounts amounts = SumOccasion(db, occasion, budget);
        db.Close();
        return amounts;
    }
};

// Each name once (case ignored, blanks left out), every row counted
// whether purchased or not, apostrophes as they stand.
TEST_F(GiftsAmounts, EachNameCountsOnceWithAllItsRows) {
    const QString xmas = QStringLiteral("Nan's Xmas");
    const int ann = addName(xmas, "Ann");
    // A second row with its own id but the same name in capitals. Both ids' gifts are to be summed
    // under "Ann", the spelling met first.
    const int annAgain = addName(xmas, "ANN");
    addName(xmas, "  ");
    const int bo = addName(xmas, "Bo'");
    addItem("GIFT", ann, xmas, "Ann", "Book", 10.10, false);
    addItem("GIFT", annAgain, xmas, "ANN", "Pen", 0.90);
    addItem("STOCKING", bo, xmas, "Bo'", "Socks", 2.5);
    // Same person and same name row, but another occasion: the 100 must not be counted.
    addItem("GIFT", ann, "Other", "Ann", "Elsewhere", 100);
    const OccasionAmounts amounts = sum(xmas, 20);
    ASSERT_EQ(amounts.names.size(), 2u);
    EXPECT_EQ(amounts.names[0].name, "Ann");
    // 10.10 not yet purchased plus 0.90 purchased gives 11.00. With 2.50 of stocking fillers the
    // total is 13.50, and a budget of 20 leaves 6.50.
    EXPECT_EQ(SummaryAmount(amounts.names[0].gifts), "11.00");
    EXPECT_EQ(SummaryAmount(amounts.names[1].stockings), "2.50");
    EXPECT_EQ(SummaryAmount(amounts.gifts), "11.00");
    EXPECT_EQ(SummaryAmount(amounts.total()), "13.50");
    EXPECT_EQ(SummaryAmount(amounts.variation()), "6.50");
}

// The verdict compares whole cents.
TEST_F(GiftsAmounts, VerdictsCompareCents) {
    // All cases share one database, so each needs an occasion of its own or its costs would add to
    // another's. 20.95 and 9.05 have no exact binary form; as cents they are 2095 + 905 = 3000,
    // exactly the budget.
    const struct {
        const char* occasion;
        std::vector<double> costs;
        double budget;
        BudgetVerdict verdict;
        const char* variation;
    } cases[] = {
        {"No names 0", {}, 0, BudgetVerdict::On, "0.00"},
        {"No names 50", {}, 50, BudgetVerdict::Under, "50.00"},
        {"Equal", {20, 10}, 30, BudgetVerdict::On, "0.00"},
        {"A cent over", {20, 10.01}, 30, BudgetVerdict::Over, "-0.01"},
        {"Drift", {20.95, 9.05}, 30, BudgetVerdict::On, "0.00"},
    };
    for (const auto& c : cases) {
        // Without costs not even a name is added, so the occasion has no rows at all and must
        // total zero.
        if (!c.costs.empty()) {
            const int id = addName(c.occasion, "Kim");
            for (const double cost : c.costs)
                addItem("GIFT", id, c.occasion, "Kim", "Thing", cost);
        }
        const OccasionAmounts amounts = sum(c.occasion, c.budget);
        EXPECT_EQ(amounts.verdict(), c.verdict) << c.occasion;
        EXPECT_EQ(SummaryAmount(amounts.variation()), c.variation) << c.occasion;
    }
    EXPECT_EQ(VerdictText(BudgetVerdict::Under), "(UNDER BUDGET)");
    EXPECT_EQ(VerdictText(BudgetVerdict::On), "(ON BUDGET)");
    EXPECT_EQ(VerdictText(BudgetVerdict::Over), "(OVER BUDGET)");
}

// A birthday has no stocking amounts, even where rows exist.
TEST_F(GiftsAmounts, ABirthdayCountsNoStockings) {
    const int id = addName("Jo BIRTHDAY", "Jo");
    addItem("GIFT", id, "Jo BIRTHDAY", "Jo", "Mug", 4.95);
    addItem("STOCKING", id, "Jo BIRTHDAY", "Jo", "Sweets", 3);
    // The filler costing 3 is stored for the same name and occasion, yet the total stays at the
    // 4.95 of the mug.
    const OccasionAmounts amounts = sum("Jo BIRTHDAY", 0);
    EXPECT_EQ(SummaryAmount(amounts.stockings), "0.00");
    EXPECT_EQ(SummaryAmount(amounts.total()), "4.95");
}

} // namespace
