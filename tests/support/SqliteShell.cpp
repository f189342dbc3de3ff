/*
 * Runs the sqlite3 program as a child process and folds its outcome into one string.
 */
#include "SqliteShell.h"

#include <QProcess>

QString runSqliteShell(const QString& file, const QString& sql) {
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    // False both when the program cannot start and when 60 seconds run out.
    if (!shell.waitForFinished(60000))
        return QStringLiteral("error: the sqlite3 shell did not run (") + shell.errorString() +
               QLatin1Char(')');
    const QString output = QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromUtf8(shell.readAllStandardError()).trimmed();
    // Text on standard error counts as failure even with exit code 0.
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0 || !errors.isEmpty())
        return QStringLiteral("error: ") + errors;
    return output;
}
