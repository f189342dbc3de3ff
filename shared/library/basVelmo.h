#pragma once

// The shared utility library every program of the suite carries. Each topic
// has its own header; this one gathers them and holds the program-wide state.

#include "shared/library/DatabaseMaintenance.h"

#include <QString>

// The full path of the program's settings file, set by the start form
// before the first setting is read.
extern QString SettingsFilePath;
#include "shared/library/ParseNumber.h"

#include "shared/library/DateTexts.h"
#include "shared/library/Settings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
