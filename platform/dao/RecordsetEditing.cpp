/*
 * Changes to a recordset are staged in one buffer, holding a value for each column, with a flag
 * beside each value that was set. AddNew fills the buffer from the defaults and Edit from the
 * current row; assignments then convert into it, and Update builds an INSERT or UPDATE from the
 * flagged columns alone. Once the table has accepted the write, the buffer's values move into the
 * rows held in memory, so later reads need no new query. The edit mode decides which write runs
 * and whether reads see the buffer or the stored row. Deleting bypasses the buffer and only marks
 * the row held.
 */
#include "platform/dao/RecordsetData.h"

#include "platform/dao/Database.h"
#include "platform/dao/ErrorNumbers.h"

#include "platform/vb/Characters.h"
#include "platform/vb/VbError.h"

#include <algorithm>

// A recordset's edits: AddNew and Edit fill a buffer of the row's values,
// Update writes the changed ones to the table and keeps them with the rows.
namespace dao {
namespace {

// A default value as the engine keeps it ("0", "\"abc\"", "True") as a value.
Value defaultOf(const Field& f) {
    const QString v = f.DefaultValue().trimmed();
    if (v.isEmpty())
        return f.Type() == dbBoolean ? Value(false) : Value();
    // The size test keeps a lone quote, which is front and back at once, from passing as a quoted
    // text.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return Value(v.mid(1, v.size() - 2));
    if (v.compare(u"True", Qt::CaseInsensitive) == 0)
        return Value(true);
    if (v.compare(u"False", Qt::CaseInsensitive) == 0)
        return Value(false);
    bool number = false;
    const double d = v.toDouble(&number);
    // Text that is none of these forms, an expression for instance, gives Null.
    return number ? Value(d) : Value();
}

} // namespace

// The edited values go straight from the buffer, one parameter each in
// column order; returns the position after them.
int RecordsetData::bindChanged(CachedStatement& statement) const {
    // SQLite numbers parameters from 1. Columns are walked in the same order as in
    // changedColumnNames, so each value meets its own name: with columns 0 and 2 changed, they
    // bind to 1 and 2, and 3 is returned.
    int position = 1;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (changed[i])
            statement.bind(position++, buffer[i]);
    return position;
}

void RecordsetData::requireWritable() const {
    requireOpen();
    if (readOnly)
        raiseError(daoerr::ReadOnly);
}

// Assignment converts as the engine does and refuses what the field cannot hold.
Value RecordsetData::convertForColumn(int index, const Value& value) const {
    const Column& column = columns[std::size_t(index)];
    if (!column.fromTable)
        raiseError(daoerr::FieldNotUpdatable);
    const Field& f = column.field;
    if (value.isNull()) // a Yes/No is never Null: Null stores False
        return f.Type() == dbBoolean ? Value(false) : value;
    auto whole = [&](std::int64_t low, std::int64_t high) {
        // The range is checked in 64 bits before the value is accepted: 300 for a Byte raises an
        // overflow rather than wrapping to 44.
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
        // Only a type mismatch becomes the engine's conversion error; others, such as the overflow
        // raised above, go on unchanged.
        if (e.number() == vberr::TypeMismatch)
            raiseError(daoerr::ConversionError);
        throw;
    }
    QString text = value.toString();
    if (f.Type() == dbText && vb::characterCount(text) > f.Size())
        raiseError(daoerr::FieldTooSmall);
    if (text.isEmpty() && !f.AllowZeroLength())
        raiseError(daoerr::ZeroLengthText, table + QLatin1Char('.') + f.Name());
    return Value(std::move(text));
}

void RecordsetData::requireEditing() const {
    if (editMode == Editing::None)
        raiseError(daoerr::NoEditInProgress);
}

void RecordsetData::beginAdd() {
    requireWritable();
    placeRowsLeftToRead(); // the new row joins the end
    if (newRow.empty()) {
        // A computed column starts as Null without conversion, which would refuse it as not
        // updatable.
        for (const Column& c : columns)
            newRow.push_back(c.fromTable
                                 ? convertForColumn(int(&c - columns.data()), defaultOf(c.field))
                                 : Value());
    }
    buffer = newRow;
    // Defaults do not count as changes, so the INSERT leaves their columns out and SQLite fills
    // them from the table's definition.
    std::ranges::fill(changed, false);
    editMode = Editing::Add;
}

void RecordsetData::beginEdit() {
    requireWritable();
    // currentRow raises when there is no live current row, before the buffer or mode is touched.
    buffer = valuesOf(currentRow());
    std::ranges::fill(changed, false);
    editMode = Editing::Edit;
}

void RecordsetData::setColumnValue(int column, const Value& value) {
    requireWritable();
    requireEditing();
    const Column& c = columns[std::size_t(column)];
    // An AutoNumber may be given a value while adding, but not on an existing row.
    if (editMode == Editing::Edit && c.field.isAutoIncrement())
        raiseError(daoerr::FieldNotUpdatable);
    // Conversion comes first: if it raises, the column keeps its earlier value and flag.
    buffer[std::size_t(column)] = convertForColumn(column, value);
    changed[std::size_t(column)] = true;
}

Value RecordsetData::editedValue(int column) {
    const Column& c = columns[std::size_t(column)];
    // The number is worked out at the first read and flagged as changed, so later reads repeat it
    // and the INSERT writes that same number. With a sequence at 7 and a highest row id of 9 it is
    // 10; in an empty table never used it is 1. Each coalesce matters because SQLite's max of
    // several arguments is Null if one of them is.
    if (editMode == Editing::Add && c.field.isAutoIncrement() && !changed[std::size_t(column)]) {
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

QStringList RecordsetData::changedColumnNames() const {
    QStringList names;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (changed[i])
            names << quoteName(columns[i].field.Name());
    return names;
}

const QString& RecordsetData::insertStatement() {
    // Rows added one after the other set the same columns: their INSERT is
    // written once.
    if (!insertSql.isEmpty() && insertColumns == changed)
        return insertSql;
    const QStringList names = changedColumnNames();
    insertSql = QStringLiteral("INSERT INTO ") + quoteName(table);
    if (names.isEmpty()) {
        insertSql += QStringLiteral(" DEFAULT VALUES");
    } else {
        insertSql += QStringLiteral(" (") + names.join(u',') + QStringLiteral(") VALUES (?") +
                     QStringLiteral(",?").repeated(names.size() - 1) + QLatin1Char(')');
    }
    insertColumns = changed;
    return insertSql;
}

void RecordsetData::insertAdded(Connection& c) {
    {
        CachedStatement insert = c.prepare(insertStatement(), readingAlongside());
        bindChanged(insert);
        insert.step();
    }
    const qsizetype index = rowCount(); // the added row's
    // Taken before the append raises the row count. With 5 rows and the position at 5, past the
    // end, the new row takes index 5 and the position moves to 6; left at 5, it would make the new
    // row current.
    const bool atEnd = pos >= index;
    const std::int64_t rowid = sqlite3_last_insert_rowid(c.handle());
    noteAddedAlongside(rowid);
    // An AutoNumber nobody read or set was numbered by SQLite during the INSERT, so the buffer
    // takes that id before its values are kept.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!changed[i] && columns[i].field.isAutoIncrement())
            buffer[i] = Value(rowid);
    Row added{rowid, 0, 0, false, true};
    keepValues(added, [&](int i) { return std::move(buffer[std::size_t(i)]); });
    appendRow(added);
    // Counted apart until navigation reaches the row, when moveTo shifts it to the visited count.
    ++liveAddedBeyond;
    lastModified = index;
    if (atEnd)
        pos = index + 1; // still past the last row
}

void RecordsetData::updateEdited(Connection& c) {
    const QStringList names = changedColumnNames();
    if (!names.isEmpty()) {
        CachedStatement update =
            c.prepare(QStringLiteral("UPDATE %1 SET %2=? WHERE _rowid_=?")
                          .arg(quoteName(table), names.join(QStringLiteral("=?,"))));
        // bindChanged returns the position after the last value, which is the row id's parameter
        // in the WHERE clause.
        update.bind(bindChanged(update), Value(rowAt(pos).rowid));
        update.step();
        // No row matched the id, so it is gone from the table; raising here leaves the values held
        // as they were.
        if (sqlite3_changes(c.handle()) == 0)
            raiseError(daoerr::RecordDeleted);
    }
    // The values go to fresh room in the chunks and the row is pointed there.
    keepValues(rowToChange(pos), [&](int i) { return std::move(buffer[std::size_t(i)]); });
    lastModified = pos;
}

void RecordsetData::update() {
    requireEditing();
    Connection& c = connection();
    if (editMode == Editing::Add)
        insertAdded(c);
    else
        updateEdited(c);
    // Reached only when the write succeeded; after a failed statement the edit stays open.
    buffer.clear();
    editMode = Editing::None;
}

void RecordsetData::cancelUpdate() {
    requireEditing();
    editMode = Editing::None;
    buffer.clear();
}

void RecordsetData::deleteCurrent() {
    requireWritable();
    const qsizetype current = currentRow();
    {
        // Preparing reads the rows left to read, which may move them.
        CachedStatement remove = connection().prepare(
            QStringLiteral("DELETE FROM %1 WHERE _rowid_=?").arg(quoteName(table)));
        remove.bind(1, Value(rowAt(current).rowid));
        remove.step();
    }
    Row& row = rowToChange(current);
    // The row stays in its place, so the indexes and bookmarks of the others hold, and reading it
    // raises the deleted error.
    row.deleted = true;
    // recordCount adds the two counters, so the row leaves the one that held it; a row read but
    // not yet visited is in neither.
    if (pos <= maxVisited)
        --liveVisited;
    else if (row.added)
        --liveAddedBeyond;
    editMode = Editing::None;
}

} // namespace dao
