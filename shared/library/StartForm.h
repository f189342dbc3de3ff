#pragma once

// The load of the record programs' start forms: one copy of the program,
// the splash picture, the settings file and the splash setting. Only these
// texts differ by program.

#include <QString>

class QLabel;
class QWidget;
class SuiteInstance;

struct StartFormTexts {
    QString runningMessage; // "Velmo Contacts is already running"; empty: none
    QString splashPicture;  // "contacts.jpg", in the program folder
    QString splashSetting;  // "ContactsSplashScreen", default True; empty: none
    QString settingsFile = QStringLiteral("ZQM.ini"); // in the program folder
};

// Claims the program's single instance. When another copy runs, says so
// with runningMessage (when there is one) and returns false: nothing else is
// touched (a waiting hand-off record stays for that copy). Otherwise names a
// program folder whose records the program cannot reach
// (strandedRecordsNotice), points SettingsFilePath at the program folder's
// settingsFile, paints the splash picture over the form (a missing picture
// leaves the form plain) and shows the form exactly when the splash setting
// reads true ("1", "True"; "0", "False" hide it; the setting is never
// written; no setting shows it). Raises std::runtime_error, naming the lock
// file, when the instance cannot be claimed for another reason.
bool LoadStartForm(QWidget& form, QLabel& imgScreen, SuiteInstance& instance,
                   const StartFormTexts& texts);
