#pragma once

// What the programs' smoke tests share: the menu entries a user can choose
// and the error log that must stay empty.

#include "tests/support/Doubles.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <vector>

// Every entry of a menu and its submenus that a user can choose.
inline void collectMenuItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (action->menu())
            collectMenuItems(action->menu()->actions(), items);
        else
            items.push_back(action);
    }
}

// The program folder's error log; empty when no error escaped a handler.
inline QString errorLogText(const TempProgramFolder& folder) {
    QFile log(folder.file("ZQMERROR.TXT"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}
