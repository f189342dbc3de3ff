#include "programs/reminder/basQueries.h"

#include "platform/vb/Format.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"

short PeriodYear = 0;
QString AppointmentsSQL;
QString BillsSQL;
QString EventsSQL;
short WeekStartDay = 0;

QString YearlyEventClauses(const QString& before, int firstYear, int lastYear,
                           const QString& test) {
    static const char* const kConditions[] = {
        "[SUBJECT]='ANNIVERSARY'",
        "[SUBJECT]='BIRTHDAY'",
        "[SUBJECT]='ON THIS DAY'",
        "[RECURRING]=True",
    };
    QString clauses;
    for (const char* condition : kConditions)
        for (int year = firstYear; year <= lastYear; ++year)
            clauses += QStringLiteral(" OR [DATE]<") + before + QStringLiteral(" AND ") +
                       QLatin1String(condition) + QStringLiteral(" AND DATESERIAL( ") +
                       QString::number(year) + QStringLiteral(",MONTH([DATE]),DAY([DATE])) ") +
                       test;
    return clauses;
}

namespace {

VbDate today() {
    return vb::Date();
}

void setSingleDay(VbDate day) {
    PeriodStart = ShortDateText(day);
    PeriodEnd = PeriodStart;
    PeriodYear = static_cast<short>(vb::Year(day));
}

void setWeek(int offsetDays) {
    const VbDate first = vb::DateAdd(QStringLiteral("d"), offsetDays, WeekStart(today()));
    PeriodStart = ShortDateText(first);
    PeriodEnd = ShortDateText(vb::DateAdd(QStringLiteral("d"), 6, first));
    BuildPeriodQueries();
}

void setMonth(int offsetMonths) {
    const VbDate reference = vb::DateAdd(QStringLiteral("m"), offsetMonths, today());
    const VbDate first = vb::DateSerial(vb::Year(reference), vb::Month(reference), 1);
    const VbDate next = vb::DateAdd(QStringLiteral("m"), 1, first);
    PeriodStart = ShortDateText(first);
    PeriodEnd = ShortDateText(vb::DateAdd(QStringLiteral("d"), -1, next));
    BuildPeriodQueries();
}

// Day first in every setting: "31/12/" cannot be read with 31 as a month, and
// "01/01/" is the same day either way.
void setYear(int offsetYears) {
    const int year = vb::Year(today()) + offsetYears;
    PeriodYear = static_cast<short>(year);
    PeriodStart = QStringLiteral("01/01/%1").arg(year);
    PeriodEnd = QStringLiteral("31/12/%1").arg(year);
    BuildPeriodQueries();
}

QString yearlyDayClauses(const QString& d, int month, int day) {
    static const char* const kConditions[] = {
        "[SUBJECT]='ANNIVERSARY'", "[SUBJECT]='BIRTHDAY'", "[SUBJECT]='ON THIS DAY'",
        "[SUBJECT]='HOLIDAY'",     "[RECURRING]=True",
    };
    const QString sameDay =
        QStringLiteral(" AND month([DATE]) = %1 AND day([DATE]) = %2 AND [DATE]<=")
            .arg(month)
            .arg(day) +
        d;
    QString clauses;
    for (const char* condition : kConditions)
        clauses += QStringLiteral(" OR ") + QLatin1String(condition) + sameDay;
    return clauses;
}

} // namespace

VbDate PeriodDate(const QString& text) {
    return vb::CDate(text).datePart();
}

QString ShortDateText(VbDate date) {
    return vb::Format(date, ShortDateFormat);
}

VbDate WeekStart(VbDate day) {
    const int daysIntoWeek = vb::Weekday(day, WeekStartDay + 1) - 1;
    return vb::DateAdd(QStringLiteral("d"), -daysIntoWeek, day.datePart());
}

void SetPeriodToday() {
    setSingleDay(today());
}
void SetPeriodTomorrow() {
    setSingleDay(vb::DateAdd(QStringLiteral("d"), 1, today()));
}
void SetPeriodYesterday() {
    setSingleDay(vb::DateAdd(QStringLiteral("d"), -1, today()));
}
void SetPeriodThisWeek() {
    setWeek(0);
}
void SetPeriodLastWeek() {
    setWeek(-7);
}
void SetPeriodNextWeek() {
    setWeek(7);
}
void SetPeriodThisMonth() {
    setMonth(0);
}
void SetPeriodLastMonth() {
    setMonth(-1);
}
void SetPeriodNextMonth() {
    setMonth(1);
}
void SetPeriodThisYear() {
    setYear(0);
}
void SetPeriodLastYear() {
    setYear(-1);
}
void SetPeriodNextYear() {
    setYear(1);
}

void BuildPeriodQueries() {
    const VbDate first = PeriodDate(PeriodStart);
    const VbDate last = PeriodDate(PeriodEnd);
    PeriodYear = static_cast<short>(vb::Year(first));
    const QString s = JetDate(first);
    const QString e = JetDate(last);
    const QString between =
        QStringLiteral(" where [DATE] between ") + s + QStringLiteral(" and ") + e;
    AppointmentsSQL = QStringLiteral("select * from APPOINTMENTS") + between +
                      QStringLiteral(" ORDER BY [DATE],JETDATE([APPTIME]),[APPOINTMENT] DESC");
    BillsSQL = QStringLiteral("select * from BILLS") + between +
               QStringLiteral(" ORDER BY MONTH([DATE]),DAY([DATE]),[BILL] DESC");
    EventsSQL = QStringLiteral("select * from EVENTS") + between +
                YearlyEventClauses(s, vb::Year(first), vb::Year(last),
                                   QStringLiteral("between ") + s + QStringLiteral(" and ") + e) +
                QStringLiteral(" ORDER BY MONTH([DATE]),DAY([DATE]),[Subject],[Event]");
}

void BuildDayQueries(const QString& word) {
    if (word == QLatin1String("Today"))
        SetPeriodToday();
    else if (word == QLatin1String("Yesterday"))
        SetPeriodYesterday();
    else if (word == QLatin1String("Tomorrow"))
        SetPeriodTomorrow();
    const VbDate day = PeriodDate(PeriodStart);
    const QString d = JetDate(day);
    AppointmentsSQL = QStringLiteral("select * from APPOINTMENTS where [DATE]=") + d +
                      QStringLiteral(" ORDER BY JETDATE([APPTIME]),[APPOINTMENT] DESC");
    BillsSQL = QStringLiteral("select * from BILLS where [DATE]=") + d +
               QStringLiteral(" ORDER BY [DATE],[BILL],[AMOUNT] DESC");
    EventsSQL = QStringLiteral("select * from EVENTS where [DATE]=") + d +
                yearlyDayClauses(d, vb::Month(day), vb::Day(day)) +
                QStringLiteral(" ORDER BY [DATE],[SUBJECT],[EVENT]");
}

void BuildAllRecordsQueries() {
    PeriodStart.clear();
    PeriodEnd.clear();
    AppointmentsSQL = QStringLiteral(
        "select * from [APPOINTMENTS] ORDER BY [DATE],JETDATE([APPTIME]),[APPOINTMENT]");
    BillsSQL = QStringLiteral("select * from [BILLS] ORDER BY [DATE],[BILL],[AMOUNT]");
    EventsSQL = QStringLiteral("select * from [EVENTS] ORDER BY [DATE],[SUBJECT],[EVENT]");
}
