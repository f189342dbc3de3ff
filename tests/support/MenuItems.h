#pragma once

#include <QAction>
#include <QList>
#include <QMenu>

#include <vector>

// Every entry of a menu and its submenus that a user can choose.
inline void CollectMenuItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (action->menu())
            CollectMenuItems(action->menu()->actions(), items);
        else
            items.push_back(action);
    }
}
