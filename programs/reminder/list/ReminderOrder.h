#pragma once

// The reminder queries' order as the list's column headers set it.

#include "programs/reminder/list/ReminderRows.h"

#include <QString>

// The query with its ORDER BY part replaced for a click on column 1 (date),
// 2 (time, amount or subject) or 3 (the text); repeated clicks on the date
// alternate between the full date and month and day. A query without
// "ORDER BY", or another column, stays as it is.
QString ReorderReminderQuery(const QString& sql, ReminderKind kind, int column);
