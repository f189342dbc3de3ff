#pragma once

#include "platform/vb/WholeFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <memory>
#include <optional>

// The file at path opened for reading when it is a regular file, else none:
// a pipe, a device or a folder under a picture's name is never opened, so
// no read can block a window for good.
std::unique_ptr<QFile> OpenRegularFile(const QString& path);

namespace detail {
struct RegularFileHolder {
    explicit RegularFileHolder(const QString& path) : file(OpenRegularFile(path)) {}
    std::unique_ptr<QFile> file;
};
} // namespace detail

// The one way the suite reads a picture file: a QImageReader over the file
// when it is a regular file; over nothing otherwise (canRead() false, read()
// a null picture).
class PictureReader : private detail::RegularFileHolder, public QImageReader {
public:
    explicit PictureReader(const QString& path)
        : RegularFileHolder(path), QImageReader(file.get()) {}
};

// The picture in the file, as QImage(path) reads it; null when the file is
// no regular file or holds no picture.
QImage ReadPicture(const QString& path);

// Writes the picture in the format ("BMP", "JPG" ...; quality -1 for the
// format's default) as the whole file, as WriteWholeFile does: nothing when
// it did, else why not, the old file then kept.
std::optional<FileWriteFailure> WritePictureFile(const QString& path, const QImage& picture,
                                                 const char* format, int quality = -1);
