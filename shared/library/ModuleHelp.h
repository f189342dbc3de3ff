#pragma once

#include <QString>

// Shows the help text of the module on view (by CurrentCategory and, in the
// combined reminder views, RecordKind) modally in the module information
// window; nothing when the program folder holds no such file.
void ShowModuleHelp();

// The help file's name in the program folder for a category code and record
// kind; empty when none belongs to them.
QString ModuleHelpFileName(const QString& category, const QString& kind);

// The description paragraph the main screen shows for a module number
// (0 appointments, 1 bills, 2 events, ...); empty for an unknown number.
QString ModuleDescription(int module);
