#pragma once

#include <QVariant>

// How a text holding "/" is read: a displayed value may be a date, a typed
// amount never is (so "1/2" in an amount box is not a day number).
enum class NumberText { MayBeDate, Amount };

// The number a user sees or types: Null gives 0; a number gives itself
// (1E+20 stays 1E+20); a date (or, with MayBeDate, a text holding "/" that
// reads as a date) gives its day number since 30 Dec 1899; otherwise the digits, points and minus
// signs of the text are read as a decimal number from their start ("." is always the decimal
// point), and brackets around the whole text make it negative. Text without
// a number gives 0.
double ParseNumber(const QVariant& value, NumberText kind = NumberText::MayBeDate);
