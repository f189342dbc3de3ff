/*
 * Picks a sound file by number and hands its path to the shared player; numbers outside 1 to 6
 * return before the player is reached.
 */
#include "shared/library/Sounds.h"

#include "platform/services/ProgramFolder.h"
#include "platform/services/Sounds.h"
#include "shared/library/ProgramSettings.h"

#include <QString>

void PlayAlertSound(short number) {
    static const char* const files[] = {"beep.wav", "woosh.wav", "doorbell.wav", "message.wav",
                                        "clang.wav"};
    QString path;
    // Numbers count from 1, the array from 0: 3 plays files[2], "doorbell.wav".
    if (number >= 1 && number <= 5)
        path = programFile(QString::fromLatin1(files[number - 1]));
    else if (number == 6)
        path = AlarmSoundFile;
    else
        return;
    SoundSeam::get().playFile(path);
}
