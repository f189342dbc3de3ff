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
    // Opens a file or link with the desktop's handler.
    virtual bool openUrl(const QUrl& url) = 0;
};

using LauncherSeam = Seam<Launcher>;

// The program's full path: in the program folder, else beside the running
// executable, else on PATH; empty when absent. Letter case is ignored in the
// two folders.
QString findProgram(const QString& program);
