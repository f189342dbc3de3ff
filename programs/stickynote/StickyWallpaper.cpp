#include "programs/stickynote/StickyWallpaper.h"

// The rotation of the wallpaper list is still the hub's own; until the
// shared library carries it the note changes no wallpaper.
void RunStickyWallpaperChange(QLabel&) {}
