/*
 * Turns numbers, money and dates into text by a VB format pattern. vb::Format looks for a named
 * format first, then decides whether the pattern speaks of dates or of digits, and hands the value
 * to renderDatePiece or formatDecimal. Numbers travel as a Decimal, a row of decimal digits, so
 * rounding works on the digits and not on binary fractions. Several named formats call vb::Format
 * again with a spelled-out pattern, which must not be a name itself. readOnce keeps the parsed
 * patterns, so a parser may depend on nothing but the pattern.
 */
#include "platform/vb/Format.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"

#include <QLocale>
#include <QVarLengthArray>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
bool isNamed(const QString& pattern, const char* name) {
    // Texts of different lengths never compare equal: most patterns are
    // told from every name by their length alone.
    const QLatin1StringView named(name);
    if (pattern.size() != named.size())
        return false;
    // The names are ASCII, and an ASCII letter matches only its other case:
    // the full comparison is needed only for a pattern beyond ASCII.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].unicode();
        if (c >= 0x80)
            return pattern.compare(named, Qt::CaseInsensitive) == 0;
        if (lower(c) != lower(char16_t(named[i].unicode())))
            return false;
    }
    return true;
}

// Reports format thousands of values with the same few patterns: each
// pattern is read once per thread and kept, up to a limit.
template <auto read> auto readOnce(const QString& pattern) {
    using Read = decltype(read(pattern));
    // Each parser given as `read` has a map of its own, so the same pattern text can be kept once
    // as date pieces and once as number sections.
    thread_local std::unordered_map<QString, std::shared_ptr<const Read>> known;
    if (const auto found = known.find(pattern); found != known.end())
        return found->second;
    auto result = std::make_shared<const Read>(read(pattern));
    // A full map drops nothing: the 65th pattern and those after it are read again at each call.
    // The caller holds the result through its own shared_ptr either way.
    if (known.size() < 64)
        known.emplace(pattern, result);
    return result;
}

// ---- Dates ----

QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Each date order has a pattern text of its own, so the pieces kept by readOnce never mix two
// orders.
QString shortDatePattern() {
    switch (vb::localeDateOrder()) {
    case DateOrder::DayFirst:
        return QStringLiteral("dd/mm/yyyy");
    case DateOrder::YearFirst:
        return QStringLiteral("yyyy-mm-dd");
    case DateOrder::MonthFirst:
        break;
    }
    return QStringLiteral("mm/dd/yyyy");
}

// Leaves out the part that is nothing: a serial of 0.5 has no whole day and shows only the time, a
// whole serial shows only the date. The patterns passed on here must not be empty or contain "c",
// or rendering would come back to this function without end.
QString generalDate(VbDate date) {
    const bool hasDay = std::trunc(date.serial()) != 0;
    const bool hasTime = date.time() != QTime(0, 0);
    if (!hasTime || !hasDay)
        return vb::Format(date, hasTime ? QStringLiteral("hh:nn:ss") : shortDatePattern());
    return vb::Format(date, shortDatePattern() + QStringLiteral(" hh:nn:ss"));
}

// nullopt means that the pattern is no name and has to be read letter by letter. An empty pattern
// counts as "General Date".
std::optional<QString> namedDateFormat(VbDate date, const QString& pattern) {
    if (pattern.isEmpty() || isNamed(pattern, "General Date"))
        return generalDate(date);
    if (isNamed(pattern, "Long Date"))
        return QLocale().toString(date.date(), QLocale::LongFormat);
    if (isNamed(pattern, "Medium Date"))
        return vb::Format(date, QStringLiteral("dd-mmm-yy"));
    if (isNamed(pattern, "Short Date"))
        return vb::Format(date, shortDatePattern());
    if (isNamed(pattern, "Long Time"))
        return vb::Format(date, QStringLiteral("hh:nn:ss"));
    if (isNamed(pattern, "Medium Time"))
        return vb::Format(date, QStringLiteral("hh:nn AM/PM"));
    if (isNamed(pattern, "Short Time"))
        return vb::Format(date, QStringLiteral("hh:nn"));
    return std::nullopt;
}

enum class DateToken {
    Literal,
    Day,
    Month,
    Year,
    Hour,
    Minute,
    Second,
    Weekday,
    Week,
    Quarter,
    Half,
    General
};

struct DatePiece {
    DateToken token;
    int width = 0; // number of letters, for the textual choice
    QString text;  // the literal, or the pattern's own AM/PM text
};

// Counts the same letter in a row, whatever its case, so "Dd" is a run of two. `at` must lie
// within the pattern; the result is then at least 1, which keeps parseDatePattern moving forward.
qsizetype runLength(const QString& pattern, qsizetype at) {
    const QChar c = pattern[at].toLower();
    qsizetype end = at;
    while (end < pattern.size() && pattern[end].toLower() == c)
        ++end;
    return end - at;
}

std::vector<DatePiece> parseDatePattern(const QString& pattern) {
    std::vector<DatePiece> pieces;
    // Neighbouring literals are joined into one piece, so ordinary text between two date parts is
    // rendered in one step.
    auto literal = [&](const QString& text) {
        if (!pieces.empty() && pieces.back().token == DateToken::Literal)
            pieces.back().text += text;
        else
            pieces.push_back({DateToken::Literal, 0, text});
    };
    bool afterHour = false; // "m" right after an hour is the minute
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        const QStringView rest = QStringView(pattern).mid(i);
        if (c == u'"') {
            // A quote that is never closed takes in the rest of the pattern.
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            literal(pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1));
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        if (c == u'\\') {
            // A backslash at the very end has nothing to protect: mid gives an empty text and the
            // loop ends.
            literal(pattern.mid(i + 1, 1));
            i += 2;
            continue;
        }
        // The markers for the half of the day come before the single letters, or the "m" of
        // "am/pm" would be read as a month. The pattern's own spelling is kept in the piece for
        // halfOfDay.
        if (rest.startsWith(u"am/pm", Qt::CaseInsensitive) ||
            rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
            const qsizetype length = rest[1] == u'/' ? 3 : 5;
            pieces.push_back({DateToken::Half, static_cast<int>(length), pattern.mid(i, length)});
            i += length;
            continue;
        }
        if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
            // No text is kept here: halfOfDay knows this marker by its width of 4, which neither
            // of the two others has, and takes the words from the locale.
            pieces.push_back({DateToken::Half, 4, {}});
            i += 4;
            continue;
        }
        const int width = static_cast<int>(runLength(pattern, i));
        DateToken token = DateToken::Literal;
        switch (c.unicode()) {
        case 'd':
            token = DateToken::Day;
            break;
        case 'm':
            // In "mm/dd hh:mm" the first "mm" is the month and the second the minute. Three
            // letters or more name a month even after an hour.
            token = afterHour && width <= 2 ? DateToken::Minute : DateToken::Month;
            break;
        case 'y':
            token = DateToken::Year;
            break;
        case 'h':
            token = DateToken::Hour;
            break;
        case 'n':
            token = DateToken::Minute;
            break;
        case 's':
            token = DateToken::Second;
            break;
        case 'w':
            token = width == 1 ? DateToken::Weekday : DateToken::Week;
            break;
        case 'q':
            token = DateToken::Quarter;
            break;
        case 'c':
            token = DateToken::General;
            break;
        default:
            break;
        }
        // Any other character stands for itself. Only one is taken, not its whole run, and the
        // `continue` passes over the line that sets afterHour: the ":" in "hh:mm" must not make
        // the parser forget the hour.
        if (token == DateToken::Literal) {
            literal(pattern.mid(i, 1));
            ++i;
            continue;
        }
        pieces.push_back({token, width, {}});
        // Any date part other than an hour ends the effect, so in "hh:nn mm" the "mm" is a month.
        afterHour = token == DateToken::Hour;
        i += width;
    }
    return pieces;
}

QString halfOfDay(const DatePiece& piece, bool afternoon) {
    if (piece.width == 4)
        return afternoon ? QLocale().pmText() : QLocale().amText();
    // "AM/PM" gives "AM" or "PM", "a/p" gives "a" or "p": the pattern's own letters.
    const qsizetype half = piece.text.indexOf(QLatin1Char('/'));
    return afternoon ? piece.text.mid(half + 1) : piece.text.left(half);
}

// The run's width chooses the form of a part. `twelveHour` concerns the whole pattern and is
// worked out by the caller, since a single piece cannot tell whether an AM/PM marker stands
// elsewhere.
QString renderDatePiece(const DatePiece& piece, VbDate date, bool twelveHour) {
    const QDate day = date.date();
    switch (piece.token) {
    case DateToken::Literal:
        return piece.text;
    case DateToken::Day:
        if (piece.width == 1)
            return QString::number(day.day());
        if (piece.width == 2)
            return twoDigits(day.day());
        // Three letters give the short weekday name and four the full one; five stand for the
        // whole short date and six or more for the long date.
        if (piece.width <= 4)
            return vb::WeekdayName(vb::Weekday(date), piece.width == 3);
        return piece.width == 5 ? vb::Format(date, shortDatePattern())
                                : QLocale().toString(day, QLocale::LongFormat);
    case DateToken::Month:
        if (piece.width <= 2)
            return piece.width == 1 ? QString::number(day.month()) : twoDigits(day.month());
        return vb::MonthName(day.month(), piece.width == 3);
    case DateToken::Year:
        // A single "y" is the day of the year, not a short year. Two or three letters give the
        // last two digits, so 2005 shows as "05".
        if (piece.width == 1)
            return QString::number(day.dayOfYear());
        if (piece.width <= 3)
            return twoDigits(day.year() % 100);
        return QString::number(day.year());
    case DateToken::Hour: {
        int hour = vb::Hour(date);
        if (twelveHour)
            hour = hour % 12 == 0 ? 12 : hour % 12;
        return piece.width == 1 ? QString::number(hour) : twoDigits(hour);
    }
    case DateToken::Minute:
        return piece.width == 1 ? QString::number(vb::Minute(date)) : twoDigits(vb::Minute(date));
    case DateToken::Second:
        return piece.width == 1 ? QString::number(vb::Second(date)) : twoDigits(vb::Second(date));
    case DateToken::Weekday:
        return QString::number(vb::Weekday(date));
    case DateToken::Week:
        return QString::number(vb::DatePart(QStringLiteral("ww"), date));
    case DateToken::Quarter:
        return QString::number(vb::DatePart(QStringLiteral("q"), date));
    case DateToken::Half:
        return halfOfDay(piece, vb::Hour(date) >= 12);
    case DateToken::General:
        return generalDate(date);
    }
    return {};
}

// ---- Numbers ----

// Money and most report figures have at most four decimals and 15 digits. A
// Double nearest to such a decimal shows that decimal in 15 significant
// digits, so it is taken as that many ten-thousandths without writing the
// Double out in full (the slow part of formatting a figure).
std::optional<unsigned long long> tenThousandthsOf(double magnitude) {
    // Written as a negated comparison so that NaN is refused too. Below 1e11 the count has at most
    // 15 digits, which a Double holds exactly.
    if (!(magnitude < 1e11))
        return std::nullopt;
    const auto count = static_cast<unsigned long long>(std::llround(magnitude * 10000));
    // Dividing back shows whether anything was lost: 12.34 gives 123400 and returns as 12.34,
    // while 0.00001 gives a count of 0 and is refused.
    if (static_cast<double>(count) / 10000.0 != magnitude)
        return std::nullopt;
    return count;
}

// An exact decimal: digits x 10^-scale, without leading zeros ("" is zero).
struct Decimal {
    QString digits;
    int scale = 0;

    // Expects a magnitude, finite and not negative; the sign is kept apart by the callers. Zero is
    // answered at once as the empty digits that isZero looks for.
    static Decimal fromDouble(double magnitude) {
        if (magnitude == 0)
            return {};
        if (const std::optional<Decimal> exact = ofFewDigits(magnitude))
            return *exact;
        // 15 significant digits, as VB reads a Double before it formats it.
        const QString e = QString::number(magnitude, 'e', 14);
        const qsizetype ePos = e.indexOf(QLatin1Char('e'));
        // The digits are taken without their point, and the scale makes up for it: 0.00001234 is
        // written 1.23400000000000e-05, so 15 digits with scale 14 + 5 = 19, which normalise
        // shortens to "1234" with scale 8.
        Decimal d{e.left(1) + e.mid(2, ePos - 2), 14 - e.mid(ePos + 1).toInt()};
        d.normalise();
        return d;
    }
    static Decimal fromRaw(std::int64_t raw) {
        // Negated as an unsigned number, because the lowest 64-bit value has no positive
        // counterpart in the signed type.
        const unsigned long long magnitude = raw < 0 ? 0ull - static_cast<unsigned long long>(raw)
                                                     : static_cast<unsigned long long>(raw);
        return ofTenThousandths(magnitude);
    }
    static Decimal ofTenThousandths(unsigned long long count) {
        Decimal d{QString::number(count), 4};
        d.normalise();
        return d;
    }
    static std::optional<Decimal> ofFewDigits(double magnitude) {
        if (const std::optional<unsigned long long> count = tenThousandthsOf(magnitude))
            return ofTenThousandths(*count);
        return std::nullopt;
    }

    // Restores the form the other methods count on: no leading zeros, no trailing zeros in the
    // fraction, a scale of 0 or more, and scale 0 for zero.
    void normalise() {
        while (digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        while (scale > 0 && digits.endsWith(QLatin1Char('0'))) {
            digits.chop(1);
            --scale;
        }
        // A negative scale means zeros missing at the end: 1e20 arrives as 15 digits with scale -6
        // and gets six zeros. Zero gets none, or it would no longer be empty.
        if (scale < 0 && !digits.isEmpty())
            digits += QString(-scale, QLatin1Char('0'));
        if (scale < 0 || digits.isEmpty())
            scale = 0;
    }
    // Halves away from zero, as VB's Format rounds.
    void roundTo(int places) {
        if (scale <= places)
            return;
        const int cut = scale - places;
        // There must be a digit to look at and one left to carry into. Rounding 0.005 to two
        // places starts from "5" with scale 3, becomes "05", drops the 5 and rounds up to "1" with
        // scale 2, which is 0.01.
        if (digits.size() <= cut)
            digits = QString(cut - digits.size() + 1, QLatin1Char('0')) + digits;
        const bool up = digits[digits.size() - cut] >= u'5';
        digits.chop(cut);
        scale = places;
        if (up) {
            // The carry runs through the nines: 9.995 to two places is "999" with a carry, becomes
            // "000" and then "1000" with scale 2, and normalise leaves "10" as it ought to read
            // with scale 0.
            qsizetype i = digits.size() - 1;
            while (i >= 0 && digits[i] == u'9')
                digits[i--] = u'0';
            if (i < 0)
                digits.prepend(QLatin1Char('1'));
            else
                digits[i] = QChar(digits[i].unicode() + 1);
        }
        normalise();
    }
    // Empty for a value below 1: "5" with scale 3 is 0.005 and has no integer digit. The view
    // points into `digits` and ends with it.
    QStringView integerDigits() const {
        return QStringView(digits).first(std::max<qsizetype>(0, digits.size() - scale));
    }
    // The fraction's digits after its leading zeros, and how many those are.
    QStringView fractionDigits() const {
        // For 0.005 this is just "5"; the two zeros before it come from fractionLeadingZeros.
        return QStringView(digits).last(std::min<qsizetype>(scale, digits.size()));
    }
    qsizetype fractionLeadingZeros() const { return std::max<qsizetype>(0, scale - digits.size()); }
    bool isZero() const { return digits.isEmpty(); }
};

enum class NumberToken { Literal, IntegerDigit, Point, FractionDigit };

struct NumberPiece {
    NumberToken token;
    QChar placeholder; // '0' or '#'
    QString text;
};

// What one section of a pattern asks for. The places count the placeholders; the least digits are
// those that must show even where the value has none.
struct NumberSection {
    std::vector<NumberPiece> pieces;
    bool grouping = false;
    bool percent = false;
    int integerPlaces = 0, minIntegerDigits = 0;
    int fractionPlaces = 0, minFractionDigits = 0;
};

NumberSection parseNumberSection(const QString& pattern) {
    NumberSection s;
    auto literal = [&](const QString& text) {
        s.pieces.push_back({NumberToken::Literal, {}, text});
    };
    // Before the point a placeholder counts for the integer, after it for the fraction. A second
    // point is an ordinary character.
    bool afterPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            literal(pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1));
            i = end < 0 ? pattern.size() : end;
        } else if (c == u'\\') {
            literal(pattern.mid(++i, 1));
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                s.pieces.push_back({NumberToken::FractionDigit, c, {}});
                // The last "0" decides the least number of decimals, and any "#" before it is
                // shown as well: "0.0#0" always shows three.
                if (c == u'0')
                    s.minFractionDigits = s.fractionPlaces + 1;
                ++s.fractionPlaces;
            } else {
                s.pieces.push_back({NumberToken::IntegerDigit, c, {}});
                ++s.integerPlaces;
                // From the first "0" on, each integer placeholder is obligatory, a "#" too:
                // "#,##0" demands one digit, "0##" demands three.
                if (c == u'0' || s.minIntegerDigits > 0)
                    ++s.minIntegerDigits;
            }
        } else if (c == u'.' && !afterPoint) {
            s.pieces.push_back({NumberToken::Point, {}, {}});
            afterPoint = true;
        } else if (c == u',' && !afterPoint && s.integerPlaces > 0 && i + 1 < pattern.size() &&
                   (pattern[i + 1] == u'0' || pattern[i + 1] == u'#')) {
            // The comma itself is not kept as a piece; renderNumber puts in the separators. A
            // comma that does not stand between integer placeholders is shown as written.
            s.grouping = true;
        } else {
            // The sign is both an instruction and text: it scales the value in shownValue and is
            // still shown where it stands. Quoted or after a backslash it is only text.
            s.percent = s.percent || c == u'%';
            literal(QString(c));
        }
    }
    return s;
}

// The value as the section shows it: scaled for "%", rounded to its places.
Decimal shownValue(const NumberSection& s, Decimal value) {
    // Moving the scale by two multiplies by 100 without any arithmetic: 0.5 is "5" with scale 1,
    // goes to scale -1 and is normalised to "50". This comes before rounding, so the places count
    // for the percentage.
    if (s.percent) {
        value.scale -= 2;
        value.normalise();
    }
    value.roundTo(s.fractionPlaces);
    return value;
}

// A figure's characters, made without a string per piece: a report formats
// a figure in every row.
using FigureText = QVarLengthArray<QChar, 64>;

void appendZeros(FigureText& text, qsizetype count) {
    for (qsizetype k = 0; k < count; ++k)
        text.append(QLatin1Char('0'));
}

// Expects a value already rounded by shownValue; a fraction digit beyond the section's
// placeholders would be left out, not rounded. The sign is added by formatDecimal.
QString renderNumber(const NumberSection& s, const Decimal& value) {
    // The integer digits padded with zeros to the section's least, grouped
    // in thousands where it groups.
    FigureText padded;
    const QStringView wholeDigits = value.integerDigits();
    // The count is negative where the value has digits enough, and appendZeros then adds nothing.
    appendZeros(padded, s.minIntegerDigits - wholeDigits.size());
    padded.append(wholeDigits.data(), wholeDigits.size());
    FigureText integer;
    for (qsizetype i = 0; i < padded.size(); ++i) {
        // Counted from the right: in "1234567" three digits or a multiple of three remain before
        // the "2" and the "5", which gives 1,234,567.
        if (s.grouping && i > 0 && (padded.size() - i) % 3 == 0)
            integer.append(QLatin1Char(','));
        integer.append(padded[i]);
    }
    // The fraction digits padded with zeros to the section's least.
    FigureText fraction;
    appendZeros(fraction, value.fractionLeadingZeros());
    const QStringView fractionDigits = value.fractionDigits();
    fraction.append(fractionDigits.data(), fractionDigits.size());
    appendZeros(fraction, s.minFractionDigits - fraction.size());

    FigureText out;
    // Integer digits for which the section has no placeholder, or, where negative, placeholders
    // left without a digit. Not used where the section groups, since `integer` then holds commas
    // as well.
    const qsizetype surplus = integer.size() - s.integerPlaces;
    int integerIndex = 0, fractionIndex = 0;
    for (const NumberPiece& piece : s.pieces) {
        switch (piece.token) {
        case NumberToken::Literal:
            out.append(piece.text.data(), piece.text.size());
            break;
        case NumberToken::IntegerDigit: {
            if (s.grouping) { // the grouped digits stand at the first placeholder
                if (integerIndex++ == 0)
                    out.append(integer.data(), integer.size());
                break;
            }
            // Surplus digits go before the first placeholder, so that none is lost: "000-0000"
            // shows 95551234 as "9555-1234".
            if (integerIndex == 0 && surplus > 0)
                out.append(integer.data(), surplus);
            const qsizetype at = surplus + integerIndex++;
            // Placeholders on the left without a digit stay empty; 12 under "####" writes nothing
            // for the first two.
            if (at >= 0)
                out.append(integer[at]);
            break;
        }
        case NumberToken::Point:
            // Without an integer placeholder the whole part has no place of its own, so it is
            // written before the point: ".00" shows 12.5 as "12.50".
            if (s.integerPlaces == 0)
                out.append(integer.data(), integer.size());
            out.append(QLatin1Char('.'));
            break;
        case NumberToken::FractionDigit:
            // An optional "#" past the last decimal shows nothing: "0.0##" gives "1.5".
            if (fractionIndex < fraction.size())
                out.append(fraction[fractionIndex]);
            ++fractionIndex;
            break;
        }
    }
    // A figure that shows nothing is a null text, as a caller may tell.
    return out.isEmpty() ? QString() : QString(out.data(), out.size());
}

// Cuts at each semicolon outside quotes. Quotes and backslashes stay in the sections, because
// parseNumberSection reads them again. The result has at least one section, which may be empty.
QStringList splitSections(const QString& pattern) {
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        // The pair is copied as one, so an escaped semicolon does not cut and an escaped quote
        // does not open a quotation.
        if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// The sections of a pattern: positive, negative, zero; none where empty.
std::vector<std::optional<NumberSection>> parseNumberSections(const QString& pattern) {
    std::vector<std::optional<NumberSection>> sections;
    for (const QString& section : splitSections(pattern))
        sections.push_back(section.isEmpty() ? std::nullopt
                                             : std::optional(parseNumberSection(section)));
    return sections;
}

// Chooses the section by the value's sign and adds the minus where the pattern has no negative
// section of its own.
QString formatDecimal(bool negative, const Decimal& magnitude, const QString& pattern) {
    const auto sections = readOnce<parseNumberSections>(pattern);
    const auto shownBy = [&](const NumberSection& section) {
        return renderNumber(section, shownValue(section, magnitude));
    };
    // A section for negatives shows the sign in its own way, such as brackets, so no minus is
    // added. Where it is empty, the first section serves, with a minus.
    if (negative && sections->size() > 1 && (*sections)[1])
        return shownBy(*(*sections)[1]);
    if (magnitude.isZero() && sections->size() > 2 && (*sections)[2])
        return shownBy(*(*sections)[2]);
    static const NumberSection empty;
    // An empty first section has no pieces and shows no digits. front() exists even for an empty
    // pattern, since splitSections gives at least one section.
    const NumberSection& section = sections->front() ? *sections->front() : empty;
    const Decimal shown = shownValue(section, magnitude);
    const QString text = renderNumber(section, shown);
    // No sign on a value that shows as zero: "-0.00" would be wrong.
    return negative && !shown.isZero() ? QLatin1Char('-') + text : text;
}

// "$#,##0.00;($#,##0.00)" written straight for a figure of four decimals at
// most, as that pattern shows it: the cents rounded half away from zero, the
// dollars grouped in thousands, a negative amount in brackets. Reports format
// the money of every row. Any other figure is read through the pattern.
QString dollarsText(double value) {
    static const QString pattern = QStringLiteral("$#,##0.00;($#,##0.00)");
    const std::optional<unsigned long long> count = tenThousandthsOf(std::fabs(value));
    if (!count)
        return vb::Format(value, pattern);
    // Rounded on the integer count: 1234.565 is 12345650 ten-thousandths, so 123456 cents and a
    // rest of 50, which makes 123457 and "$1,234.57".
    const unsigned long long cents = *count / 100 + (*count % 100 >= 50 ? 1 : 0);
    std::array<char, 32> text{};
    // Filled from the end backward, because the digits come out lowest first. The figures
    // tenThousandthsOf admits need at most 21 of the 32 characters.
    char* const end = text.data() + text.size();
    char* p = end;
    const bool negative = value < 0;
    if (negative)
        *--p = ')';
    *--p = static_cast<char>('0' + cents % 10);
    *--p = static_cast<char>('0' + cents / 10 % 10);
    *--p = '.';
    unsigned long long dollars = cents / 100;
    // Runs at least once, so an amount under a dollar still shows its "0".
    for (int digits = 0; digits == 0 || dollars > 0; ++digits, dollars /= 10) {
        if (digits > 0 && digits % 3 == 0)
            *--p = ',';
        *--p = static_cast<char>('0' + dollars % 10);
    }
    *--p = '$';
    if (negative)
        *--p = '(';
    return QString::fromLatin1(p, end - p);
}

// The locale's currency symbol, asked of the locale once for as long as the
// default locale stays the same.
const QString& currencySymbol(const QLocale& locale) {
    // One entry per thread. The reference returned holds until the same thread asks for another
    // locale.
    thread_local std::optional<std::pair<QLocale, QString>> known;
    if (!known || known->first != locale)
        known.emplace(locale, locale.currencySymbol());
    return known->second;
}

QString currencyText(double value) {
    const QLocale locale;
    // A locale without a currency symbol gets the fixed dollar form; any other writes the amount
    // by its own rules with two decimals.
    const QString& symbol = currencySymbol(locale);
    if (symbol.isEmpty())
        return dollarsText(value);
    return locale.toCurrencyString(value, symbol, 2);
}

// Has to be asked before isDatePattern: "Percent" and "Fixed" contain letters that
// parseDatePattern would take for date parts.
std::optional<QString> namedNumberFormat(double value, const QString& pattern) {
    if (pattern.isEmpty() || isNamed(pattern, "General Number"))
        return vb::CStr(value);
    if (isNamed(pattern, "Currency"))
        return currencyText(value);
    if (isNamed(pattern, "Fixed"))
        return vb::Format(value, QStringLiteral("0.00"));
    if (isNamed(pattern, "Standard"))
        return vb::Format(value, QStringLiteral("#,##0.00"));
    if (isNamed(pattern, "Percent"))
        return vb::Format(value, QStringLiteral("0.00%"));
    if (isNamed(pattern, "Yes/No"))
        return value != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
    if (isNamed(pattern, "True/False"))
        return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
    if (isNamed(pattern, "On/Off"))
        return value != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    return std::nullopt;
}

// A pattern without digit placeholders that names date parts formats the
// number as a date, as VB does.
bool namesDateParts(const QString& pattern) {
    static const char* const named[] = {"General Date", "Long Date",   "Medium Date", "Short Date",
                                        "Long Time",    "Medium Time", "Short Time"};
    for (const char* name : named) {
        if (isNamed(pattern, name))
            return true;
    }
    bool hasDatePart = false;
    for (const DatePiece& piece : parseDatePattern(pattern)) {
        if (piece.token == DateToken::Literal) {
            // A digit placeholder anywhere in the literal text settles it for a number, even
            // beside date letters. Quoted text counts too, since the pieces no longer show what
            // was quoted.
            if (piece.text.contains(QLatin1Char('0')) || piece.text.contains(QLatin1Char('#')))
                return false;
        } else {
            hasDatePart = true;
        }
    }
    // A pattern of plain text alone, such as "$", names no date part and stays with the numbers.
    return hasDatePart;
}

bool isDatePattern(const QString& pattern) {
    return *readOnce<namesDateParts>(pattern);
}
} // namespace

namespace vb {
QString Format(double number, const QString& pattern) {
    // Infinity and NaN have no digits to show and are refused before any pattern is looked at.
    if (!std::isfinite(number))
        vberr::raiseOverflow();
    if (const auto named = namedNumberFormat(number, pattern))
        return *named;
    if (isDatePattern(pattern))
        return Format(VbDate(number), pattern);
    return formatDecimal(number < 0, Decimal::fromDouble(std::fabs(number)), pattern);
}

QString Format(Currency amount, const QString& pattern) {
    // The money format of every report row, without the Double's round of
    // the names.
    if (isNamed(pattern, "Currency"))
        return currencyText(amount.toDouble());
    // namedNumberFormat is only asked here whether it knows the name; the text it makes for 0 is
    // dropped. Names and date patterns are left to the Double version.
    if (pattern.isEmpty() || isNamed(pattern, "General Number") || namedNumberFormat(0, pattern) ||
        isDatePattern(pattern))
        return Format(amount.toDouble(), pattern);
    // Digit patterns work on the raw count instead of a Double, so a large amount keeps its digits
    // beyond the 15 that Decimal::fromDouble reads.
    return formatDecimal(amount.raw() < 0, Decimal::fromRaw(amount.raw()), pattern);
}

QString Format(VbDate date, const QString& pattern) {
    if (const auto named = namedDateFormat(date, pattern))
        return *named;
    const auto pieces = readOnce<parseDatePattern>(pattern);
    // The whole pattern is searched before anything is rendered, because the marker usually
    // follows the hour that it changes, as in "hh:nn AM/PM".
    bool twelveHour = false;
    for (const DatePiece& piece : *pieces)
        twelveHour = twelveHour || piece.token == DateToken::Half;
    QString out;
    for (const DatePiece& piece : *pieces)
        out += renderDatePiece(piece, date, twelveHour);
    return out;
}

QString Format(VbDate date) {
    return generalDate(date);
}
} // namespace vb
