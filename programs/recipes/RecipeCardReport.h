#pragma once

// The recipe card: the recipe on view printed through the report engine into
// the preview window, framed, its picture at the right.

#include <QString>

struct RecipeCardValues {
    QString title, source, category;
    QString preHeat, prepTime, cookTime, yield;
    // Plain text, lines ended by CR LF.
    QString method;
    int recipeId = 0;
    QString pictureFile;
    // The size the recipe window last fitted the picture at (twips).
    double pictureWidth = 0;
    double pictureHeight = 0;
};

// Checks the printer, records the card and previews it; an unreadable
// database gives its message and no report.
void PrintRecipeCardReport(const RecipeCardValues& recipe);
