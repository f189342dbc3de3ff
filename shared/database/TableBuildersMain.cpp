// The tables of the main database VELMO.MDB.

#include "shared/database/TableBuilders.h"
#include "shared/database/TableBuildersShared.h"

namespace schema {
namespace {

constexpr IndexRow primaryKey[] = {{"PrimaryKey", "ID", true}};

constexpr FieldRow appointments[] = {
    {"ID", AutoNumber},         {"DATE", DateTime},
    {"DAY", Text, 4},           {"APPTIME", Text, 11},
    {"APPOINTMENT", Text, 255}, {"MET", YesNo},
    {"Delete", YesNo},          {"PeriodMonth", Integer},
    {"PeriodDays", Integer},    {"WeekNum", Text, 3},
    {"WeekDay", Text, 3},       {"TimeUpdate", YesNo},
    {"UsersName", Text, 20},    {"IDNUM", Long},
};

// A start finds the recurring rows through their periods, the rows marked
// deleted through the mark, and the other rows of their texts (as a saved
// series finds its copies) through the text.
constexpr IndexRow appointmentIndexes[] = {{"PrimaryKey", "ID", true},
                                           {"APPOINTMENT", "APPOINTMENT", false, false},
                                           {"PeriodMonth", "PeriodMonth", false, false},
                                           {"PeriodDays", "PeriodDays", false, false},
                                           {"Delete", "Delete", false, false}};

constexpr FieldRow bills[] = {
    {"ID", AutoNumber},     {"DATE", DateTime},        {"DAY", Text, 4},
    {"BILL", Text, 100},    {"AMOUNT", Currency},      {"OwingTo", Text, 100},
    {"PAID", YesNo},        {"PeriodMonth", Integer},  {"PeriodDays", Integer},
    {"Delete", YesNo},      {"WeekNum", Text, 3},      {"WeekDay", Text, 3},
    {"FixedAmount", YesNo}, {"BillingDate", DateTime}, {"PaymentDate", DateTime},
    {"Website", Text, 200}, {"UsersName", Text, 20},   {"IDNUM", Long},
};

constexpr IndexRow billIndexes[] = {{"BILL", "BILL", false, false},
                                    {"PeriodMonth", "PeriodMonth", false, false},
                                    {"PeriodDays", "PeriodDays", false, false},
                                    {"Delete", "Delete", false, false}};

constexpr FieldRow events[] = {
    {"ID", AutoNumber},      {"DATE", DateTime},
    {"DAY", Text, 4},        {"SUBJECT", Text, 25},
    {"EVENT", Text, 250},    {"DATETO", Text, 11},
    {"Delete", YesNo},       {"Recurring", YesNo},
    {"FILENAME", Text, 255}, {"MatchID", Text, 255},
    {"UsersName", Text, 20}, {"IDNUM", Long},
    {"EMAIL", YesNo},        {"EmailAddress", Text, 75},
    {"EMAILID", Integer},    {"LastEmailDate", Text, 11},
    {"Card", YesNo},         {"CardPurchased", YesNo},
    {"CardSent", YesNo},     {"ContactID", Long},
    {"FULLEVENT", Memo},
};

constexpr IndexRow eventIndexes[] = {{"PrimaryKey", "ID", true},
                                     {"Delete", "Delete", false, false}};

// A subject holds as many characters as an event's subject, so every subject
// in use fits the list.
constexpr FieldRow subjects[] = {{"ID", AutoNumber}, {"SUBJECT", Text, 25}};
constexpr IndexRow subjectIndexes[] = {{"PrimaryKey", "ID", true}, {"SUBJECT", "SUBJECT", false}};

constexpr FieldRow mainSetup[] = {
    {"MailServer", Text, 70},  {"DeleteAfterDays", Integer}, {"BackupAfterDays", Integer},
    {"AdminPassword", Double}, {"PasswordHint", Text, 255},
};

constexpr FieldRow messages[] = {
    {"ID", AutoNumber}, {"DATE", DateTime},      {"TO", Text, 30},
    {"FROM", Text, 30}, {"MESSAGE", Memo},       {"Read", YesNo},
    {"Delete", YesNo},  {"UsersName", Text, 20}, {"IDNUM", Long},
};

// The log-in password is kept as a salted hash text, never as a code that
// could be reversed or guessed.
constexpr FieldRow users[] = {
    {"Username", Text, 30},
    {"Password", Text, 128},
    {"IDNUM", Long},
    {"PasswordHint", Text, 255},
};

constexpr FieldRow fileBackup[] = {
    {"ID", AutoNumber},           {"FILENAME", Text, 255}, {"FILEDATE", DateTime},
    {"LASTBACKUPDATE", DateTime}, {"DAYS", Integer},       {"BACKUPAFTERDAYS", Integer},
    {"SOFTWARE", Text, 255},      {"UsersName", Text, 20}, {"IDNUM", Long},
    {"FILECOPY", Text, 255},
};

constexpr FieldRow shopping[] = {
    {"ID", AutoNumber},   {"IDNUM", Long},         {"ITEM", Text, 255}, {"NUMBER", Integer},
    {"LASTCOST", Double}, {"AMOUNT", Double},      {"TOTAL", Double},   {"PICK", YesNo},
    {"STORE", Text, 100}, {"UsersName", Text, 20},
};

constexpr FieldRow toDo[] = {
    {"ID", AutoNumber},  {"DATEDUE", DateTime},   {"ToDo", Text, 255}, {"Priority", Text, 25},
    {"Actioned", YesNo}, {"UsersName", Text, 20}, {"IDNUM", Long},
};

constexpr FieldRow hubProfile[] = {
    {"ID", AutoNumber}, {"Surname", Text, 60},   {"OtherNames", Text, 60}, {"DOB", DateTime},
    {"DOP", DateTime},  {"Category", Text, 50},  {"FILENAME", Text, 255},  {"NOTES", Memo},
    {"OTHER", Memo},    {"UsersName", Text, 20}, {"IDNUM", Long},
};

} // namespace
} // namespace schema

dao::TableDef CreateAppointmentsTable(const dao::Database& db) {
    return schema::buildTableDef(
        db, {"APPOINTMENTS", schema::appointments, schema::appointmentIndexes});
}

dao::TableDef CreateBillsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"BILLS", schema::bills, schema::billIndexes});
}

dao::TableDef CreateEventsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"EVENTS", schema::events, schema::eventIndexes});
}

dao::TableDef CreateSubjectsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"SUBJECTS", schema::subjects, schema::subjectIndexes});
}

dao::TableDef CreateSetupTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Setup", schema::mainSetup});
}

dao::TableDef CreateMessagesTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"MESSAGES", schema::messages, schema::primaryKey});
}

dao::TableDef CreateInventoryTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"INVENTORY", schema::mainInventoryFields});
}

dao::TableDef CreateUsersTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Users", schema::users, {}, false});
}

dao::TableDef CreateFileBackupTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"FILEBACKUP", schema::fileBackup});
}

dao::TableDef CreateShoppingTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"SHOPPING", schema::shopping});
}

dao::TableDef CreateToDoTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"TODO", schema::toDo});
}

dao::TableDef CreateProfileTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"PROFILE", schema::hubProfile});
}

dao::TableDef CreateProfileDataTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"ProfileData", schema::sixSlotAlbum});
}
