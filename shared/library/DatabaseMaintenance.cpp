#include "shared/library/DatabaseMaintenance.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A new file name beside path, hidden, that no other run uses.
QString siblingFileName(const QString& path) {
    const QFileInfo info(path);
    QTemporaryFile file(
        info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    file.setAutoRemove(false);
    if (file.open())
        return file.fileName();
    if (!info.dir().exists())
        throw VbError(vberr::PathNotFound, QStringLiteral("Path not found"));
    throw VbError(75, QStringLiteral("Path/File access error"));
}

void flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeWithCompanions(const QString& path) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

} // namespace

void RefreshDbCache() {
    dao::DBEngine::Idle(dao::dbRefreshCache);
}

void replaceDatabaseFile(const QString& source, const QString& path) {
    const QString sibling = siblingFileName(path);
    try {
        dao::copyDatabaseFile(source, sibling);
        flushToDisk(sibling);
        dao::moveDatabaseFile(sibling, path);
    } catch (...) {
        removeWithCompanions(sibling);
        throw;
    }
}

void CompactDatabaseFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    const QString compacted = programFile(QStringLiteral("NEWDB.MDB"));
    runSteps(
        {[&] { dao::DBEngine::RepairDatabase(path); }, [&] { removeWithCompanions(compacted); }});
    try {
        dao::DBEngine::CompactDatabase(path, compacted);
        replaceDatabaseFile(compacted, path);
    } catch (const VbError&) {
    }
    removeWithCompanions(compacted);
}
