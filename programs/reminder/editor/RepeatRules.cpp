/*
 * Works out the dates of the three repeat rules and translates the stored weekday and week number
 * texts into numbers. Dates are built on whole days, and a period of zero or less gives an empty
 * list instead of an endless loop.
 */
#include "programs/reminder/editor/RepeatRules.h"

#include <array>

namespace {
// The position is the VB weekday number less one, so Sunday must stay first.
constexpr std::array<const char*, 7> kStoredWeekDays = {"Sun", "Mon", "Tue", "Wed",
                                                        "Thu", "Fri", "Sat"};
} // namespace

QString WeekDayAbbreviation(VbDate date) {
    return QLatin1String(kStoredWeekDays[vb::Weekday(date) - 1]);
}

std::optional<int> WeekDayNumber(const QString& name) {
    for (int i = 0; i < 7; ++i)
        if (name.trimmed().compare(QLatin1String(kStoredWeekDays[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return std::nullopt;
}

std::optional<int> WeekOccurrence(const QString& weekNum) {
    if (weekNum.isEmpty() || weekNum[0] < u'1' || weekNum[0] > u'9')
        return std::nullopt;
    // "2nd" gives 2; the rest of the text is not looked at.
    return weekNum[0].unicode() - u'0';
}

VbDate RepeatHorizon() {
    return vb::DateSerial(vb::Year(vb::Date()) + 1, 12, 31);
}

std::vector<VbDate> EveryDaysDates(VbDate start, int days, VbDate horizon) {
    std::vector<VbDate> dates;
    if (days <= 0)
        return dates;
    for (VbDate d = start.datePart(); d <= horizon; d = vb::DateAdd(QStringLiteral("d"), days, d))
        dates.push_back(d);
    return dates;
}

std::vector<VbDate> EveryMonthsDates(VbDate start, int months, VbDate horizon) {
    std::vector<VbDate> dates;
    if (months <= 0)
        return dates;
    const VbDate first = start.datePart();
    for (VbDate previous = first; previous <= horizon;) {
        // Counting from the first date keeps the day of the month: 31 January gives the end of
        // February and then 31 March, where stepping from February would stay on the 28th.
        previous = vb::DateAdd(
            QStringLiteral("m"),
            static_cast<double>(months) * (static_cast<double>(dates.size()) + 1), first);
        dates.push_back(previous);
    }
    return dates;
}

std::vector<VbDate> WeekdayDates(VbDate start, int occurrence, int weekday) {
    std::vector<VbDate> dates;
    const int year = vb::Year(start);
    // Month 13 is January of the next year, because DateSerial carries the surplus months over.
    for (int month = vb::Month(start); month <= 24; ++month) {
        const VbDate first = vb::DateSerial(year, month, 1);
        // The first such weekday of the month, then whole weeks on.
        const int offset = (weekday - vb::Weekday(first) + 7) % 7;
        const VbDate found = vb::DateAdd(QStringLiteral("d"), offset + 7 * (occurrence - 1), first);
        // A fifth weekday that runs into the next month is dropped.
        if (vb::Month(found) == vb::Month(first))
            dates.push_back(found);
    }
    return dates;
}
