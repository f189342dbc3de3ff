// The tables of the golf database SPORTS.MDB.

#include "shared/database/TableBuilders.h"
#include "shared/database/TableBuildersShared.h"

namespace schema {
namespace {

constexpr FieldRow general[] = {
    {"ID", AutoNumber},     {"USERNAME", Text, 100}, {"CLUB", Text, 100}, {"HANDICAP", Text, 4},
    {"PASSWORD", Text, 20}, {"FILENAME", Text, 255}, {"NOTES", Memo},     {"UsersName", Text, 20},
};

// A golfer's ten-slot album, found by IDNUM.
constexpr FieldRow personalHead[] = {
    {"ID", AutoNumber},
    {"IDNUM", Long},
    {"PASSWORD", Text, 20},
    {"USERNAME", Text, 100},
};

constexpr auto personal = joinRows(personalHead, tenSlots);

constexpr FieldRow golf[] = {
    {"IDNUM", Long},      {"DATE", DateTime},      {"COURSE", Text, 130},
    {"PAR", Text, 2},     {"SCORE", Text, 5},      {"VARIATION", Double},
    {"HANDICAP", Double}, {"PARTNERS", Text, 130}, {"NOTES", Memo},
};

// A golfer's rounds are read by the golfer's IDNUM for the scores and the
// report.
constexpr IndexRow golfIndex[] = {{"IDNUM", "IDNUM", false, false}};

} // namespace
} // namespace schema

dao::TableDef CreateGeneralTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"General", schema::general});
}

dao::TableDef CreatePersonalTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Personal", schema::personal});
}

dao::TableDef CreateGolfTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Golf", schema::golf, schema::golfIndex});
}
