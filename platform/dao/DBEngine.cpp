#include "platform/dao/DBEngine.h"

#include <functional>

#include "platform/dao/CipherKey.h"
#include "platform/dao/Connection.h"
#include "platform/dao/RecordsetData.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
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

// Moves a damaged file out of the way, companions included, under a name
// that keeps it for a person to look at.
void moveAside(const QString& path) {
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged%1").arg(n);
    QFile::rename(path, aside);
    for (const QString& suffix : kCompanions)
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
}

void flushToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        if (fd >= 0)
            ::close(fd);
        raise(3043, describe(3043));
    }
    ::close(fd);
}

bool hasPlainHeader(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

bool integrityOk(Connection& c) {
    try {
        CachedStatement check = c.prepare(QStringLiteral("PRAGMA integrity_check"));
        return check.step() == SQLITE_ROW && check.column(0).toString() == u"ok";
    } catch (const VbError&) {
        return false;
    }
}

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        raise(3024, describe(3024, path));
}

} // namespace

// ---- Workspace ----

Database Workspace::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                 const QString& connect) {
    auto connection = std::make_shared<Connection>(
        path, exclusive ? Connection::Locking::Exclusive : Connection::Locking::Shared, readOnly,
        passwordOf(connect), false);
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
// Ends the innermost transaction on every connection that took part in it;
// statementFor gives the statement for a level (1 = the outermost).
void endTransaction(const std::function<QString(int)>& statementFor) {
    const int level = transactionLevel();
    if (level == 0)
        raise(3034, QStringLiteral("You tried to commit or rollback a transaction without first "
                                   "beginning a transaction."));
    forEachOpenConnection([&](Connection& c) {
        if (c.transactionDepth != level)
            return;
        c.exec(statementFor(level));
        c.transactionDepth = level - 1;
    });
    transactionLevel() = level - 1;
}
} // namespace

void Workspace::CommitTrans() {
    endTransaction([](int level) {
        return level == 1 ? QStringLiteral("COMMIT")
                          : QStringLiteral("RELEASE ") + savepoint(level - 1);
    });
}

void Workspace::Rollback() {
    endTransaction([](int level) {
        return level == 1 ? QStringLiteral("ROLLBACK")
                          : QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint(level - 1));
    });
}

// ---- DBEngine ----

Workspace& DBEngine::Workspaces(int index) {
    if (index != 0)
        raise(3265, describe(3265));
    static Workspace workspace;
    return workspace;
}

Database DBEngine::OpenDatabase(const QString& path, bool exclusive, bool readOnly,
                                const QString& connect) {
    return Workspaces(0).OpenDatabase(path, exclusive, readOnly, connect);
}

Database DBEngine::CreateDatabase(const QString& path, const QString& locale, int) {
    auto connection = std::make_shared<Connection>(path, Connection::Locking::Shared, false,
                                                   passwordOf(locale), true);
    openConnections().push_back(connection);
    return Database(connection);
}

void DBEngine::CompactDatabase(const QString& source, const QString& target, const QString& locale,
                               int, const QString& connect) {
    requireFile(source);
    if (QFileInfo::exists(target))
        raise(3204, describe(3204));
    const QString password = passwordOf(connect);
    const QString targetPassword = passwordOf(locale).isEmpty() ? password : passwordOf(locale);
    const QString targetKey = targetPassword.isEmpty()
                                  ? targetPassword
                                  : QString::fromLatin1(cipherKeyText(target, targetPassword));
    Connection from(source, Connection::Locking::Exclusive, false, password, false);
    try {
        from.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QFile empty(target); // attaching creates no file
        if (!empty.open(QIODevice::NewOnly))
            raise(3044, describe(3044, target));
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

void DBEngine::RepairDatabase(const QString& path, const QString& connect) {
    requireFile(path);
    const auto lock = std::make_unique<LockFile>(path, LockFile::Mode::Exclusive);
    bool whole = false;
    try {
        Connection c(path, Connection::Locking::Held, false, passwordOf(connect), false);
        whole = integrityOk(c);
        if (!whole) {
            c.exec(QStringLiteral("REINDEX"));
            whole = integrityOk(c);
        }
        if (whole)
            c.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const VbError& e) {
        // A file that is no plain database may be a protected one opened
        // without its password: that is the caller's error, not damage.
        if (e.number() == 3031 || !hasPlainHeader(path))
            throw;
    }
    if (!whole)
        moveAside(path);
}

void DBEngine::Idle(int) {
    // Every statement reads the file as it stands: there is no cache to drop.
}

// ---- Whole-file operations ----

void copyDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        raise(vberr::FileNotFound, QStringLiteral("File not found"), QStringLiteral("VBA"));
    const auto sourceLock = lockForFileWork(source);
    const auto targetLock = lockForFileWork(target);
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    if (!QFile::copy(source, partial))
        raise(vberr::PermissionDenied, QStringLiteral("Permission denied"), QStringLiteral("VBA"));
    removeWithCompanions(target);
    if (QFileInfo::exists(source + QStringLiteral("-wal")))
        QFile::copy(source + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        raise(vberr::PermissionDenied, QStringLiteral("Permission denied"), QStringLiteral("VBA"));
    }
}

void moveDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        raise(vberr::FileNotFound, QStringLiteral("File not found"), QStringLiteral("VBA"));
    const auto sourceLock = lockForFileWork(source);
    const auto targetLock = lockForFileWork(target);
    for (const QString& suffix : kCompanions)
        QFile::remove(target + suffix);
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        raise(vberr::PermissionDenied, QStringLiteral("Permission denied"), QStringLiteral("VBA"));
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
