#pragma once

#include "platform/vb/Seam.h"

#include <QString>
#include <QStringList>

#include <vector>

// Makes a picture file the desktop's wallpaper. The program asks the
// desktop's own tool through the launcher; tests install a recorder.
class WallpaperSetter {
public:
    virtual ~WallpaperSetter() = default;
    // False when no tool of a known desktop was found or it did not start.
    virtual bool setWallpaper(const QString& pictureFile) = 0;
};

using WallpaperSeam = Seam<WallpaperSetter>;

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
