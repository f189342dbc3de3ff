/*
 * Starts the program: it names the application, installs the preview window and hands a recipe
 * start form to the shared run routine, whose result becomes the exit code.
 */
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipeStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/RunRecordProgram.h"

int VelmoRecipesMain(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(RecipesTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the recipe window ends the program
    InstallPreviewWindow();
    // Made after the application object, since Qt allows no widget before it.
    frmRecipeStart start;
    return RunRecordProgram(start);
}
