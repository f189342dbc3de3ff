/*
 * Builds an invoice as an HTML page, held as a list of text pieces, from values the caller
 * supplies and item rows read from the accounts database. The section writers run from the top of
 * the page to the bottom, each appending to the same list. The item table also returns the sum of
 * its net amounts, which the totals table needs, so it has to be written first. Text from the
 * invoice passes through htmlText before it enters the markup, while amounts go through the number
 * formats.
 */
#include "programs/accounts/InvoicePage.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/LineEnds.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/ProgramSettings.h"

namespace {

// These fragments open and close markup in matching pairs. A bold paragraph start leaves a b
// element open, which endBoldCell closes together with the span and the cell. No fragment closes
// the paragraph itself, since HTML ends an open p with its cell.
const QString addressOpen =
    QStringLiteral("<address style='font-size: 12.0pt; font-family: Arial; margin-left: 0cm; "
                   "margin-right: 0cm; margin-top: 0cm; margin-bottom: .0001pt'>");
const QString span10 = QStringLiteral("<span style='font-size: 10.0pt; font-family: Arial'>");
const QString span8 = QStringLiteral("<span style='font-size: 8.0pt; font-family: Arial'>");
const QString span75 = QStringLiteral("<span style='font-size: 7.5pt; font-family: Arial'>");
const QString paraRight =
    QStringLiteral("<p class='MsoNormal' align='right' style='text-align: right'>");
// Built from paraRight, so it must stay below it: objects at namespace scope are initialised in
// the order they are defined.
const QString paraRightBold = paraRight + QStringLiteral("<b>");
const QString paraCentre =
    QStringLiteral("<p class='MsoNormal' align='center' style='text-align: center'>");
const QString paraCentreBold = paraCentre + QStringLiteral("<b>");
const QString tableFull = QStringLiteral(
    "<table class='MsoNormalTable' border='1' cellpadding='0' width='100%' style='border-collapse: "
    "collapse; border-style: solid; border-width: 1; padding-left: 4; padding-right: 4; "
    "padding-top: 1; padding-bottom: 1' bordercolor='#111111' cellspacing='0'>");
const QString endBoldCell = QStringLiteral("</span></b></td>");
const QString endCell = QStringLiteral("</span></td>");
const QString endAddress = QStringLiteral("</span></address>");

// The # places print no padding zero, so 0.5 reads .50 and 12.5 reads 12.50.
QString money(double amount) {
    return vb::Format(amount, QStringLiteral("#####.#0"));
}

QString money(Currency amount) {
    return vb::Format(amount, QStringLiteral("#####.#0"));
}

// Four decimals where money shows two: a line's tax of 1.25 reads 1.2500.
QString tax(double amount) {
    return vb::Format(amount, QStringLiteral("#####.###0"));
}

void head(QStringList& page, const InvoicePageValues& v) {
    // On a string list << adds a new entry, while + joins text into the same entry; changing one
    // for the other changes where the entries break. The trading name stands in an attribute
    // quoted with apostrophes, so an apostrophe in it, as in Baker's Shed, would end the attribute
    // early. The replacement comes after htmlText so that the & it brings in is not converted
    // again.
    page << QStringLiteral("<html>") << QStringLiteral("<head>")
         << QStringLiteral(
                "<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>")
         << QStringLiteral("<meta http-equiv='Content-Language' content='en-au'>")
         << QStringLiteral("<meta http-equiv='Description' content='Anonymous'>")
         << QStringLiteral("<meta http-equiv='Keywords' content=''>")
         << QStringLiteral("<meta http-equiv='Title' content='") +
                htmlText(v.tradingName).replace(QLatin1Char('\''), QStringLiteral("&#39;")) +
                QStringLiteral("'>")
         << QStringLiteral("<meta name='Distribution' content='global'>")
         << QStringLiteral("<meta name='GENERATOR' content=''>")
         << QStringLiteral("<meta name='' content='all'>")
         << QStringLiteral("<title>Invoice</title>")
         << QStringLiteral("<style fprolloverstyle>A:hover {color: #FF0000; font-family: Abadi MT "
                           "Condensed; font-size: 12pt}")
         << QStringLiteral("Table.MsoNormalTable")
         << QStringLiteral("mso-style-parent:font-size:10.0pt;")
         << QStringLiteral("font-family:'Arial'") << QStringLiteral("</style>")
         << QStringLiteral("</head>")
         << QStringLiteral(
                "<body bgcolor='#FFFFFF' text='#000000' link='#00FFFF' vlink='#00FFFF'>");
}

void trader(QStringList& page, const InvoicePageValues& v) {
    // Writes the opening tag for each field, but the text with its closing tags only when the
    // field holds something. The email line passes true, so its label appears even with no email
    // set.
    const auto pair = [&page](bool written, const QString& line) {
        page << addressOpen;
        if (written)
            page << line;
    };
    pair(!v.tradingName.isEmpty(),
         QStringLiteral("<b><span style='font-size: 10.0pt; font-family: Arial'>") +
             htmlText(v.tradingName) + QStringLiteral("</span></b></address>"));
    pair(!v.tradingStreet.isEmpty(), span10 + htmlText(v.tradingStreet) + endAddress);
    // The suburb alone decides this line: a postcode without a suburb is not printed.
    pair(!v.tradingSuburb.isEmpty(), span10 + htmlText(v.tradingSuburb) + QLatin1Char(' ') +
                                         htmlText(v.tradingPostcode) + endAddress);
    pair(!v.phone.isEmpty(), span10 + QStringLiteral("TEL: ") + htmlText(v.phone) + endAddress);
    pair(!v.abn.isEmpty(), span10 + QStringLiteral("GOV #: ") + htmlText(v.abn) + endAddress);
    pair(true, span10 + QStringLiteral("EMAIL: ") + htmlText(v.email) +
                   QStringLiteral("</span><address>"));
    page << QStringLiteral("&nbsp;</a>") + QStringLiteral("&nbsp;").repeated(11) +
                QStringLiteral("</span></address>")
         << addressOpen
         << QStringLiteral("<span style='font-family: Arial'>") +
                QStringLiteral("&nbsp;").repeated(25) + QStringLiteral("</span></address>");
}

void numberBox(QStringList& page, const InvoicePageValues& v) {
    page << QStringLiteral(
        "<table class='MsoNormalTable' border='1' cellpadding='0' align='right' width='40%' "
        "style='border-collapse: collapse; border-style: solid; border-width: 1; padding-left: 4; "
        "padding-right: 4; padding-top: 1 padding-bottom: 1' bordercolor='#111111' cellspacing=0 "
        ">");
    // The three rows share one layout and differ in height, label and value. The height goes into
    // the row and into both of its cells, so it is kept once here.
    const struct {
        const char* height;
        const char* label;
        QString value;
    } rows[] = {{"11.25pt", "INVOICE NO", v.invoiceNumber},
                {"18.0pt", "ACCOUNT NO", v.accountNumber},
                {"17.25pt", "DATE", v.date}};
    for (const auto& row : rows) {
        const QString height = QLatin1String(row.height);
        page << QStringLiteral("<tr style='height: %1'>").arg(height)
             << QStringLiteral("<td width='126' style='width: 94.5pt; height: %1; padding: .75pt'>")
                    .arg(height)
             << paraRightBold
             << QStringLiteral("<span style='font-family: Arial'>%1&nbsp;&nbsp;</span></b></td>")
                    .arg(QLatin1String(row.label))
             << QStringLiteral("<td width='128' style='width: 96.0pt; height: %1; padding: .75pt'>")
                    .arg(height);
        // The loop variable is a reference into the array, so comparing addresses finds the third
        // entry; looping over copies would never match. A row added above the date needs this
        // index moved too.
        if (&row == &rows[2]) // the date in a larger type
            page << paraRight
                 << QStringLiteral("<span style='font-size: 11.0pt; font-family: Arial'>") +
                        htmlText(row.value) + endCell;
        else
            page << paraRight + htmlText(row.value) + QStringLiteral("</td>");
        page << QStringLiteral("</tr>");
    }
    page << QStringLiteral("</table>");
}

void billTo(QStringList& page, const InvoicePageValues& v) {
    // The customer's box is a table of a single cell with four lines: attention, customer, street,
    // and suburb with postcode. Unlike the trader's lines, none is tested for being empty, so a
    // missing value still keeps its line and the others stay in place.
    page << QStringLiteral(
                "<table class='MsoNormalTable' border='1' cellpadding='0' width='48%' "
                "style='border-collapse: collapse; border-style: solid; border-width: 1; "
                "padding-left: 4; padding-right: 4; padding-top: 1; padding-bottom: 1' "
                "bordercolor='#111111' cellspacing='0'>")
         << QStringLiteral("<tr style='height: 53.25pt'>")
         << QStringLiteral("<td width='100%' valign='top' style='width: 100.0%; height: 53.25pt; "
                           "padding: .75pt'>")
         << QStringLiteral("<address>") << span10 + htmlText(v.attention) + endAddress
         << QStringLiteral("<address><b>") << span10 + htmlText(v.customer) + endAddress
         << QStringLiteral("<address>") << span10 + htmlText(v.street) + endAddress
         << QStringLiteral("<address>")
         << span10 + htmlText(v.suburb) + QLatin1Char(' ') + htmlText(v.postcode) + endAddress
         << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</table>")
         << QStringLiteral("<address>") << QStringLiteral("&nbsp;</address><b>");
}

void terms(QStringList& page) {
    const QString cell =
        QStringLiteral("<td width='20%' style='width: 20.0%; height: .75pt; padding: .75pt'>");
    // Nothing in this table comes from the invoice: the captions and the terms are fixed text.
    page << tableFull << QStringLiteral("<tr style='height: .75pt'>");
    for (const char* caption :
         {"SALES PERSON", "DATE SUPPLIED", "CUSTOMER #", "SHIPPED VIA", "TERMS"})
        page << cell << paraCentreBold << span8 + QLatin1String(caption) + endBoldCell;
    page << QStringLiteral("</tr>") << QStringLiteral("<tr style='height: .75pt'>");
    // One empty cell, three cells holding a one-point space and the COD cell make five, to match
    // the five captions above. A caption added there needs a cell here.
    page << cell << paraCentre << span75 + endCell;
    for (int i = 0; i < 3; ++i)
        page << cell << paraCentre
             << QStringLiteral("<span style='font-size: 1.0pt'>&nbsp;</span></td>");
    page << cell << paraCentre << span75 + QStringLiteral("COD") + endCell;
    page << QStringLiteral("</tr>") << QStringLiteral("</table>");
}

// The item table; gives the sum of the lines' amounts without their taxes.
double items(QStringList& page, const InvoicePageValues& v,
             const std::vector<InvoicePageLine>& lines) {
    page << QStringLiteral(
                "<table class='MsoNormalTable' border='1' cellpadding='0' width='100%' "
                "style='border-collapse: collapse; border-style: solid; border-width: 1; "
                "padding-left: 4; padding-right: 4; padding-top: 1; padding-bottom: 1' "
                "bordercolor='#111111' cellspacing= 0 >")
         << QStringLiteral("<tr style='height: 3.0pt'>");
    const auto headCell = [](const char* width, const char* points) {
        return QStringLiteral("<td width='%1' style='width: %2; height: 3.0pt; padding: .75pt'>")
            .arg(QLatin1String(width), QLatin1String(points));
    };
    // Seven captions stand here; AMOUNT follows on its own because it is aligned right, which
    // makes eight columns. A tax that is off keeps its column with an empty caption, so the cells
    // below still line up.
    const struct {
        const char* width;
        const char* points;
        QString caption;
    } heads[] = {
        {"100", "86.25pt", QStringLiteral("CODE")},
        {"100", "175.25pt", QStringLiteral("ITEM")},
        {"100", "25.75pt", QStringLiteral("SERIAL #")},
        {"60", "25.5pt", QStringLiteral("QTY")},
        {"60", "48.75pt", QStringLiteral("EX TAX")},
        {"60", "47.25pt", v.firstTaxOn ? QStringLiteral("GST/UNIT") : QString()},
        {"60", "47.25pt", v.secondTaxOn ? QStringLiteral("PST/UNIT") : QString()},
    };
    for (const auto& h : heads)
        page << headCell(h.width, h.points) << paraCentreBold << span8 + h.caption + endBoldCell;
    page << headCell("60", "52.5pt") << paraRightBold
         << span8 + QStringLiteral("AMOUNT") + endBoldCell;

    // Used for the five number columns, from quantity to amount; code, item and serial number have
    // cells of their own widths.
    const QString lineCell = QStringLiteral(
        "<td width='60' valign='top' style='width: 25.5pt; height: 2.25pt; padding: .75pt'>");
    const QString textPara =
        QStringLiteral("<p class='MsoNormal'><span style='font-size: 8.0pt; font-family: Arial'>");
    double sum = 0;
    for (const InvoicePageLine& line : lines) {
        // The stored taxes are per unit, so they are multiplied by the quantity before they come
        // off the amount. With quantity 3, taxes of 1.00 and 0.50 and an amount of 34.50, the line
        // taxes are 3.00 and 1.50 and the net is 30.00. A tax that is off counts as 0 here, so any
        // share it has in the amount stays in the net: with the second tax off the same line gives
        // 31.50.
        const double first = v.firstTaxOn ? line.firstTax * line.quantity : 0;
        const double second = v.secondTaxOn ? line.secondTax * line.quantity : 0;
        const double net = line.amount - first - second;
        // Adds the unformatted net, not the two-decimal text printed in the row.
        sum += net;
        // Each pass closes the row before it: the first one closes the heading row, and the code
        // after the loop closes the last item row. With no lines at all, that code closes the
        // heading row instead.
        page << QStringLiteral("</tr>") << QStringLiteral("<tr>")
             << QStringLiteral(
                    "<td width='100' style='width: 76.25pt; height: 2.25pt; padding: .75pt'>")
             << textPara << htmlText(line.code) + endBoldCell
             << QStringLiteral(
                    "<td width='100' style='width: 105.25pt; height: 2.25pt; padding: .75pt'>")
             << textPara << htmlText(line.name) + endBoldCell
             << QStringLiteral("<td width='100' valign='top' style='width: 25.5pt; height: 2.25pt; "
                               "padding: .75pt'>")
             << paraCentre << span8
             << QLatin1Char(' ') + htmlText(line.serial) + QLatin1Char(' ') + endBoldCell
             << lineCell << paraCentre << span8 << vb::CStr(line.quantity) + endBoldCell << lineCell
             << paraRight << span8 << money(line.exTaxPrice) + endBoldCell << lineCell << paraRight
             << span8;
        // The cell is opened whether or not the tax is on, and only its figure depends on the
        // flag; leaving out the whole cell would shift the amount one column to the left.
        if (v.firstTaxOn)
            page << tax(first) + endBoldCell;
        page << lineCell << paraRight << span8;
        if (v.secondTaxOn)
            page << tax(second) + endBoldCell;
        page << lineCell << paraRight << span8 << money(net) + endCell;
    }
    const QString totalCell = QStringLiteral(
        "<td width='60' valign='top' style='width: 25.5pt; height: 2.25pt; padding: .75pt'>");
    const QString boldText = QStringLiteral(
        "<p class='MsoNormal'><b><span style='font-size: 7.5pt; font-family: Arial'>");
    // The closing row has eight cells like the heading: six empty ones, then TOTAL under the
    // second tax and the sum under AMOUNT.
    page << QStringLiteral("</tr>") << QStringLiteral("<tr>")
         << QStringLiteral(
                "<td width='100' style='width: 86.25pt; height: 2.25pt; padding: .75pt'>")
         << boldText << endBoldCell
         << QStringLiteral(
                "<td width='100' style='width: 185.25pt; height: 2.25pt; padding: .75pt'>")
         << boldText << endBoldCell
         << QStringLiteral("<td width='100' valign='top' style='width: 25.5pt; height: 2.25pt; "
                           "padding: .75pt'>")
         << paraCentreBold << span75 << endBoldCell
         << QStringLiteral("<td width='60' valign='top' style='width: 12.75pt; height: 2.25pt; "
                           "padding: .75pt'>")
         << paraCentre << span8 << endCell << totalCell << paraRightBold << span75 << endBoldCell
         << totalCell << paraRightBold << span75 << endBoldCell << totalCell << paraRightBold
         << span75 << QStringLiteral("<align='right'>TOTAL</span></b></td>") << totalCell
         << paraRight << span8 << money(sum) + endCell << QStringLiteral("</table>");
    // Returned without rounding; the totals table adds the other amount to it before formatting.
    return sum;
}

void otherDetails(QStringList& page, const InvoicePageValues& v) {
    // Two tables follow each other: a low one with the headings, then one of fixed height with the
    // text on the left and its amount on the right.
    page << tableFull << QStringLiteral("<tr style='height: 5.25pt'>")
         << QStringLiteral("<td width='88%' valign='top' style='width: 90.0%; height: 5.25pt; "
                           "padding: .75pt'>")
         << QStringLiteral("<p class='MsoNormal' style='line-height: 8.75pt'><b> ")
         << span8 + QStringLiteral(" OTHER DETAILS</b></td>")
         << QStringLiteral("<td style='width: 12%; height: 9.75pt; padding: .75pt'>")
         << QStringLiteral("<p class='MsoNormal' align='right' style='text-align: right' "
                           "style='line-height: 9.75pt'><b>")
         << span8 + QStringLiteral("<span>") << QStringLiteral("</span>AMOUNT</span></b></td>")
         << QStringLiteral("</tr>") << QStringLiteral("</table>");
    page << tableFull << QStringLiteral("<tr style='height: 127.5pt'>")
         << QStringLiteral("<td valign='top' style='width: 90%; height: 127.5pt; padding: .75pt'>")
         << addressOpen << QStringLiteral("<span style='font-size: 9.0pt; font-family: Arial'>");
    // Each piece before a line break is a line, an empty one too; the rest
    // after the last break only when it holds something.
    QStringList pieces = vb::SplitStoredLines(v.otherDetails);
    // last() needs a list with at least one entry, so this relies on the split giving a piece even
    // for empty text. Two lines that both end in a break give three pieces, and the empty third is
    // dropped here; an empty piece between two others stays as a blank line.
    if (pieces.last().isEmpty())
        pieces.removeLast();
    // Each piece closes the address element opened before it and opens the one for the next piece;
    // the first closes the one opened with the cell.
    for (const QString& piece : pieces)
        page << QStringLiteral("<span style='font-style: normal'>") + htmlText(piece) +
                    QStringLiteral("</address> <address>");
    // The amount is printed even when it is 0 or there is no text beside it.
    page << QStringLiteral("</td>")
         << QStringLiteral("<td style='width: 10%; height: 127.5pt; padding: .75pt'>") << paraRight
         << span75 << money(v.other) + endCell << QStringLiteral("</tr>")
         << QStringLiteral("</table>");
}

void totals(QStringList& page, const InvoicePageValues& v, double lineSum) {
    // The first row adds the other details' amount to the net lines: 2.00 and 30.00 give 32.00.
    // The line sum is a double, so the Currency amount is converted to match. The taxes that are
    // on are left out of the line sum and follow in rows of their own.
    page << tableFull << QStringLiteral("<tr>")
         << QStringLiteral("<td width='581' style='width: 435.75pt; padding: .75pt'>")
         << paraRightBold
         << QStringLiteral("<span style='font-size: 10.0pt; font-family: Arial'>TOTAL&nbsp;&nbsp; "
                           "</span></b></td>")
         << QStringLiteral("<td width='72' style='width: 54.0pt; padding: .75pt'>") << paraRight
         << span75 + money(v.other.toDouble() + lineSum) + endCell;
    // Each tax row joins what the items and the other details carry: 3.00 and 0.20 print as 3.20.
    // Both parts come ready from the caller and are not worked out from the lines here.
    const auto taxRow = [&page](const QString& name, Currency amount) {
        page << QStringLiteral("<tr>")
             << QStringLiteral("<td width=100% style='width: 435.75pt; padding: .75pt'>")
             << paraRightBold
             << span10 + htmlText(name) + QStringLiteral("&nbsp;&nbsp; </span></b></td>")
             << QStringLiteral("<td width='57' style='width: 54.0pt; padding: .75pt'>") << paraRight
             << span75 << money(amount) + endCell << QStringLiteral("</tr>");
    };
    // The same two flags govern the item table, so a tax taken out of the net amounts there is the
    // one that gets a row here.
    if (v.firstTaxOn)
        taxRow(v.firstTaxName, v.itemFirstTax + v.otherFirstTax);
    if (v.secondTaxOn)
        taxRow(v.secondTaxName, v.itemSecondTax + v.otherSecondTax);
    // The amount due is the total as passed in, not a sum of the rows above, so the caller must
    // supply values that agree with the lines.
    page << QStringLiteral("<tr>")
         << QStringLiteral("<td width='581' style='width: 430.75pt; padding: .75pt'>")
         << paraRightBold
         << QStringLiteral("<span style='font-size: 10.0pt; font-family: Arial'>AMOUNT DUE (inc "
                           "taxes)&nbsp;&nbsp;")
         << endBoldCell << QStringLiteral("<td width='72' style='width: 54.0pt; padding: .75pt'>")
         << paraRight << span75 << money(v.total) + endCell << QStringLiteral("</tr>");
    // The last row carries the invoice's message, with a borderless cell holding a space in the
    // amount column.
    page << QStringLiteral("<tr>")
         << QStringLiteral("<td width='581' style='width: 435.75pt; padding: .75pt'>")
         << QStringLiteral(
                "<p class='MsoNormal'><b><span style='font-size: 10.0pt; font-family: Arial'>")
         << QStringLiteral("&nbsp;&nbsp;") + htmlText(v.message) + endBoldCell
         << QStringLiteral("<td style='border: medium none; padding: .75pt'>")
         << QStringLiteral(
                "<p class='MsoNormal'><span style='font-size: 10.0pt'>&nbsp;</span></td>")
         << QStringLiteral("</tr>") << QStringLiteral("</table>");
}

} // namespace

std::vector<InvoicePageLine> ReadInvoicePageLines(std::int32_t number) {
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    // The number goes in as a query parameter; a double holds any 32-bit integer exactly.
    // RecordNumber sets the order in which the lines are printed, and a number without rows gives
    // an empty list.
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT * FROM [tblInvoiceTransactions] WHERE [InvoiceNumber]=? ORDER BY "
                       "[RecordNumber];"),
        dao::dbOpenSnapshot, {dao::Value(double(number))});
    RefreshDbCache();
    std::vector<InvoicePageLine> lines;
    // The braces fill the line by position, so the columns must stay in the order of its members.
    // Five of them are doubles, and swapping two of those would still compile.
    for (; !rows.isEOF(); rows.MoveNext())
        lines.push_back({rows["ProductCode"].toString(), rows["ProductName"].toString(),
                         rows["SerialNum"].toString(), rows["Quantity"].toDouble(),
                         rows["ExTaxPrice"].toDouble(), rows["ItemGST"].toDouble(),
                         rows["ItemProvTax"].toDouble(), rows["Amount"].toDouble()});
    // By now the rows have been copied into the vector, so the result does not depend on the open
    // database.
    db.Close();
    return lines;
}

QStringList InvoicePageLines(const InvoicePageValues& values,
                             const std::vector<InvoicePageLine>& lines) {
    // Reads nothing from the database: the same values and lines give the same page, and the
    // caller decides what becomes of the list.
    QStringList page;
    head(page, values);
    trader(page, values);
    numberBox(page, values);
    billTo(page, values);
    terms(page);
    const double lineSum = items(page, values, lines);
    otherDetails(page, values);
    totals(page, values, lineSum);
    // Ends the body and html elements that head opened, so a new section has to be added above
    // this.
    page << addressOpen << QStringLiteral("&nbsp;</address>") << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return page;
}
