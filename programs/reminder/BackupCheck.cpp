/*
 * Decides whether file backups are overdue by reducing stored dates to plain days and comparing
 * them with today. BackupDay does the reduction for both the backup date and the file date, so the
 * two can be compared directly.
 */
#include "programs/reminder/BackupCheck.h"

#include "platform/dao/Recordset.h"
#include "platform/vb/Conversion.h"

std::optional<VbDate> BackupDay(const dao::Value& value) {
    std::optional<VbDate> day;
    // A Null value takes neither branch and leaves the day empty.
    if (value.kind() == dao::Value::Kind::Date)
        day = value.toDate();
    else if (!value.isNull())
        day = vb::ParseDate(value.toString().trimmed());
    if (!day || *day <= vb::DateSerial(1900, 1, 1))
        return std::nullopt;
    // The time is dropped so that two moments of one day compare equal.
    return day->datePart();
}

std::optional<long long> DaysSinceBackup(const dao::Value& lastBackupDate) {
    const std::optional<VbDate> backedUp = BackupDay(lastBackupDate);
    if (!backedUp)
        return std::nullopt;
    return vb::DateDiff(QStringLiteral("d"), *backedUp, vb::Date());
}

bool IsBackupOverdue(const dao::Value& lastBackupDate, const dao::Value& backupAfterDays,
                     const dao::Value& fileDate) {
    // Val reads the number at the start of the text, and a blank gives 0.
    const double interval = vb::Val(backupAfterDays.toString());
    const std::optional<long long> days = DaysSinceBackup(lastBackupDate);
    if (!days)
        return interval > 0;
    // With an interval of 7, a backup 7 days old is not overdue but one 8 days old is, unless the
    // file date is the backup's own day. A blank file date differs from any day.
    return *days > interval && BackupDay(fileDate) != BackupDay(lastBackupDate);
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
