#include "shared/template/RecordTree.h"

#include "platform/forms/Twips.h"
#include "shared/library/SmallRoutines.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(RecordTree, FillsFlatColouredNodesThatCarryTheirTags) {
    QTreeWidget tree;
    tree.resize(200, 120);
    tree.show();
    std::vector<RecordTreeNode> nodes = {{"A", {}, TreeHeadingColour, true, 0},
                                         {"ADAMS, Al", "7", TreeRecordColour, false, 1},
                                         {"-   Kim", "9", TreePersonColour, false, 0}};
    for (int i = 0; i < 30; ++i)
        nodes.push_back({QString("Filler %1").arg(i), QString::number(100 + i), 0, false, 0});
    nodes.push_back({"Zulu", {}, TreeHeadingColour, true, 0});
    nodes.push_back({"  last", "200", TreeImportColour, false, 0});
    const QIcon privatePicture(QPixmap(8, 8));
    FillRecordTree(tree, nodes, {privatePicture});
    ASSERT_EQ(tree.topLevelItemCount(), 35);
    EXPECT_TRUE(tree.isVisible());
    const QTreeWidgetItem* heading = tree.topLevelItem(0);
    EXPECT_TRUE(heading->font(0).bold());
    EXPECT_EQ(heading->foreground(0).color(), colorFromVb(TreeHeadingColour));
    EXPECT_TRUE(heading->icon(0).isNull());
    const QTreeWidgetItem* contact = tree.topLevelItem(1);
    EXPECT_EQ(contact->data(0, TreeTagRole).toString(), "7");
    EXPECT_FALSE(contact->font(0).bold());
    EXPECT_FALSE(contact->icon(0).isNull());
    EXPECT_EQ(tree.topLevelItem(2)->foreground(0).color(), colorFromVb(TreePersonColour));
    // A colour met again after others, and one met last.
    EXPECT_EQ(tree.topLevelItem(33)->foreground(0).color(), colorFromVb(TreeHeadingColour));
    EXPECT_EQ(tree.topLevelItem(34)->foreground(0).color(), colorFromVb(TreeImportColour));

    // The tag under a point: a contact's ID, nothing over a heading.
    EXPECT_EQ(RecordTreeTagAt(tree, tree.visualItemRect(contact).center()), "7");
    EXPECT_EQ(RecordTreeTagAt(tree, tree.visualItemRect(heading).center()), "");

    // A heading scrolled to the top, as far as the tree scrolls.
    ScrollTreeToNodeText(tree, "Filler 10");
    EXPECT_EQ(tree.itemAt(QPoint(4, 4))->text(0), "Filler 10");
    ScrollTreeToNodeText(tree, "zulu"); // the text counts its case: nothing moves
    EXPECT_EQ(tree.itemAt(QPoint(4, 4))->text(0), "Filler 10");

    // What is set on a node later is what it shows.
    QTreeWidgetItem* last = tree.topLevelItem(34);
    last->setText(0, "changed");
    last->setForeground(0, QColor(Qt::green));
    last->setData(0, TreeTagRole, "201");
    EXPECT_EQ(last->text(0), "changed");
    EXPECT_EQ(last->foreground(0).color(), QColor(Qt::green));
    EXPECT_EQ(last->data(0, TreeTagRole).toString(), "201");

    // A second fill replaces the nodes.
    FillRecordTree(tree, {{"B", {}, TreeHeadingColour, true, 0}});
    EXPECT_EQ(tree.topLevelItemCount(), 1);
}

} // namespace
