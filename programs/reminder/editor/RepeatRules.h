#pragma once

// The dates a repeat rule gives, from a reminder's own date up to a horizon.
// Pure: no database, no window, so every rule can be checked on its own.

#include "platform/vb/VbDate.h"

#include <QString>

#include <optional>
#include <vector>

// The weekday names a reminder stores, whatever the user's language:
// "Sun" .. "Sat". Number 1 is Sunday, as VB counts.
QString WeekDayAbbreviation(VbDate date);
// The number (1 = Sunday .. 7 = Saturday) of a stored name, compared without
// regard to case; nothing for an unknown name.
std::optional<int> WeekDayNumber(const QString& name);
// The occurrence (1 .. 9) a week number text ("1st" .. "4th") names by its
// first character; nothing when that is no digit from 1 to 9.
std::optional<int> WeekOccurrence(const QString& weekNum);

// 31 December of the year after the clock's year: the last day copies reach.
VbDate RepeatHorizon();

// start, start + n days, ... while on or before the horizon (start included).
std::vector<VbDate> EveryDaysDates(VbDate start, int days, VbDate horizon);
// start + n, start + 2n, ... months, each counted from the start and clamped
// to the month's last day, until one lies past the horizon (that one
// included: the step comes after the test, as users know it).
std::vector<VbDate> EveryMonthsDates(VbDate start, int months, VbDate horizon);
// The occurrence-th weekday of every month from the start's month to
// December of the next year (the row's own month included, even before its
// date); a month without that many such days gives none.
std::vector<VbDate> WeekdayDates(VbDate start, int occurrence, int weekday);
