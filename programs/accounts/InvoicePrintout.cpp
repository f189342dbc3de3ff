#include "programs/accounts/InvoicePrintout.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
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

#include <cmath>

namespace {

const QString TaxFormat = QStringLiteral("#####.###0");

// Page positions are whole twips: halves go to the even neighbour.
int whole(double value) {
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
    return setupText(field) == QLatin1String("True");
}

QString dateText(const dao::Value& date) {
    return date.isNull() ? QString() : vb::Format(date.toDate(), ShortDateFormat);
}

// The form's lines and boxes, at page positions in twips.
class Form {
public:
    explicit Form(int width) : width_(width) {}

    void across(int x, int y) const { line(x, y, width_, 0); }
    static void down(int x, int y, int length) { line(x, y, 0, length); }
    static void box(int x, int y, int width, int height) {
        DrawLine(x, y, QStringLiteral("STEP"), width, height, QStringLiteral("0"),
                 QStringLiteral("B"));
    }
    static void text(int x, int y, const char* alignment, const QString& value, bool ends = false) {
        SetCurrentY(static_cast<float>(y));
        PrintStringAt(static_cast<short>(x), QString::fromLatin1(alignment), value, ends ? 1 : 0);
    }
    // A label in bold and its value in regular type on one row.
    static void labelled(int y, int labelX, int valueX, const char* alignment, const char* label,
                         const QString& value) {
        ReportBold(1);
        text(labelX, y, alignment, QString::fromLatin1(label));
        ReportBold(0);
        text(valueX, y, alignment, value);
    }
    // An amount at the right edge of the amount column.
    void money(Currency amount, bool ends) const {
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
        if (!(line.trimmed ? vb::Trim(value) : value).isEmpty())
            PrintStringAt(left, QStringLiteral("L"), QString::fromLatin1(line.label) + value, 1);
    }
}

QString headingOf(const dao::Recordset& document) {
    QString heading = QStringLiteral("Order/Quote");
    if (IsYes(document["InvoiceStatus"]))
        heading = AmountOf(document["Total"]) > Currency() ? QStringLiteral("TAX INVOICE")
                                                           : setupText("InvoiceHeading");
    if (IsYes(document["Credit"]))
        heading = QStringLiteral("Credit");
    return heading;
}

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
    Form::text(500, top + 2250, "L", vb::Trim(document["Name"].toString()), true);
    if (const QString attention = document["Attention"].toString(); !vb::Trim(attention).isEmpty())
        PrintStringAt(500, QStringLiteral("L"), QStringLiteral("Att: ") + attention, 1);
    PrintWrapped(QStringLiteral("L"), 500, 30, vb::Trim(document["Street"].toString()));
    PrintWrapped(QStringLiteral("L"), 500, 30,
                 vb::Trim(document["Suburb"].toString() + QStringLiteral(" ") +
                          document["Postcode"].toString()));
    if (!deliverTo.isEmpty()) {
        SetCurrentY(static_cast<float>(top + 2250));
        PrintWrapped(QStringLiteral("L"), 6100, 30, deliverTo);
    }
}

void shipping(const dao::Recordset& document, const Form& form, int top) {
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

struct Taxes {
    bool firstOn = false;
    bool secondOn = false;
    QString firstName;
    QString secondName;
};

void lineTable(dao::Recordset& lines, const dao::Recordset& document, const Form& form,
               const Taxes& taxes, int top, int detailsStart, bool hideSerialNumbers) {
    const int columns[] = {1750, 5450, 5750, 6200, 7300, 8400};
    for (int x : columns)
        Form::down(x, top + 4200, detailsStart - top - 4200);
    Form::down(9400, top + 4200, 10200);
    form.across(5, top + 4200);
    ReportBold(1);
    const int y = top + 4250;
    Form::text(100, y, "L", QStringLiteral("CODE"));
    Form::text(1850, y, "L", QStringLiteral("ITEM"));
    Form::text(5550, y, "L", QStringLiteral("C"));
    Form::text(5790, y, "L", QStringLiteral("QTY"));
    if (taxes.secondOn)
        Form::text(7550, y, "L", taxes.secondName + QStringLiteral("/unit"));
    if (taxes.firstOn) {
        Form::text(6550, y, "L", QStringLiteral("EX TAX"));
        Form::text(8550, y, "L", taxes.firstName + QStringLiteral("/unit"));
    }
    Form::text(9600, y, "L", QStringLiteral("AMOUNT"), true);
    ReportBold(0);
    form.across(0, top + 4550);
    SetCurrentY(static_cast<float>(top + 4600));
    SetFontSize(9);
    const bool salesTax = document["TaxSystem"].toString() == QLatin1String("S");
    for (; !lines.isEOF(); lines.MoveNext()) {
        const double quantity = NumberOf(lines["Quantity"]);
        const Currency price = AmountOf(lines["ExTaxPrice"]);
        QString item = vb::Trim(lines["ProductName"].toString());
        if (const QString description = lines["Description"].toString(); !description.isEmpty())
            item += QStringLiteral(" - ") + description;
        PrintStringAt(100, QStringLiteral("L"),
                      vb::Left(vb::Trim(lines["ProductCode"].toString()), 17), 0);
        PrintStringAt(1850, QStringLiteral("L"), vb::Left(item, 50), 0);
        PrintStringAt(5950, QStringLiteral("R"), vb::Trim(vb::CStr(quantity)), 0);
        PrintMoneyAt(7200, QStringLiteral("R"), price, 0);
        if (taxes.secondOn)
            PrintStringAt(8300, QStringLiteral("R"),
                          vb::Format(quantity * NumberOf(lines["ItemProvTax"]), TaxFormat), 0);
        if (salesTax)
            PrintMoneyAt(9300, QStringLiteral("R"), AmountOf(lines["SalesTax"]) * quantity, 0);
        else
            PrintStringAt(9300, QStringLiteral("R"),
                          vb::Format(quantity * NumberOf(lines["ItemGST"]), TaxFormat), 0);
        form.money(price * quantity, true);
        const QString serial = lines["SerialNum"].toString();
        if (!hideSerialNumbers && !vb::Trim(serial).isEmpty())
            PrintStringAt(1850, QStringLiteral("L"), QStringLiteral("S/N ") + serial, 1);
    }
}

void otherDetails(const dao::Recordset& document, const Form& form, int top, int detailsStart) {
    const QString description = document["LabourDescription"].toString();
    if (description.isEmpty()) {
        for (int x : {1750, 5450, 5750, 6200, 7300, 8400})
            Form::down(x, top + 4200, 8760);
        Form::down(9400, top + 4200, 9280);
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : text.split(QLatin1Char('\n')))
        PrintStringAt(200, QStringLiteral("L"), line, 1);
    SetCurrentY(static_cast<float>(start + 400));
    form.money(AmountOf(document["LabourAmount"]), false);
}

void totals(const dao::Recordset& document, const Form& form, const Taxes& taxes, int top,
            int width) {
    form.across(5, top + 13950);
    SetFontSize(9);
    form.across(5, top + 12950);
    SetCurrentY(static_cast<float>(top + 13000));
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

} // namespace

void PrintInvoicePage(std::int32_t number, bool hideSerialNumbers) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        const Taxes taxes{setupYes("GST"), setupYes("PST"), setupText("TAXNAME1"),
                          setupText("TAXNAME2")};
        const int top = setupNumber("InvoiceTopMargin");
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        const dao::Params key{dao::Value(std::int64_t{number})};
        dao::Recordset document = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [tblInvoiceDetails] WHERE [InvoiceNumber] = ?"),
            dao::dbOpenSnapshot, key);
        RefreshDbCache();
        if (document.isEOF()) {
            db.Close();
            RestoreNormalPointer();
            MsgBox(
                QStringLiteral("Document number %1 is not in the accounts database.").arg(number),
                vbExclamation);
            return;
        }
        dao::Recordset lines = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [tblInvoiceTransactions] WHERE [InvoiceNumber] = ? "
                           "ORDER BY [RecordNumber];"),
            dao::dbOpenSnapshot, key);
        RefreshDbCache();

        StartReport(QStringLiteral("Arial"), 10, 1, 1);
        const double pageHeight = GetScaleHeight();
        int percent = setupNumber("OtherStartPercent");
        if (percent == 0)
            percent = 60;
        const int detailsStart = whole(pageHeight * percent / 100);
        const int width = whole(GetScaleWidth() - 50);
        const Form form(width);

        const bool traderShown = setupYes("PrintName");
        int left = 100;
        if (traderShown) {
            const QString logo = setupText("Logo");
            if (!logo.isEmpty() && QFileInfo(logo).isFile()) {
                DrawPicture(logo, 300, 100);
                left = 2300;
            }
        }
        Form::down(0, top + 3500, 11270);
        Form::down(width, top + 3500, 11270);
        if (traderShown)
            traderBlock(top, left);
        PrefillEmailWindow(
            {document["Email"].toString(), setupText("Email"),
             setupText("TradingName") + QStringLiteral(" - Invoice #") + QString::number(number)});
        header(document, number, top, traderShown);
        customer(document, top);
        shipping(document, form, top);
        lineTable(lines, document, form, taxes, top, detailsStart, hideSerialNumbers);
        otherDetails(document, form, top, detailsStart);
        totals(document, form, taxes, top, width);
        db.Close();
        EndReport();
    });
}
