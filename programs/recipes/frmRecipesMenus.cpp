// The menu bar, the side buttons and the companion windows they open, and
// the tab switch with its hint line.

#include "programs/recipes/frmRecipes.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipeMenu.h"
#include "programs/recipes/frmRecipesSetup.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/dialogs/frmShoppingList.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/frmProgramInfo.h"
#include "shared/transfer/frmImportEvents.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

namespace {

// Builds the menu bar and leads its items and the side buttons to the window's commands, several
// of which serve both. Calendar, calculator, shopping list and setup run as modal dialogs that
// live only for the call, while the About box and the recipe menu stay open beside the recipe. A
// tab click reaches ShowInfo, which hides every page and then shows the chosen one with its hint
// and tools. After an import the recipes, lists and tree are read again.
QAction* namedItem(QAction* item, const char* name) {
    item->setObjectName(QLatin1String(name));
    return item;
}

// Centres on the owner's screen, using its full area including any taskbar. On a screen from 0 to
// 1920 a window 400 wide gets left 0 + (1920 - 400) / 2 = 760. The window needs its final size
// beforehand, and without a screen it stays where it is.
void centreOnScreen(QWidget& window, const QWidget& owner) {
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->geometry();
        window.move(area.left() + (area.width() - window.width()) / 2,
                    area.top() + (area.height() - window.height()) / 2);
    }
}

// The hint line of each page, and the one shown before a page is chosen.
const char* const kPageHints[] = {
    " Click the S/L Button to add an ingredient to the Shopping List ",
    " Enter or paste the Processing information in this section ",
    " Highlight the Recipe section, right mouse click and select to paste",
    " Enter any applicable notes in this section ",
};

} // namespace

// Form_Load enables or disables mnuSetup and mnuExport through the pointers set here, so the menus
// have to be built before it runs.
void frmRecipes::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExport = namedItem(
        mnuFile->addAction(QStringLiteral("Export/Import"), this, &frmRecipes::mnuExport_Click),
        "mnuExport");
    mnuAbout = namedItem(
        mnuFile->addAction(QStringLiteral("About"), this, &frmRecipes::mnuAbout_Click), "mnuAbout");
    mnuUpdate = namedItem(mnuFile->addAction(QStringLiteral("Update All Recipes"), this,
                                             &frmRecipes::mnuUpdate_Click),
                          "mnuUpdate");
    // Menu, Setup and Shopping List are actions placed directly on the bar, so one click runs them
    // without a drop-down.
    mnuMenu = namedItem(bar->addAction(QStringLiteral("Menu"), this, &frmRecipes::ShowRecipeMenu),
                        "mnuMenu");
    mnuPrint = bar->addMenu(QStringLiteral("Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrintRecipe =
        namedItem(mnuPrint->addAction(QStringLiteral("Recipe"), this, &frmRecipes::PrintRecipeCard),
                  "mnuPrintRecipe");
    mnuPrintShoppingList = namedItem(mnuPrint->addAction(QStringLiteral("Shopping List"), this,
                                                         &frmRecipes::PrintRecipeShoppingList),
                                     "mnuPrintShoppingList");
    mnuSetup = namedItem(
        bar->addAction(QStringLiteral("Setup"), this, &frmRecipes::ShowRecipesSetup), "mnuSetup");
    mnuViewShoppingList = namedItem(bar->addAction(QStringLiteral("Shopping List"), this,
                                                   &frmRecipes::mnuViewShoppingList_Click),
                                    "mnuViewShoppingList");
    mnuTools = bar->addMenu(QStringLiteral("Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalendar = namedItem(
        mnuTools->addAction(QStringLiteral("Calendar"), this, &frmRecipes::mnuCalendar_Click),
        "mnuCalendar");
    mnuCalculator = namedItem(
        mnuTools->addAction(QStringLiteral("Calculator"), this, &frmRecipes::mnuCalculator_Click),
        "mnuCalculator");
}

void frmRecipes::wireCommands() {
    // Each pair ties a button to a method without arguments; Qt drops the checked flag that
    // clicked carries. A further button needs just another row.
    const std::pair<QAbstractButton*, void (frmRecipes::*)()> commands[] = {
        {cmdPrint, &frmRecipes::PrintRecipeCard},
        {cmdView, &frmRecipes::ViewRecipePage},
        {cmdInfo, &frmRecipes::DisplayInfo},
        {cmdWord, &frmRecipes::SendRecipeToWord},
        {cmdTips, &frmRecipes::ShowCookingTips},
        {cmdCalendar, &frmRecipes::mnuCalendar_Click},
        {cmdCalculator, &frmRecipes::mnuCalculator_Click},
        {cmdConvert, &frmRecipes::cmdConvert_Click},
        {cmdFullRecipe, &frmRecipes::cmdFullRecipe_Click},
    };
    for (const auto& [button, command] : commands)
        connect(button, &QAbstractButton::clicked, this, command);
}

// The page number counts from 1: ingredients, process, full recipe, notes. Any other number leaves
// all pages hidden.
void frmRecipes::ShowInfo(int index) {
    lstCategories->hide();
    // Sets the grid's editing rights from the lock box again each time a page is shown.
    applyGridLock();
    for (QWidget* page : {picIngredients, picProcess, picNotes, picFullRecipe, picPicture})
        page->hide();
    // The toolbar and the full recipe button are hidden for every page first, so a case below
    // names only what its page needs.
    TB->hide();
    cmdFullRecipe->hide();
    // Page 3 takes kPageHints[2]; the range test keeps the index within the four hints, and other
    // numbers leave the old hint standing.
    if (index >= 1 && index <= 4)
        lblInfo->setText(QLatin1String(kPageHints[index - 1]));
    switch (index) {
    case 1:
        picIngredients->show();
        break;
    case 2:
        picProcess->show();
        TB->show();
        // Undo starts afresh from the text as the page opens: the old steps go first, then the
        // present text becomes the first snapshot. In the reverse order that snapshot would be
        // lost too.
        ClearUndoHistory(this);
        SaveUndoSnapshot(this, txtProcess);
        break;
    case 3:
        picFullRecipe->show();
        cmdFullRecipe->show();
        TB->show();
        ClearUndoHistory(this);
        // The same fresh start as for the process page, but with the full recipe's box as the one
        // undo works on.
        SaveUndoSnapshot(this, txtFullRecipe);
        break;
    case 4:
        picNotes->show();
        TB->show();
        break;
    default:
        break;
    }
}

void frmRecipes::TabStrip1_Click() {
    // Tabs count from 0 and pages from 1, so the fourth tab, index 3, shows page 4, the notes.
    ShowInfo(TabStrip1->currentIndex() + 1);
}

void frmRecipes::mnuExport_Click() {
    frmImportEvents* window = OpenExportImportWindow(this, RecipesTransferHost());
    // Should the same window come back on a later call, the unique connection keeps one import
    // from running ShowImportedRecipes twice.
    connect(window, &frmImportEvents::recordsImported, this, &frmRecipes::ShowImportedRecipes,
            Qt::UniqueConnection);
}

// The recipes read anew, so the tree, All and Next reach the imported ones;
// the recipe on view stays, its typing saved first.
void frmRecipes::ShowImportedRecipes() {
    SaveRecipeFields();
    // Taken before Refresh, which may leave another recipe current; FindRecipe uses it to return.
    const int id = currentId();
    dtaRecipeData->Refresh();
    FillCategories();
    FillTree(static_cast<short>(TreeMode));
    // An ID of 0 means no recipe was on view, so there is none to go back to.
    if (id > 0)
        FindRecipe(id);
    SelectTreeNodeByTag(this, lblIDNum->text());
    AllowInput();
}

void frmRecipes::mnuAbout_Click() {
    // show() returns at once, so the box has to outlive this method; it deletes itself when
    // closed.
    auto* about = new frmAbout(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void frmRecipes::mnuCalendar_Click() {
    frmCalendar calendar(this);
    centreOnScreen(calendar, *this);
    // exec() returns only when the calendar is closed, which is why a local object is enough.
    calendar.exec();
}

void frmRecipes::mnuCalculator_Click() {
    frmCalculator calculator(this);
    centreOnScreen(calculator, *this);
    calculator.exec();
}

// The leading :: picks the free function of the same name instead of this method. An entry for "R"
// has to exist, as the result is dereferenced at once.
void frmRecipes::DisplayInfo() {
    ::DisplayInfo(*FindRecordProgram(QStringLiteral("R")));
}

void frmRecipes::mnuViewShoppingList_Click() {
    frmShoppingList shopping(this);
    // Handed over before exec(), so the list has the program's date format while it is open.
    shopping.DateFormat = DateDisplay;
    // Over the recipe window, as the hub shows it over its own.
    shopping.resize(width(), height() - twipsToPixels(800));
    // geometry() leaves out the window frame, so the list starts below the recipe window's title
    // bar. The 800 twips taken off its height are about 53 pixels at 96 dpi.
    shopping.move(geometry().topLeft());
    shopping.exec();
}

void frmRecipes::ShowRecipeMenu() {
    // The menu window is made and loaded on first use and kept, so Form_Load runs once and later
    // calls only bring it back.
    if (!menu_) {
        menu_ = new frmRecipeMenu(*this);
        menu_->Form_Load();
    }
    menu_->show();
    // show() does nothing for a window already visible, so a menu lying behind others is raised
    // and activated as well.
    menu_->raise();
    menu_->activateWindow();
}

void frmRecipes::ShowRecipesSetup() {
    frmRecipesSetup setup(*this);
    setup.Form_Load();
    setup.exec();
    // close() goes through closeEvent, which can still refuse. The grid settings are not reloaded
    // on this path.
    if (setup.restartNeeded()) {
        close(); // the typed recipe is written as at any close
        return;
    }
    LoadGridSettings();
}
