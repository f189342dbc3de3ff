#include "CardsFixture.h"
#include "programs/reminder/cards/RecordTree.h"
#include "shared/pictures/PictureAlbum.h"

#include <QLabel>
#include <QListWidget>

namespace {

class ContactsTree : public CardsFixture {
protected:
    // One contact; flags as -1 or 0.
    void contact(int id, const char* sortName, const char* company, const char* first,
                 const char* last, const char* person, const char* category, int isPrivate,
                 int imported = 0, int invisible = 0) {
        add(SuiteFile::Contacts,
            "INSERT INTO Contacts ([ID],[SORTNAME],[COMPANYNAME],[FIRSTNAME],[LASTNAME],[CONTACT],"
            "[CATEGORY],[PRIVATE],[NEWIMPORT],[INVISIBLE]) VALUES (?,?,?,?,?,?,?,?,?,?)",
            {id, sortName, company, first, last, person, category, isPrivate, imported, invisible});
    }
    void smallBook() {
        create(SuiteFile::Contacts);
        contact(1, "Abbot, Ann", "", "Ann", "Abbot", "", "Friends", -1);
        contact(2, "Acorn Hardware", "Acorn Hardware", "Cal", "Cole", "Cal Cole", "Trade's", 0);
        contact(3, "Baker, Bea", "Acorn Hardware", "Bea", "Baker", "Bea Baker", "Trade's", 0);
        contact(4, "New, Ned", "", "Ned", "New", "", "Friends", -1, -1);
        contact(5, "7 Eleven", "7 Eleven", "", "", "", "Trade's", 0);
        contact(6, "Smith, John", "", "John", "Smith", "", "Friends", -1);
        contact(7, "SMITH, JOHN", "", "John", "Smith", "", "Friends", -1);
        contact(8, "Hidden, Hal", "", "Hal", "Hidden", "", "Friends", -1, 0, -1);
    }
    // Nodes as "text|colour|tag", the letter headers without nodes left out.
    static QStringList dump(const std::vector<TreeNode>& nodes) {
        QStringList lines;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const TreeNode& node = nodes[i];
            const bool emptyLetter = node.colour == kTreeRed && node.text.size() == 1 &&
                                     (i + 1 == nodes.size() || nodes[i + 1].colour == kTreeRed);
            EXPECT_TRUE(node.bold) << node.text.toStdString();
            if (!emptyLetter)
                lines << QStringLiteral("%1|%2|%3")
                             .arg(node.text)
                             .arg(node.colour, 0, 16)
                             .arg(node.tag);
        }
        return lines;
    }
};

TEST_F(ContactsTree, EachModeOnOneSmallBook) {
    smallBook();
    EXPECT_EQ(
        dump(ContactsTreeNodes(ContactsDBPath, 1)),
        QStringList({"A|ff|", "Abbot, Ann|ff0000|P1", "Acorn Hardware|ff0000|",
                     "-   Bea Baker|ff0000|P3", "-   Cal Cole|ff0000|P2", "B|ff|",
                     "Baker, Bea|ff0000|", "-   Bea Baker|ff0000|P3", "-   Cal Cole|ff0000|P2",
                     "N|ff|", "New, Ned|ff00ff|P4", "S|ff|", "Smith, John|ff0000|P6"}));
    EXPECT_EQ(dump(ContactsTreeNodes(ContactsDBPath, 2)),
              QStringList({"A|ff|", "Acorn Hardware|ff0000|", "-   Bea Baker|ff0000|P3"}));
    EXPECT_EQ(dump(ContactsTreeNodes(ContactsDBPath, 3)),
              QStringList({"A|ff|", "Abbot, Ann|ff0000|P1", "N|ff|", "New, Ned|ff00ff|P4", "S|ff|",
                           "Smith, John|ff0000|P6"}));
    EXPECT_EQ(dump(ContactsTreeNodes(ContactsDBPath, 4)),
              QStringList({"Friends|ff|", "  Abbot, Ann|ff0000|P1", "  New, Ned|ff00ff|P4",
                           "  Smith, John|ff0000|P6", "  SMITH, JOHN|ff0000|P7", "Trade's|ff|",
                           "  7 Eleven|ff0000|P5", "  Acorn Hardware|ff0000|P2",
                           "  Baker, Bea|ff0000|P3"}));
}

TEST_F(ContactsTree, AnEmptyOrMissingBookGivesTheLetterHeadersOnly) {
    create(SuiteFile::Contacts);
    for (const QString& path : {ContactsDBPath, folder_.file("GONE.MDB")}) {
        for (short mode : {1, 2, 3})
            EXPECT_EQ(ContactsTreeNodes(path, mode).size(), 26u) << mode;
        EXPECT_TRUE(ContactsTreeNodes(path, 4).empty());
    }
}

TEST_F(ContactsTree, ThePrivateViewSetsTheKeyAndTheBusinessViewLeavesIt) {
    smallBook();
    auto w = openMainWindow();
    CurrentCategory = "P";
    w->lstCategories->show();
    w->CategoryListShown = true;
    CurrentRecordID = 5;
    w->lblVBM->setText("5");
    w->DisplayBusinessContacts();
    EXPECT_EQ(w->lblCategory->text(), "Contacts - Business");
    EXPECT_EQ(CurrentRecordID, 5);
    EXPECT_EQ(w->lblVBM->text(), "5");
    EXPECT_FALSE(w->CategoryListShown);
    EXPECT_TRUE(w->lstCategories->isHidden());
    EXPECT_EQ(w->TreeView->nodeCount(), 26 + 2);
    EXPECT_TRUE(w->TreeView->isVisible());

    w->DisplayPrivateContacts();
    EXPECT_EQ(w->lblCategory->text(), "Contacts - Private");
    EXPECT_EQ(CurrentRecordID, 111111111);
    EXPECT_EQ(w->lblVBM->text(), "111111111");
    EXPECT_EQ(w->TreeView->nodeCount(), 26 + 3);
    const int ned = w->TreeView->findNode("New, Ned");
    EXPECT_EQ(w->TreeView->nodeColour(ned), QColor(255, 0, 255));
    EXPECT_TRUE(w->TreeView->nodeBold(ned));

    // Another category leaves the tree as it was.
    CurrentCategory = "T";
    w->DisplayBusinessContacts();
    EXPECT_EQ(w->TreeView->nodeCount(), 26 + 3);
}

} // namespace
