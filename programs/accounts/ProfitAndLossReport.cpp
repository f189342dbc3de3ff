/*
 * Sums invoices, bills and other income into pairs of amounts, one for the chosen period and one
 * for the fiscal year up to its end, and prints them as a one-column statement with results set
 * further right. PrintProfitAndLoss reads the setup, builds one Ranges that the three collecting
 * functions share, and then prints from their results. Statement holds the layout; its title must
 * come first, as it starts the report and measures the page. The running totals grow as rows are
 * printed, so the order of the printing steps is also the order of the arithmetic.
 */
#include "programs/accounts/basExpensesReports.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/ReportQueries.h"
#include "shared/library/DateTexts.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <map>

namespace {

// Label and amount columns of the statement, in twips.
constexpr short Heading = 200;
// Detail rows are indented 300 further than headings and totals.
constexpr short Row = 500;
constexpr short PeriodAt = 6900;
constexpr short YearAt = 9900;
// Result amounts stand 1500 to the right of the row amounts in both columns: 6900 becomes 8400,
// and 9900 becomes 11400.
constexpr short ResultPeriodAt = 8400;
constexpr short ResultYearAt = 11400;

// Used twice: matched against a document's AP-Account to pick out service sales, and printed as
// that row's label. Changing the text changes which documents are counted there.
const QString ServiceSales = QStringLiteral("Sales - Service and Repairs");

// An amount for the period and for the fiscal year to date.
struct Sums {
    Currency period;
    Currency yearToDate;

    Sums& operator+=(const Sums& other) {
        period += other.period;
        yearToDate += other.yearToDate;
        return *this;
    }
    // The two columns are subtracted independently, and either may go below zero.
    Sums operator-(const Sums& other) const {
        return {period - other.period, yearToDate - other.yearToDate};
    }
};

// The period and the fiscal year to date: a row's date decides which of
// the two sums its amount enters (the year always, when it is in range).
struct Ranges {
    // All three days are inclusive, and yearStart is worked out from the period's first day, not
    // its last.
    QDate yearStart;
    QDate from;
    QDate to;

    // With a year start of 1 July and a period of 1 October to 31 December, a row of 15 August
    // enters the year alone, one of 10 November enters both sums, and one of 5 January enters
    // neither. A null date adds nothing, which billFigures relies on to keep unpaid bills out.
    void add(Sums& sums, const dao::Value& date, Currency amount) const {
        if (date.isNull())
            return;
        // The time of day is dropped, so a row late on the last day still compares as that day.
        const QDate day = date.toDate().date();
        if (day < yearStart || day > to)
            return;
        sums.yearToDate += amount;
        if (day >= from)
            sums.period += amount;
    }
};

// Gives the map keys. Bills and the Accounts table may spell a name in different case, and both
// sides must be folded for the lookup in PrintProfitAndLoss to match.
QString folded(const dao::Value& name) {
    return name.toString().toCaseFolded();
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Sales and service hold what is left of each document after the taxes that have their own row;
// adding all four gives the documents' totals again.
struct SalesFigures {
    Sums sales;
    Sums service;
    Sums firstTax;
    Sums secondTax;
};

// The finalised, included, visible documents paid in the year to date, by
// their payment date. A tax with its own row is taken out of the sales row,
// so each document's Total counts once in TOTAL SALES.
SalesFigures salesFigures(const dao::Database& db, const Ranges& ranges, bool firstTaxOn,
                          bool secondTaxOn) {
    // Columns are read below by their place in this SELECT, from 0 for Total to 8 for DatePaid.
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [Total], [ItemGST], [OtherGST], [ItemProvTax], [OtherTax], "
                       "[TaxSystem], [Credit], [AP-Account], [DatePaid] FROM [tblInvoiceDetails] "
                       "WHERE [Include] = True AND [Invisible] = False AND [InvoiceStatus] = True "
                       "AND [Paid] = True AND [DatePaid]") +
            Between(VbDate::fromDate(ranges.yearStart), VbDate::fromDate(ranges.to)),
        dao::dbOpenSnapshot);
    RefreshDbCache();
    SalesFigures figures;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const dao::Value paid = rows[8];
        // Taxes are split off for documents under tax system G that are not credits. Other
        // documents go into the sales or service row with their whole total.
        const bool taxed = same(rows[5].toString(), QStringLiteral("G")) && !IsYes(rows[6]);
        Currency sale = AmountOf(rows[0]);
        // A total of 115 with a first tax of 8 + 2 and a second of 5 gives rows of 100, 10 and 5
        // when both taxes are on. With the second switched off its 5 stays in the sale, making 105
        // and 10, so the sum is 115 in both cases.
        if (taxed && firstTaxOn) {
            const Currency tax = AmountOf(rows[1]) + AmountOf(rows[2]);
            ranges.add(figures.firstTax, paid, tax);
            sale -= tax;
        }
        if (taxed && secondTaxOn) {
            const Currency tax = AmountOf(rows[3]) + AmountOf(rows[4]);
            ranges.add(figures.secondTax, paid, tax);
            sale -= tax;
        }
        // Each document lands in one of the two rows, never both; an account other than the
        // service one counts as plain sales.
        ranges.add(same(rows[7].toString(), ServiceSales) ? figures.service : figures.sales, paid,
                   sale);
    }
    return figures;
}

struct BillFigures {
    Sums costOfGoods;
    Sums firstTaxPaid;
    Sums secondTaxPaid;
    std::map<QString, Sums> byAccount; // by the account's name, case folded
};

// The bills of the year to date: purchases and taxes by payment date, the
// expense accounts by payment date (trading) or by bill date (plain).
BillFigures billFigures(const dao::Database& db, const Ranges& ranges, bool trading) {
    // One range text serves both date conditions of the query, so they cannot drift apart.
    const QString range = Between(VbDate::fromDate(ranges.yearStart), VbDate::fromDate(ranges.to));
    // A bill is fetched when either date lies in the year to date, because different figures go by
    // different dates. One fetched for its bill date alone may have a payment date outside the
    // range; Ranges::add drops it from the sums that go by payment.
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [AP-Account], [Amount], [GST], [OtherTax], [Paid], [DatePaid], "
                       "[Date] FROM [Bill] WHERE ([Paid] = True AND [DatePaid]") +
            range + QStringLiteral(") OR [Date]") + range,
        dao::dbOpenSnapshot);
    RefreshDbCache();
    BillFigures figures;
    const dao::Value none;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString account = folded(rows[0]);
        const Currency amount = AmountOf(rows[1]);
        const Currency firstTax = AmountOf(rows[2]);
        const Currency secondTax = AmountOf(rows[3]);
        // A bill not marked paid gets a null date even if DatePaid holds something, so it stays
        // out of every sum that goes by payment.
        const dao::Value paid = IsYes(rows[4]) ? rows[5] : none;
        if (account == QLatin1String("purchases"))
            ranges.add(figures.costOfGoods, paid, amount);
        // Taxes at or below zero are passed over, so they do not reduce the tax paid.
        if (firstTax > Currency())
            ranges.add(figures.firstTaxPaid, paid, firstTax);
        if (secondTax > Currency())
            ranges.add(figures.secondTaxPaid, paid, secondTax);
        // For a bill dated 20 March and paid on 5 April, a trading statement for April counts the
        // expense in the period, while a plain one counts it in the year alone, provided the
        // fiscal year had begun by then. The index creates the account's entry even when no amount
        // is added; such an entry of zeros prints nothing later.
        ranges.add(figures.byAccount[account], trading ? paid : rows[6], amount);
    }
    return figures;
}

// Other income by account, in name order: the accounts with income rows in
// the year to date, each with all its rows; rows booked against an invoice
// are left out, as the sales rows count them.
std::map<QString, std::pair<QString, Sums>> otherIncome(const dao::Database& db,
                                                        const Ranges& ranges) {
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [AP-Account], [AccountType], [Amount], [Date], [InvoiceNumber] "
                       "FROM [Income] WHERE [Date]") +
            Between(VbDate::fromDate(ranges.yearStart), VbDate::fromDate(ranges.to)),
        dao::dbOpenSnapshot);
    std::map<QString, std::pair<QString, Sums>> accounts;
    std::map<QString, bool> listed;
    for (; !rows.isEOF(); rows.MoveNext()) {
        // Rows that RecordInvoicePayment writes carry their invoice's number. Counting them here
        // as well would add the same money twice, once through the document's total and once
        // through its payment.
        if (NumberOf(rows[4]) != 0)
            continue;
        const QString key = folded(rows[0]);
        // Spellings that differ in case share one entry, shown under the first name met that is
        // not empty.
        auto& [name, sums] = accounts[key];
        if (name.isEmpty())
            name = rows[0].toString();
        ranges.add(sums, rows[3], AmountOf(rows[2]));
        // One row of type Income is enough to list the account, and its rows of other types then
        // count as well. An account without such a row is removed at the end.
        if (same(rows[1].toString(), QStringLiteral("Income")))
            listed[key] = true;
    }
    // Done after the loop because the qualifying row may come after others of the same account.
    std::erase_if(accounts, [&](const auto& entry) { return !listed.contains(entry.first); });
    return accounts;
}

// Lays out the statement on the page. The print position, font and colour belong to the report, so
// most methods are static; an instance keeps the title's wording and the right edge. In the print
// calls a last argument of 1 ends the line and 0 stays on it.
class Statement {
public:
    explicit Statement(bool trading) : trading_(trading) {}

    // Must run before fullRule, which draws to the right edge measured here, and before any other
    // printing, since it starts the report.
    void title(const QString& from, const QString& to) {
        StartReport(QStringLiteral("Arial"), 9, 1, 1);
        ReportBold(1);
        right_ = static_cast<short>(GetScaleWidth() - 12);
        ReportFontSize(12);
        const short middle = static_cast<short>(GetScaleWidth() / 2);
        PrintStringAt(middle, QStringLiteral("C"),
                      (trading_ ? QStringLiteral("PROFIT AND LOSS STATEMENT - Trading - ")
                                : QStringLiteral("PROFIT AND LOSS STATEMENT - ")) +
                          from + QStringLiteral(" to ") + to,
                      1);
        PrintStringAt(middle, QStringLiteral("C"), GetSetupValue(QStringLiteral("TradingName")), 1);
        fullRule();
        down();
        ReportFontSize(11);
        ReportBold(1);
        PrintStringAt(PeriodAt, QStringLiteral("R"), QStringLiteral("PERIOD"), 0);
        PrintStringAt(YearAt, QStringLiteral("R"), QStringLiteral("YEAR"), 1);
        PrintStringAt(PeriodAt, QStringLiteral("R"), QStringLiteral("TO DATE"), 0);
        PrintStringAt(YearAt, QStringLiteral("R"), QStringLiteral("TO DATE"), 1);
        down();
        fullRule();
        down();
        ReportFontSize(9);
        // Sets the colour to black for the rows that follow.
        SetForeColor(0);
    }

    static void heading(const QString& text) {
        ReportBold(1);
        PrintStringAt(Heading, QStringLiteral("L"), text, 1);
        ReportBold(0);
    }
    // Both amounts are printed whatever their sign, zero included, unlike in expense.
    static void row(short x, const QString& label, const Sums& sums) {
        PrintStringAt(x, QStringLiteral("L"), label, 0);
        PrintMoneyAt(PeriodAt, QStringLiteral("R"), sums.period, 0);
        PrintMoneyAt(YearAt, QStringLiteral("R"), sums.yearToDate, 1);
    }
    // A result row: the label in bold, its amounts further right.
    static void result(const QString& label, const Sums& sums) {
        ReportBold(1);
        PrintStringAt(Heading, QStringLiteral("L"), label, 0);
        ReportBold(0);
        PrintMoneyAt(ResultPeriodAt, QStringLiteral("R"), sums.period, 0);
        PrintMoneyAt(ResultYearAt, QStringLiteral("R"), sums.yearToDate, 1);
    }
    // An expense row prints only its amounts above 0, and only those count.
    static void expense(short x, const QString& label, const Sums& sums, Sums& total) {
        // Each column is judged by itself: with -20 for the period and 150 for the year, the row
        // shows just the 150 and the period's total is unchanged. With neither above 0 the whole
        // row is left out.
        if (sums.period <= Currency() && sums.yearToDate <= Currency())
            return;
        PrintStringAt(x, QStringLiteral("L"), label, 0);
        if (sums.period > Currency()) {
            PrintMoneyAt(PeriodAt, QStringLiteral("R"), sums.period, 0);
            total.period += sums.period;
        }
        if (sums.yearToDate > Currency()) {
            PrintMoneyAt(YearAt, QStringLiteral("R"), sums.yearToDate, 0);
            total.yearToDate += sums.yearToDate;
        }
        // The line is ended separately because either amount may be missing, so neither print call
        // can be relied on to end it.
        LPrint(QStringLiteral("\r\n"));
    }

    static void down() { SetCurrentY(GetCurrentY() + 50); }
    // The third value is a length, not an end position, so the rule starts at Heading and reaches
    // right_.
    void fullRule() const { DrawLineStep(Heading, y(), static_cast<short>(right_ - Heading), 0); }
    // Rules under the two amount columns, between gaps.
    static void columnRules(short first = 5700, short second = 8700) {
        down();
        DrawLineStep(first, y(), 1200, 0);
        DrawLineStep(second, y(), 1200, 0);
        down();
    }

private:
    static short y() { return static_cast<short>(GetCurrentY()); }

    bool trading_;
    short right_ = 0;
};

} // namespace

void PrintProfitAndLoss(const QString& fromText, const QString& toText, bool trading,
                        const QString& /*title*/) {
    // Without a printer nothing is read and no report is started.
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        // The setup keeps these switches as text; anything but exactly True counts as off.
        const bool firstTaxOn = GetSetupValue(QStringLiteral("GST")) == QLatin1String("True");
        const bool secondTaxOn = GetSetupValue(QStringLiteral("PST")) == QLatin1String("True");
        const QString firstTaxName = GetSetupValue(QStringLiteral("TAXNAME1"));
        const QString secondTaxName = GetSetupValue(QStringLiteral("TAXNAME2"));
        const VbDate from = vb::CDate(fromText);
        // Every collecting function gets these same ranges, so the columns cover the same days in
        // each row.
        const Ranges ranges{FiscalYearToDateStart(from).date(), from.date(),
                            vb::CDate(toText).date()};
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        const SalesFigures sales = salesFigures(db, ranges, firstTaxOn, secondTaxOn);
        const BillFigures bills = billFigures(db, ranges, trading);
        const auto incomeAccounts = otherIncome(db, ranges);
        dao::Recordset expenseAccounts =
            db.OpenRecordset(QStringLiteral("SELECT [Name] FROM [Accounts] WHERE [Type] = "
                                            "'Expense' ORDER BY [Name] ;"),
                             dao::dbOpenSnapshot);

        Statement statement(trading);
        statement.title(fromText, toText);
        Statement::heading(QStringLiteral("INCOME"));
        PrintStringAt(Heading, QStringLiteral("L"), QStringLiteral("Sales"), 1);
        // Collects what the rows print. With sales of 100, taxes of 10 and 5, and other income of
        // 20, it stands at 115 for TOTAL SALES and at 135 for TOTAL INCOME.
        Sums income;
        for (const auto& [label, sums] :
             {std::pair{QStringLiteral("Sales"), sales.sales}, {ServiceSales, sales.service}}) {
            Statement::row(Row, label, sums);
            income += sums;
        }
        // The tax row and its share of the total depend on the same switch that made salesFigures
        // take the tax out of the sale; testing something else here would lose the tax or count it
        // twice.
        if (firstTaxOn) {
            Statement::row(Heading, firstTaxName + QStringLiteral(" - Receivable"), sales.firstTax);
            income += sales.firstTax;
        }
        if (secondTaxOn) {
            Statement::row(Heading, secondTaxName + QStringLiteral(" - Receivable"),
                           sales.secondTax);
            income += sales.secondTax;
            Statement::columnRules();
        }
        // Has to be printed before the other income is added to the same variable.
        Statement::row(Heading, QStringLiteral("TOTAL SALES"), income);
        PrintStringAt(Heading, QStringLiteral("L"), QStringLiteral("OTHER INCOME - ex tax"), 1);
        for (const auto& [key, account] : incomeAccounts) {
            Statement::row(Row, account.first, account.second);
            income += account.second;
        }
        // Printed among the income rows but not added to income; it is taken off once, in the
        // profit below.
        Statement::row(Heading,
                       trading ? QStringLiteral("Cost Of Goods") : QStringLiteral("Purchases"),
                       bills.costOfGoods);
        Statement::columnRules();
        Statement::row(Heading, QStringLiteral("TOTAL - Cost Of Goods"), bills.costOfGoods);
        Statement::columnRules();
        ReportBold(1);
        Statement::columnRules();
        Statement::row(Heading, QStringLiteral("TOTAL INCOME"), income);
        // Continuing the figures above, 135 less purchases of 50 gives a profit of 85.
        const Sums profit = income - bills.costOfGoods;
        Statement::result(QStringLiteral("TOTAL PROFIT"), profit);
        LPrint(QStringLiteral("\r\n"));
        LPrint(QStringLiteral("\r\n"));

        Statement::heading(QStringLiteral("EXPENSES"));
        PrintStringAt(Heading, QStringLiteral("L"), QStringLiteral("GENERAL - ex tax"), 1);
        Sums expenses;
        // The Accounts table sets both the choice and the order of the rows: a bill whose account
        // is not of type Expense there gets no row here, and an account without bills is skipped.
        for (; !expenseAccounts.isEOF(); expenseAccounts.MoveNext()) {
            const auto found = bills.byAccount.find(folded(expenseAccounts[0]));
            if (found != bills.byAccount.end())
                Statement::expense(Row, expenseAccounts[0].toString(), found->second, expenses);
        }
        if (firstTaxOn) {
            Statement::expense(Heading, firstTaxName + QStringLiteral(" - Payable"),
                               bills.firstTaxPaid, expenses);
            if (secondTaxOn)
                Statement::expense(Heading, secondTaxName + QStringLiteral(" - Payable"),
                                   bills.secondTaxPaid, expenses);
        }
        Statement::columnRules();
        Statement::result(QStringLiteral("TOTAL EXPENSES"), expenses);
        // These rules lie under the result columns instead of the row columns.
        Statement::columnRules(7300, 10300);
        // Expenses hold just the amounts that were printed. A profit of 85 less expenses of 30
        // leaves 55; a loss comes out negative.
        Statement::result(QStringLiteral("NET PROFIT/(LOSS)"), profit - expenses);
        Statement::down();
        statement.fullRule();
        Statement::down();
        ReportFontSize(11);
        PrintStringAt(Heading, QStringLiteral("L"), QStringLiteral("END REPORT"), 0);
        ReportFontSize(7);
        PrintStringAt(ResultYearAt, QStringLiteral("R"), ClosingNotice, 1);
        // Closed this late because the expense accounts are still read from the database while the
        // page is being printed.
        db.Close();
        EndReport();
    });
}
