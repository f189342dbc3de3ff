#include "tests/programs/accounts/AccountsFixture.h"

#include "platform/services/SuiteInstance.h"
#include "programs/accounts/AccountsWindows.h"
#include "programs/accounts/frmVelmoExpenses.h"
#include "programs/accounts/frmVelmoExpensesStart.h"
#include "shared/database/basDatabase.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class AccountsStart : public AccountsFixture {
protected:
    // The start as the program runs it; false when it ended at its load.
    bool start() {
        start_ = std::make_unique<frmVelmoExpensesStart>();
        return start_->Form_Load();
    }
    QString setupField(const char* field) {
        return value(AccountsDBPath, QStringLiteral("SELECT [%1] FROM [Setup]").arg(field))
            .toString();
    }
    int rows(const char* table) {
        return count(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table));
    }

    std::unique_ptr<frmVelmoExpensesStart> start_;
};

TEST_F(AccountsStart, AFreshFolderGetsTheFileItsFirstRowsAndThePaths) {
    for (const bool logo : {false, true}) {
        QFile::remove(AccountsDBPath);
        if (logo)
            QFile(folder_.file("orvane2.jpg")).open(QIODevice::WriteOnly);
        ASSERT_TRUE(start());
        EXPECT_TRUE(start_->isVisible()); // the launcher stays
        EXPECT_EQ(AccountsDBPath, folder_.file("ACCOUNTS.MDB"));
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "AccountsDBPath", ""), AccountsDBPath);
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "ContactsDBPath", ""), ContactsDBPath);
        EXPECT_EQ(GetDatabaseVersion(AccountsDBPath), 336);
        EXPECT_EQ(CurrentCategory, "EX");
        EXPECT_EQ(setupField("Logo"), logo ? folder_.file("orvane2.jpg") : QString());
        EXPECT_EQ(setupField("FiscalMonth"), "July"); // a day-first locale
        for (const char* table : {"Setup", "Bill", "Income", "tblInvoiceDetails"})
            EXPECT_EQ(rows(table), 1) << table;
        EXPECT_GT(rows("Accounts"), 0);
        EXPECT_EQ(value(AccountsDBPath, "SELECT [InvoiceNumber] FROM [tblInvoiceDetails]").toLong(),
                  value(AccountsDBPath, "SELECT [ID] FROM [tblInvoiceDetails]").toLong());
        EXPECT_EQ(value(AccountsDBPath, "SELECT [AccountType] FROM [Bill]").toString(), "Expense");
        start_.reset();
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(AccountsStart, AMonthFirstLocaleStartsTheFiscalYearInJanuary) {
    vb::setLocaleDateOrder(DateOrder::MonthFirst);
    ASSERT_TRUE(start());
    EXPECT_EQ(setupField("FiscalMonth"), "January");
}

TEST_F(AccountsStart, EscapeEndsTheProgramAsThePanelsCloseButtonDoes) {
    ASSERT_TRUE(start());
    const QPointer<QWidget> expenses = ShowExpensesWindow();
    // Pressed inside the program's own event loop, which the panel ends.
    QTimer::singleShot(0, start_.get(), [this] { QTest::keyClick(start_.get(), Qt::Key_Escape); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(!expenses || expenses->isHidden()); // the windows closed first, each saving
    EXPECT_TRUE(start_->isHidden());
}

TEST_F(AccountsStart, ASecondCopyIsRefused) {
    ASSERT_TRUE(start());
    frmVelmoExpensesStart second;
    EXPECT_FALSE(second.Form_Load());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Accounts is already running");
    EXPECT_TRUE(SuiteInstance::isRunning("VelmoAccounts"));
}

TEST_F(AccountsStart, AFileOfTheHubsVersionIsKeptAndEmptiedTablesRefilled) {
    createDatabases();
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 339), AccountsDBPath));
    addRow(AccountsDBPath, "Setup", {{"TAXNAME1", "VAT"}});
    ASSERT_TRUE(start());
    EXPECT_EQ(GetDatabaseVersion(AccountsDBPath), 339);
    EXPECT_EQ(setupField("TAXNAME1"), "VAT"); // an existing Setup row is never touched
    EXPECT_EQ(rows("Setup"), 1);
    start_.reset();

    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    db.Execute("DELETE FROM [Bill]");
    db.Close();
    ASSERT_TRUE(start());
    EXPECT_EQ(rows("Bill"), 1);
}

TEST_F(AccountsStart, AnOlderFileIsUpgradedWithTheIndexesItLacked) {
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 300), AccountsDBPath));
    addBill({{"Vendor", "KEPT"}});
    const QString ofTheDocumentsAndIncome =
        QStringLiteral(" FROM sqlite_master WHERE type='index' AND tbl_name IN "
                       "('Income','tblInvoiceDetails','tblInvoiceTransactions')");
    const QString indexes = QStringLiteral("SELECT COUNT(*)") + ofTheDocumentsAndIncome;
    {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        for (const QString& name :
             value(AccountsDBPath,
                   QStringLiteral("SELECT group_concat(name)") + ofTheDocumentsAndIncome)
                 .toString()
                 .split(',', Qt::SkipEmptyParts))
            db.Execute(QStringLiteral("DROP INDEX [%1]").arg(name));
        db.Close();
    }
    ASSERT_EQ(count(indexes), 0);
    ASSERT_TRUE(start());
    EXPECT_EQ(GetDatabaseVersion(AccountsDBPath), 336);
    EXPECT_EQ(value(AccountsDBPath, "SELECT [Vendor] FROM [Bill]").toString(), "KEPT");
    EXPECT_EQ(count(indexes), 4);
}

TEST_F(AccountsStart, ALockedFileEndsTheStartNamingIt) {
    createDatabases();
    dao::Database holder = dao::DBEngine::OpenDatabase(AccountsDBPath, true);
    dialogs_.answer(vbOK);
    start_ = std::make_unique<frmVelmoExpensesStart>();
    EXPECT_FALSE(start_->Form_Load());
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages.back().prompt.contains(AccountsDBPath));
    holder.Close();
}

} // namespace
