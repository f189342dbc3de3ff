#include "shared/template/RecordTree.h"

#include "platform/forms/Twips.h"
#include "shared/library/SmallRoutines.h"

#include <QPalette>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// How a kind of node looks: its colour, font and picture.
struct NodeLook {
    QBrush colour;
    std::optional<QFont> font;
    std::optional<QIcon> picture;
};

// A node that answers its text, tag, colour, font and picture from what it
// was made with, instead of keeping a value per role as any node does: a
// tree of a hundred thousand records is then made with one allocation a
// node. A value set on it later is kept as for any node and answered first.
class RecordTreeItem : public QTreeWidgetItem {
public:
    RecordTreeItem(const RecordTreeNode& node, std::shared_ptr<const NodeLook> look)
        : text_(node.text), tag_(node.tag), look_(std::move(look)) {}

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
            return look_->colour;
        case Qt::FontRole:
            return look_->font ? QVariant(*look_->font) : set;
        case Qt::DecorationRole:
            return look_->picture ? QVariant(*look_->picture) : set;
        default:
            return set;
        }
    }

private:
    QString text_;
    QString tag_;
    std::shared_ptr<const NodeLook> look_;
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
    // One look per colour, weight and picture, shared by the nodes that have it.
    std::map<std::tuple<long, bool, int>, std::shared_ptr<const NodeLook>> looks;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(nodes.size()));
    for (const RecordTreeNode& node : nodes) {
        auto& look = looks[{node.colour, node.bold, node.picture}];
        if (!look) {
            NodeLook made{colorFromVb(node.colour), {}, {}};
            if (node.bold)
                made.font = boldFont;
            if (node.picture > 0 && node.picture <= pictures.size())
                made.picture = pictures[node.picture - 1];
            look = std::make_shared<const NodeLook>(std::move(made));
        }
        items.append(new RecordTreeItem(node, look));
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
