#pragma once

// What the record list calls in windows that come later, as hooks their own
// code installs. A hook not installed does nothing.

#include <functional>

// The list of all reminders of the period, printed.
extern std::function<void()> PrintAll;
