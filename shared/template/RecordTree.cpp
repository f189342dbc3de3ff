#include "shared/template/RecordTree.h"

#include "platform/forms/Twips.h"
#include "shared/library/SmallRoutines.h"

#include <QPalette>
#include <QTreeWidget>

#include <map>
#include <optional>

namespace {

// A node that answers its text, tag, colour, font and picture from what it
// was made with, instead of keeping a value per role as any node does: a
// tree of a hundred thousand records is then made with one allocation a
// node. A value set on it later is kept as for any node and answered first.
class RecordTreeItem : public QTreeWidgetItem {
public:
    RecordTreeItem(const RecordTreeNode& node, QBrush colour, std::optional<QFont> font,
                   std::optional<QIcon> picture)
        : text_(node.text), tag_(node.tag), colour_(std::move(colour)), font_(std::move(font)),
          picture_(std::move(picture)) {}

    QVariant data(int column, int role) const override {
        QVariant set = QTreeWidgetItem::data(column, role);
        if (set.isValid() || column != 0)
            return set;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text_;
        case TreeTagRole:
            return tag_;
        case Qt::ForegroundRole:
            return colour_;
        case Qt::FontRole:
            return font_ ? QVariant(*font_) : set;
        case Qt::DecorationRole:
            return picture_ ? QVariant(*picture_) : set;
        default:
            return set;
        }
    }

private:
    QString text_;
    QString tag_;
    QBrush colour_;
    std::optional<QFont> font_;
    std::optional<QIcon> picture_;
};

} // namespace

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
        const QBrush& colour =
            brushes.try_emplace(node.colour, colorFromVb(node.colour)).first->second;
        std::optional<QIcon> picture;
        if (node.picture > 0 && node.picture <= pictures.size())
            picture = pictures[node.picture - 1];
        items.append(new RecordTreeItem(
            node, colour, node.bold ? std::optional(boldFont) : std::nullopt, std::move(picture)));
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
