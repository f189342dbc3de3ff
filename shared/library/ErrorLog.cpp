/*
 * Turns an error into a log file and a message for the user. WriteErrorLog does both texts and
 * reports a failed write inside the message it returns, so LogError has just one text to show
 * whether or not the file was written.
 */
#include "shared/library/ErrorLog.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

#include <QStringList>

namespace {

QString errorLogPath() {
    return programFile(QStringLiteral("ZQMERROR.TXT"));
}

} // namespace

QString WriteErrorLog(const VbError& error, const QString& place) {
    const QString number = QString::number(error.number());
    const QString heading = QStringLiteral("Error in ") + place + QStringLiteral(": ") + number;
    const QString path = errorLogPath();
    // The first three lines are for quick reading, the last three repeat the details with labels.
    // Error 13 at place "Import" gives "Error in Import: 13" as the second line and "Number: 13"
    // as the sixth.
    const QStringList lines = {vb::Format(vb::Now()),
                               heading,
                               error.description(),
                               QString(),
                               QStringLiteral("Source: ") + error.source(),
                               QStringLiteral("Number: ") + number,
                               QStringLiteral("Description: ") + error.description()};
    const QString message = heading + '\n' + error.description();
    // A log that cannot be written is no reason to lose the message itself;
    // the message then says why instead of sending the user to the file.
    if (const auto failure = WriteWholeFile(
            path, toCp1252OrUtf8Lines(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))))
        return message + QStringLiteral("\n\n") + failure->message();
    return message + QStringLiteral("\n\nFor more details, refer to the file: ") + path;
}

void LogError(const VbError& error, const QString& place) {
    // The file is written before the box opens, so the log is already there while the user reads
    // the message.
    MsgBox(WriteErrorLog(error, place), vbCritical);
}
