#pragma once

// The Modules menu of the record windows: an item per other program of the
// suite, each starting that program by name from the program folder.

#include <QString>

#include <span>

class QMenu;

// A menu item: its caption and the program it starts ("VelmoHealth").
struct ModuleProgram {
    const char* caption;
    const char* program;
};

// Adds an item per program to the menu, named "mnu" and its caption
// ("mnuGarden" for "Gardening").
void FillModulesMenu(QMenu& menu, std::span<const ModuleProgram> programs);

// Starts the suite's program by name, without waiting for it; a program that
// is missing or does not start is named in a message.
void mnuModule_Click(const QString& program);
