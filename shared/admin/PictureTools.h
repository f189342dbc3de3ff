#pragma once

// The picture tools of the administration window besides the path rewrite.

#include <QString>

// For every contact picture and album slot whose file is missing, searches
// the local disks for a file of the same name (never inside folders every
// user may write to) and stores the path found. The paths found are written
// in one transaction when the walk ends, also when Esc stopped it. Returns
// the number of paths rewritten; a failure is reported and writes nothing.
int LocateMovedPictures();

// The feature's catalogue ("Books", "Inventory", "Movies", "Music") gets a
// record for each file of its picture folder that no record names: the file
// name up to its first dot as title (apostrophes stored as back-quotes, a
// name without a dot whole), the file's path as picture, each record as if
// saved on its own: an error shows "<message> <feature> <file>" and ends the
// run, and the records made before it stay. Returns the number of records
// added; another text adds nothing.
int CreateRecordsFromPictures(const QString& feature);
