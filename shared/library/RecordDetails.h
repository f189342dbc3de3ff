#pragma once

// Deletes the rows that hang off one record of the running program (its
// album, visits, weighings, log, service rows, ingredients ...) when the
// record itself is deleted. The rows are found by the record's ID through the
// column that links them; the caller deletes the record.

class DataControl;
namespace dao {
class Database;
}

// Deletes the detail rows of the record in the running program's database,
// which the caller holds open as db: run inside the caller's transaction, the
// rows and the record go together or not at all. An error of the engine (a
// missing table, a locked file) is raised. A program whose category has no
// such rows, or an ID below 1, deletes nothing.
void DeleteRecordDetails(const dao::Database& db, int recordId);

// Deletes the data control's current record (recordId) and its detail rows
// in one transaction on the control's database. On any failure nothing is
// deleted, the user is told why and the result is false.
bool DeleteRecordWithDetails(DataControl& records, int recordId);
