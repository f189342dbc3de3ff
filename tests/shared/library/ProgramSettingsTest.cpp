/*
 * Checks how LoadDatabasePath and LoadDatabasePaths settle on database files from settings and
 * default file names. A path that exists is kept, a blank or absent one becomes the default in the
 * program folder, and a missing one is asked about unless it is the default itself. The outcome
 * shows in three places: the returned optional, the settings file and the messages the scripted
 * dialogs record. SettingsFilePath must point into the test's folder before a value is stored or
 * loaded.
 */
#include "shared/library/ProgramSettings.h"

#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/CountedReplaces.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <utility>

namespace {

// GoogleTest builds the fixture anew for each test, so a test starts with its own folder, no
// stored setting and no recorded messages.
class LoadDatabasePathTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsFilePath = folder.file("ZQM.ini"); }
    // The path is a global and would otherwise go on naming a file in this test's folder.
    void TearDown() override { SettingsFilePath.clear(); }

    void store(const QString& value) {
        QString text = value;
        WriteIniValue(SettingsFilePath, "Settings", "ContactsDBPath", text);
    }
    QString stored() const {
        return ReadIniValue(SettingsFilePath, "Settings", "ContactsDBPath", "<none>");
    }
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    static void touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

TEST_F(LoadDatabasePathTest, BlankPathTakesTheDefaultWithoutAWord) {
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        // Overwrites the default that the pass before stored, so the second blank is tried afresh.
        store(blank);
        EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB"), folder.file("CONTACTS.MDB"));
        EXPECT_EQ(stored(), folder.file("CONTACTS.MDB"));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LoadDatabasePathTest, AbsentSettingTakesTheDefaultToo) {
    EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB"), folder.file("CONTACTS.MDB"));
    EXPECT_EQ(stored(), folder.file("CONTACTS.MDB"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Spaces and the double quotes of a hand-edited file are not part of the
// path; a folder is kept too, for the start to tell it is not a database.
TEST_F(LoadDatabasePathTest, ExistingFileOrFolderIsKept) {
    touch(folder.file("elsewhere.mdb"));
    QDir().mkpath(folder.file("a folder.mdb"));
    const QString file = folder.file("elsewhere.mdb");
    const QString dir = folder.file("a folder.mdb");
    // The third case has blanks both outside and inside the quotes, and both kinds have to go.
    const std::pair<QString, QString> cases[] = {
        {" " + file + " ", file},
        {"\"" + file + "\"", file},
        {" \" " + file + " \" ", file},
        {dir, dir},
    };
    for (const auto& [setting, path] : cases) {
        SCOPED_TRACE(setting.toStdString());
        store(setting);
        EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB"), path);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LoadDatabasePathTest, MissingFileAsksAndYesTakesTheDefault) {
    store("/media/usb/CONTACTS.MDB");
    // The answer is set before the call, because the question comes up and is answered within it.
    dialogs.answer(vbYes);
    EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB"), folder.file("CONTACTS.MDB"));
    EXPECT_EQ(stored(), folder.file("CONTACTS.MDB"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains("/media/usb/CONTACTS.MDB"));
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(folder.file("CONTACTS.MDB")));
    // vbDefaultButton2 makes No the default button, so pressing Enter without reading does not
    // replace the setting.
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbQuestion | vbDefaultButton2);
}

TEST_F(LoadDatabasePathTest, MissingFileAndNoEndsTheProgramWithTheSettingKept) {
    store("/media/usb/CONTACTS.MDB");
    dialogs.answer(vbNo);
    // No path at all is the sign for the caller to end; the stored path stays for a start when the
    // drive is back.
    EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB"), std::nullopt);
    EXPECT_EQ(stored(), "/media/usb/CONTACTS.MDB");
}

TEST_F(LoadDatabasePathTest, MissingDefaultFileIsMadeAnewWithoutAsking) {
    // The stored path is the default itself and no such file exists, so there is no other path to
    // offer and no question is asked.
    store(folder.file("CONTACTS.MDB"));
    EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB"), folder.file("CONTACTS.MDB"));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The defaults a start takes for its paths reach the settings file in one
// replace, also when the user ends the program at a later path.
TEST_F(LoadDatabasePathTest, TheDefaultsOfSeveralPathsAreWrittenInOneReplace) {
    // Only ContactsDBPath is stored below, and it comes last, so the question comes up after the
    // first two paths have taken their defaults.
    const std::vector<DatabasePathSetting> settings = {{"BooksDBPath", "BOOKS.MDB"},
                                                       {"MusicDBPath", "MUSIC.MDB"},
                                                       {"ContactsDBPath", "CONTACTS.MDB"}};
    for (const int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer);
        // Drops what the pass before wrote; otherwise the books and music paths would already be
        // set.
        QFile::remove(SettingsFilePath);
        store("/media/usb/CONTACTS.MDB");
        dialogs.answer(answer);
        // Made after store(), so that write is not counted.
        const CountedReplaces replaces(SettingsFilePath);
        const std::optional<QStringList> paths = LoadDatabasePaths(settings);
        EXPECT_EQ(replaces.count(), 1);
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "BooksDBPath", {}),
                  folder.file("BOOKS.MDB"));
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "MusicDBPath", {}),
                  folder.file("MUSIC.MDB"));
        if (answer == vbYes) {
            EXPECT_EQ(paths, QStringList({folder.file("BOOKS.MDB"), folder.file("MUSIC.MDB"),
                                          folder.file("CONTACTS.MDB")}));
            EXPECT_EQ(stored(), folder.file("CONTACTS.MDB"));
        } else {
            // After No the whole list is withheld, though the two defaults taken before the
            // question are in the file.
            EXPECT_EQ(paths, std::nullopt);
            EXPECT_EQ(stored(), "/media/usb/CONTACTS.MDB");
        }
    }
}

// Default paths the settings file refuses are told; the program goes on
// with them, unless the disk is full, where the start ends having said so.
TEST_F(LoadDatabasePathTest, RefusedDefaultsAreToldAndAFullDiskEndsTheStart) {
    // EDQUOT, a used-up quota, is treated as a full disk and gives no path; EIO is reported, and
    // the default path is still returned.
    const struct {
        int error;
        bool goesOn;
        const char* told;
    } cases[] = {{EIO, true, "Input/output error"}, {EDQUOT, false, "Not enough space on disk"}};
    for (const auto& c : cases) {
        // The dialogs outlive each case, so the count of one below needs an empty list.
        dialogs.messages.clear();
        {
            // Syncing the settings file fails while this object lives; the inner block ends it
            // before the load that has to succeed.
            const FailingCommit refused(FailingCommit::Call::Sync, c.error, "ZQM.ini");
            for (int start = 0; start < 2; ++start) // told once, not at each
                EXPECT_EQ(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB").has_value(), c.goesOn)
                    << c.told;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].prompt.contains(QLatin1String(c.told)))
            << dialogs.messages[0].prompt.toStdString();
        // The refused write left no setting behind, not even an empty one.
        EXPECT_EQ(stored(), "<none>");
        // Loads once more with writing allowed. The file then goes, so that the next case again
        // finds no setting and has a default to write.
        EXPECT_TRUE(LoadDatabasePath("ContactsDBPath", "CONTACTS.MDB")); // written, and so
        QFile::remove(SettingsFilePath);                                 // told again later
    }
}

} // namespace
