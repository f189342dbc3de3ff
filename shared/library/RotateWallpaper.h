#pragma once

// The desktop wallpaper change that the hub and the sticky note make at
// their start, on the wallpaper program's list and period.

#include <QString>

class QLabel;

// When the setting Wallpaper of the program folder's ZQM.ini is on and the
// days of WallpaperPeriod have passed since WallpaperDate, draws listed
// pictures of Wallpaper.txt at random until one can be read, makes it the
// wallpaper through TempWall.bmp (passing it through picHidden, emptied
// afterwards) and, when the desktop took it, writes WallpaperDate (today) and
// WallpaperCurrent (the entry as listed). Otherwise nothing is written.
void RotateWallpaper(QLabel& picHidden);

// The days of a change period name ("Daily" 1 ... "Annually" 365, exact
// spelling); 0 for any other name.
int WallpaperPeriodDays(const QString& period);
