#pragma once

// Inside the database layer: the SQLite connection behind a Database, its
// statement cache, and the helpers every part of the layer shares.

#include "platform/dao/DBEngine.h"
#include "platform/dao/LockFile.h"
#include "platform/dao/Schema.h"
#include "platform/dao/Value.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace dao {

class RecordsetData;

// Raises the engine error with the given number; DBEngine::Errors lists it.
[[noreturn]] void raise(int number, const QString& description, const QString& source = {});
// Raises the error SQLite reported, under the engine's number for it.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const QString& sql = {});
// Raises the engine error with the given number (daoerr) and its own text.
[[noreturn]] void raiseError(int number, const QString& detail = {});
// The engine's description of its error numbers; detail is what the text
// names (a file, a field, an expression).
QString describe(int number, const QString& detail = {});
QString describeDateSyntaxError(const QString& expression);

// Dates are stored as ISO text, "yyyy-mm-dd" with " hh:mm:ss" when the time
// is not midnight, so they compare and sort as dates.
QString dateToIso(VbDate date);
std::optional<VbDate> dateFromIso(const QString& text);
// A date from what a column holds: ISO text, a date text in the user's
// format, or a day number.
std::optional<VbDate> dateFromStored(sqlite3_value* value);

// A statement the connection keeps prepared, with the UTF-8 of the texts
// bound to it, by position: SQLite reads them where they are, and each
// buffer is written over from use to use instead of allocated for each text.
struct KeptStatement {
    struct Text {
        std::unique_ptr<char[]> bytes;
        qsizetype room = 0;
    };
    using Texts = QVarLengthArray<Text, 4>;
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    Texts texts;
};

// A statement from the connection's cache, reset and unbound when the holder
// goes, so the next user finds it clean.
class CachedStatement {
public:
    // kept: the cache's, marked in use until the holder goes; nullptr for a
    // statement of the holder's own, finalised when it goes.
    CachedStatement(sqlite3* db, sqlite3_stmt* stmt, KeptStatement* kept);
    ~CachedStatement();
    CachedStatement(CachedStatement&& other) noexcept
        : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)),
          kept_(std::exchange(other.kept_, nullptr)), ownTexts_(std::move(other.ownTexts_)) {}
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    void bind(const Params& params);
    void bind(int position, const Value& value);
    // SQLITE_ROW or SQLITE_DONE; anything else raises.
    int step();
    // The column's value, typed by the column's declared type.
    Value column(int index) const;

private:
    int bindText(int position, QStringView text);

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    KeptStatement* kept_;
    KeptStatement::Texts ownTexts_;
};

class Connection {
public:
    // Locking::Held: the caller holds the file's lock itself.
    // The text order a file's indexes follow, kept as its user version:
    // 1 since accented letters sort beside their base letters.
    static constexpr int kTextOrderVersion = 1;

    enum class Locking { Shared, Exclusive, Held };
    // Opening::NewWorkingFile: a new file that nobody reads until its maker
    // has copied it whole to its place, where the copy is flushed once: it is
    // written without waiting for the disk.
    enum class Opening { Existing, NewFile, NewWorkingFile };
    Connection(const QString& path, Locking locking, bool readOnly, const QString& password,
               Opening opening);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    bool readOnly() const { return readOnly_; }
    // Whether the file is in WAL mode, where a statement left reading keeps
    // seeing the file as it was when it began, whatever other connections write.
    bool inWalMode() const { return walMode_; }
    sqlite3* handle() const; // 3420 once closed
    // The key SQLCipher was given for a protected file; empty for a plain one.
    const QByteArray& keyText() const { return keyText_; }

    // The recordset still reading its rows, one at a time. Any other statement
    // on the connection (and closing it) first has it read the rest, so it
    // never sees this connection's own later changes; only the rows it adds
    // itself may leave it reading (see prepare).
    void setPendingReader(RecordsetData* reader) { pendingReader_ = reader; }
    void dropPendingReader(const RecordsetData* reader) {
        if (pendingReader_ == reader)
            pendingReader_ = nullptr;
    }

    // Prepares (or takes from the cache) a statement already in SQLite's dialect.
    // reading: a recordset whose pending read the statement leaves going.
    CachedStatement prepare(const QString& sql, const RecordsetData* reading = nullptr);
    // Runs statements that need no parameters nor results.
    void exec(const QString& sql);
    void close();
    // Runs body inside a savepoint: all of it or nothing. The failure of the
    // body, or of keeping its writes, goes on to the caller.
    template <class Body> void atomically(Body body) {
        exec(QStringLiteral("SAVEPOINT dao_step"));
        try {
            body();
        } catch (...) {
            rollBackAfterFailure(QStringLiteral("ROLLBACK TO dao_step; RELEASE dao_step"));
            throw;
        }
        release(QStringLiteral("dao_step"));
    }
    // Whether a transaction is open on the connection: the engine ends one
    // itself on some failures (a full disk, a disk error), writes and all.
    bool inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }
    // Undoes what the open transaction wrote with the statement; nothing when
    // the engine has undone it already, so that the failure which made it do
    // so stays the one told.
    void rollBack(const QString& sql);
    // rollBack while a failure is on its way to the caller: a failure to undo
    // never replaces it.
    void rollBackAfterFailure(const QString& sql) noexcept;
    // Ends the savepoint keeping its writes; when that fails (the commit of an
    // outermost savepoint on a full disk), undoes them and raises the failure.
    void release(const QString& savepoint);

    int queryTimeout = 60;
    int recordsAffected = 0;
    int transactionDepth = 0;

private:
    void open(const QString& password, Opening opening);
    void reindexTextsOnce();
    void finishPendingRead();

    QString path_;
    bool readOnly_;
    bool exclusive_ = false;
    bool walMode_ = false;
    RecordsetData* pendingReader_ = nullptr;
    QByteArray keyText_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<LockFile> lock_;
    std::unordered_map<QString, std::unique_ptr<KeptStatement>> cache_;
    std::pair<const QString, std::unique_ptr<KeptStatement>>* lastFound_ = nullptr;
    KeptStatement* cached(const QString& sql); // nullptr when not in the cache
    void finalizeIdle();
};

// The engine's text comparison and SQL functions, which every connection
// registers (Functions.cpp).
void registerJetFunctions(sqlite3* db);
// Every connection reads its file through memory.
inline constexpr const char* kMemoryMapPragma = "PRAGMA mmap_size=268435456";

// A column of the current row, typed by the field type (0: as stored).
Value readColumn(sqlite3_stmt* stmt, int index, int fieldType);
// The same but for a column that reads as its text (sqlite3_value_text):
// nullopt then, the text left to the caller.
std::optional<Value> readColumnUnlessText(sqlite3_value* value, int fieldType);

// UCASE of a UTF-8 text, in upper: ASCII byte by byte, beyond it letters
// changed as Qt changes them.
void upperCaseUtf8(const char* utf8, std::size_t bytes, std::string& upper);

// A text of the file, UTF-8, as a QString (null for a null utf8).
QString textFromUtf8(const char* utf8, qsizetype bytes);

// The word at byte 'at' of bytes, wherever it lies.
template <class Word> Word wordAt(const void* bytes, std::size_t at) {
    Word word = 0;
    std::memcpy(&word, static_cast<const char*>(bytes) + at, sizeof word);
    return word;
}

// Where the words at 'at' of a and b first differ, or -1 when they do not.
template <class Word> int differenceInWord(const unsigned char* a, const unsigned char* b, int at) {
    static_assert(std::endian::native == std::endian::little);
    const Word wa = wordAt<Word>(a, std::size_t(at));
    const Word wb = wordAt<Word>(b, std::size_t(at));
    return wa == wb ? -1 : at + std::countr_zero(wa ^ wb) / 8;
}

// Where two runs of n bytes first differ, or n when they do not: eight bytes
// at a time, the last eight overlapping bytes already found equal (four and
// four below eight bytes). Inline: its callers compare short texts by the
// million.
[[gnu::always_inline]] inline int firstDifference(const unsigned char* a, const unsigned char* b,
                                                  int n) {
    if (n < 4) {
        int i = 0;
        while (i < n && a[i] == b[i])
            ++i;
        return i;
    }
    if (n < 8) {
        for (const int at : {0, n - 4})
            if (const int at4 = differenceInWord<std::uint32_t>(a, b, at); at4 >= 0)
                return at4;
        return n;
    }
    for (int at = 0;; at = std::min(at + 8, n - 8)) {
        if (const int at8 = differenceInWord<std::uint64_t>(a, b, at); at8 >= 0)
            return at8;
        if (at == n - 8)
            return n;
    }
}

// The column's field type, by its declared type in the schema (0 when the
// column is computed).
int fieldTypeOfDeclared(const char* declaredType);

// The password of a connect text ";pwd=secret" (also after a locale text).
QString passwordOf(const QString& connect);

// SQL text helpers.
QString quoteName(const QString& name);    // [name]
QString quoteLiteral(const QString& text); // 'text' with quotes doubled

} // namespace dao
