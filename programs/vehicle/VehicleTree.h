#pragma once

// The vehicle tree's nodes as the vehicle database holds them, in one of two
// views: under the first letter of the make (A to Z), or under the category.

#include "shared/template/RecordTree.h"

#include <vector>

namespace dao {
class Database;
}

// The views; any other mode shows the alphabetical one.
inline constexpr int TreeByMake = 1;
inline constexpr int TreeByCategory = 4;

// The headings (red, bold) each followed by its vehicles ("make model",
// black, tagged with the vehicle's ID). Alphabetically a letter without
// vehicles has no heading, an accented initial files under its base letter
// and a make beginning with no letter under "#" after Z; by category the
// headings are sorted and an empty category is not listed. Errors of the
// database reach the caller.
std::vector<TreeNode> VehicleTreeNodes(const dao::Database& db, int mode);
