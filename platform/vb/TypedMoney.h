#pragma once

#include "platform/vb/Currency.h"

#include <QString>

#include <optional>

// Rounded to the cent, halves away from 0, as the money format "0.00" shows
// it: the one rule by which every typed amount of money is kept.
Currency RoundToCents(Currency amount);

namespace vb {
// A typed amount of money as every money box and money cell keeps it: the
// number CCur reads, rounded to the cent (RoundToCents); nothing for a text
// that is no number or an amount too large for Currency.
std::optional<Currency> TypedMoney(const QString& s);
} // namespace vb
