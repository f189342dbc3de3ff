#pragma once

#include "platform/vb/Currency.h"

#include <QString>

// An amount as a user types or a money box shows it: the number at the start
// of the text, leading blanks, a sign and a "$" allowed, commas between
// digits read as thousands separators and "." as the decimal point
// ("1,234.50" is 1234.50, "12 kg" is 12). A text without a number gives 0.
Currency ParseMoney(const QString& text);
