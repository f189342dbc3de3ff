/*
 * Changes the desktop picture when the settings say a change is due. RotateWallpaper first asks
 * changeIsDue, which compares the stored date with the days of the chosen period, then has
 * drawReadablePicture pick from the list, and stores the date and entry only once the desktop has
 * taken the picture. A failed attempt therefore keeps the old date, and the next call tries again.
 */
#include "shared/library/RotateWallpaper.h"

#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DateTexts.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/WallpaperList.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>

namespace {

QString settingsFile() {
    return programFile(QStringLiteral("ZQM.ini"));
}

QString readSetting(const char* key, const QString& defaultValue) {
    return ReadIniValue(settingsFile(), QStringLiteral("Settings"), QLatin1String(key),
                        defaultValue);
}

bool changeIsDue() {
    // Anything but a truth word is off.
    if (!YesNoValue(readSetting("Wallpaper", QString())).value_or(false))
        return false;
    const int days = WallpaperPeriodDays(readSetting("WallpaperPeriod", QString()));
    if (days == 0)
        return false;
    // A date that cannot be read counts as never changed.
    const VbDate last = vb::ParseDate(readSetting("WallpaperDate", QStringLiteral("01/01/1900")))
                            .value_or(vb::DateSerial(1900, 1, 1));
    // Calendar days are counted, so Weekly is due from the seventh day after the last change; a
    // stored date in the future gives a negative count and no change.
    return vb::DateDiff(QStringLiteral("d"), last, vb::Date()) >= days;
}

// Draws entries at random, each at most once, until one is a readable
// picture; an empty entry when none is.
QString drawReadablePicture(QStringList candidates, QImage& picture) {
    // Each unreadable entry is removed, so there are at most as many loads as entries. A picture
    // listed twice counts as two entries and is twice as likely to be drawn first.
    while (!candidates.isEmpty()) {
        const auto at = QRandomGenerator::global()->bounded(qsizetype(candidates.size()));
        picture = LoadWallpaperPicture(candidates[at]);
        if (!picture.isNull())
            return candidates[at];
        candidates.removeAt(at);
    }
    return {};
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
    // changeIsDue takes 0 as no change, so a name in another spelling, such as "weekly", stops the
    // rotation.
    return 0;
}

void RotateWallpaper(QLabel& picHidden) {
    if (!changeIsDue())
        return;
    QImage picture;
    const QString chosen = drawReadablePicture(ReadWallpaperList(WallpaperListPath()), picture);
    // An empty list ends here too, before picHidden is touched.
    if (chosen.isEmpty())
        return;
    picHidden.setPixmap(QPixmap::fromImage(picture));
    const bool changed = SetDesktopWallpaper(picture).changed;
    QCoreApplication::processEvents();
    // The keys name the desktop's picture, so they change only with it.
    if (changed)
        TellSettingFailureOnce(
            WriteIniValues(
                settingsFile(),
                {{QStringLiteral("Settings"), QStringLiteral("WallpaperDate"),
                  vb::Format(vb::Date(), ShortDateFormat)},
                 {QStringLiteral("Settings"), QStringLiteral("WallpaperCurrent"), chosen}}),
            QString());
    picHidden.clear();
}
