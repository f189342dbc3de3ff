/*
 * Runs the program's start from different states of the folder: no database, a current or older
 * one, an unreadable file, a second running copy, and a hand-off record. Each test prepares the
 * folder, calls start(), and checks the main window, the messages and the stored rows. A null
 * result means the start was refused or failed. Tests that start more than once call stop() in
 * between, so the next case can delete and remake the database.
 */
#include "tests/programs/golf/GolfFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/golf/frmGolfStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/ProgramStart.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

class GolfStart : public RecordStartFixture<GolfFixture, frmGolfStart, frmGolf> {
protected:
    // SQL cannot take a table name as a parameter, so it is put into the text; the callers pass
    // fixed names.
    int rows(const char* table) const {
        return count(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table));
    }
};

TEST_F(GolfStart, AFreshFolderGetsVersion339TheSampleGolferAndHisAlbum) {
    frmGolf* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(GetDatabaseVersion(SportsDBPath), 339);
    EXPECT_EQ(rows("GENERAL"), 1);
    EXPECT_EQ(rows("PERSONAL"), 1);
    EXPECT_EQ(rows("GOLF"), 0);
    // The album belongs to the golfer through IDNUM, so it must hold the same number the window
    // shows as current.
    const int id = main->currentId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(count("SELECT [IDNUM] FROM [PERSONAL]"), id);
    EXPECT_EQ(value("SELECT [FILENAME] FROM [GENERAL]").toString(), ""); // no orvane2.jpg here
    EXPECT_EQ(value("SELECT [HANDICAP] FROM [GENERAL]").toString(), "4.1");
    EXPECT_EQ(value("SELECT [PIC10SORTNUM] FROM [PERSONAL]").toDouble(), 10);
    EXPECT_EQ(CurrentCategory, "Q");
    EXPECT_EQ(DateDisplay, ShortDateFormat);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(GolfStart, ACurrentFileIsLeftAloneAnOlderOneRebuiltKeepingItsRows) {
    const struct {
        short version;
        bool rebuilt;
    } cases[] = {{339, false}, {336, true}};
    for (const auto& c : cases) {
        QFile::remove(SportsDBPath);
        // Removed as well, since a backup left by an earlier case would look like a rebuild in
        // this one.
        QFile::remove(folder_.file("SPORTS.BAK"));
        createDatabase(c.version);
        addGolfer("Old Golfer");
        ASSERT_NE(start(), nullptr) << c.version;
        EXPECT_EQ(GetDatabaseVersion(SportsDBPath), 339) << c.version;
        EXPECT_EQ(QFile::exists(folder_.file("SPORTS.BAK")), c.rebuilt) << c.version;
        EXPECT_EQ(rows("GENERAL"), 1) << c.version;
        EXPECT_EQ(start_->mainWindow()->txtName->text(), "Old Golfer") << c.version;
        stop();
    }
}

// With a golfer present nothing is added, not even a missing album. With just an album row, the
// sample golfer comes in but no second album. Three starts show that later runs add nothing more.
TEST_F(GolfStart, SamplesComeOnlyIntoAnEmptyGolferTableAndNeverTwice) {
    const struct {
        const char* name;
        bool golfer, album;  // kept before the start
        int golfers, albums; // after it
    } cases[] = {
        {"golfer without album", true, false, 1, 0},
        {"album only", false, true, 1, 1}, // the earlier album is never joined
        {"both", true, true, 1, 1},
    };
    for (const auto& c : cases) {
        QFile::remove(SportsDBPath);
        createDatabase();
        if (c.golfer)
            addGolfer("Kept Golfer");
        if (c.album)
            AddRow(SportsDBPath, "PERSONAL", {{"IDNUM", 77}});
        for (int run = 0; run < 3; ++run) {
            ASSERT_NE(start(), nullptr) << c.name;
            stop();
        }
        EXPECT_EQ(rows("GENERAL"), c.golfers) << c.name;
        EXPECT_EQ(rows("PERSONAL"), c.albums) << c.name;
        EXPECT_EQ(rows("GOLF"), 0) << c.name;
    }
}

// A name of two blanks counts as empty. The new name is read from the table, so it was stored and
// not merely shown.
TEST_F(GolfStart, ABlankNameIsNamedAtTheStart) {
    createDatabase();
    addGolfer("  ");
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(value("SELECT [USERNAME] FROM [GENERAL]").toString(), "Unidentified");
}

TEST_F(GolfStart, ASecondCopyIsRefused) {
    // Holds the program's claim until the test ends, standing in for the first copy.
    SuiteInstance running{QStringLiteral("VelmoGolf")};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Golf is already running");
    // The refusal comes before any database is made.
    EXPECT_FALSE(QFile::exists(SportsDBPath));
}

TEST_F(GolfStart, AFileThatCannotBeOpenedEndsTheStartNamingIt) {
    QFile bad(SportsDBPath);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 4096 letters x are no database, so the file exists but opening it fails.
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    setting("SportsDBPath", SportsDBPath);
    // Queued before the start, which shows its messages while it runs. The test does not check how
    // many of the three are used.
    dialogs_.answer(vbOK).answer(vbOK).answer(vbOK);
    EXPECT_EQ(start(), nullptr);
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages.back().prompt.contains(SportsDBPath))
        << dialogs_.messages.back().prompt.toStdString();
    EXPECT_TRUE(start_->failed());
}

// Without a request the first golfer is shown. Each case makes a new file, so numbering starts
// again and Bravo is golfer 2 every time. A StartNew of -1, Visual Basic's True, adds a golfer
// with an empty name, which brings the count to 3.
TEST_F(GolfStart, TheHandOffRecordChoosesTheGolferShown) {
    const struct {
        const char* name;
        double recordId;
        short startNew;
        const char* shown;
        int golfers;
    } cases[] = {
        {"none", 0, 0, "Alpha", 2},
        {"golfer 2", 2, 0, "Bravo", 2},
        {"new golfer", 0, -1, "", 3},
    };
    for (const auto& c : cases) {
        QFile::remove(SportsDBPath);
        createDatabase();
        addGolfer("Alpha");
        addGolfer("Bravo");
        HandOff record;
        record.RecordID = c.recordId;
        record.StartNew = c.startNew;
        WriteHandOffRecord(record);
        frmGolf* main = start();
        ASSERT_NE(main, nullptr) << c.name;
        EXPECT_EQ(main->txtName->text(), c.shown) << c.name;
        EXPECT_EQ(rows("GENERAL"), c.golfers) << c.name;
        EXPECT_EQ(rows("PERSONAL"), 0) << c.name; // a new golfer gets no album row
        stop();
    }
}

} // namespace
