#pragma once

// The desktop wallpaper change at start. The sticky-note program runs the
// same rotation on the same settings and list, so this belongs with the
// shared library once a second program calls it.

#include <QString>

class QLabel;

// When the setting Wallpaper is on and the days of WallpaperPeriod have
// passed since WallpaperDate, makes a random existing picture of
// Wallpaper.txt the wallpaper (converted through picHidden into TempWall.bmp
// in the program folder) and writes WallpaperDate and WallpaperCurrent.
// Otherwise, or when no listed picture can be loaded, nothing changes.
void RotateWallpaper(QLabel& picHidden);

// The days of a change period name ("Daily" 1 ... "Annually" 365, exact
// spelling); 0 for any other name.
int WallpaperPeriodDays(const QString& period);

// Creates the suite's picture folders that the program folder lacks
// (AssetPictures, VehiclePictures ... CalendarPictures, in that order);
// existing ones are left alone. Stops at the first folder that cannot be
// created and returns false.
bool CreatePictureFolders();
