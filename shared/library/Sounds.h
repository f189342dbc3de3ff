#pragma once

// The suite's alert sounds: 1 "beep.wav", 2 "woosh.wav", 3 "doorbell.wav",
// 4 "message.wav", 5 "clang.wav" from the program folder, 6 the hub's alarm
// sound (AlarmSoundFile). Any other number plays nothing.
void PlayAlertSound(short number);
