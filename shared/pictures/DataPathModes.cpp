/*
 * Translates the mode text of a file dialog into a filter and two folder names. Sound, database
 * and backup modes are answered first by exact comparison; the rest are matched against a table of
 * patterns, and a mode found nowhere gets the picture filter without folders. Nothing is changed
 * or remembered between calls.
 */
#include "shared/pictures/DataPathModes.h"

#include <QRegularExpression>

namespace {

const QString kPictures = QStringLiteral("Pictures(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
const QString kSound = QStringLiteral("Sound(*.wav)|*.wav");
const QString kDatabase = QStringLiteral("Database(velmo.mdb)|velmo.mdb");

// The pattern is a regular expression: "[0-5]" accepts one digit of that range, so "Contact Other
// Picture 3" matches, while "Contact Other Picture 6" falls through to the default.
struct ModeRow {
    const char* pattern; // the whole mode text; "N" stands for the slot digit
    const char* browse;
    const char* transfer;
};

// Picture modes by record kind: the record's own picture starts in its
// folder, an album slot in the program folder; both transfer to the folder.
const ModeRow kPictureModes[] = {
    {"Contact Picture", "ContactPictures", "ContactPictures"},
    {"Contact Other Picture [0-5]", "", "ContactPictures"},
    {"Contacts Background Picture", "", ""},
    {"Event Picture", "EventPictures", "EventPictures"},
    // Both calendar modes start among the calendar pictures the user keeps.
    {"Cal Pic", "CalendarPictures", "CalendarPictures"},
    {"Calendar Picture", "CalendarPictures", ""},
    {"Setup Picture", "", ""},
    {"CalcPic", "", ""},
    {"Recipe Picture", "RecipePictures", "RecipePictures"},
    {"Profile Picture", "ProfilePictures", "ProfilePictures"},
    {"Profile Other Picture [0-5]", "", "ProfilePictures"},
    {"Garden Picture", "GardenPictures", "GardenPictures"},
    {"Garden Other Picture [0-5]", "", "GardenPictures"},
    {"Asset Picture", "AssetPictures", "AssetPictures"},
    {"Vehicle Picture", "VehiclePictures", "VehiclePictures"},
    {"Vehicle Other Picture [0-5]", "", "VehiclePictures"},
    {"Health Picture", "HealthPictures", "HealthPictures"},
    {"Health Picture [0-9]", "", "HealthPictures"},
    {"Sport Picture", "SportsPictures", "SportsPictures"},
    {"Sport Picture [0-9]", "", "SportsPictures"},
    {"Book Picture", "BookPictures", "BookPictures"},
    {"Movie Picture", "MoviePictures", "MoviePictures"},
    {"Music Picture", "MusicPictures", "MusicPictures"},
    {"Gifts Picture", "GiftsPictures", ""},
};

} // namespace

DataPathModeInfo dataPathModeInfo(const QString& mode) {
    static const QStringList soundModes = {"Sound Path", "Movie Sound", "Music Sound"};
    if (soundModes.contains(mode))
        return {kSound, {}, {}};
    if (mode == QLatin1String("Data Path"))
        return {kDatabase, {}, {}};
    // The backup modes get an empty filter too, unlike an unknown mode.
    if (mode == QLatin1String("Backup File") || mode == QLatin1String("Backup Software"))
        return {};
    for (const ModeRow& row : kPictureModes) {
        // The match must cover the whole mode. Unanchored, the "Health Picture" row would also
        // catch "Health Picture 3" and give it a browse folder that slot modes leave empty.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(row.pattern)));
        if (pattern.match(mode).hasMatch())
            return {kPictures, QString::fromLatin1(row.browse), QString::fromLatin1(row.transfer)};
    }
    return {kPictures, {}, {}};
}
