#include "tests/programs/profile/ProfileFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/profile/frmProfileStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/ProgramStart.h"

#include <QFile>
#include <QLineEdit>

namespace {

class ProfileStart : public RecordStartFixture<ProfileFixture, frmProfileStart, frmProfile> {
protected:
    void writeHandOff(double recordId, short startNew) {
        HandOff record;
        record.RecordID = recordId;
        record.StartNew = startNew;
        WriteHandOffRecord(record);
        HandOffRecord = {};
    }
};

TEST_F(ProfileStart, AFreshFolderGetsTheExamplesAndBothPaths) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(GetDatabaseVersion(ProfileDBPath), 336);
    EXPECT_EQ(column("SELECT [Surname] FROM [PROFILE] ORDER BY [ID]"),
              QStringList({"Dorrimer", "TARVELLON", "BRENNOCK", "Tallis"}));
    EXPECT_EQ(column("SELECT [Category] FROM [PROFILE] ORDER BY [ID]"),
              QStringList({"Movie Stars", "Houses", "Family", "Family"}));
    // The house and the family reuse the sample contact's street and surname.
    EXPECT_EQ(column("SELECT [OtherNames] FROM [PROFILE] WHERE [ID]=2"),
              QStringList{"12 Wharf Street"});
    EXPECT_EQ(column("SELECT [NOTES] FROM [PROFILE] WHERE [ID]=2"),
              QStringList{"We rented this house in June 1987\r\nWe purchased it in January "
                          "1989\r\nRenovations:\r\nWe added a second story in February 1990\r\n"});
    EXPECT_EQ(column("SELECT [NOTES] FROM [PROFILE] WHERE [ID]=4"),
              QStringList{"You can profile anything or anyone from your children to your houses "
                          "to boy/girl friends, even your favourite sporting team"});
    const QStringList biography =
        column("SELECT [NOTES] FROM [PROFILE] WHERE [ID]=1").value(0).split("\r\n");
    ASSERT_EQ(biography.size(), 21); // twenty lines, each ending in CR LF
    EXPECT_EQ(biography[7], "Some of his films include:-");
    EXPECT_EQ(biography.filter(QRegularExpression("^-- \\S")).size(), 12);
    // No orvane2.jpg in the folder: the third example has no picture.
    EXPECT_EQ(column("SELECT [FILENAME] FROM [PROFILE] WHERE [ID]=3"), QStringList{""});
    EXPECT_EQ(column("SELECT [FILENAME] FROM [PROFILE] WHERE [ID]=1"),
              QStringList{folder_.file("dorrimer.jpg")});
    EXPECT_EQ(column("SELECT [ID] & ' ' & [USERNAME] & ' ' & [PICFILE6CAPTION] FROM [PROFILEDATA]"),
              QStringList{"4 Ada Louise Tallis EXAMPLE PIC #10 click Pics to add more"});
    EXPECT_EQ(ReadSetting("DataPath", ""), folder_.file("VELMO.MDB"));
    EXPECT_EQ(ReadSetting("ProfileDBPath", ""), folder_.file("PROFILE.MDB"));
    EXPECT_EQ(DateDisplay, ShortDateFormat);
    EXPECT_TRUE(dialogs_.messages.empty());
}

// Examples only into an empty PROFILE, the album only when both are empty;
// a file stamped 339 is neither rebuilt nor compacted.
TEST_F(ProfileStart, ExamplesGoOnlyIntoEmptyTables) {
    const struct {
        bool profile;
        bool album;
        short version;
        int profiles; // after the start
        int albums;
    } cases[] = {
        {true, false, 336, 1, 0},
        {false, true, 336, 4, 1},
        {true, true, 339, 1, 1},
    };
    for (const auto& c : cases) {
        QFile::remove(ProfileDBPath);
        createDatabase();
        SetDatabaseVersion(ProfileDBPath, c.version);
        if (c.profile)
            addProfile("Own");
        if (c.album)
            addRow("PROFILEDATA", {{"ID", 77}});
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM [PROFILE]"), c.profiles) << c.version;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [PROFILEDATA]"), c.albums) << c.version;
        EXPECT_EQ(GetDatabaseVersion(ProfileDBPath), c.version);
        stop();
    }
}

TEST_F(ProfileStart, ASecondCopyIsRefused) {
    SuiteInstance running{"VelmoProfile"};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    start_ = std::make_unique<frmProfileStart>();
    EXPECT_FALSE(start_->Form_Load());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Profile is already running");
    EXPECT_FALSE(QFile::exists(ProfileDBPath));
}

// The profile the window opens on, by the hand-off another program left,
// which every start deletes.
TEST_F(ProfileStart, TheHandOffChoosesTheProfileShown) {
    createDatabase();
    addProfile("Abel");
    addProfile("Baker");
    const struct {
        double recordId;
        short startNew;
        bool handOff;
        QString surname;
        int profiles;
    } cases[] = {
        {0, 0, false, "Abel", 2},
        {2, 0, true, "Baker", 2},
        {99, 0, true, "Abel", 2},
        {2, -1, true, "", 3},
    };
    for (const auto& c : cases) {
        if (c.handOff)
            writeHandOff(c.recordId, c.startNew);
        dialogs_.answer(vbNo); // no example data for a new profile
        frmProfile* main = start();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->txtSurname->text(), c.surname) << c.recordId << " " << c.startNew;
        EXPECT_EQ(count("SELECT COUNT(*) FROM [PROFILE]"), c.profiles);
        EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set")));
        stop();
    }
}

} // namespace
