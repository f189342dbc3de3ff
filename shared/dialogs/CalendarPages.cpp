/*
 * Builds two calendar pages as lists of HTML lines and hands them to writeHtmlPage: a large blank
 * month, and a small month followed by tables of reminders and, on request, all twelve months.
 * Both take their slot texts from CalendarDays, set the shared period texts through
 * SetCalendarPeriod and draw their weeks with appendWeeks. appendSections describes the reminder
 * tables as Section values, which appendSection then writes one by one. Many helpers return
 * fragments whose tags are opened in one piece and closed in another, so the order in which lines
 * are added matters.
 */
#include "shared/dialogs/CalendarPages.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/dialogs/CalendarListing.h"
#include "shared/dialogs/CalendarMonth.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/ProgramSettings.h"

#include <cmath>
#include <functional>

namespace {

// Rounds to the nearest whole number, halves to the even neighbour.
int roundEven(double value) {
    // nearbyint follows the current rounding mode, which is to nearest even by default: 183.5
    // becomes 184 and 2.5 becomes 2.
    return static_cast<int>(std::nearbyint(value));
}

// The width functions test this before they divide, so a zero side never becomes a divisor.
bool hasNoShape(double width, double height) {
    return width <= 0 || height <= 0;
}

QString pictureLine(const QString& reference, int width, int height) {
    return QStringLiteral("<p><img border='0' src=") + reference + QStringLiteral(" width=") +
           QString::number(width) + QStringLiteral(" height=") + QString::number(height) +
           QStringLiteral(" align='right'></i></p>");
}

// Six weeks of seven cells, one a line, rows closed and the table ended.
void appendWeeks(QStringList& page, const std::function<QString(int)>& cell) {
    // The caller must already have opened the first row, since each week only closes its own row
    // and opens the next. After the sixth week the table itself is closed, so later lines fall
    // outside it.
    for (int week = 0; week < 6; ++week) {
        for (int day = 0; day < 7; ++day)
            page << cell(week * 7 + day);
        page << QStringLiteral("</tr>")
             << (week < 5 ? QStringLiteral("<tr>") : QStringLiteral("</table>"));
    }
}

// The opening text must leave a td and a font open, which are closed here.
QString cellLine(const QString& opening, const QString& value) {
    return opening + value + QStringLiteral("</font></td>");
}

// Here the opening text has to open td, b and font in that order, to match the closing tags.
QString boldCell(const QString& opening, const QString& value) {
    return opening + value + QStringLiteral("</font></b></td>");
}

// One section of the list page: written only when its query finds rows.
struct Section {
    // appendSections fills these fields by position, so their order here matters.
    QString heading;
    QString sql;
    // Values for the placeholders in sql, in their order; empty when sql has none.
    dao::Params params;
    // Lines of HTML, not one entry per cell: a single header may take four entries, as dayHeader
    // does.
    QStringList headerCells;
    // Returns the cells of one record; appendSection adds the row tags around them.
    std::function<QStringList(const dao::Recordset&)> cells;
};

// The query is opened before the first line is added, so one that fails to open or finds nothing
// leaves the page as it was.
void appendSection(QStringList& page, const dao::Database& db, const Section& section) {
    dao::Recordset rs =
        db.OpenRecordset(section.sql, dao::dbOpenSnapshot, dao::dbReadOnly, section.params);
    RefreshDbCache();
    if (rs.isEOF())
        return;
    page << QStringLiteral("</table>") << QStringLiteral("<address>")
         << QStringLiteral("&nbsp;</address>") << QStringLiteral("<address>")
         << QStringLiteral("<font face='Arial'><b>") + section.heading +
                QStringLiteral("</b></font></address>")
         << QStringLiteral(
                "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                "collapse' bordercolor='#111111' width=100% id='AutoNumber3'>")
         << QStringLiteral("<tr>") << section.headerCells << QStringLiteral("</tr>");
    for (; !rs.isEOF(); rs.MoveNext())
        page << QStringLiteral("<tr>") << section.cells(rs) << QStringLiteral("</tr>");
    page << QStringLiteral("</table>");
}

// The 10% matches dayCell. In each dated table the header widths add up to 100%, such as 10, 15
// and 75 for appointments.
QStringList dayHeader() {
    return {QStringLiteral("<td width='10%' align='center'>"), QStringLiteral("<address>"),
            QStringLiteral("<span style='font-style: normal; font-weight: 700'><font "
                           "face='Arial'>Day</font></span></address>"),
            QStringLiteral("</td>")};
}

QStringList addressedHeader(const QString& width, const QString& title) {
    return {QStringLiteral("<td width='") + width + QStringLiteral("' align='center'>"),
            QStringLiteral("<address>"),
            QStringLiteral("<b><font face='Arial'>") + title +
                QStringLiteral("</font></b></address>"),
            QStringLiteral("</td>")};
}

QString plainHeader(const QString& width, const QString& title) {
    return QStringLiteral("<td width='") + width +
           QStringLiteral("' align='center'><b><font face='Arial'>") + title +
           QStringLiteral("</font></b></td>");
}

// The value goes in as HTML, so text from the database has to come through field first.
// leadingBlank sets a non-breaking blank before it, which also gives a cell with an empty value
// some content.
QString textCell(const QString& width, const QString& align, const QString& value,
                 bool leadingBlank = true) {
    return cellLine(QStringLiteral("<td width='") + width + QStringLiteral("' align='") + align +
                        QStringLiteral("'><font face='Arial'>") +
                        (leadingBlank ? QStringLiteral("&nbsp;") : QString()),
                    value);
}

QString field(const dao::Recordset& rs, const char* name) {
    return htmlText(rs[QString::fromLatin1(name)].toString());
}

QString dayCell(const QString& day) {
    return cellLine(QStringLiteral("<td width='10%' align='center'><font face='Arial'>"), day);
}

// The dated queries select by comparing [DATE], which a null does not satisfy, so the records that
// reach this have a date to read.
QString dayOf(const dao::Recordset& rs) {
    return QString::number(vb::Day(rs[QStringLiteral("DATE")].toDate()));
}

// An event's day: its own day, a range of days within one month, or a range
// of two short dates across months.
QString eventDayCell(const dao::Recordset& rs) {
    const VbDate from = rs[QStringLiteral("DATE")].toDate();
    const std::optional<VbDate> to = vb::ParseDate(rs[QStringLiteral("DATETO")].toString());
    // A DATETO that does not parse, or is not later than DATE, counts as a one-day event.
    if (!to || vb::DateDiff(QStringLiteral("d"), from, *to) <= 0)
        return dayCell(QString::number(vb::Day(from)));
    // From 3 to 5 March gives "3 - 5".
    if (vb::Month(*to) == vb::Month(from))
        return dayCell(QString::number(vb::Day(from)) + QStringLiteral(" - ") +
                       QString::number(vb::Day(*to)));
    // From 28 March to 2 April gives "Mar 28 - Apr 2", left-aligned, unlike the centred day
    // numbers.
    return cellLine(QStringLiteral("<td width='10%' align='left'><font face='Arial'>"),
                    vb::Format(from, QStringLiteral("mmm d")) + QStringLiteral(" - ") +
                        vb::Format(*to, QStringLiteral("mmm d")));
}

QString amountText(const dao::Recordset& rs) {
    return CalendarAmountText(rs[QStringLiteral("AMOUNT")]);
}

// Returns the SQL and sets params for its placeholder, so both must go into the same Section. For
// ALL, the three yearly kinds are literal conditions and params is left alone; for one category
// the single kind holds one ?, matched by one value.
QString eventsQuery(const CalendarPageRequest& request, dao::Params& params) {
    const int y = request.year;
    const int m = request.month;
    QStringList kinds;
    if (request.category.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0) {
        kinds = {QStringLiteral("[SUBJECT]='ANNIVERSARY'"), QStringLiteral("[SUBJECT]='BIRTHDAY'"),
                 QStringLiteral("[RECURRING]=True")};
    } else {
        // Typed subjects are stored with back-quotes for apostrophes.
        kinds = {QStringLiteral("[SUBJECT]=?")};
        // The category goes in as a parameter, so it needs no SQL quoting. The replacement works
        // on a copy, and the request stays unchanged.
        params = {QString(request.category).replace(QLatin1Char('\''), QLatin1Char('`'))};
    }
    // Sorting by day of the month mixes earlier years' events in with this year's; by full date a
    // birthday of 1990 would come before all events of the month itself.
    return QStringLiteral("select * from EVENTS where [DATE] between ") + SqlMonthStart(y, m) +
           QStringLiteral(" and ") + SqlMonthEnd(y, m) + YearlyEventConditions(y, m, kinds) +
           QStringLiteral(" ORDER BY DAY([Date]),[Subject],[Event]");
}

// Collects the wanted sections first, in the order they appear on the page, then opens the
// database and writes them. The row functions capture nothing, so a Section keeps no reference to
// the request.
void appendSections(QStringList& page, const CalendarPageRequest& request) {
    const QString range = SqlMonthStart(request.year, request.month) + QStringLiteral(" and ") +
                          SqlMonthEnd(request.year, request.month);
    std::vector<Section> sections;
    if (request.appointments)
        sections.push_back(
            {QStringLiteral("THIS MONTHS APPOINTMENTS"),
             QStringLiteral("select * from APPOINTMENTS where [DATE] between ") + range +
                 QStringLiteral(" ORDER BY DAY([Date]),[APPOINTMENT]"),
             {},
             dayHeader() + addressedHeader(QStringLiteral("15%"), QStringLiteral("Time")) +
                 QStringList{plainHeader(QStringLiteral("75%"), QStringLiteral("Appointment"))},
             [](const dao::Recordset& rs) {
                 return QStringList{
                     dayCell(dayOf(rs)),
                     textCell(QStringLiteral("15%"), QStringLiteral("left"), field(rs, "APPTIME")),
                     textCell(QStringLiteral("75%"), QStringLiteral("left"),
                              field(rs, "APPOINTMENT"))};
             }});
    if (request.events) {
        Section events{
            QStringLiteral("THIS MONTHS EVENTS"),
            {},
            {},
            dayHeader() + addressedHeader(QStringLiteral("25%"), QStringLiteral("Event")) +
                QStringList{plainHeader(QStringLiteral("65%"), QStringLiteral("Details"))},
            [](const dao::Recordset& rs) {
                return QStringList{
                    eventDayCell(rs),
                    textCell(QStringLiteral("25%"), QStringLiteral("left"), field(rs, "SUBJECT")),
                    textCell(QStringLiteral("65%"), QStringLiteral("left"), field(rs, "EVENT"))};
            }};
        // The events section is built as a named value because this call fills its sql and its
        // params together.
        events.sql = eventsQuery(request, events.params);
        sections.push_back(std::move(events));
    }
    if (request.bills)
        sections.push_back(
            {QStringLiteral("THIS MONTHS BILLS"),
             QStringLiteral("select * from BILLS where [DATE] between ") + range +
                 QStringLiteral(" ORDER BY DAY([Date]),[BILL]"),
             {},
             dayHeader() + addressedHeader(QStringLiteral("78%"), QStringLiteral("Bill")) +
                 QStringList{plainHeader(QStringLiteral("12%"), QStringLiteral("Amount"))},
             [](const dao::Recordset& rs) {
                 return QStringList{
                     dayCell(dayOf(rs)),
                     textCell(QStringLiteral("78%"), QStringLiteral("left"), field(rs, "BILL")),
                     textCell(QStringLiteral("12%"), QStringLiteral("RIGHT"), amountText(rs))};
             }});
    // The to-do list has no date range: tasks not yet actioned are listed whatever the month.
    if (request.toDo)
        sections.push_back({QStringLiteral("TO DO LIST"),
                            QStringLiteral("SELECT [TODO],[PRIORITY] FROM [TODO] WHERE "
                                           "[ACTIONED]=False ORDER BY [PRIORITY],[TODO] "),
                            {},
                            {QStringLiteral("<td width='80%' align='center'>"),
                             QStringLiteral("<address>"), QStringLiteral("<address>"),
                             QStringLiteral("<b><font face='Arial'>Tasks</font></b></address>"),
                             QStringLiteral("</td>"),
                             plainHeader(QStringLiteral("20%"), QStringLiteral("Priority"))},
                            [](const dao::Recordset& rs) {
                                return QStringList{
                                    textCell(QStringLiteral("80%"), QStringLiteral("left"),
                                             field(rs, "TODO"), false),
                                    textCell(QStringLiteral("20%"), QStringLiteral("left"),
                                             field(rs, "PRIORITY"))};
                            }});
    // With nothing asked for, the database is not opened at all.
    if (sections.empty())
        return;
    // A database that cannot be read leaves its sections out; so does a
    // query that fails.
    dao::Database db;
    try {
        db = dao::DBEngine::OpenDatabase(DataPath);
    } catch (const VbError&) {
        return;
    }
    for (const Section& section : sections) {
        // Each section has its own try, so a query that fails does not keep the later sections off
        // the page.
        try {
            appendSection(page, db, section);
        } catch (const VbError&) {
        }
    }
}

// Adds twelve small month tables that float left. At 16% width six fit side by side, since 6 times
// 16 is 96, which gives two rows.
void appendYearTables(QStringList& page, int year) {
    page << QStringLiteral("<address>") << QStringLiteral("&nbsp;</address>")
         << QStringLiteral("<address>");
    for (int month = 1; month <= 12; ++month) {
        const CalendarMonthDays days = CalendarDays(year, month);
        // Runs for each month in turn, so after the loop PeriodStart and PeriodEnd cover December
        // of the year.
        SetCalendarPeriod(year, month);
        page << QStringLiteral(
                    "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                    "collapse; float:left' bordercolor='#111111' width='16%' id='AutoNumber2' "
                    "height='79'>")
             << QStringLiteral("<tr>")
             << QStringLiteral("<td width='14%' colspan='7' align='center' height='14'>")
             << QStringLiteral("<span style='font-style: normal'><font face='Arial' size='2'>") +
                    CalendarMonthTitle(year, month) + QStringLiteral("</font></span></td>")
             << QStringLiteral("</tr>") << QStringLiteral("<tr>");
        for (int day = 0; day < 7; ++day)
            page << QStringLiteral("<td width='14%' align='center' height='14'><span "
                                   "style='font-style: normal'>")
                 << QStringLiteral("<font face='Arial' size='1'>") +
                        CalendarWeekdayName(day, true) + QStringLiteral("</font></span></td>");
        page << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("<p>")
             << QStringLiteral("<tr>");
        // Slot 41 is never a day, as the last possible one is slot 36, so the fixed blank hides no
        // number.
        appendWeeks(page, [&](int slot) {
            return boldCell(
                QStringLiteral(
                    "<td width='14%' align='center' height='14'><b><font face='Arial' size='1'>"),
                slot == 41 ? QStringLiteral("&nbsp;") : days.slots[static_cast<size_t>(slot)]);
        });
    }
    page << QStringLiteral("<tr>");
    for (int i = 0; i < 7; ++i)
        page << QStringLiteral("<address>") << QStringLiteral("&nbsp;</address>")
             << QStringLiteral("<address>");
}

QString footerLine() {
    return QStringLiteral(
               "<span style='font-style: normal'><font size='1' face='Arial' height='9'>") +
           CalendarFooterLine() + QStringLiteral("</font></span></address>");
}

} // namespace

QString CalendarFooterLine() {
    return QStringLiteral("Velmo Reminder Pro - 2026 Edition - 2002-2026");
}

// Gives the width that goes with the fixed height of 110 on the blank page. Only the ratio of the
// two fitted sizes counts, so their unit does not matter.
int BlankPagePictureWidth(double fittedWidth, double fittedHeight) {
    if (hasNoShape(fittedWidth, fittedHeight) || fittedWidth >= fittedHeight) {
        // No fitted picture yet counts as a square one.
        const int p = hasNoShape(fittedWidth, fittedHeight)
                          ? 100
                          : roundEven(100 * fittedHeight / fittedWidth);
        // 200 by 100 gives p 50, t 330 and width 165; a square or sizeless picture gives p 100, t
        // 440 and 220, cut to 185. The flatter the picture, the closer the width comes to 110.
        const int t = roundEven(p / 100.0 * 220 + 220);
        return std::min(roundEven(t / 2.0), 185);
    }
    // An upright picture keeps its proportions against the height of 110: 100 by 200 gives p 50, t
    // 110 and width 55. As p is at most 100, the result does not pass 110.
    const int p = roundEven(100 * fittedWidth / fittedHeight);
    const int t = roundEven(p / 100.0 * 220);
    return std::min(roundEven(t / 2.0), 220);
}

// Gives the width that goes with the fixed height of 220 on the list page.
int ListPagePictureWidth(double fittedWidth, double fittedHeight) {
    if (hasNoShape(fittedWidth, fittedHeight) || fittedWidth >= fittedHeight) {
        const int p = hasNoShape(fittedWidth, fittedHeight)
                          ? 0
                          : roundEven(100 * (fittedWidth - fittedHeight) / fittedWidth);
        // 200 by 100 gives p 50 and width 360; a square or sizeless picture gets 250. The limit of
        // 430 cuts in from p 83 on, where the sum would be 432.6.
        return std::min(roundEven(p / 100.0 * 220 + 250), 430);
    }
    // 100 by 200 gives 110, which keeps the picture's proportions at 220 high.
    const int p = roundEven(100 * fittedWidth / fittedHeight);
    return std::min(roundEven(p / 100.0 * 220), 220);
}

QString WriteBlankCalendarPage(const CalendarPageRequest& request) {
    const CalendarMonthDays days = CalendarDays(request.year, request.month);
    // Changes the shared PeriodStart and PeriodEnd as a side effect; the lines built here do not
    // use them.
    SetCalendarPeriod(request.year, request.month);
    QStringList page{
        QStringLiteral("<p>"),
        QStringLiteral("</tr>"),
        QStringLiteral(
            "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            "bordercolor='#111111' width='100%' id='AutoNumber2' height='490'>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td width='142%' colspan='7' align='center' height='33'>"),
        QStringLiteral("<font face='Arial' size= 6 ><b>") +
            CalendarMonthTitle(request.year, request.month) + QStringLiteral("</b></font></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>")};
    // Five columns of 14% and two of 15% make up 100%.
    for (int day = 0; day < 7; ++day)
        page << QStringLiteral("<td width='") +
                    (day >= 5 ? QStringLiteral("15%") : QStringLiteral("14%")) +
                    QStringLiteral("' align='center' height='29'><b><font face='Arial' size='4'>") +
                    CalendarWeekdayName(day) + QStringLiteral("</font></b></td>");
    page << QStringLiteral("</tr>") << QStringLiteral("<tr>");
    appendWeeks(page, [&](int slot) {
        return boldCell(
            QStringLiteral("<td width='14%' align='left' height='72' style='float: left' "
                           "valign='top'><b><font face='Arial' size='5'>"),
            days.slots[static_cast<size_t>(slot)]);
    });
    const QString reference = htmlPictureReference(request.pictureFile);
    // With an empty reference the picture's lines are left out and the footer follows the weeks
    // directly.
    if (!reference.isEmpty())
        page << QStringLiteral("<p></i></p>") << QStringLiteral("<address>")
             << pictureLine(reference,
                            BlankPagePictureWidth(request.fittedWidth, request.fittedHeight), 110);
    page << footerLine() << QStringLiteral("<b>NOTES") << QStringLiteral("<p>");
    return writeHtmlPage(QStringLiteral("CALENDAR.HTML"), page);
}

QString WriteCalendarListPage(const CalendarPageRequest& request) {
    const CalendarMonthDays days = CalendarDays(request.year, request.month);
    SetCalendarPeriod(request.year, request.month);
    QStringList page{QStringLiteral("<p>")};
    // The picture goes in before the month table: a right-aligned image lets what follows flow to
    // its left, where the 41% wide table has room.
    const QString reference = htmlPictureReference(request.pictureFile);
    if (!reference.isEmpty())
        page << pictureLine(reference,
                            ListPagePictureWidth(request.fittedWidth, request.fittedHeight), 220);
    page << QStringLiteral("</tr>")
         << QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' "
                           "style='border-collapse: collapse' "
                           "bordercolor='#111111' width='41%' id='AutoNumber2' height='167'>")
         << QStringLiteral("<tr>")
         << QStringLiteral(
                "<td width='100%' colspan='7' align='center' height='14'><font face='Arial'><b>") +
                CalendarMonthTitle(request.year, request.month) + QStringLiteral("</b></font></td>")
         << QStringLiteral("</tr>") << QStringLiteral("<tr>");
    for (int day = 0; day < 7; ++day)
        page << QStringLiteral("<td width='14%' align='center'><b><font face='Arial'>") +
                    CalendarWeekdayName(day) + QStringLiteral("</font></b></td>");
    page << QStringLiteral("</tr>") << QStringLiteral("<tr>");
    appendWeeks(page, [&](int slot) {
        return boldCell(
            QStringLiteral(
                "<td width='14%' align='center' height='19'><b><font face='Arial' size='5'>"),
            slot == 41 ? QStringLiteral("&nbsp;") : days.slots[static_cast<size_t>(slot)]);
    });
    appendSections(page, request);
    if (request.wholeYear)
        appendYearTables(page, request.year);
    page << QStringLiteral("</address>") << QStringLiteral("</address>")
         << QStringLiteral("<address>") << QStringLiteral("<address></b>") << footerLine()
         << QStringLiteral("</address>") << QStringLiteral("<p>");
    return writeHtmlPage(QStringLiteral("CALENDARLIST.HTML"), page);
}
