/*
 * Checks how a program of the suite starts, from the claim to be the first copy up to its main
 * window. A derived start form replaces the overridable steps and records what they saw, while the
 * fixture supplies a temporary folder, scripted dialogs and cleared shared values. Normally the
 * form's load decides whether to go on and a timer tick then runs the steps: settings, database,
 * extras, main window. Tests prepare files in the folder, run the start, and compare the files,
 * the shared values and the recorded state.
 */
#include "shared/template/frmProgramStart.h"

#include "platform/services/SuiteInstance.h"
#include "shared/database/basDatabase.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/shared/database/DatabaseFixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <optional>

namespace {

// A record program made for the tests: its loader reads the sound setting
// and the row's database path, its main window is a plain widget, and what
// the start had done when the window opened is kept.
class TestStart : public frmProgramStart {
public:
    using frmProgramStart::frmProgramStart;

    std::optional<DatabaseInstance> definitions; // none: the row's suite file
    bool reconnect = false;                      // the user wants to reconnect a database
    QString dateFormatSeenByLoader;
    int extrasRun = 0;
    short versionSeenByExtras = 0; // of the file the extras were given
    // A snapshot of the shared values at the moment the main window is asked for, because they may
    // change later and the fixture clears them.
    struct {
        bool opened = false;
        HandOff handOff;
        bool sounds = false;
        QString category;
    } atMainWindow;

protected:
    bool LoadProgramSettings() override {
        dateFormatSeenByLoader = ShortDateFormat;
        SoundsEnabled = ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True"));
        // When the user wants to reconnect, the path is not looked up at all. Returning false ends
        // the start before a database is touched.
        return !reconnect && LoadProgramDatabasePath();
    }
    DatabaseInstance ProgramDatabase() const override {
        return definitions ? *definitions : frmProgramStart::ProgramDatabase();
    }
    void CheckDatabaseExtras(const dao::Database& db) override {
        ++extrasRun;
        // Reading the version from the very database handed over shows whether the extras got the
        // checked file or an outdated one.
        versionSeenByExtras = ReadVersion(db);
    }
    std::unique_ptr<QWidget> OpenMainWindow() override {
        // Taken before the branch, so a program whose start form stays is recorded as well,
        // although it returns no window.
        atMainWindow = {true, HandOffRecord, SoundsEnabled, CurrentCategory};
        if (program().startFormStays)
            return nullptr;
        // The caller receives ownership of the window; the form keeps it reachable through
        // mainWindow().
        auto main = std::make_unique<QWidget>();
        main->show();
        return main;
    }
};

class ProgramStart : public ::testing::Test {
protected:
    ProgramStart() {
        // Everything the start is expected to fill is emptied first, so a value found later cannot
        // stem from an earlier test. The empty short date format is what makes the loader's view
        // of it meaningful.
        HandOffRecord = {};
        SoundsEnabled = false;
        ShortDateFormat.clear();
        HowToDBPath = folder_.file("HOWTO.MDB");
    }
    ~ProgramStart() override {
        HandOffRecord = {};
        SoundsEnabled = false;
        CurrentCategory.clear();
        for (QString* path : {&HowToDBPath, &GiftsDBPath, &AccountsDBPath})
            path->clear();
    }

    // Runs the start as the program does, the timer's tick on the first
    // event-loop pass. False when the start ended at its load.
    bool start(TestStart& form) {
        // An interval of zero lets the timer fire as soon as events are processed, instead of
        // after the form's usual delay.
        form.Timer1.setInterval(0);
        bool done = false;
        // Connected before the load, so that the signal cannot be missed however early it is sent.
        QObject::connect(&form, &frmProgramStart::started, [&done] { done = true; });
        if (!form.Form_Load())
            return false;
        // A start that never reports its end fails after 30 seconds instead of hanging the test
        // run.
        const QDeadlineTimer deadline(30000);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(done);
        return true;
    }

    // Writes to the shared settings file unless another is named; the section is "Settings" in
    // both cases.
    void setting(const QString& key, QString value, const QString& file = "ZQM.ini") {
        WriteIniValue(folder_.file(file), "Settings", key, value);
    }
    void writeHandOff(double recordId, short startNew, short playSound) {
        HandOff record;
        record.RecordID = recordId;
        record.StartNew = startNew;
        record.PlaySound = playSound;
        WriteHandOffRecord(record);
        // Writing is the sender's part. The shared record is emptied again so that the start can
        // get the values from the file alone.
        HandOffRecord = {};
    }
    QString lastMessage() const {
        // With no message this gives an empty text, so a failed expectation is reported instead of
        // reading from an empty list.
        return dialogs_.messages.empty() ? QString() : dialogs_.messages.back().prompt;
    }

    // The pointer is not tested, so the code must be one that the table contains.
    static const RecordProgram& row(const char* code) { return *FindRecordProgram(code); }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
};

// A row and the hub must name a file's setting and default name alike, or
// the two programs would keep the same records in two places.
TEST(RecordProgramRows, AgreeWithTheHubOnEachFilesSettingAndName) {
    for (const RecordProgram& program : RecordPrograms()) {
        // Rows without a suite file have nothing to compare with the hub.
        if (!program.suiteFile)
            continue;
        EXPECT_EQ(SuiteSettingsKey(*program.suiteFile), program.databaseKey)
            << program.executable.toStdString();
        EXPECT_EQ(SuiteDatabaseInstance(*program.suiteFile).fileName, program.databaseFile)
            << program.executable.toStdString();
        // Compares addresses: if two rows shared a code, the search could return only one of them
        // and the other would fail here.
        EXPECT_EQ(FindRecordProgram(program.code), &program);
    }
}

TEST_F(ProgramStart, ASecondCopyIsRefusedWithTheRowsMessageAndTouchesNothing) {
    const struct {
        const char* code;
        const char* message; // nullptr: the copy ends without a word
    } cases[] = {{"MV", "Velmo Vehicle is already running"}, {"K", nullptr}};
    for (const auto& c : cases) {
        dialogs_.messages.clear();
        // Plays the copy that is already running by claiming the program's name first. It is
        // destroyed at the end of the round, before the next program is tried.
        SuiteInstance running{row(c.code).executable};
        ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
        writeHandOff(7, 0, 0);
        TestStart form(row(c.code));
        EXPECT_FALSE(start(form)) << c.code;
        if (c.message) {
            ASSERT_EQ(dialogs_.messages.size(), 1u) << c.code;
            EXPECT_EQ(dialogs_.messages[0].prompt, c.message);
        } else {
            EXPECT_TRUE(dialogs_.messages.empty()) << c.code;
        }
        // The waiting record must survive, as it is meant for a start that goes on; the settings
        // file must not even be created.
        EXPECT_TRUE(QFile::exists(folder_.file("Roruz.set"))) << c.code;
        EXPECT_FALSE(QFile::exists(folder_.file("ZQM.ini"))) << c.code;
    }
}

TEST_F(ProgramStart, TheSplashSettingShowsOrHidesTheStartForm) {
    const struct {
        const char* stored; // nullptr: no key
        bool shown;
    } cases[] = {{nullptr, true}, {"False", false}, {"0", false}, {"true", true}};
    for (const auto& c : cases) {
        // Each round starts without the key, so the first case tests a missing setting, which
        // counts as shown.
        QFile::remove(folder_.file("ZQM.ini"));
        if (c.stored)
            setting("VehicleSplashScreen", c.stored);
        TestStart form("MV");
        form.Timer1.setInterval(60000); // the start steps are not wanted here
        ASSERT_TRUE(form.Form_Load());
        EXPECT_EQ(form.isVisible(), c.shown) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(form.objectName(), "frmVehicleStart");
    }
}

TEST_F(ProgramStart, AFreshFolderGetsTheDatabaseAtTheRowsVersionAndTheMainWindow) {
    TestStart form("MV");
    ASSERT_TRUE(start(form));
    EXPECT_FALSE(form.failed());
    EXPECT_EQ(HowToDBPath, folder_.file("HOWTO.MDB"));
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "HowToDBPath", ""), HowToDBPath);
    // The folder held no database, so this one was created by the start and already carries the
    // version the row asks for.
    EXPECT_EQ(GetDatabaseVersion(HowToDBPath), 336);
    EXPECT_TRUE(fixtures::tableNames(HowToDBPath).contains("MotorVehicle"));
    EXPECT_EQ(form.extrasRun, 1);
    EXPECT_EQ(form.versionSeenByExtras, 336);
    // The locale's short date format is there before the loader runs.
    EXPECT_FALSE(form.dateFormatSeenByLoader.isEmpty());
    EXPECT_EQ(form.atMainWindow.category, "MV");
    ASSERT_NE(form.mainWindow(), nullptr);
    EXPECT_TRUE(form.mainWindow()->isVisible());
    // The start form gives way once the main window is up.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(ProgramStart, AnExistingDatabaseIsUpgradedOnlyBelowTheRowsVersion) {
    // A newer file, 339, and one at exactly 336 are left alone; 300 is below the row's version and
    // is raised to 336.
    const struct {
        short version;
        short after;
        bool replaced;
    } cases[] = {{339, 339, false}, {336, 336, false}, {300, 336, true}};
    for (const auto& c : cases) {
        QFile::remove(HowToDBPath);
        ASSERT_TRUE(
            CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo, c.version), HowToDBPath));
        {
            dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
            // Two of the 200 rows are marked to be kept. The 2000 characters in each make the
            // table large enough that deleting the other 198 frees whole pages, which stay in the
            // file until it is compacted.
            for (int i = 0; i < 200; ++i) // rows kept, and the pages of others freed
                db.Execute("INSERT INTO [MotorVehicle] ([VEHICLEMAKE],[NOTES]) VALUES (?,?)",
                           {i < 2 ? "Kept" : "Gone", QString(2000, 'x')});
            db.Execute("DELETE FROM [MotorVehicle] WHERE [VEHICLEMAKE]='Gone'");
            // Closed before the start so that this connection does not stand in the way of an
            // upgrade.
            db.Close();
        }
        // Noted after the last write, so any later change of this time comes from the start.
        const QDateTime modified = QFileInfo(HowToDBPath).lastModified();
        TestStart form("MV");
        ASSERT_TRUE(start(form)) << c.version;
        EXPECT_FALSE(form.failed()) << c.version;
        EXPECT_EQ(GetDatabaseVersion(HowToDBPath), c.after) << c.version;
        // The extras work on the file as the check left it, never on the old one.
        EXPECT_EQ(form.versionSeenByExtras, c.after) << c.version;
        EXPECT_EQ(fixtures::column(HowToDBPath, "SELECT COUNT(*) FROM [MotorVehicle]"),
                  QStringList({"2"}));
        // Compacted: no free pages left.
        const int freePages = fixtures::rawCount(HowToDBPath, "PRAGMA freelist_count");
        // Works both ways: an upgraded file must have no free pages, and one left alone must still
        // have some, which shows that it was not rewritten.
        EXPECT_EQ(freePages == 0, c.replaced) << c.version << ": " << freePages;
        if (!c.replaced) {
            EXPECT_EQ(QFileInfo(HowToDBPath).lastModified(), modified) << c.version;
        }
        form.mainWindow()->close();
    }
}

TEST_F(ProgramStart, TheHandOffRecordIsTakenOverAndItsSoundFlagWins) {
    // Without a record the sound setting decides. With one, its flag does: -1 turns sound on
    // against "False" and 0 turns it off against "True". Record 99 is passed on as it stands,
    // whether or not such a record exists.
    const struct {
        const char* what;
        bool written;
        double recordId;
        short startNew;
        short playSound;
        const char* playSoundSetting;
        bool sounds;
    } cases[] = {
        {"none, sounds off", false, 0, 0, 0, "False", false},
        {"none, sounds on", false, 0, 0, 0, "True", true},
        {"a new record", true, 0, -1, -1, "False", true},
        {"record 7, the sender silent", true, 7, 0, 0, "True", false},
        {"an unknown record", true, 99, 0, -1, "True", true},
    };
    for (const auto& c : cases) {
        // Removes what the previous round took over, so a case without a file really starts with
        // an empty record.
        HandOffRecord = {};
        setting("PlaySound", c.playSoundSetting);
        if (c.written)
            writeHandOff(c.recordId, c.startNew, c.playSound);
        TestStart form("MV");
        ASSERT_TRUE(start(form)) << c.what;
        ASSERT_TRUE(form.atMainWindow.opened) << c.what;
        EXPECT_EQ(form.atMainWindow.handOff.RecordID, c.recordId) << c.what;
        EXPECT_EQ(form.atMainWindow.handOff.StartNew, c.startNew) << c.what;
        EXPECT_EQ(form.atMainWindow.sounds, c.sounds) << c.what;
        // The file is gone once the record has been taken over, so the next start cannot act on it
        // again.
        EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set"))) << c.what;
        form.mainWindow()->close();
    }
}

TEST_F(ProgramStart, ADatabaseThatCannotBePreparedEndsTheStartNamingIt) {
    const struct {
        const char* what;
        int answer; // to the question the synchronisation asks
        std::function<std::optional<dao::Database>(const QString&)> prepare;
    } cases[] = {
        {"no database", vbNo,
         [](const QString& path) {
             QFile garbage(path);
             EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
             // A page full of one letter is a file that exists but cannot be opened as a database.
             garbage.write(QByteArray(4096, 'x'));
             return std::nullopt;
         }},
        {"held by another program", vbCancel,
         [](const QString& path) {
             EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo, 300), path));
             // The open database is returned, not closed, so the exclusive hold lasts while the
             // start runs. Version 300 makes the start want to upgrade it.
             return dao::DBEngine::OpenDatabase(path, /*exclusive=*/true);
         }},
    };
    for (const auto& c : cases) {
        QFile::remove(HowToDBPath);
        setting("HowToDBPath", HowToDBPath);
        std::optional<dao::Database> holder = c.prepare(HowToDBPath);
        dialogs_.messages.clear();
        // Several answers are queued because the question may be asked more than once.
        for (int i = 0; i < 5; ++i)
            dialogs_.answer(c.answer);
        TestStart form("MV");
        // The helper still returns true, since the load went well and the end was signalled; the
        // failure shows in failed().
        ASSERT_TRUE(start(form)) << c.what;
        EXPECT_TRUE(form.failed()) << c.what;
        EXPECT_EQ(form.mainWindow(), nullptr) << c.what;
        EXPECT_FALSE(form.atMainWindow.opened) << c.what;
        EXPECT_EQ(form.extrasRun, 0) << c.what;
        EXPECT_TRUE(lastMessage().contains(HowToDBPath))
            << c.what << ": " << lastMessage().toStdString();
        // The flags combine several values, so the critical icon is picked out with a mask.
        EXPECT_EQ(dialogs_.messages.back().flags & vbCritical, vbCritical) << c.what;
        // Released before the next round, which removes the file.
        if (holder)
            holder->Close();
    }
}

TEST_F(ProgramStart, AUserWhoReconnectsADatabaseEndsTheStartUntouched) {
    TestStart form("MV");
    form.reconnect = true;
    ASSERT_TRUE(start(form));
    EXPECT_TRUE(form.failed());
    EXPECT_FALSE(form.atMainWindow.opened);
    // No database existed beforehand, so a start that went past the loader would have created one
    // here.
    EXPECT_FALSE(QFile::exists(HowToDBPath));
}

// Gifts: its own settings file and a database whose definitions it gives.
TEST_F(ProgramStart, ARowWithItsOwnSettingsFileReadsAndWritesOnlyThat) {
    // An empty path in the program's own file makes the start fall back to the default name in the
    // program folder.
    setting("GiftsDBPath", "", "ZQR.ini");
    setting("GiftsSplashScreen", "False", "ZQR.ini");
    setting("GiftsSplashScreen", "True", "ZQM.ini");
    TestStart form("M");
    // Borrows the definitions of the test fixtures and changes the file name and version to those
    // the row expects.
    DatabaseInstance gifts = fixtures::instance();
    gifts.fileName = "GIFTS.MDB";
    gifts.version = 336;
    form.definitions = gifts;
    ASSERT_TRUE(start(form));
    EXPECT_FALSE(form.failed());
    EXPECT_EQ(SettingsFilePath, folder_.file("ZQR.ini"));
    EXPECT_EQ(GiftsDBPath, folder_.file("GIFTS.MDB"));
    EXPECT_EQ(ReadIniValue(folder_.file("ZQR.ini"), "Settings", "GiftsDBPath", ""), GiftsDBPath);
    // The fallback text shows that the key was not written to the shared settings file as well.
    EXPECT_EQ(ReadIniValue(folder_.file("ZQM.ini"), "Settings", "GiftsDBPath", "<none>"), "<none>");
    EXPECT_EQ(GetDatabaseVersion(GiftsDBPath), 336);
    EXPECT_EQ(form.atMainWindow.category, "M");
    EXPECT_FALSE(form.isVisible());
}

// Accounts: the start window is the main menu; its steps run at its load.
TEST_F(ProgramStart, AStartFormThatStaysRunsItsStepsAtItsLoad) {
    TestStart form("EX");
    // The load is called directly, without the helper's event loop, so all the results below must
    // be there when it returns.
    ASSERT_TRUE(form.Form_Load());
    EXPECT_TRUE(form.atMainWindow.opened);
    EXPECT_EQ(form.atMainWindow.category, "EX");
    EXPECT_EQ(GetDatabaseVersion(AccountsDBPath), 336);
    EXPECT_TRUE(form.isVisible());
    // A timer still running could carry out the steps a second time.
    EXPECT_FALSE(form.Timer1.isActive());
}

} // namespace
