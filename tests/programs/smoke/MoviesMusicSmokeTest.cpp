/*
 * Drives one start form class, with the code U for music or V for movies, and checks the main
 * window it opens. The two walk tests share a helper that starts the program, puts a watchdog over
 * its main window and passes the names of the windows expected along the way. The grid test skips
 * that helper and types rows into the tracks grid instead.
 */
#include "programs/catalogues/frmCatalogueStart.h"
#include "programs/catalogues/frmMovies.h"
#include "programs/catalogues/frmMusic.h"
#include "shared/dialogs/frmPreview.h"
#include "tests/programs/smoke/CatalogueWindowSmoke.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The movies or music program started from a fresh program folder as a
// user starts it; outside programs and sounds are recorded, not run.
class MoviesMusicSmoke : public ::testing::Test {
protected:
    MoviesMusicSmoke() { InstallPreviewWindow(); }

    template <class Window>
    void walk(const char* code, Window* (frmCatalogueStart::*window)() const,
              const std::vector<const char*>& windows) {
        // The main window is reached through this local form, so it is used only inside this call.
        frmCatalogueStart start{QLatin1String(code)};
        Window& main = StartCatalogueProgram(start, window);
        ASSERT_TRUE(main.isVisible());
        main.showNormal();
        QCoreApplication::processEvents();
        WindowWatchdog watchdog(&main, [](QWidget&) {});
        // A fatal failure inside the called function would end only that function; the macro makes
        // this one return too.
        ASSERT_NO_FATAL_FAILURE(WalkCatalogueWindow(main, watchdog, folder_, windows));
        main.close();
    }

    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
};

TEST_F(MoviesMusicSmoke, EveryMenuItemButtonAndTabOfTheMoviesWindowRunsAndItFits) {
    walk("V", &frmCatalogueStart::moviesWindow,
         {"frmCalendar", "frmCalculator", "frmMovieDataPath", "frmMoviesSetup"});
}

TEST_F(MoviesMusicSmoke, EveryMenuItemButtonAndTabOfTheMusicWindowRunsAndItFits) {
    // Written and closed before the walk, so the text is on disk when the program starts.
    QFile info(folder_.file("INFOMUSIC.RTF")); // the music window's own information
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write("{\\rtf1 Music}");
    info.close();
    walk("U", &frmCatalogueStart::musicWindow,
         {"frmCalendar", "frmCalculator", "frmMusicDataPath", "frmMusicSetup", "frmMusicInfo"});
}

TEST_F(MoviesMusicSmoke, TheTracksGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmCatalogueStart start{QStringLiteral("U")};
    frmMusic& main = StartCatalogueProgram(start, &frmCatalogueStart::musicWindow);
    QStringList typed = TypeNewRowsInEveryGrid(main, main.TabStrip1);
    // Sorted so that the comparison does not depend on the order in which the grids are found.
    typed.sort();
    EXPECT_EQ(typed, QStringList({"grdTracks"}));
    main.close();
}

} // namespace
