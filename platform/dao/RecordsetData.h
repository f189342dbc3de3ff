#pragma once

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dao {

// The rows of an open recordset and its editing state.
class RecordsetData {
public:
    struct Column {
        QString name;
        QByteArray utf8Name; // for names given as UTF-8, as literals in the code are
        int type = 0;        // 0: computed, not a field of a table
        Field field;         // the table's field behind the column, when there is one
        bool fromTable = false;
    };
    // A value of a row with its column, in 16 bytes. A row keeps its values
    // in column order but those it gives back without keeping them
    // (unkeptValue): most columns of a wide table are Null, or a Yes/No that
    // is False, in most rows. A text stays UTF-8 until it is asked for, read
    // from the file or given by the program; a given text that would not read
    // back the same from UTF-8 is kept as given.
    struct StoredValue {
        enum class Kind : std::uint8_t {
            Boolean,
            Long,
            Currency,
            Double,
            Date,
            Utf8Text,
            GivenText
        };
        std::uint16_t column; // a statement has at most 32 767 columns
        Kind kind;
        std::uint32_t bytes; // of a UTF-8 text
        union {
            bool yes;
            std::int64_t whole; // a Long, or a Currency's ten-thousandths
            double number;      // a Double, or a Date's serial
            const char* utf8;   // a UTF-8 text, in the text chunks
            std::size_t given;  // a given text's place in givenTexts
        };
    };
    struct Row { // in 16 bytes, made whole where it is made
        std::int64_t rowid;
        std::uint32_t firstValue; // where its values begin in the value chunks
        std::uint16_t count;      // of values kept
        bool deleted;
        bool added;
    };
    struct AskedName {
        const void* text = nullptr;
        int column = -1;
    };
    // Rows in order, in chunks that never move: adding a row copies none
    // before it, and a recordset of many rows never asks for one large block,
    // which would come as new, untouched memory each time it opens.
    class RowList {
    public:
        qsizetype size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const Row& operator[](qsizetype i) const {
            return chunks_[std::size_t(i) / kRowsPerChunk][std::size_t(i) % kRowsPerChunk];
        }
        const Row& back() const { return (*this)[size_ - 1]; }
        Row& append() { // a place for the next row, filled by the caller
            if (std::size_t(size_) % kRowsPerChunk == 0)
                chunks_.push_back(std::make_unique_for_overwrite<Row[]>(kRowsPerChunk));
            Row& next = chunks_.back()[std::size_t(size_) % kRowsPerChunk];
            ++size_;
            return next;
        }
        void clear() { // and the room
            chunks_.clear();
            size_ = 0;
        }

    private:
        static constexpr std::size_t kRowsPerChunk = 1024; // 16 KB
        std::vector<std::unique_ptr<Row[]>> chunks_;
        qsizetype size_ = 0;
    };

    RecordsetData(std::shared_ptr<Connection> connection, const QString& sqlOrTable, int type,
                  int options, const Params& params);
    ~RecordsetData();
    RecordsetData(const RecordsetData&) = delete;
    RecordsetData& operator=(const RecordsetData&) = delete;

    // ---- Opening and reading (RecordsetOpen.cpp, RecordsetRows.cpp) ----
    bool isOpen() const { return open; }
    void requireOpen() const {
        if (!open)
            raiseClosed();
    }
    [[noreturn]] static void raiseClosed();
    // Reads the rows again, back at the first.
    void requery();
    void close();
    // Reads the rows left to read: the connection asks before another
    // statement would change what a read still going on sees.
    void readAll();

    // ---- Position (RecordsetPosition.cpp) ----
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool pastLast() const { // EOF
        const qsizetype count = rowCount();
        return count == 0 || pos >= count;
    }
    bool beforeFirst() const { return rowCount() == 0 || pos < 0; } // BOF
    int recordCount() const { return liveVisited + liveAddedBeyond; }
    bool hasCurrentRecord() const;
    Bookmark bookmark() const; // 3021 / 3167
    void moveToBookmark(Bookmark bookmark);
    bool isValidBookmark(Bookmark bookmark);
    std::optional<Bookmark> lastModifiedBookmark() const {
        return lastModified < 0 ? std::nullopt : std::optional(lastModified);
    }
    bool noMatchFound() const { return noMatch; }

    // ---- Columns (RecordsetColumns.cpp) ----
    int columnCount() const { return int(columns.size()); }
    const Column& column(int index) const { return columns[std::size_t(index)]; }
    int columnIndex(QAnyStringView name) const; // 3265 when absent
    int checkedColumn(int index) const;         // the same for a position out of range
    // A column's value for FieldRef::Value: the current row's, or the row
    // being edited or added.
    Value columnValue(int column);
    Value columnValue(QAnyStringView name);
    std::optional<QByteArrayView> currentUtf8Text(int column) const;

    // ---- Editing (RecordsetEditing.cpp) ----
    Editing editing() const { return editMode; }
    void beginAdd();
    void beginEdit();
    void setColumnValue(int column, const Value& value);
    void update();
    void cancelUpdate();
    void deleteCurrent();

    // ---- Finding (RecordsetFind.cpp) ----
    void findText(const TextFind& find, FindFrom from);

private:
    // Runs the query. In WAL mode the rows are read as navigation reaches
    // them (the statement keeps seeing the file as it was when it began);
    // otherwise all at once, so no read lock stays held.
    void load();
    // Reads rows until row index is there; false when the rows end before it.
    bool readTo(qsizetype index) {
        while (reader && rows.size() <= index)
            readRow();
        return index < rowCount();
    }
    void readRow();
    void stopReading();
    void clearRows(); // and every value they keep
    // Before a row is added: reads the rows left to read, or, where the read
    // can go on past the recordset's own additions, keeps places for them.
    void placeRowsLeftToRead();
    // The row at index i: one read, a place kept for one left to read (which
    // counts as deleted until read), or one added beside the places. Without
    // places every row is in rows.
    const Row& rowAt(qsizetype i) const { return placesLeft == 0 ? rows[i] : rowBesidePlaces(i); }
    const Row& rowBesidePlaces(qsizetype i) const;
    Row& rowToChange(qsizetype i) { // one read or added: a place is never current
        return const_cast<Row&>(rowAt(i));
    }
    qsizetype rowCount() const {
        return rows.size() + (placesLeft == 0 ? 0 : placesLeft + addedPastPlaces.size());
    }
    bool scansTableInRowidOrder();
    // Notes a row added while places are kept, where the read could meet it.
    void noteAddedAlongside(std::int64_t rowid);
    // This recordset while its read goes on alongside its additions.
    const RecordsetData* readingAlongside() const { return placesLeft > 0 ? this : nullptr; }
    Connection& connection() const;
    int findColumn(QAnyStringView name) const;   // columnIndex, inline where it is defined
    int searchColumn(QAnyStringView name) const; // the same, without the names asked before
    int searchAndRemember(QAnyStringView name, AskedName& asked) const;
    qsizetype currentRow() const;      // 3021 / 3167
    const Row& currentRowOpen() const; // the same, the recordset known open
    Value valueAt(qsizetype row, int column) const { return valueIn(rowAt(row), column); }
    [[gnu::always_inline]] Value valueIn(const Row& row, int column) const {
        const StoredValue* kept = keptValue(row, column);
        return kept ? valueOf(*kept) : unkeptValue(column);
    }
    // The row's kept value of the column; nullptr for one it gives back
    // without keeping.
    const StoredValue* keptValue(const Row& row, int column) const;
    Value currentValue(int column); // columnValue, inline where it is defined
    Value editedValue(int column);
    // What a row gives back for a column it keeps no value of: Null, or
    // False for a Yes/No, which is never Null.
    Value unkeptValue(int column) const {
        return columns[std::size_t(column)].type == dbBoolean ? Value(false) : Value();
    }
    std::vector<Value> valuesOf(qsizetype row) const; // one per column
    // Keeps the row's values but their Nulls, valueOf(i) giving column i's;
    // the row points at what is kept.
    template <class ValueOf> void keepValues(Row& row, ValueOf valueOf);
    // The same with keepOf(i, kept) putting column i's in kept as a row keeps
    // it, false for a value given back without keeping it.
    template <class KeepOf> void keepStored(Row& row, KeepOf keepOf);
    // A column of the row being read that is not Null, of the storage class
    // given (SQLITE_INTEGER ...), as a row keeps it: false when the row gives
    // it back without keeping it.
    bool readStored(sqlite3_value* value, int storage, int column, StoredValue& kept);
    bool readStoredOther(sqlite3_value* value, int column, StoredValue& kept);
    void keepTextOf(sqlite3_value* value, int column, StoredValue& kept);
    bool store(int column, Value value, StoredValue& kept);
    Value valueOf(const StoredValue& stored) const;
    const char* keepText(const char* utf8, int bytes);
    const char* keepGivenText(QStringView text, std::uint32_t& bytes);
    char* textRoomFor(std::size_t size); // in the text chunks, which never move
    void newTextChunk(std::size_t size); // with room for size bytes at least
    void takeTextRoom(std::size_t size);
    const StoredValue* keptValues(const Row& row) const { // of a row that keeps some
        const std::uint32_t inChunk = row.firstValue & ((std::uint32_t{1} << valueChunkBits) - 1);
        return valueChunks[row.firstValue >> valueChunkBits].get() + inChunk;
    }
    void newValueChunk();                         // with room for a row at least
    void appendRow(const Row& row);               // after the last, places and all
    void appendTo(RowList& list, const Row& row); // noting if ids still ascend
    void fillPlace(const Row& row);               // the first place kept for an unread row
    void moveTo(qsizetype index);
    qsizetype nextLive(qsizetype from, int step); // reads ahead as needed
    void requireWritable() const;
    void requireEditing() const; // 3020 when neither an edit nor an add is begun
    int bindChanged(CachedStatement& statement) const;
    Value convertForColumn(int column, const Value& value) const;
    // Writes the row begun with beginAdd, and joins it at the end.
    void insertAdded(Connection& c);
    // Writes the changed columns of the current row.
    void updateEdited(Connection& c);
    // The INSERT of the changed columns, written again only when they differ
    // from the last add's.
    const QString& insertStatement();
    QStringList changedColumnNames() const;
    std::optional<qsizetype> find(const QString& criteria, const Params& params, qsizetype from,
                                  int step);
    // The row a text find meets first among the values held; nullopt when
    // a searched column holds other than a text or Null.
    std::optional<std::optional<qsizetype>> findHeldText(const TextFind& find, qsizetype from,
                                                         int step) const;
    static constexpr std::size_t kRowsTriedFirst = 64;
    std::optional<qsizetype> findAmong(const QString& condition, const Params& params,
                                       const std::vector<qsizetype>& tried);
    std::optional<qsizetype> findInRowidOrder(const QString& condition, const Params& params,
                                              qsizetype from, int step);
    qsizetype firstRowFrom(qsizetype first, qsizetype end, std::int64_t rowid) const;
    // The first row a find tries and the way it goes.
    std::pair<qsizetype, int> findStart(FindFrom from) const;

    std::shared_ptr<Connection> conn;
    std::optional<CachedStatement> reader; // while rows are left to read
    QString sql; // in SQLite's dialect, the row id first when rows map to a table
    Params params;
    bool readOnly = true;
    bool hasRowIds = false;
    // The column that holds each row's id (the table's AutoNumber, read
    // where the statement names the table itself), or -1 when the id is
    // read as a column of its own ahead of the others.
    int rowidColumn = -1;
    int firstValueColumn = 0; // of the statement's, where columns[0] is
    QString table;            // the one table behind the rows
    std::vector<Column> columns;
    // The names asked for, by where their text is, with the column each found
    // (columns never change): the same text asked for again is checked first
    // against that column alone.
    mutable std::array<AskedName, 16> askedNames;
    // Every column's name by its hash as spelt, made at the first name not
    // asked before.
    mutable std::vector<std::pair<std::uint64_t, int>> spelledNames;
    RowList rows;
    bool rowidsAscending = true; // each row's id above the one before
    // The places kept for rows left to read are only counted: while any are
    // left, rows holds the rows read, the places follow them by index, then
    // the rows added since, which join rows once the last place is filled.
    qsizetype placesLeft = 0;
    RowList addedPastPlaces;
    std::int64_t lastRowidLeft = 0; // the table's highest row id when the places were kept
    std::vector<std::int64_t> addedAlongside; // the rows added while places are left, up to it
    // The rows' values, row after row, in chunks that never move, each of
    // 2 ^ valueChunkBits values (1 024, or more for a row wider than that),
    // so a row finds its values by a number of 32 bits rather than a pointer.
    static constexpr std::size_t kValuesPerChunk = 1024;
    std::vector<std::unique_ptr<StoredValue[]>> valueChunks;
    int valueChunkBits = 0;
    std::uint32_t valuesNext = 0; // the number of the next value kept
    StoredValue* valuesEnd = nullptr;
    std::size_t valuesRoom = 0;
    // The texts of the file the rows keep, in chunks that never move.
    static constexpr std::size_t kTextBytesPerChunk = 16384;
    std::vector<std::unique_ptr<char[]>> textChunks;
    char* textEnd = nullptr;
    std::size_t textRoom = 0;
    std::deque<Value> givenTexts;
    qsizetype pos = -1;
    qsizetype maxVisited = -1;
    int liveVisited = 0;
    int liveAddedBeyond = 0;
    Editing editMode = Editing::None;
    std::vector<Value> buffer;
    std::vector<Value> newRow; // a new row's defaults, worked out at the first AddNew
    // The last INSERT written, and the columns it sets. A flag a byte, not a
    // bit: the two are compared on every add.
    QString insertSql;
    std::vector<char> insertColumns;
    std::vector<char> changed; // a flag a column, since the recordset opened
    bool noMatch = false;
    Bookmark lastModified = -1;
    bool open = true;
};

template <class KeepOf> void RecordsetData::keepStored(Row& row, KeepOf keepOf) {
    const int width = int(columns.size());
    if (valuesRoom < std::size_t(width)) [[unlikely]]
        newValueChunk();
    StoredValue* const first = valuesEnd;
    StoredValue* kept = first;
    for (int i = 0; i < width; ++i)
        if (keepOf(i, *kept))
            ++kept;
    row.firstValue = valuesNext;
    row.count = std::uint16_t(kept - first);
    valuesNext += std::uint32_t(kept - first);
    valuesEnd = kept;
    valuesRoom -= std::size_t(kept - first);
}

template <class ValueOf> void RecordsetData::keepValues(Row& row, ValueOf valueOf) {
    keepStored(row, [&](int i, StoredValue& kept) { return store(i, valueOf(i), kept); });
}

[[gnu::always_inline]] inline const RecordsetData::StoredValue*
RecordsetData::keptValue(const Row& r, int column) const {
    if (r.count == columns.size()) // every value kept: each column in its place
        return keptValues(r) + column;
    if (r.count == 0)
        return nullptr;
    const StoredValue* values = keptValues(r);
    const StoredValue* end = values + r.count;
    const StoredValue* found = std::lower_bound(
        values, end, column, [](const StoredValue& value, int c) { return value.column < c; });
    return found != end && found->column == column ? found : nullptr;
}

inline void RecordsetData::appendRow(const Row& row) {
    appendTo(placesLeft > 0 ? addedPastPlaces : rows, row);
}

[[gnu::always_inline]] inline void RecordsetData::appendTo(RowList& list, const Row& row) {
    rowidsAscending = rowidsAscending && (list.empty() || list.back().rowid < row.rowid);
    // Field by field: the row was just put together a field at a time, and
    // read back whole it would stall until those writes were done.
    Row& kept = list.append();
    kept.rowid = row.rowid;
    kept.firstValue = row.firstValue;
    kept.count = row.count;
    kept.deleted = row.deleted;
    kept.added = row.added;
}

[[gnu::always_inline]] inline void RecordsetData::moveTo(qsizetype index) {
    pos = index;
    editMode = Editing::None;
    const qsizetype last = std::min(index, rowCount() - 1);
    for (qsizetype k = maxVisited + 1; k <= last; ++k) {
        const Row& row = rowAt(k);
        if (row.deleted)
            continue;
        ++liveVisited;
        if (row.added)
            --liveAddedBeyond;
    }
    maxVisited = std::max(maxVisited, last);
}

// Raises the engine's "No current record."
[[noreturn]] void noCurrentRecord();

} // namespace dao
