#pragma once

// The program-wide values of the recipes program: loaded by its start form
// and kept for the whole run.

#include <QString>

// The program's title, which message boxes without a title of their own show.
inline constexpr const char* RecipesTitle = "Velmo Recipes";

extern QString DateDisplay;   // the date display; the locale's short date when not set
extern QString DefaultColour; // back colour of a box without the focus (decimal &H00BBGGRR)
extern QString EditColour;    // back colour of the box with the focus
extern bool WordInstalled;    // a word processor takes recipe documents
