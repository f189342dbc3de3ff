/*
 * Fits the shared start form to the recipes program under the code "R". The settings are loaded
 * first; the other overrides fill in a sample recipe and build the recipe window.
 */
#include "programs/recipes/frmRecipeStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SystemUtilities.h"

frmRecipeStart::frmRecipeStart(QWidget* parent) : frmProgramStart(QStringLiteral("R"), parent) {}

frmRecipes* frmRecipeStart::mainWindow() const {
    // The cast holds because OpenMainWindow creates nothing but a frmRecipes.
    return static_cast<frmRecipes*>(frmProgramStart::mainWindow());
}

bool frmRecipeStart::LoadProgramSettings() {
    // A refusal ends the loading here, before Word is looked for or the mail route chosen.
    if (!LoadRecordSettings(program()))
        return false;
    WordInstalled = DetectOfficeApps(0);
    // Only the exact word: "outlook" leaves the other mail route.
    if (ReadSetting(QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook"))
        UseOutlook = true;
    return true;
}

void frmRecipeStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(RecipeDBPath, [&db] {
        AddSampleRecipe(db, SampleContext{DateDisplay, {}, QLatin1String(RecipesTitle)});
    });
}

std::unique_ptr<QWidget> frmRecipeStart::OpenMainWindow() {
    auto main = std::make_unique<frmRecipes>();
    main->Form_Load();
    main->show();
    // Started after show, so the one-second delay counts from the window's appearance.
    main->Timer2.start();
    return main;
}
