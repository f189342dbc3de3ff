#include "programs/accounts/basExpensesReports.h"
#include "tests/programs/accounts/ReportFixture.h"

namespace {

// The expense and income reports from a small chart of accounts.
class ExpenseReport : public AccountsReportFixture {
protected:
    ExpenseReport() { setup({}); }

    // A bill of the account: its amount, paid on the day (unpaid without one), its type.
    void bill(const char* account, const char* amount, std::optional<VbDate> paid, int type = 0) {
        RowFields fields{{"AP-Account", account},
                         {"Amount", money(amount)},
                         {"Date", vb::DateSerial(2024, 1, 5)},
                         {"Type", type},
                         {"Paid", paid.has_value()}};
        if (paid)
            fields.push_back({"DatePaid", *paid});
        addBill(fields);
    }
    void income(const char* amount, VbDate date) {
        addRow(AccountsDBPath, "Income",
               {{"AP-Account", "Sales"}, {"Amount", money(amount)}, {"Date", date}});
    }
};

TEST_F(ExpenseReport, ListsThePaidBillsOfExpenseAccountsOnly) {
    account("Rent", "Expense");
    account("Phone", "Expense");
    account("Office", "Expense");
    account("Bank", "Asset");
    account("Loan", "Liability");
    const VbDate inPeriod = vb::DateSerial(2025, 3, 10);
    bill("Rent", "100.00", inPeriod);
    bill("Rent", "150.00", vb::DateSerial(2024, 9, 1)); // in the year, before the period
    bill("Rent", "70.00", std::nullopt);                // unpaid
    bill("Rent", "30.00", inPeriod, 1);                 // not an ordinary bill
    bill("Rent", "40.00", vb::DateSerial(2024, 6, 30)); // before the fiscal year
    bill("Phone", "-20.00", inPeriod);                  // a refund outweighs the year
    bill("Bank", "500.00", inPeriod);
    bill("Loan", "900.00", inPeriod);
    PrintIncomeExpenseReport(-1, "01/03/2025", "31/03/2025", "ignored");
    expectGoldenScript("ExpenseReport");
    EXPECT_EQ(windows_.record.windowsMade, 1);
}

// Accounts of the other kinds sum only their rows of the empty date; every
// account takes its rows whatever the case its name is written in there.
TEST_F(ExpenseReport, OtherAccountsSumTheirRowsOfTheEmptyDate) {
    account("Rent", "Expense");
    account("Bank", "Asset");
    account("Loan", "Liability");
    account("Wages", "Income");
    const VbDate empty = vb::DateSerial(1900, 1, 1);
    const VbDate inPeriod = vb::DateSerial(2025, 3, 10);
    const auto datedBill = [this](const char* account, const char* amount, VbDate date, bool paid) {
        addBill({{"AP-Account", account},
                 {"Amount", money(amount)},
                 {"Date", date},
                 {"Type", 0},
                 {"Paid", paid}});
    };
    bill("rent", "10.005", inPeriod);
    bill("RENT", "0.005", inPeriod);
    datedBill("bank", "7.00", empty, true);
    datedBill("Bank", "100.00", empty, false); // unpaid: an asset counts paid rows only
    datedBill("Bank", "300.00", inPeriod, true);
    datedBill("Loan", "5.00", empty, true);
    datedBill("LOAN", "20.00", empty, false); // a liability's year counts unpaid rows too
    addRow(AccountsDBPath, "Income",
           {{"AP-Account", "wages"}, {"Amount", money("3.25")}, {"Date", empty}});
    income("50.00", inPeriod); // another account's
    PrintIncomeExpenseReport(-1, "01/03/2025", "31/03/2025", {});
    EXPECT_EQ(textsBeside("Rent"), (QStringList{"Expense", "$10.01", "$10.01"}));
    EXPECT_EQ(textsBeside("Bank"), (QStringList{"Asset", "$7.00", "$7.00"}));
    EXPECT_EQ(textsBeside("Loan"), (QStringList{"Liability", "$5.00", "$25.00"}));
    EXPECT_EQ(textsBeside("Wages"), (QStringList{"Income", "$3.25", "$3.25"}));
}

TEST_F(ExpenseReport, NothingQualifyingLeavesTheTotalsAtZero) {
    account("Rent", "Expense");
    bill("Rent", "70.00", std::nullopt);
    PrintIncomeExpenseReport(-1, "01/03/2025", "31/03/2025", {});
    const QString script = ReadScriptFileLines(folder_.file("PRINT.TMP")).join('\n');
    EXPECT_FALSE(script.contains("\"Rent\""));
    EXPECT_EQ(script.count("\"$0.00\""), 2);
    EXPECT_TRUE(script.contains("END REPORT"));
}

TEST_F(ExpenseReport, IncomeSumsEveryRowAsCurrencyOverThePeriodAndTheYear) {
    // Half cents add up exactly: three of 0.005 make 0.015, not a float's drift.
    for (const char* amount : {"100.005", "200.005", "300.005"})
        income(amount, vb::DateSerial(2025, 3, 5));
    income("1000.00", vb::DateSerial(2024, 7, 1));
    income("5000.00", vb::DateSerial(2024, 6, 30)); // the year before
    PrintIncomeExpenseReport(0, "01/03/2025", "31/03/2025", {});
    expectGoldenScript("IncomeReport");
}

TEST_F(ExpenseReport, ALockedOrMissingDatabaseEndsWithAMessageAndNoPreview) {
    AccountsDBPath = folder_.file("MISSING.MDB");
    PrintIncomeExpenseReport(-1, "01/03/2025", "31/03/2025", {});
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(windows_.record.windowsMade, 0);
}

TEST_F(ExpenseReport, DeductionsListEachNameSlotBySlotWithItsTotals) {
    const auto pay = [](int day, RowFields slots) {
        slots.push_back({"Date", vb::DateSerial(2025, 3, day)});
        slots.push_back({"AP-Account", "Wages"});
        addRow(AccountsDBPath, "Income", slots);
    };
    pay(3, {{"DEDUCTIONNAME1", "Tax"}, {"DEDUCTIONAMT1", money("100.005")}});
    pay(1, {{"DEDUCTIONNAME1", "tax"}, {"DEDUCTIONAMT1", money("50.005")}});
    pay(2, {{"DEDUCTIONNAME3", "Tax"},
            {"DEDUCTIONAMT3", money("25.005")},
            {"DEDUCTIONNAME2", "O'Brien Union"},
            {"DEDUCTIONAMT2", money("0")}});
    pay(4, {{"DEDUCTIONNAME4", ""}, {"DEDUCTIONAMT4", money("9")}});
    addRow(AccountsDBPath, "Income",
           {{"Date", vb::DateSerial(2025, 4, 1)},
            {"DEDUCTIONNAME1", "Levy"},
            {"DEDUCTIONAMT1", money("7")}});
    PrintDeductionsReport("01/03/2025", "31/03/2025", "ignored");
    expectGoldenScript("DeductionsReport");
}

TEST_F(ExpenseReport, NoDeductionsGiveAZeroGrandTotal) {
    PrintDeductionsReport("01/03/2025", "31/03/2025", {});
    const QString script = ReadScriptFileLines(folder_.file("PRINT.TMP")).join('\n');
    EXPECT_EQ(script.count("\"$0.00\""), 1);
    EXPECT_TRUE(script.contains("END REPORT"));
}

} // namespace

namespace {

// One deduction name over many pay days in its first slot: each row is a
// counted line, and so is each of the ten slots once the total is above 0;
// the 49th counted line starts a page.
TEST_F(ExpenseReport, TheFortyNinthCountedLineOfDeductionsStartsAPage) {
    const struct {
        int rows;
        int datesBeforeBreak; // -1: one page
    } cases[] = {{38, -1}, {39, 39}, {49, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [Income]");
        db.Close();
        for (int day = 0; day < c.rows; ++day)
            addRow(AccountsDBPath, "Income",
                   {{"Date", vb::DateAdd("d", day, vb::DateSerial(2025, 1, 1))},
                    {"DEDUCTIONNAME1", "Tax"},
                    {"DEDUCTIONAMT1", money("1")}});
        PrintDeductionsReport("01/01/2025", "31/03/2025", {});
        const QStringList lines = script();
        const qsizetype pageBreak = lines.indexOf("NEWPAGE");
        EXPECT_EQ(lines.count("NEWPAGE"), c.datesBeforeBreak < 0 ? 0 : 1);
        if (pageBreak < 0)
            continue;
        EXPECT_EQ(lines.mid(0, pageBreak).filter("LPRINT 5900,").size() - 1, // less the heading
                  c.datesBeforeBreak);
        EXPECT_TRUE(
            lines.mid(pageBreak).filter("CPRINT").value(0).contains("PAYROLL DEDUCTIONS REPORT"));
    }
}

} // namespace
