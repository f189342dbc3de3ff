#pragma once

// The periods the accounts reports cover: the fiscal year the setup's
// FiscalMonth names, the lists the report window offers and the From and To
// days of each period option. Pure functions of the setting and today, so
// the window and the reports agree on every date.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The report window's period options, numbered as the window's buttons.
enum class PeriodOption {
    Month = 0,
    FinancialYear = 1,
    User = 2,
    Today = 3,
    OneYear = 4,
    TwoYears = 5,
    SixMonths = 6,
    All = 11,
};

struct Period {
    QDate from;
    QDate to;
    bool operator==(const Period&) const = default;
};

// A July to June fiscal year only for FiscalMonth exactly "July"; any other
// text, the empty one too, gives the calendar year.
bool IsJulyFiscalYear(const QString& fiscalMonth);

// The year the lists start from: the year before the earliest bill dated
// after 1999, or the year before today's when there is none.
int ReportBaseYear(std::optional<QDate> earliestBill, QDate today);

// The fiscal-year list from the base year to the year that holds today
// ("2023/2024" in July mode, "2024" otherwise); never empty.
QStringList FiscalYearEntries(bool july, int baseYear, QDate today);

// The calendar-year list: from the earliest bill's year (the year before
// today's without one) to six years past today's.
QStringList CalendarYearEntries(std::optional<QDate> earliestBill, QDate today);

// Month numbers in the order the month list shows them: July first in July
// mode, January first otherwise.
QList<int> MonthOrder(bool july);

// The whole fiscal (or calendar) year a list entry names; nothing for an
// entry that names no year.
std::optional<Period> FiscalYearPeriod(bool july, const QString& entry);

// A whole month of a year.
Period MonthPeriod(int month, int year);

// Today, the rolling spans back from today and "All" (1 July 1994 to today);
// nothing for the options that take their days elsewhere.
std::optional<Period> RollingPeriod(PeriodOption option, QDate today);

// The first day of the fiscal year that holds the day: 1 July in July mode
// (of the year before for January to June), else 1 January.
QDate YearToDateStart(bool july, QDate day);

// The fiscal year's first day as "01-07-2024" for FiscalMonth "JULY" or
// "JANUARY" in any letter case; empty for any other month.
QString FiscalYearStartText(const QString& fiscalMonth, QDate day);
