/*
 * Reads appointments, bills and events from the database for the calendar views. ReadMonthMarks
 * condenses a month into digits per day, while ReadDayReminders turns one day into headed text
 * lines. Both build a date test as SQL text, run it through forEachRow and share eventsQuery,
 * which also brings in yearly events.
 */
#include "programs/reminder/CalendarQueries.h"
#include "programs/reminder/basQueries.h"
#include "shared/library/DateTexts.h"

#include "platform/vb/Format.h"
#include "shared/library/NameCase.h"

namespace {

QString field(const dao::Recordset& rs, const char* name) {
    return rs[QLatin1String(name)].toString();
}

// Runs the query and hands each row to `visit`.
template <class Visit> void forEachRow(const dao::Database& db, const QString& sql, Visit visit) {
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext())
        visit(rs);
    rs.Close();
}

// `test` is a comparison without its left side, such as "= date" or "between a and b". It is
// applied to the stored date and handed to YearlyEventClauses as well, so it must read correctly
// in both places.
QString eventsQuery(const QString& test, VbDate before, int year, const QString& order) {
    return QStringLiteral("select * from EVENTS where [DATE] ") + test +
           YearlyEventClauses(JetDate(before), year, year, test) + order;
}

} // namespace

void AddKind(DayMark& mark, QChar kind) {
    if (mark.contains(kind))
        return;
    // Sorting keeps the digits ascending whatever the order of the calls: adding '2' to "14" gives
    // "142", then "124".
    mark += kind;
    std::sort(mark.begin(), mark.end());
}

// The subject is upper-cased first, so "Birthday" and "BIRTHDAY" both give '3'.
QChar EventKind(const QString& subject) {
    return subject.toUpper().contains(QLatin1String("BIRTH")) ? QLatin1Char('3') : QLatin1Char('4');
}

std::map<int, DayMark> ReadMonthMarks(const dao::Database& db, VbDate first, VbDate last) {
    std::map<int, DayMark> marks;
    const QString between =
        QStringLiteral("between ") + JetDate(first) + QStringLiteral(" and ") + JetDate(last);
    auto mark = [&](const dao::Recordset& rs, QChar kind) {
        // The key is the day of the month alone, so a yearly event stored under an earlier year
        // lands on the right day. For the same reason the range must stay within one month, or
        // days of two months would share a mark.
        AddKind(marks[vb::Day(rs[QStringLiteral("DATE")].toDate())], kind);
    };
    forEachRow(db, QStringLiteral("select * from APPOINTMENTS where [DATE] ") + between,
               [&](const dao::Recordset& rs) { mark(rs, QLatin1Char('1')); });
    forEachRow(db, QStringLiteral("select * from BILLS where [DATE] ") + between,
               [&](const dao::Recordset& rs) { mark(rs, QLatin1Char('2')); });
    forEachRow(db, eventsQuery(between, first, vb::Year(first), QString()),
               [&](const dao::Recordset& rs) { mark(rs, EventKind(field(rs, "SUBJECT"))); });
    return marks;
}

std::vector<ReminderLine> ReadDayReminders(const dao::Database& db, VbDate day, VbDate monthStart) {
    std::vector<ReminderLine> lines;
    const QString onDay = QStringLiteral("= ") + JetDate(day);
    // Runs one query and appends its rows under a heading. The heading is pushed with the first
    // row, so a kind without rows adds nothing.
    auto list = [&](const char* heading, const QString& sql, auto entryText) {
        bool first = true;
        forEachRow(db, sql, [&](const dao::Recordset& rs) {
            if (std::exchange(first, false))
                lines.push_back({true, QLatin1String(heading)});
            lines.push_back({false, entryText(rs)});
        });
    };
    list("APPOINTMENTS",
         QStringLiteral("select * from APPOINTMENTS where [DATE] ") + onDay +
             QStringLiteral(" ORDER BY [APPOINTMENT]"),
         [](const dao::Recordset& rs) -> QString {
             return QStringLiteral(" - ") + field(rs, "APPTIME") + QLatin1Char(' ') +
                    field(rs, "APPOINTMENT");
         });
    list("BILLS",
         QStringLiteral("select * from BILLS where [DATE] ") + onDay +
             QStringLiteral(" ORDER BY [BILL]"),
         [](const dao::Recordset& rs) -> QString {
             // An amount of 12.5 is written as "$12.50".
             return QStringLiteral(" - ") +
                    vb::Format(rs[QStringLiteral("AMOUNT")].toDouble(),
                               QStringLiteral("$#######.00")) +
                    QStringLiteral("  ") + field(rs, "BILL");
         });
    // The cut-off for yearly events is the start of the month, while the year comes from the day
    // itself.
    list("EVENTS", eventsQuery(onDay, monthStart, vb::Year(day), QString()),
         [](const dao::Recordset& rs) -> QString {
             QString event = field(rs, "EVENT");
             return QStringLiteral(" - ") + field(rs, "SUBJECT").toUpper() + QStringLiteral(" - ") +
                    ProperCaseName(event);
         });
    return lines;
}
