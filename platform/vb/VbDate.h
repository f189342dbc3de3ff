#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

// VB's Date: days since 30 December 1899, the fraction being the time of day.
class VbDate {
public:
    constexpr VbDate() = default;
    constexpr explicit VbDate(double serial) : serial_(serial) {}
    static VbDate fromDate(const QDate& date);
    static VbDate fromDateTime(const QDateTime& dateTime);

    constexpr double serial() const { return serial_; }
    QDate date() const;
    QTime time() const;
    QDateTime toDateTime() const;
    VbDate datePart() const; // midnight of the same day

    constexpr auto operator<=>(const VbDate&) const = default;

private:
    double serial_ = 0;
};

// The order in which the user's locale reads a date such as "2/7/2000".
enum class DateOrder { MonthFirst, DayFirst, YearFirst };

namespace vb {
DateOrder localeDateOrder();          // taken from the system locale
void setLocaleDateOrder(DateOrder o); // tests and the locale test

VbDate Now();  // through the clock seam
VbDate Date(); // today at midnight

// Interval codes as VB spells them: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s".
VbDate DateAdd(const QString& interval, double number, VbDate date);
long long DateDiff(const QString& interval, VbDate from, VbDate to, int firstDayOfWeek = 1);
int DatePart(const QString& interval, VbDate date, int firstDayOfWeek = 1);
int Weekday(VbDate date, int firstDayOfWeek = 1); // 1 = vbSunday
VbDate DateSerial(int year, int month, int day);  // overflow normalised
VbDate TimeSerial(int hour, int minute, int second);
int Year(VbDate d);
int Month(VbDate d);
int Day(VbDate d);
int Hour(VbDate d);
int Minute(VbDate d);
int Second(VbDate d);
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = 1);

// Reads a date text in the locale's order, with VB's swap when a day is
// over 12; also takes ISO "yyyy-mm-dd" and month names. VbError 13 when no date.
VbDate CDate(const QString& text);
std::optional<VbDate> ParseDate(const QString& text);
bool IsDate(const QString& text);
} // namespace vb
