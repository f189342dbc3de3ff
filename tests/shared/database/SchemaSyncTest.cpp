#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "shared/database/SchemaCompare.h"
#include "shared/library/DateTexts.h"
#include "tests/shared/database/DatabaseFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kConstructionError =
    QStringLiteral("\r\nYou have encountered a database construction error");

// Every test works in its own program folder with its own temporary folder,
// so what a run leaves behind can be counted.
class SchemaSync : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(folder.file("tmp"));
        previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.file("tmp")));
        path = folder.file("TEST.MDB");
    }
    void TearDown() override { qputenv("TMPDIR", previousTmp); }

    // An existing file at version 336 holding three people and their pets.
    void makeFile(int rows = 3) {
        ASSERT_TRUE(CreateDatabase(fixtures::instance(), path));
        fixtures::addRows(path, rows);
        SetDatabaseVersion(path, 336);
    }

    QStringList leftInTemp() const {
        return QDir(folder.file("tmp")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Damages the file so that the repair gives up and moves it aside.
    void corrupt(const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        f.seek(1024);
        f.write(QByteArray(size - 1024, '\xA5'));
    }

    TempProgramFolder folder;
    ScriptedDialogs quiet; // no real box, whatever a test forgets
    QByteArray previousTmp;
    QString path;
};

TEST_F(SchemaSync, MissingFileIsCreatedEmptyAndStamped) {
    ScriptedDialogs dialogs;
    EXPECT_TRUE(CreateDatabase(fixtures::instance(), path));
    EXPECT_EQ(fixtures::tableNames(path), QStringList({"Database Info", "People", "Pets"}));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"0"}));
    EXPECT_EQ(fixtures::column(path, "SELECT [Version] FROM [Database Info]"),
              QStringList({"339"}));
    EXPECT_FALSE(QFileInfo::exists(folder.file("TEST.BAK")));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ').toStdString();
}

TEST_F(SchemaSync, MissingFolderIsAConstructionError) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(CreateDatabase(fixtures::instance(), folder.file("nowhere/TEST.MDB")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(kConstructionError));
    EXPECT_TRUE(dialogs.messages[1].prompt.startsWith(QStringLiteral("Error in CreateDatabase: ")));
    EXPECT_TRUE(leftInTemp().isEmpty());
}

TEST_F(SchemaSync, UnchangedSchemaKeepsRowsAndStorageDropsQueries) {
    makeFile();
    fixtures::markStorage(path, "People");
    fixtures::markStorage(path, "Pets");
    fixtures::rawSql(path, "CREATE VIEW [Adults] AS SELECT * FROM [People] WHERE [AGE] > 17");
    ScriptedDialogs dialogs;

    EXPECT_TRUE(CreateDatabase(fixtures::instance(), path));

    EXPECT_EQ(fixtures::column(path, "SELECT [NAME] FROM [People] ORDER BY [ID]"),
              QStringList({"Person 1", "Person 2", "Person 3"}));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [Pets]"), QStringList({"3"}));
    EXPECT_TRUE(fixtures::storageKept(path, "People"));
    EXPECT_TRUE(fixtures::storageKept(path, "Pets"));
    dao::Database db = fixtures::open(path);
    EXPECT_EQ(db.QueryDefs().Count(), 0);
    EXPECT_EQ(db.Relations().Count(), 0);
    db.Close();
    EXPECT_EQ(fixtures::column(path, "SELECT [Version] FROM [Database Info]"),
              QStringList({"339"}));
    EXPECT_EQ(fixtures::tableNames(path), QStringList({"Database Info", "People", "Pets"}));
    // The backup is the file as it was, version and all.
    const QString backup = folder.file("TEST.BAK");
    EXPECT_EQ(GetDatabaseVersion(backup), 336);
    EXPECT_EQ(fixtures::column(backup, "SELECT COUNT(*) FROM [People]"), QStringList({"3"}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(leftInTemp().isEmpty());
}

TEST_F(SchemaSync, OnlyTheChangedTableIsRebuilt) {
    makeFile();
    fixtures::markStorage(path, "People");
    fixtures::markStorage(path, "Pets");
    EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));

    EXPECT_FALSE(fixtures::storageKept(path, "People"));
    EXPECT_TRUE(fixtures::storageKept(path, "Pets"));
    EXPECT_EQ(fixtures::column(path, "SELECT [ID] FROM [People] ORDER BY [ID]"),
              QStringList({"1", "2", "3"}));
    EXPECT_EQ(fixtures::column(path, "SELECT [NAME] FROM [People] ORDER BY [ID]"),
              QStringList({"Person 1", "Person 2", "Person 3"}));
    EXPECT_EQ(fixtures::column(path, "SELECT [AGE] FROM [People] ORDER BY [ID]"),
              QStringList({"1", "2", "3"}));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People] WHERE [EMAIL] IS NULL"),
              QStringList({"3"}));
    // A new row still numbers after the copied ones.
    fixtures::addRows(path, 1);
    EXPECT_EQ(fixtures::column(path, "SELECT MAX([ID]) FROM [People]"), QStringList({"4"}));
}

TEST_F(SchemaSync, TablesOfOtherProgramsAndOtherCaseKeepTheirRows) {
    makeFile();
    {
        dao::Database db = fixtures::open(path);
        dao::TableDef extra = db.CreateTableDef(QStringLiteral("Weight"));
        AddTextField(extra, QStringLiteral("KILOS"), 10);
        db.TableDefs().Append(extra);
        db.Execute(QStringLiteral("INSERT INTO [Weight] ([KILOS]) VALUES ('70')"));
        db.TableDefs()[QStringLiteral("Pets")].setName(QStringLiteral("Moving"));
        db.TableDefs()[QStringLiteral("Moving")].setName(QStringLiteral("PETS"));
        db.Close();
    }
    EXPECT_TRUE(CreateDatabase(fixtures::instance(), path));
    EXPECT_EQ(fixtures::column(path, "SELECT [KILOS] FROM [Weight]"), QStringList({"70"}));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [Pets]"), QStringList({"3"}));
    EXPECT_EQ(fixtures::tableNames(path).size(), 4);
}

TEST_F(SchemaSync, BackupReplacesOnlyTheFileNamesExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"my.files/VELMO.MDB", "my.files/VELMO.BAK"},
        {"my.files/NOTES", "my.files/NOTES.BAK"},
        {"plain/archive.2006.mdb", "plain/archive.2006.BAK"},
    };
    for (const auto& [file, backup] : cases) {
        path = folder.file(QString::fromLatin1(file));
        QDir().mkpath(QFileInfo(path).path());
        makeFile(1);
        EXPECT_TRUE(CreateDatabase(fixtures::instance(), path));
        EXPECT_TRUE(QFileInfo(folder.file(QString::fromLatin1(backup))).isFile()) << backup;
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file("my.BAK")));
}

// The questions of a file the repair cannot save, by their answers.
TEST_F(SchemaSync, FileBeyondRepair) {
    const QString restoreQuestion = QStringLiteral("Database was corrupted beyond repair.\r\n"
                                                   "A backup has been found dated: ");
    const QString createQuestion =
        QStringLiteral("Database was corrupted beyond repair and should be recreated.\r\n"
                       "If you have a backup you should restore the file: ") +
        path + QStringLiteral("\r\n\r\nWould you like to create a new database?");
    struct Case {
        const char* name;
        bool withBackup;
        std::vector<int> answers;
        bool result;
        const char* rowsAfter; // nullptr: no file at the path
        int questions;
    };
    const Case cases[] = {
        {"restore", true, {vbYes}, true, "3", 1},
        {"neither", true, {vbNo, vbNo}, false, nullptr, 2},
        {"create instead", true, {vbNo, vbYes}, true, "0", 2},
        {"no backup, create", false, {vbYes}, true, "0", 1},
        {"no backup, give up", false, {vbNo}, false, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : QDir(folder.path()).entryList({"TEST*"}, QDir::Files))
            QFile::remove(folder.file(f));
        makeFile();
        if (c.withBackup) {
            ASSERT_TRUE(CreateDatabase(fixtures::instance(), path)); // writes TEST.BAK
            QFile backup(folder.file("TEST.BAK"));
            ASSERT_TRUE(backup.open(QIODevice::ReadWrite));
            backup.setFileTime(QDateTime(QDate(2006, 12, 25), QTime(14, 3, 7)),
                               QFileDevice::FileModificationTime);
        }
        corrupt(path);
        ScriptedDialogs dialogs;
        for (int answer : c.answers)
            dialogs.answer(answer);

        EXPECT_EQ(CreateDatabase(fixtures::instance(), path), c.result);

        ASSERT_EQ(static_cast<int>(dialogs.messages.size()), c.questions);
        if (c.withBackup) {
            EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(restoreQuestion));
            EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("2006")));
            EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(
                QStringLiteral("\r\nWould you like to restore this copy?")));
        }
        if (c.questions == 2 || !c.withBackup) {
            EXPECT_EQ(dialogs.messages.back().prompt, createQuestion);
        }
        for (const RecordedMessage& m : dialogs.messages)
            EXPECT_EQ(m.flags, vbQuestion | vbYesNo);
        if (c.rowsAfter)
            EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"),
                      QStringList({QString::fromLatin1(c.rowsAfter)}));
        else
            EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(SchemaSync, ShortDateInstancesWriteTheBackupDateAlone) {
    ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    makeFile();
    ASSERT_TRUE(CreateDatabase(fixtures::instance(), path));
    QFile backup(folder.file("TEST.BAK"));
    ASSERT_TRUE(backup.open(QIODevice::ReadWrite));
    backup.setFileTime(QDateTime(QDate(2006, 12, 25), QTime(14, 3, 7)),
                       QFileDevice::FileModificationTime);
    backup.close();
    corrupt(path);
    DatabaseInstance instance = fixtures::instance();
    instance.backupDate = BackupDateText::ShortDate;
    ScriptedDialogs dialogs;
    dialogs.answer(vbYes);
    EXPECT_TRUE(CreateDatabase(instance, path));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages[0].prompt,
              QStringLiteral("Database was corrupted beyond repair.\r\n"
                             "A backup has been found dated: 25/12/2006\r\n"
                             "Would you like to restore this copy?"));
}

// Answers each box through a callback, so a test can act while it is shown.
class ActingDialogs final : public DialogService {
public:
    explicit ActingDialogs(std::function<int(const QString&)> act)
        : act_(std::move(act)), override_(*this) {}
    int messageBox(const QString& prompt, int flags, const QString&) override {
        messages.push_back({prompt, flags, {}});
        return act_(prompt);
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return {};
    }
    std::vector<RecordedMessage> messages;

private:
    std::function<int(const QString&)> act_;
    DialogSeam::Override override_;
};

// Another process holding the file open until told to close it.
class Holder {
public:
    explicit Holder(const QString& path) {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            dao::Database db = dao::DBEngine::OpenDatabase(path);
            char c = 'r';
            (void)!::write(ready_[1], &c, 1);
            (void)!::read(release_[0], &c, 1);
            db.Close();
            ::_exit(0);
        }
        char c;
        (void)!::read(ready_[0], &c, 1);
    }
    ~Holder() { release(); }
    void release() {
        if (pid_ <= 0)
            return;
        char c = 'x';
        (void)!::write(release_[1], &c, 1);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t pid_ = 0;
};

TEST_F(SchemaSync, FileHeldByAnotherProcess) {
    const QString inUse = QStringLiteral(
        "The database is currently in use by someone else and cannot be updated, find out "
        "who else is running the program and get them to close it.\r\n\r\n"
        "Click on retry to try again or cancel to abort the update and close the program.");
    makeFile();
    {
        // Cancel: nothing changes.
        Holder holder(path);
        ScriptedDialogs dialogs;
        dialogs.answer(vbCancel);
        EXPECT_FALSE(CreateDatabase(fixtures::instance(true), path));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, inUse);
        EXPECT_EQ(dialogs.messages[0].flags, vbExclamation | vbRetryCancel);
    }
    EXPECT_EQ(GetDatabaseVersion(path), 336);
    EXPECT_TRUE(leftInTemp().isEmpty());
    {
        // Retry once the other program has closed the file.
        Holder holder(path);
        ActingDialogs dialogs([&](const QString&) {
            holder.release();
            return vbRetry;
        });
        EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, inUse);
    }
    EXPECT_EQ(GetDatabaseVersion(path), 339);
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"3"}));
}

TEST_F(SchemaSync, FileHeldExclusivelyShowsTheEnginesDescription) {
    makeFile();
    dao::Database holder = dao::DBEngine::OpenDatabase(path, true);
    ScriptedDialogs dialogs;
    dialogs.answer(vbCancel);
    EXPECT_FALSE(CreateDatabase(fixtures::instance(), path));
    holder.Close();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(
        QStringLiteral("\r\n\r\nClick on retry to try again or cancel to abort the update and "
                       "close the program.")));
}

// A builder that fails, reported as each instance says.
TEST_F(SchemaSync, ConstructionErrorLeavesTheFileAsItWas) {
    makeFile();
    const auto failing = [](const dao::Database& db) {
        dao::TableDef table = fixtures::pets(db);
        AddTextField(table, QStringLiteral("PETNAME"), 30); // a name given twice
        return table;
    };
    for (const ConstructionErrorReport report :
         {ConstructionErrorReport::MessageThenDetails, ConstructionErrorReport::DetailsOnly}) {
        DatabaseInstance instance = fixtures::instance(true);
        instance.builders[1] = failing;
        instance.errorReport = report;
        ScriptedDialogs dialogs;
        EXPECT_FALSE(CreateDatabase(instance, path));
        const bool both = report == ConstructionErrorReport::MessageThenDetails;
        ASSERT_EQ(dialogs.messages.size(), both ? 2u : 1u);
        if (both) {
            EXPECT_EQ(dialogs.messages[0].prompt,
                      QStringLiteral("Cannot define field more than once.") + kConstructionError);
            EXPECT_EQ(dialogs.messages[0].flags, vbOKOnly);
        }
        EXPECT_EQ(
            dialogs.messages.back().prompt,
            QStringLiteral("Error in CreateDatabase: 3191\r\nCannot define field more than once."));
        EXPECT_EQ(dialogs.messages.back().flags, vbCritical);
        EXPECT_EQ(GetDatabaseVersion(path), 336);
        EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People] "), QStringList({"3"}));
        EXPECT_TRUE(leftInTemp().isEmpty());
    }
}

// With the test switch a builder skips its failing step, and the table is
// made without that field.
TEST_F(SchemaSync, TestSwitchBuildsTheTableWithoutTheFailedField) {
    const auto skipping = [](const dao::Database& db) {
        dao::TableDef table = fixtures::pets(db);
        for (const char* name : {"PETNAME", "KIND"}) {
            try {
                AddTextField(table, QString::fromLatin1(name), 30);
            } catch (const VbError&) {
                if (!IsTestDatabaseMode())
                    throw;
            }
        }
        return table;
    };
    DatabaseInstance instance = fixtures::instance();
    instance.builders[1] = skipping;
    setCommandLineForTests(QStringLiteral("VelmoReminderPro /testdb"));
    ScriptedDialogs dialogs;
    EXPECT_TRUE(CreateDatabase(instance, path));
    setCommandLineForTests(std::nullopt);
    EXPECT_TRUE(dialogs.messages.empty());
    dao::Database db = fixtures::open(path);
    const dao::TableDef pets = db.TableDefs()[QStringLiteral("Pets")];
    ASSERT_EQ(pets.Fields().Count(), 3);
    EXPECT_EQ(pets.Fields()[2].Name(), QStringLiteral("KIND"));
    db.Close();
}

// An error the engine lists with its own cause writes DBERROR.LOG.
TEST_F(SchemaSync, EngineErrorIsLogged) {
    makeFile();
    DatabaseInstance instance = fixtures::instance();
    instance.errorReport = ConstructionErrorReport::DetailsOnly;
    instance.builders.push_back([](const dao::Database& db) {
        db.Execute(QStringLiteral("SELECT FROM WHERE"));
        return fixtures::pets(db);
    });
    ScriptedDialogs dialogs;
    EXPECT_FALSE(CreateDatabase(instance, path));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString log = programFile(QStringLiteral("DBERROR.LOG"));
    ASSERT_GT(dao::DBEngine::Errors().size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(
        QStringLiteral("For more details, refer to the file: ") + log));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QStringLiteral("\r\nSource: ")),
              static_cast<int>(dao::DBEngine::Errors().size()));
}

// Killed at any moment of a rebuild, the file at the path stays whole.
TEST_F(SchemaSync, KilledRebuildLeavesAWholeFile) {
    makeFile(3000);
    for (int delayMs : {0, 5, 15, 30, 60, 100, 150, 250}) {
        SCOPED_TRACE(delayMs);
        const bool withEmail = delayMs % 2 == 0;
        const pid_t child = ::fork();
        if (child == 0) {
            ScriptedDialogs quiet;
            ::_exit(CreateDatabase(fixtures::instance(withEmail), path) ? 0 : 1);
        }
        ::usleep(static_cast<useconds_t>(delayMs) * 1000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"3000"}));
        EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [Pets]"), QStringList({"3000"}));
        const short version = GetDatabaseVersion(path);
        EXPECT_TRUE(version == 336 || version == 339) << version;
    }
}

} // namespace
