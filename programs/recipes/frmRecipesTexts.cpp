// The method, full recipe and notes: their Format menu with the recipe
// commands, the full recipe built from the ingredients, Update All Recipes,
// and the conversion of written fractions.

#include "programs/recipes/frmRecipes.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipeMeasures.h"
#include "programs/recipes/RecipeText.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipeIngredients.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/frmModuleInformation.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

namespace {

// The recipe items of the program's Format menu, made once for the menu
// that every window of the program shares.
QAction* formatItem(QMenu* menu, const char* name, const QString& caption, QAction* before) {
    // The lookup goes by object name among the menu's children, so the name and the menu as parent
    // are both needed to find the item again. For an item already there, the caption and position
    // passed in are ignored.
    if (auto* item = menu->findChild<QAction*>(QLatin1String(name)))
        return item;
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    // An empty caption asks for a separator.
    if (caption.isEmpty())
        item->setSeparator(true);
    // A null "before" appends the item at the end of the menu.
    menu->insertAction(before, item);
    return item;
}

// Handed to the long database jobs as their progress callback. They block the event loop, so
// pending events are processed here to let the bar repaint; user input waiting in the queue is
// delivered then too.
void setProgress(int percent) {
    ProgressForm().panInfo->setFloodPercent(percent);
    QCoreApplication::processEvents();
}

} // namespace

// On the first run the order of the formatItem calls is the order in the menu: the first divider
// goes in front of the ingredient command, the others are appended one after another.
void frmRecipes::wireTexts() {
    frmModuleInformation& owner = FormatMenuOwner();
    QMenu* menu = owner.mnuFormat;
    mnuDivision2 = formatItem(menu, "mnuDivision2", QString(), owner.mnuRecipeIngredient);
    mnuRecipeTitle = formatItem(menu, "mnuRecipeTitle", QStringLiteral("Recipe Title"), nullptr);
    mnuRecipeProcess =
        formatItem(menu, "mnuRecipeProcess", QStringLiteral("Recipe Method"), nullptr);
    mnuDivision3 = formatItem(menu, "mnuDivision3", QString(), nullptr);
    formatItem(menu, "mnuDivision4", QString(), nullptr);
    const std::pair<const char*, const char*> fractions[] = {
        {"mnuQuarter", "\u00BC"}, {"mnuHalf", "\u00BD"}, {"mnu3Quarter", "\u00BE"}};
    for (const auto& [name, caption] : fractions) {
        const QString text = QString::fromUtf8(caption);
        // The lambda holds its own copy of the text, because the loop's variable is gone by the
        // time the command is chosen.
        connect(formatItem(menu, name, text, nullptr), &QAction::triggered, this,
                [text] { TypeIntoFocusedControl(text); });
    }
    connect(mnuRecipeTitle, &QAction::triggered, this, &frmRecipes::mnuRecipeTitle_Click);
    connect(mnuRecipeProcess, &QAction::triggered, this, &frmRecipes::mnuRecipeProcess_Click);
    // The menu's own command takes the selection apart first.
    connect(owner.mnuRecipeIngredient, &QAction::triggered, this,
            &frmRecipes::mnuRecipeIngredient_Click);
    connect(owner.mnuPaste, &QAction::triggered, this, [this] { SaveUndoSnapshot(this, nullptr); });
    for (RichTextBox* box : {txtProcess, txtFullRecipe, txtNotes}) {
        box->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
        // Mouse events of a scrolling text box arrive at its viewport, not at the box itself, so
        // the filter has to sit there.
        box->viewport()->installEventFilter(this);
    }
}

void frmRecipes::richTextRightReleased(RichTextBox* box, const QPoint& globalPosition) {
    // Focus moves first because the menu and its commands work on the focused control's selection.
    box->setFocus();
    ShowRecipeFormatMenu(globalPosition);
    SaveUndoSnapshot(this, box);
}

// The tab index counts from 0, so index 2 is the third tab. On another tab, or with nothing
// selected, the recipe commands and their divider are hidden.
void frmRecipes::ShowRecipeFormatMenu(const QPoint& globalPosition) {
    // The recipe commands take a selection of the full recipe apart.
    const bool recipeCommands = TabStrip1->currentIndex() + 1 == 3 && !FocusedSelection().isEmpty();
    for (QAction* item :
         {mnuDivision2, mnuRecipeTitle, mnuRecipeProcess, FormatMenuOwner().mnuRecipeIngredient})
        item->setVisible(recipeCommands);
    mnuDivision3->setVisible(false);
    ShowFormatMenu(globalPosition);
}

void frmRecipes::mnuRecipeTitle_Click() {
    const QString selection = FocusedSelection();
    if (selection.trimmed().isEmpty())
        return;
    // The edit box and the title label are set together so that both show the same title. A blank
    // selection has already been turned away; otherwise the text is taken untrimmed.
    txtTitle->setText(selection);
    lblEditTitle->setText(selection);
}

void frmRecipes::mnuRecipeProcess_Click() {
    const QString selection = FocusedSelection();
    // Line ends become a single "\n" before the text goes in. The replacement works on a copy, as
    // the selection is const.
    if (!selection.trimmed().isEmpty())
        txtProcess->setPlainText(QString(selection).replace(QStringLiteral("\r\n"), "\n"));
}

void frmRecipes::mnuRecipeIngredient_Click() {
    if (!grdIngredients->Update())
        return; // the row being typed was refused and stays
    // The editor works on the recipe with this ID and is modal, so the refresh below runs after it
    // closes and the grid shows the rows as then stored.
    frmRecipeIngredients editor(currentId(), this);
    editor.exec();
    dtaIngredients->Refresh();
}

void frmRecipes::cmdFullRecipe_Click() {
    if (MsgBox(QStringLiteral("Do you want to create a full recipe using the current ingredients "
                              "and method?"),
               vbYesNo | vbQuestion, QLatin1String(RecipesTitle)) != vbYes)
        return;
    // The ingredients are read from the database, not from the grid, so the row being typed has to
    // be stored first. The method comes from its box as it stands.
    if (!grdIngredients->Update())
        return;
    QStringList lines;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        lines = IngredientLines(db, currentId());
        db.Close();
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(RecipesTitle));
        return;
    }
    // Reached only when the ingredients were read, so a database error leaves the existing full
    // recipe in place.
    txtFullRecipe->setPlainText(FullRecipeText(lines, txtProcess->toPlainText()));
}

// A VbError is reported here and turned into false, so cmdConvert_Click can take the progress
// window down on either result.
bool frmRecipes::convertAllMeasures() {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        setProgress(33);
        ConvertAllRecipes(db, setProgress);
        setProgress(100);
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The measures could not be converted; every recipe stays as it "
                              "was:\r\n") +
                   error.description(),
               vbExclamation, QLatin1String(RecipesTitle));
        return false;
    }
    return true;
}

void frmRecipes::cmdConvert_Click() {
    // The typing on view is written first, so the texts read again hold it.
    if (!SaveRecipeFields() || !grdIngredients->Update())
        return;
    ShowProgress(true);
    if (convertAllMeasures()) {
        // The ID is noted before the refresh, which goes back to the first recipe; FindRecipe then
        // returns to the one the user had on view.
        const int id = currentId();
        dtaRecipeData->Refresh();
        FindRecipe(id);
    }
    ShowProgress(false);
}

void frmRecipes::mnuUpdate_Click() {
    if (MsgBox(QStringLiteral("This process will default all the fonts of all recipes and;\r\nif "
                              "missing will create a full recipe from both Ingredients and "
                              "Method!"),
               vbYesNo | vbQuestion, QLatin1String(RecipesTitle)) != vbYes)
        return;
    // The recipe's fields are saved before the grid row; if either is refused, nothing is updated
    // and the progress window does not appear.
    if (!SaveRecipeFields() || !grdIngredients->Update())
        return;
    ShowProgress(true);
    // The same keys and defaults as in the Setup dialog: Arial, 9 points, not bold, and at least 1
    // point.
    QFont font(ReadSetting(QStringLiteral("RecipeFontName"), QStringLiteral("Arial")));
    font.setPointSizeF(
        std::max(1.0, vb::Val(ReadSetting(QStringLiteral("RecipeFontSize"), QStringLiteral("9")))));
    font.setBold(ReadBoolSetting(QStringLiteral("RecipeFontBold"), QStringLiteral("False")));
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        UpdateAllRecipeTexts(db, font, setProgress);
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The recipes could not be updated; every recipe stays as it "
                              "was:\r\n") +
                   error.description(),
               vbExclamation, QLatin1String(RecipesTitle));
    }
    // Runs after a failure as well, so the window shows what the database holds either way.
    dtaRecipeData->Refresh(); // the first recipe shows
    ShowProgress(false);
}
