#pragma once

// The hub's view period and the three queries every view of the hub runs:
// the period rules fix PeriodStart and PeriodEnd (shared/library's
// ProgramSettings), the builders turn them into AppointmentsSQL, BillsSQL and
// EventsSQL. The last writer wins: the record list, the alarm and the pop-up
// file run whatever texts stand when they are called. Each text holds exactly
// one "BY", that of its " ORDER BY ", which the list's column sort replaces.

#include "platform/vb/VbDate.h"

#include <QString>

extern short PeriodYear;
// The four alternatives that bring yearly events dated before `before` (a
// date literal) into each year from `firstYear` to `lastYear`:
// anniversaries, birthdays, "on this day" entries and recurring events whose
// month and day, moved into that year, pass `test` (such as
// "between #03/01/2006# and #03/31/2006#").
QString YearlyEventClauses(const QString& before, int firstYear, int lastYear, const QString& test);

extern QString AppointmentsSQL;
extern QString BillsSQL;
extern QString EventsSQL;

// The first day of the week as the setup window stores it: 0 Sunday,
// 1 Monday ... 6 Saturday. The week rules, the period menu captions and the
// month panel all read it so.
extern short WeekStartDay;

// A period text as a date: read in the user's day and month order, else in
// the other order; the abbreviated month names of the long format are taken.
VbDate PeriodDate(const QString& text);
// A date in the short date format, as the day and week rules store it.
QString ShortDateText(VbDate date);
// The first day of the week that holds day, by WeekStartDay.
VbDate WeekStart(VbDate day);

void SetPeriodToday();
void SetPeriodTomorrow();
void SetPeriodYesterday();
void SetPeriodThisWeek();
void SetPeriodLastWeek();
void SetPeriodNextWeek();
void SetPeriodThisMonth();
void SetPeriodLastMonth();
void SetPeriodNextMonth();
void SetPeriodThisYear();
void SetPeriodLastYear();
void SetPeriodNextYear();

// From PeriodStart and PeriodEnd: PeriodYear (the start's year) and the
// three texts. Yearly events (anniversaries, birthdays, "on this day" and
// recurring events) dated before the period are placed into every year the
// period touches, so a week across New Year lists 2 January's anniversary.
void BuildPeriodQueries();
// One day's texts: "Today", "Yesterday" and "Tomorrow" (exact spelling) set
// the day first; any other word keeps PeriodStart as the caller stored it.
// Yearly events show on their day from their own date on, never before.
void BuildDayQueries(const QString& word);
// Empties the period and sets the three unfiltered texts.
void BuildAllRecordsQueries();
