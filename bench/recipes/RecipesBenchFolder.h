#pragma once

// The recipes program's globals pointed at a bench's program folder.

#include "bench/support/BenchFolder.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

inline void UseRecipesFolder(const QString& folder) {
    UseProgramFolder(folder);
    CurrentCategory = QStringLiteral("R");
    RecipeDBPath = programFile(QStringLiteral("RECIPE.MDB"));
    DataPath = programFile(QStringLiteral("VELMO.MDB"));
}
