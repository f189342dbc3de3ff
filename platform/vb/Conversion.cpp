/*
 * Converts between text and numbers by VB's rules. Strict reading goes through toNumber, which
 * answers nothing for text that is no number; CDbl turns that into a type mismatch, and the text
 * forms of CInt, CLng and CCur build on CDbl. Val is the lenient reader: it takes the number a
 * text begins with and ignores the rest. Str, StrSingle and CStr share generalNumber and differ in
 * precision and leading blank.
 */
#include "platform/vb/Conversion.h"
#include "platform/vb/TypedMoney.h"

#include "platform/vb/VbError.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

bool isDigitIn(QChar c, int base) {
    // For a character that is neither digit nor letter this value means nothing; the a to f test
    // below rejects it.
    const int value = c.isDigit() ? c.digitValue() : (c.toLower().unicode() - 'a' + 10);
    return (c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f')) && value < base;
}

// "&H1F", "&O17" or "&17": as VB, values that fit 16 bits are Integers (so
// "&HFFFF" is -1), larger ones Longs.
double radixValue(const QString& s, qsizetype start, int base) {
    unsigned long long value = 0;
    for (qsizetype i = start; i < s.size() && isDigitIn(s[i], base); ++i) {
        value = value * base + static_cast<unsigned>(s[i].isDigit()
                                                         ? s[i].digitValue()
                                                         : s[i].toLower().unicode() - 'a' + 10);
        // Checked at each digit, so the 64-bit value cannot wrap however long the text is.
        if (value > 0xFFFFFFFFull)
            vberr::raiseOverflow();
    }
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

// The longest leading decimal number: sign, digits, one point, exponent.
double leadingDecimal(const QString& s) {
    QByteArray number;
    qsizetype i = 0;
    // Copies a run of ASCII digits and tells how many there were; other scripts' digits end the
    // number, as strtod could not read them.
    auto digits = [&] {
        const qsizetype from = i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128)
            number.append(static_cast<char>(s[i++].unicode()));
        return i - from;
    };
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        number.append(static_cast<char>(s[i++].unicode()));
    qsizetype mantissaDigits = digits();
    if (i < s.size() && s[i] == u'.') {
        number.append('.');
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return 0;
    // VB also writes exponents with D: "1D3" is 1000. The copy gets an "e", the letter strtod
    // knows.
    if (i < s.size() && QStringLiteral("EeDd").contains(s[i])) {
        const QByteArray mantissa = number;
        const qsizetype mark = i;
        number.append('e');
        ++i;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
            number.append(static_cast<char>(s[i++].unicode()));
        // A letter without digits after it is no exponent: "3 eggs", its blank removed by Val,
        // goes back to "3".
        if (digits() == 0) {
            number = mantissa;
            i = mark;
        }
    }
    const double value = std::strtod(number.constData(), nullptr);
    if (!std::isfinite(value))
        vberr::raiseOverflow();
    return value;
}

template <class Int> Int roundToInteger(double value) {
    const double rounded = std::nearbyint(value); // the current mode: halves to even
    // The range is tested after rounding: as a short, 32767.4 fits and 32767.5, which rounds to
    // 32768, overflows. The cast below would be undefined for a value out of range.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<Int>::min() ||
        rounded > std::numeric_limits<Int>::max())
        vberr::raiseOverflow();
    return static_cast<Int>(rounded);
}
QString generalNumber(double value, int precision) {
    // Negative zero ends here too, so it never shows a sign.
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        vberr::raiseOverflow();
    // d.ddddde+XX, rounded to the precision, then trailing zeros dropped.
    // The shortest form that reads back as the same double lies within half
    // a unit of the double's last place, inside half a unit of the last of
    // 15 digits or fewer: when it has no more digits than the precision it
    // is the rounding itself, found without the exact conversion that a
    // rounding to many digits falls back on for short numbers (reports write
    // thousands of them).
    QByteArray e = QByteArray::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    qsizetype ePos = e.indexOf('e');
    // The mantissa is one digit, or a digit, a point and more digits, so ePos - 1 counts the
    // digits except for a lone one, where it would give 0.
    if (std::max<qsizetype>(ePos - 1, 1) > precision) {
        e = QByteArray::number(std::fabs(value), 'e', precision - 1);
        ePos = e.indexOf('e');
    }
    std::string digits(1, e[0]);
    if (ePos > 2)
        digits.append(e.constData() + 2, std::size_t(ePos - 2));
    const int exponent = std::atoi(e.constData() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // With precision 15, 1E+15 takes the exponent form, while 123456789012345 (exponent 14) is
    // written out.
    if (exponent < -4 || exponent >= precision) {
        text += digits.front();
        if (count > 1)
            text += '.' + digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += power;
    } else if (exponent < 0) {
        // 0.05 has digits "5" and exponent -2, hence one zero after the point.
        text += "0." + std::string(-exponent - 1, '0') + digits;
    } else if (count <= exponent + 1) {
        // 1200 has digits "12" and exponent 3, so two zeros are put back.
        text += digits + std::string(exponent + 1 - count, '0');
    } else {
        text += digits.substr(0, exponent + 1) + '.' + digits.substr(exponent + 1);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<double> toNumber(const QString& s) {
    const QString text = s.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Every character after the prefix must be a digit of the base, where Val would stop at the
    // first that is not.
    if (text.startsWith(QLatin1Char('&'))) {
        const int base = text.size() > 1 && text[1].toUpper() == u'H' ? 16 : 8;
        const qsizetype start = text.size() > 1 && text[1].isLetter() ? 2 : 1;
        for (qsizetype i = start; i < text.size(); ++i) {
            if (!isDigitIn(text[i], base))
                return std::nullopt;
        }
        return start < text.size() ? std::optional(vb::Val(text)) : std::nullopt;
    }
    bool ok = false;
    // The C locale goes first, so "1.5" means one and a half even where the default locale has a
    // decimal comma; that locale reads only what C refuses.
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale().toDouble(text, &ok);
    // Qt reads "inf" and "nan" as numbers; they are refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

namespace vb {
double Val(const QString& s) {
    QString text = s;
    // Blanks go from the middle as well: "1 2 3" reads as 123.
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    if (text.startsWith(QLatin1Char('&'))) {
        if (text.size() > 1 && text[1].toUpper() == u'H')
            return radixValue(text, 2, 16);
        if (text.size() > 1 && text[1].toUpper() == u'O')
            return radixValue(text, 2, 8);
        return radixValue(text, 1, 8);
    }
    return leadingDecimal(text);
}

QString Str(double value) {
    const QString text = generalNumber(value, 15);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString StrSingle(float value) {
    // The float widens to a double with stray digits (0.1 becomes 0.100000001...), which rounding
    // to 7 digits removes.
    const QString text = generalNumber(value, 7);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString CStr(double value) {
    return generalNumber(value, 15);
}

short CInt(double value) {
    return roundToInteger<short>(value);
}
short CInt(const QString& s) {
    return CInt(CDbl(s));
}
int CLng(double value) {
    return roundToInteger<int>(value);
}
int CLng(const QString& s) {
    return CLng(CDbl(s));
}
Currency CCur(double value) {
    return Currency::fromDouble(value);
}
Currency CCur(const QString& s) {
    return Currency::fromDouble(CDbl(s));
}

double CDbl(const QString& s) {
    const std::optional<double> value = toNumber(s);
    if (!value)
        vberr::raiseTypeMismatch();
    return *value;
}

// The two words are tried first; other text must be a number, or CDbl raises a type mismatch.
bool CBool(const QString& s) {
    const QString text = s.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return CDbl(text) != 0;
}

bool IsNumeric(const QString& s) {
    return toNumber(s).has_value();
}

std::optional<Currency> TypedMoney(const QString& s) {
    const std::optional<double> value = toNumber(s);
    // Currency holds whole cents up to about 922 million million.
    constexpr double Largest = 9.2233720368547e14;
    // Tested before the conversion to Currency, so a number too large gives nothing, the same
    // answer as text that is no number.
    if (!value || std::abs(*value) > Largest)
        return std::nullopt;
    return RoundToCents(Currency::fromDouble(*value));
}
} // namespace vb
