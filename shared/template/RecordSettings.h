#pragma once

// The settings every record program runs with: read once by its start form
// (LoadRecordSettings), changed by its setup window, read by its windows.

#include <QString>

struct RecordProgram;

extern QString DateDisplay;   // the date display; the locale's short date when not set
extern QString DefaultColour; // back colour of a box without the focus (decimal &H00BBGGRR)
extern QString EditColour;    // back colour of the box with the focus

// The settings loader of the record programs, from the program's settings
// file, section "Settings": DateDisplay (empty: ShortDateFormat, so
// SetDateFormats runs first), NumberFormat (empty: "######0.00"),
// DefaultColour, EditColour (defaults in memory only), then the main
// database path and the row's own database path through LoadDatabasePath
// (a blank path takes the program folder's default and is written back; a
// missing file is asked about). False when the user ends the program to
// reconnect a database.
bool LoadRecordSettings(const RecordProgram& program);
