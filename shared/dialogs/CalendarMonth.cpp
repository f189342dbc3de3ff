/*
 * Turns a year and month into the slot texts, titles, SQL literals and setting keys of a calendar.
 * The month's limits come from firstOfMonth and lastOfMonth throughout, so the grid, the SQL range
 * and the shared PeriodStart and PeriodEnd agree.
 */
#include "shared/dialogs/CalendarMonth.h"

#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"

namespace {

VbDate firstOfMonth(int year, int month) {
    return vb::DateSerial(year, month, 1);
}

VbDate lastOfMonth(int year, int month) {
    // Day 0 of the following month is this month's last day; for December, month 13 rolls over
    // into January.
    return vb::DateSerial(year, month + 1, 0);
}

} // namespace

CalendarMonthDays CalendarDays(int year, int month) {
    CalendarMonthDays month_;
    const VbDate first = firstOfMonth(year, month);
    // vb::Weekday counts Sunday as 1. March 2005 starts on a Tuesday: lead 2, days 31, so day 31
    // lands in slot 32. Even lead 6 with 31 days ends at slot 36, so slots 37 to 41 stay empty.
    month_.lead = vb::Weekday(first) - 1;
    month_.days = vb::Day(lastOfMonth(year, month));
    for (int day = 1; day <= month_.days; ++day)
        month_.slots[static_cast<size_t>(month_.lead + day - 1)] = QString::number(day);
    return month_;
}

QString CalendarMonthTitle(int year, int month) {
    return vb::MonthName(month) + QLatin1Char(' ') + QString::number(year);
}

void SetCalendarPeriod(int year, int month) {
    PeriodStart = vb::Format(firstOfMonth(year, month), ShortDateFormat);
    PeriodEnd = vb::Format(lastOfMonth(year, month), ShortDateFormat);
}

QString SqlMonthStart(int year, int month) {
    return JetDate(firstOfMonth(year, month));
}

QString SqlMonthEnd(int year, int month) {
    return JetDate(lastOfMonth(year, month));
}

QString CalendarWeekdayName(int weekday, bool initial) {
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const QString name = QLatin1String(names[weekday]);
    return initial ? name.left(1) : name;
}

QString CalendarPictureKey(int month) {
    const QString months = QStringLiteral("JanFebMarAprMayJunJulAugSepOctNovDec");
    // March takes the three letters from position 6, "Mar".
    return months.mid((month - 1) * 3, 3) + QStringLiteral("PicFile");
}

QString CalendarAmountText(const dao::Value& amount) {
    return vb::Format(amount.isNull() ? Currency() : amount.toCurrency(),
                      NumberFormat.isEmpty() ? QStringLiteral("######0.00") : NumberFormat);
}
