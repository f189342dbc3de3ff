#pragma once

// The selected recipe as a card of 8 by 5 inches in the word processor.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class WordDocument;

// "amount measure ingredient other", each part and the whole trimmed.
QString IngredientLine(const QString& amount, const QString& measure, const QString& ingredient,
                       const QString& other);

// How many of n ingredient lines go to the first column: n / 2 rounded,
// a half to the even number (1 gives 0, 3 gives 2, 5 gives 2).
int FirstColumnLines(int n);

// Fills the card from the template's document: page set-up, the picture
// when its file exists, title, source, timings, ingredients and method.
// Raises the error of the first step that fails (no recipe row, a member
// the template lacks).
void FillRecipeCard(WordDocument& card, const dao::Database& recipes, std::int64_t recipeId,
                    const QString& pictureFile);

// The card written to a private working file and opened in the desktop's
// word processor; nothing is written or opened when any step fails or no
// word processor is installed. The template is "Recipe.rtf" in the program
// folder.
void SendRecipeCard(std::int64_t recipeId, const QString& pictureFile);
