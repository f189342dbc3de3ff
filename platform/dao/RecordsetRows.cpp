#include "platform/dao/RecordsetData.h"

#include "platform/vb/Currency.h"

#include <QStringConverter>
#include <QStringEncoder>

#include <algorithm>
#include <bit>
#include <cstring>

// The rows a recordset holds: each value is kept in 16 bytes, in chunks that
// never move, its texts as the file gave them.
namespace dao {

static_assert(sizeof(RecordsetData::StoredValue) == 16);
static_assert(sizeof(RecordsetData::Row) == 16);

void RecordsetData::clearRows() {
    rows.clear();
    placesLeft = 0;
    addedPastPlaces.clear();
    valueChunks.clear();
    valuesNext = 0;
    valuesEnd = nullptr;
    valuesRoom = 0;
    textChunks.clear();
    textEnd = nullptr;
    textRoom = 0;
    givenTexts.clear();
}

namespace {

// Each value goes straight to its place, not through a copy on the stack,
// which the processor would have to put together again from its parts.
void setStored(RecordsetData::StoredValue& kept, int column, RecordsetData::StoredValue::Kind kind,
               std::uint32_t bytes = 0) {
    kept.column = std::uint16_t(column);
    kept.kind = kind;
    kept.bytes = bytes;
}

} // namespace

inline bool RecordsetData::readStored(sqlite3_value* value, int storage, int column,
                                      StoredValue& kept) {
    using Kind = StoredValue::Kind;
    // The numbers of most rows are kept as readColumnUnlessText reads them,
    // without a Value between.
    switch (columns[std::size_t(column)].type) {
    case dbBoolean: // False, or the Null of an older file, reads back unkept
        if (sqlite3_value_int64(value) == 0)
            return false;
        setStored(kept, column, Kind::Boolean);
        kept.yes = true;
        return true;
    case dbLong:
    case dbInteger:
    case dbByte:
        if (storage != SQLITE_INTEGER)
            break;
        setStored(kept, column, Kind::Long);
        kept.whole = sqlite3_value_int64(value);
        return true;
    case dbCurrency:
        setStored(kept, column, Kind::Currency);
        kept.whole = ::Currency::fromDouble(sqlite3_value_double(value)).raw();
        return true;
    case dbDouble:
    case dbSingle:
        setStored(kept, column, Kind::Double);
        kept.number = sqlite3_value_double(value);
        return true;
    case dbText:
    case dbMemo:
        keepTextOf(value, column, kept);
        return true;
    default:
        break;
    }
    return readStoredOther(value, column, kept);
}

// A column of another type (a date, a whole number held as text) as
// readColumnUnlessText reads it, else as its text.
bool RecordsetData::readStoredOther(sqlite3_value* value, int column, StoredValue& kept) {
    if (std::optional<Value> read = readColumnUnlessText(value, columns[std::size_t(column)].type))
        return store(column, *std::move(read), kept);
    keepTextOf(value, column, kept);
    return true;
}

inline void RecordsetData::keepTextOf(sqlite3_value* value, int column, StoredValue& kept) {
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int bytes = sqlite3_value_bytes(value);
    setStored(kept, column, StoredValue::Kind::Utf8Text, std::uint32_t(bytes));
    kept.utf8 = keepText(text, bytes);
}

bool RecordsetData::store(int column, Value value, StoredValue& kept) {
    using Kind = StoredValue::Kind;
    switch (value.kind()) {
    case Value::Kind::Null:
        return false;
    case Value::Kind::Boolean:
        setStored(kept, column, Kind::Boolean);
        kept.yes = value.toBool();
        break;
    case Value::Kind::Long:
        setStored(kept, column, Kind::Long);
        kept.whole = value.toLong();
        break;
    case Value::Kind::Currency:
        setStored(kept, column, Kind::Currency);
        kept.whole = value.toCurrency().raw();
        break;
    case Value::Kind::Double:
        setStored(kept, column, Kind::Double);
        kept.number = value.toDouble();
        break;
    case Value::Kind::Date:
        setStored(kept, column, Kind::Date);
        kept.number = value.toDate().serial();
        break;
    case Value::Kind::Text: {
        std::uint32_t bytes = 0;
        if (const char* utf8 = keepGivenText(value.text(), bytes)) {
            setStored(kept, column, Kind::Utf8Text, bytes);
            kept.utf8 = utf8;
            break;
        }
        setStored(kept, column, Kind::GivenText);
        kept.given = givenTexts.size();
        givenTexts.push_back(std::move(value));
        break;
    }
    }
    return true;
}

Value RecordsetData::valueOf(const StoredValue& stored) const {
    using Kind = StoredValue::Kind;
    switch (stored.kind) {
    case Kind::Boolean:
        return Value(stored.yes);
    case Kind::Long:
        return Value(stored.whole);
    case Kind::Currency:
        return Value(::Currency::fromRaw(stored.whole));
    case Kind::Double:
        return Value(stored.number);
    case Kind::Date:
        return Value(VbDate(stored.number));
    case Kind::Utf8Text:
        return Value(textFromUtf8(stored.utf8, qsizetype(stored.bytes)));
    case Kind::GivenText:
        break;
    }
    return givenTexts[stored.given];
}

inline char* RecordsetData::textRoomFor(std::size_t size) {
    if (!textEnd || textRoom < size) [[unlikely]] // an empty text too needs a place to point at
        newTextChunk(size);
    return textEnd;
}

inline void RecordsetData::takeTextRoom(std::size_t size) {
    textEnd += size;
    textRoom -= size;
}

// A copy of a text of the file, kept with the recordset's rows; nullptr for
// none, so the text reads back as it came.
inline const char* RecordsetData::keepText(const char* utf8, int bytes) {
    if (!utf8)
        return nullptr;
    const auto size = std::size_t(bytes);
    char* kept = textRoomFor(size);
    std::memcpy(kept, utf8, size);
    takeTextRoom(size);
    return kept;
}

// A given text kept as UTF-8, as texts of the file are; nullptr for one kept
// as given: one that would not read back the same (a lone surrogate, a leading
// byte order mark), or a long one, which would need thrice its size of room.
const char* RecordsetData::keepGivenText(QStringView text, std::uint32_t& bytes) {
    if (text.startsWith(QChar::ByteOrderMark) || text.size() > qsizetype(kTextBytesPerChunk / 3))
        return nullptr;
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    char* kept = textRoomFor(std::size_t(encoder.requiredSpace(text.size())));
    const char* end = encoder.appendToBuffer(kept, text);
    if (encoder.hasError())
        return nullptr;
    bytes = std::uint32_t(end - kept);
    takeTextRoom(bytes);
    return kept;
}

void RecordsetData::newTextChunk(std::size_t size) {
    const std::size_t room = std::max(kTextBytesPerChunk, size);
    textChunks.push_back(std::make_unique_for_overwrite<char[]>(room));
    textEnd = textChunks.back().get();
    textRoom = room;
}

void RecordsetData::readRow() {
    int rc = SQLITE_DONE;
    try {
        rc = reader->step();
    } catch (...) {
        stopReading();
        throw;
    }
    if (rc != SQLITE_ROW) {
        stopReading();
        return;
    }
    sqlite3_stmt* s = reader->get();
    Row row{firstValueColumn == 1 ? std::int64_t(sqlite3_column_int64(s, 0)) : 0, 0, 0, false,
            false};
    keepStored(row, [&](int i, StoredValue& kept) {
        sqlite3_value* value = sqlite3_column_value(s, i + firstValueColumn);
        const int storage = sqlite3_value_type(value);
        if (storage == SQLITE_NULL) // most columns are: told apart without a call
            return false;
        const bool keptValue = readStored(value, storage, i, kept);
        if (i == rowidColumn) // an AutoNumber, an INTEGER PRIMARY KEY: kept as a Long
            row.rowid = kept.whole;
        return keptValue;
    });
    if (placesLeft == 0) {
        appendRow(row);
        return;
    }
    if (std::binary_search(addedAlongside.begin(), addedAlongside.end(), row.rowid))
        return; // a row given its id by hand can land among those left to read
    fillPlace(row);
}

void RecordsetData::fillPlace(const Row& row) {
    appendTo(rows, row);
    if (--placesLeft > 0)
        return;
    stopReading(); // the rows after the places are the ones added since
    addedAlongside.clear();
    const RowList added = std::exchange(addedPastPlaces, {});
    for (qsizetype i = 0; i < added.size(); ++i)
        appendTo(rows, added[i]);
}

const RecordsetData::Row& RecordsetData::rowBesidePlaces(qsizetype i) const {
    static constexpr Row place{0, 0, 0, true, false};
    const qsizetype read = rows.size();
    if (i < read)
        return rows[i];
    return i < read + placesLeft ? place : addedPastPlaces[i - read - placesLeft];
}

std::vector<Value> RecordsetData::valuesOf(qsizetype row) const {
    const Row& r = rowAt(row);
    std::vector<Value> values;
    values.reserve(columns.size());
    for (int column = 0; column < int(columns.size()); ++column)
        values.push_back(unkeptValue(column));
    for (int k = 0; k < r.count; ++k) {
        const StoredValue& kept = keptValues(r)[k];
        values[kept.column] = valueOf(kept);
    }
    return values;
}

void RecordsetData::newValueChunk() {
    const std::size_t room = std::bit_ceil(std::max(kValuesPerChunk, columns.size()));
    valueChunkBits = std::countr_zero(room);
    valuesNext = std::uint32_t(valueChunks.size() << valueChunkBits);
    valueChunks.push_back(std::make_unique_for_overwrite<StoredValue[]>(room));
    valuesEnd = valueChunks.back().get();
    valuesRoom = room;
}

void RecordsetData::placeRowsLeftToRead() {
    if (!reader || placesLeft > 0)
        return;
    Connection& c = connection();
    // Inside a transaction the read keeps its view of the file, and in a pass
    // over the table in rowid order the rows added come after all it has left.
    if (sqlite3_get_autocommit(c.handle()) == 0 && scansTableInRowidOrder()) {
        CachedStatement count =
            c.prepare(QStringLiteral("SELECT count(*) FROM (") + sql + QLatin1Char(')'), this);
        count.bind(params);
        count.step();
        const qsizetype left = qsizetype(sqlite3_column_int64(count.get(), 0)) - rows.size();
        if (left > 0) {
            CachedStatement last =
                c.prepare(QStringLiteral("SELECT max(_rowid_) FROM ") + quoteName(table), this);
            last.step();
            lastRowidLeft = sqlite3_column_int64(last.get(), 0);
            placesLeft = left;
            return;
        }
    }
    readAll();
}

void RecordsetData::noteAddedAlongside(std::int64_t rowid) {
    // A row numbered past every row left to read comes after them all.
    if (readingAlongside() && rowid <= lastRowidLeft)
        addedAlongside.insert(std::upper_bound(addedAlongside.begin(), addedAlongside.end(), rowid),
                              rowid);
}

bool RecordsetData::scansTableInRowidOrder() {
    CachedStatement plan = connection().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, this);
    QStringList steps;
    while (plan.step() == SQLITE_ROW)
        steps << plan.column(3).toString();
    return steps.size() == 1 && steps[0].startsWith(QLatin1String("SCAN ")) &&
           !steps[0].contains(QLatin1String("INDEX"));
}

} // namespace dao
