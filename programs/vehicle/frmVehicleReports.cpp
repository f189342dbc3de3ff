// The print panel and the two reports of the vehicle on view: the log book
// (its trips, or blank pages to fill in by hand, either after a face sheet)
// and the service-expense report, for a period chosen on the panel.

#include "programs/vehicle/frmVehicle.h"

#include "platform/dao/Database.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "platform/services/Sounds.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"
#include "shared/template/AlbumPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// GetPeriod takes a month's number from its place in this list plus one, so the order matters.
// ShowPrintOptions also looks up today's month here by its "mmm" text, so the spelling has to
// match what vb::Format writes.
const char* const MonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* const FooterLine = "Copyright \u00A9 Velmo Software. All rights reserved.";

// The user's date, none for a text that is no date.
std::optional<VbDate> periodDate(const QLineEdit* box) {
    // Blanks around the text are ignored and a time typed after the date is dropped, which leaves
    // a whole day as the bound.
    const std::optional<VbDate> date = vb::ParseDate(box->text().trimmed());
    return date ? std::optional(date->datePart()) : std::nullopt;
}

QString field(const dao::Recordset& rs, const char* name) {
    return rs[QLatin1String(name)].toString();
}

// Two decimals and at least one digit before the point, with no thousands separator: 0 gives
// "0.00" and 1234.5 gives "1234.50".
QString amountText(double amount) {
    return vb::Format(amount, QStringLiteral("######0.00"));
}

// A null amount counts as zero, so a row with an empty cost still prints and adds nothing to the
// sums.
double amountOf(const dao::Recordset& rs, const char* name) {
    const dao::Value v = rs[QLatin1String(name)];
    return v.isNull() ? 0.0 : v.toDouble();
}

// Rows of the vehicle whose date text reads as a date in the period, in
// date order; a text that is no date is in no period.
QString periodQuery(const char* table) {
    // The values are bound in the order vehicle, first day, last day, and BETWEEN takes in both
    // end days. A first day later than the last selects no rows. The table name cannot be bound,
    // so it is put into the text; callers pass fixed names.
    return QStringLiteral("SELECT * FROM [%1] WHERE [ID]=? AND JETDATE([DATE]) BETWEEN ? AND ? "
                          "ORDER BY JETDATE([DATE])")
        .arg(QLatin1String(table));
}

void alertBeep() {
    SoundSeam::get().playFile(QString()); // the desktop's alert sound
}

} // namespace

// ---- the panel ----

bool frmVehicle::printingLog() const {
    // The choice of report is kept in the Tag of cmdPrint. The panel's captions, the oldest date
    // and the printing itself all read it here; a Tag other than "Log" means the expense report.
    return cmdPrint->property("Tag").toString() == QLatin1String("Log");
}

void frmVehicle::wirePrintPanel() {
    // The button's place in the array is the index that OPT_Period_Click switches on. The clicked
    // signal comes from the user and not from setChecked, so code that checks a button has to call
    // the handler itself.
    for (int k = 0; k < int(OPT_Period.size()); ++k)
        connect(OPT_Period[std::size_t(k)], &QRadioButton::clicked, this,
                [this, k] { OPT_Period_Click(k); });
    // The activated signal is sent for a user's choice, so refilling the lists in ShowPrintOptions
    // does not recalculate the period halfway.
    for (QComboBox* list : {cmbMonth, cmbYear})
        connect(list, &QComboBox::activated, this, [this] { GetPeriod(); });
    // Emptying the box reads as 0 and puts "1" back at once. The setText runs this handler again,
    // but 1 passes the test, so it ends there.
    connect(txtLogPages, &QLineEdit::textChanged, this, [this] {
        if (vb::Val(txtLogPages->text()) < 1)
            txtLogPages->setText(QStringLiteral("1"));
    });
    connect(txtLPP, &QLineEdit::textChanged, this, [this] {
        // Keeps the lines per page from 1 to 57 while the user types: "60" becomes "57" and an
        // empty box becomes "1". cmdPrintLog_Click holds to the same range, so the two have to
        // change together.
        if (vb::Val(txtLPP->text()) > 57)
            txtLPP->setText(QStringLiteral("57"));
        if (vb::Val(txtLPP->text()) < 1)
            txtLPP->setText(QStringLiteral("1"));
    });
}

void frmVehicle::cmdPrint_Click() {
    // The mode is set before the panel is prepared, because ShowPrintOptions reads it to decide
    // what to show and fill.
    BlankLogMode = false;
    ShowPrintOptions();
    GetPeriod();
}

void frmVehicle::cmdPrintBlank_Click() {
    BlankLogMode = true;
    // Blank pages take no dates. ShowPrintOptions shows the frame again when the panel is next
    // opened for a period.
    fraPeriod->hide();
    ShowPrintOptions();
}

// Prepares the panel for both print buttons. With a period, it refills the month and year lists
// and goes back to the year option, so an earlier choice is not kept; in blank mode the lists and
// dates are left alone.
void frmVehicle::ShowPrintOptions() {
    const bool log = printingLog();
    lblAction->setText(log ? QStringLiteral("Log Book Print Out Options")
                           : QStringLiteral("Expenses Print Out Options"));
    chkFaceSheet->setVisible(log);
    txtLogPages->setVisible(BlankLogMode);
    lblPages->setVisible(BlankLogMode);
    if (!BlankLogMode) {
        fraPeriod->show();
        const VbDate today = vb::Date();
        cmbMonth->clear();
        for (const char* month : MonthAbbreviations)
            cmbMonth->addItem(QLatin1String(month));
        cmbMonth->setCurrentIndex(cmbMonth->findText(vb::Format(today, QStringLiteral("mmm"))));
        cmbYear->clear();
        for (int year = vb::Year(today); year <= vb::Year(today) + 6; ++year)
            cmbYear->addItem(QString::number(year));
        // The list starts at the current year, so index 0 selects it.
        cmbYear->setCurrentIndex(0);
        // Each opening starts on the year, so option, lists and period agree.
        OPT_Period[1]->setChecked(true);
        OPT_Period_Click(1);
    }
    panPrint->show();
    panPrint->raise();
}

// Puts the controls in a common state first, then each case changes what differs. The year list is
// shared by the month and year options and moves to the row of the one chosen. The dates can be
// edited for the year and for option 2, and are fixed for the others.
void frmVehicle::OPT_Period_Click(int index) {
    txtFrom->setEnabled(false);
    txtTo->setEnabled(false);
    cmbMonth->setEnabled(true);
    cmbYear->setEnabled(true);
    cmbYear->show();
    cmbMonth->hide();
    switch (index) {
    case 0:
        cmbYear->move(cmbYear->x(), OPT_Period[0]->y());
        cmbMonth->show();
        break;
    case 1:
        cmbYear->move(cmbYear->x(), OPT_Period[1]->y());
        txtFrom->setEnabled(true);
        txtTo->setEnabled(true);
        break;
    case 2:
        cmbMonth->setEnabled(false);
        cmbYear->setEnabled(false);
        txtFrom->setEnabled(true);
        txtTo->setEnabled(true);
        break;
    default:
        cmbMonth->setEnabled(false);
        cmbYear->setEnabled(false);
        break;
    }
    // GetPeriod looks at which button is checked, not at the index, so the button has to be
    // checked before this handler runs.
    GetPeriod();
}

// Finds the earliest date in the table of the report being printed, for the vehicle on view. No
// rows, no readable date and a database error all give no date, and GetPeriod then keeps its own
// start.
std::optional<VbDate> frmVehicle::oldestReportDate() const {
    const bool log = printingLog();
    try {
        const dao::Recordset rs = VehicleDb.OpenRecordset(
            QStringLiteral("SELECT MIN(JETDATE([DATE])) FROM [%1] WHERE [ID]=?")
                .arg(log ? QLatin1String("VEHICLELOGDATA") : QLatin1String("VEHICLESERVICEDATA")),
            dao::dbOpenSnapshot, dao::dbReadOnly, {dao::Value(currentId())});
        // MIN without grouping returns one row even when nothing matches, so a vehicle without
        // entries is caught by the null test.
        if (rs.isEOF() || rs[0].isNull())
            return std::nullopt;
        return rs[0].toDate();
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// Turns the checked option into two dates and writes them into the text boxes, which is where the
// reports read the period from. Option 2 has no branch here, so the dates typed by the user stay
// as they are.
void frmVehicle::GetPeriod() {
    const VbDate today = vb::Date();
    // With no year selected the year is 0, which rules out the month and year branches.
    const int year = cmbYear->currentIndex() >= 0 ? int(vb::Val(cmbYear->currentText())) : 0;
    std::optional<VbDate> first;
    std::optional<VbDate> last;
    if (OPT_Period[0]->isChecked() && year > 0 && cmbMonth->currentIndex() >= 0) {
        first = vb::DateSerial(year, cmbMonth->currentIndex() + 1, 1);
        // Day 0 is the day before the 1st, so this gives the month's last day whatever its length.
        // February 2024 has index 1: month 3, day 0 is 29 February. December has index 11: month
        // 13, day 0 rolls over to 31 December.
        last = vb::DateSerial(year, cmbMonth->currentIndex() + 2, 0);
    } else if (OPT_Period[1]->isChecked() && year > 0) {
        first = vb::DateSerial(year, 1, 1);
        last = vb::DateSerial(year, 12, 31);
    } else if (OPT_Period[3]->isChecked()) {
        first = last = today;
    } else if (OPT_Period[4]->isChecked()) {
        // From 2000, or from the oldest row when it is older.
        first = vb::DateSerial(2000, 1, 1);
        if (const std::optional<VbDate> oldest = oldestReportDate(); oldest && *oldest < *first)
            first = oldest;
        last = today;
    }
    // Each branch that sets the first date sets the last one too, so one test covers both.
    if (!first)
        return;
    // periodDate parses these texts again when printing, so DateDisplay has to be a format that
    // vb::ParseDate reads back as the same day.
    txtFrom->setText(vb::Format(*first, DateDisplay));
    txtTo->setText(vb::Format(*last, DateDisplay));
}

bool frmVehicle::writePendingGridRows() {
    return UpdateGrids({grdExpenses, grdLog});
}

void frmVehicle::cmdPrintLog_Click() {
    // The reports read their rows from the database, so what is still being typed in the grids has
    // to be written first. If that does not succeed, nothing is printed.
    if (!writePendingGridRows())
        return;
    const double linesPerPage = vb::Val(txtLPP->text());
    if (linesPerPage > 57 || linesPerPage < 1)
        return;
    if (!BlankLogMode) {
        // PrintLogBook and PrintExpenseReport dereference both dates without testing them, so a
        // period is checked here. The first box without a date gets the focus.
        for (QLineEdit* box : {txtFrom, txtTo}) {
            if (!periodDate(box)) {
                alertBeep();
                box->setFocus();
                return;
            }
        }
    }
    const short pages = vb::CInt(vb::Val(txtLogPages->text()));
    // CInt rounds to the nearest whole number, halves to the even one, so a value inside the range
    // stays inside it: 12.5 gives 12.
    const short lines = vb::CInt(linesPerPage);
    if (printingLog())
        PrintLogBook(BlankLogMode, pages, lines, chkFaceSheet->isChecked());
    else
        PrintExpenseReport(pages, lines);
}

// ---- the reports ----

void frmVehicle::printFaceSheet(const ListLayout& layout) const {
    SetCurrentY(1000);
    ReportFontSize(12);
    // Prints one bold label with its plain value beside it. The label is printed with 0 and the
    // value with 1, as in the report rows, where the cell that closes a line has the 1.
    const auto particular = [](const QString& label, const QString& value) {
        ReportBold(1);
        PrintAt(1000, QStringLiteral("L"), label, 0);
        ReportBold(0);
        PrintAt(3500, QStringLiteral("L"), value, 1);
    };
    particular(QStringLiteral("Make:"), txtMake->text());
    particular(QStringLiteral("Model:"), txtModel->text());
    // Make and model print even when empty; these lines are left out when their box is blank, so
    // the sheet has no label without a value.
    const std::pair<QString, QString> optional[] = {
        {QStringLiteral("Year:"), txtYear->text()},
        {QStringLiteral("Colour:"), txtColour->text()},
        {QStringLiteral("Serial Number:"), txtSerialNum->text()},
        {lblLicenceNum->text().trimmed() + u':', txtLicenceNum->text()},
    };
    for (const auto& [label, value] : optional)
        if (!value.trimmed().isEmpty())
            particular(label, value);
    SetCurrentY(GetCurrentY() + 500);
    // A vehicle without a picture, or whose picture file is gone, gets the sheet without it.
    // Otherwise it is drawn at twice its size on the form: at 15 twips to the pixel, a width of
    // 200 pixels becomes 6000 twips.
    const QString picture = lblPictureFile->text();
    if (!picture.isEmpty() && QFile::exists(picture))
        DrawPicture(picture, 1000, GetCurrentY(),
                    {vb::CLng(2 * pixelsToTwips(picImage->width())),
                     vb::CLng(2 * pixelsToTwips(picImage->height()))});
    ReportFontSize(7);
    // The footer's height is measured from the bottom of the page, so it does not depend on how
    // many lines or how large a picture came before.
    SetCurrentY(GetScaleHeight() - 1000);
    PrintAt(static_cast<short>(layout.x.back()), QStringLiteral("L"), QString::fromUtf8(FooterLine),
            1);
    StartNewPage();
}

// Gives both reports their common title and type sizes; the caller adds columns, query and row
// printing. The title is taken from the boxes on the form, not from the database.
ListReport frmVehicle::vehicleReport(const QString& titleStart) const {
    ListReport report;
    report.openDatabase = OpenShared(HowToDBPath);
    report.title = titleStart + u' ' + txtMake->text() + u' ' + txtModel->text() + u' ' +
                   txtYear->text() + u' ' + lblLicenceNum->text().trimmed() + QStringLiteral(": ") +
                   txtLicenceNum->text();
    report.fontSize = 11;
    report.titleSize = 11;
    report.headingSize = 10;
    report.rowSize = 9;
    report.pageNumberLast = false; // the count line ends the vehicle's reports
    return report;
}

void frmVehicle::PrintLogBook(bool blank, short pages, short linesPerPage, bool faceSheet) {
    ListReport report = vehicleReport(ListTitle(QStringLiteral("VEHICLE LOG")));
    report.columns = {{QStringLiteral("DATE"), 1},     {QStringLiteral("START"), 14},
                      {QStringLiteral("FINISH"), 24},  {QStringLiteral("BUSINESS"), 34},
                      {QStringLiteral("PRIVATE"), 44}, {QStringLiteral("REASON/NOTES"), 54}};
    report.rowLines = [](const dao::Recordset&) { return 1; };
    // Set before the blank branch, so blank pages and trips can both have a face sheet. The
    // callback reads the form's boxes, so the form has to exist while the report prints.
    if (faceSheet)
        report.coverPage = [this](const ListLayout& layout) { printFaceSheet(layout); };
    if (blank) {
        // Blank pages get one row fewer than the lines asked for: 40 lines give 39 rows here,
        // against 40 for trips. This branch returns before the dates are read.
        report.rowsPerPage = static_cast<short>(linesPerPage - 1);
        PrintBlankListPages(report, pages);
        return;
    }
    report.sql = periodQuery("VEHICLELOGDATA");
    // In the order of the question marks in periodQuery.
    report.params = {currentId(), *periodDate(txtFrom), *periodDate(txtTo)};
    report.rowsPerPage = linesPerPage;
    report.printRow = [](const dao::Recordset& rs, const ListLayout& at) {
        const QString L = QStringLiteral("L");
        // A yes/no field prints as an X when it is true, and as nothing when it is false or null.
        const auto mark = [&rs](const char* name) {
            const dao::Value v = rs[QLatin1String(name)];
            return !v.isNull() && v.toBool() ? QStringLiteral("X") : QString();
        };
        PrintAt(short(at.x[0]), L, field(rs, "DATE"), 0);
        PrintAt(short(at.x[1]), L, field(rs, "START"), 0);
        PrintAt(short(at.x[2]), L, field(rs, "FINISH"), 0);
        PrintAt(short(at.x[3]), L, mark("BUSINESS"), 0);
        // The field PERSONAL is what stands under the heading PRIVATE.
        PrintAt(short(at.x[4]), L, mark("PERSONAL"), 0);
        PrintAt(short(at.x[5]), L, field(rs, "REASON"), 1);
        return true;
    };
    PrintListReport(report);
}

// The page count belongs to blank pages, so it is not used here.
void frmVehicle::PrintExpenseReport(short, short linesPerPage) {
    ListReport report = vehicleReport(QStringLiteral("VEHICLE EXPENSES for the period ") +
                                      txtFrom->text() + QStringLiteral(" to ") + txtTo->text());
    report.orientation = 2;
    report.columns = {{QStringLiteral("DATE"), 1},        {QStringLiteral("GARAGE/REPAIRER"), 10},
                      {QStringLiteral("PARTS COST"), 30}, {QStringLiteral("LABOUR COST"), 39},
                      {QStringLiteral("TAX"), 49},        {QStringLiteral("TOTAL COST"), 55},
                      {QStringLiteral("REASON"), 64}};
    report.sql = periodQuery("VEHICLESERVICEDATA");
    report.params = {currentId(), *periodDate(txtFrom), *periodDate(txtTo)};
    report.rowsPerPage = linesPerPage;
    // Has to wrap at the same 65 as printRow does, or the lines counted for a row would differ
    // from those printed. An empty reason wraps to no lines but its row still takes one, hence the
    // minimum.
    report.rowLines = [](const dao::Recordset& rs) {
        return std::max<int>(1, int(WrapReportLines(field(rs, "EXPENSEREASON"), 65).size()));
    };
    // The sums of the four amounts, printed under the last row.
    auto sums = std::make_shared<std::array<double, 4>>();
    // Used for the rows and for the sums, so that both stand at the same places. Tax and total are
    // moved right of where their headings start.
    const auto amountColumns = [](const ListLayout& at) {
        return std::array<short, 4>{short(at.x[2]), short(at.x[3]), short(at.x[4] + 400),
                                    short(at.x[5] + 300)};
    };
    report.printRow = [sums, amountColumns](const dao::Recordset& rs, const ListLayout& at) {
        const QString L = QStringLiteral("L");
        // The two taxes are added into one column: 7.50 and 4.00 print as 11.50. The total is the
        // stored TOTALCOST, not a sum of the other amounts.
        const std::array<double, 4> amounts = {
            amountOf(rs, "PARTSCOST"), amountOf(rs, "LABOURCOST"),
            amountOf(rs, "GST") + amountOf(rs, "PST"), amountOf(rs, "TOTALCOST")};
        PrintAt(short(at.x[0]), L, field(rs, "DATE"), 0);
        PrintAt(short(at.x[1]), L, field(rs, "GARAGENAME"), 0);
        const std::array<short, 4> xs = amountColumns(at);
        for (std::size_t k = 0; k < 4; ++k) {
            PrintAt(xs[k], L, amountText(amounts[k]), 0);
            (*sums)[k] += amounts[k];
        }
        const QString reason = field(rs, "EXPENSEREASON");
        // An empty reason has nothing to wrap, so an empty cell is printed with 1 to end the line.
        if (WrapReportLines(reason, 65).isEmpty())
            PrintAt(short(at.x[6]), L, QString(), 1);
        else
            PrintWrapped(L, short(at.x[6]), 65, reason);
        return true;
    };
    report.afterRows = [sums, amountColumns](const ListLayout& at) {
        const std::array<short, 4> xs = amountColumns(at);
        // The first three sums stay on the line and the fourth ends it.
        for (std::size_t k = 0; k < 4; ++k)
            PrintAt(xs[k], QStringLiteral("L"), amountText((*sums)[k]), k == 3 ? 1 : 0);
    };
    PrintListReport(report);
}
