// The suite's plain files as any SQLite tool sees them, and files of an
// earlier declaration brought up to date by the hub's start.

#include "tests/shared/database/SuiteDatabasesFixture.h"
#include "tests/support/SqliteShell.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <vector>

namespace {

constexpr SuiteFile plainFiles[] = {
    SuiteFile::Main,    SuiteFile::Garden,   SuiteFile::Books,    SuiteFile::Movies,
    SuiteFile::Music,   SuiteFile::Notes,    SuiteFile::HowTo,    SuiteFile::Recipe,
    SuiteFile::Sports,  SuiteFile::Contacts, SuiteFile::Accounts, SuiteFile::Assets,
    SuiteFile::Profile,
};

// Files that lack indexes their tables name, each with a row added before the
// start and read back after it.
struct MissingIndexes {
    SuiteFile file;
    std::array<const char*, 2> tables; // whose indexes and rows are compared; one may be null
    const char* dropped;
    const char* made; // one index the start makes
    const char* insert;
    const char* readBack;
    const char* value;
};

constexpr MissingIndexes missingIndexes[] = {
    {SuiteFile::Main,
     {"APPOINTMENTS", "BILLS"},
     "DROP INDEX \"APPOINTMENTS$PeriodMonth\"; DROP INDEX \"BILLS$PeriodDays\"",
     "BILLS$PeriodDays",
     "INSERT INTO [BILLS] ([BILL],[PeriodDays]) VALUES ('Water', 30)",
     "SELECT [PeriodDays] FROM [BILLS] WHERE [BILL]='Water'",
     "30"},
    {SuiteFile::HowTo,
     {"VehicleLogData", "VehicleServiceData"},
     "DROP INDEX \"VehicleLogData$ID\"; DROP INDEX \"VehicleServiceData$ID\"",
     "VehicleLogData$ID",
     "INSERT INTO [VehicleLogData] ([ID],[REASON]) VALUES (7, 'Trip')",
     "SELECT [REASON] FROM [VehicleLogData] WHERE [ID]=7",
     "Trip"},
    {SuiteFile::Sports,
     {"Golf", nullptr},
     "DROP INDEX \"Golf$IDNUM\"",
     "Golf$IDNUM",
     "INSERT INTO [Golf] ([IDNUM],[COURSE]) VALUES (3, 'Links')",
     "SELECT [COURSE] FROM [Golf] WHERE [IDNUM]=3",
     "Links"},
};

QStringList tablesOf(const MissingIndexes& file) {
    QStringList tables;
    for (const char* table : file.tables)
        if (table)
            tables << QString::fromLatin1(table);
    return tables;
}

QString indexesOf(const MissingIndexes& file) {
    return QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                          "WHERE type='index' AND tbl_name IN ('%1') ORDER BY name)")
        .arg(tablesOf(file).join(QStringLiteral("','")));
}

QString backupOf(const QString& path) {
    const QFileInfo file(path);
    return file.path() + "/" + file.completeBaseName() + ".BAK";
}

class PlainFiles : public SuiteFolder {
protected:
    QString shell(SuiteFile file, const QString& sql) const {
        return runSqliteShell(paths[file], sql);
    }

    std::vector<int> rowCounts(const MissingIndexes& file) const {
        std::vector<int> counts;
        for (const QString& table : tablesOf(file))
            counts.push_back(count(file.file, table));
        return counts;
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
    // The stock shell orders "élan" after every ASCII text, where the
    // engine's text order puts it beside "e": its structure is checked
    // there, its index by the engine's own look-up below.
    EXPECT_EQ(shell(SuiteFile::Main, "PRAGMA quick_check").toStdString(), "ok");
    EXPECT_EQ(shell(SuiteFile::Contacts, "PRAGMA integrity_check").toStdString(), "ok");
    EXPECT_EQ(shell(SuiteFile::Main, "SELECT count(*) FROM APPOINTMENTS WHERE MET IS NULL OR "
                                     "\"Delete\" IS NULL"),
              "0");
    EXPECT_EQ(column(SuiteFile::Main, QString::fromUtf8("SELECT [APPOINTMENT] FROM [APPOINTMENTS] "
                                                        "WHERE [APPOINTMENT]='\u00c9LAN'")),
              QStringList{QString::fromUtf8("\u00e9lan")});
}

TEST_F(PlainFiles, AFileLackingAnIndexItsTablesNameGetsItAtStartKeepingEveryRow) {
    start();
    std::vector<QString> made;
    std::vector<std::vector<int>> rows;
    for (const MissingIndexes& file : missingIndexes) {
        made.push_back(shell(file.file, indexesOf(file)));
        ASSERT_TRUE(made.back().contains(QLatin1String(file.made))) << made.back().toStdString();
        ASSERT_EQ(shell(file.file, file.dropped), "");
        execute(file.file, file.insert);
        rows.push_back(rowCounts(file));
    }

    start();

    for (std::size_t i = 0; i < std::size(missingIndexes); ++i) {
        const MissingIndexes& file = missingIndexes[i];
        EXPECT_EQ(shell(file.file, indexesOf(file)), made[i]);
        EXPECT_EQ(rowCounts(file), rows[i]) << file.made;
        EXPECT_EQ(column(file.file, file.readBack), QStringList{file.value}) << file.made;
        EXPECT_EQ(shell(file.file, "PRAGMA integrity_check").toStdString(), "ok") << file.made;
    }
    // Brought up to date once: the next start rebuilds nothing, so backs
    // nothing up.
    for (const MissingIndexes& file : missingIndexes)
        ASSERT_TRUE(QFile::remove(backupOf(paths[file.file]))) << file.made;
    start();
    for (std::size_t i = 0; i < std::size(missingIndexes); ++i) {
        const MissingIndexes& file = missingIndexes[i];
        EXPECT_FALSE(QFileInfo(backupOf(paths[file.file])).exists()) << file.made;
        EXPECT_EQ(shell(file.file, indexesOf(file)), made[i]);
    }
}

} // namespace
