/*
 * Prints one saved order, quote, invoice or credit as a fixed form measured in twips, over as many
 * pages as its lines need. PrintInvoicePage reads the setup into a FormLayout, opens the
 * document's row and its lines, and hands them to the drawing functions. These share the report's
 * current height, font size and bold setting: parts at fixed places set the height themselves,
 * while table lines run on from wherever the last print ended. The form above the lines is drawn
 * first and again after each page break. Other details and totals follow the last line, so they
 * stand on the last page only.
 */
#include "programs/accounts/InvoicePrintout.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/PictureFile.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/ReportQueries.h"
#include "shared/dialogs/frmEmail.h"
#include "shared/library/DateTexts.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Four decimal places leave room for the tax of one cheap unit: 10% of 0.12 is 0.012, which two
// places would round to 0.01.
const QString TaxFormat = QStringLiteral("#####.###0");

// Page positions are whole twips: halves go to the even neighbour.
int whole(double value) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// A setup number: empty or not a number is 0.
int setupNumber(const char* field) {
    return whole(vb::Val(GetSetupValue(QString::fromLatin1(field))));
}

QString setupText(const char* field) {
    return GetSetupValue(QString::fromLatin1(field));
}

bool setupYes(const char* field) {
    // The comparison is exact and case-sensitive, so an empty setting, "true" or "-1" counts as
    // no.
    return setupText(field) == QLatin1String("True");
}

QString dateText(const dao::Value& date) {
    // The null test comes before toDate, so a document without a date prints its DATE label with
    // nothing after it.
    return date.isNull() ? QString() : vb::Format(date.toDate(), ShortDateFormat);
}

// The form's lines and boxes, at page positions in twips.
class Form {
public:
    explicit Form(int width) : width_(width) {}

    // The width is passed as a length, not as an end position, so a line from x = 5 ends 5 twips
    // beyond width_.
    void across(int x, int y) const { line(x, y, width_, 0); }
    static void down(int x, int y, int length) { line(x, y, 0, length); }
    static void box(int x, int y, int width, int height) {
        DrawLine(x, y, QStringLiteral("STEP"), width, height, QStringLiteral("0"),
                 QStringLiteral("B"));
    }
    // With ends on, the row is finished and a following print that sets no height goes below it.
    // The customer's block relies on this after the name.
    static void text(int x, int y, const char* alignment, const QString& value, bool ends = false) {
        SetCurrentY(static_cast<float>(y));
        PrintStringAt(static_cast<short>(x), QString::fromLatin1(alignment), value, ends ? 1 : 0);
    }
    // A label in bold and its value in regular type on one row.
    static void labelled(int y, int labelX, int valueX, const char* alignment, const char* label,
                         const QString& value) {
        // Bold is off again on return, so text printed after a labelled row is regular unless the
        // caller turns bold on.
        ReportBold(1);
        text(labelX, y, alignment, QString::fromLatin1(label));
        ReportBold(0);
        text(valueX, y, alignment, value);
    }
    // An amount at the right edge of the amount column.
    void money(Currency amount, bool ends) const {
        // Prints at the current height, which the caller must have set. The amount's right edge is
        // 100 twips inside the form's width.
        PrintMoneyAt(static_cast<short>(width_ - 100), QStringLiteral("R"), amount, ends ? 1 : 0);
    }

private:
    static void line(int x, int y, int dx, int dy) {
        DrawLine(x, y, QStringLiteral("STEP"), dx, dy, QStringLiteral("0"));
    }

    int width_;
};

// The trader's name and address from the logo's right, each contact line
// only when it holds something.
void traderBlock(int top, int left) {
    SetFontSize(10);
    ReportBold(1);
    Form::text(left, top + 100, "L", setupText("TradingName"));
    ReportBold(0);
    Form::text(left, top + 450, "L", setupText("Street"));
    Form::text(left, top + 700, "L",
               setupText("Suburb") + QStringLiteral(" ") + setupText("Postcode"), true);
    // From here the height is set once and each printed contact line ends its own row, so a
    // missing one leaves no gap.
    SetCurrentY(static_cast<float>(top + 950));
    const struct {
        const char* field;
        const char* label;
        bool trimmed;
    } lines[] = {{"Phone", "TEL: ", true},
                 {"Mobile", "MOBILE: ", true},
                 {"Fax", "FAX: ", false},
                 {"Email", "EMAIL: ", false},
                 {"ABN", "ABN: ", false}};
    for (const auto& line : lines) {
        const QString value = setupText(line.field);
        // A phone or mobile number of blanks alone counts as empty; the other fields are tested as
        // stored.
        if (!(line.trimmed ? vb::Trim(value) : value).isEmpty())
            PrintStringAt(left, QStringLiteral("L"), QString::fromLatin1(line.label) + value, 1);
    }
}

// Later tests win. An invoice with a total of 110 is headed TAX INVOICE, one with a total of 0
// takes the heading from the setup, and a credit is headed Credit whatever its status or total.
QString headingOf(const dao::Recordset& document) {
    QString heading = QStringLiteral("Order/Quote");
    if (IsYes(document["InvoiceStatus"]))
        heading = AmountOf(document["Total"]) > Currency() ? QStringLiteral("TAX INVOICE")
                                                           : setupText("InvoiceHeading");
    if (IsYes(document["Credit"]))
        heading = QStringLiteral("Credit");
    return heading;
}

// Two arrangements: with the trader shown, the number, account and date stand in a column on the
// right. Otherwise they fill two rows at the left, and the ABN is printed here because
// traderBlock, which prints it elsewhere, is not called.
void header(const dao::Recordset& document, std::int32_t number, int top, bool traderShown) {
    const QString heading = headingOf(document);
    const QString numberText = QStringLiteral(" ") + QString::number(number);
    const QString account = document["AccountNumber"].toString();
    const QString date = dateText(document["Date"]);
    SetFontSize(16);
    if (traderShown) {
        ReportBold(0);
        Form::text(8100, top + 450, "L", heading, true);
        SetFontSize(11);
        Form::labelled(top + 1100, 8200, 10100, "R", "INVOICE NO: ", numberText);
        Form::labelled(top + 1300, 8200, 10100, "R", "ACCOUNT NO: ", account);
        Form::labelled(top + 1500, 8200, 10100, "R", "DATE: ", date);
        return;
    }
    ReportBold(1);
    Form::text(8100, top + 1800, "L", heading, true);
    SetFontSize(11);
    Form::labelled(top + 1700, 100, 700, "L", "ABN: ", setupText("ABN"));
    Form::labelled(top + 1700, 2900, 4500, "L", "DATE: ", date);
    Form::labelled(top + 1900, 100, 1500, "L", "INVOICE NO: ", numberText);
    Form::labelled(top + 1900, 2900, 4500, "L", "ACCOUNT NO: ", account);
}

void customer(const dao::Recordset& document, int top) {
    const QString deliverTo = vb::Trim(document["DeliverTo"].toString());
    ReportBold(1);
    if (!deliverTo.isEmpty())
        Form::text(6000, top + 1900, "L", QStringLiteral("DELIVER TO"), true);
    ReportBold(0);
    Form::box(100, top + 2200, 5800, 1250);
    if (!deliverTo.isEmpty())
        Form::box(6000, top + 2200, 4520, 1250);
    // Ending this row sets the height for the attention line and the wrapped address below, which
    // set none themselves. Without an attention line the street moves up.
    Form::text(500, top + 2250, "L", vb::Trim(document["Name"].toString()), true);
    if (const QString attention = document["Attention"].toString(); !vb::Trim(attention).isEmpty())
        PrintStringAt(500, QStringLiteral("L"), QStringLiteral("Att: ") + attention, 1);
    PrintWrapped(QStringLiteral("L"), 500, 30, vb::Trim(document["Street"].toString()));
    PrintWrapped(QStringLiteral("L"), 500, 30,
                 vb::Trim(document["Suburb"].toString() + QStringLiteral(" ") +
                          document["Postcode"].toString()));
    if (!deliverTo.isEmpty()) {
        // The address has moved the height down by an amount that depends on its length, so it is
        // set back to the name's row for the second box.
        SetCurrentY(static_cast<float>(top + 2250));
        PrintWrapped(QStringLiteral("L"), 6100, 30, deliverTo);
    }
}

void shipping(const dao::Recordset& document, const Form& form, int top) {
    // These dividers run 700 twips from top + 3500 to top + 4200, exactly where tableHeadings
    // draws the table's upper line. Moving either row means moving both.
    for (int x : {2700, 4200, 6750, 9400})
        Form::down(x, top + 3500, 700);
    form.across(5, top + 3500);
    SetFontSize(9);
    ReportBold(1);
    const struct {
        int x;
        const char* title;
    } titles[] = {{600, "SALES PERSON"},
                  {2800, "DATE SHIPPED"},
                  {4450, "CUSTOMER ORDER #"},
                  {7550, "SHIPPED VIA"},
                  {9600, "TERMS"}};
    for (const auto& title : titles)
        Form::text(title.x, top + 3550, "L", QString::fromLatin1(title.title), title.x == 9600);
    ReportBold(0);
    form.across(5, top + 3850);
    // A shipping date that is no date prints as stored.
    const QString shipped = document["DateShipped"].toString();
    const int y = top + 3900;
    Form::text(100, y, "L", document["SalesPerson"].toString());
    Form::text(2800, y, "L", vb::IsDate(shipped) ? FormatDateText(shipped, false) : shipped);
    Form::text(4600, y, "L", vb::Trim(document["CustOrderNum"].toString()));
    Form::text(7550, y, "L", vb::Trim(document["Carrier"].toString()));
    Form::text(9500, y, "L", vb::Trim(document["Terms"].toString()));
}

// PrintInvoicePage fills this by position, from the settings GST, PST, TAXNAME1 and TAXNAME2.
// Reordering the members would mix up the taxes or their names.
struct Taxes {
    bool firstOn = false;
    bool secondOn = false;
    QString firstName;
    QString secondName;
};

// A text cut to its first `most` characters, then shortened until it fits
// `width` twips in the current font, so that it never runs into the next
// column.
QString fitted(const QString& text, int most, int width) {
    QString cut = vb::Left(text, most);
    // The width is measured in the font set at the time, so the font size must be set before the
    // call. One character goes at a time, and the test for empty ends the loop even when no
    // character fits.
    while (!cut.isEmpty() && GetTextWidth(cut) > static_cast<float>(width))
        cut.chop(1);
    return cut;
}

void tableHeadings(const Form& form, const Taxes& taxes, int top, int detailsStart) {
    const int columns[] = {1750, 5450, 5750, 6200, 7300, 8400};
    for (int x : columns)
        Form::down(x, top + 4200, detailsStart - top - 4200);
    // The amount column's line is longer than the others: 4200 + 10200 = 14400, the line totals
    // draws under the amount due.
    Form::down(9400, top + 4200, 10200);
    form.across(5, top + 4200);
    ReportBold(1);
    const int y = top + 4250;
    Form::text(100, y, "L", QStringLiteral("CODE"));
    Form::text(1850, y, "L", QStringLiteral("ITEM"));
    Form::text(5550, y, "L", QStringLiteral("C"));
    Form::text(5790, y, "L", QStringLiteral("QTY"));
    // A tax that is off loses its heading, but the column lines above are drawn either way, so the
    // table keeps its shape.
    if (taxes.secondOn)
        Form::text(7550, y, "L", taxes.secondName + QStringLiteral("/unit"));
    if (taxes.firstOn) {
        Form::text(6550, y, "L", QStringLiteral("EX TAX"));
        Form::text(8550, y, "L", taxes.firstName + QStringLiteral("/unit"));
    }
    Form::text(9600, y, "L", QStringLiteral("AMOUNT"), true);
    ReportBold(0);
    form.across(0, top + 4550);
    // The first table line starts at this height and in size 9. tableLine, fitted and lineHeight
    // depend on both, so nothing may change them between here and the lines.
    SetCurrentY(static_cast<float>(top + 4600));
    SetFontSize(9);
}

// One line of the table at the current height. The tax columns hold the
// tax of one unit, as their headings say, and only for a line whose tax
// tick is on, as the totals count it.
void tableLine(const dao::Recordset& line, const Form& form, const Taxes& taxes, bool salesTax,
               bool hideSerialNumbers) {
    const double quantity = NumberOf(line["Quantity"]);
    const Currency price = AmountOf(line["ExTaxPrice"]);
    QString item = vb::Trim(line["ProductName"].toString());
    if (const QString description = line["Description"].toString(); !description.isEmpty())
        item += QStringLiteral(" - ") + description;
    // The widths stop 50 twips short of the next column line: 100 + 1600 = 1700 before 1750, and
    // for the item 1850 + 3550 = 5400 before 5450.
    PrintStringAt(100, QStringLiteral("L"),
                  fitted(vb::Trim(line["ProductCode"].toString()), 17, 1600), 0);
    PrintStringAt(1850, QStringLiteral("L"), fitted(item, 50, 3550), 0);
    PrintStringAt(5950, QStringLiteral("R"), vb::Trim(vb::CStr(quantity)), 0);
    PrintMoneyAt(7200, QStringLiteral("R"), price, 0);
    if (taxes.secondOn && IsYes(line["PST"]))
        PrintStringAt(8300, QStringLiteral("R"),
                      vb::Format(NumberOf(line["ItemProvTax"]), TaxFormat), 0);
    if (IsYes(line["GST"])) {
        // Under the sales tax system the figure comes from SalesTax and prints as money; otherwise
        // it comes from ItemGST in the four-place pattern.
        if (salesTax)
            PrintMoneyAt(9300, QStringLiteral("R"), AmountOf(line["SalesTax"]), 0);
        else
            PrintStringAt(9300, QStringLiteral("R"),
                          vb::Format(NumberOf(line["ItemGST"]), TaxFormat), 0);
    }
    // The amount is before tax: 3 at 12.50 gives 37.50. It must stay the last print of the row
    // because it ends it; the cells before it pass 0 to stay on the same height.
    form.money(price * quantity, true);
    const QString serial = line["SerialNum"].toString();
    if (!hideSerialNumbers && !vb::Trim(serial).isEmpty())
        PrintStringAt(1850, QStringLiteral("L"), fitted(QStringLiteral("S/N ") + serial, 80, 3550),
                      1);
}

// The room a line takes: one row, and one more for its serial number.
float lineHeight(const dao::Recordset& line, bool hideSerialNumbers) {
    // This must be the same test that tableLine makes before it prints the serial number. If they
    // differ, a line is measured one row too short or too tall and the page break falls in the
    // wrong place.
    const bool serialShown =
        !hideSerialNumbers && !vb::Trim(line["SerialNum"].toString()).isEmpty();
    return GetTextHeight(QStringLiteral("X")) * (serialShown ? 2.0F : 1.0F);
}

// The column lines drawn down to the totals, where no other details stand.
void tableToTheTotals(int top) {
    // These start where the lines of tableHeadings start and go over them, down to 4200 + 8760 =
    // 12960, just past the totals' upper line at 12950.
    for (int x : {1750, 5450, 5750, 6200, 7300, 8400})
        Form::down(x, top + 4200, 8760);
    Form::down(9400, top + 4200, 9280);
}

void otherDetails(const dao::Recordset& document, const Form& form, int top, int detailsStart) {
    const QString description = document["LabourDescription"].toString();
    // linesOverPages makes the same test to choose how far down the lines may go, so change the
    // two together.
    if (description.isEmpty()) {
        tableToTheTotals(top);
        return;
    }
    const int start = top + detailsStart;
    form.across(0, start);
    ReportBold(1);
    Form::text(100, start + 50, "L", QStringLiteral("OTHER DETAILS"));
    Form::text(9600, start + 50, "L", QStringLiteral("AMOUNT"));
    ReportBold(0);
    form.across(5, start + 350);
    SetFontSize(9);
    SetCurrentY(static_cast<float>(start + 400));
    QString text = description;
    // Line ends become a single character before the split, so no carriage return is left at the
    // end of a printed row. Empty rows in the text are kept.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : text.split(QLatin1Char('\n')))
        PrintStringAt(200, QStringLiteral("L"), line, 1);
    // The height goes back to the first row of the text, so the amount stands beside it however
    // many rows the text took.
    SetCurrentY(static_cast<float>(start + 400));
    form.money(AmountOf(document["LabourAmount"]), false);
}

void totals(const dao::Recordset& document, const Form& form, const Taxes& taxes, int top,
            int width) {
    form.across(5, top + 13950);
    SetFontSize(9);
    form.across(5, top + 12950);
    SetCurrentY(static_cast<float>(top + 13000));
    // Each row ends with its amount, so the rows stack from top + 13000. When a tax is off its row
    // is left out and the next ones move up.
    const auto row = [&](const char* label, Currency amount) {
        ReportBold(1);
        PrintStringAt(9100, QStringLiteral("R"), QString::fromLatin1(label), 0);
        ReportBold(0);
        form.money(amount, true);
    };
    if (taxes.firstOn)
        row("GST", AmountOf(document["ItemGST"]) + AmountOf(document["OtherGST"]));
    if (taxes.secondOn)
        row("PST", AmountOf(document["ItemProvTax"]) + AmountOf(document["OtherTax"]));
    row("PREPAID", AmountOf(document["PrePaid"]));
    row("FREIGHT AND HANDLING", AmountOf(document["FreightAmount"]));
    SetFontSize(15);
    ReportBold(1);
    Form::text(9100, top + 14000, "R",
               QStringLiteral("Amount Due ") +
                   (taxes.firstOn ? QStringLiteral("(inc GST)") : QString()));
    SetFontSize(9);
    ReportBold(0);
    SetCurrentY(static_cast<float>(top + 14050));
    form.money(AmountOf(document["Total"]), false);
    form.across(5, top + 14400);
    SetFontSize(10);
    Form::text(whole(width / 2.0), top + 14450, "C", vb::Trim(document["Message"].toString()));
    form.across(5, top + 14750);
}

// A page whose lines go on over the page: the table runs down to where the
// totals stand on the last page, which says so instead.
void continuedOverThePage(const Form& form, int top) {
    tableToTheTotals(top);
    form.across(5, top + 12950);
    SetFontSize(9);
    ReportBold(1);
    Form::text(9100, top + 13000, "R", QStringLiteral("Continued over the page"));
    ReportBold(0);
}

// Where the page's parts stand, from the setup.
struct FormLayout {
    int top = 0;          // the top margin: the whole form moves down by it
    int detailsStart = 0; // where the other details start
    // Serves both as the length of the lines across and as the position of the frame's right side.
    int width = 0;
    bool traderShown = false;
    QString logo; // empty: none drawn
    Taxes taxes;
};

// The logo at its own size, made smaller (its shape kept) where it would
// reach into the trader's block or the customer's box.
void drawLogo(const QString& file) {
    constexpr double Width = 1900;  // up to the trader's block
    constexpr double Height = 2000; // down to the customer's box
    const QImage picture = ReadPicture(file);
    // A picture that states no resolution is taken as 3780 dots per metre, about 96 per inch. This
    // also keeps the divisions below from dividing by zero.
    const double dpmX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 3780;
    const double dpmY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 3780;
    const double twipsPerMetre = 1440 / 0.0254;
    const double width = picture.width() / dpmX * twipsPerMetre;
    const double height = picture.height() / dpmY * twipsPerMetre;
    // A picture that could not be read has no size to scale, so it goes to DrawPicture without
    // one, like a picture that fits.
    if (picture.isNull() || (width <= Width && height <= Height)) {
        DrawPicture(file, 300, 100);
        return;
    }
    // The smaller ratio keeps both sides within their limits. A picture of 6000 by 3000 twips has
    // ratios of 0.317 and 0.667, so it is drawn at 1900 by 950.
    const double scale = std::min(Width / width, Height / height);
    DrawPicture(file, 300, 100, {whole(width * scale), whole(height * scale)});
}

// Everything of a page above the lines: the logo, the frame, the trader,
// the heading, the customer, the shipping row and the table's headings.
void formAboveTheLines(const dao::Recordset& document, std::int32_t number,
                       const FormLayout& layout, const Form& form) {
    const int top = layout.top;
    if (!layout.logo.isEmpty())
        drawLogo(layout.logo);
    Form::down(0, top + 3500, 11270);
    Form::down(layout.width, top + 3500, 11270);
    if (layout.traderShown)
        traderBlock(top, layout.logo.isEmpty() ? 100 : 2300);
    header(document, number, top, layout.traderShown);
    customer(document, top);
    shipping(document, form, top);
    tableHeadings(form, layout.taxes, top, layout.detailsStart);
}

// The lines, page after page: a line that would reach the other details or
// the totals goes on a new page with the form above the lines again.
void linesOverPages(dao::Recordset& lines, const dao::Recordset& document, std::int32_t number,
                    const FormLayout& layout, const Form& form, bool hideSerialNumbers) {
    const bool detailsShown = !document["LabourDescription"].toString().isEmpty();
    const auto bottom =
        static_cast<float>(layout.top + (detailsShown ? layout.detailsStart : 12950));
    const bool salesTax = document["TaxSystem"].toString() == QLatin1String("S");
    for (; !lines.isEOF(); lines.MoveNext()) {
        // The test comes before the line is printed, so a line and its serial number stay
        // together. It is not repeated on the new page: the line is printed there and the loop
        // moves on.
        if (GetCurrentY() + lineHeight(lines, hideSerialNumbers) > bottom) {
            continuedOverThePage(form, layout.top);
            StartNewPage();
            formAboveTheLines(document, number, layout, form);
        }
        tableLine(lines, form, layout.taxes, salesTax, hideSerialNumbers);
    }
}

} // namespace

// The setup and the database are read first, then the report is started and measured, and only
// then is anything drawn. If the printer check fails, nothing has been changed yet.
void PrintInvoicePage(std::int32_t number, bool hideSerialNumbers) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        FormLayout layout;
        layout.taxes = {setupYes("GST"), setupYes("PST"), setupText("TAXNAME1"),
                        setupText("TAXNAME2")};
        layout.top = setupNumber("InvoiceTopMargin");
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        const dao::Params key{dao::Value(std::int64_t{number})};
        dao::Recordset document = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [tblInvoiceDetails] WHERE [InvoiceNumber] = ?"),
            dao::dbOpenSnapshot, key);
        RefreshDbCache();
        // Checked before StartReport, so a missing document leaves no report begun. The database
        // is closed and the pointer restored before the message waits for an answer; the return
        // leaves only this build function.
        if (document.isEOF()) {
            db.Close();
            RestoreNormalPointer();
            MsgBox(
                QStringLiteral("Document number %1 is not in the accounts database.").arg(number),
                vbExclamation);
            return;
        }
        // Sorting by RecordNumber fixes the order of the printed lines, which the database would
        // not otherwise promise.
        dao::Recordset lines = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [tblInvoiceTransactions] WHERE [InvoiceNumber] = ? "
                           "ORDER BY [RecordNumber];"),
            dao::dbOpenSnapshot, key);
        RefreshDbCache();

        StartReport(QStringLiteral("Arial"), 10, 1, 1);
        const double pageHeight = GetScaleHeight();
        int percent = setupNumber("OtherStartPercent");
        // An empty setting reads as 0, so 0 means the default of 60. On a page 16838 twips high
        // the other details then start at 10102.8, rounded to 10103.
        if (percent == 0)
            percent = 60;
        layout.detailsStart = whole(pageHeight * percent / 100);
        // The form is 50 twips narrower than the page: a width of 11906 gives 11856, and amounts
        // end at 11756.
        layout.width = whole(GetScaleWidth() - 50);
        const Form form(layout.width);
        layout.traderShown = setupYes("PrintName");
        if (layout.traderShown) {
            const QString logo = setupText("Logo");
            // A logo path that names no existing file leaves layout.logo empty, so no logo is
            // drawn and the trader's text starts at the left edge.
            if (!logo.isEmpty() && QFileInfo(logo).isFile())
                layout.logo = logo;
        }
        PrefillEmailWindow(
            {document["Email"].toString(), setupText("Email"),
             setupText("TradingName") + QStringLiteral(" - Invoice #") + QString::number(number)});
        formAboveTheLines(document, number, layout, form);
        // This may turn pages, so the other details and totals must come after it to land beneath
        // the last lines.
        linesOverPages(lines, document, number, layout, form, hideSerialNumbers);
        otherDetails(document, form, layout.top, layout.detailsStart);
        totals(document, form, layout.taxes, layout.top, layout.width);
        // Closed only now because the drawing functions read the document and its lines from the
        // open recordsets up to the totals.
        db.Close();
        EndReport();
    });
}
