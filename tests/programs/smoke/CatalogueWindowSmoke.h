#pragma once

// What the catalogue programs' smoke tests share: the start as a user
// starts the program, and the walk of its window.

#include "tests/programs/smoke/RecordWindowSmoke.h"
#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include <vector>

// The start window's Form_Load at once, then the events until its main
// window (window) has filled its tree.
template <class Start, class Window>
Window& StartCatalogueProgram(Start& start, Window* (Start::*window)() const) {
    start.Timer1.setInterval(0);
    EXPECT_TRUE(start.Form_Load());
    while (!(start.*window)() || (start.*window)()->tree->Timer3.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return *(start.*window)();
}

// Every menu item, then on every tab every button that shows and is
// enabled, then the picture file's dialog, each under the watchdog. The
// window fits the screen, stays open at its size, more than 40 commands
// run, no error escapes a handler, and each of windows opened.
template <class Window>
void WalkCatalogueWindow(Window& main, WindowWatchdog& watchdog, const TempProgramFolder& folder,
                         const std::vector<const char*>& windows) {
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);

    int run = PressEveryMenuItem(main, watchdog);
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab) {
        main.TabStrip1->setCurrentIndex(tab);
        for (QAbstractButton* button :
             main.centralWidget()->template findChildren<QAbstractButton*>()) {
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
    ::testing::Test::RecordProperty("commands", run);
    ::testing::Test::RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.frameGeometry().size(), size);
    EXPECT_EQ(errorLogText(folder), QString()) << "an error escaped a handler";
    for (const char* window : windows)
        EXPECT_FALSE(watchdog.windowsSeen.filter(window).isEmpty())
            << window << ": " << watchdog.windowsSeen.join(", ").toStdString();
}
