#pragma once

#include <QString>

class VbError;

// Records the last unexpected error of a long job in "ZQMERROR.TXT" of the
// program folder (seven lines, replacing the previous error) and tells the
// user where to find it.
void LogError(const VbError& error, const QString& place);
