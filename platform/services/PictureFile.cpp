/*
 * Reading opens a descriptor first and judges the open file afterwards, while writing encodes the
 * whole picture in memory before WriteWholeFile touches the disk. An encoding that fails therefore
 * leaves a file already at the path as it was.
 */
#include "platform/services/PictureFile.h"

#include <QBuffer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<QFile> OpenRegularFile(const QString& path) {
    // Without waiting for a writer, as a pipe would have it; then only a
    // regular file is kept.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    // The check asks about the descriptor, not the path, so another file put under the name after
    // the open cannot slip past it.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    // Once this open succeeds the QFile owns fd and closes it; until then every early return has
    // to close it by hand.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

QImage ReadPicture(const QString& path) {
    return PictureReader(path).read();
}

std::optional<FileWriteFailure> WritePictureFile(const QString& path, const QImage& picture,
                                                 const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, format, quality))
        return FileWriteFailure{
            path,
            QStringLiteral("the picture cannot be made into %1").arg(QLatin1String(format)),
            false,
            {}};
    return WriteWholeFile(path, bytes);
}
