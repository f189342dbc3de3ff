// The files a first start creates, checked against the documented layout of
// every file, written down here independently of the builders.

#include "shared/database/basDatabase.h"
#include "tests/shared/database/SuiteDatabasesFixture.h"

#include "platform/vb/VbError.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace {

struct ExpectedTable {
    const char* name;
    int fieldCount;
};

const std::map<SuiteFile, std::vector<ExpectedTable>> expectedTables = {
    {SuiteFile::Main,
     {{"APPOINTMENTS", 14},
      {"BILLS", 18},
      {"EVENTS", 21},
      {"SUBJECTS", 2},
      {"Setup", 5},
      {"MESSAGES", 9},
      {"INVENTORY", 29},
      {"Users", 4},
      {"FILEBACKUP", 10},
      {"SHOPPING", 10},
      {"TODO", 7},
      {"PROFILE", 11},
      {"ProfileData", 21}}},
    {SuiteFile::Contacts, {{"Contacts", 194}, {"ContactData", 22}, {"Category", 2}}},
    {SuiteFile::Garden, {{"Garden", 10}, {"GardenData", 21}}},
    {SuiteFile::Profile, {{"PROFILE", 12}, {"ProfileData", 21}, {"ProfileSound", 5}}},
    // The assets program's layout, for the hub too.
    {SuiteFile::Assets, {{"INVENTORY", 30}, {"Pictures", 33}}},
    {SuiteFile::HowTo,
     {{"HowTo", 7},
      {"GeneralHealth", 55},
      {"Health", 6},
      {"HealthData", 7},
      {"HealthVisits", 7},
      {"Weight", 6},
      {"Injections", 5},
      {"MotorVehicle", 33},
      {"VehicleServiceData", 13},
      {"VehicleLogData", 9},
      {"VehiclePictures", 21}}},
    {SuiteFile::Sports, {{"General", 8}, {"Personal", 34}, {"Golf", 9}}},
    {SuiteFile::Accounts,
     {{"Accounts", 3},
      {"Bill", 28},
      {"Setup", 28},
      {"Payments", 11},
      {"tblInvoiceDetails", 49},
      {"tblInvoiceTransactions", 30},
      {"Income", 47},
      {"Receipts", 9}}},
    {SuiteFile::Movies, {{"MOVIES", 20}}},
    {SuiteFile::Music, {{"MUSIC", 17}, {"Tracks", 2}}},
    {SuiteFile::Books, {{"BOOKS", 15}}},
    {SuiteFile::Notes, {{"Notes", 8}}},
    {SuiteFile::Recipe, {{"Recipe", 18}, {"Ingredients", 6}, {"IngredientConversion", 3}}},
    {SuiteFile::Journal, {{"Journal", 7}}},
    {SuiteFile::Passwords, {{"PASSWORDS", 9}}},
};

struct ExpectedField {
    SuiteFile file;
    const char* table;
    int position; // from 0
    const char* name;
    int type;
    int size; // Text only
};

using namespace dao;

// A sample of every table: first and last fields, the odd kinds and sizes
// the documents single out, and the ruled changes.
const ExpectedField expectedFields[] = {
    {SuiteFile::Main, "APPOINTMENTS", 3, "APPTIME", dbText, 11},
    {SuiteFile::Main, "APPOINTMENTS", 7, "PeriodMonth", dbInteger, 0},
    {SuiteFile::Main, "BILLS", 4, "AMOUNT", dbCurrency, 0},
    {SuiteFile::Main, "BILLS", 15, "Website", dbText, 200},
    {SuiteFile::Main, "EVENTS", 3, "SUBJECT", dbText, 25},
    {SuiteFile::Main, "EVENTS", 14, "EMAILID", dbInteger, 0},
    {SuiteFile::Main, "EVENTS", 20, "FULLEVENT", dbMemo, 0},
    {SuiteFile::Main, "SUBJECTS", 1, "SUBJECT", dbText, 25},
    {SuiteFile::Main, "Setup", 3, "AdminPassword", dbDouble, 0},
    {SuiteFile::Main, "MESSAGES", 2, "TO", dbText, 30},
    {SuiteFile::Main, "INVENTORY", 17, "WARRANTYPERIOD", dbInteger, 0},
    {SuiteFile::Main, "INVENTORY", 23, "INSUREDAMOUNT", dbText, 10},
    {SuiteFile::Main, "INVENTORY", 28, "IDNUM", dbLong, 0},
    {SuiteFile::Main, "Users", 0, "Username", dbText, 30},
    {SuiteFile::Main, "Users", 1, "Password", dbText, 128},
    {SuiteFile::Main, "FILEBACKUP", 2, "FILEDATE", dbDate, 0},
    {SuiteFile::Main, "FILEBACKUP", 9, "FILECOPY", dbText, 255},
    {SuiteFile::Main, "SHOPPING", 4, "LASTCOST", dbDouble, 0},
    {SuiteFile::Main, "SHOPPING", 7, "PICK", dbBoolean, 0},
    {SuiteFile::Main, "TODO", 3, "Priority", dbText, 25},
    {SuiteFile::Main, "PROFILE", 3, "DOB", dbDate, 0},
    {SuiteFile::Main, "PROFILE", 6, "FILENAME", dbText, 255},
    {SuiteFile::Main, "ProfileData", 0, "ID", dbLong, 0},
    {SuiteFile::Main, "ProfileData", 20, "PIC6SORTNUM", dbDouble, 0},
    {SuiteFile::Contacts, "Contacts", 28, "ConversationIndex", dbText, 2},
    {SuiteFile::Contacts, "Contacts", 108, "Title", dbText, 15},
    {SuiteFile::Contacts, "Contacts", 188, "NewImport", dbInteger, 0},
    {SuiteFile::Contacts, "Contacts", 192, "Case", dbBoolean, 0},
    {SuiteFile::Contacts, "Contacts", 193, "Directions", dbMemo, 0},
    {SuiteFile::Contacts, "ContactData", 1, "ID", dbLong, 0},
    {SuiteFile::Contacts, "Category", 1, "Invisible", dbBoolean, 0},
    {SuiteFile::Garden, "Garden", 4, "PlantTime", dbText, 50},
    {SuiteFile::Garden, "GardenData", 14, "PICFILE6CAPTION", dbMemo, 0},
    {SuiteFile::Profile, "PROFILE", 7, "SOUNDFILE", dbText, 255},
    {SuiteFile::Profile, "ProfileSound", 1, "SOUNDNAME", dbText, 255},
    {SuiteFile::Assets, "INVENTORY", 29, "Case", dbBoolean, 0},
    {SuiteFile::Assets, "Pictures", 0, "ID", dbLong, 0},
    {SuiteFile::Assets, "Pictures", 32, "PIC10SORTNUM", dbDouble, 0},
    {SuiteFile::HowTo, "HowTo", 5, "SOLUTION", dbMemo, 0},
    {SuiteFile::HowTo, "GeneralHealth", 34, "BREAKFASTSATURDAY", dbText, 255},
    {SuiteFile::HowTo, "GeneralHealth", 54, "DINNERFRIDAY", dbText, 255},
    {SuiteFile::HowTo, "Health", 1, "DATE", dbText, 11},
    {SuiteFile::HowTo, "HealthData", 4, "VALUE", dbDouble, 0},
    {SuiteFile::HowTo, "HealthVisits", 4, "VISITDATE", dbText, 11},
    {SuiteFile::HowTo, "Weight", 5, "NOTES", dbText, 255},
    {SuiteFile::HowTo, "Injections", 1, "INNOCULATION", dbText, 75},
    {SuiteFile::HowTo, "MotorVehicle", 21, "DISPOSALGST", dbCurrency, 0},
    {SuiteFile::HowTo, "VehicleServiceData", 12, "TOACCOUNTS", dbBoolean, 0},
    {SuiteFile::HowTo, "VehicleLogData", 3, "START", dbText, 20},
    {SuiteFile::HowTo, "VehiclePictures", 1, "USERNAME", dbText, 100},
    {SuiteFile::Sports, "General", 3, "HANDICAP", dbText, 4},
    {SuiteFile::Sports, "Personal", 2, "PASSWORD", dbText, 20},
    {SuiteFile::Sports, "Golf", 1, "DATE", dbDate, 0},
    {SuiteFile::Sports, "Golf", 6, "HANDICAP", dbDouble, 0},
    {SuiteFile::Accounts, "Accounts", 0, "IDnum", dbText, 10},
    {SuiteFile::Accounts, "Bill", 27, "VEHICLEID", dbLong, 0},
    {SuiteFile::Accounts, "Setup", 27, "FiscalMonth", dbText, 10},
    {SuiteFile::Accounts, "Payments", 9, "Type", dbInteger, 0},
    {SuiteFile::Accounts, "tblInvoiceDetails", 1, "InvoiceNumber", dbLong, 0},
    {SuiteFile::Accounts, "tblInvoiceDetails", 38, "DeliverTo", dbText, 216},
    {SuiteFile::Accounts, "tblInvoiceTransactions", 15, "GSTRate", dbCurrency, 0},
    {SuiteFile::Accounts, "Income", 8, "Due", dbDate, 0},
    {SuiteFile::Accounts, "Income", 45, "DeductionName10", dbText, 50},
    {SuiteFile::Accounts, "Income", 46, "DeductionAmt10", dbCurrency, 0},
    {SuiteFile::Accounts, "Receipts", 0, "ID", dbLong, 0},
    {SuiteFile::Movies, "MOVIES", 6, "CLASSIFICATION", dbText, 15},
    {SuiteFile::Music, "MUSIC", 13, "CLASSIFICATION", dbText, 20},
    {SuiteFile::Music, "Tracks", 1, "TRACK", dbText, 100},
    {SuiteFile::Books, "BOOKS", 3, "TITLE", dbText, 255},
    {SuiteFile::Notes, "Notes", 2, "TIME", dbText, 11},
    {SuiteFile::Recipe, "Recipe", 9, "FULLRECIPE_NOFORMAT", dbMemo, 0},
    {SuiteFile::Recipe, "IngredientConversion", 0, "AMOUNT", dbText, 10},
    {SuiteFile::Journal, "Journal", 6, "NOTESDISPLAY", dbMemo, 0},
    {SuiteFile::Passwords, "PASSWORDS", 8, "USERSNAME", dbText, 30},
};

class SuiteSchema : public SuiteFolder {
protected:
    void SetUp() override {
        SuiteFolder::SetUp();
        start();
    }

    std::vector<TableDef> tables(SuiteFile file) const {
        Database db = open(file);
        const dao::TableDefs all = db.TableDefs();
        std::vector<TableDef> result;
        for (int i = 0; i < all.Count(); ++i)
            result.push_back(all[i]);
        db.Close();
        return result;
    }

    TableDef table(SuiteFile file, const char* name) const {
        for (const TableDef& t : tables(file))
            if (t.Name() == QString::fromLatin1(name))
                return t;
        ADD_FAILURE() << "no table " << name;
        return TableDef();
    }
};

TEST_F(SuiteSchema, EveryFileHoldsExactlyItsTablesUnderTheirExactNames) {
    for (const auto& [file, expected] : expectedTables) {
        QStringList want{QStringLiteral("Database Info")};
        for (const ExpectedTable& t : expected)
            want << QString::fromLatin1(t.name);
        QStringList have;
        for (const TableDef& t : tables(file))
            have << t.Name();
        want.sort();
        have.sort();
        EXPECT_EQ(have, want) << paths[file].toStdString();
        for (const ExpectedTable& t : expected)
            EXPECT_EQ(table(file, t.name).Fields().Count(), t.fieldCount) << t.name;
        EXPECT_EQ(isProtected(file) ? GetProtectedDatabaseVersion(paths[file])
                                    : GetDatabaseVersion(paths[file]),
                  339)
            << paths[file].toStdString();
    }
}

TEST_F(SuiteSchema, FieldsHaveTheirKindsSizesAndPlaces) {
    for (const ExpectedField& want : expectedFields) {
        const TableDef t = table(want.file, want.table);
        ASSERT_LT(want.position, t.Fields().Count()) << want.table;
        const Field& field = t.Fields()[want.position];
        EXPECT_EQ(field.Name(), QString::fromLatin1(want.name)) << want.table;
        EXPECT_EQ(field.Type(), want.type) << want.table << "." << want.name;
        if (want.type == dbText) {
            EXPECT_EQ(field.Size(), want.size) << want.table << "." << want.name;
        }
    }
}

TEST_F(SuiteSchema, FieldKindsCarryTheirProperties) {
    const TableDef appointments = table(SuiteFile::Main, "APPOINTMENTS");
    EXPECT_TRUE(appointments.Fields()[QStringLiteral("ID")].isAutoIncrement());
    EXPECT_TRUE(appointments.Fields()[QStringLiteral("APPTIME")].AllowZeroLength());
    EXPECT_EQ(appointments.Fields()[QStringLiteral("PeriodMonth")].DefaultValue(),
              QStringLiteral("0"));
    EXPECT_EQ(appointments.Fields()[QStringLiteral("MET")].DefaultValue(), QString());
    EXPECT_FALSE(table(SuiteFile::Main, "ProfileData").Fields()[0].isAutoIncrement());

    // A new row gets 0 in the numbers and takes an empty text.
    execute(SuiteFile::Main, QStringLiteral("INSERT INTO [SHOPPING] ([ITEM]) VALUES ('')"));
    EXPECT_EQ(column(SuiteFile::Main,
                     QStringLiteral("SELECT [NUMBER] + [LASTCOST] + [TOTAL] FROM [SHOPPING] "
                                    "WHERE [ITEM] = ''")),
              QStringList{QStringLiteral("0")});
}

// Every index of the files, each on one column; a table not named here has
// none.
struct ExpectedIndex {
    SuiteFile file;
    const char* table;
    const char* name;
    const char* column;
    bool primary;
    bool unique;
};

constexpr ExpectedIndex expectedIndexes[] = {
    {SuiteFile::Main, "APPOINTMENTS", "PrimaryKey", "ID", true, true},
    // The recurring rows of a start, the rows its purge deletes and the
    // copies of a series.
    {SuiteFile::Main, "APPOINTMENTS", "APPOINTMENT", "APPOINTMENT", false, false},
    {SuiteFile::Main, "APPOINTMENTS", "PeriodMonth", "PeriodMonth", false, false},
    {SuiteFile::Main, "APPOINTMENTS", "PeriodDays", "PeriodDays", false, false},
    {SuiteFile::Main, "APPOINTMENTS", "Delete", "Delete", false, false},
    {SuiteFile::Main, "BILLS", "BILL", "BILL", false, false},
    {SuiteFile::Main, "BILLS", "PeriodMonth", "PeriodMonth", false, false},
    {SuiteFile::Main, "BILLS", "PeriodDays", "PeriodDays", false, false},
    {SuiteFile::Main, "BILLS", "Delete", "Delete", false, false},
    {SuiteFile::Main, "EVENTS", "PrimaryKey", "ID", true, true},
    {SuiteFile::Main, "EVENTS", "Delete", "Delete", false, false},
    {SuiteFile::Main, "SUBJECTS", "PrimaryKey", "ID", true, true},
    {SuiteFile::Main, "SUBJECTS", "SUBJECT", "SUBJECT", false, true},
    {SuiteFile::Main, "MESSAGES", "PrimaryKey", "ID", true, true},
    // The accounts windows' look-ups and orders.
    {SuiteFile::Accounts, "Payments", "ID", "ID", false, false},
    {SuiteFile::Accounts, "Bill", "AP-Account", "AP-Account", false, false},
    {SuiteFile::Accounts, "tblInvoiceDetails", "InvoiceNumber", "InvoiceNumber", false, false},
    {SuiteFile::Accounts, "tblInvoiceTransactions", "InvoiceNumber", "InvoiceNumber", false, false},
    {SuiteFile::Accounts, "Income", "Date", "Date", false, false},
    {SuiteFile::Accounts, "Income", "InvoiceNumber", "InvoiceNumber", false, false},
    // A person's weights, by ID or name, at each change of person.
    {SuiteFile::HowTo, "Weight", "ID", "ID", false, false},
    {SuiteFile::HowTo, "Weight", "USERNAME", "USERNAME", false, false},
    // A vehicle's log and service rows, by its ID, for its pages and reports.
    {SuiteFile::HowTo, "VehicleLogData", "ID", "ID", false, false},
    {SuiteFile::HowTo, "VehicleServiceData", "ID", "ID", false, false},
    // A golfer's rounds, by IDNUM, for the scores and the report.
    {SuiteFile::Sports, "Golf", "IDNUM", "IDNUM", false, false},
    // The recipe window's order, read at every start, and a recipe's ingredients.
    {SuiteFile::Recipe, "Recipe", "CATEGORY", "CATEGORY,TITLE", false, false},
    {SuiteFile::Recipe, "Ingredients", "ID", "ID", false, false},
};

TEST_F(SuiteSchema, TablesHaveExactlyTheirIndexes) {
    for (const auto& [file, expected] : expectedTables) {
        for (const ExpectedTable& t : expected) {
            const TableDef def = table(file, t.name);
            const auto ofThisTable = [&](const ExpectedIndex& index) {
                return index.file == file && QLatin1String(index.table) == def.Name();
            };
            EXPECT_EQ(def.Indexes().Count(), std::count_if(std::begin(expectedIndexes),
                                                           std::end(expectedIndexes), ofThisTable))
                << t.name;
        }
    }
    for (const ExpectedIndex& expected : expectedIndexes) {
        // The index lives in the table definition, which must outlive the pointer.
        const TableDef def = table(expected.file, expected.table);
        const Index* index = def.Indexes().find(QLatin1String(expected.name));
        ASSERT_NE(index, nullptr) << expected.table << " " << expected.name;
        QStringList columns;
        for (int i = 0; i < index->Fields().Count(); ++i)
            columns << index->Fields()[i].Name();
        EXPECT_EQ(columns.join(','), QLatin1String(expected.column)) << expected.name;
        EXPECT_EQ(index->Primary(), expected.primary) << expected.table << " " << expected.name;
        EXPECT_EQ(index->Unique(), expected.unique) << expected.table << " " << expected.name;
    }
}

TEST_F(SuiteSchema, KeysAndSizesAreEnforced) {
    execute(SuiteFile::Main, QStringLiteral("INSERT INTO [SUBJECTS] ([SUBJECT]) VALUES (?)"),
            {QStringLiteral("A SUBJECT OF 25 LETTERS!!")});
    try {
        execute(SuiteFile::Main, QStringLiteral("INSERT INTO [SUBJECTS] ([SUBJECT]) VALUES (?)"),
                {QStringLiteral("a subject of 25 letters!!")});
        ADD_FAILURE() << "a subject given twice was stored";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 3022);
    }
    try {
        execute(SuiteFile::Accounts,
                QStringLiteral("INSERT INTO [Bill] ([TaxSystem]) VALUES ('GS')"));
        ADD_FAILURE() << "a text longer than its field was stored";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 3163);
    }
}

TEST_F(SuiteSchema, ProtectedFilesOpenOnlyWithTheKey) {
    for (SuiteFile file : {SuiteFile::Journal, SuiteFile::Passwords}) {
        EXPECT_THROW(DBEngine::OpenDatabase(paths[file]), VbError);
        EXPECT_THROW(DBEngine::OpenDatabase(paths[file], true, false, QStringLiteral(";pwd=WRONG")),
                     VbError);
        EXPECT_NO_THROW(open(file).Close());
    }
}

} // namespace
