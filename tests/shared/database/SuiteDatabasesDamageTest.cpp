// What the hub's start does with damaged, emptied and stranded files: it
// never loses a row or a backup, asks before it moves anything, and tells a
// full disk as a full disk, once.

#include "shared/database/basDatabase.h"
#include "shared/library/basVelmo.h"
#include "tests/shared/database/SuiteDatabasesFixture.h"
#include "tests/support/DamagedPages.h"
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SuiteDamage : public SuiteFolder {
protected:
    // A suite whose files hold a row of the user's and a backup of it.
    void makeSuiteWithBackups() {
        start();
        execute(SuiteFile::Main, QStringLiteral("INSERT INTO [TODO] ([ToDo]) VALUES ('Call Sam')"));
        execute(SuiteFile::Contacts,
                QStringLiteral("INSERT INTO [Contacts] ([Fullname]) VALUES ('My Friend')"));
        olderMain();
        start();
        ASSERT_TRUE(dialogs.messages.empty());
        dialogs.messages.clear();
    }

    void olderMain() const { SetDatabaseVersion(paths[SuiteFile::Main], 338); }

    QStringList todo(const QString& file) const {
        dao::Database db = dao::DBEngine::OpenDatabase(file);
        QStringList values;
        for (dao::Recordset rs =
                 db.OpenRecordset(QStringLiteral("SELECT [ToDo] FROM [TODO]"), dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            values << rs[0].toString();
        db.Close();
        return values;
    }

    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void damagePages(const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096);
        f.write(QByteArray(f.size() - 4096, '\xA5'));
    }

    QString backupOf(SuiteFile file) const {
        const QFileInfo info(paths[file]);
        return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".BAK");
    }
};

// (damage, answers) -> the user's rows, the backup, the questions asked.
TEST_F(SuiteDamage, DamagedOrEmptiedMainDatabase) {
    struct Case {
        const char* name;
        bool empty; // else its pages are damaged
        std::vector<int> answers;
        bool rowsAtPath; // the restored file holds the user's row
        bool untouched;  // the file at the path is as the damage left it
        int questions;
    };
    const Case cases[] = {
        {"empty, restore", true, {vbYes}, true, false, 1},
        {"empty, neither", true, {vbNo, vbNo}, false, true, 2},
        {"damaged, restore", false, {vbYes}, true, false, 1},
        {"damaged, neither", false, {vbNo, vbNo}, false, true, 2},
        {"damaged, new", false, {vbNo, vbYes}, false, false, 2},
    };
    makeSuiteWithBackups();
    const QString main = paths[SuiteFile::Main];
    const QByteArray good = contents(main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& aside : QDir(folder.path()).entryList({"VELMO.MDB.damaged*"}))
            QFile::remove(folder.file(aside));
        QFile restore(main);
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
        restore.write(good);
        restore.close();
        if (c.empty)
            QFile(main).resize(0);
        else
            damagePages(main);
        const QByteArray damaged = contents(main);
        ScriptedDialogs answers;
        for (int answer : c.answers)
            answers.answer(answer);

        start();

        ASSERT_EQ(static_cast<int>(answers.messages.size()), c.questions);
        EXPECT_TRUE(answers.messages[0].prompt.startsWith(
            QStringLiteral("Database was corrupted beyond repair.\r\nA backup has been found")));
        if (c.rowsAtPath) {
            EXPECT_EQ(todo(main), QStringList{"Call Sam"});
        }
        EXPECT_EQ(contents(main) == damaged, c.untouched);
        EXPECT_EQ(QFileInfo::exists(main + QStringLiteral(".damaged")), !c.untouched);
        // The backup never took the damaged file's place.
        EXPECT_EQ(todo(backupOf(SuiteFile::Main)), QStringList{"Call Sam"});
    }
}

// A current file damaged inside is found at the start and offered its
// backup, then a new file; answered No to both, nothing is written to it.
TEST_F(SuiteDamage, ACurrentFileDamagedInsideIsOfferedItsBackupAndLeftUntouched) {
    makeSuiteWithBackups();
    const QString books = paths[SuiteFile::Books];
    for (int i = 0; i < 200; ++i)
        execute(
            SuiteFile::Books,
            QStringLiteral("INSERT INTO [BOOKS] ([TITLE]) VALUES ('Book %1 of a shelf')").arg(i));
    ASSERT_TRUE(DamageEveryPageFromTheThird(books));
    const QByteArray damaged = contents(books);
    ScriptedDialogs answers;
    answers.answer(vbNo).answer(vbNo);

    start();

    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_TRUE(answers.messages[0].prompt.startsWith(
        QStringLiteral("Database was corrupted beyond repair.\r\nA backup has been found")));
    EXPECT_TRUE(answers.messages[1].prompt.contains(books));
    EXPECT_EQ(contents(books), damaged);
    EXPECT_FALSE(QFileInfo::exists(books + QStringLiteral(".damaged")));
}

// A path holding something other than the database expected there is named
// in one message with what is wrong, and nothing there is changed.
TEST_F(SuiteDamage, PathHoldingSomethingElseIsToldAndLeftAlone) {
    struct Case {
        const char* name;
        SuiteFile file;
        const char* cause;
    };
    const Case cases[] = {
        {"folder for the main database", SuiteFile::Main, "folders, not databases"},
        {"folder for a record database", SuiteFile::Books, "folders, not databases"},
        {"plain journal", SuiteFile::Journal, "are not encrypted"},
        {"main setting naming the contacts", SuiteFile::Main, "another program's database"},
    };
    makeSuiteWithBackups();
    const SuiteDatabasePaths good = paths;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paths = good;
        const QString path = paths[c.file];
        const QString aside = path + QStringLiteral(".good");
        ASSERT_TRUE(QFile::rename(path, aside));
        if (QString(c.cause).contains("folders")) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (c.file == SuiteFile::Journal) {
            ASSERT_TRUE(QFile::copy(paths[SuiteFile::Notes], path));
        } else {
            paths[c.file] = paths[SuiteFile::Contacts];
        }
        const QByteArray before = contents(paths[c.file]);
        const QString contactsQuery = QStringLiteral("SELECT [Fullname] FROM [Contacts]");
        const QStringList contacts = column(SuiteFile::Contacts, contactsQuery);
        ScriptedDialogs answers;

        start();

        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].prompt.contains(QString::fromLatin1(c.cause)));
        EXPECT_TRUE(answers.messages[0].prompt.contains(paths[c.file]));
        EXPECT_EQ(QFileInfo(paths[c.file]).isDir(), QString(c.cause).contains("folders"));
        EXPECT_EQ(contents(paths[c.file]), before);
        EXPECT_EQ(column(SuiteFile::Contacts, contactsQuery), contacts);
        if (QFileInfo(path).isDir()) {
            ASSERT_TRUE(QDir(path).removeRecursively());
        }
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(aside, path));
    }
}

// A settings file the user cannot write is told once, in the start's one
// read-only message, even when every database is up to date.
TEST_F(SuiteDamage, ReadOnlySettingsFileIsNamedOnce) {
    makeSuiteWithBackups();
    SettingsFilePath = folder.file("ZQM.ini");
    QFile ini(SettingsFilePath);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\r\n");
    ini.close();
    ASSERT_TRUE(ini.setPermissions(QFileDevice::ReadOwner));
    ScriptedDialogs answers;

    start();

    SettingsFilePath.clear();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_TRUE(answers.messages[0].prompt.startsWith(QStringLiteral("These files are read-only")));
    EXPECT_TRUE(answers.messages[0].prompt.endsWith(folder.file("ZQM.ini")));
}

// Killed at any moment of an upgrade, the next start finishes it: the main
// database is stamped only when every file has had its turn.
TEST_F(SuiteDamage, InterruptedUpgradeIsResumed) {
    makeSuiteWithBackups();
    for (int delayMs : {50, 200, 600, 1200}) {
        SCOPED_TRACE(delayMs);
        SetDatabaseVersion(paths[SuiteFile::Main], 300);
        SetDatabaseVersion(paths[SuiteFile::Contacts], 300);
        SetProtectedDatabaseVersion(paths[SuiteFile::Passwords], 300);
        const pid_t child = ::fork();
        if (child == 0) {
            ScriptedDialogs quiet;
            start();
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMs) * 1000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (GetDatabaseVersion(paths[SuiteFile::Main]) == SuiteVersion) {
            EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Contacts]), SuiteVersion);
            EXPECT_EQ(GetProtectedDatabaseVersion(paths[SuiteFile::Passwords]), SuiteVersion);
        }
        start();
        EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Contacts]), SuiteVersion);
        EXPECT_EQ(GetProtectedDatabaseVersion(paths[SuiteFile::Passwords]), SuiteVersion);
        EXPECT_EQ(todo(paths[SuiteFile::Main]), QStringList{"Call Sam"});
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A full disk during an upgrade is told once, naming the file; nothing is
// moved, replaced or created, and a later start with room finishes.
TEST_F(SuiteDamage, FullDiskIsToldOnceAndLosesNothing) {
    makeSuiteWithBackups();
    const QString small = folder.file("small");
    QDir().mkpath(small);
    qint64 size = 0;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        size += QFileInfo(folder.file(name)).size();
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", QStringLiteral("size=%1").arg(size + 64 * 1024),
                           "tmpfs", small}) != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        QFile::copy(folder.file(name), small + QLatin1Char('/') + name);
    setProgramFolder(small);
    paths = SuiteDatabasePaths::inFolder(small);
    olderMain();
    const QStringList before = QDir(small).entryList(QDir::Files | QDir::Hidden);

    start();

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("Disk full: '") + small))
        << dialogs.messages[0].prompt.toStdString();
    QStringList after = QDir(small).entryList(QDir::Files | QDir::Hidden);
    after.removeAll(QStringLiteral("DBERROR.LOG"));
    for (const QString& name : after)
        EXPECT_FALSE(name.contains(QStringLiteral("damaged"))) << name.toStdString();
    for (SuiteFile file : {SuiteFile::Main, SuiteFile::Contacts})
        EXPECT_TRUE(QFileInfo(paths[file]).size() > 0);
    EXPECT_EQ(todo(paths[SuiteFile::Main]), QStringList{"Call Sam"});
    EXPECT_TRUE(
        column(SuiteFile::Contacts, "SELECT [Fullname] FROM [Contacts]").contains("My Friend"));
    EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Main]), 338);

    // With room again, the next start finishes the upgrade.
    QProcess::execute(QStringLiteral("mount"),
                      {"-o", QStringLiteral("remount,size=%1").arg(size * 4 + 1024 * 1024), small});
    dialogs.messages.clear();
    start();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Main]), SuiteVersion);
    EXPECT_EQ(todo(paths[SuiteFile::Main]), QStringList{"Call Sam"});
    setProgramFolder(folder.path());
    QProcess::execute(QStringLiteral("umount"), {small});
}

// A first start on a disk too full for the main database says so once and
// ends: no second message blames the file it could not make.
TEST_F(SuiteDamage, AFirstStartOnAFullDiskIsToldOnceAndEnds) {
    const QString small = folder.file("small");
    QDir().mkpath(small);
    const SmallFileSystem disk(small, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    setProgramFolder(small);
    paths = SuiteDatabasePaths::inFolder(small);
    EXPECT_FALSE(CreateSuiteDatabases(paths, QStringLiteral("dd/mm/yyyy")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("Disk full")))
        << dialogs.messages[0].prompt.toStdString();
    EXPECT_FALSE(QFileInfo::exists(paths[SuiteFile::Main]));
    setProgramFolder(folder.path());
}

// A file the user made read-only is named once and left as it is; the
// other files are brought up to date.
TEST_F(SuiteDamage, ReadOnlyFilesAreNamedOnceAndLeftAlone) {
    makeSuiteWithBackups();
    const QString contacts = paths[SuiteFile::Contacts];
    ASSERT_TRUE(QFile::setPermissions(contacts, QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = contents(contacts);
    olderMain();
    start();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              QStringLiteral("These files are read-only, so they cannot be brought up to date or "
                             "changed:\r\n") +
                  contacts);
    EXPECT_EQ(contents(contacts), before);
    EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Main]), SuiteVersion);
    QFile::setPermissions(contacts, QFile::ReadOwner | QFile::WriteOwner);
}

// A file another program holds: one retry-or-cancel box; Cancel leaves the
// file and the main database's version as they were, so the next start, with
// the file free, finishes the upgrade.
TEST_F(SuiteDamage, CancelledUpdateOfAFileInUseIsResumedNextStart) {
    makeSuiteWithBackups();
    const QString books = paths[SuiteFile::Books];
    {
        dao::Database held = dao::DBEngine::OpenDatabase(books, true);
        olderMain();
        dialogs.answer(vbCancel);
        const QByteArray before = contents(books);
        start();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].prompt.contains("cancel to abort the update"));
        EXPECT_EQ(contents(books), before);
        EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Main]), 338);
        held.Close();
    }
    dialogs.messages.clear();
    start();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(GetDatabaseVersion(paths[SuiteFile::Main]), SuiteVersion);
    EXPECT_EQ(GetDatabaseVersion(books), SuiteVersion);
    EXPECT_EQ(todo(paths[SuiteFile::Main]), QStringList{"Call Sam"});
}

} // namespace
