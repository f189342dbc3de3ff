#pragma once

// Quantities of the ingredient lines: the metric weight of an amount and a
// measure, and written fractions turned into the characters ¼ ½ ¾.

#include <QString>

#include <functional>
#include <optional>

class QTextDocument;

namespace dao {
class Database;
}

// The amount as a quantity: a whole or decimal number, "a/b", "n a/b", or
// ¼ ½ ¾ alone or after a number ("1 1/2", "1½" and "1 ½" are 1.5); nothing
// when the text is no quantity.
std::optional<double> ReadQuantity(const QString& amount);

// The METRIC text of an ingredient line: pounds give 500 g each, rounded to
// whole grams ("750 g"); a measure without a factor, an amount that is no
// quantity or one above 32767 gives the empty text.
QString GetMetricText(const QString& amount, const QString& measure);

// "1/4", "1/2" and "3/4" written as ¼, ½ and ¾ where they stand alone: no
// digit right before or after, so "21/45" and "11/2" stay and "1 1/2"
// becomes "1 ½".
QString ConvertFractions(const QString& text);
// The same in a document's text, each character in the format of the
// fraction it replaces; true when anything changed.
bool ConvertFractions(QTextDocument& document);

// The fractions of every recipe's method and full recipe (its plain copy
// following) and of every ingredient amount, in one transaction: a failure
// leaves every row as it was and is thrown on. progress gets 50 once the
// recipes are done.
void ConvertAllRecipes(const dao::Database& db, const std::function<void(int)>& progress);
// The fractions of every ingredient amount, inside the caller's transaction.
void ConvertAmountFractions(const dao::Database& db);
