#include "platform/dao/Value.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"

#include <cmath>

namespace dao {
namespace {

// Being noreturn, it lets the Null cases below end without a break and not fall into the next
// case.
[[noreturn]] void invalidUseOfNull() {
    throw VbError(94, QStringLiteral("Invalid use of Null"));
}

// The shortest text that gives the number back, as VB's CStr writes a Double.
QString numberText(double d) {
    return QString::number(d, 'g', 15);
}

QString currencyText(::Currency c) {
    // Four decimals are written first, so the point is there to stop the trimming: 12.5000 becomes
    // 12.5, and 100.0000 becomes 100. and then 100, keeping its own zeros.
    QString text = QString::number(c.toDouble(), 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Null:
        invalidUseOfNull();
    case Kind::Boolean:
        return std::get<bool>(data_);
    case Kind::Text:
        return vb::CBool(std::get<QString>(data_));
    default:
        return toDouble() != 0;
    }
}

std::int64_t Value::toLong() const {
    switch (kind()) {
    case Kind::Long:
        return std::get<std::int64_t>(data_);
    case Kind::Boolean:
        // True is -1, as in VB, not C++'s 1.
        return std::get<bool>(data_) ? -1 : 0;
    default: {
        const double d = toDouble();
        // The limit lies just under 2^63 (about 9.223e18), because casting a double outside the
        // 64-bit range is undefined; NaN and infinity stop here too.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            vberr::raiseOverflow();
        return static_cast<std::int64_t>(std::nearbyint(d)); // halves to even
    }
    }
}

double Value::toDouble() const {
    switch (kind()) {
    case Kind::Null:
        invalidUseOfNull();
    case Kind::Boolean:
        return std::get<bool>(data_) ? -1.0 : 0.0;
    case Kind::Long:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Kind::Currency:
        return std::get<::Currency>(data_).toDouble();
    case Kind::Double:
        return std::get<double>(data_);
    case Kind::Date:
        return std::get<VbDate>(data_).serial();
    case Kind::Text:
        break;
    }
    return vb::CDbl(std::get<QString>(data_));
}

::Currency Value::toCurrency() const {
    switch (kind()) {
    case Kind::Currency:
        return std::get<::Currency>(data_);
    case Kind::Long:
        // Scaled as an integer, 5 to raw 50000, so large values don't lose digits in a double.
        return ::Currency::fromRaw(std::get<std::int64_t>(data_) * 10000);
    case Kind::Text:
        return vb::CCur(std::get<QString>(data_));
    default:
        return ::Currency::fromDouble(toDouble());
    }
}

VbDate Value::toDate() const {
    switch (kind()) {
    case Kind::Date:
        return std::get<VbDate>(data_);
    case Kind::Text:
        return vb::CDate(std::get<QString>(data_));
    default:
        return VbDate(toDouble());
    }
}

QString Value::toString() const& {
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Boolean:
        return std::get<bool>(data_) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Long:
        return QString::number(std::get<std::int64_t>(data_));
    case Kind::Currency:
        return currencyText(std::get<::Currency>(data_));
    case Kind::Double:
        return numberText(std::get<double>(data_));
    case Kind::Date:
        return vb::Format(std::get<VbDate>(data_));
    case Kind::Text:
        break;
    }
    return std::get<QString>(data_);
}

} // namespace dao
