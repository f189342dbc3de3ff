/*
 * Checks that the default chart of accounts goes into an empty accounts file whole and in order,
 * and that a single account is added only when it is missing. SetUp makes a new Accounts file for
 * each test; the test changes it through the routines under test and reads it back with chart().
 */
#include "shared/database/DefaultAccounts.h"

#include "platform/vb/VbError.h"
#include "shared/database/basDatabase.h"
#include "tests/shared/database/DatabaseFixtures.h"
#include "tests/shared/database/SuiteDatabasesFixture.h"

namespace {

class DefaultAccounts : public SuiteFolder {
protected:
    void SetUp() override {
        SuiteFolder::SetUp();
        path = paths[SuiteFile::Accounts];
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts), path));
    }

    // Each account as "IDnum|Name|Type", in the table's order.
    QStringList chart() const {
        // The three lists are joined by position, so the queries must return the rows in the same
        // order. A column that was not filled gives an empty part, as in "|Mine|".
        const QStringList ids = fixtures::column(path, "SELECT [IDnum] FROM [Accounts]");
        const QStringList names = fixtures::column(path, "SELECT [Name] FROM [Accounts]");
        const QStringList types = fixtures::column(path, "SELECT [Type] FROM [Accounts]");
        QStringList rows;
        for (qsizetype i = 0; i < ids.size(); ++i)
            rows << ids[i] + '|' + names[i] + '|' + types[i];
        return rows;
    }

    QString path;
};

TEST_F(DefaultAccounts, AnEmptyTableGetsTheWholeChartInOrder) {
    AddDefaultAccounts(path);
    const QStringList rows = chart();
    ASSERT_EQ(rows.size(), 45);
    EXPECT_EQ(rows[0], "85|Purchases|Cost Of Goods");
    EXPECT_EQ(rows[3], "10|Computer and Office Equipment - At Cost|Asset");
    EXPECT_EQ(rows[5], "342|Motor Vehicle - at Cost|Asset");
    EXPECT_EQ(rows[6], "342.1|Motor Vehicle - Depreciation|Asset");
    EXPECT_EQ(rows[16], "85|GST - Payable|Expense");
    EXPECT_EQ(rows[24], "342.1|Motor Vehicle - Petrol/Gas/Oil|Expense");
    EXPECT_EQ(rows[31], "358.1|Printing and Stationary|Expense");
    EXPECT_EQ(rows[39], "75|Payroll Income|Income");
    EXPECT_EQ(rows[44], "311|Personal Expenses|Expense");
    // Numbers are not unique in the chart: 85 and 342.1 each stand on two rows, so 45 rows have 43
    // different numbers.
    EXPECT_EQ(fixtures::column(path, "SELECT DISTINCT [IDnum] FROM [Accounts]").size(), 43);
}

TEST_F(DefaultAccounts, ATableWithAnyRowGetsNothing) {
    fixtures::open(path).Execute("INSERT INTO [Accounts] ([Name]) VALUES ('Mine')");
    AddDefaultAccounts(path);
    AddDefaultAccounts(path);
    EXPECT_EQ(chart(), QStringList{"|Mine|"});
}

TEST_F(DefaultAccounts, AnAccountIsAddedOnlyWhenNoRowMatchesAllThreeTexts) {
    dao::Database db = fixtures::open(path);
    AddAccountIfMissing(db, "85", "Purchases", "Cost Of Goods");
    struct Case {
        const char* idNum;
        const char* name;
        const char* type;
        int rowsAfter;
    };
    // The cases build on each other and rowsAfter is the running total. One account exists
    // beforehand, so the totals go 2, 2, 2, 3; a case that is moved or inserted changes those
    // after it.
    const Case cases[] = {
        {"85", "GST - Payable", "Expense", 2},    // same number, other name
        {"85", "GST - Payable", "Expense", 2},    // the same again
        {"85", "gst - PAYABLE", "EXPENSE", 2},    // letter case aside
        {"85'", "Purchases", "Cost Of Goods", 3}, // a quote is a character like any other
    };
    for (const Case& c : cases) {
        AddAccountIfMissing(db, c.idNum, c.name, c.type);
        EXPECT_EQ(chart().size(), c.rowsAfter) << c.idNum << " " << c.name;
    }
    db.Close();
}

// The chart is added in one piece: a failure part-way leaves no account, so
// the next start adds the whole chart rather than finding a partial one.
TEST_F(DefaultAccounts, AFailurePartWayLeavesTheTableEmpty) {
    // RAISE(ABORT) undoes only the insert that failed, so an empty table shows that
    // AddDefaultAccounts itself took back the earlier rows. The trigger needs an account named
    // Cleaning in the chart; without one nothing is thrown.
    fixtures::rawSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON Accounts "
                           "WHEN NEW.Name = 'Cleaning' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(AddDefaultAccounts(path), VbError);
    EXPECT_TRUE(chart().isEmpty());
}

} // namespace
