// The tables of the catalogue, notes, recipe, journal and password databases.

#include "shared/database/TableBuilders.h"
#include "shared/database/TableBuildersShared.h"

namespace schema {
namespace {

constexpr FieldRow movies[] = {
    {"ID", AutoNumber},           {"TITLE", Text, 100},    {"SEEN", YesNo},
    {"STARS", Text, 255},         {"DIRECTOR", Text, 100}, {"PRODUCER", Text, 100},
    {"CLASSIFICATION", Text, 15}, {"RATING", Text, 20},    {"FILENAME", Text, 255},
    {"SOUNDFILENAME", Text, 100}, {"CATEGORY", Text, 100}, {"COMMENTS", Memo},
    {"HAVECOPY", YesNo},          {"STORAGEID", Text, 10}, {"MEDIA", Text, 10},
    {"ONLOAN", Text, 60},         {"DATESEEN", Text, 11},  {"USERNAME", Text, 100},
    {"PASSWORD", Text, 20},       {"UsersName", Text, 20},
};

constexpr FieldRow music[] = {
    {"ID", AutoNumber},         {"TITLE", Text, 100},         {"ARTIST", Text, 100},
    {"DISTRIBUTOR", Text, 100}, {"TYPE", Text, 20},           {"RATING", Text, 20},
    {"FILENAME", Text, 255},    {"CATEGORY", Text, 100},      {"SOUNDFILENAME", Text, 100},
    {"COMMENTS", Memo},         {"HAVECOPY", YesNo},          {"STORAGEID", Text, 10},
    {"ONLOAN", Text, 60},       {"CLASSIFICATION", Text, 20}, {"USERNAME", Text, 100},
    {"PASSWORD", Text, 20},     {"UsersName", Text, 20},
};

constexpr FieldRow tracks[] = {
    {"ID", Long},
    {"TRACK", Text, 100},
};

constexpr FieldRow books[] = {
    {"ID", AutoNumber},       {"USERNAME", Text, 100}, {"PASSWORD", Text, 20},
    {"TITLE", Text, 255},     {"READ", YesNo},         {"AUTHOR", Text, 100},
    {"PUBLISHER", Text, 100}, {"RATING", Text, 20},    {"FILENAME", Text, 255},
    {"CATEGORY", Text, 100},  {"COMMENTS", Memo},      {"HAVECOPY", YesNo},
    {"STORAGEID", Text, 10},  {"ONLOAN", Text, 60},    {"DATEREAD", Text, 11},
};

constexpr FieldRow notes[] = {
    {"ID", AutoNumber},      {"DATE", DateTime},     {"TIME", Text, 11}, {"NAME", Text, 30},
    {"USERNAME", Text, 100}, {"PASSWORD", Text, 20}, {"NOTES", Memo},    {"UsersName", Text, 20},
};

constexpr FieldRow recipe[] = {
    {"ID", AutoNumber},        {"CATEGORY", Text, 100},
    {"TITLE", Text, 100},      {"SOURCE", Text, 100},
    {"FILENAME", Text, 255},   {"THUMBNAIL", Text, 255},
    {"PASSWORD", Text, 20},    {"METHOD", Memo},
    {"FULLRECIPE", Memo},      {"FULLRECIPE_NOFORMAT", Memo},
    {"NOTES", Memo},           {"UsersName", Text, 20},
    {"PreHeatTime", Text, 25}, {"PrepTime", Text, 25},
    {"CookTime", Text, 25},    {"Yield", Text, 25},
    {"Pansize", Text, 25},     {"Locked", YesNo},
};

// The recipe window reads its recipes, its tree and its category list in
// this order at every start.
constexpr IndexRow recipeOrder[] = {{"CATEGORY", "CATEGORY,TITLE", false, false}};

constexpr FieldRow ingredients[] = {
    {"ID", Long},         {"AMOUNT", Text, 20}, {"MEASURE", Text, 20}, {"INGREDIENT", Text, 100},
    {"METRIC", Text, 10}, {"OTHER", Text, 70},
};

// A recipe's ingredient rows, read each time a recipe comes on view.
constexpr IndexRow ingredientsOfRecipe[] = {{"ID", "ID", false, false}};

constexpr FieldRow ingredientConversion[] = {
    {"AMOUNT", Text, 10},
    {"MEASURE", Text, 10},
    {"INGREDIENT", Text, 100},
};

constexpr FieldRow journal[] = {
    {"ID", AutoNumber},     {"DATE", DateTime}, {"TIME", Text, 11},     {"USERNAME", Text, 30},
    {"PASSWORD", Text, 20}, {"NOTES", Memo},    {"NOTESDISPLAY", Memo},
};

constexpr FieldRow passwords[] = {
    {"ID", AutoNumber},      {"ORGANISATION", Text, 255}, {"Website", Text, 200},
    {"USERNAME", Text, 150}, {"PASSWORD", Text, 50},      {"REGONUMBER", Text, 50},
    {"OTHER", Text, 255},    {"Confidential", YesNo},     {"USERSNAME", Text, 30},
};

} // namespace
} // namespace schema

dao::TableDef CreateMoviesTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"MOVIES", schema::movies});
}

dao::TableDef CreateMusicTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"MUSIC", schema::music});
}

dao::TableDef CreateTracksTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Tracks", schema::tracks});
}

dao::TableDef CreateBooksTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"BOOKS", schema::books});
}

dao::TableDef CreateNotesTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Notes", schema::notes});
}

dao::TableDef CreateRecipeTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Recipe", schema::recipe, schema::recipeOrder});
}

dao::TableDef CreateIngredientsTable(const dao::Database& db) {
    return schema::buildTableDef(db,
                                 {"Ingredients", schema::ingredients, schema::ingredientsOfRecipe});
}

dao::TableDef CreateIngredientConversionTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"IngredientConversion", schema::ingredientConversion});
}

dao::TableDef CreateJournalTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Journal", schema::journal});
}

dao::TableDef CreatePasswordsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"PASSWORDS", schema::passwords});
}
