/*
 * Drives the assets program through its menus, buttons and pages with StartCatalogueProgram and
 * WalkCatalogueWindow, which the books test shares. The fixture supplies the folder, the recorders
 * and the start form; the test adds a watchdog that measures the captions of the windows handed to
 * it. Caption problems gather in one list and are judged after the walk.
 */
#include "programs/assets/frmAssetStart.h"
#include "programs/assets/frmInventory.h"
#include "shared/dialogs/frmPreview.h"
#include "tests/programs/smoke/CatalogueWindowSmoke.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The assets program started from a fresh program folder as a user starts
// it; outside programs and sounds are recorded, not run.
class AssetsSmoke : public ::testing::Test {
protected:
    AssetsSmoke() { InstallPreviewWindow(); }
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmAssetStart start_;
};

TEST_F(AssetsSmoke, EveryMenuItemButtonAndPageRunsAndTheWindowFits) {
    frmInventory& main = StartCatalogueProgram(start_, &frmAssetStart::mainWindow);
    ASSERT_TRUE(main.isVisible());
    main.showNormal();
    QCoreApplication::processEvents();
    QStringList captionProblems;
    WindowWatchdog watchdog(
        &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
    captionProblems << CaptionsThatDoNotFit(main);

    // An ASSERT inside the walk returns only from the walk, so this wrapper is what ends the test
    // there too.
    ASSERT_NO_FATAL_FAILURE(
        WalkCatalogueWindow(main, watchdog, folder_,
                            {"frmCalendar", "frmCalculator", "frmDataPath", "frmAssetsSetup"}));
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    EXPECT_FALSE(launcher_.opened.empty()); // the item's page
    main.close();
}

} // namespace
