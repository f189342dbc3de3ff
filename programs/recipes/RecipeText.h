#pragma once

// What the recipe window writes into a recipe's texts and offers in its lists.

#include <QStringList>

#include <functional>

class QFont;
class QTextDocument;

namespace dao {
class Database;
}

// Writes every double quote of the document out as the word "inch", each in
// the format of the quote it replaces; every other character and format
// stays as it was.
void WriteOutInches(QTextDocument& document);

// The pre-heat list's 13 temperatures, 200° F to 500° F in steps of 25.
QStringList PreHeatTemperatures();
// The cook-time list's 27 times, "5 mins" to "4 hrs 45 mins".
QStringList CookTimes();

// A recipe's ingredient rows as the full recipe lists them: amount, measure
// and ingredient with a blank between, in the order the database holds them.
QStringList IngredientLines(const dao::Database& db, int recipeId);

// The full recipe built from the ingredient lines and the method: the
// heading INGREDIENTS with a line for each ingredient, a blank line, the
// heading METHOD and the method trimmed.
QString FullRecipeText(const QStringList& ingredientLines, const QString& method);

// Gives the whole document the font's name, size and bold.
void ApplyRecipeFont(QTextDocument& document, const QFont& font);

// Every recipe's full recipe and method in the font; a full recipe of fewer
// than 5 characters is built from the recipe's ingredients and method when
// it has both; then the written fractions of the texts and of every
// ingredient amount are converted. One transaction: a failure leaves every
// recipe as it was and is thrown on. progress gets the share done, 0 to 100.
void UpdateAllRecipeTexts(const dao::Database& db, const QFont& font,
                          const std::function<void(int)>& progress);
