// The suite's plain files as any SQLite tool sees them, and files of an
// earlier declaration brought up to date by the hub's start.

#include "tests/shared/database/SuiteDatabasesFixture.h"
#include "tests/support/SqliteShell.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr SuiteFile plainFiles[] = {
    SuiteFile::Main,    SuiteFile::Garden,   SuiteFile::Books,    SuiteFile::Movies,
    SuiteFile::Music,   SuiteFile::Notes,    SuiteFile::HowTo,    SuiteFile::Recipe,
    SuiteFile::Sports,  SuiteFile::Contacts, SuiteFile::Accounts, SuiteFile::Assets,
    SuiteFile::Profile,
};

class PlainFiles : public SuiteFolder {
protected:
    QString shell(SuiteFile file, const QString& sql) const {
        return runSqliteShell(paths[file], sql);
    }

    // Gives the file the declaration the database layer wrote before text
    // columns took SQLite's NOCASE and Yes/No columns became NOT NULL.
    void declareAsBefore(SuiteFile file) const {
        ASSERT_EQ(shell(file, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql="
                              "replace(replace(sql,' COLLATE NOCASE',' COLLATE JETTEXT'),"
                              "' NOT NULL ON CONFLICT REPLACE DEFAULT 0','') WHERE type='table'"),
                  "");
    }
};

TEST_F(PlainFiles, EveryHubMadePlainFilePassesTheStockShellsCheckAndAnswersItsQueries) {
    start();
    for (SuiteFile file : plainFiles)
        EXPECT_EQ(shell(file, "PRAGMA integrity_check").toStdString(), "ok")
            << paths[file].toStdString();
    const int birthdays =
        column(SuiteFile::Main, "SELECT COUNT(*) FROM [EVENTS] WHERE [SUBJECT]='birthday'")
            .value(0)
            .toInt();
    EXPECT_GT(birthdays, 0);
    EXPECT_EQ(shell(SuiteFile::Main, "SELECT count(*) FROM EVENTS WHERE SUBJECT='birthday'"),
              QString::number(birthdays));
    EXPECT_EQ(shell(SuiteFile::Contacts, "SELECT count(*) FROM Contacts ORDER BY Fullname"),
              QString::number(count(SuiteFile::Contacts, "Contacts")));
}

TEST_F(PlainFiles, AFileOfTheEarlierDeclarationIsRebuiltAtStartKeepingEveryRow) {
    start();
    execute(SuiteFile::Main,
            "INSERT INTO [APPOINTMENTS] ([APPOINTMENT],[MET],[Delete]) VALUES (?,NULL,NULL)",
            {QString::fromUtf8("\u00e9lan")});
    for (SuiteFile file : {SuiteFile::Main, SuiteFile::Contacts})
        declareAsBefore(file);
    execute(SuiteFile::Main, "INSERT INTO [APPOINTMENTS] ([APPOINTMENT]) VALUES ('old kind')");
    EXPECT_EQ(shell(SuiteFile::Main, "SELECT count(*) FROM APPOINTMENTS WHERE MET IS NULL"), "1");
    // the older file still reads False in our programs before it is rebuilt
    EXPECT_EQ(
        column(SuiteFile::Main, "SELECT [MET] FROM [APPOINTMENTS] WHERE [APPOINTMENT]='old kind'"),
        QStringList{"False"});
    const int appointments = count(SuiteFile::Main, "APPOINTMENTS");
    const int contacts = count(SuiteFile::Contacts, "Contacts");

    start();

    EXPECT_EQ(count(SuiteFile::Main, "APPOINTMENTS"), appointments);
    EXPECT_EQ(count(SuiteFile::Contacts, "Contacts"), contacts);
    for (SuiteFile file : {SuiteFile::Main, SuiteFile::Contacts})
        EXPECT_EQ(shell(file, "PRAGMA integrity_check").toStdString(), "ok");
    EXPECT_EQ(shell(SuiteFile::Main, "SELECT count(*) FROM APPOINTMENTS WHERE MET IS NULL OR "
                                     "\"Delete\" IS NULL"),
              "0");
    EXPECT_EQ(column(SuiteFile::Main, QString::fromUtf8("SELECT [APPOINTMENT] FROM [APPOINTMENTS] "
                                                        "WHERE [APPOINTMENT]='\u00c9LAN'")),
              QStringList{QString::fromUtf8("\u00e9lan")});
}

TEST_F(PlainFiles, AFileLackingAnIndexItsTablesNameGetsItAtStartKeepingEveryRow) {
    start();
    const QString indexes = "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                            "WHERE type='index' AND tbl_name IN ('APPOINTMENTS','BILLS') "
                            "ORDER BY name)";
    const QString made = shell(SuiteFile::Main, indexes);
    ASSERT_TRUE(made.contains("BILLS$PeriodDays")) << made.toStdString();
    ASSERT_EQ(shell(SuiteFile::Main, "DROP INDEX \"APPOINTMENTS$PeriodMonth\"; "
                                     "DROP INDEX \"BILLS$PeriodDays\""),
              "");
    execute(SuiteFile::Main, "INSERT INTO [BILLS] ([BILL],[PeriodDays]) VALUES ('Water', 30)");
    const int appointments = count(SuiteFile::Main, "APPOINTMENTS");
    const int bills = count(SuiteFile::Main, "BILLS");

    start();

    EXPECT_EQ(shell(SuiteFile::Main, indexes), made);
    EXPECT_EQ(count(SuiteFile::Main, "APPOINTMENTS"), appointments);
    EXPECT_EQ(count(SuiteFile::Main, "BILLS"), bills);
    EXPECT_EQ(column(SuiteFile::Main, "SELECT [PeriodDays] FROM [BILLS] WHERE [BILL]='Water'"),
              QStringList{"30"});
    // Brought up to date once: the next start rebuilds nothing, so backs
    // nothing up.
    const QFileInfo main(paths[SuiteFile::Main]);
    const QString backup = main.path() + "/" + main.completeBaseName() + ".BAK";
    ASSERT_TRUE(QFile::remove(backup));
    start();
    EXPECT_FALSE(QFileInfo(backup).exists());
    EXPECT_EQ(shell(SuiteFile::Main, indexes), made);
}

} // namespace
