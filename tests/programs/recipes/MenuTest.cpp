// The recipe menu and its thumbnails: the thumbnail sizes and names, the
// thumbnail pass over the database, and the menu window's order, search,
// choice and layout.

#include "tests/programs/recipes/RecipesFixture.h"

#include "platform/forms/DataGrid.h"
#include "platform/vb/VbError.h"
#include "programs/recipes/RecipeThumbnails.h"
#include "programs/recipes/frmRecipeMenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The longer side becomes 100 and the other is rounded to the nearest pixel: 300x900 gives 300 ×
// 100 / 900 = 33.3, so 33, and 3000x2000 gives 66.7, so 67. A picture with a zero side gives an
// invalid QSize.
TEST(RecipeThumbnails, SizesKeepTheProportionsWithTheLongerSideAHundred) {
    const std::pair<QSize, QSize> cases[] = {
        {{400, 300}, {100, 75}}, {{300, 400}, {75, 100}},   {{250, 250}, {100, 100}},
        {{300, 900}, {33, 100}}, {{3000, 2000}, {100, 67}}, {{0, 10}, {}},
    };
    for (const auto& [picture, thumbnail] : cases)
        EXPECT_EQ(ThumbnailSize(picture), thumbnail) << picture.width() << "x" << picture.height();
}

// Works on the database and files without opening a window. The program folder is pointed at the
// test's own folder, which is where the thumbnail names then lead.
class Thumbnails : public RecipesFixture {
protected:
    Thumbnails() {
        setProgramFolder(folder_.path());
        createDatabase();
    }
    // Writes a real JPEG in one plain colour and returns its full path. Missing folders are made
    // first, so two pictures can share a file name in different folders.
    QString picture(const QString& relative, QSize size, QColor colour = Qt::red) {
        const QString path = folder_.file(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QString thumbnailOf(std::int64_t id) { return stored(id, "THUMBNAIL").toString(); }
};

// A name is T, the id, an underscore, the picture's file name up to its last dot, and .bmp. So
// my.cake.jpeg keeps "my.cake", and ".." loses its last dot and gives "T8_..bmp". Folder parts are
// dropped with either kind of slash, so "../../etc/passwd.jpg" still gives a name inside the
// thumbnail folder. None of these pictures has to exist.
TEST_F(Thumbnails, NamesAreTheRecipesOwnInsideTheThumbnailFolder) {
    const QString folder = folder_.file("Thumbnails/Recipes/");
    const struct {
        int id;
        const char* picture;
        const char* name;
    } cases[] = {
        {5, "/pictures/my.cake.jpeg", "T5_my.cake.bmp"},
        {6, "C:\\pictures\\cake.jpg", "T6_cake.bmp"},
        {7, "/pictures/bread", "T7_bread.bmp"},
        {8, "/pictures/..", "T8_..bmp"},
        {9, "../../etc/passwd.jpg", "T9_passwd.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getTargetFileName(c.id, c.picture), folder + c.name) << c.picture;
}

TEST_F(Thumbnails, ThePassMakesEachRecipesThumbnailAndKeepsWhatItCannotRemake) {
    const std::int64_t wide = addRecipe({{"TITLE", "Wide"}});
    const std::int64_t cakeA = addRecipe({{"TITLE", "Cake A"}});
    const std::int64_t cakeB = addRecipe({{"TITLE", "Cake B"}});
    const std::int64_t gone = addRecipe({{"TITLE", "Gone"}});
    const std::int64_t broken = addRecipe({{"TITLE", "Broken"}});
    const std::int64_t none = addRecipe({{"TITLE", "None"}});
    // Writes the picture path and the old thumbnail straight into the row, and closes the database
    // again before the thumbnail pass opens it.
    const auto setPicture = [this](std::int64_t id, const QString& file, const QString& thumb) {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        db.Execute("UPDATE [RECIPE] SET [FILENAME]=?, [THUMBNAIL]=? WHERE [ID]=?",
                   {file, thumb, dao::Value(id)});
        db.Close();
    };
    setPicture(wide, picture("a/wide.jpg", {400, 300}), "");
    // Both cakes are called cake.jpg, in folders a and b. Only the id in the thumbnail's name
    // keeps the second from overwriting the first.
    setPicture(cakeA, picture("a/cake.jpg", {300, 900}, Qt::red), "");
    setPicture(cakeB, picture("b/cake.jpg", {300, 400}, Qt::blue), "");
    // This path is never written, so the picture is missing. The broken one below does exist but
    // cannot be decoded; both rows must keep their old thumbnail text.
    setPicture(gone, folder_.file("a/gone.jpg"), "old-gone.bmp");
    QFile text(folder_.file("a/broken.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    setPicture(broken, folder_.file("a/broken.jpg"), "old-broken.bmp");

    MakeRecipeThumbnails(RecipeDBPath);
    const struct {
        std::int64_t id;
        QSize size; // empty: the row keeps its thumbnail
        const char* kept;
    } cases[] = {
        {wide, {100, 75}, ""},      {cakeA, {33, 100}, ""},         {cakeB, {75, 100}, ""},
        {gone, {}, "old-gone.bmp"}, {broken, {}, "old-broken.bmp"}, {none, {}, ""},
    };
    for (const auto& c : cases) {
        // An empty size marks a row the pass must leave as it was, so only the stored text is
        // compared and no file is loaded.
        if (c.size.isEmpty()) {
            EXPECT_EQ(thumbnailOf(c.id), c.kept) << c.id;
            continue;
        }
        EXPECT_EQ(thumbnailOf(c.id),
                  getTargetFileName(int(c.id), stored(c.id, "FILENAME").toString()));
        EXPECT_EQ(QImage(thumbnailOf(c.id), "BMP").size(), c.size) << c.id;
    }
    // The two cakes keep their own colours.
    EXPECT_GT(QImage(thumbnailOf(cakeA)).pixelColor(10, 50).red(), 200);
    // Pixel (10, 50) lies inside both thumbnails, the narrower being 33x100. The limit of 200
    // instead of 255 leaves room for what JPEG does to a plain colour.
    EXPECT_GT(QImage(thumbnailOf(cakeB)).pixelColor(10, 50).blue(), 200);

    // A thumbnail newer than its picture stays; a changed picture is made again.
    QImage(1, 1, QImage::Format_RGB32).save(thumbnailOf(wide), "BMP");
    // The 1x1 image just saved over the thumbnail is a marker: it is newer than the picture, so it
    // survives this pass unless the pass makes the thumbnail again.
    MakeRecipeThumbnails(RecipeDBPath);
    EXPECT_EQ(QImage(thumbnailOf(wide)).size(), QSize(1, 1));
    QFile changed(stored(wide, "FILENAME").toString());
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // The picture's time is set a minute ahead, so it is later than the thumbnail's even when both
    // were written within the same second. setFileTime() needs an open file, hence the open()
    // before it.
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
    changed.close();
    MakeRecipeThumbnails(RecipeDBPath);
    EXPECT_EQ(QImage(thumbnailOf(wide)).size(), QSize(100, 75));

    // Loading a broken picture directly throws, whereas the pass above met the same file, kept the
    // row's old thumbnail and went on.
    EXPECT_THROW(LoadThumbnail(folder_.file("a/broken.jpg")), VbError);
}

// A palette picture is made smaller in full colour: red and blue stripes
// blend into purple, where a two-colour thumbnail could only dither them.
TEST_F(Thumbnails, APalettePictureGivesAFullColourThumbnail) {
    // Format_Mono stores one bit per pixel as an index into the two-colour table, so x % 2 gives
    // red and blue columns one pixel wide. PNG keeps them exact, where JPEG would blur them before
    // the pass began.
    QImage stripes(400, 300, QImage::Format_Mono);
    stripes.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2);
    const QString path = folder_.file("stripes.png");
    ASSERT_TRUE(stripes.save(path, "PNG"));
    const std::int64_t id = addRecipe({{"TITLE", "Stripes"}});
    dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
    db.Execute("UPDATE [RECIPE] SET [FILENAME]=? WHERE [ID]=?", {path, dao::Value(id)});
    db.Close();
    MakeRecipeThumbnails(RecipeDBPath);
    const QImage thumbnail(thumbnailOf(id), "BMP");
    ASSERT_EQ(thumbnail.size(), QSize(100, 75));
    EXPECT_GE(thumbnail.depth(), 24);
    // From 400 to 100 pixels, one thumbnail pixel covers about four columns, two red and two blue,
    // so each channel averages near 127. Picking single pixels would leave one channel at 0, below
    // the limit of 64.
    const QColor middle = thumbnail.pixelColor(50, 37);
    EXPECT_GT(middle.red(), 64) << middle.name().toStdString();
    EXPECT_GT(middle.blue(), 64) << middle.name().toStdString();
}

class RecipeMenu : public RecipesWindowFixture {
protected:
    // Looks through the application's top-level windows and returns nullptr if no menu shows. The
    // visibility test passes over a closed menu that still awaits deletion.
    frmRecipeMenu* menu() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmRecipeMenu*>(window); found && found->isVisible())
                return found;
        return nullptr;
    }
    // Each visible menu adds 1, as the bool converts to an int, so a second menu opened by mistake
    // would be counted.
    int menusOpen() {
        int n = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            n += qobject_cast<frmRecipeMenu*>(window) && window->isVisible();
        return n;
    }
    // Asks the grid for rows up to 1000 before it reads rowCount(), so rows not yet fetched are
    // not left out.
    QStringList column(frmRecipeMenu& m, int index) {
        m.grdMenu->fetchTo(1000);
        QStringList texts;
        for (int row = 0; row < m.grdMenu->rowCount(); ++row)
            texts << m.grdMenu->cellText(row, index);
        return texts;
    }
    QString currentTitle(frmRecipeMenu& m) {
        return m.grdMenu->cellText(m.grdMenu->currentRow(), 2);
    }
    // A window's deferred deletion waits for the event loop, which does not run here by itself, so
    // the pending events are sent by hand. The reference must not be used after this call.
    void closeMenu(frmRecipeMenu& m) {
        m.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(RecipeMenu, ListsByCategoryThenTitleAndSearchesTitles) {
    addRecipe({{"TITLE", "Scones"}, {"CATEGORY", "Baking"}});
    addRecipe({{"TITLE", "Mum`s Pie"}, {"CATEGORY", ""}});
    addRecipe({{"TITLE", "Apple Pie"}, {"CATEGORY", "Baking"}});
    addRecipe({{"TITLE", "Broth"}});
    frmRecipes& w = open();
    w.ShowRecipeMenu();
    w.ShowRecipeMenu(); // one menu at a time
    EXPECT_EQ(menusOpen(), 1);
    frmRecipeMenu& m = *menu();
    // Recipes without a category come first, sorted by title among themselves, then the Baking
    // ones: Apple Pie before Scones.
    EXPECT_EQ(column(m, 2), QStringList({"Broth", "Mum`s Pie", "Apple Pie", "Scones"}));
    EXPECT_EQ(column(m, 1), QStringList({" ", " ", " ", " "}));
    EXPECT_FALSE(m.cmdNext->isEnabled());

    const struct {
        const char* typed;
        const char* box;
        const char* found;
    } cases[] = {{"PIE", "PIE", "Mum`s Pie"},
                 {"mum's", "mum`s", "Mum`s Pie"},
                 {"sCo", "sCo", "Scones"},
                 {"p*e", "p*e", "Mum`s Pie"},
                 {"[ab]pp", "[ab]pp", "Apple Pie"}};
    // A search ignores case, matches anywhere in the title and stops at the first hit in list
    // order, so "PIE" finds Mum`s Pie before Apple Pie. A typed apostrophe becomes a back-quote,
    // as titles hold it. Patterns work too: "p*e" matches "Pie", and "[ab]pp" matches the "App" of
    // Apple.
    for (const auto& c : cases) {
        m.txtSearch->clear();
        QTest::keyClicks(m.txtSearch, c.typed);
        EXPECT_EQ(m.txtSearch->text(), c.box);
        EXPECT_EQ(currentTitle(m), c.found) << c.typed;
        EXPECT_TRUE(m.cmdNext->isEnabled());
    }
    m.txtSearch->setText("pie");
    // Two titles hold "pie", so Next goes from Mum`s Pie down to Apple Pie and Previous goes back
    // up.
    m.cmdNext->click();
    EXPECT_EQ(currentTitle(m), "Apple Pie");
    m.cmdPrevious->click();
    EXPECT_EQ(currentTitle(m), "Mum`s Pie");
    m.txtSearch->clear();
    EXPECT_FALSE(m.cmdNext->isEnabled());
    EXPECT_FALSE(m.cmdPrevious->isEnabled());
    closeMenu(m);
}

TEST_F(RecipeMenu, AChoiceMovesTheRecipeWindowAndCloses) {
    addRecipe({{"TITLE", "Scones"}, {"CATEGORY", "Baking"}});
    const std::int64_t broth = addRecipe({{"TITLE", "Broth"}});
    frmRecipes& w = open();
    for (bool byEnter : {false, true}) {
        // Moves the window off Broth before each pass. Without this the second pass would start on
        // the recipe it is meant to find, and the check would prove nothing.
        w.FindRecipe(1);
        w.ShowRecipeMenu();
        frmRecipeMenu& m = *menu();
        QTest::keyClicks(m.txtSearch, "broth");
        if (byEnter)
            QTest::keyClick(m.grdMenu->view(), Qt::Key_Return);
        else
            Q_EMIT m.grdMenu->DblClick();
        // Carries out any deletion the closing menu has asked for, before the open menus are
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w.currentId(), broth);
        EXPECT_EQ(menusOpen(), 0);
    }
}

TEST_F(RecipeMenu, TheLayoutIsSavedOnlyByItsButtonAndNewPicturesShowOnReopening) {
    const std::int64_t scones = addRecipe({{"TITLE", "Scones"}});
    frmRecipes& w = open();
    const auto openMenu = [&]() -> frmRecipeMenu& {
        w.ShowRecipeMenu();
        return *menu();
    };
    frmRecipeMenu& first = openMenu();
    // The width at first opening is the yardstick: the second menu must return to it, as the first
    // is closed without its layout button.
    const int designed = first.grdMenu->view()->columnWidth(2);
    EXPECT_EQ(column(first, 6), QStringList({""}));
    first.grdMenu->view()->setColumnWidth(2, designed + 40);
    closeMenu(first);

    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.save(folder_.file("scones.jpg"), "JPG");
    {
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // The picture is added with the menu closed and the recipe window still open, so the next
        // opening has to make the thumbnail and read the row again.
        db.Execute("UPDATE [RECIPE] SET [FILENAME]=? WHERE [ID]=?",
                   {folder_.file("scones.jpg"), dao::Value(scones)});
        db.Close();
    }
    frmRecipeMenu& second = openMenu();
    EXPECT_EQ(second.grdMenu->view()->columnWidth(2), designed);
    // The bare file name is enough here, since the thumbnail's name uses only the id and the last
    // part of the path.
    EXPECT_EQ(column(second, 6), QStringList({getTargetFileName(int(scones), "scones.jpg")}));
    second.grdMenu->view()->setColumnWidth(2, designed + 40);
    // The same 40 pixels as before, but this time the button stores them, so the third menu opens
    // at the wider size.
    second.cmdLayout->click();
    closeMenu(second);
    frmRecipeMenu& third = openMenu();
    EXPECT_EQ(third.grdMenu->view()->columnWidth(2), designed + 40);
    closeMenu(third);
}

} // namespace
