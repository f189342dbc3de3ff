/*
 * Builds a small contacts database in a temporary folder and checks the nodes that
 * ContactTreeNodes returns for each tree mode. The fixture creates and fills the file before every
 * test, and a test may add more rows before it asks for the tree. The result is a flat list in
 * display order, so a contact belongs to the nearest heading before it, and the helpers work from
 * that order: they pick out the contacts, join up the letter headings or pair each contact with
 * its heading. Tags are compared with the IDs of the stored rows, which follow the order of
 * insertion.
 */
#include "shared/contacts/ContactTree.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/SuiteDatabases.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Fields = std::initializer_list<std::pair<const char*, dao::Value>>;

// A contacts database of eight contacts that cover the tree's cases.
class ContactTreeTest : public ::testing::Test {
protected:
    // The order of the add calls matters. The tests expect the first row to have ID 1, the next 2
    // and so on, and compare these numbers with the node tags. A row put in between would shift
    // the tags of all rows after it, so a test that needs further contacts adds them itself, from
    // 11 on.
    ContactTreeTest() {
        const QString path = folder_.file("CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), path));
        db_ = dao::DBEngine::OpenDatabase(path);
        const QString bikes = "Bob's \"Best\" Bikes";
        add({{"SORTNAME", "ACME"},
             {"COMPANYNAME", "Acme"},
             {"Private", false},
             {"Category", "Work"}}); // 1
        // The company differs from row 1 only in case, so Carl is a person of Acme as well as a
        // private contact in his own right. His category "work" differs from "Work" in the same
        // way.
        add({{"SORTNAME", "DUNN, Carl"},
             {"COMPANYNAME", "acme"},
             {"CONTACT", "Carl Dunn"},
             {"FIRSTNAME", "Carl"},
             {"LASTNAME", "Dunn"},
             {"Private", true},
             {"Category", "work"}}); // 2
        // This single row is both the business and its person Sue. The sort name has a backtick
        // where the company name has an apostrophe, and both hold double quotes, so the lookup of
        // a company's persons has to cope with either kind of quote.
        add({{"SORTNAME", "BOB`S \"BEST\" BIKES"},
             {"COMPANYNAME", bikes},
             {"CONTACT", "Sue"},
             {"FIRSTNAME", "Sue"},
             {"Private", false},
             {"Category", "Work"}});                                                   // 3
        // Row 8 repeats this name in another case and another category. The letter modes keep only
        // this one, with tag 4, while the category mode shows both.
        add({{"SORTNAME", "apple, ann"}, {"Private", true}, {"Category", "Friends"}}); // 4
        add({{"SORTNAME", "ZED, Zoe"},
             {"Private", true},
             {"Invisible", true},
             {"Category", "Friends"}}); // 5
        // NewImport is 1 here and -1 in row 7. Both are expected in the import colour, so the sign
        // makes no difference.
        add({{"SORTNAME", "MAGENTA, Mo"},
             {"Private", true},
             {"NewImport", 1},
             {"Category", "Friends"}});                                              // 6
        // This row has no category, which gives the category mode its empty heading, and its name
        // starts with a digit, which gives the letter modes their "#".
        add({{"SORTNAME", "1ST, Number"}, {"Private", true}, {"NewImport", -1}});    // 7
        add({{"SORTNAME", "Apple, Ann"}, {"Private", true}, {"Category", "Bob's"}}); // 8
        add({{"SORTNAME", "O`HARA \"HAULAGE\""},
             {"COMPANYNAME", "O'Hara \"Haulage\""},
             {"Private", false},
             {"Category", "Work"}}); // 9
        // Ian belongs to the business of row 9 through a company name in lower case. Unlike Sue he
        // has a row of his own, so the business mode still lists him below the company.
        add({{"SORTNAME", "KERR, Ian"},
             {"COMPANYNAME", "o'hara \"haulage\""},
             {"CONTACT", "Ian Kerr"},
             {"Private", true},
             {"Category", "Work"}}); // 10
    }
    ~ContactTreeTest() override { db_.Close(); }

    void add(Fields fields) {
        // No row has ID 0, so the recordset opens empty with all the columns and serves only to
        // append.
        dao::Recordset rs = db_.OpenRecordset("SELECT * FROM [Contacts] WHERE [ID]=0");
        rs.AddNew();
        // Set before the loop so that a field list can override it, as row 5 does with true.
        rs.setValue("Invisible", false);
        for (const auto& [name, value] : fields)
            rs.setValue(name, value);
        rs.Update();
    }

    std::vector<TreeNode> nodes(ContactTreeMode mode, bool pictures = false) {
        return ContactTreeNodes(db_, mode, pictures);
    }

    TempProgramFolder folder_;
    dao::Database db_;
};

struct Expected {
    const char* text;
    const char* tag;
    long colour;
};

// The nodes that are not letter headings, in order.
std::vector<TreeNode> contactNodes(const std::vector<TreeNode>& all) {
    // The letter headings are the bold nodes, so whatever is not bold is a contact or a person
    // below a business.
    std::vector<TreeNode> contacts;
    for (const TreeNode& node : all)
        if (!node.bold)
            contacts.push_back(node);
    return contacts;
}

void expectNodes(const std::vector<TreeNode>& got, std::initializer_list<Expected> want) {
    // A fatal check, since the loop indexes got by the position in want and would read past the
    // end of a shorter list.
    ASSERT_EQ(got.size(), want.size());
    std::size_t i = 0;
    for (const Expected& e : want) {
        EXPECT_EQ(got[i].text, QString::fromUtf8(e.text)) << i;
        EXPECT_EQ(got[i].tag, QString::fromUtf8(e.tag)) << e.text;
        EXPECT_EQ(got[i].colour, e.colour) << e.text;
        ++i;
    }
}

// Every letter heading from A to Z, red and bold, in order, and "#" after
// them when some contact's name begins with no letter.
void expectLetterHeadings(const std::vector<TreeNode>& all,
                          const QString& headings = "ABCDEFGHIJKLMNOPQRSTUVWXYZ") {
    // Joining the heading texts checks their number, order and uniqueness in one comparison: a
    // missing B would give "ACDE...".
    QString letters;
    for (const TreeNode& node : all) {
        if (node.bold) {
            EXPECT_EQ(node.colour, TreeHeadingColour);
            EXPECT_TRUE(node.tag.isEmpty());
            letters += node.text;
        }
    }
    EXPECT_EQ(letters, headings);
}

// The heading each contact node stands under, as "heading:text".
QStringList underHeadings(const std::vector<TreeNode>& all) {
    QStringList placed;
    // Stays empty until the first heading, so a contact placed before any heading would show up as
    // ":text".
    QString heading;
    for (const TreeNode& node : all)
        if (node.bold)
            heading = node.text;
        else
            placed << heading + ":" + node.text;
    return placed;
}

// Carl and Ian appear twice with the same tag, once as a person below the business and once under
// their own sort name. A business with persons has an empty tag, and the person's node carries the
// ID instead. For Bob's shop that is ID 3, the row of the business itself.
TEST_F(ContactTreeTest, AllContactsListCompanyPersonsUnderTheirBusiness) {
    const std::vector<TreeNode> all = nodes(ContactTreeMode::AllByLetter);
    expectLetterHeadings(all, "ABCDEFGHIJKLMNOPQRSTUVWXYZ#");
    // The business whose company has persons opens nothing itself; the
    // repeated "Apple, Ann" and the hidden contact are left out, the
    // letterless one stands under "#".
    expectNodes(contactNodes(all), {{"ACME", "", TreeRecordColour},
                                    {"-   Carl Dunn", "2", TreePersonColour},
                                    {"apple, ann", "4", TreeRecordColour},
                                    {"BOB`S \"BEST\" BIKES", "", TreeRecordColour},
                                    {"-   Sue", "3", TreePersonColour},
                                    {"DUNN, Carl", "2", TreeRecordColour},
                                    {"KERR, Ian", "10", TreeRecordColour},
                                    {"MAGENTA, Mo", "6", TreeImportColour},
                                    {"O`HARA \"HAULAGE\"", "", TreeRecordColour},
                                    {"-   Ian Kerr", "10", TreePersonColour},
                                    {"1ST, Number", "7", TreeImportColour}});
    // The lower-case initial files under its capital.
    const auto apple =
        std::find_if(all.begin(), all.end(), [](const TreeNode& n) { return n.tag == "4"; });
    // The list starts with the heading A, then ACME, then Carl, then apple, at positions 0 to 3.
    // Two steps back from apple is therefore ACME, which proves that no other heading stands
    // between them.
    EXPECT_EQ((apple - 2)->text, "ACME");
}

// This mode shows the company name instead of the sort name. Sue comes from the same row as her
// company, so she gets no node and the company keeps tag 3. Carl and Ian come from other rows, so
// they are listed and their companies have an empty tag.
TEST_F(ContactTreeTest, BusinessModeLeavesOutThePersonWhoIsTheCompanyRow) {
    const std::vector<TreeNode> all = nodes(ContactTreeMode::BusinessByLetter);
    expectLetterHeadings(all);
    expectNodes(contactNodes(all), {{"Acme", "", TreeRecordColour},
                                    {"-   Carl Dunn", "2", TreePersonColour},
                                    {"Bob's \"Best\" Bikes", "3", TreeRecordColour},
                                    {"O'Hara \"Haulage\"", "", TreeRecordColour},
                                    {"-   Ian Kerr", "10", TreePersonColour}});
}

// Of the private rows, 5 is missing because it is invisible and 8 because it repeats the name of
// row 4. Nobody is nested here, so each contact appears once and has its own tag.
TEST_F(ContactTreeTest, PrivateModeListsPrivateContactsOnly) {
    const std::vector<TreeNode> all = nodes(ContactTreeMode::PrivateByLetter);
    expectLetterHeadings(all, "ABCDEFGHIJKLMNOPQRSTUVWXYZ#");
    expectNodes(contactNodes(all), {{"apple, ann", "4", TreeRecordColour},
                                    {"DUNN, Carl", "2", TreeRecordColour},
                                    {"KERR, Ian", "10", TreeRecordColour},
                                    {"MAGENTA, Mo", "6", TreeImportColour},
                                    {"1ST, Number", "7", TreeImportColour}});
}

// An accented initial files under its base letter, a digit or a blank
// under "#" (the private view files the sort name as stored, the others
// trimmed, and shows it trimmed); the hub's tree leaves the letterless
// contacts out.
TEST_F(ContactTreeTest, EveryContactIsUnderALetterOrUnderTheLastHeading) {
    add({{"SORTNAME", "\u00c9COLE, Eve"}, {"Private", true}}); // 11
    // The leading blank separates the two ways of filing. The trimmed name starts with B, the
    // stored one with a blank, so the same contact is expected under "B" in one mode and under "#"
    // in the other.
    add({{"SORTNAME", " BLANK, Bo"}, {"Private", true}});      // 12
    const QStringList all = underHeadings(nodes(ContactTreeMode::AllByLetter));
    EXPECT_TRUE(all.contains("E:\u00c9COLE, Eve")) << all.join(" / ").toStdString();
    EXPECT_TRUE(all.contains("B:BLANK, Bo")) << all.join(" / ").toStdString();
    EXPECT_EQ(all.back(), "#:1ST, Number");
    const QStringList privates = underHeadings(nodes(ContactTreeMode::PrivateByLetter));
    EXPECT_TRUE(privates.contains("E:\u00c9COLE, Eve")) << privates.join(" / ").toStdString();
    // The last two entries are compared as a pair, which also fixes the order within "#": the name
    // with the blank comes before the one with the digit.
    EXPECT_EQ(privates.mid(privates.size() - 2), QStringList({"#:BLANK, Bo", "#:1ST, Number"}));
    const std::vector<TreeNode> hub =
        ContactTreeNodes(db_, ContactTreeMode::PrivateByLetter, false, LetterlessContacts::LeftOut);
    expectLetterHeadings(hub);
    EXPECT_FALSE(underHeadings(hub).contains("#:1ST, Number"));
}

// No persons are nested in this mode, so ACME keeps its own tag 1 here, although it has none in
// the list by letter. Contact names are indented by two blanks and headings are not. Row 7 has no
// category and is not listed at all, and the invisible row 5 is missing from Friends.
TEST_F(ContactTreeTest, CategoryModeListsEachContactOnceUnderItsCategory) {
    expectNodes(nodes(ContactTreeMode::ByCategory),
                {{"", "", TreeHeadingColour},      // Null: a heading without contacts
                 {"Bob's", "", TreeHeadingColour}, // an apostrophe, matched as stored
                 {"  Apple, Ann", "8", TreeRecordColour},
                 {"Friends", "", TreeHeadingColour},
                 {"  apple, ann", "4", TreeRecordColour},
                 {"  MAGENTA, Mo", "6", TreeImportColour},
                 {"Work", "", TreeHeadingColour}, // "work" too, as the database compares
                 {"  ACME", "1", TreeRecordColour},
                 {"  BOB`S \"BEST\" BIKES", "3", TreeRecordColour},
                 {"  DUNN, Carl", "2", TreeRecordColour},
                 {"  KERR, Ian", "10", TreeRecordColour},
                 {"  O`HARA \"HAULAGE\"", "9", TreeRecordColour}});
}

// The letter ü has to match Ü both when repeated names are dropped and when persons are looked up
// by company. A comparison that folds only A to Z would list row 12 as a second contact and would
// not find Eva below the business.
TEST_F(ContactTreeTest, NamesBeyondAsciiRepeatAndMatchIgnoringCase) {
    add({{"SORTNAME", "MÜLLER BAU"}, {"COMPANYNAME", "Müller Bau"}, {"Private", false}}); // 11
    add({{"SORTNAME", "müller bau"}, {"Private", true}}); // 12: the same name again
    add({{"SORTNAME", "ROTH, Eva"},
         {"COMPANYNAME", "MÜLLER BAU"},
         {"CONTACT", "Eva Roth"},
         {"Private", true}}); // 13
    const std::vector<TreeNode> all = contactNodes(nodes(ContactTreeMode::AllByLetter));
    const auto sameName = [](const TreeNode& n) {
        return n.text.compare(QStringLiteral("müller bau"), Qt::CaseInsensitive) == 0;
    };
    EXPECT_EQ(std::count_if(all.begin(), all.end(), sameName), 1);
    const auto company = std::find_if(all.begin(), all.end(), sameName);
    ASSERT_NE(company, all.end());
    EXPECT_EQ(company->text, QStringLiteral("MÜLLER BAU"));
    EXPECT_EQ(company->tag, "");
    // Guards the two reads after it, since the company could be the last node.
    ASSERT_NE(company + 1, all.end());
    EXPECT_EQ((company + 1)->text, "-   Eva Roth");
    EXPECT_EQ((company + 1)->tag, "13");
}

TEST_F(ContactTreeTest, PicturesFollowTheKindOfContactAndTheMode) {
    // Returns -1 for a text that is not in the list. A missing node therefore cannot pass for one
    // without a picture, which has 0.
    const auto pictureOf = [](const std::vector<TreeNode>& all, const QString& text) {
        const auto node =
            std::find_if(all.begin(), all.end(), [&](const TreeNode& n) { return n.text == text; });
        return node == all.end() ? -1 : node->picture;
    };
    // Contacts carry the picture where business and private ones are mixed. In the two modes that
    // hold a single kind, the letter headings carry it and the contacts have 0.
    const auto all = nodes(ContactTreeMode::AllByLetter, true);
    EXPECT_EQ(pictureOf(all, "A"), 0);
    EXPECT_EQ(pictureOf(all, "ACME"), BusinessContactPicture);
    EXPECT_EQ(pictureOf(all, "DUNN, Carl"), PrivateContactPicture);
    EXPECT_EQ(pictureOf(all, "-   Carl Dunn"), 0);
    const auto business = nodes(ContactTreeMode::BusinessByLetter, true);
    EXPECT_EQ(pictureOf(business, "A"), BusinessContactPicture);
    EXPECT_EQ(pictureOf(business, "Acme"), 0);
    const auto personal = nodes(ContactTreeMode::PrivateByLetter, true);
    EXPECT_EQ(pictureOf(personal, "A"), PrivateContactPicture);
    EXPECT_EQ(pictureOf(personal, "DUNN, Carl"), 0);
    const auto categories = nodes(ContactTreeMode::ByCategory, true);
    EXPECT_EQ(pictureOf(categories, "Work"), 0);
    EXPECT_EQ(pictureOf(categories, "  ACME"), BusinessContactPicture);
    // Node 1 is ACME, which has the business picture when pictures are asked for. Without them it
    // has 0.
    EXPECT_EQ(nodes(ContactTreeMode::AllByLetter)[1].picture, 0);
}

} // namespace
