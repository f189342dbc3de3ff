#include "platform/dao/DBEngine.h"

#include "platform/dao/CipherKey.h"
#include "platform/dao/Connection.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/RecordsetData.h"

#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {
namespace {

const QStringList kCompanions{QStringLiteral("-wal"), QStringLiteral("-shm"),
                              QStringLiteral("-journal")};

// The connections the first workspace has open, for its transactions.
std::vector<std::weak_ptr<Connection>>& openConnections() {
    static std::vector<std::weak_ptr<Connection>> connections;
    return connections;
}

int& transactionLevel() {
    static int level = 0;
    return level;
}

template <class Step> void forEachOpenConnection(Step step) {
    auto& all = openConnections();
    std::erase_if(all, [](const std::weak_ptr<Connection>& w) {
        const auto c = w.lock();
        return !c || !c->isOpen();
    });
    for (const auto& w : all)
        step(*w.lock());
}

QString savepoint(int level) {
    return QStringLiteral("dao_trans_%1").arg(level);
}

// Takes a file's lock exclusively for a whole-file operation: refused while
// the file is open anywhere, which VB reports as "Permission denied".
std::unique_ptr<LockFile> lockForFileWork(const QString& path) {
    try {
        return std::make_unique<LockFile>(path, LockFile::Mode::Exclusive);
    } catch (const VbError&) {
        raise(vberr::PermissionDenied, QStringLiteral("Permission denied"), QStringLiteral("VBA"));
    }
}

void removeWithCompanions(const QString& path) {
    QFile::remove(path);
    for (const QString& suffix : kCompanions)
        QFile::remove(path + suffix);
}

} // namespace

QString damagedFilePath(const QString& path) {
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged%1").arg(n);
    return aside;
}

QString moveDamagedFileAside(const QString& path) {
    const auto lock = lockForFileWork(path);
    const QString aside = damagedFilePath(path);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        raiseFileError(errno, path);
    for (const QString& suffix : kCompanions)
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    return aside;
}

namespace {

void flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        raiseFileError(code, path);
    }
    ::close(fd);
}

// What the check (the integrity check, or the quick one, which compares no
// index with its table) finds wrong, nothing for a whole file; an error
// that stops the check itself is raised, since it says nothing about the
// file's pages.
QStringList integrityFindings(Connection& c,
                              const QString& check = QStringLiteral("integrity_check")) {
    CachedStatement statement = c.prepare(QStringLiteral("PRAGMA ") + check);
    QStringList findings;
    while (statement.step() == SQLITE_ROW)
        findings << statement.column(0).toString();
    if (findings == QStringList{QStringLiteral("ok")})
        findings.clear();
    return findings;
}

// True when every finding is an index that disagrees with its table (as
// after a change of the text order), which a reindex mends from the table;
// anything else is damage to the file's pages.
bool onlyIndexFindings(const QStringList& findings) {
    return std::all_of(findings.begin(), findings.end(), [](const QString& finding) {
        return (finding.startsWith(u"row ") && finding.contains(u" missing from index ")) ||
               finding.startsWith(u"wrong # of entries in index ") ||
               finding.startsWith(u"non-unique entry in index ");
    });
}

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        raiseError(daoerr::FileNotFound, path);
}

} // namespace

// ---- Workspace ----

Database Workspace::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                 const QString& connect) {
    auto connection = std::make_shared<Connection>(
        path, exclusive ? Connection::Locking::Exclusive : Connection::Locking::Shared, readOnly,
        passwordOf(connect), Connection::Opening::Existing);
    openConnections().push_back(connection);
    return Database(connection);
}

void Workspace::BeginTrans() {
    const int level = transactionLevel();
    // One connection per file takes the write lock: a second one on the same
    // file would wait for the first.
    QStringList writing;
    forEachOpenConnection([&](Connection& c) {
        const QString file = QFileInfo(c.path()).canonicalFilePath();
        const bool first = !writing.contains(file);
        writing << file;
        c.exec(level > 0 ? QStringLiteral("SAVEPOINT ") + savepoint(level)
               : first   ? QStringLiteral("BEGIN IMMEDIATE")
                         : QStringLiteral("BEGIN"));
        c.transactionDepth = level + 1;
    });
    transactionLevel() = level + 1;
}

namespace {
enum class Ending { Commit, Rollback };

// Ends the innermost transaction on every connection that took part in it.
void endTransaction(Ending ending) {
    const int level = transactionLevel();
    if (level == 0)
        raiseError(daoerr::NoTransaction);
    forEachOpenConnection([&](Connection& c) {
        if (c.transactionDepth != level)
            return;
        if (ending == Ending::Commit)
            c.exec(level == 1 ? QStringLiteral("COMMIT")
                              : QStringLiteral("RELEASE ") + savepoint(level - 1));
        else
            c.rollBack(
                level == 1
                    ? QStringLiteral("ROLLBACK")
                    : QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint(level - 1)));
        c.transactionDepth = level - 1;
    });
    transactionLevel() = level - 1;
}
} // namespace

void Workspace::CommitTrans() {
    endTransaction(Ending::Commit);
}

// A connection whose transaction the engine ended on a failure has nothing
// left to undo.
void Workspace::Rollback() {
    endTransaction(Ending::Rollback);
}

// ---- DBEngine ----

Workspace& DBEngine::Workspaces(int index) {
    if (index != 0)
        raiseError(daoerr::ItemNotFound);
    static Workspace workspace;
    return workspace;
}

Database DBEngine::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                const QString& connect) {
    return Workspaces(0).OpenDatabase(path, exclusive, readOnly, connect);
}

Database DBEngine::CreateDatabase(const QString& path, const QString& locale, int) {
    return createFile(path, locale, false);
}

Database DBEngine::CreateWorkingDatabase(const QString& path, const QString& locale) {
    return createFile(path, locale, true);
}

Database DBEngine::createFile(const QString& path, const QString& locale, bool working) {
    auto connection = std::make_shared<Connection>(
        path, working ? Connection::Locking::Exclusive : Connection::Locking::Shared, false,
        passwordOf(locale),
        working ? Connection::Opening::NewWorkingFile : Connection::Opening::NewFile);
    openConnections().push_back(connection);
    return Database(connection);
}

void DBEngine::CompactDatabase(const QString& source, const QString& target, const QString& locale,
                               int, const QString& connect) {
    requireFile(source);
    if (QFileInfo::exists(target))
        raiseError(daoerr::DatabaseExists);
    const QString password = passwordOf(connect);
    const QString targetPassword = passwordOf(locale).isEmpty() ? password : passwordOf(locale);
    const QString targetKey = targetPassword.isEmpty()
                                  ? targetPassword
                                  : QString::fromLatin1(cipherKeyText(target, targetPassword));
    Connection from(source, Connection::Locking::Exclusive, false, password,
                    Connection::Opening::Existing);
    try {
        from.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QFile empty(target); // attaching creates no file
        if (!empty.open(QIODevice::NewOnly))
            raiseError(daoerr::InvalidPath, target);
        empty.close();
        {
            CachedStatement attach =
                from.prepare(QStringLiteral("ATTACH DATABASE ?1 AS compacted KEY ?2"));
            attach.bind({Value(target), Value(targetKey)});
            attach.step();
        }
        // The copy is no database anyone uses until this returns, and an
        // unfinished one is removed: it is written without a journal and
        // flushed to disk once at the end, not at each of the export's steps.
        from.exec(
            QStringLiteral("PRAGMA compacted.journal_mode=OFF; PRAGMA compacted.synchronous=OFF"));
        from.exec(QStringLiteral("SELECT sqlcipher_export('compacted')"));
        from.exec(QStringLiteral("DETACH DATABASE compacted"));
        flushToDisk(target);
    } catch (...) {
        from.close();
        removeWithCompanions(target);
        throw;
    }
}

void DBEngine::BackUpDatabase(const Database& source, const QString& target) {
    Connection& from = source.connection();
    if (QFileInfo::exists(target))
        raiseError(daoerr::DatabaseExists);
    sqlite3* to = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &to,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK && !from.keyText().isEmpty())
        rc = sqlite3_key(to, from.keyText().constData(), int(from.keyText().size()));
    // As the compacted copy: written without a journal and flushed once at
    // the end, since an unfinished copy is removed, never used.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(to, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                          nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from.handle(), "main");
        if (!backup) {
            rc = sqlite3_errcode(to);
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    if (rc != SQLITE_OK) {
        try {
            if ((rc & 0xff) == SQLITE_FULL)
                raiseFileError(ENOSPC, target);
            raiseSqlite(to, rc); // another client's write lock is the file in use
        } catch (...) {
            sqlite3_close_v2(to);
            removeWithCompanions(target);
            throw;
        }
    }
    sqlite3_close_v2(to);
}

FileCondition DBEngine::CheckDatabase(const QString& path, const QString& connect) {
    requireFile(path);
    const auto lock = std::make_unique<LockFile>(path, LockFile::Mode::Exclusive);
    if (QFileInfo(path).size() == 0)
        return FileCondition::Damaged; // the engine would take it for a new, empty database
    try {
        Connection c(path, Connection::Locking::Held, false, passwordOf(connect),
                     Connection::Opening::Existing);
        QStringList findings = integrityFindings(c);
        // Damaged pages are not written before the user has chosen what
        // becomes of the file.
        if (!findings.isEmpty() && onlyIndexFindings(findings)) {
            c.exec(QStringLiteral("REINDEX"));
            findings = integrityFindings(c);
        }
        const bool whole = findings.isEmpty();
        if (whole)
            c.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return whole ? FileCondition::Whole : FileCondition::Damaged;
    } catch (const VbError& e) {
        // The engine found the pages themselves malformed. Anything else (in
        // use, a disk error, a format or password it does not know) says
        // nothing about damage and reaches the caller.
        if (e.number() == daoerr::CannotOpenDatabase && IsPlainDatabaseFile(path))
            return FileCondition::Damaged;
        throw;
    }
}

FileCondition DBEngine::ConditionOf(const Database& db) {
    try {
        // The quick check reads every page as the full one does, without
        // comparing each index with its table: a start can afford it.
        return integrityFindings(db.connection(), QStringLiteral("quick_check")).isEmpty()
                   ? FileCondition::Whole
                   : FileCondition::Damaged;
    } catch (const VbError& e) {
        if (e.number() == 3049 && IsPlainDatabaseFile(db.Name()))
            return FileCondition::Damaged;
        throw;
    }
}

void DBEngine::RepairDatabase(const QString& path, const QString& connect) {
    if (CheckDatabase(path, connect) == FileCondition::Damaged)
        moveDamagedFileAside(path);
}

void DBEngine::Idle(int) {
    // Every statement reads the file as it stands: there is no cache to drop.
}

// ---- Whole-file operations ----

namespace {

// Copies the bytes of source to a new file target that takes the source's
// permissions; a failure names the file and the system's cause.
void copyFileContents(const QString& source, const QString& target) {
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        raiseFileError(errno, source);
    struct stat info {};
    ::fstat(from, &info);
    const int to = ::open(QFile::encodeName(target).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, info.st_mode & 07777);
    if (to < 0) {
        const int error = errno;
        ::close(from);
        raiseFileError(error, target);
    }
    ::fchmod(to, info.st_mode & 07777); // the umask narrowed the mode given to open
    char buffer[1 << 16];
    int error = 0;
    QString failed;
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0) {
            error = errno;
            failed = source;
            break;
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
            if (put < 0) {
                error = errno;
                failed = target;
            }
            done += put;
        }
        if (error != 0)
            break;
    }
    ::close(from);
    if (::close(to) != 0 && error == 0) {
        error = errno;
        failed = target;
    }
    if (error != 0) {
        QFile::remove(target);
        raiseFileError(error, failed);
    }
}

} // namespace

void copyDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        raise(vberr::FileNotFound, QStringLiteral("File not found"), QStringLiteral("VBA"));
    const auto sourceLock = lockForFileWork(source);
    const auto targetLock = lockForFileWork(target);
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    copyFileContents(source, partial);
    removeWithCompanions(target);
    // An empty journal holds nothing: a copy of it would only lie beside the copy.
    if (QFileInfo(source + QStringLiteral("-wal")).size() > 0)
        copyFileContents(source + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) !=
        0) {
        const int error = errno;
        QFile::remove(partial);
        raiseFileError(error, target);
    }
}

void moveDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        raise(vberr::FileNotFound, QStringLiteral("File not found"), QStringLiteral("VBA"));
    const auto sourceLock = lockForFileWork(source);
    const auto targetLock = lockForFileWork(target);
    for (const QString& suffix : kCompanions)
        QFile::remove(target + suffix);
    if (FileCommitSeam::get().rename(QFile::encodeName(source).constData(),
                                     QFile::encodeName(target).constData()) != 0)
        raiseFileError(errno, target);
    for (const QString& suffix : kCompanions)
        if (QFileInfo::exists(source + suffix))
            QFile::rename(source + suffix, target + suffix);
}

void deleteDatabaseFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        raise(vberr::FileNotFound, QStringLiteral("File not found"), QStringLiteral("VBA"));
    const auto lock = lockForFileWork(path);
    removeWithCompanions(path);
}

} // namespace dao
