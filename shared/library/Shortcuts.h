#pragma once

// Shortcuts of the suite's programs on the desktop, in the applications menu
// and among the programs started at log-in: one launcher file each, named
// after the shortcut. The files are the only state: a box that offers a
// shortcut shows whether its file exists.

#include <QString>

// Where a shortcut goes, by the codes the setup windows pass.
enum ShortcutDestination : int {
    LinkDesktop = 0,
    LinkPrograms = 1,
    LinkStartMenu = 2,
    LinkStartUp = 3
};

// The launcher file of a shortcut (sub-folder between folder and name when
// given); empty for an unknown destination.
QString LinkFilePath(int destination, const QString& name, const QString& subFolder = {});

// Creates or overwrites the shortcut to targetPath, started in
// workingDirectory, with the icon file when it exists. False with the file
// and the reason in error when it cannot be written.
bool CreateLink(int destination, const QString& name, const QString& targetPath,
                const QString& iconLocation, const QString& workingDirectory,
                const QString& subFolder, QString& error);
// True when the shortcut file exists, whatever it points to.
bool bIsLink(int destination, const QString& name);
// Deletes the shortcut file when it exists; false with the reason in error
// when it exists and cannot be deleted.
bool DeleteLink(int destination, const QString& name, QString& error);

// A shortcut a setup window offers: a program of the program folder under
// the name the desktop shows.
struct SuiteShortcut {
    int destination;
    const char* name;
    const char* program; // the executable's file name
};

// Creates (on) or deletes (off) the shortcut, tells the user which file and
// why when that fails, and returns whether the file exists afterwards, which
// is what the box then shows.
bool SetSuiteShortcut(const SuiteShortcut& shortcut, bool on);

// The shortcuts the hub's and the sticky note's setup windows offer.
inline constexpr SuiteShortcut HubDesktopShortcut{LinkDesktop, "Velmo Reminder Pro",
                                                  "VelmoReminderPro"};
inline constexpr SuiteShortcut HubStartUpShortcut{LinkStartUp, "Velmo Reminder Pro",
                                                  "VelmoReminderPro"};
inline constexpr SuiteShortcut StickyDesktopShortcut{LinkDesktop, "Velmo Sticky Note 2006",
                                                     "VelmoStickyNote2006"};
inline constexpr SuiteShortcut StickyStartUpShortcut{LinkStartUp, "Velmo Sticky Note 2006",
                                                     "VelmoStickyNote2006"};
inline constexpr SuiteShortcut WallpaperDesktopShortcut{LinkDesktop, "VelmoWallpaperChanger",
                                                        "VelmoWallpaperChanger"};
