#pragma once

// The queries of the hub's calendar views (the month panel, the small month
// calendar) and the marks they give the days of a month.

#include "platform/dao/Database.h"
#include "platform/vb/VbDate.h"

#include <QString>

#include <map>
#include <vector>

// The kinds of reminder a day holds, one digit each, in ascending order:
// '1' appointment, '2' bill, '3' birthday (a subject holding BIRTH), '4' any
// other event.
using DayMark = QString;
void AddKind(DayMark& mark, QChar kind);
// The kind of an event by its subject.
QChar EventKind(const QString& subject);

// The marks of the days first to last (one month) of the main database, by
// day of the month; days without reminders are absent. Yearly events dated
// in an earlier year mark their day of the month.
std::map<int, DayMark> ReadMonthMarks(const dao::Database& db, VbDate first, VbDate last);

// One line of a day's reminder list: a red heading or a black entry.
struct ReminderLine {
    bool heading = false;
    QString text;
};
// The appointments, bills and events of one day, each kind under its
// heading; yearly events dated before monthStart show on their day.
std::vector<ReminderLine> ReadDayReminders(const dao::Database& db, VbDate day, VbDate monthStart);
