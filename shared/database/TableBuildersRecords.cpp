// The tables of the garden, profile and assets databases.

#include "shared/database/TableBuilders.h"
#include "shared/database/TableBuildersShared.h"

namespace schema {
namespace {

// Only a Text row names a size; the AutoNumber and Memo rows leave it out.
constexpr FieldRow garden[] = {
    {"ID", AutoNumber},      {"PlantName", Text, 255}, {"BotanicalName", Text, 255},
    {"Website", Text, 255},  {"PlantTime", Text, 50},  {"Category", Text, 100},
    {"UsersName", Text, 20}, {"FILENAME", Text, 255},  {"SORTNAME", Text, 255},
    {"Notes", Memo},
};

// The profile itself; the main database keeps the same without SOUNDFILE.
constexpr FieldRow profile[] = {
    {"ID", AutoNumber}, {"Surname", Text, 60},  {"OtherNames", Text, 60}, {"DOB", DateTime},
    {"DOP", DateTime},  {"Category", Text, 50}, {"FILENAME", Text, 255},  {"SOUNDFILE", Text, 255},
    {"NOTES", Memo},    {"OTHER", Memo},        {"UsersName", Text, 20},  {"IDNUM", Long},
};

// ID is a plain Long here, not an AutoNumber as in the profile table, so the engine does not
// number these rows and whoever adds one supplies the ID.
constexpr FieldRow profileSound[] = {
    {"ID", Long},
    {"SOUNDNAME", Text, 255},
    {"PASSWORD", Text, 20},
    {"USERNAME", Text, 100},
    {"SOUNDFILE", Text, 255},
};

// The assets program's ten-slot album of an item.
constexpr FieldRow picturesHead[] = {
    {"ID", Long},
    {"PASSWORD", Text, 20},
    {"USERNAME", Text, 100},
};

// Joined at compile time in argument order: 3 head rows, then 30 slot rows, 33 fields in all.
constexpr auto pictures = joinRows(picturesHead, tenSlots);

} // namespace
} // namespace schema

dao::TableDef CreateGardenTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Garden", schema::garden});
}

// The layout is the shared six-slot album of 3 + 18 = 21 fields, which ProfileData uses too, so a
// change to it reaches both tables.
dao::TableDef CreateGardenDataTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"GardenData", schema::sixSlotAlbum});
}

dao::TableDef CreateProfileDbProfileTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"PROFILE", schema::profile});
}

dao::TableDef CreateProfileDbProfileDataTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"ProfileData", schema::sixSlotAlbum});
}

dao::TableDef CreateProfileSoundTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"ProfileSound", schema::profileSound});
}

// This takes all 30 joined rows (7 + 10 + 13), Case included. mainInventoryFields is cut from the
// same array by count, its first 29, so a row added to the array also shifts what that view holds.
dao::TableDef CreateAssetsInventoryTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"INVENTORY", schema::assetsInventory});
}

dao::TableDef CreateAssetsPicturesTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Pictures", schema::pictures});
}
