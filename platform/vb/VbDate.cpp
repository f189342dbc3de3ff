/*
 * Reads, builds and measures dates held as a serial: whole days from an epoch plus a fraction of a
 * day. split() turns a serial into a day and a second, and join() builds it back, so the two must
 * agree on serials before the epoch. DateAdd() and DateSerial() pass their results through
 * checkedDate(). ParseDate() lets takeTime() cut the time out of the text and gives the rest to
 * readDatePart(). The date order override is shared by the whole program and settles which field
 * of a numeric date is tried first.
 */
#include "platform/vb/VbDate.h"

#include "platform/vb/Clock.h"
#include "platform/vb/VbError.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <vector>

namespace {
// Serial 0 is this day, so 1 January 1900 is serial 2.
const QDate kEpoch(1899, 12, 30);
constexpr long long kSecondsPerDay = 86400;

// A date as whole days from the epoch and the second of that day. Before the
// epoch VB counts the fraction forward from the day's midnight too, so the
// serial -1.25 is 29 December 1899 06:00.
struct DaySeconds {
    long long day = 0;
    long long second = 0;
};

// VB's dates run from 1 January 100 to 31 December 9999.
constexpr double kFirstSerial = -657434;
// Exclusive: 31 December 9999 is serial 2958465 plus its time.
constexpr double kEndSerial = 2958466;

DaySeconds split(double serial) {
    // Before the epoch the time is subtracted, so 1 January 100 at 18:00 is -657434.75, and the
    // lower bound lies one day further down. Written as a negated test, the condition refuses NaN
    // as well, before the cast to an integer.
    if (!(serial > kFirstSerial - 1 && serial < kEndSerial))
        vberr::raiseOverflow();
    // Truncating, not flooring, keeps the day of a negative serial: -1.25 gives day -1 and 0.25 of
    // a day, 21600 seconds.
    const double whole = std::trunc(serial);
    DaySeconds parts{static_cast<long long>(whole),
                     std::llround(std::fabs(serial - whole) * kSecondsPerDay)};
    // Rounding can reach a full day: 0.999999 is 86399.9 seconds, becomes 86400 and turns into
    // second 0 of the next day.
    if (parts.second >= kSecondsPerDay) {
        parts.second -= kSecondsPerDay;
        parts.day += 1;
    }
    return parts;
}

// The inverse of split(): day -1 with 21600 seconds gives -1.25. Adding the fraction there would
// give -0.75, which reads as 18:00 on the epoch day.
double join(long long day, double second) {
    const double fraction = second / kSecondsPerDay;
    return day >= 0 ? day + fraction : day - fraction;
}

// Rounds down where C++ rounds toward 0: one second before the epoch, -1 / 86400, must belong to
// day -1, not to day 0.
long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// VB's range of dates: 1 January 100 to 31 December 9999.
VbDate checkedDate(const QDate& date, long long second = 0) {
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        vberr::raiseInvalidProcedureCall();
    return VbDate(join(kEpoch.daysTo(date), static_cast<double>(second)));
}

QDate dateOf(VbDate d) {
    return kEpoch.addDays(split(d.serial()).day);
}

// Years written with two digits: 0-29 are 2000-2029, 30-99 are 1930-1999.
int fullYear(int year) {
    if (year >= 0 && year < 30)
        return 2000 + year;
    if (year >= 30 && year < 100)
        return 1900 + year;
    return year;
}

// Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 before 1 is added.
int vbDayOfWeek(const QDate& date) {
    return date.dayOfWeek() % 7 + 1;
} // 1 = Sunday

int resolveFirstDay(int firstDayOfWeek) {
    if (firstDayOfWeek == 0)
        return QLocale().firstDayOfWeek() % 7 + 1;
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        vberr::raiseInvalidProcedureCall();
    return firstDayOfWeek;
}

// With Monday first (2), a Wednesday (4) is (4 - 2 + 7) % 7 + 1 = 3; the added 7 keeps the
// remainder from going negative.
int weekdayOf(const QDate& date, int firstDayOfWeek) {
    return (vbDayOfWeek(date) - resolveFirstDay(firstDayOfWeek) + 7) % 7 + 1;
}

long long weekStartDay(const QDate& date, int firstDayOfWeek) {
    return kEpoch.daysTo(date) - (weekdayOf(date, firstDayOfWeek) - 1);
}

// Seconds that grow evenly across the epoch, which serials don't: -1.25 becomes -64800, 18 hours
// before it.
long long linearSeconds(VbDate d) {
    const DaySeconds parts = split(d.serial());
    return parts.day * kSecondsPerDay + parts.second;
}

std::optional<DateOrder>& orderOverride() {
    static std::optional<DateOrder> order;
    return order;
}

// ---- Reading date texts ----

struct DateNumber {
    int value;
    // Counted as written, leading zeros included: "05" is a short year and becomes 2005, while
    // "0005" is the year 5 and is refused.
    qsizetype digits;
};

struct Time {
    int hour = 0, minute = 0, second = 0;
};

// "9:30", "09:30:15", "9:30 PM", "9:30am". Removes the time from the text.
std::optional<std::optional<Time>> takeTime(QString& text) {
    static const QRegularExpression timePattern(
        QStringLiteral(R"((\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(?:([AaPp])[Mm]?\b)?)"));
    // The outer optional is empty for a time that can't be right, the inner one for a text without
    // a time; ParseDate() has to tell the two apart.
    const QRegularExpressionMatch match = timePattern.match(text);
    if (!match.hasMatch())
        return std::optional<Time>();
    Time time{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    if (time.minute > 59 || time.second > 59)
        return std::nullopt;
    const QString half = match.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (time.hour < 1 || time.hour > 12)
            return std::nullopt;
        // 12 AM is hour 0 and 12 PM hour 12; 9 PM is 9 + 12 = 21.
        time.hour = time.hour % 12 + (half == u"P" ? 12 : 0);
    } else if (time.hour > 23) {
        return std::nullopt;
    }
    // readDatePart() gets only what is left. A second time, as in "9:30 10:15", leaves a colon
    // behind and makes the text invalid.
    text.remove(match.capturedStart(), match.capturedLength());
    if (text.contains(QLatin1Char(':')))
        return std::nullopt;
    return std::optional<Time>(time);
}

bool sameName(const QString& word, const QString& name) {
    return !name.isEmpty() && word.compare(name, Qt::CaseInsensitive) == 0;
}

// The current locale's names are tried first, then the English ones, so English month names can be
// read under another locale too. 0 means no month.
int monthOfName(const QString& word) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QLocale& locale : {QLocale(), english}) {
        for (int m = 1; m <= 12; ++m) {
            if (sameName(word, locale.monthName(m, QLocale::LongFormat)) ||
                sameName(word, locale.monthName(m, QLocale::ShortFormat)) ||
                sameName(word, locale.standaloneMonthName(m, QLocale::LongFormat)) ||
                sameName(word, locale.standaloneMonthName(m, QLocale::ShortFormat)))
                return m;
        }
    }
    return 0;
}

bool isWeekdayName(const QString& word) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QLocale& locale : {QLocale(), english}) {
        for (int d = 1; d <= 7; ++d) {
            if (sameName(word, locale.dayName(d, QLocale::LongFormat)) ||
                sameName(word, locale.dayName(d, QLocale::ShortFormat)))
                return true;
        }
    }
    return false;
}

// Gives nothing for a month over 12 or a day the month lacks, which is how numericDate() learns to
// try another order of the fields.
std::optional<QDate> makeDate(const DateNumber& year, int month, int day) {
    const int y = year.digits <= 2 ? fullYear(year.value) : year.value;
    const QDate date(y, month, day);
    if (month < 1 || month > 12 || !date.isValid() || y < 100 || y > 9999)
        return std::nullopt;
    return date;
}

enum class Field { Day, Month, Year };
using Layout = std::array<Field, 3>;

// The locale's reading first, then the others VB falls back on, so that a
// day over 12 still reads as a day.
std::vector<Layout> layoutsToTry(DateOrder order) {
    constexpr Layout mdy{Field::Month, Field::Day, Field::Year};
    constexpr Layout dmy{Field::Day, Field::Month, Field::Year};
    constexpr Layout ymd{Field::Year, Field::Month, Field::Day};
    switch (order) {
    case DateOrder::DayFirst:
        return {dmy, mdy, ymd};
    case DateOrder::YearFirst:
        return {ymd, mdy, dmy};
    case DateOrder::MonthFirst:
        break;
    }
    return {mdy, dmy, ymd};
}

// The year a date without one falls in. Read only then: the clock's time
// zone is looked up at every reading, and a query sorting by a date column
// parses a date a row.
DateNumber thisYear() {
    return {vb::Year(vb::Now()), 4};
}

// With the month first, "13/5/2020" fails as month 13 and the next layout reads it as 13 May. Two
// numbers are a month and a year when one is longer than two digits or over 31 ("5/2020" is 1 May
// 2020), and otherwise a day and a month of this year.
std::optional<QDate> numericDate(const std::vector<DateNumber>& n) {
    if (n.size() == 3) {
        auto layouts = layoutsToTry(vb::localeDateOrder());
        if (n[0].digits > 2) // a year written first: year, month, day
            layouts = {{Field::Year, Field::Month, Field::Day},
                       {Field::Year, Field::Day, Field::Month}};
        for (const Layout& layout : layouts) {
            DateNumber year{};
            int month = 0, day = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                if (layout[i] == Field::Year)
                    year = n[i];
                else if (layout[i] == Field::Month)
                    month = n[i].value;
                else
                    day = n[i].value;
            }
            if (layout[0] != Field::Year && n[0].digits > 2)
                continue;
            if (auto date = makeDate(year, month, day))
                return date;
        }
        return std::nullopt;
    }
    if (n.size() != 2)
        return std::nullopt;
    if (n[1].digits > 2 || n[1].value > 31) // month and year
        return makeDate(n[1], n[0].value, 1);
    if (n[0].digits > 2 || n[0].value > 31) // year and month
        return makeDate(n[0], n[1].value, 1);
    const bool dayFirst = vb::localeDateOrder() == DateOrder::DayFirst;
    // first is the month and second the day. With the day first, "5/13" has no month 13, so the
    // swapped try below makes it 13 May.
    const DateNumber& first = dayFirst ? n[1] : n[0];
    const DateNumber& second = dayFirst ? n[0] : n[1];
    const DateNumber year = thisYear();
    if (auto date = makeDate(year, first.value, second.value))
        return date;
    return makeDate(year, second.value, first.value);
}

// A lone number up to 31 is a day of this year ("May 5"); a larger or longer one is a year, dated
// to the 1st ("May 2020"). A month with no number is no date.
std::optional<QDate> namedMonthDate(int month, const std::vector<DateNumber>& n) {
    if (n.size() == 1) {
        if (n[0].digits <= 2 && n[0].value <= 31)
            return makeDate(thisYear(), month, n[0].value);
        return makeDate(n[0], month, 1);
    }
    if (n.size() != 2)
        return std::nullopt;
    const bool yearFirst = n[0].digits > 2 || n[0].value > 31;
    return yearFirst ? makeDate(n[0], month, n[1].value) : makeDate(n[1], month, n[0].value);
}

// The date part: numbers, at most one month name, weekday names (ignored),
// separated by blanks, commas, "/", "-" or ".".
std::optional<std::optional<QDate>> readDatePart(const QString& text) {
    std::vector<DateNumber> numbers;
    int month = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // Separators are skipped without regard to their kind or number: "5--6" reads like "5/6".
        if (c.isSpace() || QStringLiteral(",/-.").contains(c)) {
            ++i;
        } else if (c.isDigit()) {
            qsizetype end = i;
            while (end < text.size() && text[end].isDigit())
                ++end;
            if (end - i > 4)
                return std::nullopt;
            numbers.push_back({text.mid(i, end - i).toInt(), end - i});
            i = end;
        } else if (c.isLetter()) {
            qsizetype end = i;
            while (end < text.size() && text[end].isLetter())
                ++end;
            const QString word = text.mid(i, end - i);
            const int named = monthOfName(word);
            // A second month name is refused unless the word is also a weekday's name.
            if (named && !month)
                month = named;
            else if (!isWeekdayName(word))
                return std::nullopt;
            i = end;
        } else {
            return std::nullopt;
        }
    }
    // Weekday names alone count as no date, so "Monday 9:30" is just a time.
    if (numbers.empty() && !month)
        return std::optional<QDate>(); // no date part at all
    const auto date = month ? namedMonthDate(month, numbers) : numericDate(numbers);
    if (!date)
        return std::nullopt;
    return std::optional<QDate>(*date);
}

QString localeShortPattern() {
    return QLocale::system().dateFormat(QLocale::ShortFormat);
}
} // namespace

VbDate VbDate::fromDate(const QDate& date) {
    return VbDate(static_cast<double>(kEpoch.daysTo(date)));
}

VbDate VbDate::fromDateTime(const QDateTime& dateTime) {
    return VbDate(
        join(kEpoch.daysTo(dateTime.date()), dateTime.time().msecsSinceStartOfDay() / 1000.0));
}

QDate VbDate::date() const {
    return dateOf(*this);
}

QTime VbDate::time() const {
    return QTime(0, 0).addSecs(static_cast<int>(split(serial_).second));
}

QDateTime VbDate::toDateTime() const {
    return QDateTime(date(), time());
}

// split() decides the day, so a serial less than half a second before midnight already belongs to
// the next one.
VbDate VbDate::datePart() const {
    return VbDate(static_cast<double>(split(serial_).day));
}

namespace vb {
DateOrder localeDateOrder() {
    if (orderOverride())
        return *orderOverride();
    const QString pattern = localeShortPattern();
    const qsizetype day = pattern.indexOf(QLatin1Char('d'));
    const qsizetype month = pattern.indexOf(QLatin1Char('M'));
    const qsizetype year = pattern.indexOf(QLatin1Char('y'));
    if (year >= 0 && (day < 0 || year < day) && (month < 0 || year < month))
        return DateOrder::YearFirst;
    // "dd/MM/yyyy" has its d before its M and is day first; "M/d/yy" is month first, as is a
    // pattern that shows no day.
    return day >= 0 && (month < 0 || day < month) ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

void setLocaleDateOrder(DateOrder o) {
    orderOverride() = o;
}

VbDate Now() {
    return VbDate::fromDateTime(clockNow());
}
VbDate Date() {
    return Now().datePart();
}

VbDate DateAdd(const QString& interval, double number, VbDate date) {
    // Halves go to the even number under the default rounding mode: 2.5 adds 2, 3.5 adds 4.
    const long long n = static_cast<long long>(std::nearbyint(number));
    const DaySeconds parts = split(date.serial());
    const QDate day = kEpoch.addDays(parts.day);
    const QString code = interval.toLower();
    // Hours, minutes and seconds can cross midnight either way. An hour taken from midnight of the
    // epoch gives -3600: day -1 and second 82800, 23:00 the day before.
    auto addSeconds = [&](long long unit) {
        const long long total = parts.day * kSecondsPerDay + parts.second + n * unit;
        const long long newDay = floorDiv(total, kSecondsPerDay);
        return checkedDate(kEpoch.addDays(newDay), total - newDay * kSecondsPerDay);
    };
    // addMonths() cuts the day to the month's length: 31 January plus one month is the last day of
    // February.
    if (code == u"yyyy")
        return checkedDate(day.addMonths(static_cast<int>(n * 12)), parts.second);
    if (code == u"q")
        return checkedDate(day.addMonths(static_cast<int>(n * 3)), parts.second);
    if (code == u"m")
        return checkedDate(day.addMonths(static_cast<int>(n)), parts.second);
    // "w" adds single days here, while DateDiff() counts whole weeks for it.
    if (code == u"y" || code == u"d" || code == u"w")
        return checkedDate(day.addDays(n), parts.second);
    if (code == u"ww")
        return checkedDate(day.addDays(7 * n), parts.second);
    if (code == u"h")
        return addSeconds(3600);
    if (code == u"n")
        return addSeconds(60);
    if (code == u"s")
        return addSeconds(1);
    vberr::raiseInvalidProcedureCall();
}

// Counts the boundaries crossed, not the time elapsed: from 31 December to 1 January is one year,
// from 9:59 to 10:01 one hour. "w" is the exception and counts full weeks, so 13 days give 1.
long long DateDiff(const QString& interval, VbDate from, VbDate to, int firstDayOfWeek) {
    const QDate a = from.date();
    const QDate b = to.date();
    const QString code = interval.toLower();
    if (code == u"yyyy")
        return b.year() - a.year();
    if (code == u"q")
        return (b.year() * 4LL + (b.month() - 1) / 3) - (a.year() * 4LL + (a.month() - 1) / 3);
    if (code == u"m")
        return (b.year() * 12LL + b.month()) - (a.year() * 12LL + a.month());
    if (code == u"y" || code == u"d")
        return a.daysTo(b);
    if (code == u"w")
        return a.daysTo(b) / 7;
    if (code == u"ww")
        return (weekStartDay(b, firstDayOfWeek) - weekStartDay(a, firstDayOfWeek)) / 7;
    const long long s1 = linearSeconds(from);
    const long long s2 = linearSeconds(to);
    if (code == u"h")
        return floorDiv(s2, 3600) - floorDiv(s1, 3600);
    if (code == u"n")
        return floorDiv(s2, 60) - floorDiv(s1, 60);
    if (code == u"s")
        return s2 - s1;
    vberr::raiseInvalidProcedureCall();
}

int DatePart(const QString& interval, VbDate date, int firstDayOfWeek) {
    const QDate day = date.date();
    const QString code = interval.toLower();
    if (code == u"yyyy")
        return day.year();
    if (code == u"q")
        return (day.month() - 1) / 3 + 1;
    if (code == u"m")
        return day.month();
    if (code == u"y")
        return day.dayOfYear();
    if (code == u"d")
        return day.day();
    if (code == u"w")
        return weekdayOf(day, firstDayOfWeek);
    if (code == u"ww") // week 1 is the week of 1 January
        return static_cast<int>(DateDiff(QStringLiteral("ww"),
                                         VbDate::fromDate(QDate(day.year(), 1, 1)), date,
                                         firstDayOfWeek)) +
               1;
    if (code == u"h")
        return Hour(date);
    if (code == u"n")
        return Minute(date);
    if (code == u"s")
        return Second(date);
    vberr::raiseInvalidProcedureCall();
}

int Weekday(VbDate date, int firstDayOfWeek) {
    return weekdayOf(date.date(), firstDayOfWeek);
}

VbDate DateSerial(int year, int month, int day) {
    // Months outside 1 to 12 carry into the year: 2020 and month 14 give 24253, which is year 2021
    // with 1 left over, February. A two-digit year is widened before the carry.
    const long long months = fullYear(year) * 12LL + (month - 1);
    const long long y = floorDiv(months, 12);
    if (y < 100 || y > 9999)
        vberr::raiseInvalidProcedureCall();
    const QDate first(static_cast<int>(y), static_cast<int>(months - y * 12) + 1, 1);
    // The day is an offset from the 1st, so day 0 is the last day of the month before: 2020, 3, 0
    // is 29 February 2020.
    return checkedDate(first.addDays(day - 1LL));
}

VbDate TimeSerial(int hour, int minute, int second) {
    // Hours past 23 run into the following days: 25 hours is 01:00 on day 1. The double factors
    // keep the products from overflowing an int.
    return VbDate((hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay);
}

int Year(VbDate d) {
    return d.date().year();
}
int Month(VbDate d) {
    return d.date().month();
}
int Day(VbDate d) {
    return d.date().day();
}
int Hour(VbDate d) {
    // Hour(), Minute() and Second() share split()'s rounding, so 9:59:59.6 reads as 10, 0 and 0.
    return static_cast<int>(split(d.serial()).second / 3600);
}
int Minute(VbDate d) {
    return static_cast<int>(split(d.serial()).second / 60 % 60);
}
int Second(VbDate d) {
    return static_cast<int>(split(d.serial()).second % 60);
}

QString MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12)
        vberr::raiseInvalidProcedureCall();
    return QLocale().monthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
    if (weekday < 1 || weekday > 7)
        vberr::raiseInvalidProcedureCall();
    // The inverse of weekdayOf(): weekday 1 with Monday first (2) gives (0 + 2 - 1) % 7 + 1 = 2,
    // Monday counted from Sunday, which is Qt's day 1.
    const int sundayBased = (weekday - 1 + resolveFirstDay(firstDayOfWeek) - 1) % 7 + 1;
    const int qtDay = sundayBased == 1 ? 7 : sundayBased - 1;
    return QLocale().dayName(qtDay, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

std::optional<VbDate> ParseDate(const QString& text) {
    QString rest = text.trimmed();
    // Has to come before readDatePart(), which refuses a colon; the call removes the time from
    // rest.
    const auto time = takeTime(rest);
    if (!time)
        return std::nullopt;
    const auto date = readDatePart(rest);
    if (!date || (!*date && !*time))
        return std::nullopt;
    // A time alone falls on day 0, so "9:30" is about 0.396.
    const long long day = *date ? kEpoch.daysTo(**date) : 0;
    const Time t = time->value_or(Time{});
    return VbDate(join(day, t.hour * 3600.0 + t.minute * 60.0 + t.second));
}

VbDate CDate(const QString& text) {
    if (const auto date = ParseDate(text))
        return *date;
    vberr::raiseTypeMismatch();
}

bool IsDate(const QString& text) {
    // The same reading as in CDate(), so a text accepted here converts there without a type
    // mismatch.
    return ParseDate(text).has_value();
}
} // namespace vb
