#include "programs/assets/frmAssetStart.h"
#include "programs/assets/frmInventory.h"
#include "shared/dialogs/frmPreview.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The assets program started from a fresh program folder as a user starts
// it; outside programs and sounds are recorded, not run.
class AssetsSmoke : public ::testing::Test {
protected:
    AssetsSmoke() { InstallPreviewWindow(); }
    frmInventory& start() {
        start_.Timer1.setInterval(0);
        EXPECT_TRUE(start_.Form_Load());
        while (!start_.mainWindow() || start_.mainWindow()->tree->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmAssetStart start_;
};

TEST_F(AssetsSmoke, EveryMenuItemButtonAndPageRunsAndTheWindowFits) {
    frmInventory& main = start();
    ASSERT_TRUE(main.isVisible());
    main.showNormal();
    QCoreApplication::processEvents();
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);
    QStringList captionProblems;
    WindowWatchdog watchdog(
        &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
    captionProblems << CaptionsThatDoNotFit(main);

    int run = 0;
    std::vector<QAction*> items;
    collectMenuItems(main.menuBar()->actions(), items);
    for (QAction* item : items) {
        item->trigger();
        EXPECT_TRUE(watchdog.settle()) << item->text().toStdString();
        ++run;
    }
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab) {
        main.TabStrip1->setCurrentIndex(tab);
        for (QAbstractButton* button : main.centralWidget()->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            const QString what = button->objectName() + QLatin1Char(' ') + button->text();
            button->click();
            EXPECT_TRUE(watchdog.settle()) << what.toStdString();
            ASSERT_TRUE(main.isVisible()) << what.toStdString();
            ++run;
        }
    }
    main.GetFilePath();
    EXPECT_TRUE(watchdog.settle());
    EXPECT_GT(run, 40);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.frameGeometry().size(), size);
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    for (const char* window : {"frmCalendar", "frmCalculator", "frmDataPath", "frmAssetsSetup"})
        EXPECT_FALSE(watchdog.windowsSeen.filter(window).isEmpty())
            << window << ": " << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_FALSE(launcher_.opened.empty()); // the item's page
    main.close();
}

} // namespace
