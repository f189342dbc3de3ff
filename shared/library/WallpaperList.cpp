/*
 * Reads and writes the shared list of wallpaper pictures, loads a listed picture and makes it the
 * desktop's wallpaper. Entries keep the spelling they have in the list; WallpaperPicturePath
 * converts them only when a file is about to be touched. SetDesktopWallpaper works from a loaded
 * image, so LoadWallpaperPicture normally comes before it.
 */
#include "shared/library/WallpaperList.h"

#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Wallpaper.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/InputValues.h"
#include "platform/vb/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WallpaperListPath() {
    return programFile(QStringLiteral("Wallpaper.txt"));
}

QString WallpaperBitmapPath() {
    return programFile(QStringLiteral("TempWall.bmp"));
}

// The list is read as the runtime reads values, with the doubled quotes
// its writer makes; each entry is decoded on its own, and blank ones are
// passed over.
QStringList ReadWallpaperList(const QString& file) {
    QFile list(file);
    // A file that cannot be opened gives the same empty list as one with no entries.
    if (!list.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = list.readAll();
    QStringList entries;
    for (InputValues values(bytes, {.doubledQuoteIsQuote = true}); !values.atEnd();) {
        const QString entry = fromUtf8OrCp1252Lines(values.next());
        if (!entry.trimmed().isEmpty())
            entries << entry;
    }
    return entries;
}

bool WriteWallpaperList(const QString& file, const QStringList& entries,
                        std::optional<FileWriteFailure>* failure) {
    // The whole text is built in memory first, so the file is written in a single call. A name
    // such as my"pic.bmp is stored as "my""pic.bmp", which the reader turns back into one quote.
    QByteArray text;
    for (const QString& entry : entries)
        if (!entry.trimmed().isEmpty())
            text += '"' +
                    toCp1252OrUtf8Lines(QString(entry).replace(u'"', QStringLiteral("\"\""))) +
                    "\"\r\n";
    const std::optional<FileWriteFailure> refused = WriteWholeFile(file, text);
    // Assigned on success too, which clears a failure left from an earlier call.
    if (failure)
        *failure = refused;
    return !refused;
}

QString WallpaperPicturePath(const QString& entry) {
    return QString(entry).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A folder of that name does not count as a picture.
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
    // Tested before writing, so an unreadable picture leaves the existing bitmap in place.
    if (picture.isNull())
        return {false, {QStringLiteral("The picture could not be read.")}};
    if (const std::optional<FileWriteFailure> failure = WritePictureFile(bitmap, picture, "BMP"))
        return {false, {failure->message()}};
    WallpaperOutcome outcome = WallpaperSeam::get().setWallpaper(bitmap);
    // Goes in front, so the report tells the steps in the order they happened.
    outcome.report.prepend(QStringLiteral("The picture was written to %1.").arg(bitmap));
    return outcome;
}
