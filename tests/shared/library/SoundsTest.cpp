/*
 * Checks which sound file an alert number hands to the player. While a RecordingSounds object
 * lives, file names land in its played list instead of being heard; the last test has no such
 * object and passes if both calls simply return.
 */
#include "shared/library/Sounds.h"

#include "shared/library/ProgramSettings.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"

#include <gtest/gtest.h>

namespace {

TEST(AlertSounds, EachNumberPlaysItsFile) {
    TempProgramFolder folder;
    RecordingSounds sounds;
    AlarmSoundFile = QStringLiteral("/music/alarm.wav");
    const struct {
        short number;
        QString file;
    } cases[] = {{1, folder.file("beep.wav")},     {2, folder.file("woosh.wav")},
                 {3, folder.file("doorbell.wav")}, {4, folder.file("message.wav")},
                 {5, folder.file("clang.wav")},    {6, "/music/alarm.wav"}};
    for (const auto& c : cases) {
        sounds.played.clear();
        PlayAlertSound(c.number);
        EXPECT_EQ(sounds.played, QStringList{c.file}) << c.number;
    }
    // AlarmSoundFile is a global that outlives this test. The next test needs it unset, since it
    // expects number 6 to hand over a null name.
    AlarmSoundFile.clear();
}

TEST(AlertSounds, OtherNumbersPlayNothingAndAnUnsetAlarmPlaysTheDefault) {
    TempProgramFolder folder;
    RecordingSounds sounds;
    PlayAlertSound(0);
    PlayAlertSound(7);
    EXPECT_TRUE(sounds.played.isEmpty());
    PlayAlertSound(6);
    EXPECT_EQ(sounds.played, QStringList{QString()}); // the desktop's default sound
}

TEST(AlertSounds, RealPlayerIsSilentWithoutASoundServer) {
    // Must return at once and never fail, whatever the machine offers.
    SoundSeam::get().playFile(QStringLiteral("/nonexistent/beep.wav"));
    SoundSeam::get().playFile(QString());
}

} // namespace
