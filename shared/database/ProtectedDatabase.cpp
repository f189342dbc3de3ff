#include "shared/database/ProtectedDatabase.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbError.h"
#include "shared/database/basDatabase.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QFileInfo>

namespace {

dao::Database openProtected(const QString& path) {
    return dao::DBEngine::OpenDatabase(path, true, false, DatabaseConnectText());
}

} // namespace

QString DatabasePassword() {
    const QString value =
        ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                     QStringLiteral("DatabasePassword"), QStringLiteral("QENDPLOW"));
    return value.isEmpty() ? QStringLiteral("QENDPLOW") : value;
}

QString DatabaseConnectText() {
    return QStringLiteral(";pwd=") + DatabasePassword();
}

std::int64_t GetProtectedDatabaseVersion(const QString& path) {
    if (!QFileInfo(path).isFile())
        return 0;
    std::int64_t version = 0;
    runSteps({[&] {
        dao::Database db = openProtected(path);
        version = ReadVersion(db);
        db.Close();
    }});
    return version;
}

void SetProtectedDatabaseVersion(const QString& path, std::int64_t version) {
    if (!QFileInfo(path).isFile())
        return;
    runSteps({[&] {
        dao::Database db = openProtected(path);
        StampVersion(db, version);
        db.Close();
    }});
}
