/*
 * Turns the fiscal month setting, a list entry or a period option into first and last days, and
 * builds the year and month lists those choices come from. The functions keep no state and take
 * today as an argument, so the same input gives the same dates.
 */
#include "programs/accounts/ReportPeriods.h"

bool IsJulyFiscalYear(const QString& fiscalMonth) {
    return fiscalMonth == QLatin1String("July");
}

int ReportBaseYear(std::optional<QDate> earliestBill, QDate today) {
    return (earliestBill ? earliestBill->year() : today.year()) - 1;
}

QStringList FiscalYearEntries(bool july, int baseYear, QDate today) {
    QStringList entries;
    // In July mode a year is named by its first half: in May 2024 the last entry is 2023/2024,
    // from July on 2024/2025.
    const int last = july ? (today.month() >= 7 ? today.year() : today.year() - 1) : today.year();
    // The empty test lets the base year in even when it lies past the last year.
    for (int year = baseYear; entries.isEmpty() || year <= last; ++year)
        entries << (july ? QStringLiteral("%1/%2").arg(year).arg(year + 1) : QString::number(year));
    return entries;
}

QStringList CalendarYearEntries(std::optional<QDate> earliestBill, QDate today) {
    QStringList entries;
    const int first = earliestBill ? earliestBill->year() : today.year() - 1;
    for (int year = first; year <= today.year() + 6; ++year)
        entries << QString::number(year);
    return entries;
}

QList<int> MonthOrder(bool july) {
    QList<int> months;
    // In July mode i = 0 gives 7, i = 5 gives 12 and i = 6 wraps to 1.
    for (int i = 0; i < 12; ++i)
        months << (july ? (i + 6) % 12 + 1 : i + 1);
    return months;
}

std::optional<Period> FiscalYearPeriod(bool july, const QString& entry) {
    bool firstOk = false;
    bool lastOk = false;
    // In a plain 2024 both ends read the same four digits, so one parse serves both forms.
    const int first = entry.left(4).toInt(&firstOk);
    const int last = entry.right(4).toInt(&lastOk);
    if (!firstOk || !lastOk)
        return std::nullopt;
    if (july)
        return Period{QDate(first, 7, 1), QDate(last, 6, 30)};
    return Period{QDate(first, 1, 1), QDate(first, 12, 31)};
}

Period MonthPeriod(int month, int year) {
    const QDate from(year, month, 1);
    // Stepping back from the next month's first day finds any month's length: 29 February for
    // 2024.
    return {from, from.addMonths(1).addDays(-1)};
}

std::optional<Period> RollingPeriod(PeriodOption option, QDate today) {
    switch (option) {
    case PeriodOption::Today:
        return Period{today, today};
    case PeriodOption::OneYear:
        return Period{today.addYears(-1), today};
    case PeriodOption::TwoYears:
        return Period{today.addYears(-2), today};
    case PeriodOption::SixMonths:
        return Period{today.addMonths(-6), today};
    case PeriodOption::All:
        return Period{QDate(1994, 7, 1), today};
    default:
        return std::nullopt;
    }
}

QDate YearToDateStart(bool july, QDate day) {
    if (!july)
        return QDate(day.year(), 1, 1);
    return QDate(day.month() >= 7 ? day.year() : day.year() - 1, 7, 1);
}

// Ignores letter case, unlike IsJulyFiscalYear, and writes the day before the month.
QString FiscalYearStartText(const QString& fiscalMonth, QDate day) {
    const QString month = fiscalMonth.toUpper();
    if (month == QLatin1String("JANUARY"))
        return QStringLiteral("01-01-%1").arg(day.year());
    if (month == QLatin1String("JULY"))
        return QStringLiteral("01-07-%1").arg(YearToDateStart(true, day).year());
    return {};
}
