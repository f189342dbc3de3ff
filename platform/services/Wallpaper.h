#pragma once

#include "platform/vb/Seam.h"

#include <QString>
#include <QStringList>

#include <vector>

// What became of a request to make a picture the desktop's wallpaper.
struct WallpaperOutcome {
    bool changed = false;
    // Which tools were tried and what each did, one line each, for the user.
    QStringList report;
};

// Makes a picture file the desktop's wallpaper. The program asks the
// desktop's own tool (DesktopTools); tests install a recorder.
class WallpaperSetter {
public:
    virtual ~WallpaperSetter() = default;
    virtual WallpaperOutcome setWallpaper(const QString& pictureFile) = 0;
};

using WallpaperSeam = Seam<WallpaperSetter>;

// One run of a desktop tool to its end.
struct ToolRun {
    bool started = false;
    int exitCode = -1; // the exit status; -1 when it crashed or did not end
    QString output;    // what it printed, trimmed
    QString errors;    // what it printed as errors, trimmed
    bool succeeded() const { return started && exitCode == 0; }
};

// The desktop's tools as the wallpaper setter sees them: found on PATH and
// run to their end with their exit status. Tests install a script.
class DesktopTools {
public:
    virtual ~DesktopTools() = default;
    virtual bool found(const QString& program) = 0;
    virtual ToolRun run(const QString& program, const QStringList& arguments) = 0;
};

using DesktopToolsSeam = Seam<DesktopTools>;

// The tool's command for the desktop named by XDG_CURRENT_DESKTOP (a
// colon-separated list, as the environment gives it): gsettings on GNOME and
// its relatives, xfconf-query on XFCE, else feh for a bare X session. Each
// entry is one program start: the program, then its arguments. Empty when no
// known tool is installed (toolFound answers that question).
struct WallpaperCommand {
    QString program;
    QStringList arguments;
};
std::vector<WallpaperCommand> wallpaperCommands(const QString& desktop, const QString& pictureFile,
                                                bool (*toolFound)(const QString& program));

// Sets the wallpaper through the desktop's tools: every command must end
// with exit status 0, and where the setting can be read back (gsettings,
// xfconf-query) it must name the picture; anything else is a failure, told
// in the report.
WallpaperOutcome setDesktopWallpaper(const QString& desktop, const QString& pictureFile);
