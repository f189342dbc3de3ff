#include "platform/forms/FlatTreeView.h"

#include "platform/forms/Twips.h"

#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr long Red = 0x0000FF;
constexpr long Blue = 0xFF0000;
constexpr long Magenta = 0xFF00FF;

TEST(FlatTreeView, FillsFlatColouredNodesThatCarryTheirTags) {
    FlatTreeView tree;
    tree.resize(200, 120);
    tree.show();
    std::vector<TreeNode> nodes = {
        {"A", {}, Red, true, 0}, {"ADAMS, Al", "7", 0, false, 1}, {"-   Kim", "9", Blue, false, 0}};
    for (int i = 0; i < 30; ++i)
        nodes.push_back({QString("Filler %1").arg(i), QString::number(100 + i), 0, false, 0});
    nodes.push_back({"Zulu", {}, Red, true, 0});
    nodes.push_back({"  last", "200", Magenta, false, 0});
    const QIcon privatePicture(QPixmap(8, 8));
    tree.fill(nodes, {privatePicture});
    ASSERT_EQ(tree.nodeCount(), 35);
    EXPECT_TRUE(tree.isVisible());
    EXPECT_TRUE(tree.nodeBold(0));
    EXPECT_EQ(tree.nodeColour(0), colorFromVb(Red));
    EXPECT_TRUE(tree.nodePicture(0).isNull());
    EXPECT_EQ(tree.nodeTag(1), "7");
    EXPECT_FALSE(tree.nodeBold(1));
    EXPECT_FALSE(tree.nodePicture(1).isNull());
    EXPECT_EQ(tree.nodeColour(2), colorFromVb(Blue));
    // A colour met again after others, and one met last.
    EXPECT_EQ(tree.nodeColour(33), colorFromVb(Red));
    EXPECT_EQ(tree.nodeColour(34), colorFromVb(Magenta));
    // What the view draws: the same text, colour, weight and picture.
    const QModelIndex heading = tree.model()->index(0, 0);
    EXPECT_EQ(heading.data().toString(), "A");
    EXPECT_EQ(heading.data(Qt::ForegroundRole).value<QBrush>().color(), colorFromVb(Red));
    EXPECT_TRUE(heading.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(tree.model()->index(1, 0).data(Qt::FontRole).isValid()); // the tree's own font
    EXPECT_FALSE(tree.model()->index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(tree.model()->rowCount(heading), 0); // every node at the top level

    // The tag under a point: a contact's ID, nothing over a heading or below the nodes.
    EXPECT_EQ(tree.tagAt(tree.nodeRect(1).center()), "7");
    EXPECT_EQ(tree.tagAt(tree.nodeRect(0).center()), "");
    EXPECT_EQ(tree.nodeAt(QPoint(4, 4)), 0);

    // A node scrolled to the top, as far as the tree scrolls.
    tree.scrollNodeToTop(tree.findNode("Filler 10"));
    EXPECT_EQ(tree.nodeText(tree.nodeAt(QPoint(4, 4))), "Filler 10");
    EXPECT_EQ(tree.findNode("zulu"), -1); // the text counts its case
    tree.scrollNodeToTop(-1);
    EXPECT_EQ(tree.nodeText(tree.nodeAt(QPoint(4, 4))), "Filler 10");

    // What is set on a node later is what it shows.
    tree.setNodeText(34, "changed");
    tree.setNodeTag(34, "201");
    EXPECT_EQ(tree.nodeText(34), "changed");
    EXPECT_EQ(tree.model()->index(34, 0).data().toString(), "changed");
    EXPECT_EQ(tree.nodeTag(34), "201");
    EXPECT_EQ(tree.firstNodeTagged("201"), 34);

    // A second fill replaces the nodes and forgets the current one.
    tree.setCurrentNode(3);
    tree.fill({{"B", {}, Red, true, 0}});
    EXPECT_EQ(tree.nodeCount(), 1);
    EXPECT_EQ(tree.currentNode(), -1);
    EXPECT_EQ(tree.firstNodeTagged("201"), -1);
    EXPECT_EQ(tree.nodeText(5), ""); // no such node
    tree.clear();
    EXPECT_EQ(tree.nodeCount(), 0);
}

// Records tagged by their ID's number answer by its text, as those tagged
// by text do; the first node of a tag wins whichever way it is kept.
TEST(FlatTreeView, NodesTaggedByNumberAnswerByTheNumbersText) {
    FlatTreeView tree;
    std::vector<TreeNode> nodes = {{"H", {}, Red, true, 1},      {"one", {}, 0, false, 2},
                                   {"text 7", "7", 0, false, 2}, {"seven", {}, 0, false, 2},
                                   {"minus", {}, 0, false, 2},   {"again", "12", 0, false, 2}};
    nodes[1].tagNumber = 12;
    nodes[3].tagNumber = 7;
    nodes[4].tagNumber = -3;
    tree.fill(nodes);
    EXPECT_EQ(tree.nodeTag(1), "12");
    EXPECT_EQ(tree.nodeTag(4), "-3");
    EXPECT_EQ(tree.nodeTag(0), "");
    const struct {
        const char* key;
        int node;
    } lookUps[] = {{"7", 2},   {"12", 1},   {"-3", 4}, {"", 0},  {"007", -1},
                   {"+7", -1}, {"12 ", -1}, {"3", -1}, {"7", 2}, {"12", 1}};
    for (const auto& lookUp : lookUps)
        EXPECT_EQ(tree.firstNodeTagged(lookUp.key), lookUp.node) << lookUp.key;

    // A tag set later replaces the number.
    tree.setNodeTag(1, "x");
    EXPECT_EQ(tree.nodeTag(1), "x");
    EXPECT_EQ(tree.firstNodeTagged("12"), 5);
    EXPECT_EQ(tree.firstNodeTagged("x"), 1);
}

TEST(FlatTreeView, AClickNamesItsNodeAndTheSelectionStaysVisibleUnfocused) {
    FlatTreeView tree;
    tree.resize(200, 120);
    tree.show();
    tree.fill({{"A", {}, Red, true, 0}, {"Ann", "4", 0, false, 0}});
    QSignalSpy clicked(&tree, &FlatTreeView::nodeClicked);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.nodeRect(1).center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
    EXPECT_EQ(tree.currentNode(), 1);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(4, 110)); // below the nodes
    EXPECT_EQ(clicked.size(), 1);

    tree.revealNode(0);
    EXPECT_EQ(tree.currentNode(), 0);
    EXPECT_TRUE(tree.selectionModel()->isRowSelected(0));
    const QPalette shown = tree.palette();
    EXPECT_EQ(shown.brush(QPalette::Inactive, QPalette::Highlight),
              shown.brush(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(shown.brush(QPalette::Inactive, QPalette::HighlightedText),
              shown.brush(QPalette::Active, QPalette::HighlightedText));
}

} // namespace
