/*
 * Carries out VB's money arithmetic on a 64-bit count of ten-thousandths. Sums and differences
 * stay in integers and are exact, while scaling by a factor goes through a Double and comes back
 * by way of fromDouble, which checks the range. A result that does not fit ends in raiseOverflow.
 */
#include "platform/vb/Currency.h"
#include "platform/vb/TypedMoney.h"

#include "platform/vb/VbError.h"

#include <cmath>

Currency Currency::fromDouble(double value) {
    const double scaled = std::nearbyint(value * 10000.0);
    // 2^63 is exactly representable; anything at or beyond it cannot fit.
    if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 ||
        scaled < -9223372036854775808.0)
        vberr::raiseOverflow();
    return fromRaw(static_cast<std::int64_t>(scaled));
}

Currency Currency::operator+(Currency o) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &sum))
        vberr::raiseOverflow();
    return fromRaw(sum);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &difference))
        vberr::raiseOverflow();
    return fromRaw(difference);
}

Currency Currency::operator*(double factor) const {
    return fromDouble(toDouble() * factor);
}

Currency Currency::operator/(double divisor) const {
    if (divisor == 0)
        throw VbError(11, QStringLiteral("Division by zero"));
    return fromDouble(toDouble() / divisor);
}

Currency RoundToCents(Currency amount) {
    constexpr std::int64_t RawPerCent = 100;
    // The division cuts toward zero, so the rest carries the amount's sign and a half moves away
    // from zero: raw 12350 becomes 12400, raw -12350 becomes -12400.
    std::int64_t cents = amount.raw() / RawPerCent;
    const std::int64_t rest = amount.raw() % RawPerCent;
    if (rest >= RawPerCent / 2)
        ++cents;
    else if (rest <= -RawPerCent / 2)
        --cents;
    std::int64_t raw = 0;
    if (__builtin_mul_overflow(cents, RawPerCent, &raw))
        vberr::raiseOverflow();
    return Currency::fromRaw(raw);
}
