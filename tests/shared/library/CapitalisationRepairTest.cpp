#include "shared/library/CapitalisationRepair.h"

#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/shared/library/FixtureDatabase.h"
#include "tests/support/Doubles.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

struct ContactRow {
    dao::Value first, middle, last, company;
    bool person, keepCase;
    QString sortName;
};

struct StoredContact {
    QString first, middle, last, company, sortName, fullName;
    bool operator==(const StoredContact&) const = default;
};

void PrintTo(const StoredContact& c, std::ostream* os) {
    *os << '[' << c.first.toStdString() << '|' << c.middle.toStdString() << '|'
        << c.last.toStdString() << '|' << c.company.toStdString() << '|' << c.sortName.toStdString()
        << '|' << c.fullName.toStdString() << ']';
}

// Each row as stored, then as a run in upper-case mode and one in proper-case
// mode leave it.
struct ContactCase {
    ContactRow stored;
    StoredContact upper, proper;
};

const std::vector<ContactCase> contactCases = {
    {{"ian", "", "mcdonald", "", true, false, "x"},
     {"Ian", "", "MCDONALD", "", "MCDONALD, Ian", "MCDONALD, Ian"},
     {"Ian", "", "McDonald", "", "McDonald, Ian", "McDonald, Ian"}},
    {{"   ", dao::Value(), "smith", "", true, false, "x"}, // a blank first name
     {"   ", "", "SMITH", "", "SMITH", "SMITH"},
     {"   ", "", "Smith", "", "Smith", "Smith"}},
    {{"ann", "marie", "", "", true, false, "x"}, // no last name
     {"Ann", "Marie", "", "", ", Ann", ", Ann"},
     {"Ann", "Marie", "", "", ", Ann", ", Ann"}},
    {{"", "", "", "acme tools", false, false, "x"}, // a business
     {"", "", "", "acme tools", "ACME TOOLS", "ACME TOOLS"},
     {"", "", "", "acme tools", "Acme Tools", "Acme Tools"}},
    {{"bob", "", "jones", "", true, true, "jones bob"}, // typed case kept
     {"bob", "", "jones", "", "jones bob", "jones bob"},
     {"bob", "", "jones", "", "jones bob", "jones bob"}},
    {{dao::Value(), dao::Value(), "o'brien", dao::Value(), true, false, "x"},
     {"", "", "O'BRIEN", "", "O'BRIEN", "O'BRIEN"},
     {"", "", "O'Brien", "", "O'Brien", "O'Brien"}},
    // The sort name would outgrow its field: this row keeps its old text.
    {{"bartholomew", "", "featherstonehaugh", "", true, false, "old"},
     {"bartholomew", "", "featherstonehaugh", "", "old", "old"},
     {"bartholomew", "", "featherstonehaugh", "", "old", "old"}},
};

class FixDataCapitalisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsFilePath = folder.file("ZQM.ini");
        ContactsDBPath = folder.file("CONTACTS.MDB");
        DataPath = folder.file("VELMO.MDB");
        dao::Database contacts = fixtureTable(ContactsDBPath, "Contacts",
                                              {{"ID", dao::dbLong},
                                               {"FirstName", dao::dbText, 100},
                                               {"MiddleName", dao::dbText, 100},
                                               {"LastName", dao::dbText, 100},
                                               {"CompanyName", dao::dbText, 200},
                                               {"SortName", dao::dbText, 24},
                                               {"Fullname", dao::dbText, 200},
                                               {"PRIVATE", dao::dbBoolean},
                                               {"CASE", dao::dbBoolean}});
        int id = 0;
        for (const ContactCase& contact : contactCases) {
            const ContactRow& row = contact.stored;
            contacts.Execute(
                "INSERT INTO [Contacts] ([ID],[FIRSTNAME],[MIDDLENAME],[LASTNAME],[COMPANYNAME],"
                "[PRIVATE],[CASE],[SORTNAME],[FULLNAME]) VALUES (?,?,?,?,?,?,?,?,?)",
                {++id, row.first, row.middle, row.last, row.company, row.person, row.keepCase,
                 row.sortName, row.sortName});
        }
        contacts.Close();
        titles(DataPath, "EVENTS", "SUBJECT", {"BIRTHDAY", "dentist"});
        titles(folder.file("MOVIES.MDB"), "MOVIES", "TITLE", {"the mcguffin"});
        titles(folder.file("MUSIC.MDB"), "MUSIC", "TITLE", {"JOHN O'HARA LIVE"});
        titles(folder.file("ASSETS.MDB"), "INVENTORY", "ITEM", {"o'keefe table"});
        setting("MovieDBPath", folder.file("MOVIES.MDB"));
        setting("MusicDBPath", folder.file("MUSIC.MDB")); // the run asks for MUSICDBPath
        setting("AssetsDBPath", folder.file("ASSETS.MDB"));
        setting("BooksDBPath", folder.file("missing/BOOKS.MDB"));
    }
    void TearDown() override {
        for (QString* path : {&SettingsFilePath, &ContactsDBPath, &DataPath, &MovieDBPath,
                              &BooksDBPath, &MusicDBPath, &AssetsDBPath})
            path->clear();
        UseUpperCaseNames = true;
        CurrentCategory.clear();
    }

    static void titles(const QString& path, const char* table, const char* field,
                       QStringList values) {
        dao::Database db = fixtureTable(path, table, {{field, dao::dbText, 100}});
        for (const QString& value : values)
            db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (?)").arg(table, field),
                       {value});
    }
    void setting(const char* key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }

    static QStringList column(const QString& path, const QString& sql) {
        QStringList values;
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF();
             rs.MoveNext())
            values.append(rs[0].isNull() ? QStringLiteral("<null>") : rs[0].toString());
        return values;
    }
    std::vector<StoredContact> contacts() const {
        std::vector<StoredContact> rows;
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        for (dao::Recordset rs =
                 db.OpenRecordset("SELECT * FROM [CONTACTS] ORDER BY [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext()) {
            rows.push_back({rs["FIRSTNAME"].toString(), rs["MIDDLENAME"].toString(),
                            rs["LASTNAME"].toString(), rs["COMPANYNAME"].toString(),
                            rs["SORTNAME"].toString(), rs["FULLNAME"].toString()});
        }
        return rows;
    }

    // Runs the repair in the mode and checks the contacts, the events and
    // the movie titles it leaves.
    void repairAndExpect(bool upperCase, StoredContact ContactCase::*mode,
                         const QStringList& events, const QString& movie) {
        UseUpperCaseNames = upperCase;
        FixDataCapitalisation();
        std::vector<StoredContact> expected;
        for (const ContactCase& contact : contactCases)
            expected.push_back(contact.*mode);
        EXPECT_EQ(contacts(), expected);
        EXPECT_EQ(column(DataPath, "SELECT [SUBJECT] FROM [EVENTS]"), events);
        EXPECT_EQ(column(folder.file("MOVIES.MDB"), "SELECT [TITLE] FROM [MOVIES]"),
                  QStringList{movie});
    }

    TempProgramFolder folder;
};

TEST_F(FixDataCapitalisationTest, UpperCaseMode) {
    repairAndExpect(true, &ContactCase::upper, {"BIRTHDAY", "DENTIST"}, "THE MCGUFFIN");
    EXPECT_EQ(column(folder.file("ASSETS.MDB"), "SELECT [ITEM] FROM [INVENTORY]"),
              QStringList{"O'KEEFE TABLE"});
}

TEST_F(FixDataCapitalisationTest, ProperCaseMode) {
    repairAndExpect(false, &ContactCase::proper, {"Birthday", "Dentist"}, "The McGuffin");
    EXPECT_EQ(column(folder.file("MUSIC.MDB"), "SELECT [TITLE] FROM [MUSIC]"),
              QStringList{"John O'Hara Live"});
    EXPECT_EQ(MusicDBPath, folder.file("MUSIC.MDB"));
    EXPECT_FALSE(ProgressForm().isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FixDataCapitalisationTest, AssetsCategoryGetsPlainProperCase) {
    UseUpperCaseNames = false;
    CurrentCategory = "I";
    FixDataCapitalisation();
    EXPECT_EQ(column(folder.file("ASSETS.MDB"), "SELECT [ITEM] FROM [INVENTORY]"),
              QStringList{"O'keefe Table"});
}

TEST_F(FixDataCapitalisationTest, MissingDatabasesAreSkippedAndTheEventsStillDone) {
    setting("AssetsDBPath", "");
    ContactsDBPath = folder.file("missing/CONTACTS.MDB");
    UseUpperCaseNames = false;
    FixDataCapitalisation();
    EXPECT_EQ(column(folder.file("ASSETS.MDB"), "SELECT [ITEM] FROM [INVENTORY]"),
              QStringList{"o'keefe table"});
    EXPECT_EQ(column(DataPath, "SELECT [SUBJECT] FROM [EVENTS]"),
              QStringList({"Birthday", "Dentist"}));
    EXPECT_FALSE(QFile::exists(ContactsDBPath));
}

} // namespace
