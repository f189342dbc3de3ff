/*
 * Builds small databases in temporary folders and checks the list of headings and records that the
 * catalogue tree makes from them. Nodes are flattened to text, so a whole tree is compared at
 * once, including order, colour and record number. The fixed expectations come first; a later test
 * then holds the nodes built from records already in memory to those built from the database, and
 * the last one fills a tree view from a file path.
 */
#include "shared/template/CatalogueTree.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

namespace {

// One table of recipes that meets every rule of the tree once.
class CatalogueTree : public ::testing::Test {
protected:
    // The expected tags 1 to 7 are the record numbers given in insertion order, so adding or
    // moving a row here changes the expectations of the tests below. Values go in as parameters,
    // which lets the apostrophe in "Mum's" through without quoting.
    CatalogueTree() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Recipe), path_));
        db_ = dao::DBEngine::OpenDatabase(path_);
        const char* rows[][3] = {
            {"apple crumble", "Baking", "Nan"}, // 1: a lower-case initial
            {" Blank Start", "Baking", ""},     // 2: a blank first, no source
            {"#1 Soup", "", "Book"},            // 3: a sign first, no category
            {"Éclair", "Baking", "Nan"},        // 4: an accented initial
            {"9 Inch Pie", "Baking", ""},       // 5: a digit first
            {"BEEF STEW", "Mum's", "Book"},     // 6 and 7: equal titles under an apostrophe
            {"Beef Stew", "Mum's", "Book"},
        };
        for (const auto& row : rows)
            db_.Execute("INSERT INTO [Recipe] ([TITLE],[CATEGORY],[SOURCE]) VALUES (?,?,?)",
                        {dao::Value(QString::fromUtf8(row[0])),
                         dao::Value(QString::fromUtf8(row[1])),
                         dao::Value(QString::fromUtf8(row[2]))});
    }
    // The body runs before the members are destroyed, so the database is closed while its folder
    // still exists.
    ~CatalogueTree() override { db_.Close(); }

    // Each node as text|colour|bold|picture|tag.
    QStringList dump(short mode, const QString& field, const QString& code = "R") {
        return lines(CatalogueTreeNodes(db_, mode, "RECIPE", field, code));
    }
    // Shared by dump and by the test that builds nodes from records, so both sides of that
    // comparison are formatted alike. Headings have an empty tag, which leaves their line ending
    // in a bar.
    static QStringList lines(const std::vector<TreeNode>& nodes) {
        QStringList lines;
        for (const TreeNode& node : nodes)
            lines << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(node.text)
                         .arg(node.colour)
                         .arg(node.bold ? "bold" : "plain")
                         .arg(node.picture)
                         .arg(TreeNodeTag(node));
        return lines;
    }

    // Must stay above path_, whose initialiser calls it; members are initialised in the order they
    // are declared.
    TempProgramFolder folder_;
    QString path_ = folder_.file("RECIPE.MDB");
    dao::Database db_;
};

// Every record can be reached by initial: an accented one under its base
// letter, one under no initial under "#" last.
TEST_F(CatalogueTree, ListsTheRecordsByInitialCategoryOrValue) {
    // Only initials in use get a heading, so nothing stands between B and E. Titles are shown with
    // capitals adjusted ("BEEF STEW" as "Beef Stew"), and records 6 and 7 both appear although
    // their titles are then equal.
    const QStringList byInitial = {
        "9|255|bold|1|",
        "9 Inch Pie|0|plain|2|5",
        "A|255|bold|1|",
        "Apple Crumble|0|plain|2|1",
        "B|255|bold|1|",
        "Beef Stew|0|plain|2|6",
        "Beef Stew|0|plain|2|7",
        "E|255|bold|1|",
        "Éclair|0|plain|2|4",
        "#|255|bold|1|",
        " Blank Start|0|plain|2|2",
        "#1 Soup|0|plain|2|3",
    };
    // Modes 0 and 4 give the same list as mode 1. Grouping by category leaves out record 3, which
    // has none, and grouping by SOURCE leaves out records 2 and 5, whose source is empty. The
    // value headings also differ in colour, 16711680 in place of 255.
    const struct {
        short mode;
        const char* field;
        QStringList nodes;
    } cases[] = {
        {1, "TITLE", byInitial},
        {0, "TITLE", byInitial},
        {4, "TITLE", byInitial},
        {2,
         "TITLE",
         {"Baking|255|bold|1|", " Blank Start|0|plain|2|2", "9 Inch Pie|0|plain|2|5",
          "Apple Crumble|0|plain|2|1", "Éclair|0|plain|2|4", "Mum's|255|bold|1|",
          "Beef Stew|0|plain|2|6", "Beef Stew|0|plain|2|7"}},
        {3,
         "SOURCE",
         {"Book|16711680|bold|1|", "#1 Soup|0|plain|2|3", "Beef Stew|0|plain|2|6",
          "Beef Stew|0|plain|2|7", "Nan|16711680|bold|1|", "Apple Crumble|0|plain|2|1",
          "Éclair|0|plain|2|4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dump(c.mode, c.field), c.nodes) << "mode " << c.mode;
}

TEST_F(CatalogueTree, ValueGroupsShowTitlesOnlyInTheTitledPrograms) {
    const struct {
        const char* code;
        const char* firstRecord;
    } cases[] = {{"R", "#1 Soup"}, {"K", "#1 Soup"}, {"U", "#1 Soup"}, {"I", "Book"}};
    // Node 0 is the heading "Book" and node 1 the first record under it. With code "I" that record
    // shows the grouped value again instead of its title. The size is asserted first because
    // indexing a shorter list would be invalid.
    for (const auto& c : cases) {
        const QStringList nodes = dump(3, "SOURCE", c.code);
        ASSERT_GE(nodes.size(), 2) << c.code;
        EXPECT_EQ(nodes[1].section('|', 0, 0), c.firstRecord) << c.code;
    }
}

// Categories that differ only in letter case, the first by title in small
// letters, or in an accented capital; equal titles under one category; no
// category at all. Then more records without a category than there are
// headings, and then many categories of one record each, as the records'
// nodes are arranged among the headings in place.
TEST_F(CatalogueTree, RecordsReadInTitleOrderGiveTheNodesOfTheQueries) {
    // The stages add up: nothing is deleted between them, so the seven records of the fixture grow
    // to 13, 18 and then 28. A null pointer stands for a category that is null in the database, as
    // distinct from an empty text.
    const std::vector<std::vector<std::pair<const char*, const char*>>> stages = {
        {{"zest", "baking"},
         {"apple pie", "BAKING"},
         {"Dal", "\xC3\x89t\xC3\xA9"},
         {"Crepe", "\xC3\xA9t\xC3\xA9"},
         {"apple pie", "Baking"},
         {"No Category", nullptr}},
        {{"Loose One", ""},
         {"loose two", nullptr},
         {"Aardvark", ""},
         {"Zebra", nullptr},
         {"9 Lives", ""}},
        {{"Kale", "K1"},
         {"Leek", "k2"},
         {"Mint", "K3"},
         {"Okra", "K4"},
         {"Pea", "k5"},
         {"Rue", "K6"},
         {"Sage", "K7"},
         {"Taro", "k8"},
         {"Ugli", "K9"},
         {"Yam", "K10"}},
    };
    // CatalogueTreeNodesOf is passed no program code, so the global is set to the same "R" that
    // dump passes by default.
    CurrentCategory = "R";
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        for (const auto& [title, category] : stages[stage])
            db_.Execute("INSERT INTO [Recipe] ([TITLE],[CATEGORY]) VALUES (?,?)",
                        {dao::Value(QString::fromUtf8(title)),
                         category ? dao::Value(QString::fromUtf8(category)) : dao::Value()});
        // Collected afresh at each stage from all the records so far. The query sorts by title
        // alone, so any grouping by category has to come from CatalogueTreeNodesOf.
        TreeRecords records;
        dao::Recordset byTitle =
            db_.OpenRecordset("SELECT * FROM [RECIPE] ORDER BY [TITLE]", dao::dbOpenSnapshot);
        for (; !byTitle.isEOF(); byTitle.MoveNext())
            records.add(byTitle["ID"], byTitle["TITLE"].toString(), byTitle["CATEGORY"].toString());
        // Both sides are computed, so this proves agreement and not particular nodes; those are
        // fixed in the test of the modes above. Grouping by value, mode 3, is not compared here.
        for (const short mode : {1, 2})
            EXPECT_EQ(lines(CatalogueTreeNodesOf(records, mode, "RECIPE")), dump(mode, "TITLE"))
                << "stage " << stage << ", mode " << mode;
    }
}

TEST_F(CatalogueTree, TheInventoryHasNoDigitHeadings) {
    // A folder and database of its own, since the fixture's holds recipes. The folder is declared
    // before the database and so outlives it.
    TempProgramFolder folder;
    const QString path = folder.file("ASSETS.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Assets), path));
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    for (const char* item : {"4WD Jack", "Ladder"})
        db.Execute("INSERT INTO [INVENTORY] ([ITEM]) VALUES (?)", {dao::Value(item)});
    QStringList texts;
    for (const TreeNode& node : CatalogueTreeNodes(db, 1, "INVENTORY", "ITEM", "I"))
        texts << node.text;
    // Closed before the comparison, which needs only the collected texts. "4WD Jack" is expected
    // under "#", whereas "9 Inch Pie" had a heading "9" among the recipes.
    db.Close();
    EXPECT_EQ(texts, QStringList({"L", "Ladder", "#", "4wd Jack"}));
}

TEST_F(CatalogueTree, AFileThatCannotBeOpenedLeavesTheTreeEmpty) {
    FlatTreeView tree;
    // Starts with a node in the tree, so that a count of 0 shows the failed fill removed the old
    // content and did not merely add nothing.
    tree.fill({{"old", {}}});
    CurrentCategory = "R";
    FillCatalogueTree(tree, 2, folder_.file("MISSING.MDB"), "RECIPE", "TITLE");
    EXPECT_EQ(tree.nodeCount(), 0);
    FillCatalogueTree(tree, 2, path_, "RECIPE", "TITLE");
    // Two category headings and the six records that have a category make 8, which also shows that
    // the tree can be filled again after a failure.
    EXPECT_EQ(tree.nodeCount(), 8);
}

} // namespace
