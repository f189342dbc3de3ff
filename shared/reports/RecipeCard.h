#pragma once

// A recipe as a card of 8 by 5 inches in the word processor, made from the
// template "Recipe.rtf" of the program folder. The hub fills it from the
// recipes database, the recipes program from its window.

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class WordDocument;

// What the card shows.
struct RecipeCardText {
    QString title, source;
    QString preHeat, prepTime, cookTime, yield;
    QStringList ingredientLines;
    QString method;
    QString pictureFile;
};

// "amount measure (metric) ingredient other", each part and the whole
// trimmed; the metric part only when there is a metric text.
QString IngredientLine(const QString& amount, const QString& measure, const QString& ingredient,
                       const QString& other, const QString& metric = {});

// How many of n ingredient lines go to the first column: n / 2 rounded,
// a half to the even number (1 gives 0, 3 gives 2, 5 gives 2).
int FirstColumnLines(int n);

// The recipe's row and its ingredient lines, without metric texts. VbError
// 3021 when there is no such recipe.
RecipeCardText RecipeCardFromDatabase(const dao::Database& recipes, std::int64_t recipeId,
                                      const QString& pictureFile);

// Fills the card from the template's document: page set-up, the picture
// when its file exists, title, source, timings, ingredients and method.
// Raises the error of the first step that fails (a member the template lacks).
void FillRecipeCard(WordDocument& card, const RecipeCardText& recipe);

// The complete card written to a new private working file, only this user
// able to read it; returns its path. VbError naming the file that failed
// (the template, the working file) when a step fails.
QString WriteRecipeCard(const RecipeCardText& recipe);

// The hub's card of a recipe of the recipes database, opened in the
// desktop's word processor; nothing is written or opened, and nothing said,
// when any step fails or no word processor is installed.
void SendRecipeCard(std::int64_t recipeId, const QString& pictureFile);
