#pragma once

// The table builders of every database file the hub creates. Each table is
// written down as data (its fields in order, each with a kind and, for Text,
// a size, and its indexes); one routine turns that data into a new table
// definition, which the caller appends. Names keep their exact case: the
// rebuild matches tables by name.

#include "platform/dao/Database.h"
#include "platform/dao/TableDef.h"

#include <span>

namespace schema {

// The nine kinds every field of the suite belongs to; each brings its own
// properties (Text and Memo allow zero length, the numeric kinds default to
// 0, the auto-increment Long has no default, Yes/No and Date/Time nothing).
enum class FieldKind { Text, Memo, Integer, Long, AutoNumber, Double, Currency, YesNo, DateTime };

struct FieldRow {
    const char* name;
    FieldKind kind;
    int size = 0; // characters, Text only
};

// An index: the primary key "PrimaryKey" (required, primary, unique), a
// unique index named after its column, or, where a column's values repeat,
// an index that allows duplicates, kept for the look-ups and the order of
// the windows.
struct IndexRow {
    const char* name;
    const char* column; // or columns in key order, separated by commas
    bool primary;
    bool unique = true;
};

struct TableRows {
    const char* name;
    std::span<const FieldRow> fields;
    std::span<const IndexRow> indexes = {};
    // Most builders skip a failing step when the program runs in test mode;
    // the users table and the accounts tables stop at their first failure.
    bool skipsFailingStepsInTestMode = true;
};

// A new, unappended definition of the table. A failing step raises its error
// to the caller, or is skipped in test mode when the table allows it.
dao::TableDef buildTableDef(const dao::Database& db, const TableRows& table);

} // namespace schema

// VELMO.MDB
dao::TableDef CreateAppointmentsTable(const dao::Database& db);
dao::TableDef CreateBillsTable(const dao::Database& db);
dao::TableDef CreateEventsTable(const dao::Database& db);
dao::TableDef CreateSubjectsTable(const dao::Database& db);
dao::TableDef CreateSetupTable(const dao::Database& db);
dao::TableDef CreateMessagesTable(const dao::Database& db);
dao::TableDef CreateInventoryTable(const dao::Database& db);
dao::TableDef CreateUsersTable(const dao::Database& db);
dao::TableDef CreateFileBackupTable(const dao::Database& db);
dao::TableDef CreateShoppingTable(const dao::Database& db);
dao::TableDef CreateToDoTable(const dao::Database& db);
dao::TableDef CreateProfileTable(const dao::Database& db);
dao::TableDef CreateProfileDataTable(const dao::Database& db);

// CONTACTS.MDB
dao::TableDef CreateContactsTable(const dao::Database& db);
dao::TableDef CreateContactDataTable(const dao::Database& db);
dao::TableDef CreateCategoryTable(const dao::Database& db);

// GARDEN.MDB
dao::TableDef CreateGardenTable(const dao::Database& db);
dao::TableDef CreateGardenDataTable(const dao::Database& db);

// PROFILE.MDB
dao::TableDef CreateProfileDbProfileTable(const dao::Database& db);
dao::TableDef CreateProfileDbProfileDataTable(const dao::Database& db);
dao::TableDef CreateProfileSoundTable(const dao::Database& db);

// GIFTS.MDB, which the gifts program alone keeps.
dao::TableDef CreateOccasionTable(const dao::Database& db);
dao::TableDef CreateNameTable(const dao::Database& db);
dao::TableDef CreateGiftTable(const dao::Database& db);
dao::TableDef CreateStockingTable(const dao::Database& db);
dao::TableDef CreateCardTable(const dao::Database& db);

// ASSETS.MDB: the assets program's own layout, so that neither program's
// rebuild takes the other's fields away.
dao::TableDef CreateAssetsInventoryTable(const dao::Database& db);
dao::TableDef CreateAssetsPicturesTable(const dao::Database& db);

// HOWTO.MDB: the hub's how-to entries, the health and the vehicle records.
dao::TableDef CreateHowToTable(const dao::Database& db);
dao::TableDef CreateGeneralHealthTable(const dao::Database& db);
dao::TableDef CreateHealthTable(const dao::Database& db);
dao::TableDef CreateHealthDataTable(const dao::Database& db);
dao::TableDef CreateHealthVisitsTable(const dao::Database& db);
dao::TableDef CreateWeightTable(const dao::Database& db);
dao::TableDef CreateInjectionsTable(const dao::Database& db);
dao::TableDef CreateMotorVehicleTable(const dao::Database& db);
dao::TableDef CreateVehicleServiceDataTable(const dao::Database& db);
dao::TableDef CreateVehicleLogDataTable(const dao::Database& db);
dao::TableDef CreateVehiclePicturesTable(const dao::Database& db);

// SPORTS.MDB
dao::TableDef CreateGeneralTable(const dao::Database& db);
dao::TableDef CreatePersonalTable(const dao::Database& db);
dao::TableDef CreateGolfTable(const dao::Database& db);

// ACCOUNTS.MDB
dao::TableDef CreateAccountsTable(const dao::Database& db);
dao::TableDef CreateBillTable(const dao::Database& db);
dao::TableDef CreateAccountsSetupTable(const dao::Database& db);
dao::TableDef CreatePaymentsTable(const dao::Database& db);
dao::TableDef CreateInvoiceDetailsTable(const dao::Database& db);
dao::TableDef CreateInvoiceTransactionsTable(const dao::Database& db);
dao::TableDef CreateIncomeTable(const dao::Database& db);
dao::TableDef CreateReceiptsTable(const dao::Database& db);

// MOVIES.MDB, MUSIC.MDB, BOOKS.MDB, NOTES.MDB
dao::TableDef CreateMoviesTable(const dao::Database& db);
dao::TableDef CreateMusicTable(const dao::Database& db);
dao::TableDef CreateTracksTable(const dao::Database& db);
dao::TableDef CreateBooksTable(const dao::Database& db);
dao::TableDef CreateNotesTable(const dao::Database& db);

// RECIPE.MDB
dao::TableDef CreateRecipeTable(const dao::Database& db);
dao::TableDef CreateIngredientsTable(const dao::Database& db);
dao::TableDef CreateIngredientConversionTable(const dao::Database& db);

// DATAJ.MDB and DATAP.MDB
dao::TableDef CreateJournalTable(const dao::Database& db);
dao::TableDef CreatePasswordsTable(const dao::Database& db);
