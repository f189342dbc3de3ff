#pragma once

// Deletes the rows that hang off one record of the running program (its
// album, visits, weighings, log, service rows, ingredients ...) when the
// record itself is deleted. The rows are found by the record's ID through the
// column that links them; the caller deletes the record. A program whose
// category has no such rows, or an ID below 1, deletes nothing.
void DeleteRecordDetails(int recordId);
