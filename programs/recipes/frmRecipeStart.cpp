#include "programs/recipes/frmRecipeStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SystemUtilities.h"

frmRecipeStart::frmRecipeStart(QWidget* parent) : frmProgramStart(QStringLiteral("R"), parent) {}

frmRecipes* frmRecipeStart::mainWindow() const {
    return static_cast<frmRecipes*>(frmProgramStart::mainWindow());
}

bool frmRecipeStart::LoadProgramSettings() {
    DateDisplay = ReadSetting(QStringLiteral("DateDisplay"), QString());
    if (DateDisplay.isEmpty())
        DateDisplay = ShortDateFormat;
    NumberFormat = ReadSetting(QStringLiteral("NumberFormat"), QString());
    if (NumberFormat.isEmpty())
        NumberFormat = QStringLiteral("######0.00");
    WordInstalled = DetectOfficeApps(0);
    DefaultColour = ReadSetting(QStringLiteral("DefaultColour"), QStringLiteral("16777215"));
    EditColour = ReadSetting(QStringLiteral("EditColour"), QStringLiteral("65535"));
    // Only the exact word: "outlook" leaves the other mail route.
    if (ReadSetting(QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook"))
        UseOutlook = true;
    if (!LoadProgramDatabasePath())
        return false;
    const std::optional<QString> main =
        LoadDatabasePath(QStringLiteral("DataPath"), QStringLiteral("VELMO.MDB"));
    if (!main)
        return false;
    DataPath = *main;
    return true;
}

void frmRecipeStart::CheckDatabaseExtras() {
    OnDatabaseFile(RecipeDBPath, [] {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        AddSampleRecipe(db, SampleContext{DateDisplay, {}, QLatin1String(RecipesTitle)});
        db.Close();
    });
}

std::unique_ptr<QWidget> frmRecipeStart::OpenMainWindow() {
    auto main = std::make_unique<frmRecipes>();
    main->Form_Load();
    main->show();
    main->Timer2.start();
    return main;
}
