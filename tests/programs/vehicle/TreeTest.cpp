#include "programs/vehicle/VehicleTree.h"
#include "tests/programs/vehicle/VehicleFixture.h"

#include <gtest/gtest.h>

namespace {

class VehicleTreeNodesTest : public VehicleFixture {
protected:
    // Headings as "# text", vehicles as "text=tag".
    QStringList nodes(int mode) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        QStringList texts;
        for (const TreeNode& node : VehicleTreeNodes(db, mode)) {
            EXPECT_EQ(node.bold, node.tag.isEmpty());
            EXPECT_EQ(node.colour, node.tag.isEmpty() ? TreeHeadingColour : TreeRecordColour);
            texts << (node.tag.isEmpty() ? QString("# " + node.text)
                                         : QString(node.text + "=" + node.tag));
        }
        db.Close();
        return texts;
    }
};

TEST_F(VehicleTreeNodesTest, AnEmptyTableGivesNoNodesInEitherView) {
    EXPECT_TRUE(nodes(TreeByMake).isEmpty());
    EXPECT_TRUE(nodes(TreeByCategory).isEmpty());
}

TEST_F(VehicleTreeNodesTest, BothViewsListTheirVehiclesUnderSortedHeadings) {
    const int zed = add("Zeta", "Z1", "Work");
    const int audi = add("audi", "A4", "Family");
    const int alfa = add("Alfa", "Spider", "Work");
    const int digit = add("4Runner", "X", "Work");
    const int late = add("Ford", "Falcon", "Tom's", "2004");
    const int early = add("Ford", "Falcon", "", "1998");
    const int blank = add("", "", "Family");
    // Neither has a category: the letter view is their only way in.
    const int accented = add("Émeraude", "Coupé");
    const int spaced = add(" Mini", "Cooper");

    // An accented initial files under its base letter; a make beginning
    // with no letter (a digit, a blank, none) under "#" after Z.
    EXPECT_EQ(
        nodes(TreeByMake),
        QStringList({"# A", QString("Alfa Spider=%1").arg(alfa), QString("audi A4=%1").arg(audi),
                     "# E", QString("Émeraude Coupé=%1").arg(accented), "# F",
                     QString("Ford Falcon=%1").arg(early), QString("Ford Falcon=%1").arg(late),
                     "# Z", QString("Zeta Z1=%1").arg(zed), "# #", QString("=%1").arg(blank),
                     QString(" Mini Cooper=%1").arg(spaced), QString("4Runner X=%1").arg(digit)}));
    // Headings in order; an empty category is not listed; the apostrophe
    // is a plain character.
    EXPECT_EQ(nodes(TreeByCategory),
              QStringList({"# Family", QString("=%1").arg(blank), QString("audi A4=%1").arg(audi),
                           "# Tom's", QString("Ford Falcon=%1").arg(late), "# Work",
                           QString("4Runner X=%1").arg(digit), QString("Alfa Spider=%1").arg(alfa),
                           QString("Zeta Z1=%1").arg(zed)}));
    EXPECT_EQ(nodes(99), nodes(TreeByMake)); // any other mode: alphabetical
}

} // namespace
