#pragma once

#include "platform/vb/Seam.h"

#include <QString>

// Short alert sounds, played asynchronously. A new sound replaces one still
// playing. Where no sound server runs the sounds are silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file; an empty or missing file plays the desktop's default
    // alert sound instead.
    virtual void playFile(const QString& path) = 0;
};

using SoundSeam = Seam<SoundPlayer>;
