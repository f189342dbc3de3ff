#pragma once

// The nodes of a tree as the tests read them.

#include "platform/forms/FlatTreeView.h"

#include <QString>
#include <QStringList>
#include <QTreeWidget>

// The first-column texts of the tree's top-level nodes, top to bottom.
inline QStringList TopLevelTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

// The texts of a record tree's nodes, top to bottom.
inline QStringList TopLevelTexts(const FlatTreeView& tree) {
    QStringList texts;
    for (int node = 0; node < tree.nodeCount(); ++node)
        texts << tree.nodeText(node);
    return texts;
}
