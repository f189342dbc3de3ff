#pragma once

// The calendar window's listing of one month's reminders from the main
// database, and its list of event subjects.

#include <QString>
#include <QStringList>

class QTextEdit;

// Fills the box with the month's appointments, bills and events, the yearly
// events of earlier years (anniversaries, birthdays, recurring events)
// included, and sets PeriodStart and PeriodEnd to the month. A database that
// cannot be read leaves a line saying so under the title.
void ListCalendarMonth(QTextEdit* box, int year, int month);

// "ALL" followed by every distinct event subject; "ALL" alone when the main
// database cannot be read.
QStringList EventCategories();

// The three yearly conditions of the events queries: events dated before the
// month whose day and month, moved into the year, fall in the month.
QString YearlyEventConditions(int year, int month, const QStringList& kinds);
