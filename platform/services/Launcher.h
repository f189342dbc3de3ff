#pragma once

#include "platform/vb/Seam.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// Starting outside programs and opening files or links: argument lists,
// never a shell string. Tests install a recorder.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program (a path, or a name found as findProgram finds it)
    // detached. False when it cannot be found or started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a file or link with the desktop's handler; false when the
    // handler says it could not (its exit status), not only when it is
    // missing.
    virtual bool openUrl(const QUrl& url) = 0;
    // Runs one of the desktop's openers (xdg-email and the like) and takes
    // its exit status: false when it cannot be found or started or ends with
    // a failure. One still running after a short wait has handed the work to
    // the program it started and counts as done.
    virtual bool runOpener(const QString& program, const QStringList& arguments) = 0;
};

using LauncherSeam = Seam<Launcher>;

// The program's full path: in the program folder, else beside the running
// executable, else on PATH; empty when absent. Letter case is ignored in the
// two folders.
QString findProgram(const QString& program);
