#pragma once

// GIFTS.MDB, which the gifts program alone creates and keeps up to date.

#include "shared/database/SchemaSync.h"

inline constexpr short GiftsDatabaseVersion = 336;

// The gifts file's synchronisation: its five tables, the version it is
// stamped with, its error report and the backup date of its restore question.
DatabaseInstance GiftsDatabase();
