#pragma once

// The start-up upkeep of the main database's reminder tables.

// Moves every repeating appointment and bill dated before today one month
// step (PeriodMonth) and one day step (PeriodDays) forward, each step only
// when no row of the same text already has the target date. Opens the main
// database into SharedDatabase and leaves it open. A row whose date cannot
// be read is passed over; the rows after it still move.
void RollRecurringForward();

// Deletes the appointments, bills and events marked Delete whose date lies
// more than DeleteAfterDays days before today, on a handle of its own.
void PurgeDeletedReminders();

// Removes empty subjects from SUBJECTS and adds every subject the events use
// that the list lacks (compared ignoring case).
void RebuildSubjects();

// DeleteAfterDays and BackupAfterDays from the first Setup row of the open
// main database: a missing row or empty field reads 0; BackupAfterDays 0
// becomes 14.
void LoadSetupRow();
