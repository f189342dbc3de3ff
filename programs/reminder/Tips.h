#pragma once

// The program's tips, read from "hints.txt" in the program folder: items
// separated by commas or line ends, an item in double quotes may hold commas.

#include <QString>

#include <array>

inline constexpr int TipCount = 51;

// Entries 0 to 50, each one item of the tips file followed by " ..........";
// entries the file did not reach stay as they were (empty at first).
extern std::array<QString, TipCount> TipTexts;

// Reloads TipTexts from the tips file (a missing file changes nothing; items
// after the 51st are left out) and returns the file's last item, as read,
// followed by entries 1 to 32 in a random order without separators.
QString RandomTip();
