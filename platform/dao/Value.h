#pragma once

#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace dao {

// What a field holds, as a VB Variant would: Null, a Yes/No, a whole number
// (Byte, Integer and Long), a Currency amount, a Double (Double and Single),
// a Date or a text.
class Value {
public:
    enum class Kind { Null, Boolean, Long, Currency, Double, Date, Text };

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int n) : data_(std::int64_t{n}) {}
    Value(std::int64_t n) : data_(n) {}
    Value(double d) : data_(d) {}
    Value(::Currency c) : data_(c) {}
    Value(VbDate d) : data_(d) {}
    Value(const QString& s) : data_(s) {}
    Value(QString&& s) : data_(std::move(s)) {}
    Value(const char* s) : data_(QString::fromUtf8(s)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions as VB does them; Null raises VbError 94 ("Invalid use of
    // Null") except in toString, where Null reads as the empty text.
    bool toBool() const;
    std::int64_t toLong() const; // rounded half to even
    double toDouble() const;
    ::Currency toCurrency() const;
    VbDate toDate() const; // a text is read by the short date format
    QString toString() const&;
    // The same, a Text handing over its text: rs["NAME"].toString() copies
    // nothing.
    QString toString() && {
        return kind() == Kind::Text ? std::get<QString>(std::move(data_)) : toString();
    }
    // The text of a Text value, read without copying it.
    const QString& text() const { return std::get<QString>(data_); }

    // Same kind and same content (Null equals Null).
    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, ::Currency, double, VbDate, QString> data_;
};

// Values bound to the "?" placeholders of a statement, in order.
using Params = std::vector<Value>;

} // namespace dao
