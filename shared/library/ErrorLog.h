#pragma once

#include <QString>

class VbError;

// Records the last unexpected error of a long job in "ZQMERROR.TXT" of the
// program folder (seven lines, replacing the previous error) and tells the
// user where to find it.
void LogError(const VbError& error, const QString& place);

// The file part of LogError alone: the log is rewritten, nothing is shown.
// Returns the message that LogError shows.
QString WriteErrorLog(const VbError& error, const QString& place);
