/*
 * Builds small database files, runs BuildRecordTree on them and compares the resulting nodes with
 * expected lines. Each node is flattened by dump, so one string list checks order, colour, weight
 * and tag together. The first argument picks the layout: 0 groups by initial, 2 by category or
 * subject, 3 by recipe source and 4 lists passwords. The CurrentCategory global is set before the
 * builder runs, next to the code passed as its last argument. Record ids follow the order of the
 * inserts, so a tag such as K4 means the fourth row added.
 */
#include "programs/reminder/cards/RecordTree.h"
#include "CardsFixture.h"

#include <QStringList>

namespace {

// A node as one line: text, colour (R red, U blue, K black), bold and tag.
QStringList dump(const RecordTreeFill& fill) {
    QStringList lines;
    for (const TreeNode& node : fill.nodes) {
        // Any colour other than red or blue prints as K, so a colour added later would pass for
        // black here.
        const char* colour = node.colour == kTreeRed ? "R" : node.colour == kTreeBlue ? "U" : "K";
        // The four values go in with one arg call, which replaces them in a single pass. A title
        // containing "%2" would therefore stay as it is.
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(node.text, QLatin1String(colour), node.bold ? "B" : "-", node.tag);
    }
    return lines;
}

// Adds nothing to the fixture and only gives these tests their suite name.
class RecordTree : public CardsFixture {};

// Six rows get ids 1 to 6, but tags K3 and K5 are absent: "#1 Hits" starts with neither digit nor
// letter and the fifth title is empty. Headings carry an empty tag. Letters group without regard
// to case, so "apple pie" and "Avocado" share A, while a book under a digit is black and not bold.
TEST_F(RecordTree, BooksStandUnderTheirInitialDigitOrLetter) {
    create(SuiteFile::Books);
    for (const char* title : {"apple pie", "7 Wonders", "#1 Hits", "Avocado", "", "zebra"})
        add(SuiteFile::Books, "INSERT INTO BOOKS ([TITLE]) VALUES (?)", {QString(title)});
    CurrentCategory = "K";
    const RecordTreeFill fill = BuildRecordTree(0, BooksDBPath, "BOOKS", "TITLE", "K");
    EXPECT_EQ(dump(fill), QStringList({"7|R|B|", "7 Wonders|K|-|K2", "A|R|B|", "apple pie|U|B|K1",
                                       "Avocado|U|B|K4", "Z|R|B|", "zebra|U|B|K6"}));
    EXPECT_EQ(fill.fontSize, kTreeFontSize);
}

// "1 Drill" is row 1 and has no node, unlike a book that starts with a digit. Make or model
// follows the item after " - ", and one made of blanks counts as absent, so Lathe stands alone.
TEST_F(RecordTree, InventoryLeavesOutDigitsAndAddsMakeAndModel) {
    create(SuiteFile::Assets);
    const char* const rows[][3] = {
        {"1 Drill", "Bosch", ""}, {"Saw", "Acme", ""}, {"Lamp", "", "X2"}, {"Lathe", " ", " "}};
    for (const auto& row : rows)
        add(SuiteFile::Assets, "INSERT INTO INVENTORY ([ITEM],[MAKE],[MODEL]) VALUES (?,?,?)",
            {QString(row[0]), QString(row[1]), QString(row[2])});
    CurrentCategory = "I";
    EXPECT_EQ(
        dump(BuildRecordTree(0, AssetsDBPath, "INVENTORY", "ITEM", "I")),
        QStringList({"L|R|B|", "Lamp - X2|U|B|I3", "Lathe|U|B|I4", "S|R|B|", "Saw - Acme|U|B|I2"}));
}

// Under an initial the name stays as stored, "smith john". The category layout turns the same row
// into "Smith John".
TEST_F(RecordTree, ProfilesShowSurnameAndOtherNames) {
    create(SuiteFile::Profile);
    add(SuiteFile::Profile,
        "INSERT INTO PROFILE ([Surname],[OtherNames],[Category]) VALUES (?,?,?)",
        {"smith", "john", "Family"});
    CurrentCategory = "L";
    EXPECT_EQ(dump(BuildRecordTree(0, ProfileDBPath, "PROFILE", "SURNAME", "L")),
              QStringList({"S|R|B|", "smith john|U|B|L1"}));
    // Grouped by category the name takes the name case.
    EXPECT_EQ(dump(BuildRecordTree(2, ProfileDBPath, "PROFILE", "SURNAME", "L")),
              QStringList({"Family|R|B|", "Smith John|U|B|L1"}));
}

// The headings contain an apostrophe and double quotes. Each must still match its own records when
// used to look them up, or the heading would stand with nothing below it.
TEST_F(RecordTree, RecipeCategoriesFindTheirRecordsWhateverTheirQuotes) {
    create(SuiteFile::Recipe);
    const char* const rows[][3] = {{"apple pie", "Grandma's", "The \"Best\" Kitchen"},
                                   {"lost recipe", "", "The \"Best\" Kitchen"},
                                   {"bread", "Baking", ""}};
    for (const auto& row : rows)
        add(SuiteFile::Recipe, "INSERT INTO Recipe ([TITLE],[CATEGORY],[SOURCE]) VALUES (?,?,?)",
            {QString(row[0]), QString(row[1]), QString(row[2])});
    CurrentCategory = "R";
    EXPECT_EQ(dump(BuildRecordTree(2, RecipeDBPath, "RECIPE", "TITLE", "R")),
              QStringList({"Baking|R|B|", "Bread|U|B|R3", "Grandma's|R|B|", "Apple Pie|U|B|R1",
                           "No Category|R|B|", "Lost Recipe|U|B|R2"}));
    // Upper case applies to the record names but not to the heading. Bread has no source and gets
    // no node in this layout, whereas a recipe without a category is listed under "No Category".
    UseUpperCaseNames = true;
    EXPECT_EQ(dump(BuildRecordTree(3, RecipeDBPath, "RECIPE", "SOURCE", "R")),
              QStringList({"The \"Best\" Kitchen|U|B|", "APPLE PIE|K|B|R1", "LOST RECIPE|K|B|R2"}));
}

// Record text is not put into name case here, unlike recipes in the same layout: "fix a tyre"
// stays lower case. A row without a subject goes under "No Subject".
TEST_F(RecordTree, HowToSubjectsKeepTheQuestionAsStored) {
    create(SuiteFile::HowTo);
    add(SuiteFile::HowTo, "INSERT INTO HowTo ([SUBJECT],[HOWTO]) VALUES (?,?)",
        {"Cars", "fix a tyre"});
    add(SuiteFile::HowTo, "INSERT INTO HowTo ([SUBJECT],[HOWTO]) VALUES (?,?)", {"", "no subject"});
    CurrentCategory = "Y";
    EXPECT_EQ(
        dump(BuildRecordTree(2, HowToDBPath, "HOWTO", "HOWTO", "Y")),
        QStringList({"Cars|R|B|", "fix a tyre|U|B|Y1", "No Subject|R|B|", "no subject|U|B|Y2"}));
}

// An import leaves a movie's or a song's category empty (or Null): such
// records stand last under a heading of their own.
TEST_F(RecordTree, MoviesAndMusicWithoutACategoryHaveTheirPlace) {
    const struct {
        SuiteFile file;
        // Points at the path global rather than copying it, so the path is read when the tree is
        // built, after create has run.
        const QString* path;
        const char* table;
        const char* code;
    } cases[] = {{SuiteFile::Movies, &MovieDBPath, "MOVIES", "V"},
                 {SuiteFile::Music, &MusicDBPath, "MUSIC", "U"}};
    for (const auto& c : cases) {
        create(c.file);
        const QString insert =
            QStringLiteral("INSERT INTO %1 ([TITLE],[CATEGORY]) VALUES (?,?)").arg(c.table);
        add(c.file, insert, {"west side", "Drama"});
        // Null here and empty text in the next row must end up under one heading. There they sort
        // by title, which puts row 3, "Also Imported", before row 2.
        add(c.file, insert, {"imported", dao::Value()});
        add(c.file, insert, {"also imported", ""});
        CurrentCategory = c.code;
        const QString tag = QLatin1String(c.code);
        EXPECT_EQ(dump(BuildRecordTree(2, *c.path, c.table, "TITLE", tag)),
                  QStringList({"Drama|R|B|", "West Side|U|B|" + tag + "1", "No Category|R|B|",
                               "Also Imported|U|B|" + tag + "3", "Imported|U|B|" + tag + "2"}))
            << c.table;
    }
}

// The global holds two letters, but the tag takes the one letter passed as the last argument,
// giving O1. The name is in name case even when grouped by initial.
TEST_F(RecordTree, VehiclesAreTaggedWithTheirOneLetter) {
    create(SuiteFile::HowTo);
    add(SuiteFile::HowTo, "INSERT INTO MotorVehicle ([VEHICLEMAKE],[VEHICLEMODEL]) VALUES (?,?)",
        {"ford", "focus"});
    CurrentCategory = "MV";
    EXPECT_EQ(dump(BuildRecordTree(0, HowToDBPath, "MOTORVEHICLE", "VEHICLEMAKE", "O")),
              QStringList({"F|R|B|", "Ford Focus|U|B|O1"}));
}

// Both people are in the same table, and the category code decides who appears and which lines
// follow. The tags start with T whichever code was passed.
TEST_F(RecordTree, ContactListsShowTheNumbersPresentTaggedWithTheEntry) {
    create(SuiteFile::Contacts);
    const QString insert =
        "INSERT INTO Contacts ([SORTNAME],[LASTNAME],[HomeTelephoneNumber],[Home2TelephoneNumber],"
        "[MobileTelephoneNumber],[BusinessTelephoneNumber],[PRIVATE],[EMERGENCY],[CHRISTMASCARD],"
        "[INVISIBLE],[CATEGORY],[MailingAddressStreet],[MailingAddressCity],"
        "[MailingAddressPostalCode],[MailingAddressCountry]) VALUES "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    // Ann has three flags set, -1 being True in DAO. Her second home number is blank and gives no
    // line in any list.
    add(SuiteFile::Contacts, insert,
        {"Brown, Ann", "Brown", "123", "  ", "456", "789", -1, -1, -1, 0, "", "1 High St", "Leeds",
         "LS1", ""});
    // Bob has no flags and just a business number, so he shows up in list D alone. Ann has a
    // business number too but no category, and D leaves her out.
    add(SuiteFile::Contacts, insert,
        {"Grey, Bob", "Grey", "", "", "", "555", 0, 0, 0, 0, "Plumbers", "", "", "", "Wales"});
    struct Case {
        const char* category;
        QStringList nodes;
    };
    const Case cases[] = {
        {"T", {"Brown, Ann|U|B|T1", " Home : .. 123|K|-|T1", " Cell     : .. 456|K|-|T1"}},
        {"D", {"Grey, Bob|U|B|T2", " Bus : .. 555|K|-|T2"}},
        {"X",
         {"Brown, Ann|U|B|T1", " Home : .. 123|K|-|T1", " Cell     : .. 456|K|-|T1",
          " Bus     : .. 789|K|-|T1"}},
        {"C", {"Brown, Ann|U|B|T1", "1 High St|K|-|T1", "Leeds LS1|K|-|T1"}},
    };
    for (const Case& c : cases) {
        CurrentCategory = c.category;
        // Table and field names are left empty, as the category is enough to choose a contact
        // list.
        const RecordTreeFill fill = BuildRecordTree(2, ContactsDBPath, "", "", c.category);
        EXPECT_EQ(dump(fill), c.nodes) << c.category;
        EXPECT_EQ(fill.fontSize, kContactListFontSize);
    }
}

// USERSNAME holds the owner of an entry and USERNAME the account name shown. The mask has eight
// stars for the six letters of "secret", so it does not give away the length.
TEST_F(RecordTree, PasswordsListTheLoggedInUsersEntriesMasked) {
    create(SuiteFile::Passwords);
    const QString insert =
        "INSERT INTO PASSWORDS ([ORGANISATION],[USERNAME],[PASSWORD],[USERSNAME]) "
        "VALUES (?,?,?,?)";
    add(SuiteFile::Passwords, insert, {"Bank", "ann1", "secret", "ANN"});
    add(SuiteFile::Passwords, insert, {"Club", "bob", "hidden", "BOB"});
    CurrentCategory = "W";
    CurrentUserName = "ANN";
    EXPECT_EQ(
        dump(BuildRecordTree(4, SuitePaths[SuiteFile::Passwords], "PASSWORDS", "USERNAME", "W")),
        QStringList({"Bank|U|B|W1", " USERNAME =  ann1|K|-|W1", " PASSWORD =  ********|K|-|W1"}));
    CurrentUserName = "BOB";
    // Changing the global is enough to switch to Bob's entry, W2. The call to first() needs a list
    // that is not empty.
    EXPECT_EQ(
        dump(BuildRecordTree(4, SuitePaths[SuiteFile::Passwords], "PASSWORDS", "USERNAME", "W"))
            .first(),
        "Club|U|B|W2");
}

// No heading may appear without records, in either layout. The last two paths are merely names in
// the test folder, and a file that cannot be found must give an empty tree rather than an
// exception.
TEST_F(RecordTree, AnEmptyTableOrAMissingFileGivesNoNodes) {
    create(SuiteFile::Books);
    CurrentCategory = "K";
    EXPECT_TRUE(BuildRecordTree(0, BooksDBPath, "BOOKS", "TITLE", "K").nodes.empty());
    EXPECT_TRUE(BuildRecordTree(2, BooksDBPath, "BOOKS", "TITLE", "K").nodes.empty());
    EXPECT_TRUE(BuildRecordTree(0, folder_.file("NONE.MDB"), "BOOKS", "TITLE", "K").nodes.empty());
    CurrentCategory = "W";
    EXPECT_TRUE(
        BuildRecordTree(4, folder_.file("DATAP.MDB"), "PASSWORDS", "USERNAME", "W").nodes.empty());
}

TEST_F(RecordTree, AFileHeldElsewhereOrAFailingQueryKeepsTheNodesSoFar) {
    create(SuiteFile::Books);
    add(SuiteFile::Books, "INSERT INTO BOOKS ([TITLE],[CATEGORY]) VALUES ('Jaws','Sea')");
    CurrentCategory = "K";
    {
        // True asks for exclusive use, so the builder cannot open the file meanwhile. The block
        // ends before the next check because that one needs the file free again.
        dao::Database held = dao::DBEngine::OpenDatabase(BooksDBPath, true);
        EXPECT_TRUE(BuildRecordTree(2, BooksDBPath, "BOOKS", "TITLE", "K").nodes.empty());
    }
    // The records of a group cannot be ordered by a field the table lacks.
    EXPECT_EQ(dump(BuildRecordTree(2, BooksDBPath, "BOOKS", "NOFIELD", "K")),
              QStringList({"Sea|R|B|"}));
}

// The number after the leading letter is the record id. An empty tag, as headings have, gives 0.
TEST(RecordTreeTag, TheIdFollowsTheKindLetter) {
    EXPECT_EQ(TagRecordID("K12"), 12);
    EXPECT_EQ(TagRecordID("T7"), 7);
    EXPECT_EQ(TagRecordID(""), 0);
}

} // namespace
