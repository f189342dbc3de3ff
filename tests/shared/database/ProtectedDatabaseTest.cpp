/*
 * Checks password-protected database files: where the password comes from, who can open a file,
 * and how creating, resynchronising and version stamping treat it. The fixture turns the small
 * People and Pets instance into a protected one and names a settings file that does not exist yet,
 * so the default password holds until a test writes another. Tests then try the file with the
 * right, a wrong or no connect text.
 */
#include "shared/database/ProtectedDatabase.h"
#include "shared/library/basVelmo.h"
#include "tests/shared/database/DatabaseFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ProtectedDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsFilePath = folder.file("ZQM.ini");
        path = folder.file("DATAJ.MDB");
        instance = fixtures::instance();
        instance.passwordProtected = true;
        instance.errorReport = ConstructionErrorReport::DetailsOnly;
    }
    // The path is a global and its folder goes away with the fixture, so it must not be left for
    // the next test.
    void TearDown() override { SettingsFilePath.clear(); }

    // Only a VbError counts as "does not open"; another exception fails the test. The file is
    // closed at once, since one held open makes the version routines report 0.
    static bool opens(const QString& file, const QString& connect) {
        try {
            fixtures::open(file, connect).Close();
            return true;
        } catch (const VbError&) {
            return false;
        }
    }

    TempProgramFolder folder;
    ScriptedDialogs quiet; // no real box, whatever a test forgets
    QString path;
    DatabaseInstance instance;
};

TEST_F(ProtectedDatabase, PasswordComesFromTheSettingWithItsDefault) {
    EXPECT_EQ(DatabasePassword(), QStringLiteral("QENDPLOW"));
    EXPECT_EQ(DatabaseConnectText(), QStringLiteral(";pwd=QENDPLOW"));
    QFile ini(SettingsFilePath);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\r\nDatabasePassword=ZXCVBNMA\r\n");
    // Closing flushes the text to disk. The next call must find it there, which also shows that
    // the password is read afresh and not kept from the first call.
    ini.close();
    EXPECT_EQ(DatabaseConnectText(), QStringLiteral(";pwd=ZXCVBNMA"));
}

TEST_F(ProtectedDatabase, MissingFileOpensOnlyWithTheKey) {
    ScriptedDialogs dialogs;
    EXPECT_TRUE(CreateDatabase(instance, path));
    EXPECT_FALSE(opens(path, {}));
    EXPECT_FALSE(opens(path, QStringLiteral(";pwd=WRONGONE")));
    EXPECT_TRUE(opens(path, DatabaseConnectText()));
    EXPECT_EQ(GetProtectedDatabaseVersion(path), 339);
    // The plain version routine has no key, so it gives 0 where the protected one gives 339.
    EXPECT_EQ(GetDatabaseVersion(path), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProtectedDatabase, ResynchronisedFileKeepsRowsAndPassword) {
    ASSERT_TRUE(CreateDatabase(instance, path));
    fixtures::addRows(path, 2, DatabaseConnectText());
    // The file is made out of date in two ways: a stamp of 336 against the instance's 339, and a
    // People table that now has EMAIL.
    SetProtectedDatabaseVersion(path, 336);
    instance.builders[0] = [](const dao::Database& db) { return fixtures::people(db, true); };

    EXPECT_TRUE(CreateDatabase(instance, path));

    EXPECT_FALSE(opens(path, {}));
    EXPECT_EQ(
        fixtures::column(path, "SELECT [NAME] FROM [People] ORDER BY [ID]", DatabaseConnectText()),
        QStringList({"Person 1", "Person 2"}));
    EXPECT_EQ(GetProtectedDatabaseVersion(path), 339);
    // The backup of a protected file must be protected too, under the same password.
    const QString backup = folder.file("DATAJ.BAK");
    EXPECT_FALSE(opens(backup, {}));
    EXPECT_TRUE(opens(backup, DatabaseConnectText()));
}

TEST_F(ProtectedDatabase, VersionRoutinesOnMissingAndUnreadableFiles) {
    const QString missing = folder.file("DATAP.MDB");
    EXPECT_EQ(GetProtectedDatabaseVersion(missing), 0);
    // Stamping a missing file must not create it.
    SetProtectedDatabaseVersion(missing, 339);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A protected file without "Database Info" gets it on the first stamp.
    dao::DBEngine::CreateDatabase(missing,
                                  QString::fromLatin1(dao::dbLangGeneral) + DatabaseConnectText())
        .Close();
    EXPECT_EQ(GetProtectedDatabaseVersion(missing), 0);
    SetProtectedDatabaseVersion(missing, 339);
    EXPECT_EQ(GetProtectedDatabaseVersion(missing), 339);

    // Another password, or the file open elsewhere: 0, and no stamp.
    dao::Database holder = fixtures::open(missing, DatabaseConnectText());
    EXPECT_EQ(GetProtectedDatabaseVersion(missing), 0);
    // Stamps 1 so that the 339 read after the holder closes proves that nothing was written.
    SetProtectedDatabaseVersion(missing, 1);
    holder.Close();
    EXPECT_EQ(GetProtectedDatabaseVersion(missing), 339);
}

TEST_F(ProtectedDatabase, ConstructionErrorShowsOnlyTheDetails) {
    ASSERT_TRUE(CreateDatabase(instance, path));
    // pets() already has OWNER, so adding it again raises 3191, the error for a field defined
    // twice. The file exists by now, so the failure comes while it is being brought up to date.
    instance.builders.push_back([](const dao::Database& db) {
        dao::TableDef table = fixtures::pets(db);
        AddLongField(table, QStringLiteral("OWNER"));
        return table;
    });
    ScriptedDialogs dialogs;
    EXPECT_FALSE(CreateDatabase(instance, path));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(
        dialogs.messages[0].prompt.startsWith(QStringLiteral("Error in CreateDatabase: 3191")))
        << dialogs.messages[0].prompt.toStdString();
}

} // namespace
