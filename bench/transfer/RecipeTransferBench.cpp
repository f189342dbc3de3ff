// RECIPESA.TXT and RECIPESB.TXT with 2,000 recipes of ten ingredient lines
// each: the export from a recipes database and the import of both files into
// an empty one.

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/transfer/TransferRoutines.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int benchRecipes = 2000;
// Makes 20,000 ingredient rows beside the 2,000 recipes.
constexpr int linesPerRecipe = 10;

void fillRecipes(const QString& path) {
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    // Both tables are filled inside one transaction, which spares a commit for each of the 22,000
    // rows.
    workspace.BeginTrans();
    const QString method = QStringLiteral("Step one, with care.\r\nStep two.\r\nStep three.");
    // The number is the ID that ties ingredient lines to their recipe. Recipe 42 gets the title
    // "Recipe 00042" and, as 42 % 20 is 2, "Category 2".
    for (int i = 1; i <= benchRecipes; ++i) {
        db.Execute(QStringLiteral("INSERT INTO [RECIPE] ([ID],[CATEGORY],[TITLE],[SOURCE],"
                                  "[METHOD],[FULLRECIPE_NOFORMAT],[NOTES]) VALUES (?,?,?,?,?,?,?)"),
                   {i, QStringLiteral("Category %1").arg(i % 20),
                    QStringLiteral("Recipe %1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("Source"), method, method.repeated(3),
                    QStringLiteral("Cook's note")});
        // Amounts run from 1 to 10 and ingredients from 0 to 9, the same in every recipe. The last
        // column holds a double quote, so the text files have to carry one inside a value.
        for (int n = 0; n < linesPerRecipe; ++n)
            db.Execute(QStringLiteral("INSERT INTO [INGREDIENTS] ([ID],[AMOUNT],[MEASURE],"
                                      "[INGREDIENT],[OTHER]) VALUES (?,?,?,?,?)"),
                       {i, QStringLiteral("%1").arg(n + 1), QStringLiteral("cup"),
                        QStringLiteral("Ingredient %1").arg(n), QStringLiteral("9\" pan")});
    }
    workspace.CommitTrans();
}

// The constructor fills the database alone; the two text files appear when exportAll first runs.
// The folder comes first because the paths are built from it.
struct BenchRecipes {
    QTemporaryDir folder;
    QString source = folder.filePath(QStringLiteral("RECIPE.MDB"));
    QString recipeFile = folder.filePath(QStringLiteral("RECIPESA.TXT"));
    QString ingredientFile = folder.filePath(QStringLiteral("RECIPESB.TXT"));
    BenchRecipes() {
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), source);
        fillRecipes(source);
    }
    // Lists the recipes from the database anew at each call, so a caller that times it measures
    // the listing together with the writing of both files.
    TransferResult exportAll() const {
        return ExportRecipeFiles(source, recipeFile, ingredientFile,
                                 RecipesFromDatabase(source).rows);
    }
    // A new empty file at each call: every repetition of a bench imports
    // into files of its own.
    QString emptyDatabase() {
        // Numbered from EMPTY1.MDB on, beside the source in the same temporary folder.
        const QString path = folder.filePath(QStringLiteral("EMPTY%1.MDB").arg(++emptyFiles));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), path);
        return path;
    }
    int emptyFiles = 0;
};

// One instance serves both benches: the import reads the files that exportAll writes here.
BenchRecipes& recipes() {
    static BenchRecipes made;
    return made;
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_ExportRecipes(benchmark::State& state) {
    for (auto _ : state) {
        // Fewer or more than 2,000 recipes makes the run an error, since its time would stand for
        // other work.
        if (recipes().exportAll().count != benchRecipes)
            state.SkipWithError("not every recipe was written");
    }
}
BENCHMARK(BM_ExportRecipes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportRecipes(benchmark::State& state) {
    // Written before the loop, so this bench can run alone and the export is not in its time.
    recipes().exportAll();
    // The recipe file is parsed here, outside the time. The ingredient file goes to the import as
    // raw bytes, so reading its lines is part of what is measured.
    const TransferPreview preview = RecipesFromFile(contents(recipes().recipeFile));
    const QByteArray ingredients = contents(recipes().ingredientFile);
    for (auto _ : state) {
        // The new database and the copy of the rows are prepared with the clock stopped; the
        // import takes a modifiable vector, so the parsed rows are kept apart from it.
        state.PauseTiming();
        const QString target = recipes().emptyDatabase();
        std::vector<PreviewRow> rows = preview.rows;
        state.ResumeTiming();
        // The callback answers No to whatever the import asks through it, without showing a box
        // that would wait for a click.
        const RecipeImportResult result =
            ImportRecipeFiles(target, ingredients, rows, [](const QString&) { return vbNo; }, {});
        if (result.count != benchRecipes) {
            state.SkipWithError(qPrintable(result.failure));
            break; // the timing must not be paused after an error
        }
    }
}
BENCHMARK(BM_ImportRecipes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
