#pragma once

// POPAPPS.TXT: the appointments of the period on view, for the outside pop-up
// alarm program that keeps alarming while the hub is closed. One line per
// appointment in query order, six quoted fields separated by commas, CR LF
// after every line, Windows-1252: the date as the locale writes a date value,
// the time text, the appointment text, True or False for met, the ID and "1".
// A double quote inside a text is doubled, so every reader finds the field's
// end.

#include "platform/dao/Database.h"

#include <QString>

// The outside programs, found by findProgram.
inline constexpr const char* PopUpProgram = "VelmoPopUp";
inline constexpr const char* PopUpCloserProgram = "ClosePopUp";

// Writes the rows of the query into the file, replacing it whole, and
// returns how many it wrote. A file that cannot be written raises VbError 75.
int WriteAppointsFile(const dao::Database& db, const QString& sql, const QString& path);
