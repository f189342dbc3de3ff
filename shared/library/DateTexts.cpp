#include "shared/library/DateTexts.h"

#include "platform/vb/Format.h"

#include <QHash>
#include <QLocale>

QString ShortDateFormat;
QString LongDateFormat;
QString LongDateTimeFormat;

namespace {
const QString kMonthFirstShort = QStringLiteral("mm/dd/yyyy");
const QString kMonthFirstLong = QStringLiteral("mmm dd yyyy");
const QString kMonthFirstLongTime = QStringLiteral("mmm dd yyyy hh:mm am/pm");

struct StarSign {
    int fromDay, fromMonth, toDay, toMonth;
    const char* name;
};

// In this order; Capricorn spans the new year, so it has two rows.
constexpr StarSign kStarSigns[] = {
    {22, 12, 31, 12, "Capricorn"},   {1, 1, 20, 1, "Capricorn"}, {21, 1, 19, 2, "Aquarius"},
    {20, 2, 20, 3, "Pisces"},        {21, 3, 20, 4, "Aries"},    {21, 4, 21, 5, "Taurus"},
    {22, 5, 22, 6, "Gemini"},        {23, 6, 23, 7, "Cancer"},   {24, 7, 23, 8, "Leo"},
    {24, 8, 23, 9, "Virgo"},         {24, 9, 23, 10, "Libra"},   {24, 10, 22, 11, "Scorpio"},
    {23, 11, 21, 12, "Sagittarius"},
};

// What else a date text's reading and formatting depend on: the locale's
// date order and names, and for a text without a year, today's year.
struct DateSettings {
    DateOrder order;
    QLocale locale;
    int year;
    bool operator==(const DateSettings&) const = default;
};

// Reports and lists format the same dates over and over: the results are
// kept while the settings stay as they were.
QString formattedDate(const QString& dateText, const QString& pattern) {
    constexpr qsizetype kKeptDates = 4096;
    static std::optional<DateSettings> keptFor;
    static QHash<std::pair<QString, QString>, QString> kept;
    const DateSettings now{vb::localeDateOrder(), QLocale(), vb::Year(vb::Now())};
    if (keptFor != now || kept.size() >= kKeptDates) {
        kept.clear();
        keptFor = now;
    }
    const std::pair<QString, QString> key{dateText, pattern};
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    return *kept.insert(key, vb::Format(vb::CDate(dateText), pattern));
}
} // namespace

void SetDateFormats() {
    const std::optional<VbDate> test = vb::ParseDate(QStringLiteral("2/7/2000"));
    const bool dayFirst = test && vb::Day(*test) == 2;
    ShortDateFormat = dayFirst ? QStringLiteral("dd/mm/yyyy") : kMonthFirstShort;
    LongDateFormat = dayFirst ? QStringLiteral("dd mmm yyyy") : kMonthFirstLong;
    LongDateTimeFormat = dayFirst ? QStringLiteral("dd mmm yyyy hh:mm am/pm") : kMonthFirstLongTime;
    // Callers rely on a ten-character short pattern and a long one being set.
    if (ShortDateFormat.size() < 10)
        ShortDateFormat = kMonthFirstShort;
    if (LongDateFormat.isEmpty())
        LongDateFormat = kMonthFirstLong;
}

QString FormatDateText(const QString& dateText, bool forSql) {
    if (dateText.isEmpty())
        return {};
    return formattedDate(dateText, forSql ? kMonthFirstShort : ShortDateFormat);
}

QString JetDate(VbDate date) {
    return QLatin1Char('#') + vb::Format(date, kMonthFirstShort) + QLatin1Char('#');
}

QString AgeText(VbDate date) {
    const VbDate today = vb::Date();
    long long months = vb::DateDiff(QStringLiteral("m"), date, today);
    auto daysAfter = [&](long long wholeMonths) {
        return vb::DateDiff(
            QStringLiteral("d"),
            vb::DateAdd(QStringLiteral("m"), static_cast<double>(wholeMonths), date), today);
    };
    long long days = daysAfter(months);
    if (days < 0)
        days = daysAfter(--months);
    return QStringLiteral(" %1 years %2 months %3 days ")
        .arg(months / 12)
        .arg(months % 12)
        .arg(days);
}

QString GetStarSign(VbDate date) {
    // The day alone counts, so a time of day on a sign's last day keeps the sign.
    const VbDate day = date.datePart();
    const int year = vb::Year(day);
    for (const StarSign& sign : kStarSigns) {
        if (vb::DateSerial(year, sign.fromMonth, sign.fromDay) <= day &&
            day <= vb::DateSerial(year, sign.toMonth, sign.toDay))
            return QString::fromLatin1(sign.name) + QLatin1Char(' ');
    }
    return QStringLiteral(" ");
}

short MonthNumber(const QString& name) {
    static const char* const kEnglishMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                 "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                 "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    const QString upper = name.toUpper();
    for (short month = 1; month <= 12; ++month)
        if (upper == QLatin1String(kEnglishMonths[month - 1]) ||
            upper == vb::MonthName(month).toUpper())
            return month;
    return static_cast<short>(vb::Month(vb::Date()));
}
