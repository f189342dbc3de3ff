#pragma once

// While a file is rebuilt, each of its tables waits under its saved name
// ("$$" followed by its own name) beside the new definition of the table.
// These routines tell whether a definition changed against its saved table
// and carry the saved rows into the new table.

#include "platform/dao/Database.h"
#include "platform/dao/Value.h"

#include <QString>

// The name a table waits under during a rebuild.
QString SavedTableName(const QString& tableName);

// True when the definition's fields or indexes differ from its saved table's:
// a field the saved table lacks, an index added or removed (an external
// index, another program's own, does not count), or a field or
// index whose compared properties differ (type, size, zero-length, default,
// required, validation, a declaration an earlier version of the database
// layer wrote; for an index Unique, Primary and its columns). A column of the saved table that the
// definition does not name (one a user or a later version added) is kept by the rebuild and is no
// reason for one. Field order, the letter case of names and the
// auto-increment attribute do not count.
bool TableChanged(const dao::Database& database, const dao::TableDef& definition);

// Walks b and looks each item up by name in a; true at the first that a
// lacks or, unless nameOnly, whose properties differ.
bool FieldsDiffer(const dao::NamedList<dao::Field>& a, const dao::NamedList<dao::Field>& b,
                  bool nameOnly = false);
bool IndexesDiffer(const dao::NamedList<dao::Index>& a, const dao::NamedList<dao::Index>& b,
                   bool nameOnly = false);

// A column that the new table and its saved table both have.
struct ColumnCopyRecord {
    QString Name; // as the saved table spells it
    short OldType = 0;
    short OldSize = 0;
    short NewType = 0;
    short NewSize = 0;
    bool NewAllowZeroLength = false;
};

// The definition with every column of its saved table that it does not name
// added after its own, as the saved table declares it, and the saved table's
// external indexes on columns it keeps, so that a rebuild carries those
// columns, their values and those indexes along.
dao::TableDef WithKeptColumns(const dao::TableDef& definition, const dao::TableDef& saved);

// A text that was cut: the row it stands in ("ID 12", or "row 3" in a table
// without a one-column primary key) and the value as it was.
struct CutValue {
    QString row;
    QString whole;
};

// How many values of one column did not arrive as they were.
struct ConversionCount {
    QString table;
    QString field;
    int cut = 0;                     // a text shortened to its new column
    int emptied = 0;                 // a value that became Null (no date, out of range)
    int changed = 0;                 // a value read otherwise ("abc" into a number as 0)
    std::vector<CutValue> cutValues; // the first ListedCutValues of the cut ones
};
inline constexpr std::size_t ListedCutValues = 20;
using ConversionCounts = std::vector<ConversionCount>;

// The disk or the file system refused: a full disk, a file or folder the
// user may not write, a device error. Retrying or rebuilding changes nothing.
bool IsFileError(int number);

// Copies every row of the saved table into the appended table of the same
// definition, column by column for the columns both have, converting each
// value to its new column. Auto-numbers keep their values, and the table's
// counter goes on from the saved table's, never giving a number again. A row the new
// table refuses raises the engine's error, its description naming the file,
// the table, the row and, where known, the column. Every value that was cut,
// emptied or changed is counted in counts, when given. Returns true once done.
bool CopyTableRows(const dao::Database& database, const dao::TableDef& definition,
                   ConversionCounts* counts = nullptr);

// One saved value for its new column:
// - Null stays Null (a Yes/No column stores it as False); a value of the same
//   type and size is taken unchanged;
// - into a number, the value's number (a text's leading number, a Yes/No as
//   -1 or 0, a date's day count) converted to the new type; into Yes/No the
//   texts "True", "Yes" and "-1" are True, "False", "No" and "0" False, in
//   any case;
// - into Text, the value's text cut to the column's size and trimmed; into
//   Memo, its whole text; a text longer than its column of the same size
//   (which an earlier version of the database layer let in) is cut the same
//   way, where the new table would refuse it;
// - into a column that refuses the empty text, "" becomes " ".
dao::Value ConvertColumnValue(const dao::Value& value, const ColumnCopyRecord& column);

// What the conversion of before into after did to the value.
enum class ValueLoss { None, Cut, Emptied, Changed };
ValueLoss ClassifyConversion(const dao::Value& before, const dao::Value& after,
                             const ColumnCopyRecord& column);

// The value as the given engine type, rounding whole numbers half to even;
// Null when it does not fit (out of range, no date) or the type is unknown.
dao::Value ConvertToFieldType(const dao::Value& value, int type);
