/*
 * Runs the start of the assets program from its start form to the open main window, and checks
 * what it leaves on disk. A test prepares the folder, the settings, the database file or the
 * hand-off record, calls start(), looks at the window and the file, and calls stop() before the
 * next round. A null window means that the start ended early; the start form is kept even then, so
 * its state can still be asked. The database helpers open and close the file for each call and
 * hold nothing between them.
 */
#include "tests/programs/assets/AssetsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/VbError.h"
#include "programs/assets/frmAssetStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/ProgramStart.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

// Builds on the fixture without a ready window, because here the window has to come out of the
// start itself.
class AssetsStart : public AssetsFixture {
protected:
    // The start as the program runs it; null when the start ended.
    frmInventory* start() {
        // The splash setting is written before the form is built, so the form finds it from the
        // beginning.
        setting("AssetSplashScreen", "False");
        start_ = std::make_unique<frmAssetStart>();
        if (!RunProgramStart(*start_))
            return nullptr;
        return start_->mainWindow();
    }
    void stop() {
        // Either part can be absent: no start was made, or it ended without a main window. The
        // main window is closed while the start form that hands it out still exists.
        if (start_ && start_->mainWindow())
            start_->mainWindow()->close();
        start_.reset();
    }
    // Runs before the base class is torn down, so a test left early by an ASSERT still closes its
    // window while the fixture's folder is there.
    ~AssetsStart() override { stop(); }

    // The fields of a table; -1 when the file has no such table.
    int fieldCount(const char* table) {
        try {
            dao::Database db = dao::DBEngine::OpenDatabase(AssetsDBPath);
            // The condition 0=1 matches no row, but the recordset still has its fields, so an
            // empty table can be counted too.
            dao::Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT * FROM [%1] WHERE 0=1").arg(QLatin1String(table)));
            const int n = rs.FieldCount();
            db.Close();
            return n;
        } catch (const VbError&) {
            // A file that cannot be opened ends here as well, not just a missing table.
            return -1;
        }
    }
    void execute(const QString& sql) {
        dao::Database db = dao::DBEngine::OpenDatabase(AssetsDBPath);
        db.Execute(sql);
        db.Close();
    }

    std::unique_ptr<frmAssetStart> start_;
};

TEST_F(AssetsStart, AFreshFolderGetsTheDatabaseWithTheSampleItem) {
    frmInventory* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "AssetsDBPath", ""),
              folder_.file("ASSETS.MDB"));
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "DataPath", ""),
              folder_.file("VELMO.MDB"));
    // A new file has the same version and field counts as the upgraded one in the next test: 336,
    // with 30 and 33 fields.
    EXPECT_EQ(GetDatabaseVersion(AssetsDBPath), 336);
    EXPECT_EQ(fieldCount("INVENTORY"), 30);
    EXPECT_EQ(fieldCount("Pictures"), 33);
    EXPECT_EQ(items(), 1);
    EXPECT_EQ(main->cboItem->currentText(), "Vacuum Cleaner");
    EXPECT_EQ(main->txtCost->text(), "200.00");
    EXPECT_EQ(main->txtDatePurchased->text(), "01/01/2005");
    EXPECT_EQ(main->lblPictureFile->text(), folder_.file("vacuumcleaner.jpg"));
    EXPECT_EQ(CurrentCategory, "I");
    EXPECT_TRUE(main->isVisible());
    // The start form must be out of sight once the main window has taken over.
    EXPECT_FALSE(start_->isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(AssetsStart, FilesOfOtherVersionsAreUpgradedOrLeftAsTheyAre) {
    const struct {
        const char* name;
        short version;
        bool hubShape; // 339 as the hub builds it: no Case, no Pictures
        // itemsAfter also steers the preparation: with 1 an Old Lamp is put in before the start,
        // with 0 the table stays empty and the start fills in the sample. The count after the
        // start is therefore 1 in all four cases.
        int itemsAfter, versionAfter, fields, pictures;
    } cases[] = {
        {"older, rebuilt keeping its item", 335, false, 1, 336, 30, 33},
        {"current", 336, false, 1, 336, 30, 33},
        {"the hub's, opened unchanged", 339, true, 1, 339, 29, -1},
        {"emptied, refilled with the sample", 336, false, 0, 336, 30, 33},
    };
    for (const auto& c : cases) {
        QFile::remove(AssetsDBPath);
        ASSERT_TRUE(
            CreateDatabase(SuiteDatabaseInstance(SuiteFile::Assets, c.version), AssetsDBPath));
        if (c.hubShape) {
            execute("DROP TABLE [Pictures]");
            // The table is copied without one column, which takes it from 30 fields to 29. The old
            // table has to be dropped before the copy can take its name.
            execute(
                "CREATE TABLE [INV2] AS SELECT [ID],[ITEM],[MAKE],[MODEL],[SERIALNUM],[LOCATION],"
                "[CATEGORY],[DATEPURCHASED],[PURCHASEDFROM],[RECEIPTNUM],[PAYMENTMETHOD],[COST],"
                "[GST],[OTHERTAX],[DATEDISPOSED],[DISPOSEDTO],[DISPOSALCOST],[WARRANTYPERIOD],"
                "[WARRANTYEXPIRYDATE],[ONLOAN],[INSURED],[INSUREDWITH],[POLICYNUM],"
                "[INSUREDAMOUNT],[INSURANCEEXPIRYDATE],[FILENAME],[NOTES],[UsersName],[IDNUM] "
                "FROM [INVENTORY]");
            execute("DROP TABLE [INVENTORY]");
            execute("ALTER TABLE [INV2] RENAME TO [INVENTORY]");
        }
        if (c.itemsAfter == 1)
            execute("INSERT INTO [INVENTORY] ([ID],[ITEM]) VALUES (7,'Old Lamp')");
        frmInventory* main = start();
        ASSERT_NE(main, nullptr) << c.name;
        // The 335 file comes out as 336, while the 339 file keeps its number, its 29 fields and
        // its lack of a Pictures table: a higher version is not brought down.
        EXPECT_EQ(GetDatabaseVersion(AssetsDBPath), c.versionAfter) << c.name;
        EXPECT_EQ(items(), 1) << c.name;
        EXPECT_EQ(main->cboItem->currentText(), c.itemsAfter == 1 ? "Old Lamp" : "Vacuum Cleaner")
            << c.name;
        EXPECT_EQ(fieldCount("INVENTORY"), c.fields) << c.name;
        EXPECT_EQ(fieldCount("Pictures"), c.pictures) << c.name;
        // The program must have let go of the file before the next round deletes it.
        stop();
    }
}

TEST_F(AssetsStart, TheSplashSettingShowsOrHidesTheStartForm) {
    // Among these values "False" alone hides the form; a text that is neither True nor False shows
    // it.
    ExpectSplashSetting<frmAssetStart>(
        "AssetSplashScreen", {{nullptr, true}, {"False", false}, {"True", true}, {"maybe", true}});
}

TEST_F(AssetsStart, ASecondCopyIsRefusedAndTouchesNothing) {
    // Claims the program's name first and holds it until the test ends, so the start meets a
    // running copy.
    SuiteInstance running{QStringLiteral("VelmoAssets")};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Assets is already running");
    // No database file means that the refusal came before the start set up its data.
    EXPECT_FALSE(QFile::exists(AssetsDBPath));
}

TEST_F(AssetsStart, TheHandOffRecordChoosesTheItemShown) {
    const struct {
        const char* name;
        // The IDs follow the order of insertion, so 1 is Toaster, while Armchair comes first by
        // name. That lets a record that was found be told from the fallback, which is also what
        // the unknown 99 gives.
        double recordId;
        // -1 is True in Visual Basic's terms; it adds an empty item, hence three afterwards.
        short startNew;
        const char* item;
        int itemsAfter;
    } cases[] = {
        {"none: the first by name", 0, 0, "Armchair", 2},
        {"item 1", 1, 0, "Toaster", 2},
        {"unknown item", 99, 0, "Armchair", 2},
        {"new item", 0, -1, "", 3},
    };
    for (const auto& c : cases) {
        QFile::remove(AssetsDBPath);
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Assets, 336), AssetsDBPath));
        addItem({{"ITEM", "Toaster"}});  // 1
        addItem({{"ITEM", "Armchair"}}); // 2
        HandOff record;
        record.RecordID = c.recordId;
        record.StartNew = c.startNew;
        WriteHandOffRecord(record);
        frmInventory* main = start();
        ASSERT_NE(main, nullptr) << c.name;
        EXPECT_EQ(main->cboItem->currentText(), c.item) << c.name;
        EXPECT_EQ(items(), c.itemsAfter) << c.name;
        // The record serves one start. If its file stayed behind, the next start would follow it
        // again.
        EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set"))) << c.name;
        stop();
    }
}

TEST_F(AssetsStart, AFileThatIsNoDatabaseEndsTheStartNamingIt) {
    QFile garbage(AssetsDBPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The file exists and has a size but no database structure, so the start takes the path of an
    // unreadable file, not that of a missing one.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    // Answers are queued for up to three boxes. The test does not fix how many appear, just that
    // the last one names the file.
    dialogs_.answer(vbNo).answer(vbOK).answer(vbOK);
    frmInventory* main = start();
    EXPECT_EQ(main, nullptr);
    EXPECT_TRUE(start_->failed());
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages.back().prompt.contains("ASSETS.MDB"))
        << dialogs_.messages.back().prompt.toStdString();
}

} // namespace
