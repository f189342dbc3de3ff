#pragma once

// The top-level nodes of a tree as the tests read them.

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

// The first top-level node whose first column reads the text; null when none
// does.
inline QTreeWidgetItem* TopLevelNode(const QTreeWidget& tree, const QString& text) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (tree.topLevelItem(i)->text(0) == text)
            return tree.topLevelItem(i);
    return nullptr;
}
