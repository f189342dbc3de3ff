/*
 * Turns the rows of up to three queries into one paged report. The code in CurrentCategory picks
 * the sections and their order, each section's query is opened as a snapshot, and a single
 * RemindersReport prints them, so its line count runs on from section to section. Printing goes
 * through report functions that share a current position, font and colour, so the steps depend on
 * their order: StartReport comes before the first of them and EndReport after the last.
 */
#include "programs/reminder/list/PrintAllReminders.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace {

enum class ReminderSection { Appointments, Bills, Events };

struct SectionLayout {
    const char* title;
    const char* columnTitles[3];
    short textLimit; // the wrapped third column's; 0 for the bills' amount
};

// The layouts are static so that the returned reference outlives the call. Events leaves the
// switch for the final return, which gives the function a value on every path.
const SectionLayout& layoutOf(ReminderSection section) {
    static const SectionLayout appointments{"APPOINTMENTS", {"Date", "Time", "Appointment"}, 83};
    static const SectionLayout bills{"BILLS", {"Day", "Bill", "Amount"}, 0};
    static const SectionLayout events{"EVENTS", {"Day", "Event", "Details"}, 85};
    switch (section) {
    case ReminderSection::Appointments:
        return appointments;
    case ReminderSection::Bills:
        return bills;
    case ReminderSection::Events:
        break;
    }
    return events;
}

// The order in the list is the printing order. "AB" and "AE" give the same three sections as
// "All"; an unknown or empty code gives none, and the report then holds only its title.
std::vector<ReminderSection> sectionsOf(const QString& code) {
    using S = ReminderSection;
    if (code == QLatin1String("All") || code == QLatin1String("AB") || code == QLatin1String("AE"))
        return {S::Appointments, S::Bills, S::Events};
    if (code == QLatin1String("BE"))
        return {S::Bills, S::Events};
    if (code == QLatin1String("A"))
        return {S::Appointments};
    if (code == QLatin1String("B"))
        return {S::Bills};
    if (code == QLatin1String("E"))
        return {S::Events};
    return {};
}

// Null is tested before toDate, so a row without a date prints an empty text in that column.
QString displayDate(const dao::Value& value) {
    return value.isNull() ? QString() : vb::Format(value.toDate(), DateDisplayFormat);
}

// One run of the report: the page width, the section being printed, the
// top of its header and the lines counted since the last page break.
class RemindersReport {
public:
    RemindersReport() : width_(short(GetScaleWidth())) {}

    void printTitle() {
        SetFontSize(10);
        ReportBold(1);
        PrintAt(centre(), QStringLiteral("C"), QStringLiteral("REMINDERS"), 1);
    }

    void printSection(ReminderSection section, dao::Recordset& rows) {
        if (rows.isEOF())
            return; // not even its header
        section_ = section;
        // The third column moves for the bills and must go back to 3000 for the other sections, as
        // x_ outlasts the section. With a width of 10000 it lies at 8000 + 700 = 8700, and
        // printRow places the amounts at 9400 with "R".
        x_[2] =
            section == ReminderSection::Bills ? short(std::nearbyint(width_ * 0.8 + 700)) : 3000;
        if (section == ReminderSection::Appointments) {
            PrintAt(100, QStringLiteral("L"), QString(), 1);
            top_ = GetCurrentY();
        } else {
            top_ = GetCurrentY() + 50;
        }
        printSectionHeader();
        checkLines();
        ReportBold(0);
        for (; !rows.isEOF(); rows.MoveNext()) {
            printRow(rows);
            checkLines();
        }
    }

    void finish() {
        // A count of 36 gives 52 and starts a fresh page with its footer; 35 gives 51 and stays on
        // the page.
        if (lines_ + 16 > 51) {
            StartNewPage();
            printFooter();
            SetCurrentY(50);
        }
    }

private:
    short centre() const { return short(std::nearbyint(width_ / 2.0)); }

    void printSectionHeader() {
        const SectionLayout& layout = layoutOf(section_);
        SetFontSize(10);
        // The band is drawn before the titles so that they print over it; the position is then set
        // back to its top for them.
        DrawLine(50, top_, QStringLiteral("STEP"), width_ - 100, GetTextHeight(QString()),
                 QStringLiteral("11"), QStringLiteral("BF"));
        SetCurrentY(top_);
        SetForeColor(0);
        ReportBold(1);
        PrintAt(centre(), QStringLiteral("C"), QLatin1String(layout.title), 1);
        // Only the third title passes 1 and ends the line; the first two pass 0 and stay on it.
        for (int c = 0; c < 3; ++c)
            PrintAt(x_[c], QStringLiteral("L"), QLatin1String(layout.columnTitles[c]), c == 2);
        SetForeColor(0);
        checkLines();
    }

    void printRow(const dao::Recordset& row) {
        PrintAt(x_[0], QStringLiteral("L"), displayDate(row["Date"]), 0);
        if (section_ == ReminderSection::Bills) {
            PrintAt(x_[1], QStringLiteral("L"), row["BILL"].toString(), 0);
            const dao::Value amount = row["AMOUNT"];
            // A null amount prints as a zero amount, formatted like the others.
            PrintAt(x_[2] + 700, QStringLiteral("R"),
                    vb::Format(amount.isNull() ? Currency() : amount.toCurrency(), NumberFormat),
                    1);
            return;
        }
        const bool appointment = section_ == ReminderSection::Appointments;
        PrintAt(x_[1], QStringLiteral("L"), row[appointment ? "APPTIME" : "Subject"].toString(), 0);
        const QString text = row[appointment ? "APPOINTMENT" : "event"].toString();
        const short limit = layoutOf(section_).textLimit;
        if (WrapReportLines(text, limit).join(QString()).trimmed().isEmpty())
            PrintAt(x_[2], QStringLiteral("L"), QString(), 1); // the row still ends
        else
            PrintWrapped(QStringLiteral("L"), x_[2], limit, text);
    }

    // Forty counted lines make a page: the next one starts with the title,
    // the footer and the section's header again.
    void checkLines() {
        // A section's header is counted twice, in printSectionHeader and again in printSection, so
        // the 38th row of the first section printed brings the count to 40 and turns the page.
        if (++lines_ >= 40) {
            // The count must be reset before printSectionHeader below, which calls checkLines
            // itself: left at 40 it would start page after page without end. That inner call
            // leaves the count at 2.
            lines_ = 1;
            StartNewPage();
            ReportBold(1);
            SetCurrentY(0);
            printTitle();
            // Taken before the footer, which moves the position to the foot of the page; the
            // section header belongs right under the title.
            top_ = GetCurrentY();
            printFooter();
            printSectionHeader();
        }
        ReportBold(0);
    }

    void printFooter() {
        SetFontSize(7);
        SetCurrentY(GetScaleHeight() - 900);
        PrintAt(50, QStringLiteral("L"), ProgramTitle + QLatin1String(MakerCopyrightLine), 0);
        PrintAt(short(GetScaleWidth() - 400), QStringLiteral("R"), QLatin1String(MakerWebAddress),
                1);
        SetFontName(QStringLiteral("Arial"));
    }

    short width_;
    short x_[3] = {100, 1400, 3000};
    ReminderSection section_ = ReminderSection::Appointments;
    float top_ = 0;
    // Stays between 0 and 39 outside checkLines; the report title is not counted.
    short lines_ = 0;
};

const QString& queryOf(ReminderSection section) {
    switch (section) {
    case ReminderSection::Appointments:
        return AppointmentsSQL;
    case ReminderSection::Bills:
        return BillsSQL;
    case ReminderSection::Events:
        break;
    }
    return EventsSQL;
}

} // namespace

void PrintAllReminders() {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([] {
        const dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        StartReport(QStringLiteral("Arial"), 10, 1, 1);
        ReportBold(0);
        // Created after StartReport, as its constructor reads the page width, and outside the loop
        // so that the line count carries over.
        RemindersReport report;
        report.printTitle();
        for (ReminderSection section : sectionsOf(CurrentCategory)) {
            dao::Recordset rows = db.OpenRecordset(queryOf(section), dao::dbOpenSnapshot);
            RefreshDbCache();
            report.printSection(section, rows);
        }
        report.finish();
        EndReport();
    });
}
