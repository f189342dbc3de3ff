#pragma once

// The recipe as a web page: Recipe.HTML in the program folder, a run of
// address, font and span fragments that browsers render leniently, built from
// what the recipe window shows. Every value is escaped; none becomes a link.

#include <QString>
#include <QStringList>

#include <vector>

struct RecipePageRequest {
    // The recipe's picture and the size the recipe window last fitted it at
    // (twips).
    QString pictureFile;
    double pictureWidth = 0;
    double pictureHeight = 0;
    QString title;
    QString category;
    QString source;
    // The ingredient rows: amount, measure, ingredient and other, in the
    // database's order.
    std::vector<QStringList> ingredients;
    // The method as plain text, lines ended by CR LF.
    QString method;
};

QStringList RecipePageLines(const RecipePageRequest& request);

// The recipe's ingredient rows (amount, measure, ingredient, other) as the
// page and the card list them, read-only; throws when they cannot be read.
std::vector<QStringList> RecipeIngredientRows(const QString& databasePath, int recipeId);

// Writes the page, replacing the previous one, and returns its path;
// VbError 75 with the path as its source when it cannot be written.
QString WriteRecipePage(const RecipePageRequest& request);
