/*
 * Runs the recipes program's start from the start form to the main window and checks what it
 * leaves behind: the database, the settings, the global values and the recipe shown. start()
 * builds a start form, runs its steps and hands back the main window, or null if the start ended
 * early. The database, settings and hand-off record are read during that run, so a test must
 * prepare them before calling it. Tests that start several times close the main window and drop
 * the start form between passes.
 */
#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/recipes/frmRecipeStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/ProgramStart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

class RecipesStart : public RecipesFixture {
protected:
    // The start as the program runs it, with the start steps on the first
    // event-loop pass instead of a second later. Null when the start ended.
    frmRecipes* start() {
        setting("RecipesScreen", "False");
        start_ = std::make_unique<frmRecipeStart>();
        if (!RunProgramStart(*start_))
            return nullptr;
        return start_->mainWindow();
    }
    // Closes the main window while the start form and the program folder still exist. A refused
    // start leaves a start form that may have no main window, hence both checks.
    ~RecipesStart() override {
        if (start_ && start_->mainWindow())
            start_->mainWindow()->close();
    }

    // A database at an older version, holding one recipe.
    void oldDatabase(short version) {
        ASSERT_TRUE(
            CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe, version), RecipeDBPath));
        // The recipe keeps the table from being empty, which would bring in the sample recipe.
        addRecipe({{"TITLE", "Old Bread"}, {"CATEGORY", "Bread"}});
    }

    std::unique_ptr<frmRecipeStart> start_;
};

TEST_F(RecipesStart, AFreshFolderGetsTheDatabaseWithTheSampleRecipeAndOnlyThePaths) {
    frmRecipes* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(start_->isVisible());
    // RecipesScreen comes from start() itself, so the program has added just the two paths.
    EXPECT_EQ(SettingsFileKeys(), QStringList({"RecipesScreen", "DataPath", "RecipeDBPath"}));
    EXPECT_EQ(RecipeDBPath, folder_.file("RECIPE.MDB"));
    EXPECT_EQ(GetDatabaseVersion(RecipeDBPath), 339);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), 1);
    const std::int64_t sample = main->currentId();
    EXPECT_EQ(stored(sample, "TITLE").toString(), "Chicken Wings");
    EXPECT_EQ(ingredientCount(sample), 8);
    EXPECT_EQ(CurrentCategory, "R");
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(RecipesStart, AnOlderFileIsUpgradedKeepingItsRecipesAndACurrentOneIsLeftAlone) {
    // 336 stands for an older file and 339 for the current version, the one a fresh database gets.
    for (const short version : {336, 339}) {
        QFile::remove(RecipeDBPath);
        oldDatabase(version);
        // Taken after the recipe is added, so a later time can only come from the start.
        const QDateTime before = QFileInfo(RecipeDBPath).lastModified();
        ASSERT_NE(start(), nullptr) << version;
        EXPECT_EQ(GetDatabaseVersion(RecipeDBPath), 339) << version;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), 1) << version; // no sample beside it
        EXPECT_EQ(start_->mainWindow()->txtTitle->text(), "Old Bread");
        if (version == 339) {
            EXPECT_EQ(QFileInfo(RecipeDBPath).lastModified(), before);
        }
        start_->mainWindow()->close();
        // The start form goes before the next pass deletes the database file it worked with.
        start_.reset();
    }
}

TEST_F(RecipesStart, AnEmptiedRecipeTableGetsTheSampleAgain) {
    // A newly created database has no recipes, so it stands in for one whose recipes were all
    // deleted.
    createDatabase();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Ingredients]"), 8);
}

TEST_F(RecipesStart, TheSettingsLoadWithTheirDefaults) {
    const struct {
        // The client name is matched with its case: "Outlook" turns the option on, "outlook" does
        // not.
        const char* emailClient;
        bool outlook;
    } cases[] = {{"Outlook", true}, {"outlook", false}, {"", false}};
    for (const auto& c : cases) {
        // Cleared so that the true left by the first case cannot carry over into the next two.
        UseOutlook = false;
        setting("EmailClient", c.emailClient);
        setting("NumberFormat", "");
        frmRecipes* main = start();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(UseOutlook, c.outlook) << c.emailClient;
        EXPECT_EQ(NumberFormat, "######0.00");
        // The default format is used in memory only; the empty value in the file is not
        // overwritten.
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "NumberFormat", "<none>"), "");
        EXPECT_EQ(DateDisplay, ShortDateFormat);
        EXPECT_FALSE(ShortDateFormat.isEmpty());
        EXPECT_EQ(DefaultColour, "16777215");
        EXPECT_EQ(EditColour, "65535");
        main->close();
        start_.reset();
    }
}

TEST_F(RecipesStart, TheSplashSettingShowsOrHidesTheStartForm) {
    ExpectSplashSetting<frmRecipeStart>("RecipeSplashScreen",
                                        {{nullptr, true}, {"False", false}, {"True", true}});
}

TEST_F(RecipesStart, ASecondCopyIsRefusedAndLeavesTheHandOffRecord) {
    // Held until the test ends, so the program's own claim on the same name is refused during
    // start().
    SuiteInstance running{QStringLiteral("VelmoRecipes")};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    HandOff record;
    record.RecordID = 2;
    WriteHandOffRecord(record);
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Recipes is already running");
    // A normal start removes this file, but a refused one must leave it.
    EXPECT_TRUE(QFile::exists(folder_.file("Roruz.set")));
    // The refusal comes before the database step, so no file has been made.
    EXPECT_FALSE(QFile::exists(RecipeDBPath));
}

TEST_F(RecipesStart, TheHandOffRecordChoosesTheRecipeShown) {
    const struct {
        const char* name;
        // An ID with no recipe behind it, such as 99, falls back to the recipe shown when nothing
        // was asked for.
        double recordId;
        short startNew;
        const char* title; // the recipe shown
        bool newRecipe;
    } cases[] = {
        {"none", 0, 0, "Apple Pie", false},
        {"recipe 2", 2, 0, "Beef Stew", false},
        {"unknown recipe", 99, 0, "Apple Pie", false},
        {"new recipe", 0, -1, "", true},
    };
    for (const auto& c : cases) {
        QFile::remove(RecipeDBPath);
        // A new database each time numbers the two recipes 1 and 2 again, which the record IDs
        // above rely on, and drops the row added by a new-recipe start.
        createDatabase();
        addRecipe({{"TITLE", "Apple Pie"}, {"CATEGORY", "Baking"}}); // 1
        addRecipe({{"TITLE", "Beef Stew"}, {"CATEGORY", "Dinner"}}); // 2
        HandOff record;
        record.RecordID = c.recordId;
        record.StartNew = c.startNew;
        WriteHandOffRecord(record);
        frmRecipes* main = start();
        ASSERT_NE(main, nullptr) << c.name;
        EXPECT_EQ(main->txtTitle->text(), c.title) << c.name;
        // The record is used up by the start, so the next start would not act on it again.
        EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set"))) << c.name;
        // Asking for a new recipe adds its row during the start, before anything is typed, which
        // makes three.
        EXPECT_EQ(count("SELECT COUNT(*) FROM [Recipe]"), c.newRecipe ? 3 : 2) << c.name;
        if (c.newRecipe) {
            // A new recipe opens ready for typing: the title box replaces the title label and has
            // the focus.
            EXPECT_TRUE(main->txtTitle->isVisibleTo(main)) << c.name;
            EXPECT_FALSE(main->lblEditTitle->isVisibleTo(main)) << c.name;
            EXPECT_EQ(main->focusWidget(), main->txtTitle) << c.name;
        }
        main->close();
        start_.reset();
    }
}

} // namespace
