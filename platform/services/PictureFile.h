#pragma once

#include "platform/vb/WholeFile.h"

#include <QImage>
#include <QString>

#include <optional>

// Writes the picture in the format ("BMP", "JPG" ...; quality -1 for the
// format's default) as the whole file, as WriteWholeFile does: nothing when
// it did, else why not, the old file then kept.
std::optional<FileWriteFailure> WritePictureFile(const QString& path, const QImage& picture,
                                                 const char* format, int quality = -1);
