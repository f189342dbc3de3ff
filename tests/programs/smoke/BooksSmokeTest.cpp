#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/dialogs/frmPreview.h"
#include "tests/programs/smoke/CatalogueWindowSmoke.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The books program started from a fresh program folder as a user starts
// it; outside programs and sounds are recorded, not run.
class BooksSmoke : public ::testing::Test {
protected:
    BooksSmoke() { InstallPreviewWindow(); }
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmCatalogueStart start_{QStringLiteral("K")};
};

TEST_F(BooksSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmBooks& main = StartCatalogueProgram(start_, &frmCatalogueStart::booksWindow);
    ASSERT_TRUE(main.isVisible());
    main.showNormal();
    QCoreApplication::processEvents();
    WindowWatchdog watchdog(&main, [](QWidget&) {});

    ASSERT_NO_FATAL_FAILURE(
        WalkCatalogueWindow(main, watchdog, folder_,
                            {"frmCalendar", "frmCalculator", "frmBooksDataPath", "frmBooksSetup"}));
    main.close();
}

} // namespace
