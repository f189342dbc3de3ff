#include "programs/accounts/basExpensesReports.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/ReportPeriods.h"
#include "programs/accounts/ReportQueries.h"
#include "shared/library/DateTexts.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

// A rule across the page 0.5 below the line; the next text starts 1 below.
void ruleAcross() {
    DrawRule();
    SetCurrentY(GetCurrentY() + 0.5F);
}

struct PeriodSums {
    Currency period;
    Currency yearToDate;
};

bool tableExists(const dao::Database& db, const QString& table) {
    return TableHasColumn(db, table, QStringLiteral("Date"));
}

// The sum of a row's Amount where condition holds, in ten-thousandths as a
// Currency keeps them, so the sum is exact whatever the rows' count.
QString sumWhere(const QString& condition) {
    return QStringLiteral("SUM(CASE WHEN ") + condition +
           QStringLiteral(" THEN CAST(ROUND([Amount] * 10000) AS INTEGER) END)");
}

Currency sumOf(const dao::Value& tenThousandths) {
    return tenThousandths.isNull() ? Currency() : Currency::fromRaw(tenThousandths.toLong());
}

// Each account of the list, by name, with what its row needs of the bills
// and the income rows, summed for every account in one pass over each
// table instead of a pass an account: an expense account's paid bills of
// type 0 by the day they were paid; any other account's rows that hold the
// empty date. An account and its rows match as the engine compares names.
struct AccountRow {
    QString name;
    QString type;
    PeriodSums expense;
    PeriodSums other;
};

// The bills' sums by account; days gets the days they compare with, in
// order. Each bill is read once, in the table's order, and each of its dates
// read once: LIMIT keeps that pass apart from the grouping, which would
// otherwise read the dates again in every sum. Only the bills some sum takes
// are sorted, by the account's name byte for byte (cheaper than comparing
// names ignoring case); the sums of each spelling are then summed by
// account. A walk of the account index would read each bill out of its place.
QString billSums(VbDate from, VbDate to, VbDate yearStart, const QString& undated,
                 dao::Params& days) {
    // [PaidOn] is already the engine's date text: compared with the days as
    // they are, as the date columns are.
    const auto paidFrom = [&](VbDate first) -> QString {
        days.push_back(VbDate::fromDate(first.date()));
        days.push_back(VbDate::fromDate(to.date()));
        return QStringLiteral("[PaidOn] >= ? AND [PaidOn] <= ?");
    };
    const QString billDays =
        QStringLiteral("SELECT [AP-Account] AS [Account], [Paid], [Amount], CASE WHEN [Paid] = "
                       "True THEN JETDATE([DatePaid]) END AS [PaidOn], ") +
        undated + QStringLiteral(" AS [Undated] FROM [Bill] WHERE [Type] = 0 LIMIT -1");
    QString sql = QStringLiteral("SELECT [Account], SUM([Period]) AS [Period], SUM([YearToDate]) "
                                 "AS [YearToDate], SUM([PaidUndated]) AS [PaidUndated], "
                                 "SUM([Undated]) AS [Undated] FROM (SELECT [Account], ");
    sql += sumWhere(paidFrom(from)) + QStringLiteral(" AS [Period], ");
    sql += sumWhere(paidFrom(yearStart)) + QStringLiteral(" AS [YearToDate], ") +
           sumWhere(QStringLiteral("[Paid] = True AND [Undated]")) +
           QStringLiteral(" AS [PaidUndated], ") + sumWhere(QStringLiteral("[Undated]")) +
           QStringLiteral(" AS [Undated] FROM (") + billDays + QStringLiteral(") WHERE (");
    sql += paidFrom(std::min(from, yearStart)) +
           QStringLiteral(") OR [Undated] GROUP BY [Account] COLLATE BINARY) GROUP BY [Account]");
    return sql;
}

std::vector<AccountRow> accountRows(const dao::Database& db, VbDate from, VbDate to,
                                    VbDate yearStart) {
    const QString undated =
        QStringLiteral("[Date]") + Between(vb::DateSerial(1900, 1, 1), vb::DateSerial(1900, 1, 1));
    dao::Params days;
    const QString bills = billSums(from, to, yearStart, undated, days);
    const QString income = QStringLiteral("SELECT [AP-Account] AS [Account], ") +
                           sumWhere(undated) +
                           QStringLiteral(" AS [Undated] FROM [Income] WHERE ") + undated +
                           QStringLiteral(" GROUP BY [AP-Account]");
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [Accounts].[Name], [Accounts].[Type], [B].[Period], "
                       "[B].[YearToDate], [B].[PaidUndated], [B].[Undated], [I].[Undated] "
                       "FROM ([Accounts] LEFT JOIN (") +
            bills + QStringLiteral(") AS [B] ON [B].[Account] = [Accounts].[Name]) LEFT JOIN (") +
            income +
            QStringLiteral(") AS [I] ON [I].[Account] = [Accounts].[Name] ORDER BY "
                           "[Accounts].[Name]"),
        dao::dbOpenSnapshot, days);
    RefreshDbCache();
    std::vector<AccountRow> accounts;
    for (; !rows.isEOF(); rows.MoveNext()) {
        AccountRow row{
            rows[0].toString(), rows[1].toString(), {sumOf(rows[2]), sumOf(rows[3])}, {}};
        const Currency paidUndated = sumOf(rows[4]);
        if (row.type == QLatin1String("Income"))
            row.other = {sumOf(rows[6]), sumOf(rows[6])};
        else if (row.type == QLatin1String("Liability"))
            row.other = {paidUndated, sumOf(rows[5])};
        else
            row.other = {paidUndated, paidUndated};
        accounts.push_back(std::move(row));
    }
    return accounts;
}

// The petty cash account, when its table is there, sums its own payments
// less its deposits.
std::optional<PeriodSums> pettyCashSums(const dao::Database& db, const QString& account,
                                        VbDate from, VbDate to, VbDate yearStart) {
    if (account != QLatin1String("Petty Cash Account") ||
        !tableExists(db, QStringLiteral("tblPettyCashAccount")))
        return std::nullopt;
    const QString payments =
        QStringLiteral("SELECT [Payment] FROM [tblPettyCashAccount] WHERE [Date]");
    const QString deposits =
        QStringLiteral("SELECT [Deposit] FROM [tblPettyCashAccount] WHERE [Date]");
    const Currency paidInYear = CurrencySum(db, payments + Between(yearStart, to));
    return PeriodSums{Currency() - CurrencySum(db, payments + Between(from, to)),
                      paidInYear - CurrencySum(db, deposits + Between(yearStart, to))};
}

struct Totals {
    Currency period;
    Currency yearToDate;
};

// One account's line, left out when neither sum is above 0; only sums above
// 0 print and count.
void printRow(short labelX, const QString& label, const QString& type, const PeriodSums& sums,
              Totals& totals) {
    if (sums.period <= Currency() && sums.yearToDate <= Currency())
        return;
    PrintStringAt(labelX, QStringLiteral("L"), label, 0);
    PrintStringAt(85, QStringLiteral("L"), type, 0);
    if (sums.period > Currency()) {
        PrintMoneyAt(165, QStringLiteral("R"), sums.period, 0);
        totals.period += sums.period;
    }
    if (sums.yearToDate > Currency()) {
        PrintMoneyAt(200, QStringLiteral("R"), sums.yearToDate, 0);
        totals.yearToDate += sums.yearToDate;
    }
    LPrint(QStringLiteral("\r\n"));
}

void printHeadings(bool expenses, VbDate from, VbDate to) {
    StartReport(QStringLiteral("Arial"), 10, 6, 1);
    ReportBold(1);
    ReportFontSize(12);
    PrintStringAt(
        static_cast<short>(GetScaleWidth() / 2), QStringLiteral("C"),
        (expenses ? QStringLiteral("EXPENSE REPORT - ") : QStringLiteral("INCOME REPORT - ")) +
            vb::Format(from, AccountsDateDisplay) + QStringLiteral(" to ") +
            vb::Format(to, AccountsDateDisplay),
        1);
    SetCurrentY(GetCurrentY() + 0.5F);
    ReportFontSize(11);
    PrintStringAt(165, QStringLiteral("R"), QStringLiteral("PERIOD"), 0);
    PrintStringAt(200, QStringLiteral("R"), QStringLiteral("YEAR"), 1);
    PrintStringAt(3, QStringLiteral("L"), QStringLiteral("ACCOUNT NAME"), 0);
    PrintStringAt(85, QStringLiteral("L"), QStringLiteral("ACCOUNT TYPE"), 0);
    PrintStringAt(165, QStringLiteral("R"), QStringLiteral("TO DATE"), 0);
    PrintStringAt(200, QStringLiteral("R"), QStringLiteral("TO DATE"), 1);
    ruleAcross();
    SetForeColor(0);
    ReportBold(0);
}

void printTotalsAndEnd(const Totals& totals) {
    ruleAcross();
    ReportBold(1);
    PrintStringAt(85, QStringLiteral("L"), QStringLiteral("TOTALS"), 0);
    PrintMoneyAt(165, QStringLiteral("R"), totals.period, 0);
    PrintMoneyAt(200, QStringLiteral("R"), totals.yearToDate, 1);
    ruleAcross();
    ruleAcross();
    ReportBold(0);
    PrintStringAt(5, QStringLiteral("L"), QStringLiteral("END REPORT"), 0);
    ReportFontSize(7);
    PrintStringAt(200, QStringLiteral("R"), ClosingNotice, 1);
}

constexpr int Slots = 10;
constexpr short LeftMargin = 1200;

struct DeductionRow {
    VbDate date;
    Currency amount;
};

// One deduction name as first written, with its rows slot by slot.
struct Deduction {
    QString name;
    std::array<std::vector<DeductionRow>, Slots> slots;
};

// The deductions of the period's income rows by name, names compared
// without regard to case as the database compares text, in name order.
std::map<QString, Deduction> deductionsOf(const dao::Database& db, VbDate from, VbDate to) {
    QStringList fields;
    for (int slot = 1; slot <= Slots; ++slot)
        fields << QStringLiteral("[DEDUCTIONNAME%1], [DEDUCTIONAMT%1]").arg(slot);
    dao::Recordset rows =
        db.OpenRecordset(QStringLiteral("SELECT [DATE], ") + fields.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM [INCOME] WHERE [DATE]") + Between(from, to) +
                             QStringLiteral(" ORDER BY [DATE]"),
                         dao::dbOpenSnapshot);
    RefreshDbCache();
    std::map<QString, Deduction> deductions;
    for (; !rows.isEOF(); rows.MoveNext())
        for (int slot = 0; slot < Slots; ++slot) {
            const QString name = rows[1 + 2 * slot].toString();
            if (name.isEmpty())
                continue;
            Deduction& deduction = deductions[name.toCaseFolded()];
            if (deduction.name.isEmpty() || name < deduction.name)
                deduction.name = name;
            deduction.slots[slot].push_back({rows[0].toDate(), AmountOf(rows[2 + 2 * slot])});
        }
    return deductions;
}

class DeductionsPage {
public:
    DeductionsPage(VbDate from, VbDate to) : from_(from), to_(to) {
        StartReport(QStringLiteral("Arial"), 9, 1, 1);
        ReportBold(1);
        width_ = static_cast<short>(GetScaleWidth());
        heading();
    }

    // Counts a line; the 49th starts a new page under the heading.
    void countLine() {
        if (++lines_ < 49)
            return;
        lines_ = 1;
        StartNewPage();
        SetCurrentY(50);
        heading();
    }
    void ruleBetweenGaps() {
        SetCurrentY(GetCurrentY() + 50);
        marginRule();
        SetCurrentY(GetCurrentY() + 50);
    }

private:
    void marginRule() const {
        DrawLineStep(LeftMargin, static_cast<short>(GetCurrentY()),
                     static_cast<short>(width_ - 2 * LeftMargin), 0);
    }
    void heading() {
        ReportFontSize(12);
        PrintStringAt(static_cast<short>(width_ / 2), QStringLiteral("C"),
                      QStringLiteral("PAYROLL DEDUCTIONS REPORT - ") +
                          vb::Format(from_, AccountsDateDisplay) + QStringLiteral(" to ") +
                          vb::Format(to_, AccountsDateDisplay),
                      1);
        ReportFontSize(9);
        marginRule();
        SetCurrentY(GetCurrentY() + 50);
        ReportFontSize(11);
        ReportBold(1);
        PrintStringAt(LeftMargin, QStringLiteral("L"), QStringLiteral("DEDUCTION"), 0);
        PrintStringAt(5900, QStringLiteral("L"), QStringLiteral("P/E"), 0);
        PrintStringAt(8500, QStringLiteral("R"), QStringLiteral("AMOUNT"), 0);
        PrintStringAt(10000, QStringLiteral("R"), QStringLiteral("TOTAL"), 1);
        ruleBetweenGaps();
        ReportFontSize(9);
        SetForeColor(0);
        ReportBold(0);
    }

    VbDate from_;
    VbDate to_;
    short width_ = 0;
    short lines_ = 0;
};

// One name's rows, slot after slot, with the running total beside the last
// row of each slot while it is above 0; returns the name's total.
Currency printDeduction(DeductionsPage& page, const Deduction& deduction) {
    PrintStringAt(1500, QStringLiteral("L"), deduction.name, 0);
    Currency total;
    for (const std::vector<DeductionRow>& rows : deduction.slots) {
        float lastLine = 0;
        for (const DeductionRow& row : rows) {
            page.countLine();
            PrintStringAt(5900, QStringLiteral("L"), vb::Format(row.date, AccountsDateDisplay), 0);
            lastLine = GetCurrentY();
            PrintMoneyAt(8500, QStringLiteral("R"), row.amount, 1);
            total += row.amount;
        }
        if (total > Currency()) {
            if (!rows.empty()) {
                SetCurrentY(lastLine);
                PrintMoneyAt(10000, QStringLiteral("R"), total, 1);
            }
            page.countLine();
        }
    }
    page.ruleBetweenGaps();
    return total;
}

} // namespace

QString Between(VbDate from, VbDate to) {
    return QStringLiteral(" BETWEEN ") + JetDate(from) + QStringLiteral(" AND ") + JetDate(to);
}

VbDate FiscalYearToDateStart(VbDate day) {
    return VbDate::fromDate(YearToDateStart(
        IsJulyFiscalYear(GetSetupValue(QStringLiteral("FiscalMonth"))), day.date()));
}

double NumberOf(const dao::Value& value) {
    return value.isNull() ? 0 : value.toDouble();
}

bool IsYes(const dao::Value& value) {
    return !value.isNull() && value.toBool();
}

Currency CurrencySum(const dao::Database& db, const QString& sql, const dao::Params& params) {
    dao::Recordset rows = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
    RefreshDbCache();
    Currency sum;
    for (; !rows.isEOF(); rows.MoveNext())
        sum += AmountOf(rows[0]);
    return sum;
}

void PrintIncomeExpenseReport(short kind, const QString& fromText, const QString& toText,
                              const QString& /*caption*/) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        const VbDate from = vb::CDate(fromText);
        const VbDate to = vb::CDate(toText);
        const VbDate yearStart = FiscalYearToDateStart(from);
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        printHeadings(kind != 0, from, to);
        Totals totals;
        if (kind != 0) {
            for (const AccountRow& account : accountRows(db, from, to, yearStart)) {
                if (account.type != QLatin1String("Expense"))
                    printRow(3, account.name, account.type, account.other, totals);
                else if (const auto pettyCash =
                             pettyCashSums(db, account.name, from, to, yearStart))
                    printRow(3, account.name, account.type, *pettyCash, totals);
                else
                    printRow(3, account.name, account.type, account.expense, totals);
            }
        } else {
            const QString income = QStringLiteral("SELECT [Amount] FROM [Income] WHERE [Date]");
            printRow(0, QStringLiteral("Income"), {},
                     {CurrencySum(db, income + Between(from, to)),
                      CurrencySum(db, income + Between(yearStart, to))},
                     totals);
        }
        printTotalsAndEnd(totals);
        db.Close();
        EndReport();
    });
}

QString GetFiscalYearStart(const QString& dateText) {
    for (;;) {
        const QString month = GetSetupValue(QStringLiteral("FiscalMonth"));
        if (!month.isEmpty())
            return FiscalYearStartText(month, vb::CDate(dateText).date());
        if (MsgBox(QStringLiteral("Fiscal Year Start Month is NOT entered in the Setup details!\r\n"
                                  "Do you wish to enter in now?"),
                   vbYesNo | vbQuestion, QStringLiteral("Fiscal Year Selection")) != vbYes)
            return {};
        ShowSetupWindow(nullptr);
    }
}

void PrintDeductionsReport(const QString& fromText, const QString& toText,
                           const QString& /*caption*/) {
    if (!CheckPrinter())
        return;
    RunReportBuild([&] {
        const VbDate from = vb::CDate(fromText);
        const VbDate to = vb::CDate(toText);
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        const std::map<QString, Deduction> deductions = deductionsOf(db, from, to);
        db.Close();
        DeductionsPage page(from, to);
        Currency grandTotal;
        for (const auto& [key, deduction] : deductions)
            grandTotal += printDeduction(page, deduction);
        PrintMoneyAt(10000, QStringLiteral("R"), grandTotal, 1);
        page.ruleBetweenGaps();
        ReportFontSize(11);
        PrintStringAt(LeftMargin, QStringLiteral("L"), QStringLiteral("END REPORT"), 0);
        ReportFontSize(7);
        PrintStringAt(10000, QStringLiteral("R"), ClosingNotice, 1);
        EndReport();
    });
}
