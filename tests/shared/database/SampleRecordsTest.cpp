// The rows a first start gives an empty suite.

#include "platform/vb/Format.h"
#include "tests/shared/database/SuiteDatabasesFixture.h"

#include <QCoreApplication>

namespace {

// Starts the suite on an empty folder and reads the sample rows back from the files. Tests call
// start() themselves, so one can first change what the start will find.
class SampleRecords : public SuiteFolder {
protected:
    void SetUp() override {
        SuiteFolder::SetUp();
        // The name becomes part of the sample data: appointment 2 must read "REFER
        // VelmoReminderPro TO A FRIEND OR BUSINESS".
        QCoreApplication::setApplicationName("VelmoReminderPro");
    }

    // Picture names are stored as full paths in the program folder, so the expected values are
    // built at run time.
    QString picture(const char* name) const { return folder.file(name); }
};

TEST_F(SampleRecords, EachListedTableGetsItsRows) {
    start();
    struct Case {
        SuiteFile file;
        const char* table;
        int rows;
    };
    // Tables with 0 rows are listed on purpose: the start must leave them empty. Setup exists in
    // both Main and Accounts, so a table is identified by file and name together. The 45 accounts
    // are the whole default chart.
    const Case cases[] = {
        {SuiteFile::Main, "APPOINTMENTS", 3},
        {SuiteFile::Main, "BILLS", 2},
        {SuiteFile::Main, "EVENTS", 5},
        {SuiteFile::Main, "Setup", 1},
        {SuiteFile::Main, "SHOPPING", 1},
        {SuiteFile::Assets, "INVENTORY", 1},
        {SuiteFile::HowTo, "HowTo", 1},
        {SuiteFile::Movies, "MOVIES", 1},
        {SuiteFile::Books, "BOOKS", 1},
        {SuiteFile::Music, "MUSIC", 1},
        {SuiteFile::Music, "Tracks", 0},
        {SuiteFile::Notes, "Notes", 0},
        {SuiteFile::Recipe, "Recipe", 1},
        {SuiteFile::Recipe, "Ingredients", 8},
        {SuiteFile::Recipe, "IngredientConversion", 0},
        {SuiteFile::Sports, "General", 1},
        {SuiteFile::Sports, "Personal", 1},
        {SuiteFile::HowTo, "Health", 1},
        {SuiteFile::HowTo, "GeneralHealth", 1},
        {SuiteFile::HowTo, "HealthVisits", 1},
        {SuiteFile::HowTo, "MotorVehicle", 1},
        {SuiteFile::Contacts, "Contacts", 2},
        {SuiteFile::Contacts, "ContactData", 1},
        {SuiteFile::Garden, "Garden", 1},
        {SuiteFile::Profile, "PROFILE", 4},
        {SuiteFile::Profile, "ProfileData", 1},
        {SuiteFile::Accounts, "Setup", 1},
        {SuiteFile::Accounts, "tblInvoiceDetails", 1},
        {SuiteFile::Accounts, "Bill", 1},
        {SuiteFile::Accounts, "Income", 1},
        {SuiteFile::Accounts, "Accounts", 45},
        {SuiteFile::Journal, "Journal", 0},
        {SuiteFile::Passwords, "PASSWORDS", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count(c.file, c.table), c.rows) << c.table;
}

TEST_F(SampleRecords, DependentRowsBelongToTheirParents) {
    start();
    const QStringList recipe = column(SuiteFile::Recipe, "SELECT [ID] FROM [Recipe]");
    // The eight ingredients share one ID, so DISTINCT gives a single value, which must be that of
    // the only recipe.
    EXPECT_EQ(column(SuiteFile::Recipe, "SELECT DISTINCT [ID] FROM [Ingredients]"), recipe);
    // The link columns differ in name: IDNUM in Personal refers to ID in General, and likewise
    // IDNUM in GeneralHealth to ID in Health.
    EXPECT_EQ(column(SuiteFile::Sports, "SELECT [IDNUM] FROM [Personal]"),
              column(SuiteFile::Sports, "SELECT [ID] FROM [General]"));
    const QStringList person = column(SuiteFile::HowTo, "SELECT [ID] FROM [Health]");
    EXPECT_EQ(column(SuiteFile::HowTo, "SELECT [ID] FROM [HealthVisits]"), person);
    EXPECT_EQ(column(SuiteFile::HowTo, "SELECT [IDNUM] FROM [GeneralHealth]"), person);
    // The extra contact data belongs to the second of the two contacts, the one marked Private.
    EXPECT_EQ(column(SuiteFile::Contacts, "SELECT [ID] FROM [ContactData]"), QStringList{"2"});
    EXPECT_EQ(column(SuiteFile::Contacts, "SELECT [Private] FROM [Contacts] WHERE [ID] = 2"),
              QStringList{"True"});
    // Likewise the profile data belongs to the last of the four profiles, and its user name begins
    // with that profile's OtherNames.
    EXPECT_EQ(column(SuiteFile::Profile, "SELECT [ID] FROM [ProfileData]"), QStringList{"4"});
    EXPECT_EQ(column(SuiteFile::Profile, "SELECT [USERNAME] FROM [ProfileData]"),
              QStringList{"Ada Louise Tallis"});
    EXPECT_EQ(column(SuiteFile::Profile, "SELECT [OtherNames] FROM [PROFILE] WHERE [ID] = 4"),
              QStringList{"Ada Louise"});
}

TEST_F(SampleRecords, TextsAreStoredExactly) {
    start();
    struct Case {
        SuiteFile file;
        const char* sql;
        // A QString and not a char pointer, because one value is the single character U+00BE and
        // two are paths known only at run time.
        QString value;
    };
    const Case cases[] = {
        {SuiteFile::Main, "SELECT [APPOINTMENT] FROM [APPOINTMENTS] WHERE [ID] = 2",
         "REFER VelmoReminderPro TO A FRIEND OR BUSINESS"},
        {SuiteFile::Main, "SELECT [APPTIME] FROM [APPOINTMENTS] WHERE [ID] = 3", "09:00 Am"},
        {SuiteFile::Recipe, "SELECT [AMOUNT] FROM [Ingredients] WHERE [INGREDIENT] = 'Paprika'",
         QString(QChar(0x00BE))},
        {SuiteFile::Recipe, "SELECT [MEASURE] FROM [Ingredients] WHERE [INGREDIENT] = 'Egg'", ""},
        {SuiteFile::Garden, "SELECT [PlantName] FROM [Garden]", "Maiden`s Blush"},
        {SuiteFile::Contacts, "SELECT [HomeAddressPostalCode] FROM [Contacts] WHERE [ID] = 2",
         "K6O 7B7"},
        {SuiteFile::Contacts, "SELECT [FILENAME] FROM [Contacts] WHERE [ID] = 1",
         picture("DefaultPicG.jpg")},
        {SuiteFile::Sports, "SELECT [PICFILE10CAPTION] FROM [Personal]",
         "EXAMPLE PIC #10 click Pics to add more"},
        {SuiteFile::Profile, "SELECT [PICFILE6] FROM [ProfileData]", picture("PROFILEPIC6.JPG")},
        {SuiteFile::Main, "SELECT [DeleteAfterDays] FROM [Setup]", "30"},
        {SuiteFile::Accounts, "SELECT [AP-Account] FROM [Income]", "Payroll Income"},
    };
    // Comparing with a list of one value also requires that the query finds exactly one row.
    for (const Case& c : cases)
        EXPECT_EQ(column(c.file, c.sql), QStringList{c.value}) << c.sql;
}

TEST_F(SampleRecords, MultiLineTextsUseCrLfWithoutATrailingBreak) {
    start();
    // value(0) gives an empty text when there is no row, so the checks below fail in the ordinary
    // way instead of reading past the list.
    const QString notes = column(SuiteFile::Garden, "SELECT [Notes] FROM [Garden]").value(0);
    // Seven lines mean six breaks.
    EXPECT_EQ(notes.split("\r\n").size(), 7);
    EXPECT_FALSE(notes.endsWith("\n"));
    // Equal counts prove that no line feed stands without its carriage return.
    EXPECT_EQ(notes.count('\n'), notes.count("\r\n"));
    const QString biography =
        column(SuiteFile::Profile, "SELECT [NOTES] FROM [PROFILE] WHERE [ID] = 1").value(0);
    // The biography does end in a break, and that one is among the 20.
    EXPECT_EQ(biography.count("\r\n"), 20);
    EXPECT_TRUE(biography.endsWith("\r\n"));
}

// The first two appointments fall on the current day and the third on the day before. The dates
// are literals, so the test depends on the suite running with a fixed day. Stored dates read back
// day first, while the # literal in the query is month first.
TEST_F(SampleRecords, RemindersFallOnTodayAndYesterday) {
    start();
    EXPECT_EQ(column(SuiteFile::Main, "SELECT [DATE] FROM [APPOINTMENTS] ORDER BY [ID]"),
              (QStringList{"14/03/2026", "14/03/2026", "13/03/2026"}));
    EXPECT_EQ(column(SuiteFile::Main, "SELECT [EVENT] FROM [EVENTS] WHERE [DATE] = #03/14/2026#"),
              QStringList{"JOHN CITIZEN"});
}

TEST_F(SampleRecords, TheSamplePictureIsNamedOnlyWhenItIsThere) {
    for (const bool present : {false, true}) {
        // A new folder for each pass, so the second start also begins with no files.
        TempProgramFolder other;
        setProgramFolder(other.path());
        // The program folder and the database paths must move together: the picture is looked for
        // in one, and the tests read the files named by the other.
        paths = SuiteDatabasePaths::inFolder(other.path());
        if (present) {
            QFile file(other.file("ORVANE2.JPG"));
            // An empty file is enough, as only its presence counts. It is closed at the end of
            // this block, before the start looks for it.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        start();
        // Without the picture the column must be empty rather than name a file that is not there;
        // Qt treats a null and an empty QString as equal.
        const QString want = present ? other.file("ORVANE2.JPG") : QString();
        EXPECT_EQ(column(SuiteFile::Sports, "SELECT [FILENAME] FROM [General]"), QStringList{want});
        EXPECT_EQ(column(SuiteFile::Profile, "SELECT [FILENAME] FROM [PROFILE] WHERE [ID] = 3"),
                  QStringList{want});
    }
}

} // namespace
