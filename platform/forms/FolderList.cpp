/*
 * Sets up folder trees and drive lists from the mounted file systems, and narrows folder listings
 * to regular files. The functions keep no state and read the file system anew on each call.
 */
#include "platform/forms/FolderList.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStorageInfo>
#include <QTreeView>

#include <sys/stat.h>

QFileSystemModel* showFoldersOnly(QTreeView* view, FolderChanges changes) {
    // A child of the view, which setModel alone would not make it, so it is deleted with the view.
    auto* folders = new QFileSystemModel(view);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Before the first read, so no watch is ever set up.
    folders->setOption(QFileSystemModel::DontWatchForChanges, changes == FolderChanges::Unwatched);
    folders->setRootPath(QStringLiteral("/"));
    view->setModel(folders);
    // Column 0 holds the name; the details beside it are hidden.
    for (int column = 1; column < folders->columnCount(); ++column)
        view->hideColumn(column);
    view->header()->hide();
    return folders;
}

void fillDriveList(QComboBox* drives) {
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            drives->addItem(volume.rootPath());
}

QString volumeRootOf(const QString& path) {
    // The longest mount root that the path lies under.
    QString best = QStringLiteral("/");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The closing slash keeps "/mnt/ab" from counting as part of "/mnt/a"; "/" already has
        // one.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if ((path == root || path.startsWith(prefix)) && root.size() > best.size())
            best = root;
    }
    return best;
}

QFileInfoList RegularFilesOnly(const QFileInfoList& entries) {
    QFileInfoList regular;
    for (const QFileInfo& entry : entries) {
        struct stat status {};
        // stat follows symbolic links, so a link to a regular file stays, while broken links,
        // pipes, devices and folders drop out.
        if (::stat(QFile::encodeName(entry.filePath()).constData(), &status) == 0 &&
            S_ISREG(status.st_mode))
            regular << entry;
    }
    return regular;
}

QStringList RegularFileNames(const QDir& folder, const QStringList& nameFilters,
                             QDir::Filters filters, QDir::SortFlags sort) {
    QStringList names;
    // The filter keeps the order of its input, so the names come out sorted as asked.
    for (const QFileInfo& entry :
         RegularFilesOnly(folder.entryInfoList(nameFilters, filters, sort)))
        names << entry.fileName();
    return names;
}
