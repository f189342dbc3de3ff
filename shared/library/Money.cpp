#include "shared/library/Money.h"

#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"

#include <QLocale>

#include <cstdint>
#include <limits>

namespace {

// Wide enough for an amount times a rate, both to four places.
__extension__ typedef __int128 Wide;

constexpr std::int64_t RawPerCent = 100;
constexpr int Places = 4;

[[noreturn]] void overflow() {
    throw VbError(6, QStringLiteral("Overflow"));
}

// a / b rounded to the nearest whole number, halves away from zero (b > 0).
Wide divideRounded(Wide a, Wide b) {
    const Wide half = b / 2;
    return a >= 0 ? (a + half) / b : -((-a + half) / b);
}

Currency checked(Wide raw) {
    if (raw > std::numeric_limits<std::int64_t>::max() ||
        raw < std::numeric_limits<std::int64_t>::min())
        overflow();
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

} // namespace

Currency ParseMoney(const QString& text) {
    // The locale's decimal mark; every other mark (thousands, currency
    // symbol, blanks) is dropped as the number rules drop it.
    const QString decimal = QLocale().decimalPoint();
    const QChar mark = decimal.isEmpty() ? QLatin1Char('.') : decimal.front();
    const QString trimmed = text.trimmed();
    bool negative = trimmed.startsWith(QLatin1Char('(')) && trimmed.endsWith(QLatin1Char(')'));
    Wide raw = 0;
    int fractionDigits = -1; // -1: before the decimal mark
    bool roundUp = false;
    for (const QChar c : trimmed) {
        if (c == QLatin1Char('-')) {
            negative = true;
        } else if (c == mark) {
            if (fractionDigits >= 0)
                break; // a second mark ends the number
            fractionDigits = 0;
        } else if (c.isDigit() && c.unicode() < 128) {
            const int digit = c.digitValue();
            if (fractionDigits < Places) {
                raw = raw * 10 + digit;
                if (fractionDigits >= 0)
                    ++fractionDigits;
            } else if (fractionDigits == Places) {
                roundUp = digit >= 5;
                ++fractionDigits;
            }
            if (raw > std::numeric_limits<std::int64_t>::max())
                overflow();
        }
    }
    for (int place = std::max(fractionDigits, 0); place < Places; ++place)
        raw *= 10;
    if (roundUp)
        ++raw;
    return checked(negative ? -raw : raw);
}

Currency TaxOf(Currency base, double ratePercent) {
    // The rate to four places, as a Currency holds it, so the product is exact.
    const Wide rate = Currency::fromDouble(ratePercent).raw();
    const Wide cents =
        divideRounded(static_cast<Wide>(base.raw()) * rate, Wide{10000} * 100 * RawPerCent);
    return checked(cents * RawPerCent);
}

QString MoneyText(Currency amount) {
    return vb::Format(amount, QStringLiteral("######0.00"));
}

QString CentsText(const QString& typed) {
    return MoneyText(RoundToCents(ParseMoney(typed)));
}

QString CurrencyText(Currency amount) {
    return vb::Format(amount, QStringLiteral("Currency"));
}

Currency AmountOf(const dao::Value& value) {
    return value.isNull() ? Currency() : value.toCurrency();
}
