#include "platform/forms/FolderList.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

QFileSystemModel* showFoldersOnly(QTreeView* view) {
    auto* folders = new QFileSystemModel(view);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders->setRootPath(QStringLiteral("/"));
    view->setModel(folders);
    for (int column = 1; column < folders->columnCount(); ++column)
        view->hideColumn(column);
    view->header()->hide();
    return folders;
}
