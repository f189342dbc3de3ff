#pragma once

// Looks for a file by name over the computer's local volumes, folder by
// folder on the user-interface thread; Esc asks whether to stop.

#include "platform/vb/Seam.h"

#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

// The file name to look for; after a match, the full path of the file found.
extern QString SearchFileName;
// Set on a match; the caller resets it before a search.
extern bool FileFound;
// Set when the user confirms the stop question; a search resets it first.
extern bool StopRequested;

// The mounted volumes: every one, and the local disks among them (the
// "fixed drives"): ready, not network, not a pseudo or memory file system.
class VolumeList {
public:
    virtual ~VolumeList() = default;
    virtual QStringList allVolumes() = 0;
    virtual QStringList fixedVolumes() = 0;
};

using VolumeSeam = Seam<VolumeList>;

// Whether the block device (a /dev path, links followed) holds removable
// media, as the kernel tells under its folder of block devices: a disk it
// marks removable (a USB stick, a card reader) or an SD card.
bool IsRemovableMedium(const QString& device,
                       const QString& blockDevices = QStringLiteral("/sys/class/block"));

// "Fixed Drive" for a local disk's root, "Removable Drive", "Remote Drive",
// "CD-ROM" or "RAM Disk" for the others, "Drive Doesn't Exist" when no
// volume is mounted there. A root without its final "/" gets one.
QString GetDriveDescription(QString& drive);

// How a name given to a search reads: a pattern of the runtime's Dir, or
// one file's name, every character itself ("*" and "?" too, which a file
// name may hold here).
enum class SearchName { Pattern, Literal };

// The entries of the folder (of the kinds filters names, in name order)
// whose names match the pattern as the runtime's Dir matches them: "*" any
// run, "?" one character, every other character itself (brackets too),
// letter case ignored. Only regular files are given (filters that ask for
// folders give none).
QFileInfoList FilesMatching(const QDir& folder, const QString& pattern, QDir::Filters filters,
                            SearchName reading = SearchName::Pattern);

// Walks the folder and its subfolders (own files before subfolders, names in
// order; symbolic links, other volumes and folders every user may write to
// never entered) for the first
// regular file matching the pattern ("*" and "?" allowed, letter case
// ignored; a literal name matches only itself). A match adds 1 to foundCount, sets FileFound and
// puts the full path into SearchFileName. Between entries pending input is let through; Esc asks
// "Do you want to stop processing?" and Yes sets StopRequested and ends the walk. Folders that
// cannot be listed are skipped. Returns the size of the match, 0 without one.
double FindFilesInFolders(QString& folder, const QString& pattern, int& foundCount,
                          int& folderCount, SearchName reading = SearchName::Pattern);
