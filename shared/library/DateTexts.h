#pragma once

#include "platform/vb/VbDate.h"

#include <QString>

// The date format patterns of the user's locale, empty until SetDateFormats
// has run: "mm/dd/yyyy", "mmm dd yyyy", "mmm dd yyyy hh:mm am/pm" where the
// locale reads the month first, the day-first forms otherwise.
extern QString ShortDateFormat;
extern QString LongDateFormat;
extern QString LongDateTimeFormat;

// Finds the locale's order by the day it reads in "2/7/2000" and sets the
// three patterns. It cannot fail.
void SetDateFormats();

// The date text in ShortDateFormat, or for SQL in "mm/dd/yyyy" whatever the
// locale; the empty text stays empty. A text that is no date raises VbError 13.
QString FormatDateText(const QString& dateText, bool forSql);

// The engine's date literal "#mm/dd/yyyy#", whatever the user's order.
QString JetDate(VbDate date);

// The time from the date to today: " 36 years 2 months 5 days ".
QString AgeText(VbDate date);

// The star sign of the date followed by one blank; one blank when none matches.
QString GetStarSign(VbDate date);

// The number 1 to 12 of a full month name, in English or in the user's
// language (as the month selectors show them), any letter case; any other
// text gives the current month.
short MonthNumber(const QString& name);
