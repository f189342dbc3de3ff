#pragma once

// The walk of a record program's main window that the smoke tests share:
// every menu item, then on every tab every button that shows and is enabled,
// then every button of the rich-text toolbar, each under the watchdog.

#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/WindowWatchdog.h"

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
