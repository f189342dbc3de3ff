/*
 * Checks that a document's number equals its row ID, is not given out twice and stays unique when
 * two processes add at once. The fixture's helpers bring about what could lose the count: a
 * deleted row and a table rebuilt by the schema check. For the two-process test this executable
 * starts itself again, limited to one test, and passes the database path in an environment
 * variable.
 */
#include "tests/programs/accounts/InvoiceFixture.h"

#include "shared/database/SchemaSync.h"
#include "shared/library/DatabaseMaintenance.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

class InvoiceNumbers : public InvoiceFixture {
protected:
    // Every document's number is its own ID.
    void expectNumbersAreIDs() {
        EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceDetails] WHERE [InvoiceNumber]<>[ID]"), 0);
    }
    void deleteDocument(std::int32_t number) {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute(QStringLiteral("DELETE FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?"),
                   {dao::Value(std::int64_t{number})});
        db.Close();
    }
    // The table's definition changed behind the program's back, so the
    // start's check rebuilds it.
    void makeTheSyncRebuildTheDocuments() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(AccountsDBPath).constData(), &db), SQLITE_OK);
        // With writable_schema on, the stored text of the definition can be edited directly. The
        // rows are not touched; only the declared length differs from what the program expects.
        const char* sql = "PRAGMA writable_schema=1; UPDATE sqlite_master SET sql=replace(sql, "
                          "'[Terms] TEXT(10)', '[Terms] TEXT(9)') WHERE name='tblInvoiceDetails'; "
                          "PRAGMA writable_schema=0;";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
};

TEST_F(InvoiceNumbers, ANewTableStartsAtOneAndADeletedHighestNumberIsNeverGivenAgain) {
    EXPECT_EQ(AddInvoice(vb::Date(), "G"), 1);
    EXPECT_EQ(AddInvoice(vb::Date(), "G"), 2);
    // Taking the highest number present plus one would give 2 again here; the next must be 3.
    deleteDocument(2);
    EXPECT_EQ(AddInvoice(vb::Date(), "G"), 3);
    deleteDocument(3);
    // Compacting must carry the last number given along with the rows.
    CompactDatabaseFile(AccountsDBPath);
    EXPECT_EQ(AddInvoice(vb::Date(), "G"), 4);
    deleteDocument(4);
    makeTheSyncRebuildTheDocuments();
    const QString schema =
        value(AccountsDBPath, "SELECT sql FROM sqlite_master WHERE name='tblInvoiceDetails'")
            .toString();
    // A failed ASSERT in the helper leaves only the helper, so the test makes sure here that the
    // change took hold.
    ASSERT_TRUE(schema.contains("TEXT(9)")) << schema.toStdString();
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 336), AccountsDBPath));
    EXPECT_FALSE(
        value(AccountsDBPath, "SELECT sql FROM sqlite_master WHERE name='tblInvoiceDetails'")
            .toString()
            .contains("TEXT(9)"))
        << "the table was not rebuilt";
    // Only document 1 is left in the rebuilt table, yet the count goes on after the deleted 4.
    EXPECT_EQ(AddInvoice(vb::Date(), "S"), 5);
    expectNumbersAreIDs();
    EXPECT_EQ(documentField(5, "TaxSystem").toString(), "S");
    EXPECT_EQ(documentField(5, "AP-Account").toString(), "Sales");
    EXPECT_TRUE(documentField(5, "Include").toBool());
    EXPECT_FALSE(documentField(5, "InvoiceStatus").toBool());
}

constexpr int perProgram = 15;

// The other program of the test below: this test executable run again on
// the same file.
TEST(InvoiceNumbersOtherProgram, AddsItsDocuments) {
    const QString path = qEnvironmentVariable("VELMO_OTHER_PROGRAM_FILE");
    if (path.isEmpty())
        GTEST_SKIP() << "run by ProgramsAddingAtOnceGetDifferentNumbers";
    AccountsDBPath = path;
    for (int i = 0; i < perProgram; ++i)
        AddInvoice(vb::Date(), "G");
}

// Two programs adding at the same time: each number is read inside the
// transaction that writes it, so none is given twice.
TEST_F(InvoiceNumbers, ProgramsAddingAtOnceGetDifferentNumbers) {
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMO_OTHER_PROGRAM_FILE", AccountsDBPath);
    // The other program runs its one test whichever shard this process is.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=InvoiceNumbersOtherProgram.AddsItsDocuments"});
    // Waits for the start and not for the end, so that both programs can add during the same time.
    ASSERT_TRUE(other.waitForStarted());
    for (int i = 0; i < perProgram; ++i)
        AddInvoice(vb::Date(), "G");
    ASSERT_TRUE(other.waitForFinished(60000));
    // A child that skipped its test would also exit with 0; the count of 30 documents below
    // catches that.
    EXPECT_EQ(other.exitCode(), 0) << other.readAll().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [tblInvoiceDetails]"), 2 * perProgram);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT [InvoiceNumber]) FROM [tblInvoiceDetails]"),
              2 * perProgram);
    expectNumbersAreIDs();
}

} // namespace
