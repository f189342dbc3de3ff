#pragma once

#include <QString>

// The full path of the program's settings file, set by the start form
// before the first setting is read.
extern QString SettingsFilePath;
