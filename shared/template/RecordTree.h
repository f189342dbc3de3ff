#pragma once

// The coloured record tree of the record programs: a flat list of nodes
// under coloured headings, each node carrying the ID of the record it shows
// as its tag (TreeTagRole), so that SelectTreeNodeByTag finds it.

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>

#include <vector>

class QTreeWidget;

struct RecordTreeNode {
    QString text;
    QString tag;     // the record's ID; empty for a heading or a node that opens nothing
    long colour = 0; // a VB colour value (&H00BBGGRR)
    bool bold = false;
    int picture = 0; // 0 none, n the n-th picture of the tree's list
};

// The colours the record trees give their nodes.
inline constexpr long TreeHeadingColour = 0x0000FF; // red
inline constexpr long TreeRecordColour = 0x000000;  // black
inline constexpr long TreeImportColour = 0xFF00FF;  // magenta: a record an import added
inline constexpr long TreePersonColour = 0xFF0000;  // blue: a person listed under a company

// Replaces the tree's nodes by the list, every node at the top level. The
// tree is hidden while it fills and keeps showing its selection when another
// control has the focus. With no pictures, nodes show none.
void FillRecordTree(QTreeWidget& tree, const std::vector<RecordTreeNode>& nodes,
                    const QList<QIcon>& pictures = {});

// The tag of the node under a point of the tree's viewport: empty over no
// node or a node without a tag.
QString RecordTreeTagAt(const QTreeWidget& tree, const QPoint& viewportPoint);

// Brings the first node whose text is exactly text (case counting) to the
// top of the tree, as far as the tree scrolls. Nothing when none matches.
void ScrollTreeToNodeText(QTreeWidget& tree, const QString& text);
