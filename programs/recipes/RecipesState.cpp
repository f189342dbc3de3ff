#include "programs/recipes/RecipesState.h"

QString DateDisplay;
QString DefaultColour = QStringLiteral("16777215");
QString EditColour = QStringLiteral("65535");
bool WordInstalled = false;
