#pragma once

// The wallpaper list and the wallpaper bitmap that the wallpaper program, the
// hub and the sticky note share, all in the program folder: Wallpaper.txt
// holds one quoted picture path per line with CR LF ends, in Windows-1252
// where the code page holds the path and in UTF-8 where it does not;
// TempWall.bmp is the picture last made the desktop's wallpaper, as a bitmap
// at the picture's own pixel size.

#include "platform/services/Wallpaper.h"
#include "platform/vb/WholeFile.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

QString WallpaperListPath();
QString WallpaperBitmapPath();

// The fields of the list in file order, read as quoted fields: leading blanks
// skipped, a quoted field runs to its closing quote (commas included, a
// doubled quote standing for one quote of the name), an unquoted one to a comma or the line's end
// without its trailing blanks. Each line of a field is UTF-8 when it reads as UTF-8, else
// Windows-1252. Fields blank after trimming are left out; a missing file is an empty list.
QStringList ReadWallpaperList(const QString& file);

// Writes the entries in order, each quoted with its own quotes doubled,
// leaving out blank ones, into a new file that
// then replaces the old; when that fails the old file stays as it was and
// the result is false (and `failure`, when given, says why).
bool WriteWallpaperList(const QString& file, const QStringList& entries,
                        std::optional<FileWriteFailure>* failure = nullptr);

// The file a listed path names: stored backslashes count as slashes.
QString WallpaperPicturePath(const QString& entry);
bool WallpaperPictureExists(const QString& entry);
// The picture of a listed path through every image format Qt can read; a null
// image when the file is missing or no reader understands it.
QImage LoadWallpaperPicture(const QString& entry);

// Replaces TempWall.bmp by the picture and hands it to the desktop. Not
// changed when the bitmap could not be written or the desktop refused it;
// the report says where the bitmap went and what the desktop's tools did.
WallpaperOutcome SetDesktopWallpaper(const QImage& picture);
