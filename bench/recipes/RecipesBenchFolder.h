#pragma once

// The recipes program's globals pointed at a bench's program folder, and
// the recipes a bench fills it with.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QString>

inline void UseRecipesFolder(const QString& folder) {
    UseProgramFolder(folder);
    CurrentCategory = QStringLiteral("R");
    RecipeDBPath = programFile(QStringLiteral("RECIPE.MDB"));
    DataPath = programFile(QStringLiteral("VELMO.MDB"));
}

// count recipes over 200 categories, 500 sources and 12 pan sizes, each
// with its ingredient rows, in the recipes file of the folder in use.
inline void FillRecipes(int count, int ingredientsPerRecipe) {
    dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
    dao::DBEngine::Workspaces().BeginTrans();
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 1; i <= count; ++i) {
        db.Execute(QStringLiteral("INSERT INTO [Recipe] ([ID],[TITLE],[CATEGORY],[SOURCE],"
                                  "[PANSIZE],[METHOD]) VALUES (?,?,?,?,?,?)"),
                   {dao::Value(i),
                    dao::Value(letters[(i * 7) % 26] + QStringLiteral("recipe %1").arg(i)),
                    dao::Value(QStringLiteral("Category %1").arg(i % 200)),
                    dao::Value(QStringLiteral("Source %1").arg(i % 500)),
                    dao::Value(QStringLiteral("%1 inch").arg(i % 12)),
                    dao::Value(QStringLiteral("1. Mix.\r\n2. Bake at 425F."))});
        for (int line = 0; line < ingredientsPerRecipe; ++line)
            db.Execute(QStringLiteral("INSERT INTO [Ingredients] ([ID],[AMOUNT],[MEASURE],"
                                      "[INGREDIENT]) VALUES (?,?,?,?)"),
                       {dao::Value(i), dao::Value(QString::number(line + 1)),
                        dao::Value(QStringLiteral("Cup")),
                        dao::Value(QStringLiteral("Ingredient %1").arg((i + line) % 700))});
    }
    dao::DBEngine::Workspaces().CommitTrans();
    db.Close();
}

// The folder made a recipes program folder (its window not maximised) with
// count recipes.
inline void MakeRecipesFolder(const QString& folder, int count, int ingredientsPerRecipe) {
    UseRecipesFolder(folder);
    CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), RecipeDBPath);
    CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
    QString normal = QStringLiteral("False");
    WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), QStringLiteral("RecipesScreen"),
                  normal);
    FillRecipes(count, ingredientsPerRecipe);
}
