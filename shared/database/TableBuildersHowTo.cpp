// The tables of HOWTO.MDB: the hub's how-to entries, the health records and
// the vehicle records. Dates are kept as text.

#include "shared/database/TableBuilders.h"
#include "shared/database/TableBuildersShared.h"

namespace schema {
namespace {

constexpr FieldRow howTo[] = {
    {"ID", AutoNumber},      {"SUBJECT", Text, 100}, {"HOWTO", Text, 255},
    {"USERNAME", Text, 100}, {"PASSWORD", Text, 20}, {"SOLUTION", Memo},
    {"UsersName", Text, 20},
};

// A health record's ten-slot album (found by IDNUM) and its weekly meal plan.
constexpr FieldRow generalHealthHead[] = {
    {"ID", AutoNumber},
    {"IDNUM", Long},
    {"USERNAME", Text, 100},
    {"PASSWORD", Text, 20},
};

// Breakfast, lunch and dinner, each from Saturday to Friday.
constexpr FieldRow mealPlan[] = {
    {"BREAKFASTSATURDAY", Text, 255},  {"BREAKFASTSUNDAY", Text, 255},
    {"BREAKFASTMONDAY", Text, 255},    {"BREAKFASTTUESDAY", Text, 255},
    {"BREAKFASTWEDNESDAY", Text, 255}, {"BREAKFASTTHURSDAY", Text, 255},
    {"BREAKFASTFRIDAY", Text, 255},    {"LUNCHSATURDAY", Text, 255},
    {"LUNCHSUNDAY", Text, 255},        {"LUNCHMONDAY", Text, 255},
    {"LUNCHTUESDAY", Text, 255},       {"LUNCHWEDNESDAY", Text, 255},
    {"LUNCHTHURSDAY", Text, 255},      {"LUNCHFRIDAY", Text, 255},
    {"DINNERSATURDAY", Text, 255},     {"DINNERSUNDAY", Text, 255},
    {"DINNERMONDAY", Text, 255},       {"DINNERTUESDAY", Text, 255},
    {"DINNERWEDNESDAY", Text, 255},    {"DINNERTHURSDAY", Text, 255},
    {"DINNERFRIDAY", Text, 255},
};

constexpr auto generalHealth = joinRows(generalHealthHead, tenSlots, mealPlan);

constexpr FieldRow health[] = {
    {"ID", AutoNumber},     {"DATE", Text, 11},      {"USERNAME", Text, 100},
    {"PASSWORD", Text, 20}, {"FILENAME", Text, 255}, {"NOTES", Memo},
};

constexpr FieldRow healthData[] = {
    {"ID", Long},      {"USERNAME", Text, 100}, {"DATE", Text, 11},   {"REASON", Text, 100},
    {"VALUE", Double}, {"VARIATION", Double},   {"NOTES", Text, 255},
};

constexpr FieldRow healthVisits[] = {
    {"ID", Long},           {"PROFESSION", Text, 50}, {"PROFESSIONNAME", Text, 50},
    {"LOCATION", Text, 50}, {"VISITDATE", Text, 11},  {"REASON", Text, 100},
    {"NOTES", Text, 255},
};

constexpr FieldRow weight[] = {
    {"ID", Long},      {"USERNAME", Text, 100}, {"DATE", Text, 11},
    {"VALUE", Double}, {"VARIATION", Double},   {"NOTES", Text, 255},
};

// A person's weights are read by the person's ID or name at every change of
// person.
constexpr IndexRow weightIndexes[] = {{"ID", "ID", false, false},
                                      {"USERNAME", "USERNAME", false, false}};

constexpr FieldRow injections[] = {
    {"ID", Long},
    {"INNOCULATION", Text, 75},
    {"LOCATION", Text, 50},
    {"VISITDATE", Text, 11},
    {"NEXTVISITDATE", Text, 11},
};

constexpr FieldRow motorVehicleHead[] = {
    {"ID", AutoNumber},         {"USERNAME", Text, 100},     {"PASSWORD", Text, 20},
    {"VEHICLEMAKE", Text, 100}, {"VEHICLEMODEL", Text, 100}, {"YEAR", Text, 10},
    {"COLOUR", Text, 20},       {"SERIALNUMBER", Text, 20},  {"LICENCENO", Text, 20},
    {"CATEGORY", Text, 100},    {"LEASED", YesNo},
};

constexpr FieldRow motorVehicleTail[] = {
    {"DISPOSALGST", Currency},         {"DISPOSALOTHERTAX", Currency},
    {"DISPOSALRECEIPTNUM", Text, 40},  {"DISPOSALPAYMENTMETHOD", Text, 20},
    {"INSURANCECOMPANY", Text, 100},   {"INSURANCEPOLICYNO", Text, 50},
    {"INSURANCEEXPIRYDATE", Text, 11}, {"REGISTRATIONEXPIRYDATE", Text, 11},
    {"NEXTSERVICEDATE", Text, 11},     {"LEASEEXPIRYDATE", Text, 11},
    {"FILENAME", Text, 255},           {"NOTES", Memo},
};

constexpr auto motorVehicle = joinRows(motorVehicleHead, purchaseAndDisposal, motorVehicleTail);

constexpr FieldRow vehicleServiceData[] = {
    {"BILLID", AutoNumber},   {"ID", Long},
    {"USERNAME", Text, 100},  {"DATE", Text, 11},
    {"GARAGENAME", Text, 75}, {"EXPENSEREASON", Text, 150},
    {"PARTSCOST", Double},    {"LABOURCOST", Double},
    {"PST", Double},          {"GST", Double},
    {"TOTALCOST", Double},    {"NOTES", Text, 255},
    {"TOACCOUNTS", YesNo},
};

constexpr FieldRow vehicleLogData[] = {
    {"ID", Long},        {"USERNAME", Text, 100}, {"DATE", Text, 11},
    {"START", Text, 20}, {"FINISH", Text, 20},    {"PERSONAL", YesNo},
    {"BUSINESS", YesNo}, {"REASON", Text, 100},   {"NOTES", Text, 255},
};

// A vehicle's log and service rows are read by the vehicle's ID for its
// pages and its reports.
constexpr IndexRow vehicleIdIndex[] = {{"ID", "ID", false, false}};

// A vehicle's six-slot album, found by the vehicle's ID.
constexpr FieldRow vehiclePicturesHead[] = {
    {"ID", Long},
    {"USERNAME", Text, 100},
    {"PASSWORD", Text, 20},
};

constexpr auto vehiclePictures = joinRows(vehiclePicturesHead, sixSlots);

} // namespace
} // namespace schema

dao::TableDef CreateHowToTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"HowTo", schema::howTo});
}

dao::TableDef CreateGeneralHealthTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"GeneralHealth", schema::generalHealth});
}

dao::TableDef CreateHealthTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Health", schema::health});
}

dao::TableDef CreateHealthDataTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"HealthData", schema::healthData});
}

dao::TableDef CreateHealthVisitsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"HealthVisits", schema::healthVisits});
}

dao::TableDef CreateWeightTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Weight", schema::weight, schema::weightIndexes});
}

dao::TableDef CreateInjectionsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Injections", schema::injections});
}

dao::TableDef CreateMotorVehicleTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"MotorVehicle", schema::motorVehicle});
}

dao::TableDef CreateVehicleServiceDataTable(const dao::Database& db) {
    return schema::buildTableDef(
        db, {"VehicleServiceData", schema::vehicleServiceData, schema::vehicleIdIndex});
}

dao::TableDef CreateVehicleLogDataTable(const dao::Database& db) {
    return schema::buildTableDef(
        db, {"VehicleLogData", schema::vehicleLogData, schema::vehicleIdIndex});
}

dao::TableDef CreateVehiclePicturesTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"VehiclePictures", schema::vehiclePictures});
}
