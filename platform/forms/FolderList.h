#pragma once

class QFileSystemModel;
class QTreeView;

// Turns a tree view into VB's folder list: the file system's folders from
// "/", by name only, without headings. Returns the model it shows, owned by
// the view.
QFileSystemModel* showFoldersOnly(QTreeView* view);

class QComboBox;
class QString;

// VB's drive list: the root folders of the mounted volumes that can be read.
void fillDriveList(QComboBox* drives);

// The root folder of the mounted volume that holds the path.
QString volumeRootOf(const QString& path);
