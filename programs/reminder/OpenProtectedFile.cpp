/*
 * Keeps one protected database open at a time in SharedDatabase and hands it out again while the
 * same file is asked for. Another path closes it before the new file is opened.
 */
#include "programs/reminder/OpenProtectedFile.h"

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "shared/database/ProtectedDatabase.h"

#include <QFileInfo>

namespace {
bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path, so without the first test two different missing
    // files would count as the same.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

dao::Database OpenProtectedFile(const QString& path) {
    if (SharedDatabase.isOpen() && sameFile(SharedDatabase.Name(), path))
        return SharedDatabase;
    SharedDatabase.Close();
    SharedDatabase = dao::DBEngine::OpenDatabase(path, true, false, DatabaseConnectText());
    return SharedDatabase;
}
