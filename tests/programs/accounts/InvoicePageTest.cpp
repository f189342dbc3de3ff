/*
 * Checks the HTML page of an invoice, which InvoicePageLines builds as a list of lines from
 * values() and lines(). One test writes the page to a file and compares it with a stored one; the
 * others join the lines in memory and look for fragments. Since values() returns a fresh object, a
 * test can switch a tax off without touching the others.
 */
#include "tests/programs/accounts/InvoiceFixture.h"

#include "programs/accounts/InvoicePage.h"
#include "shared/library/HtmlPage.h"
#include "tests/support/Golden.h"

#include <QFile>

namespace {

class InvoicePage : public InvoiceFixture {
protected:
    static InvoicePageValues values() {
        InvoicePageValues v;
        v.tradingName = "Velmo's & Sons";
        v.tradingStreet = "1 Main St";
        v.tradingSuburb = "Springfield";
        v.tradingPostcode = ""; // the suburb still takes its blank
        v.phone = "555 0101";
        v.email = "sales@velmo.example";
        v.abn = "12 345";
        v.firstTaxOn = true;
        v.secondTaxOn = true;
        v.firstTaxName = "GST";
        v.secondTaxName = "PST";
        v.invoiceNumber = "12";
        v.accountNumber = "7";
        v.date = "05/03/2026";
        v.attention = "Att <Ann>";
        v.customer = "Caf\u00e9 \"Le Bon\" & 'Co' \u2192";
        v.street = "2 Side St";
        v.suburb = "Shelbyville";
        v.postcode = "4000";
        v.otherDetails = "Labour\r\n\r\nParts<b>\r\n";
        // fromRaw counts ten-thousandths, as the Currency type stores them: 200000 is 20.00 and
        // 3000 is 0.30.
        v.other = Currency::fromRaw(200000);
        v.itemFirstTax = Currency::fromRaw(3000);
        v.otherFirstTax = Currency::fromRaw(20000);
        v.itemSecondTax = Currency::fromRaw(15000);
        v.otherSecondTax = Currency::fromRaw(10000);
        v.total = Currency::fromRaw(582800);
        v.message = "Thank you";
        return v;
    }
    static std::vector<InvoicePageLine> lines() {
        return {{"A1", "Widget <large>", "S/N 9", 3, 10, 0.1, 0.05, 33.45},
                {"B2", "Nut & bolt", "", 1.5, 2, 0.2, 0.1, 3.45}};
    }
    static QByteArray written(const QStringList& page) {
        // The file is opened without the text flag, so that the CR LF pairs arrive as they were
        // written.
        QFile file(writeHtmlPage("Invoice.HTML", page));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

// The whole page, byte for byte: both taxes, two lines, details with an
// empty middle line, a suburb without postcode, markup characters, an
// accented letter and a character Windows-1252 lacks.
TEST_F(InvoicePage, TheWholePageIsTheGoldenOne) {
    const QByteArray page = written(InvoicePageLines(values(), lines()));
    // Latin-1 turns each byte into exactly one character, so the comparison as text still sees
    // every byte.
    expectGolden(QString::fromLatin1(page), "tests/programs/accounts/golden/Invoice.HTML");
    EXPECT_FALSE(page.contains("\n\n")) << "every line ends in CR LF";
    EXPECT_EQ(page.count("Content-Type"), 1) << "the head says its code page once";
}

TEST_F(InvoicePage, TheTaxesInUseDecideTheTaxCaptionsCellsAndRows) {
    const struct {
        bool first;
        bool second;
        const char* firstCaption;
        const char* secondCaption;
        // The taxes in use are taken off the line's 33.45: 3 x 0.1 = 0.30 and 3 x 0.05 = 0.15
        // leave 33.00. With only the first in use it is 33.15, with neither the full 33.45.
        const char* firstNet; // the first line's amount without its taxes
    } cases[] = {
        {true, true, ">GST/UNIT<", ">PST/UNIT<", "33.00"},
        {true, false, ">GST/UNIT<",
         "'><b>\r\n<span style='font-size: 8.0pt; font-family: Arial'></span>", "33.15"},
        {false, false, "'><b>\r\n<span style='font-size: 8.0pt; font-family: Arial'></span>",
         "'><b>\r\n<span style='font-size: 8.0pt; font-family: Arial'></span>", "33.45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstNet);
        InvoicePageValues v = values();
        v.firstTaxOn = c.first;
        v.secondTaxOn = c.second;
        const QString page = InvoicePageLines(v, lines()).join("\r\n");
        EXPECT_TRUE(page.contains(c.firstCaption));
        // For a tax not in use the expected text is a heading with an empty span: the cell stays
        // in the table and only its caption goes.
        EXPECT_TRUE(page.contains(c.secondCaption));
        EXPECT_TRUE(page.contains(QStringLiteral("\r\n%1</span></td>").arg(c.firstNet)));
        EXPECT_EQ(page.contains(">GST&nbsp;&nbsp; </span>"), c.first);
        EXPECT_EQ(page.contains(">PST&nbsp;&nbsp; </span>"), c.second);
        // The line's tax is printed with four decimals and no leading zero.
        EXPECT_EQ(page.contains("\r\n.3000</span>"), c.first); // 3 x 0.1, the whole line's tax
    }
}

TEST_F(InvoicePage, ADocumentWithoutLinesTotalsItsOtherAmount) {
    const QStringList page = InvoicePageLines(values(), {});
    const QString text = page.join("\r\n");
    EXPECT_EQ(text.count("<tr>"), 1 + 5); // the lines' total row; the totals' five rows
    // The sum of no lines is still printed, as .00, in the last row before the table closes.
    EXPECT_TRUE(text.contains("\r\n.00</span></td>\r\n</table>"));
    // With no lines the TOTAL row reads 20.00, the other amount in values(), although the total
    // field there holds 58.28.
    EXPECT_TRUE(text.contains("TOTAL&nbsp;&nbsp; </span></b></td>\r\n<td width='72' style='width: "
                              "54.0pt; padding: .75pt'>\r\n<p class='MsoNormal' align='right' "
                              "style='text-align: right'>\r\n<span style='font-size: 7.5pt; "
                              "font-family: Arial'>20.00</span></td>"));
}

} // namespace
