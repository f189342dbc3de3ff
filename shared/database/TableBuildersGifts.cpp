// The tables of the gifts database: occasions, the names under them, each
// name's gifts and stocking fillers (tied to them by texts and the name's
// ID), and the card list.

#include "shared/database/TableBuilders.h"

namespace schema {
namespace {

using enum FieldKind;

constexpr FieldRow occasion[] = {
    {"ID", AutoNumber},
    {"OCCASION", Text, 100},
    {"BUDGET", Double},
};

constexpr FieldRow name[] = {
    {"ID", AutoNumber},
    {"Name", Text, 100},
    {"OCCASION", Text, 100},
    {"BUDGET", Double},
};

// A gift and a stocking filler alike; ID is the ID of the name's row.
constexpr FieldRow giftItem[] = {
    {"ID", Long},       {"Gift", Text, 100},     {"Cost", Double},    {"Purchased", YesNo},
    {"Wrapped", YesNo}, {"OCCASION", Text, 100}, {"Name", Text, 100},
};

// The names, gifts and stocking fillers of an occasion are read by its text,
// and those of one name under it by both texts, at every change of occasion
// and name, and by the summary. Rows of equal texts stay in the table's
// order in the index, so a name's gifts keep the order a scan gives them.
constexpr IndexRow occasionIndex[] = {{"OCCASION", "OCCASION,Name", false, false}};

constexpr FieldRow card[] = {
    {"ID", AutoNumber},
    {"SORTNAME", Text, 200},
    {"Name", Text, 200},
    {"MailingAddress", Text, 200},
    {"MailingAddressStreet", Text, 100},
    {"MailingAddressCity", Text, 50},
    {"MailingAddressCountry", Text, 50},
    {"MailingAddressPostalCode", Text, 10},
    {"MailingAddressPostOfficeBox", Text, 20},
    {"MailingAddressState", Text, 20},
};

} // namespace
} // namespace schema

dao::TableDef CreateOccasionTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Occasion", schema::occasion});
}

dao::TableDef CreateNameTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Name", schema::name, schema::occasionIndex});
}

dao::TableDef CreateGiftTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Gift", schema::giftItem, schema::occasionIndex});
}

dao::TableDef CreateStockingTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Stocking", schema::giftItem, schema::occasionIndex});
}

dao::TableDef CreateCardTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Card", schema::card});
}
