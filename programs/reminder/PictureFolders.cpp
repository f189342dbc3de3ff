/*
 * Goes through a fixed list of names in the program folder and creates those missing. Folders made
 * before a failure stay, so a later call carries on from there; the result is also true when
 * nothing had to be created.
 */
#include "programs/reminder/PictureFolders.h"

#include "platform/services/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

bool CreatePictureFolders() {
    static const char* const kFolders[] = {
        "AssetPictures",  "VehiclePictures", "ContactPictures", "BookPictures",   "GardenPictures",
        "MoviePictures",  "MusicPictures",   "EventPictures",   "RecipePictures", "ProfilePictures",
        "SportsPictures", "HealthPictures",  "CalendarPictures"};
    QDir folder(programFolder());
    for (const char* name : kFolders) {
        // Anything of that name counts, as a plain file would block the folder.
        if (!QFileInfo::exists(folder.filePath(QLatin1String(name))) &&
            !folder.mkdir(QLatin1String(name)))
            return false;
    }
    return true;
}
