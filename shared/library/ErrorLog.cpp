#include "shared/library/ErrorLog.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QFile>

namespace {

QString errorLogPath() {
    return programFile(QStringLiteral("ZQMERROR.TXT"));
}

// A log that cannot be written is no reason to lose the message itself.
void writeLog(const QString& path, const QStringList& lines) {
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(toCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace

QString WriteErrorLog(const VbError& error, const QString& place) {
    const QString number = QString::number(error.number());
    const QString heading = QStringLiteral("Error in ") + place + QStringLiteral(": ") + number;
    const QString path = errorLogPath();
    writeLog(path,
             {vb::Format(vb::Now()), heading, error.description(), QString(),
              QStringLiteral("Source: ") + error.source(), QStringLiteral("Number: ") + number,
              QStringLiteral("Description: ") + error.description()});
    return heading + '\n' + error.description() +
           QStringLiteral("\n\nFor more details, refer to the file: ") + path;
}

void LogError(const VbError& error, const QString& place) {
    MsgBox(WriteErrorLog(error, place), vbCritical);
}
