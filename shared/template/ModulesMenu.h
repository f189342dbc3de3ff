#pragma once

// The Modules menu of the record windows: an item per program of the suite,
// which starts that program from the program folder, without a hand-off
// record; a program that already runs refuses the second copy itself.

#include <QString>

#include <span>

class QMenu;
class QMenuBar;

struct ModuleProgram {
    const char* caption; // "Gardening"
    const char* program; // "VelmoGarden", found as the launcher finds programs
};

// Adds the menu "Modules" with the items in the given order; item n is named
// "mnu" and its caption ("mnuGarden" for "Gardening").
QMenu* AddModulesMenu(QMenuBar& bar, std::span<const ModuleProgram> programs);

// Starts the program through the launcher; a program that is missing or
// cannot be started is named in a message and the window stays as it was.
void mnuModule_Click(const QString& program);
