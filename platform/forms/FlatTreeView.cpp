/*
 * Shows a flat list of nodes in a tree view through a model that holds them in one vector. The
 * view's methods take node numbers, which are the model's row numbers, and pass the work on to the
 * model. Filling builds a table of shared looks and gives each node an index into it; when the
 * view draws, data() takes the text from the node and the rest from its look. Tag look-ups build
 * up an index as they go, and a refill or a changed tag throws it away.
 */
#include "platform/forms/FlatTreeView.h"

#include "platform/forms/Twips.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPalette>

#include <algorithm>
#include <cstdint>
#include <tuple>

// The nodes as a one-column list model, with the index of tags.
class FlatTreeNodes final : public QAbstractItemModel {
public:
    // How a kind of node looks, as the view asks for it.
    struct Look {
        long colour = 0;
        bool bold = false;
        int picture = 0;
        // Kept as finished variants, so drawing a row does not build a brush, font or icon again.
        QVariant brush;
        QVariant font; // none for the tree's own font
        QVariant icon; // none for no picture
    };

    using QAbstractItemModel::QAbstractItemModel;

    void fill(std::vector<TreeNode> nodes, const QList<QIcon>& pictures, const QFont& treeFont) {
        // A reset makes the view forget its current node and selection; node numbers held from
        // before now refer to the new list.
        beginResetModel();
        looks_.clear();
        dropTagIndex();
        QFont boldFont = treeFont;
        boldFont.setBold(true);
        std::vector<std::uint32_t> looksOfNodes;
        looksOfNodes.reserve(nodes.size());
        // Must run before the move below, which takes the nodes away.
        for (const TreeNode& node : nodes)
            looksOfNodes.push_back(lookOf(node, pictures, boldFont));
        nodes_ = std::move(nodes); // kept as they came: no copy of their texts
        looksOfNodes_ = std::move(looksOfNodes);
        endResetModel();
    }

    void clear() { fill({}, {}, {}); }

    int count() const { return static_cast<int>(nodes_.size()); }
    bool has(int node) const { return node >= 0 && node < count(); }
    // Unchecked, like look(), setText() and setTag(): the caller tests has() or holds a valid
    // index first.
    const TreeNode& row(int node) const { return nodes_[static_cast<std::size_t>(node)]; }
    const Look& look(int node) const {
        return looks_[looksOfNodes_[static_cast<std::size_t>(node)]];
    }

    void setText(int node, const QString& text) {
        nodes_[static_cast<std::size_t>(node)].text = text;
        const QModelIndex changed = index(node, 0);
        Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
    }

    void setTag(int node, const QString& tag) {
        TreeNode& tagged = nodes_[static_cast<std::size_t>(node)];
        tagged.tag = tag;
        // The number would otherwise still win over the new text in TreeNodeTag. The index goes
        // too, since it may list this node under its old tag.
        tagged.tagNumber = NoTagNumber;
        dropTagIndex();
    }

    // Asks the index first, then walks on from where the last look-up stopped, noting the first
    // node of each tag it passes. With tags A, B, A, C, finding B walks nodes 0 and 1, finding C
    // then walks 2 and 3, and finding A after that gives 0 without a walk. A key that is nowhere
    // takes the walk to the end once; further misses cost only the hash look-ups.
    int firstTagged(const QString& key) const {
        const std::int64_t number = tagNumberOf(key);
        if (const int known = firstKnown(key, number); known >= 0)
            return known;
        while (walked_ < count()) {
            const int node = walked_++;
            const TreeNode& walkedNode = row(node);
            if (walkedNode.tagNumber != NoTagNumber) {
                // Inserting again would replace the earlier node, so a repeated tag is passed
                // over. It cannot be the key, as firstKnown would have found it.
                if (!firstNumbered_.contains(walkedNode.tagNumber)) {
                    firstNumbered_.insert(walkedNode.tagNumber, node);
                    if (walkedNode.tagNumber == number)
                        return node;
                }
            } else if (!firstTagged_.contains(walkedNode.tag)) {
                firstTagged_.insert(walkedNode.tag, node);
                if (walkedNode.tag == key)
                    return node;
            }
        }
        return -1;
    }

    // A number out of range, -1 included, gives an invalid index; setCurrentNode, revealNode and
    // nodeRect pass it on without a check of their own.
    QModelIndex index(int r, int column, const QModelIndex& parent = {}) const override {
        return !parent.isValid() && column == 0 && has(r) ? createIndex(r, 0) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : count();
    }
    int columnCount(const QModelIndex& = {}) const override { return 1; }

    QVariant data(const QModelIndex& at, int role) const override {
        if (!at.isValid())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return row(at.row()).text;
        case Qt::ForegroundRole:
            return look(at.row()).brush;
        case Qt::FontRole:
            return look(at.row()).font;
        case Qt::DecorationRole:
            return look(at.row()).icon;
        default:
            return {};
        }
    }

private:
    std::uint32_t lookOf(const TreeNode& node, const QList<QIcon>& pictures,
                         const QFont& boldFont) {
        // Compares the node's plain values, not the finished variants. The search is linear, which
        // stays cheap while a tree uses few different looks.
        const auto same = [&node](const Look& look) {
            return std::tie(look.colour, look.bold, look.picture) ==
                   std::tie(node.colour, node.bold, node.picture);
        };
        if (const auto found = std::find_if(looks_.begin(), looks_.end(), same);
            found != looks_.end())
            return static_cast<std::uint32_t>(found - looks_.begin());
        Look made{node.colour, node.bold, node.picture, QBrush(colorFromVb(node.colour)), {}, {}};
        if (node.bold)
            made.font = boldFont;
        // Picture numbers start at 1, so 2 takes pictures[1]; a number beyond the list gives no
        // icon, just as 0 does.
        if (node.picture > 0 && node.picture <= pictures.size())
            made.icon = pictures[node.picture - 1];
        looks_.push_back(std::move(made));
        return static_cast<std::uint32_t>(looks_.size() - 1);
    }

    // The number whose text the key is, NoTagNumber for a key no number
    // gives ("007", "+7", "x").
    static std::int64_t tagNumberOf(const QString& key) {
        bool whole = false;
        const std::int64_t number = key.toLongLong(&whole);
        // toLongLong reads "007" and "+7" as 7; turning the number back into text and comparing
        // rejects them, because a node numbered 7 has the tag "7". The one value used as
        // NoTagNumber is left to the text index.
        return whole && number != NoTagNumber && QString::number(number) == key ? number
                                                                                : NoTagNumber;
    }

    // The first node tagged key among the nodes walked so far; -1 when none.
    int firstKnown(const QString& key, std::int64_t number) const {
        int first = -1;
        if (const auto found = firstTagged_.constFind(key); found != firstTagged_.cend())
            first = found.value();
        if (number == NoTagNumber)
            return first;
        // The same tag may be stored as text on one node and as a number on another, so the lower
        // node wins: text "12" at node 9 and number 12 at node 4 give 4.
        if (const auto found = firstNumbered_.constFind(number);
            found != firstNumbered_.cend() && (first < 0 || found.value() < first))
            first = found.value();
        return first;
    }

    void dropTagIndex() {
        firstTagged_.clear();
        firstNumbered_.clear();
        walked_ = 0;
    }

    std::vector<TreeNode> nodes_;
    std::vector<Look> looks_;
    std::vector<std::uint32_t> looksOfNodes_; // an index into looks_ for each node
    // The first node of each tag among the nodes walked so far, by the tag's
    // text or number.
    mutable QHash<QString, int> firstTagged_;
    mutable QHash<std::int64_t, int> firstNumbered_;
    // Nodes below this number are covered by both maps. Mutable, like the maps, because a const
    // look-up extends the index.
    mutable int walked_ = 0;
};

QString TreeNodeTag(const TreeNode& node) {
    return node.tagNumber != NoTagNumber ? QString::number(node.tagNumber) : node.tag;
}

// The model is a child of the view, so Qt deletes it with the view.
FlatTreeView::FlatTreeView(QWidget* parent) : QTreeView(parent), nodes_(new FlatTreeNodes(this)) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // Lets the view measure one row for all of them instead of each row of a long list.
    setUniformRowHeights(true);
    setModel(nodes_);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& at) { Q_EMIT nodeClicked(at.row()); });
}

FlatTreeView::~FlatTreeView() = default;

void FlatTreeView::fill(std::vector<TreeNode> nodes, const QList<QIcon>& pictures) {
    nodes_->fill(std::move(nodes), pictures, font());
    // The selection stays visible while the user works on the card.
    QPalette shown = palette();
    // Takes the active group's colours each time, so repeated fills change nothing further.
    shown.setBrush(QPalette::Inactive, QPalette::Highlight,
                   shown.brush(QPalette::Active, QPalette::Highlight));
    shown.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   shown.brush(QPalette::Active, QPalette::HighlightedText));
    setPalette(shown);
}

void FlatTreeView::clear() {
    nodes_->clear();
}

int FlatTreeView::nodeCount() const {
    return nodes_->count();
}

QString FlatTreeView::nodeText(int node) const {
    return nodes_->has(node) ? nodes_->row(node).text : QString();
}

QString FlatTreeView::nodeTag(int node) const {
    return nodes_->has(node) ? TreeNodeTag(nodes_->row(node)) : QString();
}

QColor FlatTreeView::nodeColour(int node) const {
    // The look keeps the original colour number beside its brush. A node out of range gives an
    // invalid QColor, not black.
    return nodes_->has(node) ? colorFromVb(nodes_->look(node).colour) : QColor();
}

bool FlatTreeView::nodeBold(int node) const {
    return nodes_->has(node) && nodes_->look(node).bold;
}

QIcon FlatTreeView::nodePicture(int node) const {
    // A look without a picture holds an empty variant, which turns into a null icon here.
    return nodes_->has(node) ? nodes_->look(node).icon.value<QIcon>() : QIcon();
}

void FlatTreeView::setNodeText(int node, const QString& text) {
    if (nodes_->has(node))
        nodes_->setText(node, text);
}

void FlatTreeView::setNodeTag(int node, const QString& tag) {
    if (nodes_->has(node))
        nodes_->setTag(node, tag);
}

int FlatTreeView::findNode(const QString& text) const {
    // Walks from the top on every call; only tags have an index.
    for (int node = 0; node < nodes_->count(); ++node)
        if (nodes_->row(node).text == text)
            return node;
    return -1;
}

int FlatTreeView::firstNodeTagged(const QString& key) const {
    return nodes_->firstTagged(key);
}

int FlatTreeView::currentNode() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FlatTreeView::setCurrentNode(int node) {
    setCurrentIndex(nodes_->index(node, 0));
}

void FlatTreeView::revealNode(int node) {
    const QModelIndex at = nodes_->index(node, 0);
    setCurrentIndex(at);
    // setCurrentIndex selects nothing in the NoSelection mode; this highlights the node there too.
    selectionModel()->select(at, QItemSelectionModel::Select);
    scrollTo(at);
}

void FlatTreeView::scrollNodeToTop(int node) {
    if (nodes_->has(node))
        scrollTo(nodes_->index(node, 0), QAbstractItemView::PositionAtTop);
}

int FlatTreeView::nodeAt(const QPoint& viewportPoint) const {
    const QModelIndex at = indexAt(viewportPoint);
    return at.isValid() ? at.row() : -1;
}

QString FlatTreeView::tagAt(const QPoint& viewportPoint) const {
    // Over empty space nodeAt gives -1, which nodeTag turns into an empty text.
    return nodeTag(nodeAt(viewportPoint));
}

QRect FlatTreeView::nodeRect(int node) const {
    // A null rectangle for a node out of range.
    return visualRect(nodes_->index(node, 0));
}
