/*
 * Runs the program's start form against a temporary folder and checks what it leaves behind:
 * files, settings, database version and the window shown. Most tests prepare the folder, call
 * start() and look at the main window it returns, while others call the form's loading methods
 * directly. The base fixture has already made a database and set the formats, so the constructor
 * here undoes that, and a test that needs an existing file creates it again before starting. The
 * paths and settings are globals, so the values seen after a start are those it left there.
 */
#include "tests/programs/vehicle/VehicleFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/vehicle/frmVehicleStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/ProgramStart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QScreen>

#include <cstdlib>

namespace {

class VehicleStart : public VehicleFixture {
protected:
    VehicleStart() {
        // The start makes its own file, unless a test gives one.
        QFile::remove(HowToDBPath);
        // Emptied so that a format found later was put there by the start and not by the base
        // fixture.
        DateDisplay.clear();
        NumberFormat.clear();
    }
    // The main window comes from start_ and not from window_, so the base destructor would not
    // close it.
    ~VehicleStart() override { stop(); }

    // The start as the program runs it, the start steps on the first
    // event-loop pass. Null when the start ended.
    frmVehicle* start() {
        // The form stays in start_ even when the start ends and null is returned. The window
        // returned otherwise is reached through this form, so it must not be used after stop().
        start_ = std::make_unique<frmVehicleStart>();
        if (!RunProgramStart(*start_))
            return nullptr;
        return start_->mainWindow();
    }
    void stop() {
        // A start that ended early may have no main window to close.
        if (start_ && start_->mainWindow())
            start_->mainWindow()->close();
        start_.reset();
    }

    std::unique_ptr<frmVehicleStart> start_;
};

TEST_F(VehicleStart, AFreshFolderGetsHowToAtItsVersionAndTheThreePaths) {
    frmVehicle* main = start();
    ASSERT_NE(main, nullptr);
    // The whole list is compared, so a further key or another order fails too.
    EXPECT_EQ(SettingsFileKeys(), QStringList({"DataPath", "HowToDBPath", "AccountsDBPath"}));
    EXPECT_EQ(HowToDBPath, folder_.file("HOWTO.MDB"));
    EXPECT_EQ(GetDatabaseVersion(HowToDBPath), 336);
    EXPECT_FALSE(QFile::exists(DataPath)); // the other programs' files are not made here
    EXPECT_FALSE(QFile::exists(AccountsDBPath));
    EXPECT_EQ(CurrentCategory, "MV");
    EXPECT_EQ(NumberFormat, "######0.00");
    EXPECT_EQ(DateDisplay, ShortDateFormat); // the locale's, as nothing is set
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
    // Maximised, with a place of its own, centred, to go back to.
    EXPECT_TRUE(main->isMaximized());
    const QRect screen = main->screen()->geometry();
    const QRect normal = main->normalGeometry();
    EXPECT_TRUE(screen.contains(normal)) << normal.x() << "," << normal.y();
    // Centres are whole pixels, so an odd and an even width can differ by one.
    EXPECT_LE(std::abs(normal.center().x() - screen.center().x()), 1);
}

TEST_F(VehicleStart, TheSettingsLoadWithTheirDefaultsAndTheAccountsSwitchReadsOneOnly) {
    const struct {
        // "1" and "1.0" both switch it on, while "0", empty and "yes" switch it off. Only a key
        // that is absent altogether falls back to on.
        const char* accounts; // nullptr: no key
        bool on;
    } cases[] = {{"0", false}, {"", false},   {"yes", false},
                 {"1", true},  {"1.0", true}, {nullptr, true}};
    for (const auto& c : cases) {
        // Each pass starts without a file, or the missing-key case would find the value of the
        // pass before.
        QFile::remove(SettingsFilePath);
        setting("NumberFormat", "");
        setting("EditColour", "255");
        setting("PlaySound", "False");
        if (c.accounts) {
            QString value = c.accounts;
            WriteIniValue(SettingsFilePath, "Features", "Accounts", value);
        }
        frmVehicleStart form;
        ASSERT_TRUE(form.LoadProgramSettings());
        const char* name = c.accounts ? c.accounts : "missing";
        EXPECT_EQ(AccountsFeatureOn, c.on) << name;
        EXPECT_EQ(NumberFormat, "######0.00") << name;
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "NumberFormat", "<none>"), "");
        EXPECT_EQ(EditColour, "255");
        EXPECT_EQ(DefaultColour, "16777215");
        EXPECT_FALSE(SoundsEnabled);
        EXPECT_EQ(DateDisplay, ShortDateFormat);
    }
}

TEST_F(VehicleStart, ASecondCopyIsRefusedAndASplashSetToFalseStaysHidden) {
    {
        // Holds the program's claim until the end of this block, so the start inside it meets a
        // running copy.
        SuiteInstance running{QString::fromLatin1(VehicleProgram)};
        ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
        EXPECT_EQ(start(), nullptr);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Vehicle is already running");
        // The refusal comes before any database is made.
        EXPECT_FALSE(QFile::exists(HowToDBPath));
    }
    start_.reset();
    setting("VehicleSplashScreen", "False");
    frmVehicleStart form;
    form.Timer1.setInterval(60000); // the start steps are not wanted here
    ASSERT_TRUE(form.Form_Load());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(VehicleStart, AnExistingFileIsUpgradedWithItsRowsOnlyWhenOlder) {
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath));
    const int kept = add("Kept", "Car");
    // 339 is newer than the program's 336 and must be left alone; 300 is older and is raised to
    // 336.
    const struct {
        short stored;
        short after;
    } cases[] = {{339, 339}, {300, 336}};
    for (const auto& c : cases) {
        SetDatabaseVersion(HowToDBPath, c.stored);
        ASSERT_NE(start(), nullptr);
        // The window is closed before the file is read and before the next pass sets another
        // version in it.
        stop();
        EXPECT_EQ(GetDatabaseVersion(HowToDBPath), c.after);
        EXPECT_EQ(stored(kept, "VEHICLEMAKE").toString(), "Kept");
        EXPECT_EQ(vehicleCount(), 1);
    }
}

TEST_F(VehicleStart, TheHandOffRecordChoosesTheVehicleShown) {
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath));
    const int ford = add("Ford", "Falcon");
    // Added last and first in the alphabet, so neither order would lead to the Ford by chance.
    add("Audi", "A4");
    HandOff record;
    record.RecordID = ford;
    WriteHandOffRecord(record);
    // Clears the record in memory, so the ID can reach the start only through the file.
    HandOffRecord = {};
    frmVehicle* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->currentId(), ford);
    // The record is used once: the start removes its file.
    EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set")));
}

} // namespace
