#pragma once

// The load of the record programs' start forms (contacts, golf, profile,
// assets, movies, music): one copy of the program, the splash picture, the
// settings file and the splash setting. Only three texts differ by program.

#include <QString>

class QLabel;
class QWidget;
class SuiteInstance;

struct StartFormTexts {
    QString runningMessage; // "Velmo Contacts is already running"
    QString splashPicture;  // "contacts.jpg", in the program folder
    QString splashSetting;  // "ContactsSplashScreen", default True
};

// Claims the program's single instance. When another copy runs, says so
// with runningMessage and returns false: nothing else is touched (a waiting
// hand-off record stays for that copy). Otherwise names a program folder
// whose records the program cannot reach (strandedRecordsNotice), points SettingsFilePath at
// the program folder's "ZQM.ini", paints the splash picture over the form
// (a missing picture leaves the form plain) and shows the form exactly when
// the splash setting reads true ("1", "True"; "0", "False" hide it; the
// setting is never written). Raises std::runtime_error, naming the lock
// file, when the instance cannot be claimed for another reason.
bool LoadStartForm(QWidget& form, QLabel& imgScreen, SuiteInstance& instance,
                   const StartFormTexts& texts);
