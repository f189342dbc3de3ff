#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QStringList>

class QFileSystemModel;
class QTreeView;

// Whether the folder list follows what other programs change in the
// folders it has read; unwatched, a folder is read as its branch opens.
enum class FolderChanges { Followed, Unwatched };

// Turns a tree view into VB's folder list: the file system's folders from
// "/", by name only, without headings. Returns the model it shows, owned by
// the view.
QFileSystemModel* showFoldersOnly(QTreeView* view, FolderChanges changes = FolderChanges::Followed);

class QComboBox;
class QString;

// VB's drive list: the root folders of the mounted volumes that can be read.
void fillDriveList(QComboBox* drives);

// The root folder of the mounted volume that holds the path.
QString volumeRootOf(const QString& path);

// The entries that are regular files (a link counts by the file it names):
// never a named pipe, a device or a socket, whose reading may wait for good.
QFileInfoList RegularFilesOnly(const QFileInfoList& entries);
// The names of the folder's regular files matching the name filters.
QStringList RegularFileNames(const QDir& folder, const QStringList& nameFilters,
                             QDir::Filters filters, QDir::SortFlags sort);
