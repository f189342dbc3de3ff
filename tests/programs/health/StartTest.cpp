/*
 * Checks how the health program starts: which settings and database it takes, what it asks, when
 * it refuses to run and which person it opens on. A test prepares the settings, the database or a
 * hand-off record; start() then runs the start form and gives the main window, or null when the
 * program does not go on. Settings and hand-off values also live in globals, so loops over several
 * starts close the window, drop start_ and clear what the next round must not see.
 */
#include "tests/programs/health/HealthFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/health/frmHealthStart.h"
#include "tests/support/ProgramStart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

class HealthStart : public RecordStartFixture<HealthFixture, frmHealthStart, frmHealth> {
protected:
    // A file that cannot be opened gives an empty array, so a missing settings file looks the same
    // as an empty one.
    QByteArray settingsBytes() const {
        QFile file(SettingsFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeHandOff(double recordId, short startNew) {
        HandOff record;
        record.RecordID = recordId;
        record.StartNew = startNew;
        WriteHandOffRecord(record);
        // The global is cleared after writing, so the start has to take the values from the file,
        // as it would from another program.
        HandOffRecord = {};
    }
};

// A fresh folder: HOWTO.MDB made empty (no samples), only the two paths
// written, the other settings' defaults in memory.
TEST_F(HealthStart, AFreshFolderGetsAnEmptyDatabaseAndOnlyTheTwoPathsWritten) {
    frmHealth* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(QFile::exists(folder_.file("HOWTO.MDB")));
    // The path of VELMO.MDB is written to the settings below, but the file itself is not made.
    EXPECT_FALSE(QFile::exists(folder_.file("VELMO.MDB")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), 0);
    // Compared byte for byte, so a further key, another order or another line ending fails.
    EXPECT_EQ(settingsBytes(),
              QByteArray("[Settings]\r\nDataPath=") + folder_.file("VELMO.MDB").toLatin1() +
                  "\r\nHowToDBPath=" + folder_.file("HOWTO.MDB").toLatin1() + "\r\n");
    EXPECT_EQ(DateDisplay, ShortDateFormat);
    EXPECT_EQ(NumberFormat, "######0.00");
    EXPECT_EQ(DefaultColour, "16777215");
    EXPECT_EQ(EditColour, "65535");
    EXPECT_EQ(CurrentCategory, "O");
    EXPECT_FALSE(start_->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(HealthStart, SettingsAreUsedAsStoredAndBlanksTakeTheirDefaults) {
    const struct {
        const char* key;
        const char* stored;
        QString* value;
        QString expected;
    } cases[] = {
        {"DateDisplay", "xyz", &DateDisplay, "xyz"},
        {"NumberFormat", "", &NumberFormat, "######0.00"},
        {"NumberFormat", "0.0", &NumberFormat, "0.0"},
        {"EditColour", "255", &EditColour, "255"},
        {"HowToDBPath", "   ", &HowToDBPath, folder_.file("HOWTO.MDB")},
    };
    // Made first, so that no case runs into a missing database and its question.
    createDatabase();
    for (const auto& c : cases) {
        // Each case starts from a file with just its own key; otherwise values of earlier rounds
        // would still be there.
        QFile::remove(SettingsFilePath);
        setting(c.key, c.stored);
        ASSERT_NE(start(), nullptr) << c.key;
        EXPECT_EQ(*c.value, c.expected) << c.key << " " << c.stored;
        start_->mainWindow()->close();
        start_.reset();
    }
    // The last case stored three blanks for this path, and the file still shows its outcome: the
    // default was written back, not only used in memory.
    EXPECT_EQ(ReadSetting("HowToDBPath", ""), folder_.file("HOWTO.MDB"));
}

// A path naming a missing file is asked about: No ends the program for the
// file to be reconnected, Yes takes the default.
TEST_F(HealthStart, AMissingDatabaseFileIsAskedAbout) {
    const QString gone = folder_.file("gone/HOWTO.MDB");
    for (const int answer : {vbNo, vbYes}) {
        setting("HowToDBPath", gone);
        // Emptied in each round, so that the count of 1 below is for this start alone.
        dialogs_.messages.clear();
        dialogs_.answer(answer);
        frmHealth* main = start();
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_TRUE(dialogs_.messages[0].prompt.contains(gone));
        // No gives no main window and leaves the stored path as it was; Yes opens the window and
        // replaces the path.
        EXPECT_EQ(main != nullptr, answer == vbYes);
        EXPECT_EQ(ReadSetting("HowToDBPath", ""),
                  answer == vbYes ? folder_.file("HOWTO.MDB") : gone);
        if (main)
            main->close();
        start_.reset();
    }
}

TEST_F(HealthStart, TheSplashSettingShowsOrHidesTheStartForm) {
    // A null value stands for a setting that is not there. It shows the form, as does a text like
    // "abc" that is no yes or no.
    ExpectSplashSetting<frmHealthStart>(
        "HealthSplashScreen",
        {{"0", false}, {"False", false}, {nullptr, true}, {"abc", true}, {"1", true}});
}

TEST_F(HealthStart, ASecondCopyIsRefusedAndTouchesNeitherTheHandOffNorTheSettings) {
    // A normal start would fill in this empty path and delete the hand-off file, so either file
    // would change if the refused copy went too far.
    setting("HowToDBPath", "");
    writeHandOff(2, 0);
    const QByteArray settings = settingsBytes();
    QFile handOff(folder_.file("Roruz.set"));
    ASSERT_TRUE(handOff.open(QIODevice::ReadOnly));
    const QByteArray handOffBytes = handOff.readAll();
    handOff.close();
    // Holds the claim that a running copy would hold, so it has to stay in scope while Form_Load
    // runs.
    SuiteInstance running{"VelmoHealth"};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    start_ = std::make_unique<frmHealthStart>();
    EXPECT_FALSE(start_->Form_Load());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Health is already running");
    EXPECT_EQ(settingsBytes(), settings);
    ASSERT_TRUE(handOff.open(QIODevice::ReadOnly));
    EXPECT_EQ(handOff.readAll(), handOffBytes);
}

// The person the window opens on, by the hand-off another program left.
TEST_F(HealthStart, TheHandOffChoosesThePersonShown) {
    createDatabase();
    // The order matters: Bob is added second, and the cases below expect him under id 2.
    addPerson("Ann");
    addPerson("Bob");
    // The case with startNew -1 wins over its record id: 2 would be Bob, yet an empty person
    // shows. It has to come last, as the person it adds raises the count to 3.
    const struct {
        double recordId;
        short startNew;
        bool handOff;
        QString name; // the person shown
        int people;   // after the start
    } cases[] = {
        {0, 0, false, "Ann", 2}, // none: the first person
        {2, 0, true, "Bob", 2},
        {99, 0, true, "Ann", 2}, // unknown: stays on the first
        {2, -1, true, "", 3},    // a new, empty person
    };
    for (const auto& c : cases) {
        if (c.handOff)
            writeHandOff(c.recordId, c.startNew);
        frmHealth* main = start();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->txtName->text(), c.name) << c.recordId << " " << c.startNew;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTH]"), c.people);
        // A hand-off serves one start only; the file is gone afterwards.
        EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set")));
        main->close();
        start_.reset();
        // Cleared so that nothing left in the global steers the next start.
        HandOffRecord = {};
    }
}

} // namespace
