#include "platform/vb/WholeFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

QString systemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Why the file's last call failed: Qt's words when it has any (it says
// "Unknown error" for a write refused inside its own buffering), else the
// system's for `code`, the errno of that call.
FileWriteFailure failureOf(const QFileDevice& file, int code) {
    const QString qtText = file.errorString();
    const bool qtSaidNothing =
        file.error() == QFileDevice::NoError || qtText == QFile().errorString();
    FileWriteFailure failure;
    failure.path = file.fileName();
    failure.reason = !qtSaidNothing ? qtText
                     : code != 0    ? systemText(code)
                                    : QStringLiteral("the write was cut short");
    failure.diskFull = code == ENOSPC || code == EDQUOT || failure.reason == systemText(ENOSPC);
    return failure;
}

} // namespace

QString FileWriteFailure::message(const QString& refused) const {
    if (diskFull)
        return QStringLiteral("Not enough space on disk to save %1.").arg(path);
    return refused.arg(path, reason);
}

std::optional<FileWriteFailure> WriteAllBytes(QFileDevice& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        errno = 0;
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return failureOf(file, errno);
        // A write cut short (a size limit reached) is tried again for the
        // rest, which then fails with the system's reason.
        bytes = bytes.sliced(written);
    }
    return std::nullopt;
}

std::optional<FileWriteFailure> FlushFile(QFileDevice& file) {
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failureOf(file, errno);
    return std::nullopt;
}

WholeFileWriter::WholeFileWriter(const QString& path,
                                 std::optional<QFileDevice::Permissions> permissions)
    : file_(path) {
    // Unbuffered: each write reaches the system at once, so a refusal comes
    // back from write() with its reason instead of being lost in a flush.
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        (permissions && !file_.setPermissions(*permissions)))
        failure_ = failureOf(file_, errno);
}

bool WholeFileWriter::write(QByteArrayView bytes) {
    if (!failure_)
        failure_ = WriteAllBytes(file_, bytes);
    return !failure_;
}

bool WholeFileWriter::commit() {
    if (!failure_)
        failure_ = FlushFile(file_);
    if (failure_) {
        file_.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file_.commit()) {
        failure_ = failureOf(file_, errno);
        return false;
    }
    return true;
}

std::optional<FileWriteFailure>
WriteWholeFile(const QString& path, QByteArrayView bytes,
               std::optional<QFileDevice::Permissions> permissions) {
    WholeFileWriter file(path, permissions);
    file.write(bytes);
    file.commit();
    return file.failure();
}
