// The recipe on view as a web page.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipePage.h"
#include "programs/recipes/RecipesState.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/reports/BusyPointer.h"

#include <QComboBox>
#include <QLineEdit>

void frmRecipes::ViewRecipePage() {
    // The page reads the ingredient rows stored: the row being typed first.
    if (!grdIngredients->Update())
        return;
    ShowBusyPointer();
    RecipePageRequest request;
    request.pictureFile = lblPictureFile->text();
    // The size the recipe window itself last fitted the picture at.
    request.pictureWidth = picImage->Width();
    request.pictureHeight = picImage->Height();
    request.title = txtTitle->text();
    request.category = cboCategory->currentText();
    request.source = cboSource->currentText();
    request.method = txtProcess->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QString path;
    try {
        request.ingredients = RecipeIngredientRows(RecipeDBPath, currentId());
        path = WriteRecipePage(request);
    } catch (const VbError& error) {
        RestoreNormalPointer();
        MsgBox(error.description(), vbExclamation, QLatin1String(RecipesTitle));
        return;
    }
    RestoreNormalPointer();
    ShowHtmlPage(path);
}
