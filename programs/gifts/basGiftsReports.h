#pragma once

// The printed gifts summary of an occasion.

#include <QString>

// Each name of the occasion with its gift amount and, unless the occasion is
// a birthday, its stocking amount on the same line; the totals; the budget,
// the expenditure and the verdict. Recorded and shown in the preview. A
// gifts database that cannot be read gives its message and no report.
void PrintGiftsSummary(const QString& occasion, double budget);
