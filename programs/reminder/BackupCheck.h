#pragma once

// The file-backup overdue check: a file whose last backup lies more days back
// than its backup interval, and whose recorded file date differs from that
// backup date, is overdue.

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

// One FILEBACKUP row: never overdue without a last backup date; an empty
// interval counts as 0 days.
bool IsBackupOverdue(const dao::Value& lastBackupDate, const dao::Value& backupAfterDays,
                     const dao::Value& fileDate);

// Whether any row of the database's FILEBACKUP table is overdue today.
bool HasOverdueBackup(const dao::Database& db);
