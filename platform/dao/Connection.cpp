#include "platform/dao/Connection.h"

#include "platform/dao/CipherKey.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/RecordsetData.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace dao {
namespace {

constexpr int kStatementCacheLimit = 64;
constexpr qsizetype kKeptTextBytes = 4096;

} // namespace

QString quoteName(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString quoteLiteral(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

int fieldTypeOfDeclared(const char* declaredType) {
    if (!declaredType)
        return 0;
    const QByteArray type = QByteArray(declaredType).toUpper();
    struct Entry {
        const char* prefix;
        int type;
    };
    static const Entry entries[] = {
        {"YESNO", dbBoolean},     {"BOOLEAN", dbBoolean},  {"BIT", dbBoolean},
        {"BYTE", dbByte},         {"SMALLINT", dbInteger}, {"SHORT", dbInteger},
        {"INTEGER", dbInteger},   {"LONG", dbLong},        {"INT", dbLong},
        {"CURRENCY", dbCurrency}, {"MONEY", dbCurrency},   {"SINGLE", dbSingle},
        {"REAL", dbSingle},       {"DOUBLE", dbDouble},    {"FLOAT", dbDouble},
        {"DATETIME", dbDate},     {"DATE", dbDate},        {"MEMO", dbMemo},
        {"LONGTEXT", dbMemo},     {"TEXT", dbText},        {"VARCHAR", dbText},
        {"CHAR", dbText},
    };
    for (const Entry& e : entries)
        if (type.startsWith(e.prefix))
            return e.type;
    return 0;
}

CachedStatement::CachedStatement(sqlite3* db, sqlite3_stmt* stmt, KeptStatement* kept)
    : db_(db), stmt_(stmt), kept_(kept) {
    if (kept_)
        kept_->inUse = true;
}

CachedStatement::~CachedStatement() {
    if (!stmt_)
        return; // moved away
    if (!kept_) {
        sqlite3_finalize(stmt_);
        return;
    }
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    for (KeptStatement::Text& text : kept_->texts) // the room of a long text is not kept
        if (text.room > kKeptTextBytes)
            text = {};
    kept_->inUse = false;
}

int CachedStatement::bindText(int position, QStringView text) {
    KeptStatement::Texts& texts = kept_ ? kept_->texts : ownTexts_;
    if (texts.size() < position)
        texts.resize(position);
    KeptStatement::Text& utf8 = texts[position - 1]; // what was bound there is bound again below
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype room = encoder.requiredSpace(text.size());
    if (utf8.room < room)
        utf8 = {std::make_unique_for_overwrite<char[]>(std::size_t(room)), room};
    const char* end = encoder.appendToBuffer(utf8.bytes.get(), text);
    if (encoder.hasError()) { // a lone surrogate, which toUtf8 writes as '?'
        const QByteArray replaced = text.toUtf8();
        end = std::copy(replaced.begin(), replaced.end(), utf8.bytes.get());
    }
    return sqlite3_bind_text(stmt_, position, utf8.bytes.get(), int(end - utf8.bytes.get()),
                             SQLITE_STATIC);
}

void CachedStatement::bind(int position, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case Value::Kind::Null:
        rc = sqlite3_bind_null(stmt_, position);
        break;
    case Value::Kind::Boolean:
    case Value::Kind::Long:
        rc = sqlite3_bind_int64(stmt_, position, value.toLong());
        break;
    case Value::Kind::Currency:
    case Value::Kind::Double:
        rc = sqlite3_bind_double(stmt_, position, value.toDouble());
        break;
    case Value::Kind::Date:
        rc = bindText(position, dateToIso(value.toDate()));
        break;
    case Value::Kind::Text:
        rc = bindText(position, value.text());
        break;
    }
    if (rc != SQLITE_OK)
        raiseSqlite(db_, rc);
}

void CachedStatement::bind(const Params& params) {
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt_))
        raiseError(daoerr::TooFewParameters, QString::number(sqlite3_bind_parameter_count(stmt_)));
    for (std::size_t i = 0; i < params.size(); ++i)
        bind(static_cast<int>(i) + 1, params[i]);
}

int CachedStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        raiseSqlite(db_, rc, QString::fromUtf8(sqlite3_sql(stmt_)));
    return rc;
}

Value CachedStatement::column(int index) const {
    return readColumn(stmt_, index, fieldTypeOfDeclared(sqlite3_column_decltype(stmt_, index)));
}

// The column is fetched once and read through its value: each sqlite3_column_*
// call costs as much again as reading the value.
Value readColumn(sqlite3_stmt* stmt, int index, int fieldType) {
    sqlite3_value* value = sqlite3_column_value(stmt, index);
    if (std::optional<Value> read = readColumnUnlessText(value, fieldType))
        return *std::move(read);
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return Value(textFromUtf8(text, sqlite3_value_bytes(value)));
}

namespace {

// Whether no byte of the size at text has its high bit set: a word at a
// time, the last word overlapping those before.
bool isAscii(const char* text, std::size_t size) {
    if (size >= 8) {
        std::uint64_t bits = wordAt<std::uint64_t>(text, size - 8);
        for (std::size_t at = 0; at + 8 < size; at += 8)
            bits |= wordAt<std::uint64_t>(text, at);
        return (bits & 0x8080808080808080u) == 0;
    }
    if (size >= 4)
        return ((wordAt<std::uint32_t>(text, 0) | wordAt<std::uint32_t>(text, size - 4)) &
                0x80808080u) == 0;
    unsigned bits = 0;
    for (std::size_t at = 0; at < size; ++at)
        bits |= static_cast<unsigned char>(text[at]);
    return (bits & 0x80u) == 0;
}

} // namespace

QString textFromUtf8(const char* utf8, qsizetype bytes) {
    // ASCII, as most texts are, reads the same as Latin-1, which widens
    // faster than UTF-8 decodes.
    if (bytes > 0 && isAscii(utf8, std::size_t(bytes)))
        return QString::fromLatin1(utf8, bytes);
    return QString::fromUtf8(utf8, bytes);
}

std::optional<Value> readColumnUnlessText(sqlite3_value* value, int fieldType) {
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL) // a Yes/No is never Null, even in a file of an earlier version
        return fieldType == dbBoolean ? Value(false) : Value();
    switch (fieldType) {
    case dbBoolean:
        return Value(sqlite3_value_int64(value) != 0);
    case dbByte:
    case dbInteger:
    case dbLong:
        if (storage == SQLITE_INTEGER)
            return Value(static_cast<std::int64_t>(sqlite3_value_int64(value)));
        break;
    case dbCurrency:
        return Value(::Currency::fromDouble(sqlite3_value_double(value)));
    case dbSingle:
    case dbDouble:
        return Value(sqlite3_value_double(value));
    case dbDate:
        if (const auto date = dateFromStored(value))
            return Value(*date);
        break;
    case dbText:
    case dbMemo:
        break;
    default:
        if (storage == SQLITE_INTEGER)
            return Value(static_cast<std::int64_t>(sqlite3_value_int64(value)));
        if (storage == SQLITE_FLOAT)
            return Value(sqlite3_value_double(value));
        break;
    }
    return std::nullopt;
}

QString passwordOf(const QString& connect) {
    for (const QString& part : connect.split(QLatin1Char(';'))) {
        if (part.trimmed().startsWith(QLatin1String("pwd="), Qt::CaseInsensitive))
            return part.trimmed().mid(4);
    }
    return {};
}

Connection::Connection(const QString& path, Locking locking, bool readOnly, const QString& password,
                       Opening opening)
    // A file whose mode forbids writing is never written, whoever opens it
    // (root too, whom the system would let write).
    : path_(path), readOnly_(readOnly || (opening == Opening::Existing && IsReadOnlyFile(path))) {
    const bool create = opening != Opening::Existing;
    const QFileInfo file(path);
    if (!file.dir().exists())
        raiseError(daoerr::InvalidPath, file.absolutePath());
    if (create && file.exists())
        raiseError(daoerr::DatabaseExists);
    if (!create && !file.isFile())
        raiseError(daoerr::FileNotFound, path);
    // SQLite would take an empty file for a new database and write one into
    // it: an empty file at a database's path is no database.
    if (!create && file.size() == 0)
        raiseError(daoerr::UnrecognizedFormat, path);
    if (locking != Locking::Held)
        lock_ = std::make_unique<LockFile>(path, locking == Locking::Exclusive
                                                     ? LockFile::Mode::Exclusive
                                                     : LockFile::Mode::Shared);
    exclusive_ = locking != Locking::Shared;
    try {
        open(password, opening);
    } catch (...) {
        if (db_)
            sqlite3_close_v2(std::exchange(db_, nullptr));
        throw;
    }
}

Connection::~Connection() {
    close();
}

bool IsReadOnlyFile(const QString& path) {
    struct stat info {};
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0 ||
           (::stat(QFile::encodeName(path).constData(), &info) == 0 && !(info.st_mode & S_IWUSR));
}

bool IsPlainDatabaseFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

namespace {

// A plain file where an encrypted one belongs is refused like a wrong
// password, but told as what it is, so nobody hunts for another password.
QString describePasswordRefusal(const QString& path) {
    if (!IsPlainDatabaseFile(path))
        return describe(daoerr::InvalidPassword);
    return QStringLiteral("The file '%1' is not encrypted, though it should be encrypted with "
                          "the database password.")
        .arg(QDir::toNativeSeparators(path));
}

void removeEmptyJournalFiles(const QString& path) {
    const QString wal = path + QStringLiteral("-wal");
    if (QFileInfo(wal).size() != 0)
        return; // changes not yet in the file: the next writer recovers them
    QFile::remove(wal);
    QFile::remove(path + QStringLiteral("-shm"));
}

} // namespace

void Connection::open(const QString& password, Opening opening) {
    const bool create = opening != Opening::Existing;
    const int flags = (readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path_).constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK)
        raiseSqlite(db_, rc);
    sqlite3_extended_result_codes(db_, 1);
    // Set before the first read: another program closing the file holds it
    // for a moment, and an open then would fail as locked at once.
    sqlite3_busy_timeout(db_, 5000);
    if (!password.isEmpty()) {
        keyText_ = cipherKeyText(path_, password);
        sqlite3_key(db_, keyText_.constData(), int(keyText_.size()));
    }
    const int check =
        sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (check == SQLITE_NOTADB && !password.isEmpty())
        raise(daoerr::InvalidPassword, describePasswordRefusal(path_));
    if (check != SQLITE_OK)
        raiseSqlite(db_, check);
    registerJetFunctions(db_);
    exec(QLatin1String(kMemoryMapPragma));
    // No other connection can have the file: SQLite keeps its locks from the
    // first statement to the close instead of taking them for every one.
    if (exclusive_)
        exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    const bool working = opening == Opening::NewWorkingFile;
    if (working)
        exec(QStringLiteral("PRAGMA synchronous=OFF"));
    if (create) // writes the header, so the new file is there at once
        exec(QStringLiteral("PRAGMA application_id=1447382093; PRAGMA user_version=%1")
                 .arg(kTextOrderVersion));
    if (!readOnly_)
        exec(working ? QStringLiteral("PRAGMA journal_mode=WAL")
                     : QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
    {
        CachedStatement mode = prepare(QStringLiteral("PRAGMA journal_mode"));
        walMode_ = mode.step() == SQLITE_ROW && mode.column(0).toString() == u"wal";
    }
    if (!create && !readOnly_)
        reindexTextsOnce();
}

void Connection::reindexTextsOnce() {
    // A damaged file is written to by nobody before its user chooses: it is
    // left as it is, for the engine's check to name.
    try {
        CachedStatement version = prepare(QStringLiteral("PRAGMA user_version"));
        if (version.step() == SQLITE_ROW && version.column(0).toLong() >= kTextOrderVersion)
            return;
        CachedStatement check = prepare(QStringLiteral("PRAGMA quick_check"));
        if (check.step() != SQLITE_ROW || check.column(0).toString() != u"ok")
            return;
    } catch (const VbError&) {
        return;
    }
    // Indexes of texts built in an earlier order would disagree with every
    // comparison now: built again, once. A file another program is writing
    // is left for the next open.
    const QByteArray sql = QStringLiteral("BEGIN IMMEDIATE; REINDEX NOCASE; REINDEX JETTEXT; "
                                          "PRAGMA user_version=%1; COMMIT")
                               .arg(kTextOrderVersion)
                               .toUtf8();
    if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK &&
        !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3* Connection::handle() const {
    if (!db_)
        raiseError(daoerr::ObjectInvalid);
    return db_;
}

void Connection::finishPendingRead() {
    if (RecordsetData* reader = std::exchange(pendingReader_, nullptr))
        reader->readAll();
}

CachedStatement Connection::prepare(const QString& sql, const RecordsetData* reading) {
    sqlite3* db = handle();
    if (pendingReader_ != reading)
        finishPendingRead();
    KeptStatement* const found = cached(sql);
    if (found && !found->inUse)
        return CachedStatement(db, found->stmt, found);
    if (cache_.size() >= kStatementCacheLimit)
        finalizeIdle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc, sql);
    if (!stmt)
        raiseError(daoerr::InvalidSqlStatement);
    if (found) // the cached one is busy further up the call
        return CachedStatement(db, stmt, nullptr);
    auto& entry = cache_[sql];
    entry = std::make_unique<KeptStatement>();
    entry->stmt = stmt;
    return CachedStatement(db, stmt, entry.get());
}

KeptStatement* Connection::cached(const QString& sql) {
    // A statement run again and again (rows added one by one) is found
    // without hashing its text.
    if (!lastFound_ || lastFound_->first != sql) {
        const auto found = cache_.find(sql);
        lastFound_ = found == cache_.end() ? nullptr : &*found;
    }
    return lastFound_ ? lastFound_->second.get() : nullptr;
}

void Connection::finalizeIdle() {
    lastFound_ = nullptr;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second->inUse) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second->stmt);
        it = cache_.erase(it);
    }
}

void Connection::exec(const QString& sql) {
    sqlite3* db = handle();
    finishPendingRead();
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc, sql);
}

void Connection::rollBack(const QString& sql) {
    if (inTransaction())
        exec(sql);
}

void Connection::rollBackAfterFailure(const QString& sql) noexcept {
    try {
        rollBack(sql);
    } catch (...) {
        // The failure on its way is the cause; closing rolls back what is left.
    }
}

void Connection::release(const QString& savepoint) {
    try {
        exec(QStringLiteral("RELEASE ") + savepoint);
    } catch (...) {
        rollBackAfterFailure(QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint));
        throw;
    }
}

void Connection::close() {
    if (!db_)
        return;
    try {
        finishPendingRead();
    } catch (const VbError&) {
        // The recordset keeps the rows it read before the error.
    }
    finalizeIdle();
    if (transactionDepth > 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    transactionDepth = 0;
    sqlite3_close_v2(std::exchange(db_, nullptr));
    // A reader cannot checkpoint, so SQLite leaves the journal files it made
    // behind; the last user of the file removes them while they hold nothing.
    if (readOnly_ && walMode_ && lock_ && lock_->takeOverIfAlone())
        removeEmptyJournalFiles(path_);
    lock_.reset();
}

} // namespace dao
