#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "shared/database/SchemaCompare.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "tests/shared/database/DatabaseFixtures.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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

    // Damages every page but the first, so that the engine still reads the
    // file's schema and its integrity check reports the damage.
    static void corrupt(const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray header = f.read(18);
        const int pageSize =
            (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
        const qint64 size = f.size();
        ASSERT_GT(size, pageSize);
        f.seek(pageSize);
        f.write(QByteArray(size - pageSize, '\xA5'));
    }

    QStringList filesInFolder() const {
        QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeAll(QStringLiteral("DBERROR.LOG"));
        return files;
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

TEST_F(SchemaSync, ARebuiltTableNeverGivesADeletedNumberAgain) {
    makeFile(4);
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    db.Execute("DELETE FROM [People] WHERE [ID]=4");
    db.Close();
    EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
    fixtures::addRows(path, 1);
    EXPECT_EQ(fixtures::column(path, "SELECT [ID] FROM [People] ORDER BY [ID]"),
              QStringList({"1", "2", "3", "5"}));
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

// The questions of a file the engine finds damaged, by their answers. The
// file stays where it is until the user has answered Yes, and the question
// says where it goes.
TEST_F(SchemaSync, DamagedFileIsMovedAsideOnlyOnYes) {
    const QString aside = path + QStringLiteral(".damaged");
    const QString restoreQuestion = QStringLiteral("Database was corrupted beyond repair.\r\n"
                                                   "A backup has been found dated: ");
    const QString keptAs = QStringLiteral("\r\n\r\nThe damaged file will be kept as: ") + aside;
    const QString createQuestion =
        QStringLiteral("Database was corrupted beyond repair and should be recreated.\r\n"
                       "If you have a backup you should restore the file: ") +
        path + QStringLiteral("\r\n\r\nWould you like to create a new database?") + keptAs;
    struct Case {
        const char* name;
        bool withBackup;
        std::vector<int> answers;
        bool result;
        const char* rowsAfter; // nullptr: the damaged file is still at the path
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
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
        const QByteArray damagedBytes = damaged.readAll();
        damaged.close();
        ScriptedDialogs dialogs;
        for (int answer : c.answers)
            dialogs.answer(answer);

        EXPECT_EQ(CreateDatabase(fixtures::instance(), path), c.result);

        ASSERT_EQ(static_cast<int>(dialogs.messages.size()), c.questions);
        if (c.withBackup) {
            EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(restoreQuestion));
            EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("2006")));
            EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(
                QStringLiteral("\r\nWould you like to restore this copy?") + keptAs));
        }
        if (c.questions == 2 || !c.withBackup) {
            EXPECT_EQ(dialogs.messages.back().prompt, createQuestion);
        }
        for (const RecordedMessage& m : dialogs.messages)
            EXPECT_EQ(m.flags, vbQuestion | vbYesNo);
        if (c.rowsAfter) {
            EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"),
                      QStringList({QString::fromLatin1(c.rowsAfter)}));
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), damagedBytes);
        } else {
            QFile still(path);
            ASSERT_TRUE(still.open(QIODevice::ReadOnly));
            EXPECT_EQ(still.readAll(), damagedBytes);
            EXPECT_FALSE(QFileInfo::exists(aside));
        }
        if (c.withBackup) { // the backup still holds the rows
            EXPECT_EQ(fixtures::column(folder.file("TEST.BAK"), "SELECT COUNT(*) FROM [People]"),
                      QStringList({"3"}));
        }
    }
}

// An empty file at the path (a crash while it was written, a full disk) is
// no database to back up: the backup keeps the rows and is offered.
TEST_F(SchemaSync, EmptyFileNeverReplacesTheBackup) {
    makeFile();
    ASSERT_TRUE(CreateDatabase(fixtures::instance(), path));
    QFile(path).resize(0);
    ScriptedDialogs dialogs;
    dialogs.answer(vbYes);
    EXPECT_TRUE(CreateDatabase(fixtures::instance(), path));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(
        QStringLiteral("Database was corrupted beyond repair.\r\nA backup has been found")));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"3"}));
    EXPECT_EQ(fixtures::column(folder.file("TEST.BAK"), "SELECT COUNT(*) FROM [People]"),
              QStringList({"3"}));
    EXPECT_EQ(QFileInfo(path + QStringLiteral(".damaged")).size(), 0);
}

// A disk that refuses the rebuild part-way is told as what it is, naming
// the file, once; the file keeps its rows and its version.
TEST_F(SchemaSync, ADiskThatFillsDuringTheRebuildIsToldAndLosesNothing) {
    makeFile(0);
    {
        dao::Database db = fixtures::open(path);
        for (int i = 0; i < 300; ++i)
            db.Execute(QStringLiteral("INSERT INTO [People] ([NAME],[NOTES]) VALUES (?,?)"),
                       {QStringLiteral("Person %1").arg(i), QString(2000, QLatin1Char('n'))});
        db.Close();
    }
    ScriptedDialogs dialogs;
    {
        const FileSizeLimit limit(rlim_t(QFileInfo(path).size()) + 100 * 1024);
        EXPECT_EQ(SynchroniseDatabase(fixtures::instance(true), path), SyncEnd::FileError);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString prompt = dialogs.messages[0].prompt;
    EXPECT_TRUE(prompt.contains("Disk or network error on '" + path + "'. (File too large)"))
        << prompt.toStdString();
    EXPECT_FALSE(prompt.contains("$$")) << prompt.toStdString();
    EXPECT_EQ(GetDatabaseVersion(path), 336);
    dao::Database db = fixtures::open(path);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [People]"))[0].toLong(), 300);
    db.Close();
}

// Compacted, the rebuilt file leaves behind the pages its old tables held:
// a file whose rows were deleted shrinks; it keeps its rows and its version.
TEST_F(SchemaSync, ACompactedRebuildGivesBackThePagesOfDeletedRows) {
    const auto rebuiltSize = [&](Compaction compaction) {
        QFile::remove(path);
        makeFile(0);
        dao::Database db = fixtures::open(path);
        for (int i = 0; i < 300; ++i)
            db.Execute(QStringLiteral("INSERT INTO [People] ([NAME],[NOTES]) VALUES (?,?)"),
                       {QStringLiteral("Person %1").arg(i), QString(2000, QLatin1Char('n'))});
        db.Execute(QStringLiteral("DELETE FROM [People] WHERE [NAME] <> 'Person 7'"));
        db.Close();
        EXPECT_EQ(SynchroniseDatabase(fixtures::instance(true), path, compaction),
                  SyncEnd::Replaced);
        EXPECT_EQ(fixtures::column(path, "SELECT [NAME] FROM [People]"), QStringList({"Person 7"}));
        EXPECT_EQ(GetDatabaseVersion(path), 339);
        return QFileInfo(path).size();
    };
    const qint64 kept = rebuiltSize(Compaction::None);
    const qint64 compacted = rebuiltSize(Compaction::AfterRebuild);
    EXPECT_LT(compacted * 4, kept);
}

// A file that is no database at all is offered the way on of a damaged
// one, naming the file and where it is kept.
TEST_F(SchemaSync, AFileThatIsNoDatabaseIsKeptAsideAndANewOneMade) {
    const QByteArray garbage(8192, 'g');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();
    ScriptedDialogs dialogs;
    dialogs.answer(vbYes);
    EXPECT_EQ(SynchroniseDatabase(fixtures::instance(), path), SyncEnd::Replaced);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              QStringLiteral("Database was corrupted beyond repair and should be recreated.\r\n"
                             "If you have a backup you should restore the file: ") +
                  path +
                  QStringLiteral("\r\n\r\nWould you like to create a new database?\r\n\r\n"
                                 "The damaged file will be kept as: ") +
                  path + QStringLiteral(".damaged"));
    QFile kept(path + QStringLiteral(".damaged"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_TRUE(dao::IsPlainDatabaseFile(path));
}

// A missing file whose damaged copy lies beside it is not silently replaced
// by an empty one.
TEST_F(SchemaSync, MissingFileBesideItsDamagedCopyAsksFirst) {
    makeFile();
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".damaged")));
    for (const int answer : {vbNo, vbYes}) {
        ScriptedDialogs dialogs;
        dialogs.answer(answer);
        EXPECT_EQ(CreateDatabase(fixtures::instance(), path), answer == vbYes);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt,
                  QStringLiteral("The database ") + path +
                      QStringLiteral(" is missing; a damaged copy of it is kept as: ") + path +
                      QStringLiteral(".damaged\r\n\r\nWould you like to create a new database?"));
        EXPECT_EQ(QFileInfo::exists(path), answer == vbYes);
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
                             "Would you like to restore this copy?\r\n\r\n"
                             "The damaged file will be kept as: ") +
                  path + QStringLiteral(".damaged"));
}

// Closes what a forked child inherited beyond the standard streams, so that
// it holds none of its parent's locks.
void closeInheritedFiles() {
    for (const QString& fd :
         QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        if (fd.toInt() > 2)
            ::close(fd.toInt());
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

TEST_F(SchemaSync, FileHeldByAnotherProcess) {
    const QString inUse =
        QStringLiteral(
            "The database is currently in use by someone else and cannot be updated, find out "
            "who else is running the program and get them to close it.\r\n\r\n") +
        path +
        QStringLiteral("\r\n\r\nClick on retry to try again or cancel to "
                       "abort the update and close the program.");
    makeFile();
    {
        // Cancel: nothing changes, and the caller is told to close the program.
        HoldingProcess holder(path);
        ScriptedDialogs dialogs;
        dialogs.answer(vbCancel);
        EXPECT_EQ(SynchroniseDatabase(fixtures::instance(true), path), SyncEnd::Cancelled);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, inUse);
        EXPECT_EQ(dialogs.messages[0].flags, vbExclamation | vbRetryCancel);
    }
    EXPECT_EQ(GetDatabaseVersion(path), 336);
    EXPECT_TRUE(leftInTemp().isEmpty());
    {
        // Retry once the other program has closed the file.
        HoldingProcess holder(path);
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

// A column no definition names (a user's own, a later version's) is kept,
// with its values, whether or not the table is rebuilt.
TEST_F(SchemaSync, ColumnsNoDefinitionNamesAreKept) {
    makeFile();
    fixtures::rawSql(path, "ALTER TABLE [People] ADD COLUMN [MyNotes] TEXT(50)");
    fixtures::rawSql(path, "UPDATE [People] SET [MyNotes] = 'mine ' || [ID]");
    fixtures::markStorage(path, "People");
    for (const bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild);
        ScriptedDialogs dialogs;
        EXPECT_TRUE(CreateDatabase(fixtures::instance(rebuild), path));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(fixtures::storageKept(path, "People"), !rebuild);
        EXPECT_EQ(fixtures::column(path, "SELECT [MyNotes] FROM [People] ORDER BY [ID]"),
                  QStringList({"mine 1", "mine 2", "mine 3"}));
        EXPECT_EQ(fixtures::column(path, "SELECT [NAME] FROM [People] ORDER BY [ID]"),
                  QStringList({"Person 1", "Person 2", "Person 3"}));
    }
    dao::Database db = fixtures::open(path);
    const dao::TableDef people = db.TableDefs()[QStringLiteral("People")];
    ASSERT_EQ(people.Fields().Count(), 6);
    EXPECT_EQ(people.Fields()[4].Name(), QStringLiteral("EMAIL"));
    EXPECT_EQ(people.Fields()[5].Name(), QStringLiteral("MyNotes"));
    EXPECT_EQ(people.Fields()[5].Size(), 50);
    db.Close();
}

// A file the engine cannot read is not a damaged file: it is neither moved
// aside nor replaced by an empty one.
TEST_F(SchemaSync, FileInUseOrOfANewerFormatIsNeverCalledDamaged) {
    makeFile();
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    {
        HoldingProcess holder(path, true);
        ScriptedDialogs dialogs;
        dialogs.answer(vbCancel);
        EXPECT_FALSE(CreateDatabase(fixtures::instance(), path));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].flags, vbExclamation | vbRetryCancel);
    }
    EXPECT_EQ(filesInFolder(), QStringList({"TEST.MDB"}));

    // A table only a newer engine can read, added with the stock shell.
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"),
                {path, QStringLiteral("CREATE TABLE [Later] ([X] INTEGER) STRICT")});
    if (!shell.waitForFinished() || shell.exitCode() != 0)
        GTEST_SKIP() << "no sqlite3 shell that knows STRICT tables";
    QFile changed(path);
    ASSERT_TRUE(changed.open(QIODevice::ReadOnly));
    const QByteArray withNewerTable = changed.readAll();
    changed.close();
    ScriptedDialogs dialogs;
    EXPECT_EQ(SynchroniseDatabase(fixtures::instance(), path), SyncEnd::ConstructionError);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(
        dialogs.messages[0].prompt.startsWith(QStringLiteral("Unrecognized database format")))
        << dialogs.messages[0].prompt.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), withNewerTable);
    EXPECT_EQ(filesInFolder(), QStringList({"TEST.MDB"}));
}

// A name with a leading dot is a file like any other.
TEST_F(SchemaSync, HiddenNameKeepsItsRows) {
    path = folder.file(".HIDDEN.MDB");
    makeFile();
    EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"3"}));
    EXPECT_EQ(GetDatabaseVersion(path), 339);
}

// A program of the suite that writes while the file is rebuilt waits until
// the rebuild is done: its row lands in the rebuilt file. The writer starts
// before anything opens the file, so it carries none of this process's state.
TEST_F(SchemaSync, RowWrittenDuringARebuildSurvives) {
    makeFile();
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        char c;
        (void)!::read(start[0], &c, 1);
        closeInheritedFiles(); // a program of its own, not this one's copy
        for (int attempt = 0; attempt < 600; ++attempt) {
            try {
                fixtures::addRows(path, 1);
                ::_exit(0);
            } catch (const VbError&) {
                ::usleep(10000);
            }
        }
        ::_exit(1);
    }
    DatabaseInstance instance = fixtures::instance(true);
    const TableBuilder people = instance.builders[0];
    instance.builders[0] = [&](const dao::Database& db) {
        (void)!::write(start[1], "go", 1);
        ::usleep(100000); // the writer tries while the file is held
        return people(db);
    };
    EXPECT_TRUE(CreateDatabase(instance, path));
    int status = -1;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"4"}));
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People] WHERE [EMAIL] IS NULL"),
              QStringList({"4"}));
    ::close(start[0]);
    ::close(start[1]);
}

// Another SQLite client (the sqlite3 shell, a backup tool) knows nothing of
// the suite's lock file. Whether it holds a write transaction when the
// rebuild begins, only has the file open or starts writing during the
// rebuild, the rebuild goes ahead and the client's row ends in the rebuilt file,
// or its write was refused as busy: it is never written into a file that is
// then thrown away.
TEST_F(SchemaSync, WriteOfAnotherSqliteClientIsNeverLost) {
    enum class Writes { HoldingWhenTheRebuildBegins, AfterReadingBefore, DuringTheRebuild };
    for (const Writes when : {Writes::HoldingWhenTheRebuildBegins, Writes::AfterReadingBefore,
                              Writes::DuringTheRebuild}) {
        SCOPED_TRACE(static_cast<int>(when));
        for (const QString& f : QDir(folder.path()).entryList({"TEST*"}, QDir::Files))
            QFile::remove(folder.file(f));
        makeFile();
        int start[2], ready[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t client = ::fork();
        if (client == 0) {
            char c;
            if (when == Writes::DuringTheRebuild)
                (void)!::read(start[0], &c, 1);
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr);
            sqlite3_busy_timeout(db, 20000);
            if (when == Writes::AfterReadingBefore) {
                sqlite3_exec(db, "SELECT COUNT(*) FROM People", nullptr, nullptr, nullptr);
                (void)!::write(ready[1], "r", 1);
                ::usleep(800000); // open, reading nothing, while the rebuild runs
            }
            const int began =
                sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO People (NAME) VALUES ('Outside')",
                             nullptr, nullptr, nullptr);
            if (when != Writes::AfterReadingBefore)
                (void)!::write(ready[1], "r", 1);
            if (when == Writes::HoldingWhenTheRebuildBegins)
                ::usleep(800000); // the rebuild begins meanwhile
            const int committed =
                began == SQLITE_OK ? sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) : began;
            sqlite3_close(db);
            ::_exit(committed == SQLITE_OK ? 0 : (committed & 0xff) == SQLITE_BUSY ? 2 : 1);
        }
        DatabaseInstance instance = fixtures::instance(true);
        const TableBuilder people = instance.builders[0];
        instance.builders[0] = [&](const dao::Database& db) {
            if (when == Writes::DuringTheRebuild) {
                (void)!::write(start[1], "go", 1);
                ::usleep(200000); // the client waits on the file meanwhile
            }
            return people(db);
        };
        char c;
        if (when != Writes::DuringTheRebuild)
            (void)!::read(ready[0], &c, 1);
        EXPECT_TRUE(CreateDatabase(instance, path));
        int status = -1;
        ASSERT_EQ(::waitpid(client, &status, 0), client);
        ASSERT_TRUE(WIFEXITED(status));
        const bool landed = WEXITSTATUS(status) == 0;
        EXPECT_TRUE(landed || WEXITSTATUS(status) == 2) << WEXITSTATUS(status);
        EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"),
                  QStringList({landed ? "4" : "3"}));
        EXPECT_EQ(GetDatabaseVersion(path), 339);
        // The backup is one whole file, though the client kept a journal open.
        EXPECT_EQ(QDir(folder.path()).entryList({"*.BAK-*"}, QDir::Files | QDir::Hidden),
                  QStringList());
        for (int fd : {start[0], start[1], ready[0], ready[1]})
            ::close(fd);
    }
}

// The rebuilt file and its backups keep the permissions the user gave the file.
TEST_F(SchemaSync, PermissionsAreKept) {
    for (const QFile::Permissions mode :
         {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner),
          QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        for (const QString& f : QDir(folder.path()).entryList({"TEST*"}, QDir::Files))
            QFile::remove(folder.file(f));
        makeFile();
        ASSERT_TRUE(QFile::setPermissions(path, mode));
        EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
        for (const QString& file : QDir(folder.path()).entryList({"TEST*"}, QDir::Files))
            EXPECT_EQ(QFileInfo(folder.file(file)).permissions() & 0x7077, mode & 0x7077)
                << file.toStdString();
    }
}

// A file this user may not write is reported once and left as it is.
TEST_F(SchemaSync, ReadOnlyFileIsReportedNotReplaced) {
    makeFile();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ScriptedDialogs dialogs;
    EXPECT_EQ(SynchroniseDatabase(fixtures::instance(true), path), SyncEnd::FileError);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(path + QStringLiteral("' is read-only")))
        << dialogs.messages[0].prompt.toStdString();
    EXPECT_EQ(GetDatabaseVersion(path), 336);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Values that cannot be carried over as they were: converted as specified,
// counted by table and field in one message and in DBERROR.LOG, and kept as
// they were in a dated backup that no later synchronisation overwrites.
TEST_F(SchemaSync, ConversionsAreReportedAndTheirOriginalsKept) {
    FixedClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    const auto oldTable = [](const dao::Database& db) {
        dao::TableDef table = db.CreateTableDef(QStringLiteral("Conv"));
        AddLongField(table, QStringLiteral("N"));
        AddMemoField(table, QStringLiteral("NOTE"));
        for (const char* name : {"A", "B", "D", "Y"})
            AddTextField(table, QString::fromLatin1(name), 20);
        return table;
    };
    const auto newTable = [](const dao::Database& db) {
        dao::TableDef table = db.CreateTableDef(QStringLiteral("Conv"));
        AddLongField(table, QStringLiteral("N"));
        AddTextField(table, QStringLiteral("NOTE"), 255);
        AddLongField(table, QStringLiteral("A"));
        AddLongField(table, QStringLiteral("B"));
        AddDateField(table, QStringLiteral("D"));
        AddBooleanField(table, QStringLiteral("Y"));
        return table;
    };
    DatabaseInstance before;
    before.fileName = QStringLiteral("TEST.MDB");
    before.version = 336;
    before.builders = {oldTable};
    ASSERT_TRUE(CreateDatabase(before, path));
    const QString note(400, QLatin1Char('m'));
    {
        dao::Database db = fixtures::open(path);
        const QString insert =
            QStringLiteral("INSERT INTO [Conv] ([N],[NOTE],[A],[B],[D],[Y]) VALUES (?,?,?,?,?,?)");
        db.Execute(insert, {1, note, QStringLiteral("abc"), QStringLiteral("99999999999"),
                            QStringLiteral("next week"), QStringLiteral("True")});
        db.Execute(insert,
                   {2, QStringLiteral("short"), QStringLiteral("12abc"), QStringLiteral("5"),
                    QStringLiteral("31/02/2020"), QStringLiteral("Yes")});
        db.Execute(insert, {3, dao::Value(), QStringLiteral("7"), dao::Value(),
                            QStringLiteral("01/02/2020"), QStringLiteral("no")});
        db.Execute(insert, {4, dao::Value(), dao::Value(), dao::Value(), dao::Value(),
                            QStringLiteral("-1")});
        db.Close();
    }
    DatabaseInstance after = before;
    after.version = 339;
    after.builders = {newTable};
    ScriptedDialogs dialogs;
    ASSERT_TRUE(CreateDatabase(after, path));

    const auto values = [&](const char* column) {
        return fixtures::column(
            path,
            QStringLiteral("SELECT [%1] FROM [Conv] ORDER BY [N]").arg(QLatin1String(column)));
    };
    EXPECT_EQ(values("NOTE"), QStringList({note.left(255), "short", "", ""}));
    EXPECT_EQ(values("A"), QStringList({"0", "12", "7", ""}));
    EXPECT_EQ(values("B"), QStringList({"", "5", "", ""}));
    EXPECT_EQ(values("D"), QStringList({"", "", "01/02/2020", ""}));
    EXPECT_EQ(values("Y"), QStringList({"True", "True", "False", "True"}));

    const QString dated = folder.file("TEST.2026-12-17.BAK");
    const QString report = QStringLiteral("Some values could not be carried over unchanged when ") +
                           path +
                           QStringLiteral(" was brought up to date:\r\n"
                                          "Conv.NOTE: 1 cut\r\n"
                                          "Conv.A: 2 changed\r\n"
                                          "Conv.B: 1 emptied\r\n"
                                          "Conv.D: 2 emptied\r\n\r\n"
                                          "Cut, as they were:\r\n"
                                          "Conv.NOTE, row 1: ") +
                           note +
                           QStringLiteral("\r\n\r\n"
                                          "The file as it was before is kept as: ") +
                           dated;
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, report);
    QFile log(programFile(QStringLiteral("DBERROR.LOG")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(report));

    // The originals, in a backup the next synchronisations leave alone.
    for (int run = 0; run < 2; ++run)
        EXPECT_TRUE(CreateDatabase(after, path));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(fixtures::column(dated, "SELECT [A] FROM [Conv] ORDER BY [N]"),
              QStringList({"abc", "12abc", "7", ""}));
    EXPECT_TRUE(QFileInfo::exists(folder.file("TEST.2026-12-17-3.BAK")));
}

// Every backup is also kept under its date; the newest few are kept.
TEST_F(SchemaSync, DatedBackupsKeepTheNewestFew) {
    FixedClock clock(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    makeFile();
    for (int day = 1; day <= KeptDatedBackups + 2; ++day) {
        clock.set(QDateTime(QDate(2026, 12, day), QTime(9, 0)));
        ASSERT_TRUE(CreateDatabase(fixtures::instance(), path));
    }
    QStringList dated = QDir(folder.path()).entryList({"TEST.2026-*.BAK"}, QDir::Files, QDir::Name);
    EXPECT_EQ(dated,
              QStringList({"TEST.2026-12-03.BAK", "TEST.2026-12-04.BAK", "TEST.2026-12-05.BAK",
                           "TEST.2026-12-06.BAK", "TEST.2026-12-07.BAK"}));
    EXPECT_TRUE(QFileInfo::exists(folder.file("TEST.BAK")));
}

} // namespace
// A rebuilt table numbers on from the highest number its counter ever gave:
// the number of a deleted last row is never given again, whatever the case
// the file spells the table's name in.
TEST_F(SchemaSync, AutoNumberCounterSurvivesARebuild) {
    for (const char* spelling : {"People", "PEOPLE"}) {
        SCOPED_TRACE(spelling);
        for (const QString& f : QDir(folder.path()).entryList({"TEST*"}, QDir::Files))
            QFile::remove(folder.file(f));
        makeFile();
        fixtures::rawSql(path, QStringLiteral("ALTER TABLE [People] RENAME TO [tmp]; ALTER TABLE "
                                              "[tmp] RENAME TO [%1]; DELETE FROM [People] WHERE "
                                              "[ID] = 3")
                                   .arg(QLatin1String(spelling))
                                   .toUtf8()
                                   .constData());
        EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
        fixtures::addRows(path, 1);
        EXPECT_EQ(fixtures::column(path, "SELECT [ID] FROM [People] ORDER BY [ID]"),
                  QStringList({"1", "2", "4"}));
    }
}

// An index that a user made with another tool is no reason for a rebuild and
// is kept, whether or not its table is rebuilt.
TEST_F(SchemaSync, IndexMadeByAnotherToolIsKept) {
    makeFile();
    fixtures::rawSql(path, "CREATE INDEX [by_name] ON [People] ([NAME])");
    fixtures::markStorage(path, "People");
    for (const bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild);
        ScriptedDialogs dialogs;
        EXPECT_EQ(SynchroniseDatabase(fixtures::instance(rebuild), path), SyncEnd::Replaced);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(fixtures::storageKept(path, "People"), !rebuild);
        EXPECT_EQ(fixtures::rawCount(path, "SELECT COUNT(*) FROM sqlite_master WHERE type='index' "
                                           "AND name='by_name' AND tbl_name='People'"),
                  1);
        EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"3"}));
    }
}

// A text longer than its column, which an earlier version of the database
// layer let in, is cut like any text moving into a smaller column: the file
// is brought up to date once, and the report names the row and keeps the
// whole text.
TEST_F(SchemaSync, OverlongTextIsCutOnceAndReportedWhole) {
    makeFile();
    const QString whole = QStringLiteral("A name of sixty characters, wider than its fifty column");
    fixtures::rawSql(path, QStringLiteral("PRAGMA ignore_check_constraints=ON; "
                                          "UPDATE [People] SET [NAME] = '%1' WHERE [ID] = 2")
                               .arg(whole)
                               .toUtf8()
                               .constData());
    ScriptedDialogs dialogs;
    ASSERT_TRUE(CreateDatabase(fixtures::instance(true), path));
    EXPECT_EQ(fixtures::column(path, "SELECT [NAME] FROM [People] ORDER BY [ID]"),
              QStringList({"Person 1", whole.left(50).trimmed(), "Person 3"}));
    EXPECT_EQ(GetDatabaseVersion(path), 339);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString& report = dialogs.messages[0].prompt;
    EXPECT_TRUE(report.contains(path)) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nPeople.NAME: 1 cut\r\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nPeople.NAME, ID 2: ") + whole))
        << report.toStdString();
    QFile log(programFile(QStringLiteral("DBERROR.LOG")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains(report));

    // The next start finds the file up to date: no rebuild, no report.
    EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A row the new table refuses for another cause stops that file's rebuild,
// and the error names the file, the table and the row.
TEST_F(SchemaSync, RefusedRowIsNamed) {
    makeFile();
    fixtures::rawSql(path, "UPDATE [Pets] SET [PETNAME] = 'Rex'");
    DatabaseInstance uniqueNames = fixtures::instance();
    uniqueNames.builders[1] = [](const dao::Database& db) {
        dao::TableDef table = fixtures::pets(db);
        dao::Index index = table.CreateIndex(QStringLiteral("ByName"));
        index.setUnique(true);
        index.Fields().Append(index.CreateField(QStringLiteral("PETNAME")));
        table.Indexes().Append(index);
        return table;
    };
    ScriptedDialogs dialogs;
    EXPECT_FALSE(CreateDatabase(uniqueNames, path));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(
        dialogs.messages.back().prompt.startsWith(QStringLiteral("Error in CreateDatabase: 3022")));
    EXPECT_TRUE(dialogs.messages.back().prompt.contains(QStringLiteral("(file ") + path +
                                                        QStringLiteral(", table Pets, row 2)")))
        << dialogs.messages.back().prompt.toStdString();
    EXPECT_EQ(GetDatabaseVersion(path), 336);
    EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [Pets]"), QStringList({"3"}));
}

// A file that a newer version of the program stamped keeps its version.
TEST_F(SchemaSync, NewerVersionIsNeverLowered) {
    makeFile();
    for (const std::int64_t newer : {400, 32768, 65636, 99999}) {
        SCOPED_TRACE(newer);
        SetDatabaseVersion(path, newer);
        EXPECT_TRUE(CreateDatabase(fixtures::instance(true), path));
        EXPECT_EQ(GetDatabaseVersion(path), newer);
        EXPECT_EQ(fixtures::column(path, "SELECT COUNT(*) FROM [People]"), QStringList({"3"}));
    }
}
