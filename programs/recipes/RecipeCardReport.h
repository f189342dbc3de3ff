#pragma once

// The recipe card: the recipe on view printed through the report engine into
// the preview window, framed, its picture at the right.

#include "shared/reports/RecipeCard.h"

#include <QString>

// The texts of the word processor's card (the method's lines ended by CR
// LF; the ingredient lines are read from the database), and what the
// printout adds.
struct RecipeCardValues : RecipeCardText {
    QString category;
    int recipeId = 0;
    // The size the recipe window last fitted the picture at (twips).
    double pictureWidth = 0;
    double pictureHeight = 0;
};

// Checks the printer, records the card and previews it; an unreadable
// database gives its message and no report.
void PrintRecipeCardReport(const RecipeCardValues& recipe);
