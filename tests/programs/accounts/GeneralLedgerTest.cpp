#include "programs/accounts/basExpensesReports.h"
#include "tests/programs/accounts/ReportFixture.h"

#include "platform/vb/Format.h"
#include "programs/accounts/AccountsState.h"
#include "shared/library/DateTexts.h"

#include <QRegularExpression>

namespace {

class GeneralLedger : public AccountsReportFixture {
protected:
    GeneralLedger() { setup({}); }

    std::int64_t bill(const char* account, VbDate date, const char* reference, const char* amount,
                      int type = 0) {
        return addBill({{"AP-Account", account},
                        {"Date", date},
                        {"Reference", reference},
                        {"Vendor", " Acme Supplies "},
                        {"TotalAmount", money(amount)},
                        {"Type", type}});
    }
    void payment(std::int64_t billId, VbDate date, const char* reference, const char* amount) {
        addRow(
            AccountsDBPath, "Payments",
            {{"ID", billId}, {"Date", date}, {"Reference", reference}, {"Amount", money(amount)}});
    }
    // A finalised invoice of the account; hidden or not finalised ones are never listed.
    void invoice(std::int64_t number, const char* account, VbDate date, const char* total,
                 bool finalised = true, bool hidden = false) {
        addRow(AccountsDBPath, "tblInvoiceDetails",
               {{"InvoiceNumber", number},
                {"AP-Account", account},
                {"Date", date},
                {"Name", "Jo Smith"},
                {"Total", money(total)},
                {"InvoiceStatus", finalised},
                {"Invisible", hidden}});
    }
    void invoicePayment(std::int64_t number, VbDate date, const char* amount) {
        addRow(AccountsDBPath, "Income",
               {{"InvoiceNumber", double(number)},
                {"AccountType", "Income"},
                {"AP-Account", "Sales"},
                {"Reference", QString::number(number)},
                {"Date", date},
                {"Amount", money(amount)}});
    }
    static VbDate march(int day) { return vb::DateSerial(2025, 3, day); }
};

TEST_F(GeneralLedger, OneAccountShowsEachBillWithItsPaymentsAndTotals) {
    const std::int64_t paid = bill("Rent", march(3), "R1", "100.005");
    // Debits 100.005, credits 30.0025 + 20.0025 + 10 + 5: totals exact to the cent.
    payment(paid, march(3), "R1", "30.0025");
    payment(paid, march(3), "R1", "20.0025");                  // two on the bill's day: one sum
    payment(paid, vb::DateSerial(2025, 4, 20), "R1", "10.00"); // after the period: still shown
    payment(paid, march(4), "OTHER", "99.00");                 // another reference: not shown
    bill("Rent", march(5), "R2", "0");                         // zero: under CREDIT, no change
    const std::int64_t refund = bill("Rent", march(6), "R3", "-25.00"); // never a debit
    payment(refund, march(6), "R3", "5.00");  // the CREDIT place is taken: a line of its own
    bill("Rent", march(7), "R4", "40.00", 1); // not an ordinary bill: never a debit
    bill("Rent", vb::DateSerial(2025, 4, 1), "R5", "1.00"); // after the period
    bill("Phone", march(8), "P1", "60.00");

    PrintGeneralLedger("Rent", "01/03/2025", "31/03/2025", false, {});

    expectGoldenScript("LedgerOneAccount");
    EXPECT_EQ(windows_.record.windowsMade, 1);
}

// The ledger's dates are in the short form, not the window's display form.
TEST_F(GeneralLedger, DatesPrintInTheShortFormWhateverTheDisplayForm) {
    AccountsDateDisplay = QStringLiteral("dd mmm yyyy");
    payment(bill("Rent", march(3), "R1", "10.00"), march(9), "R1", "4.00");
    PrintGeneralLedger("Rent", "01/03/2025", "31/03/2025", false, {});
    const QStringList lines = script();
    EXPECT_EQ(lines.filter(vb::Format(march(3), ShortDateFormat)).size(), 1);
    EXPECT_EQ(lines.filter(vb::Format(march(9), ShortDateFormat)).size(), 1);
    EXPECT_TRUE(lines.filter("Mar 2025").isEmpty());
}

TEST_F(GeneralLedger, AnAccountWithoutDocumentsSaysNoRecords) {
    bill("Rent", vb::DateSerial(2025, 2, 1), "R1", "10.00");
    PrintGeneralLedger("Rent", "01/03/2025", "31/03/2025", false, {});
    EXPECT_EQ(prompts(), "No Records");
    EXPECT_EQ(windows_.record.windowsMade, 0);
}

TEST_F(GeneralLedger, EveryAccountStartsItsOwnPageAndTheInvoicesHaveTheirPayments) {
    bill("Rent", march(3), "R1", "100.00");
    invoice(7, "Sales", march(4), "220.00");
    invoicePayment(7, march(4), "20.00");
    invoicePayment(7, march(9), "50.00");
    invoice(8, "Sales", march(5), "999.00", false); // an order, not finalised
    invoice(9, "Sales", march(5), "888.00", true, true);
    PrintGeneralLedger({}, "01/03/2025", "31/03/2025", true, {"Rent", "", "Sales", "Phone", ""});

    expectGoldenScript("LedgerAllAccounts");
    const QStringList lines = script();
    EXPECT_EQ(lines.filter("Starting Balance").size(), 1);
    EXPECT_EQ(lines.filter("General Ledger - ").size(), 2);
    // Rent, then Sales, then the page break after Sales: the last entries print nothing.
    EXPECT_EQ(lines.count("NEWPAGE"), 2);
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"NEWPAGE", "ENDDOC"}));
    EXPECT_EQ(windows_.record.windowsMade, 1);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(GeneralLedger, EveryAccountWithoutDocumentsShowsAnEmptyPreview) {
    PrintGeneralLedger({}, "01/03/2025", "31/03/2025", true, {"Rent", "Sales"});
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(windows_.record.windowsMade, 1);
    EXPECT_TRUE(script().filter("PRINT").isEmpty());
}

// A page holds 44 counted lines: a document line counts two, a payment line
// one; a document line that would pass the limit starts the next page whole.
TEST_F(GeneralLedger, TheFortyFifthCountedLineStartsAPageBeforeADocument) {
    const struct {
        int documents;
        bool laterPayment;        // one line more on the first page
        int documentsOnFirstPage; // -1: one page
    } cases[] = {{22, false, -1}, {23, false, 22}, {22, true, 21}, {23, true, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.documents).arg(c.laterPayment).toStdString());
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [Bill]");
        db.Execute("DELETE FROM [Payments]");
        db.Close();
        for (int n = 1; n <= c.documents; ++n) {
            const QByteArray reference =
                QStringLiteral("D%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1();
            const std::int64_t id = bill("Rent", march(1), reference.constData(), "1.00");
            if (n == 1 && c.laterPayment)
                payment(id, march(2), reference.constData(), "1.00");
        }
        PrintGeneralLedger("Rent", "01/03/2025", "31/03/2025", false, {});
        const QStringList lines = script();
        const qsizetype pageBreak = lines.indexOf("NEWPAGE");
        EXPECT_EQ(lines.count("NEWPAGE"), c.documentsOnFirstPage < 0 ? 0 : 1);
        if (pageBreak < 0)
            continue;
        EXPECT_EQ(lines.mid(0, pageBreak).filter(QRegularExpression("\"D\\d\\d\"")).size(),
                  c.documentsOnFirstPage + (c.laterPayment ? 1 : 0));
        EXPECT_TRUE(
            lines.mid(pageBreak).filter("CPRINT").value(0).contains("General Ledger - Rent"));
    }
}

} // namespace
