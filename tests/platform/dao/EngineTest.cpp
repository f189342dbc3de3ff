/*
 * Drives the database layer against real files, processes and disk limits: locks between
 * processes, refused opens, full and read-only disks, password-protected files, check and repair,
 * and transactions. Many tests close the fixture's db first, since its connection would itself
 * count as a user of the file, and then reopen TEST.MDB in the way under test. Another user of a
 * file is a child process; where the parent depends on the child's hold, it waits for a byte on a
 * pipe before checking. Expected failures are compared by VbError number, and by description where
 * the wording matters.
 */
#include "DaoFixture.h"

#include "platform/dao/LockFile.h"
#include "platform/dao/Transaction.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SmallFileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using EngineTest = DaoFixture;

// Replaces whatever the file held; the bytes are flushed when f is destroyed on return. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Another process that opens the file and keeps it open until told to go.
class OtherProcess {
public:
    // Returns once the child has tried its open: the child sends 1 for opened or 0 for refused,
    // then blocks on the second pipe until leave() writes to it.
    OtherProcess(const QString& path, bool exclusive) {
        int ready[2], done[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(done), 0);
        pid_ = fork();
        if (pid_ == 0) {
            char c = 0;
            // Optional, so that the child can close the database at a moment of its choosing.
            std::optional<dao::Database> db;
            try {
                db = dao::DBEngine::OpenDatabase(path, exclusive);
                c = 1;
            } catch (...) {
            }
            if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) != 1)
                _exit(2);
            // _exit runs no destructors, so the database has to be closed by hand before it.
            db.reset();
            // An ordinary return would carry on with the test in the child as well, and then
            // delete the folder the parent is still using.
            _exit(0);
        }
        // With the parent's copy of the write end closed, a child that dies before reporting gives
        // end of file here; opened_ is then false and the read does not hang.
        close(ready[1]);
        close(done[0]);
        done_ = done[1];
        char c = 0;
        opened_ = read(ready[0], &c, 1) == 1 && c == 1;
        close(ready[0]);
    }
    ~OtherProcess() { leave(); }
    bool opened() const { return opened_; }
    void leave() {
        // Makes a second call do nothing, so the destructor may follow an explicit leave().
        if (done_ < 0)
            return;
        const char c = 0;
        EXPECT_EQ(write(done_, &c, 1), 1);
        close(done_);
        done_ = -1;
        // Waiting for the child to end means its database is closed when this returns, so the
        // checks that follow see the file without this user.
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int done_ = -1;
    bool opened_ = false;
};

TEST_F(EngineTest, LockFileKeepsOtherProcessesOut) {
    db.Close();
    const QString file = path("TEST.MDB");
    EXPECT_EQ(dao::lockFilePath(file), path("TEST.ldb"));
    {
        OtherProcess holder(file, true);
        ASSERT_TRUE(holder.opened());
        EXPECT_TRUE(QFileInfo::exists(path("TEST.ldb")));
        // An exclusive holder turns away shared and exclusive opens alike with 3356. Under the
        // shared holder further down, only the exclusive open fails, and with 3045.
        EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(file); }), 3356);
        EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(file, true); }), 3356);
        EXPECT_EQ(errorOf([&] { dao::DBEngine::CompactDatabase(file, path("NEW.MDB")); }), 3356);
        // The refusal has to come before the target is made, so no half-built file is left.
        EXPECT_FALSE(QFileInfo::exists(path("NEW.MDB")));
    }
    {
        OtherProcess reader(file, false);
        ASSERT_TRUE(reader.opened());
        dao::Database shared = dao::DBEngine::OpenDatabase(file); // shared opens coexist
        EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(file, true); }), 3045);
        // An empty file is enough as a source, because the copy and the move must be refused on
        // account of their target.
        writeFile(path("OTHER.MDB"), "");
        // a file open elsewhere is never replaced, moved or deleted
        EXPECT_EQ(errorOf([&] { dao::copyDatabaseFile(path("OTHER.MDB"), file); }), 70);
        EXPECT_EQ(errorOf([&] { dao::moveDatabaseFile(path("OTHER.MDB"), file); }), 70);
        EXPECT_EQ(errorOf([&] { dao::deleteDatabaseFile(file); }), 70);
        // Here the open file is the source, and that is refused too.
        EXPECT_EQ(errorOf([&] { dao::copyDatabaseFile(file, path("BACKUP.BAK")); }), 70);
        OtherProcess second(file, true);
        EXPECT_FALSE(second.opened());
    }
    // The block's objects go in reverse order, with reader last, and its destructor waits for the
    // child; so nobody has the file by now.
    EXPECT_FALSE(QFileInfo::exists(path("TEST.ldb"))); // the last user removes it
    dao::DBEngine::OpenDatabase(file, true).Close();
    dao::copyDatabaseFile(file, path("BACKUP.BAK"));
    EXPECT_NO_THROW(dao::DBEngine::OpenDatabase(path("BACKUP.BAK")));
}

// A reader cannot checkpoint, so it leaves the journal files SQLite made for
// it; the last user removes them, and never while anyone else has the file.
TEST_F(EngineTest, ReadersLeaveNoJournalFilesBehind) {
    db.Close();
    const QString file = path("TEST.MDB");
    // SQLite names its journal files after the database, with these endings.
    const auto journalFiles = [&] {
        return QFileInfo::exists(file + "-wal") || QFileInfo::exists(file + "-shm");
    };
    const auto read = [&] {
        dao::Database reader = dao::DBEngine::OpenDatabase(file, false, true);
        // count(*) gives one row even when the database has no tables, so RecordCount is 1. The
        // query makes SQLite really read the file, which opening alone need not do.
        EXPECT_EQ(reader.OpenRecordset("SELECT count(*) FROM sqlite_master", dao::dbOpenSnapshot)
                      .RecordCount(),
                  1);
    };
    read();
    EXPECT_FALSE(journalFiles());
    {
        dao::Database writer = dao::DBEngine::OpenDatabase(file);
        read();
        EXPECT_TRUE(journalFiles()); // still the writer's
    }
    EXPECT_FALSE(journalFiles());
}

TEST_F(EngineTest, OpenErrors) {
    db.Close();
    // The kinds of failure keep their own numbers: 3343 for content that is no database, 3024 for
    // a missing file, 3044 for a missing folder, and 3204 for creating over a file that exists.
    writeFile(path("TEXT.MDB"), QByteArray(4096, 'x'));
    EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(path("TEXT.MDB")); }), 3343);
    EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(path("NONE.MDB")); }), 3024);
    EXPECT_EQ(errorOf([&] { dao::DBEngine::CreateDatabase(path("NOFOLDER/NEW.MDB")); }), 3044);
    EXPECT_EQ(errorOf([&] { dao::DBEngine::CreateDatabase(path("TEST.MDB")); }), 3204);
    dao::Database readOnly = dao::DBEngine::OpenDatabase(path("TEST.MDB"), false, true);
    // Only the refusal matters here, so any error number passes.
    EXPECT_NE(errorOf([&] { readOnly.Execute("CREATE TABLE [X] ([A] INTEGER)"); }), 0);
}

// A write the system refuses names the file and the system's reason.
TEST_F(EngineTest, ADiskFaultNamesTheFileAndItsCause) {
    db.Execute(QStringLiteral("CREATE TABLE [Big] ([Text] MEMO)"));
    const QString file = QFileInfo(path("TEST.MDB")).absoluteFilePath();
    try {
        // Leaves 4096 bytes of growth, far less than the 200000 characters inserted next. The
        // limit is local to the try block, so it is destroyed before the handler runs.
        const FileSizeLimit limit(rlim_t(QFileInfo(file).size()) + 4096);
        db.Execute("INSERT INTO [Big] VALUES ('" + QString(200000, QLatin1Char('x')) + "')");
        ADD_FAILURE() << "the write went through";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 3043);
        EXPECT_EQ(error.description(), "Disk or network error on '" + file + "'. (File too large)");
    }
}

// An open on a full disk, where the engine cannot make the files it keeps
// beside a database, names the file and the full disk.
TEST_F(EngineTest, AnOpenOnAFullDiskNamesTheFileAndTheFullDisk) {
    QTemporaryDir small;
    const SmallFileSystem disk(small.path(), 256);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString file = small.filePath(QStringLiteral("BOOKS.MDB"));
    // The database has to exist before the disk is filled, or the test would meet the full disk in
    // creating it instead of opening it.
    dao::DBEngine::CreateDatabase(file).Close();
    {
        QFile fill(small.filePath(QStringLiteral("filler")));
        EXPECT_TRUE(fill.open(QIODevice::WriteOnly));
        // QFile buffers its writes, so write() alone could report success on a full disk; the
        // flush makes the shortage show and ends the loop.
        while (fill.write(QByteArray(4096, 'f')) > 0 && fill.flush()) {
        }
    }
    // The shortage may show at the open, at the first read or at the table's creation; whichever
    // step meets it must give the same number and text.
    try {
        dao::Database full = dao::DBEngine::OpenDatabase(file);
        full.OpenRecordset(QStringLiteral("SELECT * FROM sqlite_master")).Close();
        full.Execute(QStringLiteral("CREATE TABLE [T] ([A] MEMO)"));
        ADD_FAILURE() << "the full disk took the table";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 3026);
        EXPECT_EQ(error.description(), "Not enough space on disk for the file '" + file + "'.");
    }
}

// A file whose mode forbids writing is never written, even by root, whom the
// system would let write it; and where it cannot be opened at all (no
// journal can be made beside it), it is told as read-only, not as missing.
TEST_F(EngineTest, AFileWhoseModeForbidsWritingIsNeverWritten) {
    makeKinds();
    db.Close();
    const QString file = path("TEST.MDB");
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The whole content is kept for comparison, so a write that slipped through before an error
    // was raised would still be noticed.
    const QByteArray before = bytes();
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(file, readable));
    {
        dao::Database opened = dao::DBEngine::OpenDatabase(file);
        EXPECT_EQ(
            opened.OpenRecordset("SELECT COUNT(*) FROM [KINDS]", dao::dbOpenSnapshot)[0].toLong(),
            0);
        // The open itself succeeds and reads work; both ways of writing, by statement and by
        // recordset, are refused with 3027.
        EXPECT_EQ(errorOf([&] { opened.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('x')"); }),
                  3027);
        EXPECT_EQ(errorOf([&] { opened.OpenRecordset("KINDS", dao::dbOpenDynaset).AddNew(); }),
                  3027);
    }
    EXPECT_EQ(bytes(), before);

    // Another user, in a folder where nothing can be made.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther));
    // Rights once given up cannot be taken back, so this runs in a child and leaves the test
    // process as it was.
    const pid_t other = startChild([&] {
        // The group has to change first, since after setuid the process may no longer change it.
        // When the tests do not run as root, the child keeps its user, and the folder's mode
        // already binds it.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return false;
        try {
            dao::DBEngine::OpenDatabase(file).Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('x')");
        } catch (const VbError& error) {
            std::fprintf(stderr, "%d %s\n", error.number(), qPrintable(error.description()));
            return error.number() == 3027 && error.description().contains("read-only");
        }
        // Reached only when the insert raised nothing, which is a failure.
        return false;
    });
    EXPECT_TRUE(waitForChild(other));
    // The folder must be writable again before the fixture can delete what is in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(bytes(), before);
}

TEST_F(EngineTest, ErrorsListTheEngineAndTheLayer) {
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("SELECT COUNT(*) FROM [Database Info]"); }), 3078);
    const auto& errors = dao::DBEngine::Errors();
    // One failure leaves two entries: the engine's own error first, and last the layer's, with the
    // number the caller caught.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors.front().Source, "SQLite");
    EXPECT_EQ(errors.back().Number, 3078);
    EXPECT_TRUE(errors.back().Description.contains("'Database Info'"));
    // the version table of every file, as the suite creates and stamps it
    db.Execute("CREATE TABLE [Database Info] ([Version] INTEGER)");
    db.Execute("INSERT INTO [Database Info] ([Version]) VALUES (339);");
    EXPECT_EQ(db.TableDefs()["Database Info"].Fields()["Version"].Type(), dao::dbInteger);
    EXPECT_EQ(count("SELECT [Version] FROM [Database Info]"), 339);
}

// A working file is its maker's alone while it is built, and its copy is a
// file like any other, password and all.
TEST_F(EngineTest, AWorkingFileIsItsMakersAloneAndCopiesWhole) {
    const QString working = path("WORKING.TMP");
    const QString placed = path("PLACED.MDB");
    {
        dao::Database w = dao::DBEngine::CreateWorkingDatabase(
            working, QString(dao::dbLangGeneral) + ";pwd=QENDPLOW");
        w.Execute("CREATE TABLE [Notes] ([Text] MEMO)");
        w.Execute("INSERT INTO [Notes] VALUES ('kept')");
        // Even this same process, with the right password, cannot open the file a second time
        // while w has it.
        EXPECT_EQ(
            errorOf([&] { dao::DBEngine::OpenDatabase(working, false, false, ";pwd=QENDPLOW"); }),
            3356);
    }
    // w went out of scope above, so the file is free to be copied.
    dao::copyDatabaseFile(working, placed);
    dao::Database copy = dao::DBEngine::OpenDatabase(placed, false, false, ";pwd=QENDPLOW");
    EXPECT_EQ(copy.OpenRecordset("SELECT [Text] FROM [Notes]", dao::dbOpenSnapshot)[0].toString(),
              "kept");
}

TEST_F(EngineTest, ProtectedFileNeedsItsPassword) {
    const QString file = path("DATAJ.MDB");
    {
        dao::Database j =
            dao::DBEngine::CreateDatabase(file, QString(dao::dbLangGeneral) + ";pwd=QENDPLOW");
        j.Execute("CREATE TABLE [Journal] ([Notes] MEMO)");
        j.Execute("INSERT INTO [Journal] VALUES ('secret words')");
    }
    // With no password the file looks like something that is no database, hence 3343; a wrong
    // password gives 3031.
    EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(file, true); }), 3343);
    EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(file, true, false, ";pwd=WRONG"); }), 3031);
    // a plain file where the encrypted one belongs: refused alike, told as what it is
    const QString plain = path("PLAIN.MDB");
    dao::DBEngine::CreateDatabase(plain, dao::dbLangGeneral).Close();
    for (const auto& [target, told] : {std::pair{file, QString("Not a valid password.")},
                                       {plain, QString("is not encrypted")}}) {
        try {
            dao::DBEngine::OpenDatabase(target, true, false, ";pwd=WRONG");
            ADD_FAILURE() << "opened " << target.toStdString();
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 3031);
            EXPECT_TRUE(e.description().contains(told)) << e.description().toStdString();
        }
    }
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("secret words"));
    // each file its own salt, so one password's key is never derived for two
    const QString second = path("DATAP.MDB");
    dao::DBEngine::CreateDatabase(second, QString(dao::dbLangGeneral) + ";pwd=QENDPLOW")
        .Execute("CREATE TABLE [Passwords] ([Notes] MEMO)");
    // A cipher file starts with its 16-byte salt, in the place where a plain SQLite file has its
    // readable header text.
    const auto saltOf = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.read(16) : QByteArray();
    };
    EXPECT_NE(saltOf(file), saltOf(second));
    EXPECT_FALSE(saltOf(second).startsWith("SQLite format 3"));

    // a missing or wrong password is an open error, never damage
    EXPECT_NE(errorOf([&] { dao::DBEngine::RepairDatabase(file); }), 0);
    // Repair moves a damaged file aside, so the file still standing here shows that the missing
    // password was not taken for damage.
    EXPECT_TRUE(QFileInfo::exists(file));
    dao::DBEngine::RepairDatabase(file, ";pwd=QENDPLOW");
    EXPECT_TRUE(QFileInfo::exists(file));

    dao::DBEngine::CompactDatabase(file, path("NEWDB.MDB"), dao::dbLangGeneral, dao::dbVersion30,
                                   ";pwd=QENDPLOW");
    // The compacted copy is protected like its source: without the password it is refused with
    // 3343.
    EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(path("NEWDB.MDB")); }), 3343);
    dao::Database copy =
        dao::DBEngine::OpenDatabase(path("NEWDB.MDB"), true, false, ";pwd=QENDPLOW");
    EXPECT_EQ(copy.OpenRecordset("Journal", dao::dbOpenSnapshot)[0].toString(), "secret words");
    copy.Close();
    // No password is given either, yet the answer is 3204: an existing target is refused before
    // the source's protection comes into play.
    EXPECT_EQ(errorOf([&] { dao::DBEngine::CompactDatabase(file, path("NEWDB.MDB")); }), 3204);

    // The checks above need no shell; those below use the cipher library's own program, to show
    // that the files are in the format it reads.
    const QString shell = QStandardPaths::findExecutable("sqlcipher");
    if (shell.isEmpty())
        GTEST_SKIP() << "no sqlcipher shell";
    auto runShell = [&](const QString& script, const QString& target) {
        QProcess p;
        p.start(shell, {target});
        p.waitForStarted();
        p.write(script.toUtf8());
        // The end of input is what makes the shell finish; without it the wait below would run
        // into its timeout.
        p.closeWriteChannel();
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    };
    for (const QString& target : {file, path("NEWDB.MDB")}) {
        EXPECT_FALSE(runShell("SELECT * FROM Journal;\n", target).contains("secret words"));
        EXPECT_TRUE(runShell("PRAGMA key='QENDPLOW';\nSELECT * FROM Journal;\n", target)
                        .contains("secret words"));
    }
}

TEST_F(EngineTest, ProtectedFileTheCipherLibraryKeyedOpensWithItsPasswordOnly) {
    // keyed by the library from the password, not by a key this layer derived
    const QString file = path("OTHER.MDB");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
    // The key has to be set before the first statement, which writes the first pages with it. The
    // 8 is the password's length in bytes.
    sqlite3_key(raw, "QENDPLOW", 8);
    EXPECT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE [Journal] ([Notes] MEMO);"
                           "INSERT INTO [Journal] VALUES ('secret words')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    // each password tried twice: the second time its key is already known
    for (const auto& [connect, error] : {std::pair{";pwd=QENDPLOW", 0},
                                         {";pwd=QENDPLOW", 0},
                                         {";pwd=WRONG", 3031},
                                         {";pwd=WRONG", 3031},
                                         {";pwd=QENDPLOW", 0}}) {
        // The last round gives the right password again after two wrong ones, so a remembered
        // refusal must not stick to the file.
        SCOPED_TRACE(connect);
        EXPECT_EQ(errorOf([&] {
                      dao::Database other = dao::DBEngine::OpenDatabase(file, true, false, connect);
                      EXPECT_EQ(other.OpenRecordset("Journal", dao::dbOpenSnapshot)[0].toString(),
                                "secret words");
                  }),
                  error);
    }
}

// A hold keeps every other program out of the file across several steps,
// while this program's own opens and whole-file work go ahead under it.
TEST_F(EngineTest, HoldKeepsOtherProgramsOutUntilReleased) {
    makeKinds();
    db.Close();
    const QString file = path("TEST.MDB");
    {
        const dao::FileHold hold(file);
        // Even a shared open is refused. The temporary object ends with this statement, and its
        // child with it.
        EXPECT_FALSE(OtherProcess(file, false).opened());
        dao::Database own = dao::DBEngine::OpenDatabase(file, true);
        own.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('held')");
        own.Close();
        dao::copyDatabaseFile(file, path("COPY.MDB"));
        EXPECT_EQ(dao::DBEngine::CheckDatabase(file), dao::FileCondition::Whole);
        // The inner hold is released first, and the outer one still covers the file until the
        // block ends.
        const dao::FileHold again(file); // holds nest
    }
    EXPECT_TRUE(OtherProcess(file, false).opened());
    EXPECT_FALSE(QFileInfo::exists(dao::lockFilePath(file)));
}

// Another SQLite client holding the file for a moment, as the last one to
// close it does while it folds its journal back in: an open waits for it
// rather than failing at once as locked.
TEST_F(EngineTest, AnOpenWaitsForAnotherClientHoldingTheFileForAMoment) {
    makeKinds();
    db.Close();
    const QString file = path("TEST.MDB");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = startChild([&] {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        // The exclusive locking mode and transaction keep other connections from even reading the
        // file until the child commits and closes.
        const bool held = sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE",
                                       nullptr, nullptr, nullptr) == SQLITE_OK;
        const char c = held ? 1 : 0;
        if (write(ready[1], &c, 1) != 1)
            return false;
        // Holds on for 0.3 seconds after reporting, long enough for the parent to start its open
        // against the lock.
        usleep(300000);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return held;
    });
    char c = 0;
    // Blocks until the child has reported, so the open below cannot run before the lock is taken.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 1);
    // Zero means that both the open and the insert went through after the wait.
    EXPECT_EQ(errorOf([&] {
                  dao::Database opened = dao::DBEngine::OpenDatabase(file);
                  opened.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('after')");
              }),
              0);
    EXPECT_TRUE(waitForChild(holder));
}

// Only the engine's verdict on the pages makes a file damaged; an empty file
// counts as one. Errors that say nothing about the pages reach the caller.
TEST_F(EngineTest, CheckCallsDamagedOnlyWhatTheEngineFindsMalformed) {
    makeKinds();
    db.Close();
    const QString file = path("TEST.MDB");
    EXPECT_EQ(dao::DBEngine::CheckDatabase(file), dao::FileCondition::Whole);
    {
        OtherProcess holder(file, false);
        ASSERT_TRUE(holder.opened());
        // Being in use elsewhere says nothing about the pages, so it is raised as an error and not
        // returned as Damaged.
        EXPECT_EQ(errorOf([&] { dao::DBEngine::CheckDatabase(file); }), 3045);
    }
    writeFile(path("TEXT.MDB"), "just some text, no database at all");
    EXPECT_EQ(errorOf([&] { dao::DBEngine::CheckDatabase(path("TEXT.MDB")); }), 3343);
    writeFile(path("EMPTY.MDB"), {});
    // Check and open differ on an empty file: the check returns Damaged, while the open refuses it
    // with 3343.
    EXPECT_EQ(dao::DBEngine::CheckDatabase(path("EMPTY.MDB")), dao::FileCondition::Damaged);
    EXPECT_EQ(errorOf([&] { dao::DBEngine::OpenDatabase(path("EMPTY.MDB")); }), 3343);
    EXPECT_EQ(QFileInfo(path("EMPTY.MDB")).size(), 0); // opening it wrote nothing
    EXPECT_TRUE(QFileInfo::exists(path("EMPTY.MDB")));
}

TEST_F(EngineTest, RepairKeepsAWholeFileAndMovesADamagedOneAside) {
    makeKinds();
    // 200 rows of 500 characters make about 100000 characters of notes, so the file reaches well
    // past the stretch overwritten below.
    for (int i = 0; i < 200; ++i)
        db.Execute("INSERT INTO [KINDS] ([NAME],[NOTES]) VALUES (?, ?)",
                   {QString::number(i), QString(500, 'n')});
    db.Close();
    const QString file = path("TEST.MDB");
    dao::DBEngine::RepairDatabase(file);
    ASSERT_TRUE(QFileInfo::exists(file));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites four stretches of 4096 bytes, from byte 12288 up to 28672, and leaves the start
    // of the file with its header intact.
    f.seek(4096 * 3);
    f.write(QByteArray(4096 * 4, '\x5a'));
    f.close();
    // Raises nothing for a damaged file; the outcome shows in the file's new name, so a caller has
    // to look whether the file is still there.
    dao::DBEngine::RepairDatabase(file);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(file + ".damaged"));
    EXPECT_EQ(errorOf([&] { dao::DBEngine::RepairDatabase(file); }), 3024);
}

TEST_F(EngineTest, TransactionsCommitOrRollBackEveryOpenDatabase) {
    makeKinds();
    dao::Workspace& ws = dao::DBEngine::Workspaces(0);
    dao::Database other = ws.OpenDatabase(path("TEST.MDB"));
    // The workspace's transaction also covers db, though db was not opened through ws. The inner
    // level is rolled back and takes 'b' with it, the outer one commits 'a', and one row remains.
    ws.BeginTrans();
    db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('a')");
    ws.BeginTrans();
    db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('b')");
    ws.Rollback();
    ws.CommitTrans();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 1);
    ws.BeginTrans();
    db.Execute("DELETE FROM [KINDS]");
    ws.Rollback();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 1);
    // The levels were all closed above, so there is nothing left to commit.
    EXPECT_EQ(errorOf([&] { ws.CommitTrans(); }), 3034);
    dao::DBEngine::Idle(dao::dbRefreshCache);
    EXPECT_EQ(other.OpenRecordset("KINDS", dao::dbOpenSnapshot)["NAME"].toString(), "a");
}

// A commit the disk refuses: the engine has undone the transaction itself,
// so the rollback that follows finds nothing to undo and never replaces the
// disk's cause; the connection goes on working.
TEST_F(EngineTest, ACommitTheDiskRefusesIsToldByTheDisksOwnCause) {
    makeKinds();
    const QString file = QFileInfo(path("TEST.MDB")).absoluteFilePath();
    // The same failing work runs through each way of making a transaction, and each must tell the
    // same cause.
    const struct {
        const char* way;
        std::function<void(const std::function<void()>&)> run;
    } ways[] = {
        {"the database's transaction",
         [&](const std::function<void()>& work) {
             db.BeginTrans();
             try {
                 work();
                 db.CommitTrans();
             } catch (...) {
                 // If this raised an error of its own, that error would replace the one about to
                 // be rethrown.
                 db.Rollback();
                 throw;
             }
         }},
        {"the workspace's transaction",
         [](const std::function<void()>& work) { dao::InOneTransaction(work); }},
        {"all or nothing", [&](const std::function<void()>& work) { db.AllOrNothing(work); }},
    };
    // The limit holds for each file by itself, so it is measured from the larger of the database
    // and its journal; a missing journal counts as 0.
    const auto largest = [&] {
        return std::max(QFileInfo(file).size(), QFileInfo(file + "-wal").size());
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        try {
            // Leaves 8192 bytes of growth against 200 rows of 1000 characters, so the disk must
            // refuse somewhere along the way.
            const FileSizeLimit limit(rlim_t(largest()) + 8192);
            way.run([&] {
                for (int i = 0; i < 200; ++i)
                    db.Execute("INSERT INTO [KINDS] ([NOTES]) VALUES (?)",
                               {QString(1000, QLatin1Char('n'))});
            });
            ADD_FAILURE() << "the disk took the rows";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 3043);
            EXPECT_EQ(
                error.description().toStdString(),
                QString("Disk or network error on '" + file + "'. (File too large)").toStdString());
        }
        // None of the rows may remain, however many were accepted before the refusal.
        EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 0);
        db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('later')");
        EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 1);
        // Empties the table, so the next way starts from zero rows again.
        db.Execute("DELETE FROM [KINDS]");
    }
}

// Writes kept as if saved one by one: a refused write leaves those before it
// stored; a disk that refuses the commit keeps none and is the cause told.
TEST_F(EngineTest, KeepingEarlierWritesStoresWhatCameBeforeTheFailure) {
    makeKinds();
    bool kept = false;
    EXPECT_EQ(errorOf([&] {
                  db.KeepingEarlierWrites(
                      [&] {
                          db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('a')");
                          // NAME holds 10 characters and this text has 12, so the second insert is
                          // refused with 3163 while the first one stands.
                          db.Execute("INSERT INTO [KINDS] ([NAME]) VALUES ('far too long')");
                      },
                      kept);
              }),
              3163);
    // The error still reaches the caller; kept is how the caller learns that the earlier writes
    // were stored.
    EXPECT_TRUE(kept);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS] WHERE [NAME]='a'"), 1);

    const QString file = QFileInfo(path("TEST.MDB")).absoluteFilePath();
    const auto largest = std::max(QFileInfo(file).size(), QFileInfo(file + "-wal").size());
    try {
        const FileSizeLimit limit(rlim_t(largest) + 8192);
        db.KeepingEarlierWrites(
            [&] {
                for (int i = 0; i < 200; ++i)
                    db.Execute("INSERT INTO [KINDS] ([NOTES]) VALUES (?)",
                               {QString(1000, QLatin1Char('n'))});
            },
            kept);
        ADD_FAILURE() << "the disk took the rows";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 3043);
    }
    // kept was true from the first part, so this shows that the call sets it back when the commit
    // fails.
    EXPECT_FALSE(kept);
    // The one row is 'a' from the first part; none of the notes were stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [KINDS]"), 1);
}

} // namespace
