#pragma once

// The shared utility library every program of the suite carries. Each topic
// has its own header; this one gathers them and holds the program-wide state.

#include "shared/library/DatabaseMaintenance.h"

#include <QString>

// The full path of the program's settings file, set by the start form
// before the first setting is read.
extern QString SettingsFilePath;

class DateBox;
namespace dao {
class Database;
}

// True when the table of the open database has a column of that name
// (ignoring case): a field name a caller passes in reaches a statement only
// after this test.
bool TableHasColumn(const dao::Database& db, const QString& table, const QString& column);

// One value of the Setup row of the accounts database (AccountsDBPath), as
// text: Yes/No as "True"/"False", Null as "". A name that is no column of
// Setup, a missing file or an empty table give "" without a word.
QString GetSetupValue(const QString& fieldName);
#include "shared/library/ParseNumber.h"

#include "shared/library/DateTexts.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"

#include "shared/library/CapitalisationRepair.h"
#include "shared/library/ErrorLog.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/NameCase.h"
#include "shared/library/OutlookContact.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/Sounds.h"

// The calendar buttons of the accounts windows: the date box's calendar opens
// under the box on the box's date (today when it holds none). A picked day
// fills the box; closing the calendar without a pick (Esc, a click
// elsewhere) leaves the box as it was, and a read-only box is never changed.
void ShowCalendarForDate(DateBox* box);
