#pragma once

#include <QString>

// Runs one statement through the stock sqlite3 shell, as a user's own SQLite
// tool would, and returns what it printed: its output, or "error: " followed
// by its message when it failed or could not be started.
QString runSqliteShell(const QString& file, const QString& sql);
