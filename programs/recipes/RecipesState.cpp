/*
 * Gives the Word flag its storage; it stays false until the start form has looked for Word.
 */
#include "programs/recipes/RecipesState.h"

bool WordInstalled = false;
