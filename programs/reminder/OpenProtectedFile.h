#pragma once

#include "platform/dao/Database.h"

#include <QString>

// The hub's one way to the protected files (the journal and the password
// store): SharedDatabase when it already holds the file at path, else an
// exclusive open with the database password into SharedDatabase. The lock
// refuses a second open even from this process, so every reader goes
// through here. The caller never closes what it gets. Raises the open's
// error.
dao::Database OpenProtectedFile(const QString& path);
