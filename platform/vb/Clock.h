#pragma once

#include "platform/vb/Seam.h"

#include <QDateTime>

// "Now" for the whole suite, so a test can fix the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

using ClockSeam = Seam<Clock>;

inline QDateTime clockNow() { return ClockSeam::get().now(); }
