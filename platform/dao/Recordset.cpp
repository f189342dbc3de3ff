#include "platform/dao/Recordset.h"

#include "platform/dao/Database.h"

#include "platform/dao/JetPattern.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RecordsetData.h"
#include "platform/dao/Schema.h"
#include "platform/dao/SqlTokens.h"

#include "platform/vb/VbError.h"

#include <QStringEncoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace dao {
namespace {

constexpr int kNoEdit = 0;
constexpr int kEditInProgress = 1;
constexpr int kAddInProgress = 2;

bool isSelect(const QString& text) {
    return text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1Char('('));
}

// Whether the statement reads the rows of one table as they are, so each
// result row is one row of that table.
bool readsOneTable(const std::vector<SqlToken>& tokens) {
    int depth = 0;
    bool inFrom = false;
    for (const SqlToken& t : tokens) {
        if (t.isSymbol("("))
            ++depth;
        if (t.isSymbol(")"))
            --depth;
        if (depth != 0)
            continue;
        for (const char* word :
             {"DISTINCT", "GROUP", "UNION", "JOIN", "HAVING", "INTERSECT", "EXCEPT"})
            if (t.isWord(word))
                return false;
        if (t.isWord("FROM"))
            inFrom = true;
        if (t.isWord("WHERE") || t.isWord("ORDER"))
            inFrom = false;
        if (inFrom && t.isSymbol(","))
            return false;
    }
    return true;
}

// Whether the statement reads from the table itself, "FROM [table]", not
// through a view or a subquery: then its rows' ids are the table's.
bool readsFromTableItself(const std::vector<SqlToken>& tokens, const QString& table) {
    std::vector<const SqlToken*> words;
    for (const SqlToken& t : tokens)
        if (t.significant())
            words.push_back(&t);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i]->isSymbol("("))
            return false; // a subquery, or a FROM inside a column's expression
        if (words[i]->isWord("FROM")) {
            const SqlToken& name = *words[i + 1];
            const bool plainName =
                name.kind == SqlToken::Kind::Word || name.kind == SqlToken::Kind::Bracketed;
            const bool followed = i + 2 < words.size() &&
                                  (words[i + 2]->isSymbol(".") || words[i + 2]->isSymbol("("));
            return plainName && !followed && name.value().compare(table, Qt::CaseInsensitive) == 0;
        }
    }
    return false;
}

// A default value as the engine keeps it ("0", "\"abc\"", "True") as a value.
Value defaultOf(const Field& f) {
    const QString v = f.DefaultValue().trimmed();
    if (v.isEmpty())
        return f.Type() == dbBoolean ? Value(false) : Value();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return Value(v.mid(1, v.size() - 2));
    if (v.compare(u"True", Qt::CaseInsensitive) == 0)
        return Value(true);
    if (v.compare(u"False", Qt::CaseInsensitive) == 0)
        return Value(false);
    bool number = false;
    const double d = v.toDouble(&number);
    return number ? Value(d) : Value();
}

[[noreturn]] void noCurrentRecord() {
    raise(3021, describe(3021));
}

} // namespace

// ---- Opening and reading ----

RecordsetData::RecordsetData(std::shared_ptr<Connection> connection, const QString& sqlOrTable,
                             int type, int options, const Params& boundParams)
    : conn(std::move(connection)), params(boundParams) {
    QString text = sqlOrTable.trimmed();
    if (!isSelect(text)) {
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            text = text.mid(1, text.size() - 2);
        text = QStringLiteral("SELECT * FROM ") + quoteName(text);
    }
    const TranslatedSql translated = translateJetSql(text);
    sql = translated.sql;

    Connection& c = *conn;
    std::optional<TableDef> tableDef;
    int columnCount = 0;
    {
        CachedStatement probe = c.prepare(sql);
        sqlite3_stmt* s = probe.get();
        columnCount = sqlite3_column_count(s);
        if (columnCount == 0)
            raise(3129, QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', "
                                       "'PROCEDURE', 'SELECT', or 'UPDATE'."));
        const std::vector<SqlToken> tokens = tokenizeSql(sql);
        bool oneTable = readsOneTable(tokens);
        for (int i = 0; i < columnCount && oneTable; ++i) {
            const char* t = sqlite3_column_table_name(s, i);
            if (!t)
                oneTable = false;
            else if (i == 0)
                table = QString::fromUtf8(t);
            else
                oneTable = table.compare(QString::fromUtf8(t), Qt::CaseInsensitive) == 0;
        }
        if (oneTable)
            tableDef = readTableDef(c, table);
        for (int i = 0; i < columnCount; ++i) {
            Column column;
            column.utf8Name = sqlite3_column_name(s, i);
            column.name = QString::fromUtf8(column.utf8Name);
            column.type = fieldTypeOfDeclared(sqlite3_column_decltype(s, i));
            if (tableDef) {
                if (const Field* f = tableDef->Fields().find(
                        QString::fromUtf8(sqlite3_column_origin_name(s, i)))) {
                    column.field = *f;
                    column.fromTable = true;
                    column.type = f->Type();
                }
            }
            columns.push_back(column);
        }
        // An AutoNumber is the table's INTEGER PRIMARY KEY: its row id.
        if (tableDef && readsFromTableItself(tokens, table))
            for (std::size_t i = 0; i < columns.size() && rowidColumn < 0; ++i)
                if (columns[i].fromTable && columns[i].field.isAutoIncrement())
                    rowidColumn = int(i);
    }
    if (tableDef) {
        hasRowIds = true;
        if (rowidColumn < 0) {
            const qsizetype select = sql.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive);
            sql = sql.left(select + 6) + QStringLiteral(" _rowid_,") + sql.mid(select + 6);
            firstValueColumn = 1;
        }
        readOnly = type == dbOpenSnapshot || (options & dbReadOnly) != 0 || c.readOnly();
    }
    if (translated.sortByAllColumns) {
        QStringList positions;
        for (int i = 1; i <= columnCount; ++i)
            positions << QString::number(i);
        sql += QStringLiteral(" ORDER BY ") + positions.join(QLatin1Char(','));
    }
    changed.assign(columns.size(), false);
    load();
}

RecordsetData::~RecordsetData() {
    stopReading();
}

void RecordsetData::load() {
    stopReading();
    clearRows();
    addedAlongside.clear();
    rowidsAscending = true;
    Connection& c = connection();
    reader.emplace(c.prepare(sql));
    try {
        reader->bind(params);
    } catch (...) {
        stopReading();
        throw;
    }
    pos = 0;
    maxVisited = -1;
    liveVisited = 0;
    liveAddedBeyond = 0;
    editMode = kNoEdit;
    if (readTo(0))
        moveTo(0);
    if (!c.inWalMode())
        readAll();
    else if (reader)
        c.setPendingReader(this);
}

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

const RecordsetData::Row& RecordsetData::rowBesidePlaces(qsizetype i) const {
    static constexpr Row place{0, 0, 0, true, false};
    const qsizetype read = rows.size();
    if (i < read)
        return rows[i];
    return i < read + placesLeft ? place : addedPastPlaces[i - read - placesLeft];
}

Value RecordsetData::unkeptValue(int column) const {
    return columns[std::size_t(column)].type == dbBoolean ? Value(false) : Value();
}

Value RecordsetData::valueAt(qsizetype row, int column) const {
    return valueIn(rowAt(row), column);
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

[[gnu::always_inline]] inline Value RecordsetData::valueIn(const Row& r, int column) const {
    const StoredValue* kept = keptValue(r, column);
    return kept ? valueOf(*kept) : unkeptValue(column);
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

inline const RecordsetData::StoredValue* RecordsetData::keptValues(const Row& row) const {
    const std::uint32_t inChunk = row.firstValue & ((std::uint32_t{1} << valueChunkBits) - 1);
    return valueChunks[row.firstValue >> valueChunkBits].get() + inChunk;
}

void RecordsetData::newValueChunk() {
    const std::size_t room = std::bit_ceil(std::max(kValuesPerChunk, columns.size()));
    valueChunkBits = std::countr_zero(room);
    valuesNext = std::uint32_t(valueChunks.size() << valueChunkBits);
    valueChunks.push_back(std::make_unique_for_overwrite<StoredValue[]>(room));
    valuesEnd = valueChunks.back().get();
    valuesRoom = room;
}

inline bool RecordsetData::readTo(qsizetype index) {
    while (reader && rows.size() <= index)
        readRow();
    return index < rowCount();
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

void RecordsetData::readAll() {
    while (reader)
        readRow();
}

void RecordsetData::stopReading() {
    if (!reader)
        return;
    reader.reset();
    conn->dropPendingReader(this);
}

Connection& RecordsetData::connection() const {
    requireOpen();
    if (!conn->isOpen())
        raise(3420, describe(3420));
    return *conn;
}

void RecordsetData::raiseClosed() {
    raise(3420, describe(3420));
}

namespace {

// Whether the size bytes at a and b are the same: names are short, and
// compare faster in place, a word at a time, than through a call.
[[gnu::always_inline]] inline bool sameBytes(const void* a, const void* b, qsizetype size) {
    return firstDifference(static_cast<const unsigned char*>(a),
                           static_cast<const unsigned char*>(b), int(size)) == size;
}

// Whether the name is the column's, spelled as it is: compared in the name's
// own encoding, fastest for the UTF-8 and UTF-16 the names mostly come in.
[[gnu::always_inline]] inline bool spells(QAnyStringView name,
                                          const RecordsetData::Column& column) {
    return name.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>)
            return view.size() == column.utf8Name.size() &&
                   sameBytes(view.data(), column.utf8Name.constData(), view.size());
        else if constexpr (std::is_same_v<View, QStringView>)
            return view.size() == column.name.size() &&
                   sameBytes(view.utf16(), column.name.constData(), view.size() * 2);
        else
            return QAnyStringView::equal(column.name, view);
    });
}

} // namespace

inline int RecordsetData::columnIndex(QAnyStringView name) const {
    // A name asked for again from the same text, as literals in the code are,
    // is checked against the column it found before.
    const auto where = std::uintptr_t(name.data());
    AskedName& asked = askedNames[(where * 0x9E3779B97F4A7C15u) >> 60]; // spread over 16
    if (asked.text == name.data() && asked.column >= 0 &&
        spells(name, columns[std::size_t(asked.column)]))
        return asked.column;
    return searchAndRemember(name, asked);
}

int RecordsetData::searchAndRemember(QAnyStringView name, AskedName& asked) const {
    const int found = searchColumn(name);
    asked = {name.data(), found};
    return found;
}

int RecordsetData::searchColumn(QAnyStringView name) const {
    // Most names come spelled as the column is.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (spells(name, columns[i]))
            return int(i);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (QAnyStringView::compare(columns[i].name, name, Qt::CaseInsensitive) == 0)
            return int(i);
    raise(3265, describe(3265));
}

inline const RecordsetData::Row& RecordsetData::currentRowOpen() const {
    if (pos < 0 || pos >= rowCount())
        noCurrentRecord();
    const Row& row = rowAt(pos);
    if (row.deleted)
        raise(3167, QStringLiteral("Record is deleted."));
    return row;
}

[[gnu::always_inline]] inline Value RecordsetData::columnValue(int column) {
    if (editMode == kNoEdit)
        return valueIn(currentRowOpen(), column);
    return editedValue(column);
}

qsizetype RecordsetData::currentRow() const {
    requireOpen();
    currentRowOpen();
    return pos;
}

[[gnu::always_inline]] inline void RecordsetData::moveTo(qsizetype index) {
    pos = index;
    editMode = kNoEdit;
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

inline qsizetype RecordsetData::nextLive(qsizetype from, int step) {
    qsizetype i = from;
    while (i >= 0 && readTo(i) && rowAt(i).deleted)
        i += step;
    return std::clamp(i, qsizetype(-1), rowCount());
}

// The edited values go straight from the buffer, one parameter each in
// column order; returns the position after them.
int RecordsetData::bindChanged(CachedStatement& statement) const {
    int position = 1;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (changed[i])
            statement.bind(position++, buffer[i]);
    return position;
}

void RecordsetData::requireWritable() const {
    requireOpen();
    if (readOnly)
        raise(3027, describe(3027));
}

// Assignment converts as the engine does and refuses what the field cannot hold.
Value RecordsetData::convertForColumn(int index, const Value& value) const {
    const Column& column = columns[std::size_t(index)];
    if (!column.fromTable)
        raise(3164, QStringLiteral("Field cannot be updated."));
    const Field& f = column.field;
    if (value.isNull()) // a Yes/No is never Null: Null stores False
        return f.Type() == dbBoolean ? Value(false) : value;
    auto whole = [&](std::int64_t low, std::int64_t high) {
        const std::int64_t n = value.toLong();
        if (n < low || n > high)
            vberr::raiseOverflow();
        return Value(n);
    };
    try {
        switch (f.Type()) {
        case dbBoolean:
            return Value(value.toBool());
        case dbByte:
            return whole(0, 255);
        case dbInteger:
            return whole(-32768, 32767);
        case dbLong:
            return whole(INT32_MIN, INT32_MAX);
        case dbCurrency:
            return Value(value.toCurrency());
        case dbSingle:
        case dbDouble:
            return Value(value.toDouble());
        case dbDate:
            return Value(value.toDate());
        default:
            break;
        }
    } catch (const VbError& e) {
        if (e.number() == vberr::TypeMismatch)
            raise(3421, describe(3421));
        throw;
    }
    QString text = value.toString();
    if (f.Type() == dbText && text.size() > f.Size())
        raise(3163, describe(3163));
    if (text.isEmpty() && !f.AllowZeroLength())
        raise(3315, describe(3315, table + QLatin1Char('.') + f.Name()));
    return Value(std::move(text));
}

std::optional<qsizetype> RecordsetData::find(const QString& criteria, const Params& criteriaParams,
                                             qsizetype from, int step) {
    Connection& c = connection();
    const QString condition = translateJetSql(criteria).sql;
    auto inRange = [&](qsizetype i) { return i >= 0 && i < rowCount(); };
    if (hasRowIds && rowidsAscending && inRange(from))
        return findInRowidOrder(condition, criteriaParams, from, step);
    if (hasRowIds) {
        // The next rows in the recordset's order are tried first: a text
        // that most rows hold (the first letters typed in a search box) is
        // found among them without trying the condition on the whole table.
        std::vector<qsizetype> next;
        qsizetype after = from;
        for (; inRange(after) && next.size() < kRowsTriedFirst; after += step)
            if (!rowAt(after).deleted)
                next.push_back(after);
        if (next.empty())
            return std::nullopt;
        if (const auto found = findAmong(condition, criteriaParams, next))
            return found;
        if (!inRange(after))
            return std::nullopt;
        std::unordered_set<std::int64_t> matching;
        CachedStatement query = c.prepare(
            QStringLiteral("SELECT _rowid_ FROM %1 WHERE %2").arg(quoteName(table), condition));
        query.bind(criteriaParams);
        while (query.step() == SQLITE_ROW)
            matching.insert(sqlite3_column_int64(query.get(), 0));
        if (matching.empty())
            return std::nullopt;
        for (qsizetype i = after; inRange(i); i += step)
            if (!rowAt(i).deleted && matching.count(rowAt(i).rowid))
                return i;
        return std::nullopt;
    }
    // Rows of a join or of computed columns: the condition is tried row by
    // row, on the columns whose names it holds (a few more do no harm).
    std::vector<std::size_t> used;
    QStringList names;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!condition.contains(columns[k].name, Qt::CaseInsensitive))
            continue;
        used.push_back(k);
        names << QStringLiteral(":c%1 AS %2").arg(k).arg(quoteName(columns[k].name));
    }
    CachedStatement test = c.prepare(
        names.isEmpty()
            ? QStringLiteral("SELECT (%1)").arg(condition)
            : QStringLiteral("SELECT (%1) FROM (SELECT %2)").arg(condition, names.join(u',')));
    // The columns' parameter numbers, looked up once for all rows.
    std::vector<int> columnParams;
    for (std::size_t k : used)
        columnParams.push_back(sqlite3_bind_parameter_index(
            test.get(), QStringLiteral(":c%1").arg(k).toUtf8().constData()));
    for (qsizetype i = from; inRange(i); i += step) {
        if (rowAt(i).deleted)
            continue;
        sqlite3_reset(test.get());
        for (std::size_t k = 0; k < criteriaParams.size(); ++k)
            test.bind(int(k) + 1, criteriaParams[k]);
        for (std::size_t u = 0; u < used.size(); ++u)
            test.bind(columnParams[u], valueAt(i, int(used[u])));
        if (test.step() == SQLITE_ROW && sqlite3_column_int(test.get(), 0) != 0)
            return i;
    }
    return std::nullopt;
}

namespace {

// A text as a text find compares it: upper case, back-quotes as apostrophes.
void foldForFind(const char* utf8, std::size_t bytes, std::string& folded) {
    upperCaseUtf8(utf8, bytes, folded);
    std::ranges::replace(folded, '`', '\'');
}

} // namespace

std::optional<std::optional<qsizetype>>
RecordsetData::findHeldText(const TextFind& find, qsizetype from, int step) const {
    std::vector<int> searched;
    for (const QString& name : find.columns)
        searched.push_back(columnIndex(name));
    const std::string_view sought(find.sought.constData(), std::size_t(find.sought.size()));
    const std::optional<JetPattern> pattern =
        find.pattern ? std::optional(JetPattern(QString::fromUtf8(find.sought))) : std::nullopt;
    const auto holds = [&](std::string_view text) {
        if (pattern)
            return pattern->matches(QString::fromUtf8(text.data(), qsizetype(text.size())));
        return find.atStart ? text.starts_with(sought)
                            : text.find(sought) != std::string_view::npos;
    };
    std::string folded;
    for (qsizetype i = from; i >= 0 && i < rowCount(); i += step) {
        const Row& row = rowAt(i);
        if (row.deleted)
            continue;
        for (const int column : searched) {
            const StoredValue* kept = keptValue(row, column);
            if (!kept && columns[std::size_t(column)].type != dbBoolean)
                continue; // Null holds no text
            if (kept && kept->kind == StoredValue::Kind::Utf8Text) {
                foldForFind(kept->utf8, kept->bytes, folded);
            } else if (kept && kept->kind == StoredValue::Kind::GivenText) {
                const QByteArray utf8 = givenTexts[kept->given].toString().toUtf8();
                foldForFind(utf8.constData(), std::size_t(utf8.size()), folded);
            } else {
                return std::nullopt; // a value SQL would read as text its own way
            }
            if (holds(folded))
                return i;
        }
    }
    return std::optional<qsizetype>();
}

// The first of the rows [first, end), whose rowids ascend, with a rowid not
// below the one given (end when none).
qsizetype RecordsetData::firstRowFrom(qsizetype first, qsizetype end, std::int64_t rowid) const {
    while (first < end) {
        const qsizetype middle = first + (end - first) / 2;
        if (rowAt(middle).rowid < rowid)
            first = middle + 1;
        else
            end = middle;
    }
    return first;
}

// The first of the rows (indexes, in the order they are tried) that meets
// the condition; their rowids go in as parameters, so the statement is the
// same for every set of rows.
std::optional<qsizetype> RecordsetData::findAmong(const QString& condition,
                                                  const Params& criteriaParams,
                                                  const std::vector<qsizetype>& tried) {
    QStringList marks(qsizetype(kRowsTriedFirst), QStringLiteral("?"));
    CachedStatement query =
        connection().prepare(QStringLiteral("SELECT _rowid_ FROM %1 WHERE (%2) AND _rowid_ IN (%3)")
                                 .arg(quoteName(table), condition, marks.join(QLatin1Char(','))));
    Params params = criteriaParams;
    for (std::size_t k = 0; k < kRowsTriedFirst; ++k) // fewer rows repeat the last
        params.push_back(Value(rowAt(tried[std::min(k, tried.size() - 1)]).rowid));
    query.bind(params);
    std::optional<std::size_t> first;
    while (query.step() == SQLITE_ROW) {
        const std::int64_t rowid = sqlite3_column_int64(query.get(), 0);
        for (std::size_t k = 0; k < tried.size() && (!first || k < *first); ++k)
            if (rowAt(tried[k]).rowid == rowid)
                first = k;
    }
    return first ? std::optional<qsizetype>(tried[*first]) : std::nullopt;
}

// Rows in rowid order: the table gives the matches among the candidates'
// rowids in the recordset's own order, so the first one it holds is found.
std::optional<qsizetype> RecordsetData::findInRowidOrder(const QString& condition,
                                                         const Params& criteriaParams,
                                                         qsizetype from, int step) {
    const qsizetype first = step > 0 ? from : 0;
    const qsizetype end = step > 0 ? rowCount() : from + 1;
    CachedStatement query = connection().prepare(
        QStringLiteral("SELECT _rowid_ FROM ") + quoteName(table) + QStringLiteral(" WHERE (") +
        condition + QStringLiteral(") AND _rowid_ BETWEEN ") + QString::number(rowAt(first).rowid) +
        QStringLiteral(" AND ") + QString::number(rowAt(end - 1).rowid) +
        QStringLiteral(" ORDER BY _rowid_") + (step > 0 ? QString() : QStringLiteral(" DESC")));
    query.bind(criteriaParams);
    while (query.step() == SQLITE_ROW) {
        const std::int64_t rowid = sqlite3_column_int64(query.get(), 0);
        const qsizetype found = firstRowFrom(first, end, rowid);
        if (found != end && rowAt(found).rowid == rowid && !rowAt(found).deleted)
            return found;
    }
    return std::nullopt;
}

// ---- Recordset ----

Recordset Database::OpenRecordset(const QString& sqlOrTable, int type, int options,
                                  const Params& params) const {
    connection();
    return Recordset(
        std::make_shared<RecordsetData>(connection_, sqlOrTable, type, options, params));
}

inline RecordsetData& Recordset::data() const {
    if (!data_ || !data_->open) [[unlikely]]
        RecordsetData::raiseClosed();
    return *data_;
}

void Recordset::MoveFirst() {
    RecordsetData& d = data();
    const qsizetype i = d.nextLive(0, 1);
    if (i >= d.rowCount())
        noCurrentRecord();
    d.moveTo(i);
}

void Recordset::MoveLast() {
    RecordsetData& d = data();
    d.readAll();
    const qsizetype i = d.nextLive(d.rowCount() - 1, -1);
    if (i < 0)
        noCurrentRecord();
    d.moveTo(i);
}

void Recordset::MoveNext() {
    RecordsetData& d = data();
    if (d.pastLast())
        noCurrentRecord();
    d.moveTo(d.nextLive(d.pos + 1, 1));
}

void Recordset::MovePrevious() {
    RecordsetData& d = data();
    if (d.beforeFirst())
        noCurrentRecord();
    d.moveTo(d.nextLive(d.pos - 1, -1));
}

bool Recordset::isEOF() const {
    return data().pastLast();
}

bool Recordset::isBOF() const {
    return data().beforeFirst();
}

int Recordset::RecordCount() const {
    const RecordsetData& d = data();
    return d.liveVisited + d.liveAddedBeyond;
}

int Recordset::FieldCount() const {
    return int(data().columns.size());
}

FieldRef Recordset::Fields(int index) const {
    RecordsetData& d = data();
    if (index < 0 || index >= int(d.columns.size()))
        raise(3265, describe(3265));
    return FieldRef(&d, index);
}

FieldRef Recordset::Fields(QAnyStringView name) const {
    RecordsetData& d = data();
    return FieldRef(&d, d.columnIndex(name));
}

Value Recordset::operator[](QAnyStringView name) const {
    RecordsetData& d = data();
    return d.columnValue(d.columnIndex(name));
}

void Recordset::AddNew() {
    RecordsetData& d = data();
    d.requireWritable();
    d.placeRowsLeftToRead(); // the new row joins the end
    if (d.newRow.empty()) {
        for (const RecordsetData::Column& c : d.columns)
            d.newRow.push_back(
                c.fromTable ? d.convertForColumn(int(&c - d.columns.data()), defaultOf(c.field))
                            : Value());
    }
    d.buffer = d.newRow;
    std::ranges::fill(d.changed, false);
    d.editMode = kAddInProgress;
}

void Recordset::Edit() {
    RecordsetData& d = data();
    d.requireWritable();
    d.buffer = d.valuesOf(d.currentRow());
    std::ranges::fill(d.changed, false);
    d.editMode = kEditInProgress;
}

void Recordset::Update() {
    RecordsetData& d = data();
    if (d.editMode == kNoEdit)
        raise(3020, describe(3020));
    Connection& c = d.connection();
    // Rows added one after the other set the same columns: their INSERT is
    // written once.
    const bool newInsert =
        d.editMode == kAddInProgress && (d.insertSql.isEmpty() || d.insertColumns != d.changed);
    QStringList names;
    if (d.editMode == kEditInProgress || newInsert)
        for (std::size_t i = 0; i < d.columns.size(); ++i)
            if (d.changed[i])
                names << quoteName(d.columns[i].field.Name());
    if (d.editMode == kAddInProgress) {
        if (newInsert) {
            d.insertSql = QStringLiteral("INSERT INTO ") + quoteName(d.table);
            if (names.isEmpty()) {
                d.insertSql += QStringLiteral(" DEFAULT VALUES");
            } else {
                d.insertSql += QStringLiteral(" (") + names.join(u',') +
                               QStringLiteral(") VALUES (?") +
                               QStringLiteral(",?").repeated(names.size() - 1) + QLatin1Char(')');
            }
            d.insertColumns = d.changed;
        }
        {
            CachedStatement insert = c.prepare(d.insertSql, d.readingAlongside());
            d.bindChanged(insert);
            insert.step();
        }
        const qsizetype index = d.rowCount(); // the added row's
        const bool atEnd = d.pos >= index;
        const std::int64_t rowid = sqlite3_last_insert_rowid(c.handle());
        d.noteAddedAlongside(rowid);
        for (std::size_t i = 0; i < d.columns.size(); ++i)
            if (!d.changed[i] && d.columns[i].field.isAutoIncrement())
                d.buffer[i] = Value(rowid);
        RecordsetData::Row added{rowid, 0, 0, false, true};
        d.keepValues(added, [&](int i) { return std::move(d.buffer[std::size_t(i)]); });
        d.appendRow(added);
        ++d.liveAddedBeyond;
        d.lastModified = index;
        if (atEnd)
            d.pos = index + 1; // still past the last row
    } else {
        if (!names.isEmpty()) {
            CachedStatement update =
                c.prepare(QStringLiteral("UPDATE %1 SET %2=? WHERE _rowid_=?")
                              .arg(quoteName(d.table), names.join(QStringLiteral("=?,"))));
            update.bind(d.bindChanged(update), Value(d.rowAt(d.pos).rowid));
            update.step();
            if (sqlite3_changes(c.handle()) == 0)
                raise(3167, QStringLiteral("Record is deleted."));
        }
        d.keepValues(d.rowToChange(d.pos),
                     [&](int i) { return std::move(d.buffer[std::size_t(i)]); });
        d.lastModified = d.pos;
    }
    d.buffer.clear();
    d.editMode = kNoEdit;
}

void Recordset::CancelUpdate() {
    RecordsetData& d = data();
    if (d.editMode == kNoEdit)
        raise(3020, describe(3020));
    d.editMode = kNoEdit;
    d.buffer.clear();
}

void Recordset::Delete() {
    RecordsetData& d = data();
    d.requireWritable();
    const qsizetype current = d.currentRow();
    {
        // Preparing reads the rows left to read, which may move them.
        CachedStatement remove = d.connection().prepare(
            QStringLiteral("DELETE FROM %1 WHERE _rowid_=?").arg(quoteName(d.table)));
        remove.bind(1, Value(d.rowAt(current).rowid));
        remove.step();
    }
    RecordsetData::Row& row = d.rowToChange(current);
    row.deleted = true;
    if (d.pos <= d.maxVisited)
        --d.liveVisited;
    else if (row.added)
        --d.liveAddedBeyond;
    d.editMode = kNoEdit;
}

int Recordset::EditMode() const {
    return data().editMode;
}

namespace {

// The first row a find tries and the way it goes.
std::pair<qsizetype, int> findStart(const RecordsetData& d, FindFrom from) {
    switch (from) {
    case FindFrom::First:
        return {0, 1};
    case FindFrom::Next:
        return {std::max(d.pos + 1, qsizetype(0)), 1};
    case FindFrom::Previous:
        return {std::min(d.pos, d.rowCount()) - 1, -1};
    case FindFrom::Last:
        break;
    }
    return {d.rowCount() - 1, -1};
}

} // namespace

void Recordset::FindFirst(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::First);
}

void Recordset::FindLast(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::Last);
}

void Recordset::FindNext(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::Next);
}

void Recordset::FindPrevious(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::Previous);
}

void Recordset::FindText(const TextFind& find, FindFrom from) {
    RecordsetData& d = data();
    d.readAll();
    const auto [first, step] = findStart(d, from);
    std::optional<std::optional<qsizetype>> found;
    if (!find.columns.isEmpty())
        found = d.findHeldText(find, first, step);
    if (!found)
        found = d.find(find.criteria, find.params, first, step);
    d.noMatch = !*found;
    if (*found)
        d.moveTo(**found);
}

bool Recordset::NoMatch() const {
    return data().noMatch;
}

Bookmark Recordset::getBookmark() const {
    const RecordsetData& d = data();
    d.currentRow();
    return d.pos;
}

void Recordset::setBookmark(Bookmark bookmark) {
    RecordsetData& d = data();
    if (bookmark < 0 || bookmark >= d.rowCount() || !d.readTo(bookmark) ||
        d.rowAt(bookmark).deleted)
        raise(3159, QStringLiteral("Not a valid bookmark."));
    d.moveTo(bookmark);
}

Bookmark Recordset::LastModified() const {
    const RecordsetData& d = data();
    if (d.lastModified < 0)
        raise(3159, QStringLiteral("Not a valid bookmark."));
    return d.lastModified;
}

void Recordset::Requery() {
    RecordsetData& d = data();
    d.lastModified = -1;
    d.load();
}

void Recordset::Close() {
    if (data_) {
        data_->stopReading();
        data_->open = false;
        data_->clearRows();
    }
}

bool Recordset::isOpen() const {
    return data_ && data_->open;
}

// ---- FieldRef ----

QString FieldRef::Name() const {
    return data_->columns[std::size_t(column_)].name;
}
int FieldRef::Type() const {
    return data_->columns[std::size_t(column_)].type;
}

int FieldRef::Size() const {
    const RecordsetData::Column& c = data_->columns[std::size_t(column_)];
    return c.fromTable ? c.field.Size() : Field(c.name, c.type).Size();
}

Value FieldRef::Value() const {
    data_->requireOpen();
    return data_->columnValue(column_);
}

std::optional<QByteArrayView> FieldRef::Utf8Text() const {
    const RecordsetData& d = *data_;
    d.requireOpen();
    if (d.editMode != kNoEdit)
        return std::nullopt;
    const RecordsetData::StoredValue* kept = d.keptValue(d.currentRowOpen(), column_);
    if (!kept || kept->kind != RecordsetData::StoredValue::Kind::Utf8Text)
        return std::nullopt;
    return QByteArrayView(kept->utf8, qsizetype(kept->bytes));
}

Value RecordsetData::editedValue(int column) {
    const Column& c = columns[std::size_t(column)];
    if (editMode == kAddInProgress && c.field.isAutoIncrement() && !changed[std::size_t(column)]) {
        // The engine numbers a new row as soon as it is begun.
        CachedStatement next = connection().prepare(
            QStringLiteral("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name=?1),0),"
                           "coalesce((SELECT max(_rowid_) FROM %1),0))+1")
                .arg(quoteName(table)));
        next.bind(1, Value(table));
        next.step();
        buffer[std::size_t(column)] = Value(std::int64_t(sqlite3_column_int64(next.get(), 0)));
        changed[std::size_t(column)] = true;
    }
    return buffer[std::size_t(column)];
}

void FieldRef::setValue(const dao::Value& value) const {
    RecordsetData& d = *data_;
    d.requireWritable();
    if (d.editMode == kNoEdit)
        raise(3020, describe(3020));
    const RecordsetData::Column& c = d.columns[std::size_t(column_)];
    if (d.editMode == kEditInProgress && c.field.isAutoIncrement())
        raise(3164, QStringLiteral("Field cannot be updated."));
    d.buffer[std::size_t(column_)] = d.convertForColumn(column_, value);
    d.changed[std::size_t(column_)] = true;
}

} // namespace dao
