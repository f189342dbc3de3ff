// The accounts reports over a year of records: 50 000 bills of 50 expense
// accounts, the paid half with a payment each; 20 000 income rows with
// payroll deductions; 10 000 paid invoices with their payment rows. The
// statement of the year, the ledger of every account, the deductions of the
// year and the report window's opening, each up to the preview.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/basExpensesReports.h"
#include "programs/accounts/frmReport.h"
#include "shared/database/DefaultAccounts.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Named apart from the other benches built into the same program.
namespace reports_bench {

constexpr int billCount = 50000;
constexpr int incomeCount = 20000;
constexpr int documentCount = 10000;
// Bills share the accounts evenly, 1 000 bills to each. As 50 is even, an account's number is odd
// or even just as its bills' IDs are.
constexpr int accountCount = 50;

// A day of the fiscal year July 2024 to June 2025.
QString dayOfYear(int i) {
    // The remainder runs from 0 to 364, so the days go from 2024-07-01 to 2025-06-30 and then
    // start again: 365 gives 1 July once more. No row falls outside the year.
    return QDate(2024, 7, 1).addDays(i % 365).toString(Qt::ISODate);
}

QString expenseAccount(int i) {
    // The number is cut to 0 to 49 and padded to two digits, so bills 7 and 57 both go to "Expense
    // 07". The chart of accounts is filled through this same function, which keeps the names of
    // bills and accounts matched.
    return QStringLiteral("Expense %1").arg(i % accountCount, 2, 10, QChar('0'));
}

// Points the globals at the accounts file of the folder while a report
// runs; other benches of the program keep their own folder.
void useAccountsFile(const QTemporaryDir& dir, const char* file) {
    // The folder is set first, as the database path is then built from it. This moves globals only
    // and creates no file.
    UseProgramFolder(dir.path());
    AccountsDateDisplay = ShortDateFormat;
    AccountsDBPath = programFile(QLatin1String(file));
}

class ReportsFolder {
public:
    ReportsFolder() {
        // The constructor needs use() before CreateDatabase, which takes its target from
        // AccountsDBPath.
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 336), AccountsDBPath);
        fill();
    }
    // The file name differs from that of the other folder class below, and each class has its own
    // temporary folder as well.
    void use() const { useAccountsFile(dir_, "REPORTS.MDB"); }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        // Clears any rows a new database starts with, so that the chart holds just the 50 expense
        // accounts and Setup just the one row added next, with July as the fiscal month.
        db.Execute(QStringLiteral("DELETE FROM [Accounts]"));
        db.Execute(QStringLiteral("DELETE FROM [Setup]"));
        db.Execute(QStringLiteral("INSERT INTO [Setup] ([FiscalMonth],[GST],[PST],[TAXNAME1],"
                                  "[TAXNAME2]) VALUES ('July',-1,-1,'GST','PST')"));
        // Counts from 0 to 49, which covers every remainder that expenseAccount can produce for a
        // bill.
        for (int i = 0; i < accountCount; ++i)
            db.Execute(
                QStringLiteral("INSERT INTO [Accounts] ([Name],[Type]) VALUES (?,'Expense')"),
                {expenseAccount(i)});
        for (int i = 1; i <= billCount; ++i) {
            // Even IDs are paid. Because account numbers follow the same parity, the 25 even
            // accounts hold paid bills alone and the 25 odd ones unpaid bills alone.
            const bool paid = i % 2 == 0;
            // Amount and tax add up to the total, 100 + 10 = 110. An unpaid bill gets an empty
            // Value in place of a payment date.
            db.Execute(QStringLiteral("INSERT INTO [Bill] ([ID],[Vendor],[Reference],[Date],"
                                      "[Amount],[GST],[TotalAmount],[Type],[Paid],[DatePaid],"
                                      "[AP-Account]) VALUES (?,?,?,?,100,10,110,0,?,?,?)"),
                       {i, QStringLiteral("VENDOR %1").arg(i), QStringLiteral("REF%1").arg(i),
                        dayOfYear(i), paid, paid ? dao::Value(dayOfYear(i)) : dao::Value(),
                        expenseAccount(i)});
            // The payment is dated three days after the bill, wrapping within the year: bill 362
            // is of 28 June 2025, and its payment falls on 1 July 2024. So every payment stays
            // inside the reported year.
            if (paid)
                db.Execute(QStringLiteral("INSERT INTO [Payments] ([ID],[Date],[Reference],"
                                          "[Amount]) VALUES (?,?,?,110)"),
                           {i, dayOfYear(i + 3), QStringLiteral("REF%1").arg(i)});
        }
        // Odd rows are payroll income and even rows other income, but both kinds carry the two
        // deductions, 20 and 5. With UNION 0 to 19 and TAX there are 21 deduction names.
        for (int i = 1; i <= incomeCount; ++i)
            db.Execute(QStringLiteral("INSERT INTO [Income] ([Date],[AP-Account],[AccountType],"
                                      "[Amount],[DeductionName1],[DeductionAmt1],"
                                      "[DeductionName2],[DeductionAmt2]) "
                                      "VALUES (?,?,'Income',100,'TAX',20,?,5)"),
                       {dayOfYear(i),
                        i % 2 ? QStringLiteral("Payroll Income") : QStringLiteral("Other Income"),
                        QStringLiteral("UNION %1").arg(i % 20)});
        // The total of 115 is 100 plus the two taxes of 10 and 5. The income row below repeats the
        // 115 and names the same invoice number, so invoice and payment agree.
        for (int i = 1; i <= documentCount; ++i) {
            db.Execute(
                QStringLiteral("INSERT INTO [tblInvoiceDetails] ([InvoiceNumber],[Date],"
                               "[Name],[Total],[ItemGST],[ItemProvTax],[TaxSystem],"
                               "[AP-Account],[Include],[Invisible],[InvoiceStatus],[Paid],"
                               "[DatePaid]) VALUES (?,?,?,115,10,5,'G','Sales',-1,0,-1,-1,?)"),
                {i, dayOfYear(i), QStringLiteral("CUSTOMER %1").arg(i), dayOfYear(i)});
            db.Execute(QStringLiteral("INSERT INTO [Income] ([Date],[AP-Account],[AccountType],"
                                      "[Amount],[InvoiceNumber],[Reference]) "
                                      "VALUES (?,'Sales','Income',115,?,?)"),
                       {dayOfYear(i), double(i), QString::number(i)});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

// The data is built once, on the first call. Every call runs use() again, since the expenses bench
// below points the same globals at another file.
const ReportsFolder& folder() {
    static const ReportsFolder made;
    made.use();
    return made;
}

// These are the first and last days that dayOfYear can give, written day first, while the rows
// store them year first. Change them along with dayOfYear.
const QString yearStart = QStringLiteral("01/07/2024");
const QString yearEnd = QStringLiteral("30/06/2025");

void BM_StatementOfAYear(benchmark::State& state) {
    folder();
    for (auto _ : state)
        PrintProfitAndLoss(yearStart, yearEnd, false, {});
}
BENCHMARK(BM_StatementOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LedgerOfEveryAccount(benchmark::State& state) {
    folder();
    // The window serves to collect the account names as the program itself would list them. That
    // work is done ahead of the loop and is not timed.
    frmReport window;
    window.Form_Load();
    window.FillLedgerAccounts();
    QStringList accounts;
    for (int entry = 0; entry < window.cboAccount->count(); ++entry)
        accounts << window.cboAccount->itemText(entry);
    for (auto _ : state)
        PrintGeneralLedger({}, yearStart, yearEnd, true, accounts);
    // Puts the number of accounts beside the time in the results, so that a run over a shorter
    // list can be noticed.
    state.counters["accounts"] = static_cast<double>(accounts.size());
}
BENCHMARK(BM_LedgerOfEveryAccount)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DeductionsOfAYear(benchmark::State& state) {
    folder();
    for (auto _ : state)
        PrintDeductionsReport(yearStart, yearEnd, {});
}
BENCHMARK(BM_DeductionsOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportWindowOpen(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        // A new window is built and destroyed in every pass, so both are timed with the load.
        frmReport window;
        window.Form_Load();
        benchmark::DoNotOptimize(window.cmbFinYear->count());
    }
}
BENCHMARK(BM_ReportWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// A hundred times a household's bills (100 000) over the suite's default
// chart of accounts, every kind of account among them: half paid in the
// year, one in fifty dated with the empty date.
class ExpensesFolder {
public:
    ExpensesFolder() {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 336), AccountsDBPath);
        // The default accounts have to be in the file before their names are read back below. The
        // list must not be empty, because its size is the divisor when bills are given their
        // accounts.
        AddDefaultAccounts(AccountsDBPath);
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        QStringList accounts;
        dao::Recordset chart = db.OpenRecordset(QStringLiteral("SELECT [Name] FROM [Accounts]"));
        for (; !chart.isEOF(); chart.MoveNext())
            accounts << chart[0].toString();
        // The names are now in memory, and the recordset is closed before the transaction with the
        // inserts begins.
        chart.Close();
        dao::DBEngine::Workspaces().BeginTrans();
        db.Execute(QStringLiteral("DELETE FROM [Setup]"));
        db.Execute(QStringLiteral("INSERT INTO [Setup] ([FiscalMonth]) VALUES ('July')"));
        for (int i = 1; i <= 100000; ++i) {
            const bool paid = i % 2 == 0;
            // Every fiftieth bill, 2 000 in all, gets the empty date. Those IDs are even, so these
            // bills are paid and still have a real payment date: bill 50 is dated 1900-01-01 but
            // paid on 20 August 2024.
            const QString day = i % 50 == 0 ? QStringLiteral("1900-01-01") : dayOfYear(i);
            // The amounts vary with the ID, but the total is always 100000 raw units above the
            // amount. Vendors repeat after 500 and accounts after the length of the chart.
            db.Execute(QStringLiteral("INSERT INTO [Bill] ([ID],[Vendor],[Date],[Amount],"
                                      "[TotalAmount],[Type],[Paid],[DatePaid],[AP-Account]) "
                                      "VALUES (?,?,?,?,?,0,?,?,?)"),
                       {i, QStringLiteral("VENDOR %1").arg(i % 500), day,
                        ::Currency::fromRaw(1000000 + i % 9999),
                        ::Currency::fromRaw(1100000 + i % 9999), paid,
                        paid ? dao::Value(dayOfYear(i)) : dao::Value(),
                        accounts[i % accounts.size()]});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    void use() const { useAccountsFile(dir_, "EXPENSES.MDB"); }

private:
    QTemporaryDir dir_;
};

void BM_ExpensesReportOfAQuarter(benchmark::State& state) {
    // Made when this bench first runs, so a run that leaves the bench out does not pay for the 100
    // 000 bills. The local name hides the folder() function here.
    static const ExpensesFolder folder;
    folder.use();
    // The three months lie inside the fiscal year of the bills, so the report has to pick its rows
    // from a larger set.
    for (auto _ : state)
        PrintIncomeExpenseReport(-1, QStringLiteral("01/01/2025"), QStringLiteral("31/03/2025"),
                                 {});
}
BENCHMARK(BM_ExpensesReportOfAQuarter)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace reports_bench
