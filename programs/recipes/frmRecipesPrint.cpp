// The recipe window's printouts.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataGrid.h"
#include "programs/recipes/RecipeCardReport.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/reports/ShoppingListReport.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QLineEdit>

RecipeCardText frmRecipes::recipeOnView() const {
    RecipeCardText recipe;
    recipe.title = txtTitle->text();
    recipe.source = cboSource->currentText();
    recipe.preHeat = cboPreHeat->currentText();
    recipe.prepTime = txtPrepTime->text();
    recipe.cookTime = cboCookTime->currentText();
    recipe.yield = txtYield->text();
    recipe.method = txtProcess->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    recipe.pictureFile = lblPictureFile->text();
    return recipe;
}

void frmRecipes::PrintRecipeCard() {
    // The card reads the ingredient rows stored: the row being typed first.
    if (!grdIngredients->Update())
        return;
    RecipeCardValues recipe;
    static_cast<RecipeCardText&>(recipe) = recipeOnView();
    recipe.category = cboCategory->currentText();
    recipe.recipeId = currentId();
    // The size the recipe window itself last fitted the picture at.
    recipe.pictureWidth = picImage->Width();
    recipe.pictureHeight = picImage->Height();
    PrintRecipeCardReport(recipe);
}

void frmRecipes::PrintRecipeShoppingList() {
    // Its own headings; the widths as printed; the date as the program shows dates.
    PrintShoppingListReport(
        {DataPath,
         {QStringLiteral("ITEM"), QStringLiteral("STORE"), QStringLiteral("NO."),
          QStringLiteral("LAST"), QStringLiteral("AMT"), QStringLiteral("TOTAL")},
         std::nullopt,
         DateDisplay});
}
