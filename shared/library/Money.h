#pragma once

// Amounts typed into and shown in the money boxes of the accounts windows,
// and the tax arithmetic behind them, all in Currency so that a row's parts
// add up to its total to the cent.

#include "platform/dao/Value.h"
#include "platform/vb/TypedMoney.h"

#include <QString>

// The amount a money box holds: "1,234.50" is 1234.50, "$10.00" is 10.00,
// and in a locale that writes "10,00 €" that text is 10.00 too; brackets
// around the amount or a minus make it negative; a text without a number is
// 0.00. Read straight to four places, never through a floating number.
// VbError 6 for an amount Currency cannot hold.
Currency ParseMoney(const QString& text);

// rate percent of base, rounded to the cent.
Currency TaxOf(Currency base, double ratePercent);

// The amount as the money boxes show it: "######0.00".
QString MoneyText(Currency amount);
// A typed amount as a money box keeps it once it is left: read as
// ParseMoney reads it, rounded to the cent (RoundToCents), in the money
// format.
QString CentsText(const QString& typed);
// In the locale's currency form ("$10.00"), as a tax box shows a tax just
// worked out from a typed amount.
QString CurrencyText(Currency amount);

// A stored amount as every sum reads it: an empty (Null) field adds 0.
Currency AmountOf(const dao::Value& value);
