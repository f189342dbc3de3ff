#pragma once

class QFileSystemModel;
class QTreeView;

// Turns a tree view into VB's folder list: the file system's folders from
// "/", by name only, without headings. Returns the model it shows, owned by
// the view.
QFileSystemModel* showFoldersOnly(QTreeView* view);
