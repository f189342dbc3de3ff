/*
 * Prints one of three period lists through a single routine driven by a table. The code letter
 * picks an entry of listKinds, which supplies the title, the column positions, the query text and
 * a function that turns a row into cell texts. PrintPeriodList opens that query, then prints the
 * headings, the rows and the count between StartReport and EndReport. The date column is common to
 * all lists and is printed apart from the other cells.
 */
#include "programs/reminder/PeriodListReport.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Format.h"
#include "programs/reminder/basQueries.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

namespace {

struct Column {
    short x; // millimetres
    const char* heading;
};

struct ListKind {
    const char* code;
    const char* title;
    std::vector<Column> columns;
    // Points at the query text instead of copying it: the table is built once, yet each print uses
    // the text as it stands at that moment.
    const QString* sql;
    // The texts of a row's columns after the date.
    QStringList (*cells)(const dao::Recordset&);
};

QString yes(const dao::Value& flag) {
    return flag.toBool() ? QStringLiteral("YES") : QString();
}

// Built on the first call and kept. In each entry the cells function must return its texts in
// column order, one fewer than there are columns, as the date is not among them.
const std::vector<ListKind>& listKinds() {
    static const std::vector<ListKind> kinds = {
        {"A",
         "APPOINTMENTS",
         {{10, "DATE"}, {40, "TIME"}, {65, "APPOINTMENT"}, {180, "MET"}},
         &AppointmentsSQL,
         [](const dao::Recordset& rs) {
             return QStringList{rs[QStringLiteral("APPTIME")].toString(),
                                rs[QStringLiteral("APPOINTMENT")].toString(),
                                yes(rs[QStringLiteral("MET")])};
         }},
        {"B",
         "BILLS",
         {{10, "DATE"}, {40, "BILL"}, {140, "AMOUNT"}, {180, "PAID"}},
         &BillsSQL,
         [](const dao::Recordset& rs) {
             // The amount always gets two decimals, so 12.5 prints as 12.50; a bill that is not
             // paid leaves its last column blank.
             return QStringList{
                 rs[QStringLiteral("BILL")].toString(),
                 vb::Format(rs[QStringLiteral("AMOUNT")].toDouble(), QStringLiteral("######0.00")),
                 yes(rs[QStringLiteral("PAID")])};
         }},
        {"E",
         "EVENTS",
         {{10, "DATE"}, {40, "EVENT"}, {80, "DETAILS"}},
         &EventsSQL,
         [](const dao::Recordset& rs) {
             // Any subject containing "birth", in upper or lower case, is listed as "Birthday";
             // others print as stored.
             const QString subject = rs[QStringLiteral("SUBJECT")].toString();
             return QStringList{subject.toUpper().contains(QLatin1String("BIRTH"))
                                    ? QStringLiteral("Birthday")
                                    : subject,
                                rs[QStringLiteral("EVENT")].toString()};
         }},
    };
    return kinds;
}

} // namespace

void PrintPeriodList(const QString& code) {
    const ListKind* kind = nullptr;
    for (const ListKind& candidate : listKinds())
        if (code == QLatin1String(candidate.code))
            kind = &candidate;
    // The code is tested first, so an unknown one returns without CheckPrinter being called.
    if (!kind || !CheckPrinter())
        return;
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    dao::Recordset rs = db.OpenRecordset(*kind->sql, dao::dbOpenSnapshot);
    // Checked before the report is started, so an empty period gives the message and no report
    // with bare headings.
    if (rs.isEOF()) {
        MsgBox(QStringLiteral("No Records to Preview"), vbInformation);
        return;
    }
    ReportRecording recording;
    StartReport(QStringLiteral("Arial"), 10, 0, 0);
    ReportBold(1);
    PrintAt(10, QStringLiteral("L"), QLatin1String(kind->title), 1);
    for (const Column& column : kind->columns)
        PrintAt(column.x, QStringLiteral("L"), QLatin1String(column.heading), 0);
    PrintAt(0, QStringLiteral("L"), QString(), 1);
    ReportBold(0);
    DrawRule();
    int count = 0;
    for (; !rs.isEOF(); rs.MoveNext(), ++count) {
        PrintAt(kind->columns[0].x, QStringLiteral("L"),
                vb::Format(rs[QStringLiteral("DATE")].toDate(), ShortDateFormat), 0);
        const QStringList cells = kind->cells(rs);
        // Cell i belongs to column i + 1, since column 0 holds the date: a bill's name, cell 0,
        // goes to 40 mm. A cell too many would read past the end of the columns.
        for (int i = 0; i < cells.size(); ++i)
            PrintAt(kind->columns[i + 1].x, QStringLiteral("L"), cells[i], 0);
        PrintAt(0, QStringLiteral("L"), QString(), 1);
    }
    DrawRule();
    PrintAt(10, QStringLiteral("L"),
            QStringLiteral("NUMBER OF RECORDS LISTED: ") + QString::number(count), 1);
    EndReport();
}
