#include "platform/services/outlook/StoreFile.h"

#include "platform/vb/VbError.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>
#include <QUuid>

namespace {
constexpr auto storeTimeFormat = "yyyyMMdd'T'HHmmss'Z'";
constexpr int unreadableStoreFileNumber = 440;
} // namespace

QString NewStoreUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString StoreTimestamp(const QDateTime& time) {
    return time.toUTC().toString(QLatin1String(storeTimeFormat));
}

QDateTime ParseStoreTimestamp(const QString& text) {
    QDateTime time = QDateTime::fromString(text.trimmed(), QLatin1String(storeTimeFormat));
    if (time.isValid())
        time.setTimeZone(QTimeZone::utc());
    return time;
}

void WriteStoreFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw VbError(vberr::PermissionDenied,
                      QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()),
                      QStringLiteral("Outlook"));
}

void RaiseUnreadableStoreFile(const QString& path, const QString& item, const QString& reason) {
    throw VbError(unreadableStoreFileNumber,
                  QStringLiteral("The file %1 cannot be read (%2): %3")
                      .arg(QFileInfo(path).fileName(), item, reason),
                  QStringLiteral("Outlook"));
}

QString RestrictedMessageClass(const QString& filter) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*\[MessageClass\]\s*=\s*'([^']*)'\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(filter);
    if (!match.hasMatch())
        throw VbError(vberr::InvalidProcedureCall,
                      QStringLiteral("Cannot parse condition: %1").arg(filter),
                      QStringLiteral("Outlook"));
    return match.captured(1);
}

bool IsUnreadableStoreFile(const VbError& error) {
    return error.number() == unreadableStoreFileNumber;
}
