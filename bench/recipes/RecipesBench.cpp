// The recipes program over 10 000 recipes (200 categories, 500 sources,
// 80 000 ingredient rows): the record tree in each of its modes, the move to
// the next recipe, Save, the ingredient drop-down, and the start from the
// start form's timer tick to the recipe window shown with its tree and lists
// filled. Over 2 000 recipes with rich-text methods and full recipes: the
// fraction conversion and Update All Recipes.

#include "bench/recipes/RecipesBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/richtext/Rtf.h"
#include "platform/services/ProgramFolder.h"
#include "programs/recipes/RecipeMeasures.h"
#include "programs/recipes/RecipeText.h"
#include "programs/recipes/frmRecipeStart.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int recipeCount = 10000;
constexpr int ingredientsPerRecipe = 8;

// One program folder with the recipes, made once.
class RecipesFolder {
public:
    RecipesFolder() { MakeRecipesFolder(dir_.path(), recipeCount, ingredientsPerRecipe); }

private:
    QTemporaryDir dir_;
};

RecipesFolder& folder() {
    static RecipesFolder made;
    return made;
}

// The recipe window as the start leaves it, its tree and lists filled.
std::unique_ptr<frmRecipes> openWindow() {
    folder();
    auto window = std::make_unique<frmRecipes>();
    window->Form_Load();
    window->show();
    window->Timer2_Timer();
    QCoreApplication::processEvents();
    return window;
}

void BM_RecipeTreeFill(benchmark::State& state) {
    std::unique_ptr<frmRecipes> window = openWindow();
    const auto mode = static_cast<short>(state.range(0));
    for (auto _ : state) {
        window->FillTree(mode);
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_RecipeTreeFill)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// Fields, ingredients, picture and the tree's node of the next recipe.
void BM_NextRecipe(benchmark::State& state) {
    std::unique_ptr<frmRecipes> window = openWindow();
    for (auto _ : state) {
        if (!window->dtaRecipeData->MoveNext() || !window->dtaRecipeData->hasCurrentRow())
            window->dtaRecipeData->MoveFirst();
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_NextRecipe)->Unit(benchmark::kMillisecond);

void BM_SaveRecipe(benchmark::State& state) {
    std::unique_ptr<frmRecipes> window = openWindow();
    int n = 0;
    for (auto _ : state) {
        window->txtYield->setText(QStringLiteral("%1 people").arg(++n));
        window->cmdUpdate_Click();
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_SaveRecipe)->Unit(benchmark::kMillisecond);

// The ingredient drop-down, which reads every ingredient used as it opens.
void BM_IngredientDropDown(benchmark::State& state) {
    std::unique_ptr<frmRecipes> window = openWindow();
    QTableView* view = window->grdIngredients->view();
    const QModelIndex cell = view->model()->index(0, 3);
    for (auto _ : state) {
        view->setCurrentIndex(cell);
        view->edit(cell);
        QCoreApplication::processEvents();
        view->closePersistentEditor(cell);
        view->setCurrentIndex({});
    }
    window->close();
}
BENCHMARK(BM_IngredientDropDown)->Unit(benchmark::kMillisecond);

// The pick lists Save fills again.
void BM_FillCategories(benchmark::State& state) {
    std::unique_ptr<frmRecipes> window = openWindow();
    for (auto _ : state)
        window->FillCategories();
    window->close();
}
BENCHMARK(BM_FillCategories)->Unit(benchmark::kMillisecond);

// From the start form's tick to the recipe window with its tree and lists
// (the one-second waits of the two timers not counted).
void BM_RecipesStartToWindow(benchmark::State& state) {
    folder();
    for (auto _ : state) {
        frmRecipeStart start;
        start.Timer1.setInterval(0);
        bool started = false;
        QObject::connect(&start, &frmRecipeStart::started, [&started] { started = true; });
        state.PauseTiming(); // the single-instance claim comes before the tick
        start.Form_Load();
        state.ResumeTiming();
        while (!started)
            QCoreApplication::processEvents();
        start.mainWindow()->Timer2_Timer();
        QCoreApplication::processEvents();
        state.PauseTiming();
        start.mainWindow()->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecipesStartToWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// 2 000 recipes whose method and full recipe are rich text with written
// fractions, eight ingredient rows each, in a database of their own; each
// run starts from these texts.
class RecipeTextsDatabase {
public:
    static constexpr int count = 2000;

    RecipeTextsDatabase() {
        folder();
        path_ = programFile(QStringLiteral("TEXTS.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), path_);
        db_ = dao::DBEngine::OpenDatabase(path_);
        db_.BeginTrans();
        for (int i = 1; i <= count; ++i) {
            db_.Execute(QStringLiteral("INSERT INTO [Recipe] ([ID],[TITLE],[CATEGORY]) VALUES "
                                       "(?,?,?)"),
                        {dao::Value(i), dao::Value(QStringLiteral("Recipe %1").arg(i)),
                         dao::Value(QStringLiteral("Category %1").arg(i % 50))});
            for (int line = 0; line < ingredientsPerRecipe; ++line)
                db_.Execute(QStringLiteral("INSERT INTO [Ingredients] ([ID],[AMOUNT],[MEASURE],"
                                           "[INGREDIENT]) VALUES (?,'1 1/2','cup',?)"),
                            {dao::Value(i), dao::Value(QStringLiteral("Ingredient %1").arg(line))});
        }
        db_.CommitTrans();
        method_ = richText(QStringLiteral("Mix 1/2 of the flour with 3/4 cup of milk.\nAdd 1/4 "
                                          "tsp salt, stir for 21/2 minutes and bake."));
        full_ = richText(QStringLiteral("INGREDIENTS\n1 1/2 cup flour\n3/4 cup milk\n\nMETHOD\n"
                                        "Mix 1/2 of the flour with the milk and bake."));
    }

    // The texts as they were before any run.
    const dao::Database& reset() {
        // Half the recipes have a full recipe; Update All builds the others.
        db_.Execute(QStringLiteral("UPDATE [Recipe] SET [METHOD]=?, [FULLRECIPE]=''"),
                    {dao::Value(method_)});
        db_.Execute(QStringLiteral("UPDATE [Recipe] SET [FULLRECIPE]=? WHERE [ID]<=?"),
                    {dao::Value(full_), dao::Value(count / 2)});
        db_.Execute(QStringLiteral("UPDATE [Ingredients] SET [AMOUNT]='1 1/2'"));
        return db_;
    }

private:
    static QString richText(const QString& text) {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("Heading\n"), bold);
        cursor.insertText(text, QTextCharFormat());
        return QString::fromLatin1(rtf::write(document));
    }

    QString path_;
    dao::Database db_;
    QString method_, full_;
};

RecipeTextsDatabase& textsDatabase() {
    static RecipeTextsDatabase made;
    return made;
}

void BM_ConvertFractions(benchmark::State& state) {
    RecipeTextsDatabase& texts = textsDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        const dao::Database& db = texts.reset();
        state.ResumeTiming();
        ConvertAllRecipes(db, [](int) {});
    }
}
BENCHMARK(BM_ConvertFractions)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fonts, missing full recipes and the conversion, as the menu runs them.
void BM_UpdateAllRecipes(benchmark::State& state) {
    RecipeTextsDatabase& texts = textsDatabase();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    for (auto _ : state) {
        state.PauseTiming();
        const dao::Database& db = texts.reset();
        state.ResumeTiming();
        UpdateAllRecipeTexts(db, font, [](int) {});
    }
}
BENCHMARK(BM_UpdateAllRecipes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
