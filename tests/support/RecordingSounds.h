#pragma once

#include "platform/services/Sounds.h"

#include <QStringList>

// Records the sound files asked for instead of playing them.
class RecordingSounds final : public SoundPlayer {
public:
    RecordingSounds() : override_(*this) {}
    void playFile(const QString& path) override { played.append(path); }

    QStringList played;

private:
    SoundSeam::Override override_;
};
