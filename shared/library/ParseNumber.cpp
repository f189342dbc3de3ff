#include "shared/library/ParseNumber.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/VbDate.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// Whole days, a time of day rounded to the nearest day, halves to the even day.
double daySerial(VbDate date) {
    return std::nearbyint(date.serial());
}

bool isNumericVariant(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Keeps the characters that can make a number, in their order.
QString numberCharacters(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
        else if (c == '.' || c == '-')
            kept += c;
    }
    return kept;
}

// The decimal number at the start: an optional minus sign, then digits with
// at most one point; reading stops at the first character that does not go on.
double leadingNumber(const QString& text) {
    int end = 0;
    if (end < text.size() && text[end] == '-')
        ++end;
    bool point = false;
    bool digits = false;
    for (; end < text.size(); ++end) {
        if (text[end] == '.' && !point)
            point = true;
        else if (text[end].isDigit())
            digits = true;
        else
            break;
    }
    if (!digits)
        return 0;
    QString number = text.left(end);
    if (number.endsWith('.'))
        number.chop(1);
    return QLocale::c().toDouble(number);
}

} // namespace

double ParseNumber(const QVariant& value, NumberText kind) {
    if (value.isNull() || !value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QDate)
        return daySerial(VbDate::fromDate(value.toDate()));
    if (value.typeId() == QMetaType::QDateTime)
        return daySerial(VbDate::fromDateTime(value.toDateTime()));
    // A number is already what the text rules would read from its text,
    // except where that text is in exponent form (1E+20 would read 120).
    if (isNumericVariant(value))
        return value.toDouble();

    const QString text = value.toString();
    if (kind == NumberText::MayBeDate && text.contains('/')) {
        if (const auto date = vb::ParseDate(text))
            return daySerial(*date);
    }
    const double number = leadingNumber(numberCharacters(text));
    const bool bracketed = text.startsWith('(') && text.endsWith(')');
    return bracketed ? -number : number;
}
