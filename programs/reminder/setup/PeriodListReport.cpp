/*
 * Lays out a list of the period's appointments, bills or events as a boxed table. PrintPeriodList
 * finds the entry of periodKinds for the code, runs that entry's query on the main database and
 * hands the rows to PeriodTable::record inside RunReportBuild. The entry decides columns,
 * orientation, row size and rows per page; printRow alone decides what goes into the cells.
 * Horizontal rules are drawn as rows are printed, the vertical lines only when a page is finished,
 * because their length comes from top_ and last_.
 */
#include "programs/reminder/setup/PeriodListReport.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/reports/HubReports.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/basReports.h"

#include <vector>

namespace {

struct PeriodColumn {
    double factor; // of the printable width
    const char* heading;
};

// The table of kinds is built once, so the query is held by address: the text the shared query
// variable has at print time is the one that runs.
struct PeriodKind {
    const char* code;
    const char* title;
    short orientation;
    short rowSize;
    int rowsPerPage;
    std::vector<PeriodColumn> columns;
    const QString* sql;
};

const std::vector<PeriodKind>& periodKinds() {
    static const std::vector<PeriodKind> kinds = {
        {"A",
         "APPOINTMENTS",
         2,
         11,
         20,
         {{0.01, "DATE"}, {0.10, "TIME"}, {0.175, "APPOINTMENT"}, {0.92, "MET"}},
         &AppointmentsSQL},
        {"B",
         "BILLS",
         1,
         9,
         55,
         {{0.01, "DATE"}, {0.15, "BILL"}, {0.75, "AMOUNT"}, {0.88, "PAID"}},
         &BillsSQL},
        {"E", "EVENTS", 1, 9, 55, {{0.01, "DATE"}, {0.15, "EVENT"}, {0.32, "DETAILS"}}, &EventsSQL},
    };
    return kinds;
}

const QString kPeriodLeft = QStringLiteral("L");

// Null and false both leave the cell blank.
QString yesWhen(const dao::Value& flag) {
    return !flag.isNull() && flag.toBool() ? QStringLiteral("YES") : QString();
}

// A stored "14:30" prints as "02:30 PM"; text that is no date or time is printed as it stands.
QString timeText(const QString& stored) {
    return vb::IsDate(stored) ? vb::Format(vb::CDate(stored), QStringLiteral("hh:mm AM/PM"))
                              : stored;
}

// Texts with line breaks flow as one paragraph.
QString flowing(const dao::Value& text) {
    return BlankOutChars(text.toString(), QStringLiteral("\r\n"));
}

// One period list being laid out: the boxed table, page by page.
class PeriodTable {
public:
    PeriodTable(const PeriodKind& kind, dao::Recordset& rows) : kind_(kind), rows_(rows) {}

    void record(int rowCount) {
        SetFontName(QStringLiteral("Arial"));
        StartReport(QStringLiteral("Arial"), 8, 1, kind_.orientation);
        SetPreviewEmailVisible(false);
        // The width is read after StartReport has been given the orientation, and the column
        // positions come from it: at a width of 11000 the factor 0.15 gives x = 1650, and right_
        // becomes 10988.
        const float width = GetScaleWidth();
        right_ = vb::CInt(width - 12);
        for (const PeriodColumn& column : kind_.columns)
            x_.push_back(vb::CInt(width * column.factor));
        pageBlock();
        int onPage = 0;
        for (rows_.MoveFirst(); !rows_.isEOF(); rows_.MoveNext()) {
            // Wrapped text makes rows of different heights, so a page ends at the row limit or at
            // 90% of its height, whichever comes first. The vertical lines must be drawn before
            // StartNewPage, while top_ and last_ still describe the page being left.
            if (onPage >= kind_.rowsPerPage || GetCurrentY() >= 0.9f * GetScaleHeight()) {
                separators();
                StartNewPage();
                onPage = 0;
                pageBlock();
            }
            SetForeColor(0);
            ReportFontSize(kind_.rowSize);
            printRow();
            if (*kind_.code == 'A')
                SetCurrentY(GetCurrentY() + 255);
            // Taken after the extra space of an appointment row, so the vertical lines reach down
            // to the rule below it.
            last_ = rule();
            ++onPage;
        }
        closing(rowCount);
        EndReport();
    }

private:
    // Down 2, a black line from 50 to the right edge, down 2; the line's
    // position is returned.
    int rule() {
        SetCurrentY(GetCurrentY() + 2);
        const short y = vb::CInt(GetCurrentY());
        // The third argument is a distance, not an end point: from 50, a step of right_ - 50 ends
        // on right_.
        DrawLineStep(50, y, static_cast<short>(right_ - 50), 0);
        SetCurrentY(GetCurrentY() + 2);
        return y;
    }

    // Starts the box of a page. last_ is set here too, so the vertical lines have an end before a
    // row is printed, and bold goes off last, so the rows print plain.
    void pageBlock() {
        PrintReportHeader(QLatin1String(kind_.title));
        top_ = rule();
        for (std::size_t k = 0; k < kind_.columns.size(); ++k)
            PrintAt(x_[k], kPeriodLeft, QLatin1String(kind_.columns[k].heading),
                    k + 1 == kind_.columns.size() ? 1 : 0);
        last_ = rule();
        ReportBold(0);
    }

    // A cell that cannot be read or converted prints nothing.
    void cell(std::size_t k, const std::function<void(short x, short newLine)>& print) {
        SetCurrentX(x_[k]);
        const short endsLine = k + 1 == x_.size() ? 1 : 0;
        runSteps({[&] { print(x_[k], endsLine); }});
    }

    void wrappedCell(std::size_t k, int limit, const char* field) {
        cell(k, [&](short x, short endsLine) {
            // The Y position is kept to tell afterwards whether the text moved the line on.
            const float before = GetCurrentY();
            PrintWrapped(kPeriodLeft, x, static_cast<short>(limit), flowing(rows_[field]));
            // An empty text still ends the row's line.
            if (endsLine && GetCurrentY() == before)
                PrintAt(x, kPeriodLeft, QString(), 1);
        });
    }

    void textCell(std::size_t k, const std::function<QString()> text) {
        cell(k, [&](short x, short endsLine) { PrintAt(x, kPeriodLeft, text(), endsLine); });
    }

    void printRow() {
        textCell(0, [&] { return vb::Format(rows_["DATE"].toDate(), DateDisplayFormat); });
        switch (*kind_.code) {
        case 'A':
            textCell(1, [&] { return timeText(rows_["APPTIME"].toString()); });
            wrappedCell(2, 100, "APPOINTMENT");
            textCell(3, [&] { return yesWhen(rows_["MET"]); });
            break;
        case 'B':
            textCell(1, [&] { return rows_["BILL"].toString(); });
            cell(2, [&](short x, short) {
                const Currency amount = rows_["AMOUNT"].toCurrency();
                // The amount joins the total only after it has been read and printed; a cell that
                // fails adds nothing, so the total agrees with the amounts shown.
                PrintCurrencyAt(x, kPeriodLeft, amount, 0);
                total_ += amount;
            });
            textCell(3, [&] { return yesWhen(rows_["PAID"]); });
            break;
        default: {
            // A subject with "birth" in it, in either case, prints as the one word: "60th BIRTHDAY
            // party" becomes "Birthday".
            textCell(1, [&] {
                const QString subject = rows_["SUBJECT"].toString();
                return subject.toUpper().contains(QLatin1String("BIRTH"))
                           ? QStringLiteral("Birthday")
                           : subject;
            });
            wrappedCell(2, 80, "EVENT");
            break;
        }
        }
    }

    // Black lines from the box's top to the last row's rule.
    void separators() {
        std::vector<short> xs = {50, right_};
        for (std::size_t k = 1; k < x_.size(); ++k)
            xs.push_back(static_cast<short>(x_[k] - 50));
        for (short x : xs)
            DrawLineStep(x, static_cast<short>(top_), 0, static_cast<short>(last_ - top_));
    }

    // Ends the list below the box. last_ is the rule above the count, and the later rule is not
    // stored, so the vertical lines stop before the count and total. Only bills add to total_,
    // which is why the total can stand in column 2, under AMOUNT; a total of zero or less is not
    // printed, and the count then ends the line itself.
    void closing(int rowCount) {
        SetForeColor(0);
        last_ = rule();
        ReportBold(1);
        const bool withTotal = total_ > Currency();
        PrintAt(x_[0], kPeriodLeft,
                QStringLiteral("NUMBER OF RECORDS LISTED: ") + QString::number(rowCount),
                withTotal ? 0 : 1);
        if (withTotal)
            PrintCurrencyAt(x_[2], kPeriodLeft, total_, 1);
        rule();
        PrintPageNumber();
        separators();
    }

    // Both are references: the kind lives in the static table and the recordset with the caller,
    // which must keep it open until record returns.
    const PeriodKind& kind_;
    dao::Recordset& rows_;
    std::vector<short> x_;
    short right_ = 0;
    int top_ = 0;
    int last_ = 0;
    Currency total_;
};

} // namespace

void PrintPeriodList(const QString& code) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    const PeriodKind* kind = nullptr;
    for (const PeriodKind& candidate : periodKinds())
        if (code == QLatin1String(candidate.code))
            kind = &candidate;
    RunReportBuild([&] {
        // Declared outside the branch, so the database and its rows stay open while the table is
        // laid out.
        dao::Database db;
        dao::Recordset rows;
        if (kind) {
            db = dao::DBEngine::OpenDatabase(DataPath);
            rows = db.OpenRecordset(*kind->sql, dao::dbOpenSnapshot);
            RefreshDbCache();
        }
        if (!kind || rows.isEOF()) {
            // The pointer goes back to normal before the message waits for an answer.
            RestoreNormalPointer();
            MsgBox(QStringLiteral("No Records to Preview"), vbInformation);
            return;
        }
        // A DAO recordset counts only the rows visited so far, so it must go to the last row
        // before RecordCount is read. record moves back to the first row itself.
        rows.MoveLast();
        const int rowCount = rows.RecordCount();
        PeriodTable(*kind, rows).record(rowCount);
    });
}
