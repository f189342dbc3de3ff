// The recipe menu over 500 recipes, each with its own 3000 x 2000 JPEG
// picture: the first thumbnail pass, the pass on reopening (every thumbnail
// up to date), and the menu opened until its grid's first screen is drawn.

#include "bench/recipes/RecipesBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataGrid.h"
#include "platform/services/ProgramFolder.h"
#include "programs/recipes/RecipeThumbnails.h"
#include "programs/recipes/frmRecipeMenu.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int menuRecipes = 500;

// One program folder with the recipes and their pictures, made once; each
// bench makes it the program's folder.
class MenuFolder {
public:
    MenuFolder() {
        // Has to run before the database is made: the next line takes its path from the
        // RecipeDBPath global, which belongs to whichever folder was last put in use.
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), RecipeDBPath);
        QImage picture(3000, 2000, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(200, 120, 60));
        painter.setBrush(QColor(250, 240, 200));
        painter.drawEllipse(picture.rect().adjusted(300, 300, -300, -300));
        painter.end();
        const QString first = dir_.filePath(QStringLiteral("pictures/cake0.jpg"));
        // Neither QImage::save nor QFile::copy creates a missing directory, so this comes before
        // both.
        QDir().mkpath(dir_.filePath(QStringLiteral("pictures")));
        picture.save(first, "JPG", 90);
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        // One transaction spans all the inserts, so they are committed together instead of row by
        // row.
        db.BeginTrans();
        for (int i = 1; i <= menuRecipes; ++i) {
            const QString file = dir_.filePath(QStringLiteral("pictures/cake%1.jpg").arg(i));
            // The JPEG is encoded once and then copied, which gives each recipe a file path of its
            // own; cake0.jpg is only the source and belongs to no recipe.
            QFile::copy(first, file);
            db.Execute(QStringLiteral("INSERT INTO [Recipe] ([ID],[TITLE],[CATEGORY],[FILENAME]) "
                                      "VALUES (?,?,?,?)"),
                       {dao::Value(i), dao::Value(QStringLiteral("Recipe %1").arg(i)),
                        dao::Value(QStringLiteral("Category %1").arg(i % 20)), dao::Value(file)});
        }
        db.CommitTrans();
        db.Close();
    }
    void use() { UseRecipesFolder(dir_.path()); }
    // Clears both traces of earlier passes, the files and the column that names them. It works on
    // the program's current folder, so use() must have been called last on this object.
    void forgetThumbnails() {
        QDir(programFile(QStringLiteral("Thumbnails"))).removeRecursively();
        dao::Database db = dao::DBEngine::OpenDatabase(RecipeDBPath);
        db.Execute(QStringLiteral("UPDATE [Recipe] SET [THUMBNAIL]=''"));
        db.Close();
    }

private:
    QTemporaryDir dir_;
};

// The folder is built on the first call only, but use() runs on every call, because the globals
// are shared and may point elsewhere by then.
MenuFolder& menuFolder() {
    static MenuFolder made;
    made.use();
    return made;
}

void BM_FirstThumbnailPass(benchmark::State& state) {
    MenuFolder& folder = menuFolder();
    for (auto _ : state) {
        state.PauseTiming();
        folder.forgetThumbnails();
        state.ResumeTiming();
        MakeRecipeThumbnails(RecipeDBPath);
    }
}
BENCHMARK(BM_FirstThumbnailPass)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThumbnailPassOnReopening(benchmark::State& state) {
    menuFolder();
    // This untimed pass makes the thumbnails, so the timed ones find them present even when this
    // bench runs alone or first.
    MakeRecipeThumbnails(RecipeDBPath);
    for (auto _ : state)
        MakeRecipeThumbnails(RecipeDBPath);
}
BENCHMARK(BM_ThumbnailPassOnReopening)->Unit(benchmark::kMillisecond);

// From the menu command to the grid's first screen drawn, thumbnails up to date.
void BM_MenuFirstScreen(benchmark::State& state) {
    menuFolder();
    MakeRecipeThumbnails(RecipeDBPath);
    QString normal = QStringLiteral("False");
    WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), QStringLiteral("RecipesScreen"),
                  normal);
    frmRecipes recipes;
    recipes.Form_Load();
    recipes.show();
    recipes.Timer2_Timer();
    for (auto _ : state) {
        auto* menu = new frmRecipeMenu(recipes);
        menu->Form_Load();
        menu->show();
        // grab() renders the viewport before it returns, so the drawing falls inside the timed
        // part without waiting for a paint event.
        benchmark::DoNotOptimize(menu->grdMenu->view()->viewport()->grab());
        state.PauseTiming();
        menu->close();
        // No event loop runs between rounds, so deletions put off with deleteLater are carried out
        // here, untimed, rather than piling up over the rounds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    recipes.close();
}
BENCHMARK(BM_MenuFirstScreen)->Unit(benchmark::kMillisecond);

} // namespace
