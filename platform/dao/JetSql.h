#pragma once

#include <QString>

namespace dao {

// A statement in the engine's SQL dialect, rewritten for SQLite:
// #mm/dd/yyyy# date literals (a date compared with a column compares as
// dates, also where the column holds dates as text), True and False,
// double-quoted texts, "DELETE * FROM", ISNULL(x), LEFT$, TRIM$ and UCASE$.
// Every text literal and parameter compares ignoring case, as the engine does.
struct TranslatedSql {
    QString sql;
    // DISTINCT or UNION without ORDER BY: the engine returns such rows
    // sorted, so the caller sorts by every result column.
    bool sortByAllColumns = false;
};

TranslatedSql translateJetSql(const QString& jetSql);

} // namespace dao
