/*
 * Lists a folder's entry names by reading the directory itself, comparing the prefix in the file
 * system's own encoding.
 */
#include "platform/vb/FolderNames.h"

#include <QFile>

#include <cstring>
#include <dirent.h>

QStringList NamesStartingWith(const QString& folder, const QString& prefix) {
    QStringList names;
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return names;
    const QByteArray start = QFile::encodeName(prefix);
    while (const dirent* entry = ::readdir(entries)) {
        // The bytes are compared before decoding, so an entry that does not match costs no
        // QString.
        if (std::strncmp(entry->d_name, start.constData(), std::size_t(start.size())) != 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    ::closedir(entries);
    return names;
}
