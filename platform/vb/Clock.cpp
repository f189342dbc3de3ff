/*
 * Supplies the system's current local time as the clock seam's default, one shared instance.
 */
#include "platform/vb/Clock.h"

namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

template <> Clock& Seam<Clock>::defaultInstance() {
    static SystemClock clock;
    return clock;
}
