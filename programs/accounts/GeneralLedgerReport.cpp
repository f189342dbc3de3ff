#include "programs/accounts/basExpensesReports.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/ReportQueries.h"
#include "shared/library/DateTexts.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// A page holds 44 counted lines; the advance that reaches 45 starts a page.
constexpr short PageLines = 45;

enum Column { DateColumn, ReferenceColumn, VendorColumn, DebitColumn, CreditColumn, BalanceColumn };
constexpr std::array<double, 6> ColumnShares = {0.01, 0.13, 0.27, 0.69, 0.84, 0.99};
const char* const ColumnTitles[] = {"DATE", "RECEIPT #", "VENDOR", "DEBIT", "CREDIT", "BALANCE"};

// A page position in whole millimetres: halves go to the even neighbour.
short millimetres(double x) {
    return static_cast<short>(std::nearbyint(x));
}

QString alignmentOf(int column) {
    return column < DebitColumn ? QStringLiteral("L") : QStringLiteral("R");
}

// The accounts whose documents are the invoices: the one new invoices carry
// and the two sales accounts of the chart.
bool isInvoiceLedger(const QString& account) {
    return account == QLatin1String("Sales") || account == QLatin1String("Sales - Retail Sales") ||
           account == QLatin1String("Sales - Service and Repairs");
}

struct Payment {
    VbDate date;
    QString reference;
    Currency amount;
};

struct Document {
    std::int64_t key = 0; // a bill's ID; an invoice's number
    VbDate date;
    QString reference;
    QString vendor;
    Currency amount;
    bool debit = false;        // raises the balance
    bool shownAsDebit = false; // stands under DEBIT, else under CREDIT
};

// The account's documents of the period in date order.
std::vector<Document> documentsOf(const dao::Database& db, const QString& account, VbDate from,
                                  VbDate to) {
    const QString range = Between(from, to);
    dao::Recordset rows = db.OpenRecordset(
        isInvoiceLedger(account)
            ? QStringLiteral("SELECT [InvoiceNumber], [Date], [InvoiceNumber], [Name], [Total], 0 "
                             "FROM [tblInvoiceDetails] WHERE [Invisible] = False AND "
                             "[InvoiceStatus] = True AND [AP-Account] = ? AND [Date]") +
                  range + QStringLiteral(" ORDER BY [Date], [InvoiceNumber]")
            : QStringLiteral("SELECT [ID], [Date], [Reference], [Vendor], [TotalAmount], [Type] "
                             "FROM [Bill] WHERE [AP-Account] = ? AND [Date]") +
                  range + QStringLiteral(" ORDER BY [Date], [ID]"),
        dao::dbOpenSnapshot, {account});
    RefreshDbCache();
    std::vector<Document> documents;
    for (; !rows.isEOF(); rows.MoveNext()) {
        Document document;
        document.key = rows[0].toLong();
        document.date = rows[1].toDate();
        document.reference = rows[2].toString();
        document.vendor = rows[3].toString();
        document.amount = AmountOf(rows[4]);
        const bool ordinary = NumberOf(rows[5]) == 0;
        document.debit = ordinary && document.amount >= Currency();
        document.shownAsDebit = ordinary && document.amount > Currency();
        documents.push_back(document);
    }
    return documents;
}

// Payments by the key of their document, in stored order.
using PaymentsByKey = std::unordered_map<std::int64_t, std::vector<Payment>>;

// Every payment of one kind, read once for the run: the bills' Payments rows
// by ID, or the invoices' Income rows by invoice number.
PaymentsByKey allPayments(const dao::Database& db, bool invoices) {
    dao::Recordset rows = db.OpenRecordset(
        invoices ? QStringLiteral("SELECT [InvoiceNumber], [Date], [Reference], [Amount] FROM "
                                  "[Income] WHERE [InvoiceNumber] <> 0")
                 : QStringLiteral("SELECT [ID], [Date], [Reference], [Amount] FROM [Payments]"),
        dao::dbOpenSnapshot);
    RefreshDbCache();
    PaymentsByKey byKey;
    for (; !rows.isEOF(); rows.MoveNext())
        byKey[static_cast<std::int64_t>(NumberOf(rows[0]))].push_back(
            {rows[1].toDate(), rows[2].toString(), AmountOf(rows[3])});
    return byKey;
}

class Ledger {
public:
    Ledger(const QString& from, const QString& to) : fromText_(from), toText_(to) {}

    // Prints the account's ledger; false when it has no document in the period.
    bool print(const dao::Database& db, const QString& account) {
        const std::vector<Document> documents =
            documentsOf(db, account, vb::CDate(fromText_), vb::CDate(toText_));
        if (documents.empty())
            return false;
        const bool invoices = isInvoiceLedger(account);
        account_ = account;
        StartReport(QStringLiteral("Arial"), 10, 6, 1);
        const float width = GetScaleWidth();
        for (std::size_t column = 0; column < x_.size(); ++column)
            x_[column] = millimetres(ColumnShares[column] * width);
        heading();
        totals_ = {};
        for (const Document& document : documents)
            printDocument(document, paymentsOf(db, document, invoices));
        printTotals();
        return true;
    }

    // The next account starts on a page of its own and counts from its top.
    void breakBeforeNextAccount() {
        StartNewPage();
        lines_ = 0;
    }

private:
    // Balance and totals of the account in hand.
    struct Totals {
        Currency balance;
        Currency debits;
        Currency credits;
    };

    // The document line with its payments of the same day, then a line for
    // each payment of another day.
    void printDocument(const Document& document, const std::vector<Payment>& payments) {
        advance(2); // the document line and its same-date payments
        if (documentsPrinted_ == 0) {
            text(VendorColumn, QStringLiteral("Starting Balance"));
            money(BalanceColumn, Currency(), true);
        }
        if (document.debit) {
            totals_.debits += document.amount;
            totals_.balance += document.amount;
        }
        text(DateColumn, vb::Format(document.date, ShortDateFormat));
        text(ReferenceColumn, vb::Trim(document.reference));
        text(VendorColumn, vb::Trim(document.vendor));
        money(document.shownAsDebit ? DebitColumn : CreditColumn, document.amount);
        Currency sameDay;
        for (const Payment& payment : payments)
            if (payment.date.date() == document.date.date())
                sameDay += payment.amount;
        if (document.shownAsDebit) {
            money(CreditColumn, sameDay);
            pay(sameDay);
        } else {
            // The CREDIT place holds the document's own amount: its same-date
            // payments get a line of their own.
            money(BalanceColumn, totals_.balance, true);
            if (sameDay != Currency())
                paymentLine(document.date, document.reference, sameDay);
        }
        for (const Payment& payment : payments)
            if (payment.date.date() != document.date.date())
                paymentLine(payment.date, payment.reference, payment.amount);
        ++documentsPrinted_;
    }
    void paymentLine(VbDate date, const QString& reference, Currency amount) {
        advance(1);
        text(DateColumn, vb::Format(date, ShortDateFormat));
        text(ReferenceColumn, vb::Trim(reference));
        money(CreditColumn, amount);
        pay(amount);
    }
    // A payment lowers the balance, which ends the line.
    void pay(Currency amount) {
        totals_.balance -= amount;
        totals_.credits += amount;
        money(BalanceColumn, totals_.balance, true);
    }
    void printTotals() const {
        SetCurrentY(GetCurrentY() + 0.5F);
        rule();
        SetCurrentY(GetCurrentY() + 0.5F);
        ReportBold(1);
        money(DebitColumn, totals_.debits);
        money(CreditColumn, totals_.credits);
        money(BalanceColumn, totals_.balance, true);
        rule();
        ReportBold(0);
        SetCurrentY(GetCurrentY() + 0.5F);
    }

    // A bill's payments repeat its reference; an invoice's carry its number.
    std::vector<Payment> paymentsOf(const dao::Database& db, const Document& document,
                                    bool invoices) {
        std::optional<PaymentsByKey>& all = invoices ? invoicePayments_ : billPayments_;
        if (!all)
            all = allPayments(db, invoices);
        std::vector<Payment> payments;
        if (const auto found = all->find(document.key); found != all->end())
            for (const Payment& payment : found->second)
                if (invoices ||
                    payment.reference.compare(document.reference, Qt::CaseInsensitive) == 0)
                    payments.push_back(payment);
        return payments;
    }

    // Counts the lines about to be printed; a line that would reach the
    // page's limit starts a page under the heading, and the whole line goes
    // there.
    void advance(short count) {
        if (lines_ + count < PageLines) {
            lines_ = static_cast<short>(lines_ + count);
            return;
        }
        lines_ = count;
        StartNewPage();
        heading();
    }
    void heading() const {
        SetFontSize(12);
        ReportBold(1);
        PrintStringAt(millimetres(GetScaleWidth() / 2), QStringLiteral("C"),
                      QStringLiteral("General Ledger - ") + account_ + QStringLiteral("  ") +
                          fromText_ + QStringLiteral(" - ") + toText_,
                      1);
        SetFontSize(10);
        SetCurrentY(GetCurrentY() + 0.7F);
        ReportBold(1);
        for (int column = DateColumn; column <= BalanceColumn; ++column)
            PrintStringAt(x_[column], alignmentOf(column),
                          QString::fromLatin1(ColumnTitles[column]),
                          column == BalanceColumn ? 1 : 0);
        rule();
        SetCurrentY(GetCurrentY() + 0.5F);
        ReportBold(0);
    }
    static void rule() {
        DrawLineStep(5, millimetres(GetCurrentY()), millimetres(GetScaleWidth() - 6), 0);
    }
    void text(int column, const QString& value) const {
        PrintStringAt(x_[column], alignmentOf(column), value, 0);
    }
    void money(int column, Currency amount, bool endLine = false) const {
        PrintCurrencyAt(x_[column], alignmentOf(column), amount, endLine ? 1 : 0);
    }

    QString fromText_;
    QString toText_;
    QString account_;
    std::array<short, 6> x_{};
    Totals totals_;
    std::optional<PaymentsByKey> billPayments_;
    std::optional<PaymentsByKey> invoicePayments_;
    short lines_ = 0;
    int documentsPrinted_ = 0;
};

} // namespace

void PrintGeneralLedger(const QString& account, const QString& from, const QString& to,
                        bool allAccounts, const QStringList& accountList) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        // Asks for the fiscal month when the setup has none, as every
        // period report does; the ledger itself needs no year start.
        GetFiscalYearStart(from);
        Ledger ledger(from, to);
        if (!allAccounts) {
            const bool printed = ledger.print(db, account);
            db.Close();
            if (!printed) {
                RestoreNormalPointer();
                MsgBox(QStringLiteral("No Records"), vbOKOnly);
                return;
            }
            EndReport();
            return;
        }
        bool printed = false;
        for (qsizetype entry = 0; entry < accountList.size(); ++entry) {
            if (accountList[entry].isEmpty() || !ledger.print(db, accountList[entry]))
                continue;
            printed = true;
            if (entry + 1 < accountList.size())
                ledger.breakBeforeNextAccount();
        }
        db.Close();
        if (!printed) // the preview shows the empty report, as it shows any other
            StartReport(QStringLiteral("Arial"), 10, 6, 1);
        EndReport();
    });
}
