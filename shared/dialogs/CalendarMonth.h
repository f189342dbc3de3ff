#pragma once

// The month arithmetic that every calendar of the suite shares: the grid of
// day slots, the month's title and the period texts.

#include "platform/dao/Value.h"

#include <QString>

#include <array>

// One month laid out as six weeks of seven days, Sunday first.
struct CalendarMonthDays {
    int lead = 0; // the weekday of the 1st (Sunday 0 .. Saturday 6)
    int days = 0; // days in the month
    // Slot k (0 to 41) is day k - lead + 1 as decimal digits, or empty.
    std::array<QString, 42> slots;
};

CalendarMonthDays CalendarDays(int year, int month);

// The full month name in the user's language, a blank and the year ("March 2005").
QString CalendarMonthTitle(int year, int month);

// "Sun" to "Sat" for weekday 0 (Sunday) to 6; the letter alone when initial.
QString CalendarWeekdayName(int weekday, bool initial = false);

// The settings key of the month's picture: "JanPicFile" to "DecPicFile".
QString CalendarPictureKey(int month);

// An amount in the program's amount format; an empty amount reads as 0.
QString CalendarAmountText(const dao::Value& amount);

// The month's 1st and last day in the short date format, into PeriodStart and PeriodEnd.
void SetCalendarPeriod(int year, int month);

// The month's 1st and last day as SQL date literals: "#03/01/2005#", "#03/31/2005#".
QString SqlMonthStart(int year, int month);
QString SqlMonthEnd(int year, int month);
