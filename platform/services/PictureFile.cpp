#include "platform/services/PictureFile.h"

#include <QBuffer>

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
