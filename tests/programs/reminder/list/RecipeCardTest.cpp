/*
 * Checks the recipe card from the text of one ingredient line up to the RTF document handed to a
 * word processor. The fixture builds a new recipe file with one recipe and five ingredient rows;
 * the tests fill the template from it, either directly through FillRecipeCard or through
 * SendRecipeCard, whose program starts the recording launcher keeps. Template and golden document
 * come from the source tree that VELMO_SOURCE_DIR names.
 */
#include "shared/reports/RecipeCard.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/WordDocument.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "tests/programs/reminder/HubFixture.h"

#include <QFile>
#include <QImage>

namespace {

QString sourceFile(const QString& relative) {
    return qEnvironmentVariable("VELMO_SOURCE_DIR") + u'/' + relative;
}

TEST(RecipeCardLines, SplitAndJoin) {
    // Half of the lines go to the first column, and a half rounds to the even neighbour: 3 lines
    // give 1.5 and so 2, 5 give 2.5 and also 2, 7 give 3.5 and so 4.
    const std::pair<int, int> splits[] = {{0, 0}, {1, 0}, {3, 2}, {5, 2}, {6, 3}, {7, 4}, {9, 4}};
    for (const auto& [n, first] : splits)
        EXPECT_EQ(FirstColumnLines(n), first) << n;
    // An empty measure still leaves its blank, hence two blanks before "flour".
    EXPECT_EQ(IngredientLine("2", "", "flour", ""), "2  flour");
    EXPECT_EQ(IngredientLine(" 1 ", "cup ", " milk", " warm "), "1 cup milk warm");
    EXPECT_EQ(IngredientLine("", "", "", ""), "");
    EXPECT_EQ(IngredientLine("2", "lb", "Potatoes", "", "1000 g"), "2 lb (1000 g) Potatoes");
    EXPECT_EQ(IngredientLine("3", "", "eggs", "", " "), "3  eggs");
}

class RecipeCard : public HubFixture {
protected:
    void SetUp() override {
        RecipeDBPath = SuitePaths[SuiteFile::Recipe];
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), RecipeDBPath));
        db_ = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // Braces and the backslash are RTF control characters and é lies outside ASCII, so this
        // title shows whether text is escaped.
        db_.Execute("INSERT INTO [RECIPE] ([TITLE],[SOURCE],[PREHEATTIME],[PREPTIME],[COOKTIME],"
                    "[YIELD],[METHOD]) VALUES (?,?,?,?,?,?,?)",
                    {" Pie {best} \\ café", "Gran ", "180C", "20 min", "1 hr", "6",
                     "  Mix well.\r\nBake.  "});
        const char* rows[][4] = {{"2", "", "flour", ""},
                                 {"1", "cup", "milk", "warm"},
                                 {"", "", "", ""},
                                 {"3", "", "eggs", ""},
                                 {"1", "pinch", "salt", ""}};
        for (const auto& r : rows)
            db_.Execute("INSERT INTO [INGREDIENTS] ([ID],[AMOUNT],[MEASURE],[INGREDIENT],[OTHER]) "
                        "VALUES (1,?,?,?,?)",
                        {r[0], r[1], r[2], r[3]});
    }
    void TearDown() override { db_.Close(); }
    WordDocument card() {
        return WordDocument::fromTemplate(sourceFile("assets/files/Recipe.rtf"));
    }
    void installTemplate() {
        ASSERT_TRUE(QFile::copy(sourceFile("assets/files/Recipe.rtf"), folder_.file("Recipe.rtf")));
    }
    void installWordProcessor() { ASSERT_TRUE(folder_.addProgram("lowriter")); }

    dao::Database db_;
    RecordingLauncher launcher_;
};

TEST_F(RecipeCard, MatchesTheGoldenDocument) {
    WordDocument document = card();
    FillRecipeCard(document, RecipeCardFromDatabase(db_, 1, folder_.file("no-such-picture.jpg")));
    EXPECT_TRUE(document.Shapes.empty());
    const QString golden = sourceFile("tests/programs/reminder/fixtures/RecipeCard.rtf");
    // With the variable set to 1 the golden file is rewritten first. It closes at the end of this
    // block, so the comparison below reads the new contents and passes.
    if (qEnvironmentVariableIntValue("VELMO_UPDATE_GOLDEN") == 1) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(document.toRtf());
    }
    QFile expected(golden);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(document.toRtf().toStdString(), expected.readAll().toStdString());
}

TEST_F(RecipeCard, APictureOnlyWhenItsFileExists) {
    QImage(40, 30, QImage::Format_RGB32).save(folder_.file("pie.png"));
    WordDocument document = card();
    FillRecipeCard(document, RecipeCardFromDatabase(db_, 1, folder_.file("pie.png")));
    ASSERT_EQ(document.Shapes.size(), 1u);
    // The size does not keep the picture's 40 to 30 shape. In twips it is 115.2 * 20 = 2304 and
    // 92.16 * 20 = 1843.2, written as 1843.
    EXPECT_DOUBLE_EQ(document.Shapes[0].Width, 115.2);
    EXPECT_DOUBLE_EQ(document.Shapes[0].Height, 92.16);
    EXPECT_TRUE(document.toRtf().contains("\\pngblip\\picwgoal2304\\pichgoal1843"));
}

TEST_F(RecipeCard, NothingIsWrittenOrOpenedWhenAStepFails) {
    // Installed first, so that a missing program cannot be the reason why nothing starts below.
    installWordProcessor();
    SendRecipeCard(1, QString()); // no template
    EXPECT_TRUE(launcher_.started.empty());
    installTemplate();
    SendRecipeCard(99, QString()); // no such recipe
    EXPECT_TRUE(launcher_.started.empty());
    WordDocument document = card();
    EXPECT_THROW(document.setBookmarkText("Nowhere", "x"), VbError);
    EXPECT_THROW(document.cellInsertAfter(3, 1, 1, "x"), VbError);

    SendRecipeCard(1, QString());
    ASSERT_EQ(launcher_.started.size(), 1u);
    const QStringList arguments = launcher_.started[0].arguments;
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_TRUE(arguments[0].endsWith(".rtf"));
    QFile written(arguments[0]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Pie \\{best\\}"));
    // Neither the group nor other users may read the written card.
    EXPECT_EQ(written.permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    written.remove();
}

} // namespace
