/*
 * Writes recipes as the web page Recipe.HTML in the program folder, first straight from a request
 * and then through the View button of the recipe window. The golden cases start from one complete
 * request and change a few fields, so a difference in the page points to those fields. The window
 * test goes the whole way from database row to page to launcher, and ends with a page that cannot
 * be written.
 */
#include "programs/recipes/RecipePage.h"

#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "tests/support/Golden.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>

namespace {

class RecipePage : public RecipesFixture {
protected:
    QString picture(const QString& name) {
        const QString path = folder_.file(name);
        QImage(40, 30, QImage::Format_RGB32).save(path, "JPG");
        return path;
    }
    RecipePageRequest request() {
        RecipePageRequest r;
        r.title = "Apple Pie";
        r.category = "Desserts";
        r.source = "Nan";
        r.ingredients = {{"2", "cups", "Flour", "sifted"}, {"", "", "Apples", ""}};
        r.method = "Mix.\r\nBake.";
        return r;
    }
    void expectPage(const RecipePageRequest& r, const QString& golden) {
        WriteRecipePage(r);
        expectGolden(neutralFileText(folder_.path(), QStringLiteral("Recipe.HTML")),
                     QStringLiteral("tests/programs/recipes/page/") + golden);
    }
};

TEST_F(RecipePage, PagesMatchTheirGoldens) {
    const struct {
        const char* golden;
        std::function<void(RecipePageRequest&)> change;
    } cases[] = {
        // A tenth of the fitted size, halves to even.
        {"own-picture.html",
         [this](RecipePageRequest& r) {
             r.pictureFile = picture("pie.jpg");
             // Taken as they stand, a tenth of these is 272.5 and 181.5. Halves to even gives 272
             // and 182, where plain rounding up would give 273 and 182, so the width tells the two
             // rules apart.
             r.pictureWidth = 2725;
             r.pictureHeight = 1815;
         }},
        {"default-picture.html",
         [this](RecipePageRequest& r) {
             r.pictureFile = picture("DefaultL.jpg");
             r.pictureWidth = 2000;
         }},
        {"missing-picture-no-ingredients.html",
         [this](RecipePageRequest& r) {
             // The path is named but no file is made there, and the same case empties the
             // ingredient list.
             r.pictureFile = folder_.file("gone.jpg");
             r.ingredients.clear();
         }},
        // A final break adds no line; two in a row give one empty line.
        {"method-breaks.html", [](RecipePageRequest& r) { r.method = "One\r\n\r\nTwo\r\n"; }},
        {"marked-title.html",
         [](RecipePageRequest& r) {
             // The title mixes characters that mean something in HTML with letters inside and
             // outside Latin-1, so both the escaping and the encoding show in the golden.
             r.title = QString::fromUtf8("Fish & <Chips> é € ✓");
             r.source = "A \"quoted\" source";
         }},
    };
    for (const auto& c : cases) {
        // A fresh request for each case keeps one case's changes out of the next.
        RecipePageRequest r = request();
        c.change(r);
        expectPage(r, c.golden);
    }
}

TEST_F(RecipePage, ViewWritesTheRecipeOnViewAgainAndOpensItOrSaysWhyNot) {
    createDatabase();
    const std::int64_t id = addRecipe({{"TITLE", "Zucchini Soup"}, {"CATEGORY", "Soups"}});
    addIngredient(id, "Zucchini");
    RecordingLauncher launcher;
    setting("RecipesScreen", "False");
    frmRecipes w;
    w.Form_Load();
    w.show();
    // The timer's handler is called directly, so the test need not wait for the timer to fire.
    w.Timer2_Timer();
    ASSERT_TRUE(w.FindRecipe(static_cast<int>(id)));
    const QString page = folder_.file("Recipe.HTML");
    // With any earlier page gone, the file read below must come from the clicks.
    QFile::remove(page);
    w.cmdView->click();
    // The new title is typed into the box with no save in between, and the second click still has
    // to put it on the page.
    w.txtTitle->setText("Zucchini Soup II");
    w.cmdView->click();
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[1].toLocalFile(), page);
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\r\nZucchini Soup II\r\n"));
    // The ingredient has a name but no amount or measure. Their separating spaces are written all
    // the same, which leaves three spaces between the dash and the name.
    EXPECT_TRUE(text.contains(" - "
                              " "
                              " "
                              "Zucchini "
                              "</address> <address>\r\n"));
    // One heading after two views means that the second page replaced the first and was not added
    // to it.
    EXPECT_EQ(text.count("RECIPES"), 1);
    file.close();

    // A page that cannot be written: a message naming it, nothing opened.
    QFile::remove(page);
    // A folder with the page's own name makes opening the file for writing fail.
    ASSERT_TRUE(QDir().mkdir(page));
    w.cmdView->click();
    // Still the two pages from before, so the third click opened nothing.
    EXPECT_EQ(launcher.opened.size(), 2u);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains("Recipe.HTML"));
}

} // namespace
