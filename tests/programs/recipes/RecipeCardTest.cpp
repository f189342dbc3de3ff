/*
 * Prints recipe cards through PrintRecipeCardReport and compares the resulting print script with
 * stored golden texts. The fixture supplies the surroundings: a temporary program folder, a fixed
 * clock, test printers and scripted preview windows, whose record shows whether a report reached
 * its preview. The report takes its heading values from the struct it is given and looks up the
 * ingredients in the database by recipeId, so a test has to prepare both.
 */
#include "programs/recipes/RecipeCardReport.h"

#include "tests/programs/recipes/RecipesFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

#include <QFile>
#include <QImage>
#include <QLocale>

namespace {

class RecipeCard : public RecipesFixture {
protected:
    RecipeCard() : clock_(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {
        ResetReportEngine();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // This body runs before folder_ is destroyed in the base class, so the script file is released
    // while its folder still exists.
    ~RecipeCard() override {
        ScriptFile.reset();
        QLocale::setDefault(QLocale::system());
    }
    QString script() const {
        // The first four lines are left out of the comparison. Chopping the "x" off the path
        // leaves the folder with its separator, so a picture path such as <folder>/pie.jpg reads
        // FOLDER/pie.jpg whichever temporary folder was used.
        return ReadScriptFileLines(folder_.file("PRINT.TMP"))
            .mid(4)
            .replaceInStrings(folder_.file("x").chopped(1), "FOLDER/")
            .join('\n');
    }
    RecipeCardValues recipe(std::int64_t id) {
        RecipeCardValues r;
        r.title = "Apple Pie";
        r.source = "Nan";
        r.category = "Desserts";
        r.preHeat = "350° F";
        r.prepTime = "20 mins";
        r.cookTime = "45 mins";
        r.yield = "8";
        r.method = "Mix.\r\nBake.";
        r.recipeId = static_cast<int>(id);
        r.pictureWidth = 2000;
        r.pictureHeight = 1500;
        return r;
    }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

TEST_F(RecipeCard, CardsMatchTheirGoldens) {
    createDatabase();
    const std::int64_t withRows = addRecipe({{"TITLE", "Apple Pie"}});
    addIngredient(withRows, "Apples");
    {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // addIngredient fills just the ID and the name, so this row is inserted directly to give
        // amount, measure and a padded OTHER text as well.
        db.Execute("INSERT INTO [Ingredients] ([ID],[AMOUNT],[MEASURE],[INGREDIENT],[OTHER]) "
                   "VALUES (?,'2','cups','Flour','  sifted ')",
                   {dao::Value(withRows)});
        db.Close();
    }
    const QString pie = folder_.file("pie.jpg");
    QImage(40, 30, QImage::Format_RGB32).save(pie, "JPG");
    QString longMethod;
    for (int i = 1; i <= 90; ++i)
        longMethod += QStringLiteral("Step %1: stir the pot gently and keep it warm.\r\n").arg(i);
    const struct {
        const char* golden;
        std::int64_t id;
        QString picture;
        QString method;
    } cases[] = {
        {"picture.txt", withRows, pie, {}},
        {"no-rows-missing-picture.txt", withRows + 100, folder_.file("gone.jpg"), {}},
        {"two-pages.txt", withRows, {}, longMethod},
    };
    for (const auto& c : cases) {
        RecipeCardValues r = recipe(c.id);
        r.pictureFile = c.picture;
        // An empty method in the table keeps the short two-line one from recipe().
        if (!c.method.isEmpty())
            r.method = c.method;
        PrintRecipeCardReport(r);
        expectGolden(script(), QStringLiteral("tests/programs/recipes/card/") + c.golden);
    }
    EXPECT_EQ(windows_.record.modalShows, 3);
}

TEST_F(RecipeCard, AnUnreadableDatabaseGivesItsMessageAndNoReport) {
    QFile file(RecipeDBPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but its content is no database, so the failure comes from reading it and not
    // from a missing path.
    file.write("not a database");
    file.close();
    PrintRecipeCardReport(recipe(1));
    EXPECT_EQ(windows_.record.modalShows, 0);
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

} // namespace
