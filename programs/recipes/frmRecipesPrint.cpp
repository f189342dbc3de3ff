// The recipe window's printouts.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/BoundWidgets.h"
#include "programs/recipes/RecipeCardReport.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"

#include <QComboBox>
#include <QLineEdit>

void frmRecipes::PrintRecipeCard() {
    RecipeCardValues recipe;
    recipe.title = txtTitle->text();
    recipe.source = cboSource->currentText();
    recipe.category = cboCategory->currentText();
    recipe.preHeat = cboPreHeat->currentText();
    recipe.prepTime = txtPrepTime->text();
    recipe.cookTime = cboCookTime->currentText();
    recipe.yield = txtYield->text();
    recipe.method = txtProcess->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    recipe.recipeId = currentId();
    recipe.pictureFile = lblPictureFile->text();
    // The size the recipe window itself last fitted the picture at.
    recipe.pictureWidth = picImage->Width();
    recipe.pictureHeight = picImage->Height();
    PrintRecipeCardReport(recipe);
}
