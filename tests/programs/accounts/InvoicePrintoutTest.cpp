/*
 * Prints single documents from the accounts database and checks the drawing commands this
 * produces. A test stores the trader's settings with setupWith, a document with addInvoice and
 * perhaps its lines, then calls PrintInvoicePage with the document's number. The commands are read
 * back through script() and compared with a stored golden script, or searched for one text or
 * position. Printing also fills in the e-mail window, whose contents are shared between tests and
 * so are emptied around each one. The settings have to be stored before printing, since the
 * heading, taxes and logo depend on them.
 */
#include "programs/accounts/InvoicePrintout.h"
#include "shared/dialogs/frmEmail.h"
#include "tests/programs/accounts/ReportFixture.h"

#include <QImage>
#include <QRegularExpression>

#include <vector>

namespace {

class InvoicePrintout : public AccountsReportFixture {
protected:
    // The prefilled e-mail is read through a free function and does not belong to the fixture.
    // Emptying it before and after a test keeps one invoice's subject from showing up in a test
    // that expects none.
    InvoicePrintout() { PrefillEmailWindow({}); }
    ~InvoicePrintout() override { PrefillEmailWindow({}); }

    // A field given in more replaces the default of the same name: the default is erased first and
    // the new one appended, so the name occurs once. With {"GST", false}, the default true is gone
    // before the row is stored.
    void setupWith(RowFields more) {
        RowFields fields{{"GST", true},
                         {"PST", true},
                         {"TAXNAME1", "GST"},
                         {"TAXNAME2", "PST"},
                         {"PrintName", true},
                         {"InvoiceHeading", "STATEMENT"},
                         {"TradingName", "O'Brien Plumbing"},
                         {"Street", "1 Main St"},
                         {"Suburb", "Springfield"},
                         {"Postcode", "3000"},
                         {"Phone", "  "},
                         {"Mobile", "0400 000 000"},
                         {"Email", "shop@example.com"},
                         {"ABN", "12 345"}};
        for (const auto& field : more)
            std::erase_if(fields, [&](const auto& f) { return f.first == field.first; });
        fields.insert(fields.end(), more.begin(), more.end());
        setup(fields);
    }
    // Document 42: a finalised invoice of two lines, one with a serial number.
    void addInvoice(RowFields more = {}) {
        // The total is stored as a figure of its own and is not worked out here from the lines, so
        // a test can change it alone, as the heading test does with 0 and -5.
        RowFields fields{{"InvoiceNumber", std::int64_t{42}},
                         {"InvoiceStatus", true},
                         {"Total", money("126.50")},
                         {"Date", vb::DateSerial(2025, 3, 10)},
                         {"AccountNumber", "C-7"},
                         {"Email", "jo@example.com"},
                         {"Name", " Jo Smith "},
                         {"Attention", "Accounts"},
                         {"Street", "2 High Street"},
                         {"Suburb", "Shelbyville"},
                         {"Postcode", "3001"},
                         {"DeliverTo", "Loading dock\r\nRear entrance"},
                         {"SalesPerson", "Ann"},
                         {"DateShipped", "11/03/2025"},
                         {"CustOrderNum", "PO-9"},
                         {"Carrier", "Truck"},
                         {"Terms", "30 days"},
                         {"TaxSystem", "G"},
                         {"LabourDescription", "Fitting\r\nTesting"},
                         {"LabourAmount", money("20.00")},
                         {"ItemGST", money("10.00")},
                         {"ItemProvTax", money("5.00")},
                         {"FreightAmount", money("1.50")},
                         {"Message", "Thank you"}};
        // The same replacement as in setupWith: without the erasing, the row would name a column
        // twice.
        for (const auto& field : more)
            std::erase_if(fields, [&](const auto& f) { return f.first == field.first; });
        fields.insert(fields.end(), more.begin(), more.end());
        addRow(AccountsDBPath, "tblInvoiceDetails", fields);
    }
    // Record 2 is stored before record 1, so the order of insertion differs from the order of the
    // record numbers. The washers have a price of half a cent, 10.005, and no serial number or
    // description; the pump has both. The invoice number is a double in this table but a 64-bit
    // integer in the details table.
    void addLines(std::int64_t number = 42) {
        addRow(AccountsDBPath, "tblInvoiceTransactions",
               {{"InvoiceNumber", double(number)},
                {"RecordNumber", std::int64_t{2}},
                {"ProductCode", "TAP-WASHER-SET-LARGE"},
                {"ProductName", "Washers"},
                {"Quantity", 3.0},
                {"ExTaxPrice", money("10.005")},
                {"ItemGST", 1.0},
                {"ItemProvTax", 0.5},
                {"GST", false},
                {"PST", true}});
        addRow(AccountsDBPath, "tblInvoiceTransactions",
               {{"InvoiceNumber", double(number)},
                {"RecordNumber", std::int64_t{1}},
                {"ProductCode", "PUMP"},
                {"ProductName", "Pump"},
                {"Description", "stainless"},
                {"SerialNum", "SN-1"},
                {"Quantity", 1.0},
                {"ExTaxPrice", money("70.00")},
                {"ItemGST", 7.0},
                {"ItemProvTax", 3.5},
                {"GST", true},
                {"PST", true}});
    }
    // The quotes on both sides make this a match of the whole printed text: "Credit" is not found
    // in a longer text that merely contains it, and a leading blank counts.
    bool printed(const QString& text) const {
        return !script().filter(QStringLiteral(", \"%1\"").arg(text)).isEmpty();
    }
    QString logoFile(int width = 20, int height = 10) const {
        // The picture's proportions are what the tests vary; its single colour does not matter. A
        // second call in one test overwrites the first file.
        QImage logo(width, height, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        logo.save(folder_.file("logo.png"));
        return folder_.file("logo.png");
    }
    // The y of every text printed at x on each page, page by page.
    std::vector<std::vector<double>> textHeightsAt(int x) const {
        // The list starts with one page because NEWPAGE stands between pages, so there is one more
        // entry than there are NEWPAGE lines.
        std::vector<std::vector<double>> pages(1);
        const QString at = QStringLiteral("PRINT %1,").arg(x);
        // Dropping the first character lets LPRINT and its one-letter relatives match alike. For x
        // = 1850 the text sought is 11 characters long, so y starts at position 12 and runs to the
        // next comma. The comma in the sought text keeps 1850 from matching 18500.
        for (const QString& line : script()) {
            if (line == "NEWPAGE")
                pages.emplace_back();
            else if (line.mid(1).startsWith(at))
                pages.back().push_back(line.mid(1 + at.size()).section(',', 0, 0).toDouble());
        }
        return pages;
    }
};

TEST_F(InvoicePrintout, TheTradersFormWithLogoLinesAndOtherDetails) {
    // The recipient comes from the document's Email, the sender and the name in the subject from
    // the trader's settings.
    setupWith({{"Logo", logoFile()}});
    addInvoice();
    addLines();
    PrintInvoicePage(42, false);
    expectGoldenScript("InvoiceTrader");
    EXPECT_EQ(windows_.record.windowsMade, 1);
    const EmailPrefill& email = PrefilledEmail();
    EXPECT_EQ(email.to, "jo@example.com");
    EXPECT_EQ(email.from, "shop@example.com");
    EXPECT_EQ(email.subject, "O'Brien Plumbing - Invoice #42");
}

TEST_F(InvoicePrintout, LetterheadPaperWithTheFirstTaxOff) {
    setupWith({{"PrintName", false},
               {"Logo", logoFile()},
               {"GST", false},
               {"PST", false},
               {"OtherStartPercent", 0}});
    addInvoice({{"DeliverTo", ""}, {"Attention", ""}, {"LabourDescription", ""}});
    addLines();
    PrintInvoicePage(42, true);
    expectGoldenScript("InvoiceLetterhead");
}

TEST_F(InvoicePrintout, ThirtyLinesGoOnOverThePageAndNothingIsDrawnOverTheTotals) {
    setupWith({});
    addInvoice();
    // Long codes and names push against the column widths. The first tax is ticked on odd lines
    // only, so both cases occur on a full page.
    for (int i = 1; i <= 30; ++i)
        addRow(AccountsDBPath, "tblInvoiceTransactions",
               {{"InvoiceNumber", 42.0},
                {"RecordNumber", std::int64_t{i}},
                {"ProductCode", QStringLiteral("WWWWWWWWWWWWWWW-%1").arg(i)},
                {"ProductName", "MMMMMMMMMMMMMMMMMMMM WIDE PRODUCT NAME"},
                {"Description", "with a description running on"},
                {"Quantity", 3.0},
                {"ExTaxPrice", money("1234.57")},
                {"ItemGST", 123.457},
                {"ItemProvTax", 61.7285},
                {"GST", i % 2 == 1},
                {"PST", true}});
    PrintInvoicePage(42, false);
    expectGoldenScript("InvoiceThirtyLines");

    // Every line sits above the other details on its page; the details and
    // the totals are printed once, on the last page.
    const std::vector<std::vector<double>> items = textHeightsAt(1850);
    ASSERT_EQ(items.size(), 2u);
    int lines = 0;
    for (const std::vector<double>& page : items) {
        for (double y : page)
            EXPECT_LT(y + 200, 9504);
        // The heading is printed at the same x as the items, once a page, and must not be counted
        // as a line.
        lines += int(page.size()) - 1; // the heading "ITEM"
    }
    EXPECT_EQ(lines, 30);
    const QStringList all = script();
    const qsizetype pageBreak = all.indexOf("NEWPAGE");
    EXPECT_EQ(all.filter("Amount Due").size(), 1);
    // A QStringList is searched for a pattern that matches the whole entry, hence the .* on both
    // sides.
    EXPECT_GT(all.indexOf(QRegularExpression(".*Amount Due.*")), pageBreak);
    EXPECT_LT(all.indexOf(QRegularExpression(".*Continued over the page.*")), pageBreak);
}

TEST_F(InvoicePrintout, ALargeLogoIsMadeSmallerToStayInItsCorner) {
    // The shape is kept when the logo shrinks: 400 by 300 becomes 1900 wide and 1900 x 300 / 400 =
    // 1425 high.
    setupWith({{"Logo", logoFile(400, 300)}});
    addInvoice();
    PrintInvoicePage(42, false);
    EXPECT_EQ(script().filter("PAINTPICTURE"),
              QStringList({"PAINTPICTURE [FOLDER/logo.png](300)<100,1900,1425"}));
}

TEST_F(InvoicePrintout, TheHeadingFollowsTheDocument) {
    setupWith({});
    // Credit wins over the status, and an unfinalised document is an order or quote. The trader's
    // own heading, STATEMENT, appears when a finalised document's total is zero or less.
    const struct {
        RowFields fields;
        const char* heading;
    } cases[] = {
        {{}, "TAX INVOICE"},
        {{{"Total", money("0")}}, "STATEMENT"},
        {{{"Total", money("-5")}}, "STATEMENT"},
        {{{"Credit", true}}, "Credit"},
        {{{"InvoiceStatus", false}}, "Order/Quote"},
        {{{"InvoiceStatus", false}, {"Credit", true}}, "Credit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // Each case adds document 42 again, so the previous one has to go first.
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [tblInvoiceDetails]");
        db.Close();
        addInvoice(c.fields);
        PrintInvoicePage(42, false);
        EXPECT_TRUE(printed(c.heading));
    }
}

TEST_F(InvoicePrintout, NoLinesAMissingLogoAndALargeNumber) {
    setupWith({{"Logo", folder_.file("gone.png")}});
    // 40000 is above 32767, the limit of a 16-bit integer, and the ship date is free text that
    // must be printed as it stands.
    addInvoice({{"InvoiceNumber", std::int64_t{40000}}, {"DateShipped", "soon"}});
    PrintInvoicePage(40000, false);
    const QStringList lines = script();
    EXPECT_TRUE(lines.filter("PAINTPICTURE").isEmpty());
    EXPECT_TRUE(printed("O'Brien Plumbing")); // the trader block from the left edge
    EXPECT_FALSE(lines.filter("LPRINT 100,").filter("O'Brien Plumbing").isEmpty());
    EXPECT_TRUE(printed(" 40000"));
    EXPECT_TRUE(printed("soon"));
    EXPECT_TRUE(lines.filter("S/N").isEmpty());
    EXPECT_EQ(PrefilledEmail().subject, "O'Brien Plumbing - Invoice #40000");
}

TEST_F(InvoicePrintout, ANumberWithoutItsDocumentPrintsNothing) {
    // Settings exist but no document does, so the one result is the message: no preview and no
    // e-mail.
    setupWith({});
    PrintInvoicePage(7, false);
    EXPECT_EQ(prompts(), "Document number 7 is not in the accounts database.");
    EXPECT_EQ(windows_.record.windowsMade, 0);
    EXPECT_TRUE(PrefilledEmail().subject.isEmpty());
}

} // namespace
