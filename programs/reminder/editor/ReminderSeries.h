#pragma once

// A repeating appointment's or bill's series: the rows of its table that
// carry the same text (compared without regard to case). Saving a copy whose
// text, date, time or rule changed replaces the series from that copy's date on:
// the rule copies after it go and are made again up to the horizon. Copies
// before it and rows entered by hand (without a rule) are never touched, so
// an edit of one later copy leaves the earlier ones as they were. The caller
// runs these inside one transaction with the row's own write.

#include "platform/dao/Database.h"
#include "platform/vb/VbDate.h"

#include <QString>

// The saved row's values that its copies carry.
struct SeriesSource {
    QString kind; // "A" appointments, "B" bills; any other kind has no series
    QString text; // APPOINTMENT or BILL as stored
    VbDate date;  // the row's own date
    QString time; // APPTIME
    dao::Value amount;
    bool fixedAmount = false;
    QString website;
    bool deleteFlag = false;
    int periodMonths = 0;
    int periodDays = 0;
    QString weekNum; // "1st" .. "4th"
    QString weekDay; // "Sun" .. "Sat"
};

// Whether the row carries a period or a weekday rule.
bool HasRepeatRule(const SeriesSource& row);
// Whether an edit changed what the copies repeat: the text, the date the
// series counts from, the time or the rule. Anything else (amount, flags)
// belongs to the one row alone.
bool SeriesChanged(const SeriesSource& before, const SeriesSource& after);
// How many of the series' rows dated after the given day carry a rule (a
// period or a weekday rule): the copies DeleteFutureDates would take.
int CountFutureDates(const dao::Database& db, const QString& kind, const QString& text,
                     VbDate date);
// Deletes the series' rows dated after the given day that carry a rule (a
// period or a weekday rule); returns how many went.
int DeleteFutureDates(const dao::Database& db, const QString& kind, const QString& text,
                      VbDate date);
// DeleteFutureDates, then copies every n days (from the row's date) and every
// n months (counted from it) up to RepeatHorizon(), skipping a date where the
// series already has a row of that rule. Returns the number of copies.
int CreateFutureDates(const dao::Database& db, const SeriesSource& row);
// DeleteFutureDates, then copies on the n-th weekday of each month from the
// row's month to December of the next year. Nothing for an unknown weekday or
// week number. Returns the number of copies.
int CreateMonthDates(const dao::Database& db, const SeriesSource& row);
