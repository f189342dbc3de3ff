#pragma once

#include <QString>

// The accounts program's date display: the DateDisplay setting, else the
// locale's short date format. Dates written into new rows and shown in the
// accounts windows take it.
extern QString AccountsDateDisplay;

// The program's title, the title of its message boxes.
inline constexpr char AccountsTitle[] = "Velmo Accounts";
