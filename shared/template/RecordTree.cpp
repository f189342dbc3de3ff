#include "shared/template/RecordTree.h"

#include "platform/forms/Twips.h"
#include "shared/library/SmallRoutines.h"

#include <QPalette>
#include <QTreeWidget>

#include <map>

void FillRecordTree(QTreeWidget& tree, const std::vector<RecordTreeNode>& nodes,
                    const QList<QIcon>& pictures) {
    // Not drawn while it fills. Hiding it instead would move the focus to
    // the next control, whose focus rules would then run.
    tree.setUpdatesEnabled(false);
    tree.clear();
    QFont boldFont = tree.font();
    boldFont.setBold(true);
    // One brush per colour, shared by the nodes of that colour.
    std::map<long, QBrush> brushes;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(nodes.size()));
    for (const RecordTreeNode& node : nodes) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, node.text);
        item->setData(0, TreeTagRole, node.tag);
        item->setForeground(
            0, brushes.try_emplace(node.colour, colorFromVb(node.colour)).first->second);
        if (node.bold)
            item->setFont(0, boldFont);
        if (node.picture > 0 && node.picture <= pictures.size())
            item->setIcon(0, pictures[node.picture - 1]);
        items.append(item);
    }
    tree.addTopLevelItems(items);
    // The selection stays visible while the user works on the card.
    QPalette palette = tree.palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                     palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    tree.setPalette(palette);
    tree.setUpdatesEnabled(true);
}

QString RecordTreeTagAt(const QTreeWidget& tree, const QPoint& viewportPoint) {
    const QTreeWidgetItem* node = tree.itemAt(viewportPoint);
    return node ? node->data(0, TreeTagRole).toString() : QString();
}

void ScrollTreeToNodeText(QTreeWidget& tree, const QString& text) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree.topLevelItem(i);
        if (node->text(0) == text) {
            tree.scrollToItem(node, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}
