#pragma once

// The hub's program-wide state: set by the start form and the main window's
// load, read by the hub's windows for the whole run.

#include "platform/dao/Database.h"
#include "platform/vb/VbDate.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h" // UseOutlook
#include "shared/library/Settings.h"        // ReadSetting, WriteSetting, ReadBoolSetting

#include <QString>

// Where the fifteen database files lie, settled by the start form.
extern SuiteDatabasePaths SuitePaths;

// The display format of dates: ShortDateFormat or LongDateFormat.
extern QString DateDisplayFormat;
// A usable printer exists (GetPrinter).
extern bool PrinterReady;
// The product name, a blank and the major version number.
extern QString ProgramTitle;
// The start form's back colour as decimal text, default of colour settings.
extern QString DefaultBackColour;

// The hub's one shared database handle: the main database from the main
// window's load, the journal while that category is on view.
extern dao::Database SharedDatabase;

// From the Setup row of the main database.
extern short DeleteAfterDays;
extern short BackupAfterDays;

// A word processor was found at the start (the Tools menu's Wordpad item).
extern bool WordProcessorFound;
// The log-in result and the user it accepted (the log-in window sets both).
extern bool LoginAccepted;
extern QString CurrentUserName;
// The month the mini calendar picture shows.
extern VbDate MiniCalendarDate;

// A number setting: the number at the start of its text, 0 for a text that
// begins with none (empty, letters), the default for a missing key; held
// from lowest to highest, so no hand-edited setting can stop the program.
// The setting itself is left as the user wrote it.
double ReadNumberSetting(const QString& key, double defaultValue, double lowest, double highest);
