#pragma once

// The walk of a record program's main window that the smoke tests share:
// every menu item, then on every tab every button that shows and is enabled,
// then every button of the rich-text toolbar, each under the watchdog.

#include "shared/dialogs/frmPreview.h"
#include "shared/library/basVelmo.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/shared/pictures/PictureDoubles.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <functional>
#include <vector>

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>

#include <gtest/gtest.h>

// Every menu item a user can choose, each under the watchdog; the number
// run.
inline int PressEveryMenuItem(QMainWindow& main, WindowWatchdog& watchdog) {
    int run = 0;
    std::vector<QAction*> items;
    collectMenuItems(main.menuBar()->actions(), items);
    for (QAction* item : items) {
        item->trigger();
        EXPECT_TRUE(watchdog.settle()) << item->text().toStdString();
        ++run;
    }
    return run;
}

// The number of commands run.
inline int PressEveryCommand(QMainWindow& main, QTabBar& tabs, QToolBar& toolbar,
                             WindowWatchdog& watchdog) {
    int run = PressEveryMenuItem(main, watchdog);
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        for (QPushButton* button : main.centralWidget()->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            button->click();
            EXPECT_TRUE(watchdog.settle()) << button->objectName().toStdString();
            EXPECT_TRUE(main.isVisible()) << button->objectName().toStdString();
            ++run;
        }
    }
    for (QAction* button : toolbar.actions())
        if (!button->isSeparator() && button->isEnabled()) {
            button->trigger();
            EXPECT_TRUE(watchdog.settle());
            ++run;
        }
    return run;
}

// The program started from a fresh program folder as a user starts it, the
// main window's timer run; outside programs and sounds are recorded, not run.
template <class Start, class Window> class RecordProgramSmoke : public ::testing::Test {
protected:
    Window& start() {
        EXPECT_TRUE(start_.Form_Load());
        while (!start_.mainWindow() || loading(*start_.mainWindow()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }
    // Every command of the started window, then the extra ones, each under the
    // watchdog: the window fits the screen and keeps its size, no error
    // reaches the log and every caption fits. The windows seen.
    QStringList pressEverything(Window& main, const std::vector<std::function<void()>>& extras) {
        const QSize size = main.frameGeometry().size();
        EXPECT_LE(size.width(), 1366);
        EXPECT_LE(size.height(), 768);
        QStringList captionProblems;
        WindowWatchdog watchdog(
            &main, [&](QWidget& window) { captionProblems << CaptionsThatDoNotFit(window); });
        captionProblems << CaptionsThatDoNotFit(main);
        int run = PressEveryCommand(main, *main.TabStrip1, *main.TB, watchdog);
        for (const auto& command : extras) {
            command();
            EXPECT_TRUE(watchdog.settle());
            ++run;
        }
        EXPECT_GT(run, 40);
        this->RecordProperty("commands", run);
        this->RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(main.frameGeometry().size(), size);
        EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
        EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
        return watchdog.windowsSeen;
    }
    // A window that finishes its load on a timer of its own is still loading.
    static bool loading(Window& main) {
        if constexpr (requires { main.Timer3; })
            return main.Timer3.isActive();
        return false;
    }
    TempProgramFolder folder_;
    FakeVolumes volumes_{{folder_.path()}}; // a search of the disks walks the folder only
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    Start start_;
};

// The program started from a fresh program folder as a user starts it, its
// start form's timer at once and the main window's own load waited for (20 s
// at most); the preview window installed, outside programs and sounds
// recorded, not run; the main window closed at the end.
template <class Start, class Window> class StartedProgramSmoke : public ::testing::Test {
protected:
    StartedProgramSmoke() {
        SettingsFilePath = folder_.file("ZQM.ini");
        InstallPreviewWindow();
    }
    ~StartedProgramSmoke() override {
        if (Window* main = start_.mainWindow())
            main->close();
    }

    Window& start() {
        start_.Timer1.setInterval(0);
        EXPECT_TRUE(start_.Form_Load());
        const QDeadlineTimer deadline(20000);
        while ((!start_.mainWindow() || start_.mainWindow()->Timer3.isActive()) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.mainWindow();
    }

    // After each command: no window stays open and the main window stays;
    // the commands that settled are counted.
    void settleAfter(WindowWatchdog& watchdog, Window& main, const QString& what) {
        EXPECT_TRUE(watchdog.settle()) << "a window stayed open after " << what.toStdString();
        ASSERT_TRUE(main.isVisible()) << "the main window closed after " << what.toStdString();
        ++run_;
    }
    // Every menu item a user can choose, each settled.
    void chooseEveryMenuItem(WindowWatchdog& watchdog, Window& main) {
        std::vector<QAction*> items;
        collectMenuItems(main.menuBar()->actions(), items);
        for (QAction* item : items) {
            item->trigger();
            settleAfter(watchdog, main, item->objectName());
        }
    }

    TempProgramFolder folder_;
    FakeVolumes volumes_{{folder_.path()}}; // a search of the disks walks the folder only
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    Start start_;
    int run_ = 0;
};
