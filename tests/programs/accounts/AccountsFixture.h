#pragma once

// A program folder with the accounts and contacts databases made through the
// real schema code, and ways to add and read rows behind the windows' backs.

#include "platform/dao/DBEngine.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/accounts/AccountsState.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestRows.h"

#include <gtest/gtest.h>

#include <utility>

class AccountsFixture : public ::testing::Test {
protected:
    AccountsFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        AccountsDateDisplay = ShortDateFormat;
        SettingsFilePath = folder_.file("ZQM.ini");
        AccountsDBPath = folder_.file("ACCOUNTS.MDB");
        ContactsDBPath = folder_.file("CONTACTS.MDB");
        DataPath = folder_.file("VELMO.MDB");
        CurrentCategory = "EX";
        HandOffRecord = {};
    }
    ~AccountsFixture() override {
        HandOffRecord = {};
        CurrentCategory.clear();
    }

    void createDatabases() {
        ASSERT_TRUE(
            CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 336), AccountsDBPath));
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }

    // Adds a row to a table and returns the row's ID.
    static std::int64_t addRow(const QString& path, const char* table, const RowFields& fields) {
        return AddRow(path, table, fields);
    }
    std::int64_t addBill(RowFields fields) { return addRow(AccountsDBPath, "Bill", fields); }

    static dao::Value value(const QString& path, const QString& sql,
                            const dao::Params& params = {}) {
        return FirstValue(path, sql, params);
    }
    int count(const QString& sql, const dao::Params& params = {}) {
        return CountOf(AccountsDBPath, sql, params);
    }
    dao::Value billField(std::int64_t id, const char* field) {
        return StoredField(AccountsDBPath, "Bill", id, field);
    }

    static Currency money(const char* text) { return vb::CCur(QString::fromLatin1(text)); }

    // The tax names and rates the record windows' money tests count with.
    static void addTaxSetup() {
        addRow(
            AccountsDBPath, "Setup",
            {{"TAXNAME1", "GST"}, {"TAXNAME2", "PST"}, {"GSTDefault", 10.0}, {"ProvDefault", 5.0}});
    }
    // The messages shown so far, in order.
    QString prompts() const {
        QStringList texts;
        for (const RecordedMessage& message : dialogs_.messages)
            texts << message.prompt;
        return texts.join('|');
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
};
