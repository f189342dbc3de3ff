/*
 * Starts the recipes program and runs its event loop. The start form's Form_Load decides whether
 * the loop is entered: false ends the program with code 0, an exception with a message and code 1.
 */
#include "platform/forms/MessageBox.h"
#include "platform/services/QuitSignals.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipeStart.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/ProgramApplication.h"

int main(int argc, char* argv[]) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(RecipesTitle));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false); // closing the recipe window ends the program
    InstallPreviewWindow();
    frmRecipeStart start;
    // Before a main window exists there is nothing to close, so the request goes to the start
    // form. The form is captured by reference and outlives the event loop.
    QuitOnTerminationSignals([&start] {
        if (frmRecipes* main = start.mainWindow())
            main->close(); // saves the recipe shown
        else
            start.requestQuit();
    });
    try {
        if (!start.Form_Load())
            return 0;
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        return 1;
    }
    return QApplication::exec();
}
