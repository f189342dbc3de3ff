#pragma once

class QLabel;

// The scheduled wallpaper change the note runs at its start, lending it its
// hidden picture box.
void RunStickyWallpaperChange(QLabel& picHidden);
