/*
 * Puts the health program through its menus, tabs, album, picture and toolbar in one test, and
 * types rows into its grids in another. Both press cmdNew before the part that needs a person on
 * view. In the first test the watchdog must settle after each command, while caption problems and
 * the command count add up for the checks at the end.
 */
#include "platform/forms/Twips.h"
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthStart.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The health program started from a fresh program folder as a user starts
// it; outside programs and sounds are recorded, not run.
class HealthSmoke : public ::testing::Test {
protected:
    HealthSmoke() { InstallPreviewWindow(); }
    // Waits until the main window exists and its Timer3 has stopped, handling events in slices of
    // about 10 ms. Qt timers fire only through these events, so a plain sleep would wait for ever.
    frmHealth& start() {
        EXPECT_TRUE(start_.Form_Load());
        while (!start_.mainWindow() || start_.mainWindow()->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }
    // Members are destroyed in reverse order, so start_ goes while the folder and the recorders
    // still exist.
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmHealthStart start_;
};

TEST_F(HealthSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmHealth& main = start();
    ASSERT_TRUE(main.isVisible());
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);
    QStringList captionProblems;
    WindowWatchdog watchdog(
        &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
    captionProblems << CaptionsThatDoNotFit(main);

    int run = 0;
    std::vector<QAction*> items;
    // One level deep: each entry of the bar must hold a menu, and an item with a submenu is
    // triggered itself, without its entries.
    for (QAction* menu : main.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                items.push_back(item);
    for (QAction* item : items) {
        item->trigger();
        EXPECT_TRUE(watchdog.settle()) << item->text().toStdString();
        ++run;
    }
    // Every button on every tab, the new person first so there is one to show.
    main.cmdNew->click();
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab) {
        // The tab is chosen first, because isVisible is false for buttons on a page not showing. A
        // button that shows on several tabs is clicked once on each.
        main.TabStrip1->setCurrentIndex(tab);
        for (QPushButton* button : main.centralWidget()->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            button->click();
            EXPECT_TRUE(watchdog.settle()) << button->objectName().toStdString();
            // Fatal, unlike the check before it: with the main window gone, later clicks would
            // prove nothing.
            ASSERT_TRUE(main.isVisible()) << button->objectName().toStdString();
            ++run;
        }
    }
    // The album: a slot's picture dialog, which makes the person's album row,
    // then the slide show over it and the person's own picture.
    main.TabStrip1->setCurrentIndex(4);
    QTest::mouseClick(main.picPictures->imgOther[9], Qt::LeftButton);
    EXPECT_TRUE(watchdog.settle());
    main.cmdSlideShow->click();
    EXPECT_TRUE(watchdog.settle());
    QTest::mouseClick(main.picImage, Qt::LeftButton);
    EXPECT_TRUE(watchdog.settle());
    // The slot, the slide show and the person's picture are counted by hand, being outside the
    // loops.
    run += 3;
    for (QAction* button : main.TB->actions())
        if (!button->isSeparator() && button->isEnabled()) {
            button->trigger();
            EXPECT_TRUE(watchdog.settle());
            ++run;
        }
    EXPECT_GT(run, 40);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.frameGeometry().size(), size);
    EXPECT_EQ(errorLogText(folder_).toStdString(), "") << "an error escaped a handler";
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    // A command that quietly opens nothing still settles, so the windows are asked for by name.
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmCalendar").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmHealthSetup").size() > 0);
    for (const char* window : {"frmHealthMeal", "frmHealthDataPath", "frmThumbs", "frmPreview"})
        EXPECT_TRUE(watchdog.windowsSeen.filter(window).size() > 0) << window;
    main.close();
}

TEST_F(HealthSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmHealth& main = start();
    // A new person first: with no one on view the grids take no rows.
    main.cmdNew->click();
    main.txtName->setText(QStringLiteral("Smoke Person"));
    main.cmdUpdate->click();
    QStringList typed = TypeNewRowsInEveryGrid(main, main.TabStrip1);
    // Sorting frees the check from the order in which the grids were visited; a name added to the
    // expected list must go in its alphabetical place.
    typed.sort();
    EXPECT_EQ(typed, QStringList({"grdInjections", "grdVisits", "grdWeight"}));
    main.close();
}

} // namespace
