/*
 * Checks that DeleteRecordDetails removes one record's rows from the detail tables of the program
 * that CurrentCategory names, and leaves the others alone. buildFixtures fills every listed table
 * with the same rows and rowsByTable counts them, so a test sees changes in tables it did not mean
 * to touch. CurrentCategory is a global that has to be set before the call and is cleared
 * afterwards. Two more tests cover a failure inside a transaction and a process killed before its
 * commit.
 */
#include "shared/library/RecordDetails.h"

#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "tests/shared/library/FixtureDatabase.h"
#include "tests/support/Doubles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct DetailTable {
    const char* table;
    const char* link;
};

struct Category {
    const char* code;
    // Points at the global path variable, which buildFixtures sets and the tests read back. "O"
    // and "MV" share one variable and one file.
    QString* path;
    const char* file;
    std::vector<DetailTable> tables;
};

// The detail tables of each record program, with the column that holds the
// owning record's ID.
const std::vector<Category> categories = {
    {"O",
     &HowToDBPath,
     "HOWTO.MDB",
     {{"GeneralHealth", "IDNUM"},
      {"HealthVisits", "ID"},
      {"Weight", "ID"},
      {"Injections", "ID"},
      {"HealthData", "ID"}}},
    {"MV",
     &HowToDBPath,
     "HOWTO.MDB",
     {{"VehicleLogData", "ID"}, {"VehiclePictures", "ID"}, {"VehicleServiceData", "ID"}}},
    {"L", &ProfileDBPath, "PROFILE.MDB", {{"ProfileData", "ID"}, {"ProfileSound", "ID"}}},
    {"P", &ContactsDBPath, "CONTACTS.MDB", {{"ContactData", "ID"}}},
    {"Q", &SportsDBPath, "SPORTS.MDB", {{"Personal", "IDNUM"}, {"Golf", "IDNUM"}}},
    {"R", &RecipeDBPath, "RECIPE.MDB", {{"Ingredients", "ID"}}},
    {"Z", &GardenDBPath, "GARDEN.MDB", {{"GardenData", "ID"}}},
};

// Every program's tables in the folder: records 12 and 13 share the name
// "O'Neill", and the rows' own numbers collide with the other record's ID.
void buildFixtures(const TempProgramFolder& folder) {
    for (const Category& category : categories) {
        *category.path = folder.file(category.file);
        for (const DetailTable& detail : category.tables) {
            // Where the link column is not ID, the table also has an ID of its own and takes one
            // more column: GeneralHealth gets ID, IDNUM and USERNAME.
            const bool ownId = QLatin1String(detail.link) != QLatin1String("ID");
            dao::Database db =
                ownId ? fixtureTable(*category.path, detail.table,
                                     {{"ID", dao::dbLong},
                                      {detail.link, dao::dbLong},
                                      {"USERNAME", dao::dbText, 100}})
                      : fixtureTable(*category.path, detail.table,
                                     {{detail.link, dao::dbLong}, {"USERNAME", dao::dbText, 100}});
            const QString insert =
                ownId ? QStringLiteral("INSERT INTO [%1] ([ID],[%2],[USERNAME]) VALUES (?,?,?)")
                      : QStringLiteral("INSERT INTO [%1] ([%2],[USERNAME]) VALUES (?,?)");
            // Each pair is a row's own number and its link: two rows for record 12, one for 13 and
            // one for no record. Row 12 belongs to record 13, so a delete that went by ID instead
            // of IDNUM would take the wrong row.
            for (const auto& [own, link] : {std::pair{13, 12}, {14, 12}, {12, 13}, {15, 0}}) {
                dao::Params params = {link, "O'Neill"};
                // The own number goes in front, as [ID] is the first column of the three-column
                // insert.
                if (ownId)
                    params.insert(params.begin(), own);
                db.Execute(insert.arg(detail.table, detail.link), params);
            }
            db.Close();
        }
    }
}

// Rows linked to no record, to record 12 and to record 13, per table.
std::map<QString, std::array<int, 3>> rowsByTable() {
    // The table name alone is enough as a key, since no two databases in the list have a table of
    // the same name.
    std::map<QString, std::array<int, 3>> rows;
    for (const Category& category : categories) {
        dao::Database db = dao::DBEngine::OpenDatabase(*category.path);
        for (const DetailTable& detail : category.tables) {
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [%2] = ?")
                                    .arg(detail.table, detail.link);
            // Straight after buildFixtures this is {1, 2, 1} for every table.
            rows[detail.table] = {countRows(db, sql, {0}), countRows(db, sql, {12}),
                                  countRows(db, sql, {13})};
        }
    }
    return rows;
}

class DeleteRecordDetailsTest : public ::testing::Test {
protected:
    void SetUp() override { buildFixtures(folder); }
    void TearDown() override {
        // The paths are globals too, and would otherwise go on naming files in this test's folder.
        for (const Category& category : categories)
            category.path->clear();
        CurrentCategory.clear();
    }

    TempProgramFolder folder;
};

TEST(DeleteRecordDetails, EachProgramEmptiesItsOwnTablesByTheRecordsId) {
    for (const Category& category : categories) {
        // A new folder for each category, so every delete starts from full tables.
        TempProgramFolder folder;
        buildFixtures(folder);
        CurrentCategory = category.code;
        DeleteRecordDetails(dao::DBEngine::OpenDatabase(*category.path), 12);
        for (const auto& [table, rows] : rowsByTable()) {
            // For "O" the five health tables must lose both rows of record 12, while the vehicle
            // tables in the same HOWTO.MDB keep theirs.
            const bool own =
                std::any_of(category.tables.begin(), category.tables.end(),
                            [&](const DetailTable& d) { return table == QLatin1String(d.table); });
            EXPECT_EQ(rows[1], own ? 0 : 2) << category.code << " " << table.toStdString();
            EXPECT_EQ(rows[2], 1) << "the other record of the same name keeps its rows: "
                                  << table.toStdString();
            EXPECT_EQ(rows[0], 1) << "rows that belong to no record stay: " << table.toStdString();
        }
    }
    CurrentCategory.clear();
}

TEST_F(DeleteRecordDetailsTest, OtherCategoriesAndNoRecordDeleteNothing) {
    const std::map<QString, std::array<int, 3>> before = rowsByTable();
    // "K" and the empty code are not in the list of categories. The ID 0 matters because every
    // table holds a row linked to 0, which a delete without a check on the ID would take.
    for (const auto& [code, id] : {std::pair{"K", 12}, {"", 12}, {"P", 0}, {"MV", -1}}) {
        CurrentCategory = code;
        DeleteRecordDetails(dao::DBEngine::OpenDatabase(ContactsDBPath), id);
    }
    EXPECT_EQ(rowsByTable(), before);
}

// In the caller's transaction a failing table undoes the tables before it.
TEST_F(DeleteRecordDetailsTest, AFailingTableRaisesAndTheTransactionKeepsEveryRow) {
    dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
    // With the table gone, the delete for category "O" meets an error partway through its tables.
    db.TableDefs().Delete("Weight");
    CurrentCategory = "O";
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    workspace.BeginTrans();
    // The function raises and leaves the transaction open; it is the caller's Rollback that brings
    // the deleted rows back.
    EXPECT_THROW(DeleteRecordDetails(db, 12), VbError);
    workspace.Rollback();
    // Both tables stand before Weight in the list, and 2 is the number of rows buildFixtures gave
    // record 12.
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM [GeneralHealth] WHERE [IDNUM] = 12"), 2);
    EXPECT_EQ(countRows(db, "SELECT COUNT(*) FROM [HealthVisits] WHERE [ID] = 12"), 2);
}

// A program killed between the deletes and the commit leaves every row.
TEST_F(DeleteRecordDetailsTest, AKillBeforeTheCommitLeavesEveryRow) {
    // Counted before the fork, so the parent has the full state to compare with.
    const std::map<QString, std::array<int, 3>> before = rowsByTable();
    const pid_t child = ::fork();
    if (child == 0) {
        CurrentCategory = "MV";
        // Opened in the child, after the fork, so that parent and child do not share a database
        // handle.
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        // Begun before the delete, so the deletes are still uncommitted when the signal comes.
        // SIGKILL cannot be caught and no destructor runs, so nothing in the child gets to commit
        // or roll back.
        dao::DBEngine::Workspaces(0).BeginTrans();
        DeleteRecordDetails(db, 12);
        ::raise(SIGKILL);
    }
    int status = 0;
    // Waits for the child to end, so that the tables are not counted while it is still working on
    // them.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended by a normal exit fails here, so the comparison below is made only after
    // an end by signal.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Opens the files again from the parent, as the next start of the program would, and expects
    // every row in place.
    EXPECT_EQ(rowsByTable(), before);
}

} // namespace
