#pragma once

#include <QString>

// The accounts program's date display: the DateDisplay setting, else the
// locale's short date format. Dates shown in the accounts windows take it; a
// date stored as text takes ShortDateFormat, which always fits its field.
extern QString AccountsDateDisplay;

// The program's title, the title of its message boxes.
inline constexpr char AccountsTitle[] = "Velmo Accounts";
