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

// The sums read a date however it was stored: text in the ISO form, with a
// time or a midnight, in the user's order, a day number, empty, Null or
// nonsense. Each amount is a power of two, so a sum names the rows it took.
TEST_F(ExpenseReport, EveryStoredFormOfADateIsTakenAsTheDayItNames) {
    account("Rent", "Expense");
    account("Loan", "Liability");
    account("Wages", "Income");
    const auto stored = [](const char* table, const char* account, int amount, dao::Value date,
                           dao::Value paidOn, bool paid) {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        const bool bill = QLatin1String(table) == QLatin1String("Bill");
        db.Execute(QStringLiteral("INSERT INTO [%1] ([AP-Account],[Amount],[Date]%2) "
                                  "VALUES (?,?,?%3)")
                       .arg(QLatin1String(table), bill ? ",[Type],[Paid],[DatePaid]" : "",
                            bill ? ",0,?,?" : ""),
                   bill ? dao::Params{account, amount, date, paid, paidOn}
                        : dao::Params{account, amount, date});
        db.Close();
    };
    const dao::Value none;
    const auto paidOn = [&](const char* account, int amount, dao::Value day) {
        stored("Bill", account, amount, QStringLiteral("2025-01-05"), day, true);
    };
    paidOn("Rent", 1, QStringLiteral("2025-03-10"));
    paidOn("RENT", 2, QStringLiteral("2025-03-31 00:00:00"));
    paidOn("Rent", 4, QStringLiteral("2025-03-31 10:00:00")); // after the period's last day
    paidOn("rent", 8, QStringLiteral("15/03/2025"));
    paidOn("Rent", 16, 45731.0); // 15 March 2025
    paidOn("Rent", 32, 45731.5);
    paidOn("Rent", 64, none);
    paidOn("Rent", 128, QString());
    paidOn("Rent", 256, QStringLiteral("2024-09-01"));
    paidOn("Rent", 512, QStringLiteral("2024-06-30"));
    paidOn("Rent", 1024, QStringLiteral("2025-04-01"));
    paidOn("Rent", 2048, QStringLiteral("2024-07-01 00:00:00"));
    paidOn("Rent", 4096, QStringLiteral("not a date"));
    stored("Bill", "Rent", 8192, QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10"), false);
    const auto datedBill = [&](int amount, dao::Value date, bool paid) {
        stored("Bill", "Loan", amount, date, none, paid);
    };
    datedBill(1, QStringLiteral("1900-01-01"), true);
    datedBill(2, QStringLiteral("1900-01-01 00:00:00"), false);
    datedBill(4, 2.0, true); // 1 January 1900
    datedBill(8, QStringLiteral("1900-01-01 10:00:00"), true);
    datedBill(16, none, true);
    datedBill(32, QString(), true);
    datedBill(64, QStringLiteral("01/01/1900"), false);
    datedBill(128, QStringLiteral("1900-01-02"), true);
    for (const auto& [amount, date] : std::initializer_list<std::pair<int, dao::Value>>{
             {1, QStringLiteral("1900-01-01")},
             {2, 2.0},
             {4, none},
             {8, QString()},
             {16, QStringLiteral("1900-01-01 00:00:00")},
             {32, QStringLiteral("1900-01-01 10:00:00")}})
        stored("Income", "wages", amount, date, none, false);
    PrintIncomeExpenseReport(-1, "01/03/2025", "31/03/2025", {});
    EXPECT_EQ(textsBeside("Rent"), (QStringList{"Expense", "$59.00", "$2,363.00"}));
    EXPECT_EQ(textsBeside("Loan"), (QStringList{"Liability", "$5.00", "$71.00"}));
    EXPECT_EQ(textsBeside("Wages"), (QStringList{"Income", "$19.00", "$19.00"}));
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
