/*
 * Fills a fresh profile database in a temporary folder and checks the node lists that
 * LetterTreeNodes, CategoryTreeNodes and RecordLetterTree build from it. Each result goes through
 * texts(), which flattens the nodes into strings, so one comparison covers wording, order and
 * which nodes are headings. The database must be created before it is opened, so a failed creation
 * ends the test at once.
 */
#include "shared/template/LetterTree.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/SuiteDatabases.h"
#include "tests/support/Doubles.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// A bold node is shown in brackets: a heading "A" becomes "[A]" and cannot be mistaken for a
// record named "A".
QStringList texts(const std::vector<TreeNode>& nodes) {
    QStringList shown;
    for (const TreeNode& node : nodes)
        shown << (node.bold ? "[" + node.text + "]" : node.text);
    return shown;
}

// The listings as the profile (used letters, no empty category) and the
// garden program (every letter, an empty category heading) ask for them.
TEST(TreeListing, LettersAndCategoriesAsEachProgramListsThem) {
    TempProgramFolder folder;
    const QString path = folder.file("PROFILE.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Profile, 336), path));
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    const struct {
        const char* surname;
        const char* names;
        const char* category;
    } rows[] = {{"adams", "", "family"},
                {"Abel", "Ann", "Family"},
                {"7 Up", "", "O'Hara's"},
                {"Zed", "Zoe", ""},
                {"", "Nobody", "Family"}};
    for (const auto& row : rows)
        db.Execute("INSERT INTO [PROFILE] ([Surname],[OtherNames],[Category]) VALUES (?,?,?)",
                   {dao::Value(row.surname), dao::Value(row.names), dao::Value(row.category)});
    const QStringList names{"SURNAME", "OTHERNAMES"};
    TreeListing listing{"PROFILE", "SURNAME", names, names};
    // Sorting ignores case (Abel before adams), and an empty part brings no comma. "Nobody" has no
    // surname, so it falls under "#" and sorts before "7 Up".
    EXPECT_EQ(
        texts(LetterTreeNodes(db, listing)),
        QStringList({"[A]", "Abel, Ann", "adams", "[Z]", "Zed, Zoe", "[#]", "Nobody", "7 Up"}));
    // "family" and "Family" share one heading; Zed, without a category, is left out.
    EXPECT_EQ(texts(CategoryTreeNodes(db, listing)),
              QStringList({"[Family]", "Nobody", "Abel, Ann", "adams", "[O'Hara's]", "7 Up"}));
    listing.allLetters = true;
    listing.emptyCategory = true;
    const QStringList letters = texts(LetterTreeNodes(db, listing));
    // 26 letter headings, 3 records under them, the "#" heading and its 2 records: 32 nodes.
    EXPECT_EQ(letters.size(), 26 + 3 + 1 + 2);
    EXPECT_EQ(letters.mid(0, 5), QStringList({"[A]", "Abel, Ann", "adams", "[B]", "[C]"}));
    EXPECT_EQ(texts(CategoryTreeNodes(db, listing)).mid(0, 3),
              QStringList({"[]", "Zed, Zoe", "[Family]"}));
    // A record node carries its ID as its tag; a heading none.
    const std::vector<TreeNode> nodes = LetterTreeNodes(db, listing);
    // Abel was inserted second, so its ID is 2.
    EXPECT_EQ(nodes[1].tag, "2");
    EXPECT_EQ(nodes[0].tag, "");
    db.Close();
}

// The record letter trees: every record can be reached, an accented
// initial under its base letter, any other under "#" after "Z".
TEST(TreeListing, EveryNameOfARecordLetterTreeHasItsPlace) {
    TempProgramFolder folder;
    const QString path = folder.file("PROFILE.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Profile, 336), path));
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    for (const char* surname : {"Zed", "\u00c9lise", "emma", "7 Up", " Blank", "", "\u00f8ye"})
        db.Execute("INSERT INTO [PROFILE] ([Surname]) VALUES (?)",
                   {dao::Value(QString::fromUtf8(surname))});
    const QStringList shown = texts(RecordLetterTree(db, "PROFILE", "SURNAME"));
    ASSERT_EQ(shown.size(), 7 + 3);
    // The order of the two names under E is left open: here they are compared with themselves,
    // below as a set.
    EXPECT_EQ(shown.mid(0, 5), QStringList({"[E]", shown[1], shown[2], "[Z]", "Zed"}));
    EXPECT_EQ(QSet<QString>({shown[1], shown[2]}),
              QSet<QString>({QString::fromUtf8("\u00c9lise"), "emma"}));
    EXPECT_EQ(shown[5], "[#]");
    // A leading space is not skipped to find the initial, and "ø" has no Unicode decomposition to
    // a base letter, so both names belong here.
    EXPECT_EQ(QSet<QString>(shown.begin() + 6, shown.end()),
              QSet<QString>({"7 Up", " Blank", "", QString::fromUtf8("\u00f8ye")}));
    db.Close();
}

} // namespace
