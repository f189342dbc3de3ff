// The word processor from the recipe window: the recipe card from the
// window's texts and the database's ingredient rows, and the cooking tips.

#include "tests/programs/recipes/RecipesFixture.h"
#include "tests/support/Golden.h"

#include "platform/forms/DataGrid.h"
#include "programs/recipes/RecipesState.h"

#include <QFile>
#include <QToolButton>

namespace {

// Adds a launcher that records what would be opened, so a test can read the card without starting
// a word processor.
class WordProcessor : public RecipesWindowFixture {
protected:
    // The pie with a metric weight, an empty measure and an empty metric.
    std::int64_t addPie() {
        // Braces and the backslash are control characters in RTF and é lies outside ASCII, so this
        // title makes the card escape its text. The line break in the method has to be turned into
        // RTF as well.
        const std::int64_t id = addRecipe({{"TITLE", "Pie {best} \\ café"},
                                           {"SOURCE", "Gran"},
                                           {"PREHEATTIME", "180C"},
                                           {"PREPTIME", "20 min"},
                                           {"COOKTIME", "1 hr"},
                                           {"YIELD", "6"},
                                           {"METHOD", "Mix well.\r\nBake."}});
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // The columns are amount, measure, metric, ingredient and other. The second row has
        // neither measure nor metric, and the third alone fills the last column.
        const char* rows[][5] = {{"2", "lb", "1000 g", "Potatoes", ""},
                                 {"3", "", "", "eggs", ""},
                                 {"1", "cup", "", "milk", "warm"}};
        for (const auto& r : rows)
            db.Execute("INSERT INTO [INGREDIENTS] ([ID],[AMOUNT],[MEASURE],[METRIC],[INGREDIENT],"
                       "[OTHER]) VALUES (?,?,?,?,?,?)",
                       {dao::Value(id), r[0], r[1], r[2], r[3], r[4]});
        // Closed before the window under test opens the same database by its path.
        db.Close();
        return id;
    }
    // Returns the text of the one file handed to the launcher and deletes that file. Without
    // exactly one launch with exactly one argument it returns an empty text, so the caller's check
    // fails instead of reading past a list.
    QByteArray opened() {
        if (launcher_.started.size() != 1 || launcher_.started[0].arguments.size() != 1)
            return {};
        QFile file(launcher_.started[0].arguments[0]);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.remove();
        return text;
    }
    RecordingLauncher launcher_;
};

TEST_F(WordProcessor, TheCardShowsMetricWeightsWhileTheGridShowsThem) {
    installWordProcessor();
    installTemplate();
    const std::int64_t pie = addPie();
    // The setting says whether the column is hidden, so "False" shows the weight: "2 lb (1000 g)
    // Potatoes". With "True" the bracket goes and the next row follows as "3  eggs", with two
    // spaces because the empty measure keeps its separator.
    const struct {
        const char* metricHidden;
        const char* golden;
        const char* potatoes;
    } cases[] = {
        {"False", "metric-shown.rtf", "2 lb (1000 g) Potatoes"},
        {"True", nullptr, "2 lb Potatoes\\line 3  eggs"},
    };
    for (const auto& c : cases) {
        setting("RecipesMetricColumn", c.metricHidden);
        frmRecipes& w = open();
        ASSERT_TRUE(w.FindRecipe(int(pie)));
        // opened() accepts a single launch, so the one from the round before has to go first.
        launcher_.started.clear();
        w.SendRecipeToWord();
        const QByteArray card = opened();
        EXPECT_TRUE(card.contains(c.potatoes)) << c.metricHidden;
        if (c.golden) // the whole card once
            expectGolden(QString::fromLatin1(card),
                         QStringLiteral("tests/programs/recipes/word/") + QLatin1String(c.golden));
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(WordProcessor, AMissingTemplateOrUnreadableDatabaseSaysSoAndOpensNothing) {
    installWordProcessor();
    frmRecipes& w = open();
    // The recipe is found while the database can still be read; the later failures then come from
    // sending alone.
    w.FindRecipe(int(addPie()));
    w.SendRecipeToWord();
    // With the template in place, the overwritten database is the one cause left for the second
    // message.
    installTemplate();
    QFile::remove(RecipeDBPath);
    QFile garbage(RecipeDBPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    w.SendRecipeToWord();
    EXPECT_TRUE(launcher_.started.empty());
    // Stops the test here if a message is absent, since the next lines index both.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith(folder_.file("Recipe.rtf") + "\r\n"));
    EXPECT_TRUE(dialogs_.messages[1].prompt.startsWith(RecipeDBPath + "\r\n"));
}

TEST_F(WordProcessor, WithoutAWordProcessorNeitherButtonShows) {
    for (bool installed : {false, true}) {
        // Set before the window opens, so that the buttons are judged on a window that started
        // with this value.
        WordInstalled = installed;
        frmRecipes& w = open();
        EXPECT_EQ(w.cmdWord->isVisible(), installed);
        EXPECT_EQ(w.cmdTips->isVisible(), installed);
    }
    // The flag outlives the windows of the loop, so it goes back to false for whatever runs next.
    WordInstalled = false;
}

TEST_F(WordProcessor, TipsOpenTheShippedFileOrSayItDoesNotExist) {
    installWordProcessor();
    frmRecipes& w = open();
    const QString tips = folder_.file("CookingTips.rtf");
    w.ShowCookingTips();
    EXPECT_TRUE(launcher_.started.empty());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, tips + "\r\nDoes not exist");

    QFile file(tips);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 Tips}");
    file.close();
    w.ShowCookingTips();
    ASSERT_EQ(launcher_.started.size(), 1u);
    EXPECT_EQ(launcher_.started[0].arguments, QStringList{tips});
    // Still the one message from the first call: opening the file that now exists adds none.
    EXPECT_EQ(dialogs_.messages.size(), 1u);
}

} // namespace
