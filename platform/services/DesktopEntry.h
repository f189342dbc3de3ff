#pragma once

#include "platform/vb/Seam.h"
#include "platform/vb/WholeFile.h"

#include <QString>

#include <optional>

// The folders the desktop keeps its shortcuts in: the desktop itself, the
// applications menu and the programs started at log-in. Tests point them at
// temporary folders.
class ShortcutFolders {
public:
    virtual ~ShortcutFolders() = default;
    virtual QString desktop() = 0;      // the XDG desktop folder
    virtual QString applications() = 0; // $XDG_DATA_HOME/applications
    virtual QString autostart() = 0;    // $XDG_CONFIG_HOME/autostart
};

using ShortcutFolderSeam = Seam<ShortcutFolders>;

// A freedesktop launcher file: what the menu, the desktop and the session's
// autostart read to start a program.
struct DesktopEntry {
    QString name;
    QString comment;
    QString program; // the executable's full path
    QString workingDirectory;
    QString icon; // empty: no icon line
};

// The file's text. The program's path is quoted as the Exec key asks, so a
// path with blanks, quotes or "$" starts that file and nothing else.
QString desktopEntryText(const DesktopEntry& entry);

// Writes the file in one replace, readable by all and executable by its
// owner (desktops refuse to start launchers that are not). Why it could not
// be written (the old file then kept), or nothing.
std::optional<FileWriteFailure> writeDesktopEntry(const QString& path, const DesktopEntry& entry);
