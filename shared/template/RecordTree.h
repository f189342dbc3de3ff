#pragma once

// The coloured record tree of the record programs: a flat list of nodes
// under coloured headings, each node carrying the ID of the record it shows
// as its tag, so that SelectTreeNodeByTag finds it.

#include "platform/forms/FlatTreeView.h"

// The colours the record trees give their nodes.
inline constexpr long TreeHeadingColour = 0x0000FF; // red
inline constexpr long TreeRecordColour = 0x000000;  // black
inline constexpr long TreeImportColour = 0xFF00FF;  // magenta: a record an import added
inline constexpr long TreePersonColour = 0xFF0000;  // blue: a person listed under a company
