/*
 * Turns the rows of an appointment query into quoted, comma separated lines, collects them in
 * memory and writes them in one go.
 */
#include "programs/reminder/PopUpFile.h"

#include "platform/dao/Recordset.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

namespace {

// Doubles inner quotes before adding the outer ones: say "hi" becomes "say ""hi""".
QString quoted(const QString& text) {
    QString field = text;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString appointmentLine(const dao::Recordset& row) {
    QStringList fields;
    for (const char* name : {"DATE", "APPTIME", "APPOINTMENT", "MET", "ID"})
        fields << quoted(row[QLatin1String(name)].toString());
    fields << quoted(QStringLiteral("1"));
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

int WriteAppointsFile(const dao::Database& db, const QString& sql, const QString& path) {
    dao::Recordset rows = db.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly);
    QByteArray text;
    int count = 0;
    for (; !rows.isEOF(); rows.MoveNext(), ++count)
        text += toCp1252OrUtf8Lines(appointmentLine(rows));
    // Reached only after every row was read, so a failing query leaves the old file untouched. A
    // query without rows still writes, replacing the file with an empty one.
    if (const auto failure = WriteWholeFile(path, text))
        throw VbError(75, failure->message(), path);
    return count;
}
