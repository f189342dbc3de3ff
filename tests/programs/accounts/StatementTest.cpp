#include "programs/accounts/basExpensesReports.h"
#include "tests/programs/accounts/ReportFixture.h"

namespace {

// The profit and loss statement of March 2025 with a July fiscal year: one
// invoice of each kind that counts or not, its own payment row, other
// income in the period and before it, purchases and expenses.
class Statement : public AccountsReportFixture {
protected:
    void taxes(bool first, bool second) {
        setup({{"GST", first},
               {"PST", second},
               {"TAXNAME1", "GST"},
               {"TAXNAME2", "PST"},
               {"TradingName", "O'Brien Plumbing"}});
    }
    void addRecords() {
        account("Rent", "Expense");
        account("Phone", "Expense");
        account("Purchases", "Cost Of Goods");
        const VbDate march = vb::DateSerial(2025, 3, 10);
        const VbDate september = vb::DateSerial(2024, 9, 15);
        const std::int64_t sold = document({{"Total", money("115.50")},
                                            {"ItemGST", money("10.00")},
                                            {"ItemProvTax", money("5.50")},
                                            {"DatePaid", march}});
        // The payment of that invoice: counted by the sales rows only.
        income("Sales", march, "115.50", {{"InvoiceNumber", double(sold)}});
        document({{"Total", money("55.00")},
                  {"ItemGST", money("5.00")},
                  {"AP-Account", "Sales - Service and Repairs"},
                  {"DatePaid", september}});
        document({{"Total", money("22.00")},
                  {"ItemGST", money("2.00")},
                  {"Credit", true},
                  {"DatePaid", march}});
        document({{"Total", money("1000")}, {"Paid", false}});
        document({{"Total", money("2000")}, {"Include", false}, {"DatePaid", march}});
        document({{"Total", money("3000")}, {"Invisible", true}, {"DatePaid", march}});
        document({{"Total", money("4000")}, {"InvoiceStatus", false}, {"DatePaid", march}});
        for (int n = 0; n < 3; ++n) // 3 x 4.115 adds to 12.345 exactly
            income("Interest", march, "4.115");
        income("Rent Received", september, "80.00");               // listed for the year to date
        income("Interest", vb::DateSerial(2024, 6, 30), "999.00"); // the year before
        bill("Purchases", "40.00", "4.00", march);
        bill("Rent", "300.00", "0", std::nullopt); // unpaid: the plain form counts it
        bill("Phone", "-10.00", "0", march);       // a refund: nothing printed
        bill("Rent", "0.00", "0", march);
    }
    std::int64_t document(RowFields fields) {
        RowFields all{{"InvoiceNumber", ++documents_},
                      {"AP-Account", "Sales"},
                      {"TaxSystem", "G"},
                      {"Include", true},
                      {"Invisible", false},
                      {"InvoiceStatus", true},
                      {"Paid", true},
                      {"Date", vb::DateSerial(2024, 1, 1)}};
        for (const auto& field : fields) {
            auto same = std::find_if(all.begin(), all.end(),
                                     [&](const auto& f) { return f.first == field.first; });
            if (same != all.end())
                *same = field;
            else
                all.push_back(field);
        }
        addRow(AccountsDBPath, "tblInvoiceDetails", all);
        return documents_;
    }
    void income(const char* account, VbDate date, const char* amount, RowFields more = {}) {
        RowFields fields{{"AP-Account", account},
                         {"AccountType", "Income"},
                         {"Date", date},
                         {"Amount", money(amount)}};
        fields.insert(fields.end(), more.begin(), more.end());
        addRow(AccountsDBPath, "Income", fields);
    }
    void bill(const char* account, const char* amount, const char* tax,
              std::optional<VbDate> paid) {
        RowFields fields{{"AP-Account", account},
                         {"Amount", money(amount)},
                         {"GST", money(tax)},
                         {"Date", vb::DateSerial(2025, 3, 3)},
                         {"Paid", paid.has_value()}};
        if (paid)
            fields.push_back({"DatePaid", *paid});
        addBill(fields);
    }
    std::int64_t documents_ = 0;

    bool printed(const QString& text) const {
        return !script().filter(QStringLiteral(", \"%1\"").arg(text)).isEmpty();
    }
};

TEST_F(Statement, PlainWithBothTaxes) {
    taxes(true, true);
    addRecords();
    PrintProfitAndLoss("01/03/2025", "31/03/2025", false, "ignored");
    expectGoldenScript("StatementPlain");
    EXPECT_EQ(windows_.record.windowsMade, 1);
}

// Whatever the taxes, each paid document's Total counts once in TOTAL SALES;
// the tax rows show only for a tax in use.
TEST_F(Statement, TradingAndTaxesChangeTheRowsButNeverTheSales) {
    addRecords();
    const struct {
        bool trading;
        bool first;
        bool second;
    } cases[] = {{false, true, true},   {false, true, false}, {false, false, true},
                 {false, false, false}, {true, true, true},   {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.trading).arg(c.first).arg(c.second).toStdString());
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [Setup]");
        db.Close();
        taxes(c.first, c.second);
        PrintProfitAndLoss("01/03/2025", "31/03/2025", c.trading, {});
        EXPECT_EQ(textsBeside("TOTAL SALES"), QStringList({"$137.50", "$192.50"}));
        EXPECT_EQ(printed("GST - Receivable"), c.first);
        EXPECT_EQ(printed("PST - Receivable"), c.second);
        EXPECT_EQ(printed("GST - Payable"), c.first);
        EXPECT_EQ(printed("Cost Of Goods"), c.trading);
        EXPECT_EQ(printed("Purchases"), !c.trading);
        EXPECT_EQ(printed("Rent"), !c.trading); // the unpaid bill
        EXPECT_EQ(textsBeside("Interest"), QStringList({"$12.35", "$12.35"}));
        EXPECT_EQ(textsBeside("Rent Received"), QStringList({"$0.00", "$80.00"}));
        EXPECT_TRUE(script().filter("CPRINT").value(0).contains(
            c.trading ? "STATEMENT - Trading - 01/03/2025 to 31/03/2025"
                      : "STATEMENT - 01/03/2025 to 31/03/2025"));
    }
}

// The reports that read the database: one that cannot be opened ends each
// with a message and no preview.
TEST_F(Statement, AMissingDatabaseEndsEachReportWithAMessage) {
    AccountsDBPath = folder_.file("MISSING.MDB");
    const std::function<void()> reports[] = {
        [] { PrintProfitAndLoss("01/03/2025", "31/03/2025", false, {}); },
        [] { PrintGeneralLedger("Rent", "01/03/2025", "31/03/2025", false, {}); },
        [] { PrintGeneralLedger({}, "01/03/2025", "31/03/2025", true, {"Rent"}); },
    };
    for (const auto& report : reports) {
        dialogs_.messages.clear();
        report();
        EXPECT_EQ(dialogs_.messages.size(), 1u);
    }
    EXPECT_EQ(windows_.record.windowsMade, 0);
}

} // namespace
