#pragma once

// Starting the suite's other programs from the hub: the record programs with
// the hand-off record "Roruz.set", the sticky note, the wallpaper changer and
// the desktop's date and time settings.

#include "shared/library/FormPlacement.h"
#include "shared/library/HandOffRecord.h"

#include <QString>

class QWidget;

// The program of a category code ("I", "EX", "P" ...); nullptr for a code
// that no record program serves.
const SuiteProgram* FindModuleProgram(const QString& categoryCode);

// Writes the hand-off record for the program of CurrentCategory (the selected
// record, the main window's rectangle in twips, the list query cut to 255
// characters, the new-record flag, the sound switch, the category code), then
// starts that program unless it already runs, in which case the user is told
// so. A code outside the table writes the record and starts nothing.
void LaunchModuleProgram(const QWidget& mainWindow, const QString& listSql, short startNew);

void StartStickyNote();
// Starts the wallpaper changer when the program folder holds it.
void StartWallpaperChanger();
// Opens the desktop's date and time settings, where one is installed.
void EditDateTime();
