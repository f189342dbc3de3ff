#pragma once

// The tree-view control of the record windows: one column of nodes, all at
// the top level, each with a text, a tag, a colour, a weight and a picture.
// The nodes are kept compactly by the control's own model (no object per
// node; one look shared by the nodes of the same colour, weight and
// picture), so a tree of a hundred thousand records costs little more than
// its texts.

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeView>

#include <cstdint>
#include <limits>
#include <vector>

// A node's number when it has none: its tag is its text.
inline constexpr std::int64_t NoTagNumber = std::numeric_limits<std::int64_t>::min();

struct TreeNode {
    QString text;
    QString tag;     // the record's ID; empty for a heading or a node that opens nothing
    long colour = 0; // a VB colour value (&H00BBGGRR)
    bool bold = false;
    int picture = 0; // 0 none, n the n-th picture of the tree's list
    // A record's ID kept as its number, the tag being the number's text: a
    // tree of many records then holds no text per ID.
    std::int64_t tagNumber = NoTagNumber;
};

// The node's tag: the text of its number, or else its tag.
QString TreeNodeTag(const TreeNode& node);

class FlatTreeNodes;

// Nodes are numbered from 0, top to bottom; -1 stands for no node.
class FlatTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit FlatTreeView(QWidget* parent = nullptr);
    ~FlatTreeView() override;

    // Replaces the nodes by the list. With no pictures, nodes show none.
    // The selection stays visible while another control has the focus.
    void fill(std::vector<TreeNode> nodes, const QList<QIcon>& pictures = {});
    void clear();

    int nodeCount() const;
    QString nodeText(int node) const;
    QString nodeTag(int node) const;
    QColor nodeColour(int node) const;
    bool nodeBold(int node) const;
    QIcon nodePicture(int node) const;
    void setNodeText(int node, const QString& text);
    void setNodeTag(int node, const QString& tag);

    // The first node whose text is exactly text (case counting); -1 when none.
    int findNode(const QString& text) const;
    // The first node whose tag is the key (case counting); -1 when none. An
    // index that grows as look-ups walk further answers it, so finding a
    // record's node again walks no nodes.
    int firstNodeTagged(const QString& key) const;

    // The current node; -1 when none.
    int currentNode() const;
    // Makes the node current and the only one selected; -1 clears both.
    void setCurrentNode(int node);
    // Makes the node current, selects it and scrolls it into view.
    void revealNode(int node);
    // Brings the node to the top, as far as the tree scrolls; nothing for -1.
    void scrollNodeToTop(int node);

    // The node under a point of the viewport; -1 over none.
    int nodeAt(const QPoint& viewportPoint) const;
    // The tag of the node under a point of the viewport: empty over no node.
    QString tagAt(const QPoint& viewportPoint) const;
    // Where the node is drawn in the viewport.
    QRect nodeRect(int node) const;

Q_SIGNALS:
    // A click (press and release) on a node.
    void nodeClicked(int node);

private:
    FlatTreeNodes* nodes_;
};
