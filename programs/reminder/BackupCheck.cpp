#include "programs/reminder/BackupCheck.h"

#include "platform/dao/Recordset.h"
#include "platform/vb/Conversion.h"

bool IsBackupOverdue(const dao::Value& lastBackupDate, const dao::Value& backupAfterDays,
                     const dao::Value& fileDate) {
    const QString lastBackup = lastBackupDate.toString();
    const std::optional<VbDate> backedUp = vb::ParseDate(lastBackup);
    if (!backedUp)
        return false;
    const long long daysSince = vb::DateDiff(QStringLiteral("d"), *backedUp, vb::Date());
    return daysSince > vb::Val(backupAfterDays.toString()) && fileDate.toString() != lastBackup;
}

bool HasOverdueBackup(const dao::Database& db) {
    dao::Recordset rows = db.OpenRecordset(QStringLiteral("select * from [FILEBACKUP];"),
                                           dao::dbOpenSnapshot, dao::dbReadOnly);
    for (; !rows.isEOF(); rows.MoveNext())
        if (IsBackupOverdue(rows[QStringLiteral("LASTBACKUPDATE")],
                            rows[QStringLiteral("BACKUPAFTERDAYS")],
                            rows[QStringLiteral("FILEDATE")]))
            return true;
    return false;
}
