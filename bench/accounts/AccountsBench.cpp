// The accounts program over 50 000 bills, each paid once, 5 000 of them
// still unpaid, and 50 000 payroll incomes with deductions: the expenses
// window to its first bill, a move to the next bill, a search for the last
// vendor, the bill payment window's list, and the income window to its first
// record with its deduction names.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/frmIncome.h"
#include "programs/accounts/frmPayBill.h"
#include "programs/accounts/frmVelmoExpenses.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Bills 1 to 45000 are the paid ones and 45001 to 50000 the unpaid, since the fill leaves the last
// unpaidCount IDs open. Keep unpaidCount at or below billCount.
constexpr int billCount = 50000;
constexpr int unpaidCount = 5000;

// Pads the number to five digits, so vendors sort as text in the same order as their IDs:
// vendor(42) is "VENDOR 00042" and vendor(50000) comes last. A billCount of six digits would break
// that order.
QString vendor(int i) {
    return QStringLiteral("VENDOR %1").arg(i, 5, 10, QChar('0'));
}

class AccountsFolder {
public:
    AccountsFolder() {
        // The program folder is set before the paths are built from it, and both paths before
        // CreateDatabase and fill() use them.
        UseProgramFolder(dir_.path());
        AccountsDateDisplay = ShortDateFormat;
        AccountsDBPath = programFile(QStringLiteral("ACCOUNTS.MDB"));
        ContactsDBPath = programFile(QStringLiteral("CONTACTS.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 336), AccountsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        // One transaction holds all 145 000 inserts (50 000 bills, 45 000 payments, 50 000
        // incomes), so they are not committed one by one.
        dao::DBEngine::Workspaces().BeginTrans();
        for (int i = 1; i <= billCount; ++i) {
            const bool unpaid = i > billCount - unpaidCount;
            db.Execute(QStringLiteral("INSERT INTO [Bill] ([ID],[Vendor],[Reference],[Date],"
                                      "[TotalAmount],[Type],[Paid],[AP-Account]) "
                                      "VALUES (?,?,?,?,?,0,?,'Rent')"),
                       {i, vendor(i), QStringLiteral("REF%1").arg(i), QStringLiteral("2020-01-01"),
                        110.0, !unpaid});
            // A payment carries the ID of its bill and the bill's full total of 110.
            if (!unpaid)
                db.Execute(QStringLiteral("INSERT INTO [Payments] ([ID],[Amount],[Vendor]) "
                                          "VALUES (?,110,?)"),
                           {i, vendor(i)});
            // The first deduction is TAX on every row and the second runs from UNION 0 to UNION
            // 49, which gives 51 different deduction names in all.
            db.Execute(QStringLiteral("INSERT INTO [Income] ([ID],[Vendor],[Date],[AP-Account],"
                                      "[Amount],[TotalAmount],[DeductionName1],[DeductionAmt1],"
                                      "[DeductionName2],[DeductionAmt2]) "
                                      "VALUES (?,?,?,'Payroll Income',100,100,'TAX',20,?,5)"),
                       {i, vendor(i), QStringLiteral("2020-01-01"),
                        QStringLiteral("UNION %1").arg(i % 50)});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

// The folder is filled on the first call and shared by the later ones. Each bench calls this ahead
// of its loop, so the fill is not timed.
AccountsFolder& folder() {
    static AccountsFolder made;
    return made;
}

void BM_ExpensesWindowToFirstBill(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmVelmoExpenses window;
        window.Form_Load();
        // The text is read and handed to DoNotOptimize so that the compiler must treat the loaded
        // ID as used.
        benchmark::DoNotOptimize(window.lblID->text());
    }
}
BENCHMARK(BM_ExpensesWindowToFirstBill)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExpensesMoveToNextBill(benchmark::State& state) {
    folder();
    frmVelmoExpenses window;
    window.Form_Load();
    // The first write after the fill folds the fill's journal into the file.
    window.BILLDATA->MoveNext();
    // Returns to the first bill, where the timed loop expects to start with a forward move.
    window.BILLDATA->MovePrevious();
    // The loop swings between the first two bills, so it cannot run off the end however many
    // passes the library chooses.
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            window.BILLDATA->MoveNext();
        else
            window.BILLDATA->MovePrevious();
        forward = !forward;
    }
}
BENCHMARK(BM_ExpensesMoveToNextBill)->Unit(benchmark::kMillisecond);

void BM_ExpensesSearchForTheLastVendor(benchmark::State& state) {
    folder();
    frmVelmoExpenses window;
    window.Form_Load();
    for (auto _ : state) {
        // Every search sets out from the first bill, while the vendor sought belongs to the bill
        // with the highest ID.
        window.BILLDATA->MoveFirst();
        window.txtSearch->setText(vendor(billCount));
    }
}
BENCHMARK(BM_ExpensesSearchForTheLastVendor)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PayBillWindowList(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        // Building and destroying the window count in the time along with the load.
        frmPayBill window;
        window.Form_Load();
    }
}
BENCHMARK(BM_PayBillWindowList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IncomeWindowToFirstRecord(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmIncome window;
        window.Form_Load();
        benchmark::DoNotOptimize(window.lblID->text());
    }
}
BENCHMARK(BM_IncomeWindowToFirstRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
