#pragma once

// The file-backup overdue rule, one for the file-backup window, the list's
// row colour and the start-up marker: a file is overdue when its last backup
// lies more whole days back than its interval and its recorded file date is
// another day than that backup. A file never backed up (no date, or the
// suite's empty date 01/01/1900) is overdue as soon as it has an interval.

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

#include <optional>

// A date field's day: a date value or a date text in any format the user's
// dates take; nothing for a blank, 01/01/1900 or a text that is no date.
std::optional<VbDate> BackupDay(const dao::Value& value);

// Whole days from the last backup to today; nothing when never backed up.
std::optional<long long> DaysSinceBackup(const dao::Value& lastBackupDate);

bool IsBackupOverdue(const dao::Value& lastBackupDate, const dao::Value& backupAfterDays,
                     const dao::Value& fileDate);

// Whether any row of the database's FILEBACKUP table is overdue today.
bool HasOverdueBackup(const dao::Database& db);
