#include "tests/programs/gifts/GiftsFixture.h"

#include "programs/gifts/GiftsAmounts.h"
#include "programs/gifts/frmGiftsStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/HoldingProcess.h"
#include "tests/support/ProgramStart.h"

#include <QFile>

namespace {

class GiftsStart : public RecordStartFixture<GiftsFixture, frmGiftsStart, frmGifts> {
protected:
    GiftsStart() : clock_(QDateTime(QDate(2025, 6, 1), QTime(9, 0))) {}
    frmGifts* begin() {
        start_ = std::make_unique<frmGiftsStart>();
        if (!RunProgramStart(*start_))
            return nullptr;
        return start_->mainWindow();
    }
    QString total(const char* table, const char* name, const char* occasion) {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        const QString text = SummaryAmount(ItemsTotal(db, table, name, occasion));
        db.Close();
        return text;
    }
    FixedClock clock_;
};

// Each table field by field: name, type, Text size, auto-increment.
TEST_F(GiftsStart, TheFileHoldsTheFiveTablesFieldByField) {
    createDatabase();
    const struct {
        const char* table;
        const char* fields;
    } tables[] = {
        {"Occasion", "ID Long auto|OCCASION Text 100|BUDGET Double"},
        {"Name", "ID Long auto|Name Text 100|OCCASION Text 100|BUDGET Double"},
        {"Gift", "ID Long|Gift Text 100|Cost Double|Purchased YesNo|Wrapped YesNo|OCCASION Text "
                 "100|Name Text 100"},
        {"Stocking", "ID Long|Gift Text 100|Cost Double|Purchased YesNo|Wrapped YesNo|OCCASION "
                     "Text 100|Name Text 100"},
        {"Card", "ID Long auto|SORTNAME Text 200|Name Text 200|MailingAddress Text "
                 "200|MailingAddressStreet Text 100|MailingAddressCity Text "
                 "50|MailingAddressCountry Text 50|MailingAddressPostalCode Text "
                 "10|MailingAddressPostOfficeBox Text 20|MailingAddressState Text 20"},
    };
    dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
    for (const auto& t : tables) {
        const dao::TableDef table = db.TableDefs()[QString::fromLatin1(t.table)];
        QStringList fields;
        for (int i = 0; i < table.Fields().Count(); ++i) {
            const dao::Field& f = table.Fields()[i];
            QString kind = f.Type() == dao::dbText      ? QStringLiteral("Text %1").arg(f.Size())
                           : f.Type() == dao::dbLong    ? QStringLiteral("Long")
                           : f.Type() == dao::dbDouble  ? QStringLiteral("Double")
                           : f.Type() == dao::dbBoolean ? QStringLiteral("YesNo")
                                                        : QString::number(f.Type());
            if (f.isAutoIncrement())
                kind += QStringLiteral(" auto");
            if (f.isText()) {
                EXPECT_TRUE(f.AllowZeroLength()) << t.table << " " << f.Name().toStdString();
            }
            fields << f.Name() + u' ' + kind;
        }
        EXPECT_EQ(fields.join('|'), QString::fromLatin1(t.fields)) << t.table;
    }
    db.Close();
    EXPECT_EQ(GetDatabaseVersion(GiftsDBPath), 336);
}

// No settings file: defaults, the three paths written to ZQR.ini and
// nothing read from ZQM.ini; the samples of the year with their amounts.
TEST_F(GiftsStart, AFreshFolderGetsThePathsAndTheSamplesOfTheYear) {
    QString elsewhere = QStringLiteral("/gone/X.MDB");
    WriteIniValue(folder_.file("ZQM.ini"), "Settings", "GiftsDBPath", elsewhere);
    ASSERT_NE(begin(), nullptr);
    for (const char* key : {"DataPath", "ContactsDBPath", "GiftsDBPath"})
        EXPECT_FALSE(ReadIniValue(folder_.file("ZQR.ini"), "Settings", key, "").isEmpty()) << key;
    EXPECT_EQ(GiftsDBPath, folder_.file("GIFTS.MDB"));
    EXPECT_EQ(ContactsDBPath, folder_.file("CONTACTS.MDB"));
    EXPECT_EQ(GetDatabaseVersion(GiftsDBPath), 336);
    EXPECT_FALSE(QFile::exists(folder_.file("GIFTS.BAK"))); // made without a backup
    EXPECT_EQ(column("SELECT [OCCASION] & ' ' & [BUDGET] FROM [OCCASION] ORDER BY [ID]"),
              QStringList({"CHRISTMAS 2025 50.0", "BIRTHDAY 2025 20.0"}));
    EXPECT_EQ(column("SELECT [Name] FROM [NAME] ORDER BY [ID]"),
              QStringList({"Owen Tarrow", "Ruth Tarrow", "Ella Tarrow", "Joss Tarrow"}));
    // Every item carries its person's name row ID.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GIFT] g, [NAME] n WHERE g.[ID]=n.[ID] AND "
                    "g.[Name]=n.[Name] AND g.[OCCASION]=n.[OCCASION]"),
              3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [STOCKING] s, [NAME] n WHERE s.[ID]=n.[ID] AND "
                    "s.[Name]=n.[Name] AND s.[OCCASION]=n.[OCCASION]"),
              4);
    const struct {
        const char* name;
        const char* occasion;
        const char* gifts;
        const char* stockings;
    } sums[] = {
        {"Owen Tarrow", "CHRISTMAS 2025", "20.95", "12.95"},
        {"Ruth Tarrow", "CHRISTMAS 2025", "34.95", "25.00"},
        {"Ella Tarrow", "CHRISTMAS 2025", "0.00", "9.99"},
        {"Joss Tarrow", "BIRTHDAY 2025", "4.95", "25.00"},
    };
    for (const auto& s : sums) {
        EXPECT_EQ(total("Gift", s.name, s.occasion), s.gifts) << s.name;
        EXPECT_EQ(total("Stocking", s.name, s.occasion), s.stockings) << s.name;
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

// With no occasion left the samples come back beside the rows still kept;
// with one, nothing is added; an older file is rebuilt with its rows.
TEST_F(GiftsStart, SamplesComeBackOnlyWhenNoOccasionIsLeft) {
    const struct {
        bool occasion;
        short version;
        int occasions; // after the start
        int names;
    } cases[] = {
        {false, 336, 2, 5},
        {true, 336, 1, 1},
        {true, 300, 1, 1},
    };
    for (const auto& c : cases) {
        QFile::remove(GiftsDBPath);
        createDatabase();
        addName("OLD", "Kept Name");
        if (c.occasion)
            addOccasion("OWN");
        SetDatabaseVersion(GiftsDBPath, c.version);
        ASSERT_NE(begin(), nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM [OCCASION]"), c.occasions) << c.version;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [NAME]"), c.names) << c.version;
        EXPECT_EQ(GetDatabaseVersion(GiftsDBPath), 336);
        stop();
    }
    // The rebuild backed the older file up beside it.
    EXPECT_TRUE(QFile::exists(folder_.file("GIFTS.BAK")));
}

// A file of the current version without the indexes by occasion gets them at
// the start, with its rows, and the next start finds it current and rebuilds
// nothing; a read-only one is used as it is.
TEST_F(GiftsStart, AFileLackingTheOccasionIndexesGetsThemAtStartKeepingItsRows) {
    const QStringList indexed = {"Name", "Gift", "Stocking"};
    const auto withIndexes = [&] {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        QStringList with;
        for (const QString& table : indexed)
            if (db.TableDefs()[table].Indexes().find(QStringLiteral("OCCASION")))
                with << table;
        db.Close();
        return with;
    };
    const struct {
        bool readOnly;
        QStringList indexedAfter;
        bool backedUp;
    } cases[] = {
        {true, {}, false},
        {false, indexed, true},
    };
    for (const auto& c : cases) {
        QFile::remove(GiftsDBPath);
        QFile::remove(folder_.file("GIFTS.BAK"));
        createDatabase();
        addOccasion("OWN", 12.5);
        const int name = addName("OWN", "Kept Name");
        addItem("GIFT", name, "OWN", "Kept Name", "Book", 4.5);
        addItem("STOCKING", name, "OWN", "Kept Name", "Sock", 1.25);
        ASSERT_EQ(withIndexes(), indexed);
        {
            dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
            for (const QString& table : indexed)
                db.Execute(QStringLiteral("DROP INDEX [%1$OCCASION]").arg(table));
            db.Close();
        }
        if (c.readOnly) {
            ASSERT_TRUE(QFile::setPermissions(GiftsDBPath, QFile::ReadOwner));
        }

        // A read-only file is met as before, whatever else its start finds
        // to refuse.
        const bool begun = begin() != nullptr;
        ASSERT_TRUE(begun || c.readOnly);
        stop();

        QFile::setPermissions(GiftsDBPath, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(withIndexes(), c.indexedAfter) << c.readOnly;
        EXPECT_EQ(QFile::exists(folder_.file("GIFTS.BAK")), c.backedUp) << c.readOnly;
        EXPECT_EQ(column("SELECT [OCCASION] & ' ' & [BUDGET] FROM [OCCASION]"),
                  QStringList{"OWN 12.5"});
        EXPECT_EQ(total("Gift", "Kept Name", "OWN"), "4.50");
        EXPECT_EQ(total("Stocking", "Kept Name", "OWN"), "1.25");
        EXPECT_EQ(GetDatabaseVersion(GiftsDBPath), 336);
        EXPECT_EQ(dialogs_.messages.empty(), !c.readOnly) << c.readOnly;
        for (const auto& message : dialogs_.messages)
            EXPECT_FALSE(message.prompt.contains("brought up to date")) << c.readOnly;
        dialogs_.messages.clear();
    }
    // The last file was brought up to date once: the next start backs
    // nothing up.
    ASSERT_TRUE(QFile::remove(folder_.file("GIFTS.BAK")));
    ASSERT_NE(begin(), nullptr);
    EXPECT_FALSE(QFile::exists(folder_.file("GIFTS.BAK")));
}

// A table the gifts program does not define is kept through a rebuild; a
// second run changes nothing.
TEST_F(GiftsStart, ARebuildKeepsRowsAndUnknownTables) {
    createDatabase();
    addOccasion("OWN", 12.5);
    {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        db.Execute("CREATE TABLE [Extra] ([X] TEXT(10))");
        db.Execute("INSERT INTO [Extra] ([X]) VALUES ('kept')");
        db.Close();
    }
    SetDatabaseVersion(GiftsDBPath, 300);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(CreateDatabase(GiftsDatabase(), GiftsDBPath) || run == 1);
        EXPECT_EQ(column("SELECT [X] FROM [Extra]"), QStringList{"kept"});
        EXPECT_EQ(column("SELECT [OCCASION] & ' ' & [BUDGET] FROM [OCCASION]"),
                  QStringList{"OWN 12.5"});
    }
}

// An older file another program holds open asks Retry or Cancel, naming it;
// Cancel ends the program and leaves the file as it was.
TEST_F(GiftsStart, CancelAtAGiftsFileInUseClosesTheProgram) {
    createDatabase();
    SetDatabaseVersion(GiftsDBPath, 300);
    HoldingProcess holder(GiftsDBPath);
    dialogs_.answer(vbCancel);
    EXPECT_EQ(begin(), nullptr);
    holder.release();
    EXPECT_TRUE(start_->failed());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(GiftsDBPath));
    EXPECT_EQ(dialogs_.messages[0].flags, vbExclamation | vbRetryCancel);
    EXPECT_EQ(GetDatabaseVersion(GiftsDBPath), 300);
}

// A folder whose name holds a dot keeps the backup beside the file.
TEST_F(GiftsStart, TheBackupLiesBesideTheFileInADottedFolder) {
    QDir(folder_.path()).mkpath("Data.Files");
    GiftsDBPath = folder_.file("Data.Files/GIFTS.MDB");
    createDatabase();
    SetDatabaseVersion(GiftsDBPath, 300);
    CreateDatabase(GiftsDatabase(), GiftsDBPath);
    EXPECT_TRUE(QFile::exists(folder_.file("Data.Files/GIFTS.BAK")));
}

} // namespace
