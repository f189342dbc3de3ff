#pragma once

// The program-wide values of the recipes program: loaded by its start form
// and kept for the whole run.

#include "shared/template/RecordSettings.h"

#include <QString>

// The program's title, which message boxes without a title of their own show.
inline constexpr const char* RecipesTitle = "Velmo Recipes";

extern bool WordInstalled; // a word processor takes recipe documents
