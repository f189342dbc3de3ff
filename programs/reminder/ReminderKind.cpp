/*
 * Holds the fixed texts of the three reminder kinds in one table, read by kind or searched by
 * letter.
 */
#include "programs/reminder/ReminderKind.h"

#include <array>

namespace {

// The order must follow the values of ReminderKind, because traitsOf uses the kind as the index.
constexpr std::array<ReminderKindTraits, 3> kKinds = {{
    {ReminderKind::Appointments, "A", "APPOINTMENTS", "APPOINTMENT", "APPOINTMENTS", "APPOINTMENT",
     "Met", " Frequency ", "APPOINTMENT"},
    {ReminderKind::Bills, "B", "BILLS", "BILL", "BILLS", "BILL", "Amount", " Payment Frequency ",
     ""},
    {ReminderKind::Events, "E", "EVENTS", "EVENT", "EVENTS", "DETAILS", "EVENT", "", "EVENT"},
}};

} // namespace

const ReminderKindTraits& traitsOf(ReminderKind kind) {
    return kKinds[std::size_t(kind)];
}

// Only the first character counts, in either case, so "bills" gives Bills. An empty or unknown
// text falls back to Appointments.
ReminderKind reminderKindOf(const QString& letter) {
    const QString first = letter.left(1).toUpper();
    for (const ReminderKindTraits& traits : kKinds)
        if (first == QLatin1String(traits.letter))
            return traits.kind;
    return ReminderKind::Appointments;
}
