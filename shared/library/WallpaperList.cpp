#include "shared/library/WallpaperList.h"

#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Wallpaper.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

QString WallpaperListPath() {
    return programFile(QStringLiteral("Wallpaper.txt"));
}

QString WallpaperBitmapPath() {
    return programFile(QStringLiteral("TempWall.bmp"));
}

QStringList ReadWallpaperList(const QString& file) {
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = list.readAll();
    QStringList entries;
    qsizetype at = 0;
    const qsizetype end = bytes.size();
    while (at < end) {
        while (at < end && isBlank(bytes[at]))
            ++at;
        QByteArray field;
        if (at < end && bytes[at] == '"') {
            // A doubled quote inside stands for one; any other ends the field.
            for (++at; at < end; ++at) {
                if (bytes[at] == '"' && (at + 1 >= end || bytes[at + 1] != '"'))
                    break;
                if (bytes[at] == '"')
                    ++at;
                field += bytes[at];
            }
            ++at;
            // Whatever follows the closing quote up to the field's end is not part of it.
            while (at < end && bytes[at] != ',' && !isLineEnd(bytes[at]))
                ++at;
        } else {
            const qsizetype start = at;
            while (at < end && bytes[at] != ',' && !isLineEnd(bytes[at]))
                ++at;
            field = bytes.mid(start, at - start).trimmed();
        }
        // One delimiter ends the field: a comma, or a line end (CR LF as one).
        if (at < end && bytes[at] == '\r' && at + 1 < end && bytes[at + 1] == '\n')
            ++at;
        ++at;
        const QString entry = fromUtf8OrCp1252Lines(field);
        if (!entry.trimmed().isEmpty())
            entries << entry;
    }
    return entries;
}

bool WriteWallpaperList(const QString& file, const QStringList& entries,
                        std::optional<FileWriteFailure>* failure) {
    QByteArray text;
    for (const QString& entry : entries)
        if (!entry.trimmed().isEmpty())
            text += '"' +
                    toCp1252OrUtf8Lines(QString(entry).replace(u'"', QStringLiteral("\"\""))) +
                    "\"\r\n";
    const std::optional<FileWriteFailure> refused = WriteWholeFile(file, text);
    if (failure)
        *failure = refused;
    return !refused;
}

QString WallpaperPicturePath(const QString& entry) {
    return QString(entry).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool WallpaperPictureExists(const QString& entry) {
    return QFileInfo(WallpaperPicturePath(entry)).isFile();
}

QImage LoadWallpaperPicture(const QString& entry) {
    if (!WallpaperPictureExists(entry))
        return {};
    return ReadPicture(WallpaperPicturePath(entry));
}

WallpaperOutcome SetDesktopWallpaper(const QImage& picture) {
    const QString bitmap = QDir::toNativeSeparators(WallpaperBitmapPath());
    if (picture.isNull())
        return {false, {QStringLiteral("The picture could not be read.")}};
    if (const std::optional<FileWriteFailure> failure = WritePictureFile(bitmap, picture, "BMP"))
        return {false, {failure->message()}};
    WallpaperOutcome outcome = WallpaperSeam::get().setWallpaper(bitmap);
    outcome.report.prepend(QStringLiteral("The picture was written to %1.").arg(bitmap));
    return outcome;
}
