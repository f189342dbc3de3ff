/*
 * Changes the desktop wallpaper once its period has run out, and creates the picture folders.
 * changeIsDue reads the settings and turns the period name into days; RotateWallpaper then
 * shuffles the entries of the list file and takes the first that loads, passing it through a label
 * and a bitmap file to the desktop. The date is written only after the wallpaper was set, so a run
 * without a usable picture leaves the change due for the next call.
 */
#include "programs/reminder/RotateWallpaper.h"

#include "platform/services/ProgramFolder.h"
#include "platform/services/Wallpaper.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/HubState.h"
#include "shared/library/DateTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>
#include <random>

namespace {

// The entries of Wallpaper.txt: fields separated by commas or line ends, a
// field in double quotes may hold commas; blank entries are skipped.
QStringList readWallpaperList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        QString field;
        bool quoted = false;
        auto finishField = [&] {
            if (!field.trimmed().isEmpty())
                entries << field.trimmed();
            field.clear();
        };
        // A quote only switches the mode and is not kept: a.jpg,"b, c.jpg" gives the entries a.jpg
        // and b, c.jpg. Field and mode start afresh on each line, so an unclosed quote ends with
        // its line.
        for (const QChar c : line) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char(',') && !quoted)
                finishField();
            else
                field += c;
        }
        finishField();
    }
    return entries;
}

bool changeIsDue() {
    if (!ReadBoolSetting(QStringLiteral("Wallpaper"), QStringLiteral("False")))
        return false;
    const int days = WallpaperPeriodDays(ReadSetting(QStringLiteral("WallpaperPeriod"), QString()));
    if (days == 0)
        return false;
    // A date that cannot be read counts as never changed.
    const VbDate last =
        vb::ParseDate(ReadSetting(QStringLiteral("WallpaperDate"), QStringLiteral("01/01/1900")))
            .value_or(vb::DateSerial(1900, 1, 1));
    // Calendar days count, not hours: with Weekly and a last change on 1 March, 7 March gives 6
    // and is too early, 8 March gives 7 and is due.
    return vb::DateDiff(QStringLiteral("d"), last, vb::Date()) >= days;
}

} // namespace

int WallpaperPeriodDays(const QString& period) {
    static const std::pair<const char*, int> kPeriods[] = {
        {"Daily", 1},      {"Weekly", 7},        {"Fortnightly", 14}, {"Monthly", 30},
        {"Quarterly", 90}, {"Half Yearly", 182}, {"Annually", 365},
    };
    for (const auto& [name, days] : kPeriods)
        if (period == QLatin1String(name))
            return days;
    return 0;
}

void RotateWallpaper(QLabel& picHidden) {
    if (!changeIsDue())
        return;
    QStringList entries = readWallpaperList(programFile(QStringLiteral("Wallpaper.txt")));
    // Walking a shuffled list tries each entry at most once, so the loop ends even when no picture
    // loads.
    std::shuffle(entries.begin(), entries.end(), std::mt19937(std::random_device{}()));
    for (const QString& entry : entries) {
        const QString picture = QString(entry).replace(QLatin1Char('\\'), QLatin1Char('/'));
        QImage image;
        if (!QFileInfo(picture).isFile() || !image.load(picture))
            continue; // a missing or unreadable picture: draw again
        const QString bitmap = programFile(QStringLiteral("TempWall.bmp"));
        QFile::remove(bitmap);
        picHidden.setPixmap(QPixmap::fromImage(image));
        // Leaving here keeps WallpaperDate as it was, so the next call tries again.
        if (!picHidden.pixmap().save(bitmap, "BMP"))
            return;
        WallpaperSeam::get().setWallpaper(bitmap);
        QCoreApplication::processEvents();
        WriteSetting(QStringLiteral("WallpaperDate"), vb::Format(vb::Date(), ShortDateFormat));
        // The entry is stored as the list spells it, backslashes included, not as the converted
        // path.
        WriteSetting(QStringLiteral("WallpaperCurrent"), entry);
        picHidden.clear();
        return;
    }
}

bool CreatePictureFolders() {
    static const char* const kFolders[] = {
        "AssetPictures",  "VehiclePictures", "ContactPictures", "BookPictures",   "GardenPictures",
        "MoviePictures",  "MusicPictures",   "EventPictures",   "RecipePictures", "ProfilePictures",
        "SportsPictures", "HealthPictures",  "CalendarPictures"};
    QDir folder(programFolder());
    // Folders made before a failure stay; a later call passes over them and goes on from there.
    for (const char* name : kFolders) {
        // Anything of that name counts, as a plain file would block the folder.
        if (!QFileInfo::exists(folder.filePath(QLatin1String(name))) &&
            !folder.mkdir(QLatin1String(name)))
            return false;
    }
    return true;
}
