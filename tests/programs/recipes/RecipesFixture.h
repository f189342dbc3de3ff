#pragma once

// A program folder with the recipes program's settings file and its
// database made through the real schema code, and ways to add and read
// recipes behind the window's back.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestRows.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

class RecipesFixture : public ::testing::Test {
protected:
    RecipesFixture() {
        SettingsFilePath = folder_.file("ZQM.ini");
        RecipeDBPath = folder_.file("RECIPE.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "R";
        HandOffRecord = {};
        setProgramFolder(folder_.path());
    }
    ~RecipesFixture() override {
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
        UseOutlook = false;
    }

    void createDatabase() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), RecipeDBPath));
    }

    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    // Adds a recipe and returns its ID.
    std::int64_t addRecipe(const RowFields& fields) {
        return AddRow(RecipeDBPath, "Recipe", fields);
    }

    void addIngredient(std::int64_t recipe, const char* ingredient) {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        db.Execute("INSERT INTO [Ingredients] ([ID],[INGREDIENT]) VALUES (?,?)",
                   {dao::Value(recipe), dao::Value(QString::fromUtf8(ingredient))});
        db.Close();
    }

    dao::Value stored(std::int64_t id, const char* field) {
        return StoredField(RecipeDBPath, "Recipe", id, field);
    }

    int count(const QString& sql, const dao::Params& params = {}) {
        return CountOf(RecipeDBPath, sql, params);
    }
    int ingredientCount(std::int64_t recipe) {
        return count("SELECT COUNT(*) FROM [Ingredients] WHERE [ID]=?", {dao::Value(recipe)});
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;

private:
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
};

// The database made and the recipe window as the start leaves it, its start
// timer run.
class RecipesWindowFixture : public RecipesFixture {
protected:
    RecipesWindowFixture() { createDatabase(); }
    frmRecipes& open() {
        setting("RecipesScreen", "False");
        window_ = std::make_unique<frmRecipes>();
        window_->Form_Load();
        window_->show();
        window_->Timer2_Timer();
        return *window_;
    }

    // A word processor that does nothing, found in the program folder.
    void installWordProcessor() { ASSERT_TRUE(folder_.addProgram("lowriter")); }
    // The card's template as it ships.
    void installTemplate() {
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("VELMO_SOURCE_DIR") +
                                    QStringLiteral("/assets/files/Recipe.rtf"),
                                folder_.file("Recipe.rtf")));
    }

    std::unique_ptr<frmRecipes> window_;
};
