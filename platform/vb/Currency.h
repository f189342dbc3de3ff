#pragma once

#include <QString>

#include <compare>
#include <cstdint>

// VB's Currency: a fixed-point number of ten-thousandths in 64 bits.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    // Rounds to four places, halves to even; VbError 6 on overflow.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / 10000.0; }

    Currency operator+(Currency o) const; // VbError 6 on overflow
    Currency operator-(Currency o) const;
    Currency operator*(double factor) const;
    Currency operator/(double divisor) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};
