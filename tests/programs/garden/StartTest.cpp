/*
 * Runs the garden program's start on a test folder and checks what it leaves in the database, the
 * settings and the window. The tests prepare the file, its version or a hand-off record first,
 * then call start(), which gives the main window or null when the start ends early. Loops that
 * start the program several times call stop() and build the file anew for each case.
 */
#include "tests/programs/garden/GardenFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/garden/frmGardenStart.h"
#include "shared/database/SampleRecords.h"
#include "shared/database/basDatabase.h"
#include "tests/support/HoldingProcess.h"
#include "tests/support/ProgramStart.h"

#include <QFile>
#include <QLineEdit>

namespace {

using GardenStart = RecordStartFixture<GardenFixture, frmGardenStart, frmGarden>;

// No database is created here, so the file, its version and the sample row must all come from the
// start itself.
TEST_F(GardenStart, AFreshFolderGetsTheSamplePlantAndBothPaths) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(GetDatabaseVersion(GardenDBPath), 339);
    // Joining the fields gives one string to compare for the row. The last two parts are tests for
    // NULL, so the "1|1" at the end means that both fields are NULL and not merely empty text.
    const QString fields = "[PLANTNAME] & '|' & [BOTANICALNAME] & '|' & [CATEGORY] & '|' & "
                           "[WEBSITE] & '|' & [SORTNAME] & '|' & ([PLANTTIME] IS NULL) & '|' & "
                           "([FILENAME] IS NULL)";
    EXPECT_EQ(column("SELECT " + fields + " FROM [GARDEN]"),
              QStringList{"Maiden`s Blush|Cuisse de Nymphe|Roses|" + QString(DefaultPlantWebsite) +
                          "|MAIDEN`S BLUSH|1|1"});
    // value(0) gives an empty string if there is no row. The split then yields one part, and the
    // count below fails before notes[6] is read.
    const QStringList notes = column("SELECT [NOTES] FROM [GARDEN]").value(0).split("\r\n");
    ASSERT_EQ(notes.size(), 7);
    EXPECT_EQ(notes[0], "Flowers: Double, Full, Medium, Quite Fragrant");
    EXPECT_EQ(notes[6], "Cultivation: Good for Hedging , Shade Tolerant , OK in Poor Soil , OK "
                        "in Container , Good for Cutting, Hardy");
    EXPECT_EQ(ReadSetting("DataPath", ""), folder_.file("VELMO.MDB"));
    EXPECT_EQ(ReadSetting("GardenDBPath", ""), folder_.file("GARDEN.MDB"));
    EXPECT_EQ(NumberFormat, "######0.00");
    EXPECT_TRUE(dialogs_.messages.empty());
}

// The sample only into an empty table, at every start; an old file rebuilt
// to 339 keeps its plants.
TEST_F(GardenStart, TheSampleGoesOnlyIntoAnEmptyTable) {
    // The second case has the current version but no plants, which shows that the sample depends
    // on the empty table and not on the file being new.
    const struct {
        short version;
        bool ownPlant;
        QStringList names; // after the start
    } cases[] = {
        {339, true, {"Own"}},
        {339, false, {"Maiden`s Blush"}},
        {336, true, {"Own"}},
    };
    for (const auto& c : cases) {
        QFile::remove(GardenDBPath);
        createDatabase();
        // The version has to be set before the start, which reads it to decide on a rebuild; 336
        // must read 339 afterwards.
        SetDatabaseVersion(GardenDBPath, c.version);
        if (c.ownPlant)
            addPlant("Own");
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(column("SELECT [PLANTNAME] FROM [GARDEN]"), c.names) << c.version;
        EXPECT_EQ(GetDatabaseVersion(GardenDBPath), 339);
        // Ends this run before the next turn removes and recreates the database file.
        stop();
    }
}

TEST_F(GardenStart, NoSplashStillOpensTheWindowAndAHandOffOpensANewPlant) {
    createDatabase();
    addPlant("Abel");
    setting("GardenSplashScreen", "False");
    HandOff record;
    record.RecordID = 0;
    // -1 is the value of True in Visual Basic.
    record.StartNew = -1;
    WriteHandOffRecord(record);
    // Clearing the global leaves the written record as the only source from which the start can
    // learn of the request.
    HandOffRecord = {};
    frmGarden* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(start_->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->txtPlantName->text(), "");
    // Abel and the new row. Together with the empty name box this shows that a plant was added and
    // not that Abel was opened.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GARDEN]"), 2);
}

// A file another program holds for itself ends the start with the engine's
// message, a current one and one to rebuild alike; the plants stay as they were.
TEST_F(GardenStart, ALockedFileEndsTheStartWithTheEnginesMessage) {
    for (const short version : {339, 336}) {
        QFile::remove(GardenDBPath);
        createDatabase();
        SetDatabaseVersion(GardenDBPath, version);
        addPlant("Own");
        // Messages of the previous version's turn would otherwise satisfy the check on the first
        // message.
        dialogs_.messages.clear();
        {
            // The inner block limits the hold: the other process must let go before the version
            // and the plants are read below. The answer is queued before start() because the
            // message appears during that call.
            const HoldingProcess other(GardenDBPath, true);
            dialogs_.answer(vbOK);
            EXPECT_EQ(start(), nullptr) << version;
        }
        ASSERT_FALSE(dialogs_.messages.empty()) << version;
        EXPECT_TRUE(dialogs_.messages.front().prompt.contains("opened exclusively"))
            << dialogs_.messages.front().prompt.toStdString();
        // For 336 this shows that the failed start did not leave the file marked as rebuilt.
        EXPECT_EQ(GetDatabaseVersion(GardenDBPath), version);
        EXPECT_EQ(column("SELECT [PLANTNAME] FROM [GARDEN]"), QStringList{"Own"});
        stop();
    }
}

TEST_F(GardenStart, ASecondCopyIsRefused) {
    // This object plays the first copy and has to live until the end of the test to keep its
    // claim.
    SuiteInstance running{"VelmoGarden"};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    start_ = std::make_unique<frmGardenStart>();
    // Form_Load is called directly, without start(), so that its own result can be checked: false
    // means that the program must not go on.
    EXPECT_FALSE(start_->Form_Load());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Garden is already running");
}

} // namespace
