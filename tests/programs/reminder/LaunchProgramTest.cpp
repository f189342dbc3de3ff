/*
 * Tests how the hub starts the suite's other programs. LaunchModuleProgram writes a fixed-size
 * record to Roruz.set, then looks up the program for CurrentCategory and starts it, or tells the
 * user why it cannot. The tests set the globals, make the launch and read the record back byte by
 * byte, while launcher_ and dialogs_ collect the starts and messages. Lookup by code, the separate
 * starters and the placing of a window are tested on their own.
 */
#include "programs/reminder/LaunchProgram.h"
#include "HubFixture.h"
#include "platform/forms/Twips.h"
#include "platform/services/SuiteInstance.h"
#include "shared/library/HandOffRecord.h"
#include "shared/pictures/PictureAlbum.h"

#include <QFile>
#include <QWidget>
#include <QtEndian>

#include <cstring>

namespace {

class Launch : public HubFixture {
protected:
    void SetUp() override {
        ProgramTitle = "Velmo Reminder Pro 1";
        // The current record is a global, so a number left by another test would otherwise turn up
        // in the first field of the record.
        CurrentRecordID = 0;
        main_.setGeometry(100, 50, 800, 600);
    }
    // Makes an executable file under the program's name, so that the program counts as present in
    // the suite's folder.
    void makeProgram(const QString& name) {
        QFile file(folder_.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray handOff() const {
        QFile file(folder_.file("Roruz.set"));
        // A missing record gives empty bytes, which the size check of 302 in the tests then
        // catches before any field is read.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The eight bytes are read as a little-endian integer and their bits copied into a double, so
    // the result does not depend on the machine's byte order.
    static double doubleAt(const QByteArray& bytes, int offset) {
        const quint64 raw = qFromLittleEndian<quint64>(bytes.constData() + offset);
        double value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    static short shortAt(const QByteArray& bytes, int offset) {
        return qFromLittleEndian<qint16>(bytes.constData() + offset);
    }

    QWidget main_;
    RecordingLauncher launcher_;
    ScriptedDialogs dialogs_;
};

// The record is packed without gaps: five doubles fill bytes 0 to 39, the query 40 to 294, two
// shorts start at 295 and 297, and the code takes the last three, which makes 302.
TEST_F(Launch, TheHandOffRecordHoldsEveryFieldAtItsOffset) {
    makeProgram("VelmoRecipes");
    CurrentCategory = "R";
    CurrentRecordID = 42;
    // Longer than the 255 characters of the query field, so the cut at its end is tested too.
    const QString listSql = "select * from [RECIPES] where [TITLE] like 'x%' " + QString(300, 'y');
    LaunchModuleProgram(main_, listSql, 0);

    const QByteArray bytes = handOff();
    ASSERT_EQ(bytes.size(), 302);
    // The record holds the outer frame in twips, with top before left and height before width.
    const QRect frame = main_.frameGeometry();
    EXPECT_EQ(doubleAt(bytes, 0), 42);
    EXPECT_EQ(doubleAt(bytes, 8), pixelsToTwips(frame.top()));
    EXPECT_EQ(doubleAt(bytes, 16), pixelsToTwips(frame.left()));
    EXPECT_EQ(doubleAt(bytes, 24), pixelsToTwips(frame.height()));
    EXPECT_EQ(doubleAt(bytes, 32), pixelsToTwips(frame.width()));
    EXPECT_EQ(bytes.mid(40, 255), listSql.left(255).toLatin1());
    EXPECT_EQ(shortAt(bytes, 295), 0);  // StartNew
    // True is stored as -1 and false as 0, in the manner of Visual Basic.
    EXPECT_EQ(shortAt(bytes, 297), -1); // PlaySound: on by default, before any setup
    EXPECT_EQ(bytes.mid(299, 3), "R  ");
    ASSERT_EQ(launcher_.started.size(), 1u);
    EXPECT_EQ(launcher_.started[0].program, folder_.file("VelmoRecipes"));
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Launch, NoSelectionShortQueryAndSoundOffAreWrittenSo) {
    setting("PlaySound", "False");
    CurrentCategory = "MV";
    LaunchModuleProgram(main_, {}, 0);
    const QByteArray bytes = handOff();
    ASSERT_EQ(bytes.size(), 302);
    EXPECT_EQ(doubleAt(bytes, 0), 0);
    // An empty query still fills its field, with blanks, so the fields after it keep their
    // offsets.
    EXPECT_EQ(bytes.mid(40, 255), QByteArray(255, ' '));
    EXPECT_EQ(shortAt(bytes, 297), 0);
    EXPECT_EQ(bytes.mid(299, 3), "MV ");
    EXPECT_TRUE(launcher_.started.empty()); // the program file is missing, which is said
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Vehicle was not found in the program folder");
}

TEST_F(Launch, ARunningTargetIsNotStartedAgainAndTheUserIsTold) {
    makeProgram("VelmoGifts");
    // Holding the claim under the program's name makes it look as if it were running. The program
    // file exists as well, so a missing file cannot be the reason that nothing starts.
    SuiteInstance running("VelmoGifts");
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    CurrentCategory = "M";
    LaunchModuleProgram(main_, {}, 0);
    EXPECT_TRUE(launcher_.started.empty());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Gifts is already running");
    EXPECT_EQ(dialogs_.messages[0].flags, vbOKOnly);
    EXPECT_EQ(dialogs_.messages[0].title, "Velmo Reminder Pro 1");
    EXPECT_EQ(handOff().size(), 302); // left for the next program of the suite
}

// The record is written even when the category has no program; no start and no message follow.
TEST_F(Launch, ACodeWithoutAProgramWritesTheRecordOnly) {
    CurrentCategory = "A";
    LaunchModuleProgram(main_, {}, 0);
    EXPECT_EQ(handOff().mid(299, 3), "A  ");
    EXPECT_TRUE(launcher_.started.empty());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Launch, EveryCodeOfTheTableNamesItsProgram) {
    const std::pair<const char*, const char*> expected[] = {
        {"I", "VelmoAssets"},     {"EX", "VelmoAccounts"}, {"IN", "VelmoAccounts"},
        {"INV", "VelmoAccounts"}, {"K", "VelmoBooks"},     {"MV", "VelmoVehicle"},
        {"M", "VelmoGifts"},      {"O", "VelmoHealth"},    {"U", "VelmoMusic"},
        {"L", "VelmoProfile"},    {"Q", "VelmoGolf"},      {"R", "VelmoRecipes"},
        {"P", "VelmoContacts"},   {"D", "VelmoContacts"},  {"T", "VelmoContacts"},
        {"C", "VelmoContacts"},   {"X", "VelmoContacts"},  {"V", "VelmoMovies"},
        {"Z", "VelmoGarden"},
    };
    for (const auto& [code, program] : expected) {
        const SuiteProgram* module = FindModuleProgram(code);
        ASSERT_NE(module, nullptr) << code;
        EXPECT_EQ(module->program, program);
        // The title is the program's name with a blank after the five letters of "Velmo":
        // "VelmoAssets" becomes "Velmo Assets".
        EXPECT_EQ(module->title, QString(program).insert(5, ' ')) << code;
    }
    // Codes are matched by case: "M" finds a program and "m" does not.
    for (const char* code : {"A", "All", "J", "W", "", "m"})
        EXPECT_EQ(FindModuleProgram(code), nullptr) << code;
}

// A program that is missing is named in a message, never silently skipped.
TEST_F(Launch, ProgramsStartOnlyWhenPresentAndAMissingOneIsNamed) {
    StartStickyNote();
    StartWallpaperChanger();
    CurrentCategory = "K";
    LaunchModuleProgram(main_, {}, 0);
    EXPECT_TRUE(launcher_.started.empty());
    ASSERT_EQ(dialogs_.messages.size(), 3u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Sticky Note was not found in the program folder");
    EXPECT_EQ(dialogs_.messages[1].prompt,
              "Velmo Wallpaper Changer was not found in the program folder");
    EXPECT_EQ(dialogs_.messages[2].prompt, "Velmo Books was not found in the program folder");
    const QByteArray path = qgetenv("PATH");
    // With the search path cut down to the test folder, no settings tool of the desktop can be
    // found. The path belongs to the whole process, so it is put back straight after the call.
    qputenv("PATH", folder_.path().toLocal8Bit());
    EditDateTime(); // no desktop's date and time settings on the path
    qputenv("PATH", path);
    ASSERT_EQ(dialogs_.messages.size(), 4u);
    EXPECT_EQ(dialogs_.messages[3].prompt, "No program to set the date and time was found.");
    // The file names differ from the titles in the messages: one ends in 2006 and the other is all
    // lower case.
    makeProgram("VelmoStickyNote2006");
    makeProgram("velmowallpaperchanger");
    StartStickyNote();
    StartWallpaperChanger();
    ASSERT_EQ(launcher_.started.size(), 2u);
    EXPECT_EQ(launcher_.started[0].program, folder_.file("VelmoStickyNote2006"));
    EXPECT_EQ(launcher_.started[1].program, folder_.file("velmowallpaperchanger"));
}

TEST_F(Launch, PlaceFormOnRoruzCopiesTheMainWindowsRectangle) {
    QWidget other;
    PlaceFormOnRoruz(other, main_);
    EXPECT_EQ(other.geometry(), main_.geometry());
}

} // namespace
