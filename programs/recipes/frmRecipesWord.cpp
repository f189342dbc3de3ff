// The word processor: the recipe on view as a card, and the cooking tips as
// they ship.

#include "programs/recipes/frmRecipes.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SystemUtilities.h"
#include "shared/reports/RecipeCard.h"

#include <QFileInfo>

namespace {

// The recipe's ingredient lines, with their metric texts while the grid
// shows its METRIC column.
QStringList ingredientLines(int recipeId, bool withMetric) {
    // Opened, in DAO's argument order, as not exclusive and read-only, since the card just reads
    // the rows.
    dao::Database db;
    try {
        db = dao::DBEngine::OpenDatabase(RecipeDBPath, false, true);
    } catch (const VbError& error) {
        // The error number is kept and the database path goes in front of the text, so the message
        // box in SendRecipeToWord names the file that could not be opened.
        throw VbError(error.number(), RecipeDBPath + QStringLiteral("\r\n") + error.description());
    }
    dao::Recordset rows =
        db.OpenRecordset(QStringLiteral("Select * from [INGREDIENTS] WHERE [ID]=?"),
                         dao::dbOpenSnapshot, {dao::Value(std::int64_t(recipeId))});
    QStringList lines;
    for (; !rows.isEOF(); rows.MoveNext())
        lines << IngredientLine(rows["AMOUNT"].toString(), rows["MEASURE"].toString(),
                                rows["INGREDIENT"].toString(), rows["OTHER"].toString(),
                                withMetric ? rows["METRIC"].toString() : QString());
    return lines;
}

} // namespace

void frmRecipes::SendRecipeToWord() {
    // With no word processor found, the method ends before Update runs, so the grid is left as it
    // is. A row that Update does not accept also ends it, and no card is written.
    const QString wordProcessor = FindWordProcessor();
    // The card reads the ingredient rows stored: the row being typed first.
    if (wordProcessor.isEmpty() || !grdIngredients->Update())
        return;
    RecipeCardText recipe = recipeOnView();
    // A negative index means the grid has no METRIC column. It is tested before columns() is
    // indexed.
    const int metric = grdIngredients->columnIndex(QStringLiteral("METRIC"));
    try {
        recipe.ingredientLines =
            ingredientLines(currentId(), metric >= 0 && grdIngredients->columns()[metric].visible);
        // The card is written first, because its result is the argument the word processor starts
        // with. A VbError from reading, writing or starting ends in the message box below.
        LauncherSeam::get().startProgram(wordProcessor, {WriteRecipeCard(recipe)});
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(RecipesTitle));
    }
}

void frmRecipes::ShowCookingTips() {
    const QString path = programFile(QStringLiteral("CookingTips.rtf"));
    // The file is checked before the word processor is looked for, so a missing tips file is
    // reported even where no word processor is found.
    if (!QFileInfo(path).isFile()) {
        MsgBox(path + QStringLiteral("\r\nDoes not exist"));
        return;
    }
    const QString wordProcessor = FindWordProcessor();
    if (!wordProcessor.isEmpty())
        LauncherSeam::get().startProgram(wordProcessor, {path});
}
