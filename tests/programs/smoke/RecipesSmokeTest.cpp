/*
 * Starts the recipes program and presses what a user can press: menu and toolbar commands, the
 * buttons of four pages, the ingredients grid and the Format menu. A watchdog runs alongside,
 * checks the captions of the windows that appear and must settle after the commands. What it
 * gathers is judged at the end, together with the window size, the error log and the names of the
 * windows seen. The second test types new rows into the grids. Both get their window from start(),
 * which has to come first.
 */
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "programs/recipes/RecipesLayout.h"
#include "programs/recipes/frmRecipeStart.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The recipes program started from a fresh program folder as a user starts
// it: the start form makes the database with its sample recipe and opens the
// recipe window at its design size.
class RecipesSmoke : public ::testing::Test {
protected:
    // The body runs after start_ is constructed but before start() loads the form, so both the
    // settings path and the value are in place by Form_Load.
    RecipesSmoke() {
        SettingsFilePath = folder_.file("ZQM.ini");
        QString designSize = "False";
        WriteIniValue(SettingsFilePath, "Settings", "RecipesScreen", designSize);
    }
    // Runs before the members are destroyed, so the window closes while the start form and the
    // program folder still exist. The check covers a test that never got a window.
    ~RecipesSmoke() override {
        if (start_.mainWindow())
            start_.mainWindow()->close();
    }

    // Sets the start form's timer to fire at once, then handles events in slices of at most 10 ms
    // until the recipe window exists and its Timer2 has stopped, for 20 seconds at most.
    frmRecipes& start() {
        start_.Timer1.setInterval(0);
        EXPECT_TRUE(start_.Form_Load());
        const QDeadlineTimer deadline(20000);
        while ((!start_.mainWindow() || start_.mainWindow()->Timer2.isActive()) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }

    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    frmRecipeStart start_;
};

TEST_F(RecipesSmoke, EveryCommandAndEveryWindowRunsFitsAndLeavesTheRecipeWindowAsItWas) {
    frmRecipes& main = start();
    ASSERT_TRUE(main.isVisible());
    const QSize designSize = main.size();
    EXPECT_LE(main.frameGeometry().width(), 1366);
    EXPECT_LE(main.frameGeometry().height(), 768);

    // Declared before the watchdog because its callback appends here by reference. The recipe
    // window's own captions are checked by a direct call.
    QStringList captionProblems;
    WindowWatchdog watchdog(
        &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
    captionProblems << CaptionsThatDoNotFit(main);

    // The list is complete before the first command runs; whether a command is enabled is asked
    // only when its turn comes, since an earlier one may have changed that.
    std::vector<QAction*> commands;
    collectMenuItems(main.menuBar()->actions(), commands);
    for (QAction* action : main.TB->actions())
        if (!action->isSeparator())
            commands.push_back(action);
    collectMenuItems(main.TB->fontMenu()->actions(), commands);
    int run = 0;
    for (QAction* command : commands) {
        if (!command->isEnabled())
            continue;
        const QString what = command->objectName() + QLatin1Char(' ') + command->text();
        command->trigger();
        EXPECT_TRUE(watchdog.settle()) << "a window stayed open after " << what.toStdString();
        ASSERT_TRUE(main.isVisible()) << "the recipe window closed after " << what.toStdString();
        ++run;
    }
    // Every page, then every button of the window on it.
    for (int page = 1; page <= 4; ++page) {
        main.ShowInfo(page);
        // Buttons are looked up afresh for each page, and visibility is tested just before the
        // click, because an earlier click may have hidden or disabled a button.
        for (QAbstractButton* button : main.centralWidget()->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            const QString what = button->objectName() + QLatin1Char(' ') + button->text();
            button->click();
            EXPECT_TRUE(watchdog.settle()) << "a window stayed open after " << what.toStdString();
            ASSERT_TRUE(main.isVisible());
            ++run;
        }
    }
    main.GetFilePath();
    EXPECT_TRUE(watchdog.settle());

    // The ingredients grid: a drop-down, the metric column, the S/L button;
    // the buttons above may have locked the recipe.
    if (main.chkLocked->isChecked())
        main.chkLocked->click();
    // Tabs count from 0 and pages from 1, so tab 0 goes with page 1 here, and tab 2 with page 3
    // for the full recipe below.
    main.TabStrip1->setCurrentIndex(0);
    main.ShowInfo(1);
    QTableView* grid = main.grdIngredients->view();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    grid->edit(grid->currentIndex());
    EXPECT_NE(grid->findChild<QComboBox*>(), nullptr) << "no drop-down on the ingredient";
    // An invalid index clears the current cell, so the double click is handled with no cell
    // selected; the cell is chosen again before the button click.
    grid->setCurrentIndex({});
    Q_EMIT main.grdIngredients->DblClick();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    Q_EMIT main.grdIngredients->ButtonClick(6);
    EXPECT_TRUE(watchdog.settle());
    // The drop-down, the double click and the button click count as one command each.
    run += 3;

    // Every item of the Format menu over a selected full recipe.
    main.TabStrip1->setCurrentIndex(2);
    main.ShowInfo(3);
    for (QAction* item : FormatMenuOwner().mnuFormat->actions()) {
        if (item->isSeparator())
            continue;
        // Focus, text and selection are set again for each item, because the item before may have
        // changed the text or moved the focus.
        QApplication::setActiveWindow(&main);
        main.txtFullRecipe->setPlainText("2 cups flour\n3 eggs");
        main.txtFullRecipe->setFocus();
        main.txtFullRecipe->selectAll();
        main.ShowRecipeFormatMenu(main.geometry().center());
        FormatMenuOwner().mnuFormat->hide();
        // This is the action's own visible flag, which stays set although the menu was just
        // hidden.
        EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
        item->trigger();
        EXPECT_TRUE(watchdog.settle())
            << "a window stayed open after " << item->text().toStdString();
        ASSERT_TRUE(main.isVisible());
        ++run;
    }

    // Keeps the test from passing when most commands were skipped as hidden or disabled.
    EXPECT_GT(run, 60);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_EQ(main.size(), designSize);
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    // The filter matches part of a name, so an entry that holds more than the window's name still
    // counts.
    for (const char* window : {"frmCalendar", "frmCalculator", "frmDataPath",
                               "frmRecipeIngredients", "frmRecipesSetup", "frmRecipeMenu"})
        EXPECT_FALSE(watchdog.windowsSeen.filter(window).isEmpty())
            << window << ": " << watchdog.windowsSeen.join(", ").toStdString();
}

TEST_F(RecipesSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmRecipes& main = start();
    QStringList typed = TypeNewRowsInEveryGrid(main, main.TabStrip1);
    typed.sort();
    EXPECT_EQ(typed, QStringList({"grdIngredients"}));
}

} // namespace
