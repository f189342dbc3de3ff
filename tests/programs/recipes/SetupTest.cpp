// The recipes setup window: what it shows of the settings file, what it
// writes back at its close, the column boxes acting on the recipe window's
// grid at once, its dialogs, and a changed database path.

#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "programs/recipes/frmRecipesSetup.h"
#include "shared/template/frmProgramSetup.h"
#include "tests/support/RefusedSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The tests open the recipe window first and the setup window on top of it. They then check the
// settings file, the recipe window or both, since closing the setup window writes the keys and
// some boxes act on the grid straight away.
class RecipesSetup : public RecipesWindowFixture {
protected:
    QString stored(const char* key) {
        return ReadIniValue(SettingsFilePath, "Settings", key, "<none>");
    }
    // The column must be one the grid has, because its index goes straight into the column list.
    bool shown(frmRecipes& w, const char* column) {
        const int index = w.grdIngredients->columnIndex(column);
        return w.grdIngredients->columns()[std::size_t(index)].visible;
    }
    // Form_Load reads the settings file, so keys must be set or removed before this call. The
    // window is built on a reference to w, which has to outlive it.
    std::unique_ptr<frmRecipesSetup> setup(frmRecipes& w) {
        auto window = std::make_unique<frmRecipesSetup>(w);
        window->Form_Load();
        window->show();
        return window;
    }

    ScriptedFileDialog files_;
    ScriptedCommonDialogs fonts_;
};

TEST_F(RecipesSetup, OpenAndCloseWritesEveryKeyInItsOwnForm) {
    frmRecipes& w = open();
    // With the file gone, the values written at the close are the window's own defaults.
    QFile::remove(SettingsFilePath); // no keys at all
    setup(w)->close();
    // The yes/no keys do not share one spelling: the splash key is written as 1, the screen and
    // column keys as TRUE, and the bold keys as False.
    const std::pair<const char*, QString> keys[] = {
        {"RecipeDBPath", RecipeDBPath},  {"RecipeSplashScreen", "1"},
        {"RecipesScreen", "TRUE"},       {"RecipesOtherColumn", "TRUE"},
        {"RecipesMetricColumn", "TRUE"}, {"RecipeSearchDefaultFolder", ""},
        {"RecipeFontName", "Arial"},     {"RecipeFontSize", "9"},
        {"RecipeFontBold", "False"},     {"RecipeListFontName", "Arial"},
        {"RecipeListFontSize", "9"},     {"RecipeListFontBold", "False"},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(stored(key), value) << key;
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(RecipesSetup, ARefusedSettingsWriteIsToldAndKeepsTheWindowOpen) {
    frmRecipes& w = open();
    const auto window = setup(w);
    // Both edits differ from what was loaded, so a window that reloaded or dropped them after the
    // refused write would fail the checks in the lambda.
    window->chkSplash->setChecked(!window->chkSplash->isChecked());
    window->txtSearchFolder->setText(folder_.path());
    const bool splash = window->chkSplash->isChecked();
    ExpectRefusedSettingsKeepTheWindowOpen(*window, dialogs_, SettingsFilePath, [&] {
        EXPECT_EQ(window->chkSplash->isChecked(), splash);
        EXPECT_EQ(window->txtSearchFolder->text(), folder_.path());
    });
}

TEST_F(RecipesSetup, StoredYesNoTextsShowAsTheStartFormReadsThem) {
    frmRecipes& w = open();
    const struct {
        const char* value;
        bool ticked;
    } cases[] = {{"1", true},    {"0", false},     {"TRUE", true}, {"FALSE", false},
                 {"True", true}, {"False", false}, {"-1", true},   {"rubbish", true}};
    // Text that is no known yes or no falls back to the key's default. So "rubbish" ticks the
    // three boxes whose default is on and leaves the bold box clear, while "-1" counts as yes for
    // all four.
    for (const auto& c : cases) {
        for (const char* key : {"RecipeSplashScreen", "RecipesScreen", "RecipesOtherColumn"})
            setting(key, c.value);
        setting("RecipeFontBold", c.value);
        auto window = setup(w);
        EXPECT_EQ(window->chkSplash->isChecked(), c.ticked) << c.value;
        EXPECT_EQ(window->chkScreen->isChecked(), c.ticked) << c.value;
        EXPECT_EQ(window->chkOtherColumn->isChecked(), c.ticked) << c.value;
        // The bold key's default is False.
        EXPECT_EQ(window->chkRecipeFontbold->isChecked(),
                  c.ticked && std::string(c.value) != "rubbish")
            << c.value;
        window->close();
    }
    // Both boxes are turned round from what was loaded, to show the two written forms side by
    // side: 1 for the splash key, FALSE for the screen key.
    setting("RecipeSplashScreen", "0");
    auto window = setup(w);
    window->chkSplash->setChecked(true);
    window->chkScreen->setChecked(false);
    window->close();
    EXPECT_EQ(stored("RecipeSplashScreen"), "1");
    EXPECT_EQ(stored("RecipesScreen"), "FALSE");
}

TEST_F(RecipesSetup, ColumnBoxesActOnTheGridAtOnce) {
    // A true value for these keys hides the column, so False here starts the test with both
    // columns shown.
    setting("RecipesMetricColumn", "False");
    setting("RecipesOtherColumn", "False");
    frmRecipes& w = open();
    ASSERT_TRUE(shown(w, "METRIC"));
    ASSERT_TRUE(shown(w, "OTHER"));
    QFile::remove(SettingsFilePath); // the defaults hide both as the window opens
    auto window = setup(w);
    // Opening the setup window has already applied the loaded settings to the grid, before a box
    // is touched.
    EXPECT_FALSE(shown(w, "METRIC"));
    EXPECT_FALSE(shown(w, "OTHER"));
    // The box starts ticked, so this click clears it and brings METRIC back. OTHER must stay
    // hidden.
    window->chkMetricColumn->click();
    EXPECT_TRUE(shown(w, "METRIC"));
    EXPECT_FALSE(shown(w, "OTHER"));
    window->close();
    EXPECT_EQ(stored("RecipesMetricColumn"), "FALSE");
}

TEST_F(RecipesSetup, TheDatabasePathKeepsOrEndsTheProgram) {
    frmRecipes& w = open();
    // Kept apart because RecipeDBPath is what the test watches: it must go on naming this file
    // even after another path is saved.
    const QString running = RecipeDBPath;
    const QString other = folder_.file("other/RECIPE.MDB");
    ASSERT_TRUE(QDir().mkpath(folder_.file("other")));
    // The other path needs a real file behind it, since a path with no file falls back to the
    // program folder's database and asks for no restart.
    ASSERT_TRUE(QFile::copy(running, other));
    const struct {
        QString typed;
        bool restart;
    } cases[] = {
        {running, false},
        {"  ", false},                                // blank: the program folder's file
        {folder_.file("recipe.mdb"), false},          // no such file here: the same
        {folder_.file("other/../RECIPE.MDB"), false}, // the same file, spelt otherwise
        {other, true},
    };
    for (const auto& c : cases) {
        auto window = setup(w);
        window->txtRecipesDB->setText(c.typed);
        // Clearing this box gives the close something to write, which is checked below even in the
        // case that ends the program.
        window->chkScreen->setChecked(false);
        window->close();
        // close() leaves the window object alive in its unique_ptr, so its answer can still be
        // read here.
        EXPECT_EQ(window->restartNeeded(), c.restart) << c.typed.toStdString();
        // A new file takes effect at the next start.
        EXPECT_TRUE(SameDatabaseFile(RecipeDBPath, running));
        EXPECT_EQ(stored("RecipesScreen"), "FALSE"); // every key written first
        // Put back to True so that the FALSE found in the next pass was written by that pass.
        setting("RecipesScreen", "True");
    }
    EXPECT_EQ(stored("RecipeDBPath"), other);
    // Five closes give one message, the one for the path that leads to a different file.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "One or more Database paths have been changed, "
                                           "therefore please re-run this software");
}

TEST_F(RecipesSetup, AChangedPathEndsThroughTheRecipeWindowsClose) {
    frmRecipes& w = open();
    const QString other = folder_.file("RECIPE2.MDB");
    ASSERT_TRUE(QFile::copy(RecipeDBPath, other));
    files_.answer = other;
    // ShowRecipesSetup does not return until its modal window closes. The zero timer is queued
    // beforehand and fires inside that modal loop, where it finds the window, picks the file and
    // closes it.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<frmRecipesSetup*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->cmdRecipesDB->click();
        window->close();
    });
    w.ShowRecipesSetup();
    // The changed path has closed the recipe window as well, not just the setup window.
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].filter, "Database(recipe.mdb)|recipe.mdb");
    EXPECT_EQ(stored("RecipeDBPath"), other);
}

TEST_F(RecipesSetup, FontButtonsTakeTheChoiceAndCancelKeepsTheFont) {
    frmRecipes& w = open();
    auto window = setup(w);
    // No font has been scripted yet, so the dialog comes back as cancelled and the loaded caption
    // stays.
    window->cmdListFont->click(); // cancelled
    EXPECT_EQ(window->lblListFontName->text(), "Arial Size 9");
    const struct {
        double size;
        // A size of 12 is taken as chosen, but 24 is too large for the list and becomes 9. The
        // caption after a choice has a colon that the loaded one lacks.
        const char* caption;
    } cases[] = {{12, "Liberation Serif Size: 12"}, {24, "Liberation Serif Size: 9"}};
    for (const auto& c : cases) {
        FontChoice choice;
        choice.name = "Liberation Serif";
        choice.size = c.size;
        choice.bold = true;
        fonts_.font = choice;
        window->cmdListFont->click();
        EXPECT_EQ(window->lblListFontName->text(), c.caption);
        EXPECT_TRUE(window->chkListFontbold->isChecked());
    }
    window->close();
    EXPECT_EQ(stored("RecipeListFontName"), "Liberation Serif");
    // The second choice is the one saved, so the file holds the replaced size 9 and not 24.
    EXPECT_EQ(stored("RecipeListFontSize"), "9");
    EXPECT_EQ(stored("RecipeListFontBold"), "True");
    // Choosing the list font leaves the recipe font's own key alone.
    EXPECT_EQ(stored("RecipeFontName"), "Arial");
    EXPECT_TRUE(w.TreeView->font().bold());
}

TEST_F(RecipesSetup, TheSearchFolderTakesAFolderOrAPictureAndNoAsterisk) {
    frmRecipes& w = open();
    auto window = setup(w);
    const struct {
        std::optional<QString> answer;
        QString box;
    } cases[] = {
        {"/pictures/*.*", "/pictures/"},
        {"/pictures/cake.jpg", "/pictures/cake.jpg"},
        {std::nullopt, "/pictures/cake.jpg"},
    };
    for (const auto& c : cases) {
        files_.answer = c.answer;
        window->cmdSearchDefault->click();
        EXPECT_EQ(window->txtSearchFolder->text(), c.box);
    }
    EXPECT_EQ(files_.requests.back().fileName, "*.*");
    // The dialog is opened on the box's current text, here the picture kept from the second case.
    EXPECT_EQ(files_.requests.back().folder, "/pictures/cake.jpg");
    window->txtSearchFolder->clear();
    // Typed as key presses, because setText would bypass the key handling that drops the asterisk.
    QTest::keyClicks(window->txtSearchFolder, "a*b");
    EXPECT_EQ(window->txtSearchFolder->text(), "ab");
}

TEST_F(RecipesSetup, ClearGridSettingsRemovesTheLayoutFileOnYes) {
    setting("RecipesOtherColumn", "True");
    frmRecipes& w = open();
    w.SaveGridSettings();
    const QString layout = folder_.file("Recipe.grd");
    ASSERT_TRUE(QFile::exists(layout));
    auto window = setup(w);
    // The answers are used in order: the first click is refused and must change nothing, the
    // second is accepted.
    dialogs_.answer(vbNo).answer(vbYes);
    window->cmdDefaultGrid->click();
    EXPECT_TRUE(QFile::exists(layout));
    EXPECT_TRUE(window->chkOtherColumn->isChecked());
    window->cmdDefaultGrid->click();
    // Yes removes the file, clears the column box and shows OTHER again, so the grid on screen
    // matches the removed layout.
    EXPECT_FALSE(QFile::exists(layout));
    EXPECT_FALSE(window->chkOtherColumn->isChecked());
    EXPECT_TRUE(shown(w, "OTHER"));
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "Do you want to remove all the formatting in the Ingredients Grid?");
    window->close();
    // Closing the setup window must not write the layout file back.
    EXPECT_FALSE(QFile::exists(layout));
}

} // namespace
