/*
 * Compares a wanted table definition with the saved table that stands beside it under a "$$" name,
 * and moves the saved rows into the new table. The comparison only answers yes or no; the copy
 * first tries one INSERT ... SELECT and turns to a row-by-row copy when a column needs converting
 * or the statement is refused. Row by row, each value is converted, then classified by what it
 * lost, then written, and the losses are tallied per column for the caller. The number counter of
 * an auto-number table is carried over last, once the rows are in.
 */
#include "shared/database/SchemaCompare.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Names are not compared here, because the caller has already paired the two fields by name.
bool fieldPropertiesDiffer(const dao::Field& x, const dao::Field& y) {
    return x.Type() != y.Type() || x.Size() != y.Size() ||
           x.AllowZeroLength() != y.AllowZeroLength() || x.DefaultValue() != y.DefaultValue() ||
           x.Required() != y.Required() || x.ValidationRule() != y.ValidationRule() ||
           x.ValidationText() != y.ValidationText() ||
           x.declarationOutdated() != y.declarationOutdated();
}

// Dates are not numbers here: ConvertColumnValue gives them a branch of their own, and
// ClassifyConversion counts a date target as lost only when it came out Null.
bool isNumberType(int type) {
    switch (type) {
    case dao::dbBoolean:
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong:
    case dao::dbCurrency:
    case dao::dbSingle:
    case dao::dbDouble:
        return true;
    default:
        return false;
    }
}

// The number a value stands for, without passing through text: a text gives
// its leading number (0 when it begins with none).
double numberOf(const dao::Value& value) {
    // "12 kg" gives 12 and "about 12" gives 0. ClassifyConversion reports both as Changed, since
    // neither text is numeric as a whole.
    if (value.kind() == dao::Value::Kind::Text)
        return vb::Val(value.toString());
    return value.toDouble();
}

// Rounds before checking the range, so for an Integer column 32767.4 becomes 32767 and fits, while
// 32767.5 becomes 32768 and comes back as Null. Halves go to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
dao::Value wholeNumber(double number, double low, double high) {
    const double rounded = std::nearbyint(number); // halves to even
    // NaN compares false with both bounds, so without the finite test it would reach the integer
    // cast, which has no defined result for it.
    if (!std::isfinite(rounded) || rounded < low || rounded > high)
        return {};
    return dao::Value(static_cast<std::int64_t>(rounded));
}

dao::Value dateOf(const dao::Value& value) {
    switch (value.kind()) {
    case dao::Value::Kind::Date:
        return value;
    case dao::Value::Kind::Text: {
        // A text that does not parse as a date gives Null, which the copy counts as Emptied.
        const auto date = vb::ParseDate(value.toString());
        return date ? dao::Value(*date) : dao::Value();
    }
    default: {
        // The upper bound is left out of the range so that times on the last day still pass:
        // 2958465.75 is 9999-12-31 at 18:00, and 2958466 would be the next day.
        const double serial = value.toDouble();
        // The engine's dates run from the year 100 to 9999.
        if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0)
            return {};
        return dao::Value(VbDate(serial));
    }
    }
}

// Cuts first and trims afterwards, so the result may be shorter than the size: "ab cd" cut to 3
// gives "ab". Leading blanks use up room before they are trimmed, and a text of blanks ends up
// empty.
QString cutText(const QString& text, int size) {
    return text.left(size).trimmed();
}

bool isTextType(int type) {
    return type == dao::dbText || type == dao::dbMemo;
}

// The words a Yes/No value is written as, in any case; nullopt for others.
std::optional<bool> yesNoWord(const QString& text) {
    // Only these six words count. A text such as "1" or "2" gives nullopt and is then read as a
    // number by ConvertColumnValue.
    const QString word = text.trimmed();
    for (const char* yes : {"True", "Yes", "-1"})
        if (word.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* no : {"False", "No", "0"})
        if (word.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    return std::nullopt;
}

} // namespace

// The one place that forms the saved table's name; TableChanged and CopyTableRows both find the
// table through it.
QString SavedTableName(const QString& tableName) {
    return QStringLiteral("$$") + tableName;
}

// Looks in one direction only: a field of b that a lacks counts as a difference, a field that only
// a has does not. A caller that needs both directions calls it twice with the lists swapped.
bool FieldsDiffer(const dao::NamedList<dao::Field>& a, const dao::NamedList<dao::Field>& b,
                  bool nameOnly) {
    for (const dao::Field& field : b) {
        const dao::Field* match = a.find(field.Name());
        if (!match || (!nameOnly && fieldPropertiesDiffer(*match, field)))
            return true;
    }
    return false;
}

bool IndexesDiffer(const dao::NamedList<dao::Index>& a, const dao::NamedList<dao::Index>& b,
                   bool nameOnly) {
    for (const dao::Index& index : b) {
        if (index.external())
            continue; // another program's own, kept as it is
        const dao::Index* match = a.find(index.Name());
        if (!match)
            return true;
        if (nameOnly)
            continue;
        // The key columns are compared both ways round, so an index that gained a column and one
        // that lost a column are both seen.
        if (match->Unique() != index.Unique() || match->Primary() != index.Primary() ||
            FieldsDiffer(match->Fields(), index.Fields(), true) ||
            FieldsDiffer(index.Fields(), match->Fields(), true))
            return true;
    }
    return false;
}

// The argument order carries the rule. A field missing from the saved table or differing there is
// a change, but a column only the saved table has is not, as WithKeptColumns would keep it. For
// indexes, the first call finds those dropped or altered, and the second, by name only, finds
// those newly added.
bool TableChanged(const dao::Database& database, const dao::TableDef& definition) {
    const dao::TableDef saved = database.TableDefs()[SavedTableName(definition.Name())];
    return FieldsDiffer(saved.Fields(), definition.Fields()) ||
           IndexesDiffer(definition.Indexes(), saved.Indexes()) ||
           IndexesDiffer(saved.Indexes(), definition.Indexes(), true);
}

// Gives Null for whatever the type can't hold, whether out of range or raising an error in
// conversion, so one bad value does not stop the copy. Text and memo types fall to the default and
// give Null too; ConvertColumnValue handles them before it gets here.
dao::Value ConvertToFieldType(const dao::Value& value, int type) {
    if (value.isNull())
        return {};
    try {
        switch (type) {
        case dao::dbInteger:
            return wholeNumber(value.toDouble(), -32768, 32767);
        case dao::dbLong:
            return wholeNumber(value.toDouble(), std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max());
        case dao::dbByte:
            return wholeNumber(value.toDouble(), 0, 255);
        case dao::dbSingle: {
            const double d = value.toDouble();
            // Checked before the cast, because a double beyond the float range has no defined
            // float value. The way through float leaves the precision a Single column can hold.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                return {};
            return dao::Value(static_cast<double>(static_cast<float>(d)));
        }
        case dao::dbDouble:
            return dao::Value(value.toDouble());
        case dao::dbCurrency:
            return dao::Value(value.toCurrency());
        case dao::dbBoolean:
            return dao::Value(value.toDouble() != 0);
        case dao::dbDate:
            return dateOf(value);
        default:
            return {};
        }
    } catch (const VbError&) {
        return {};
    }
}

// The order of the branches matters. Yes/No words are tried before the number branch, because
// "Yes" read as a number would be 0 and so turn into False. A target type that no branch covers
// leaves the result Null.
dao::Value ConvertColumnValue(const dao::Value& value, const ColumnCopyRecord& column) {
    if (value.isNull())
        return {};
    dao::Value result;
    // An equal type and size is not enough for text: a stored text may be longer than its column,
    // and then it goes on to the branch that cuts it.
    if (column.OldType == column.NewType && column.OldSize == column.NewSize &&
        !(column.NewType == dao::dbText && value.toString().size() > column.NewSize))
        result = value;
    else if (column.NewType == dao::dbMemo)
        result = dao::Value(value.toString());
    else if (column.NewType == dao::dbText)
        result = dao::Value(cutText(value.toString(), column.NewSize));
    else if (column.OldType == column.NewType)
        result = value; // a number keeps its value whatever size the engine reports
    else if (column.NewType == dao::dbBoolean && value.kind() == dao::Value::Kind::Text &&
             yesNoWord(value.toString()))
        result = dao::Value(*yesNoWord(value.toString()));
    else if (isNumberType(column.NewType))
        result = ConvertToFieldType(dao::Value(numberOf(value)), column.NewType);
    else if (column.NewType == dao::dbDate)
        result = ConvertToFieldType(value, dao::dbDate);
    // Done after the conversion because cutting can itself produce an empty text: three blanks cut
    // to a size of 2 are trimmed to nothing. A column that refuses zero-length text gets a single
    // blank instead.
    if (isTextType(column.NewType) && !column.NewAllowZeroLength && result == dao::Value(QString()))
        result = dao::Value(QStringLiteral(" "));
    return result;
}

// Judges the loss from the value before and after conversion. The tests run from the general to
// the particular, and the later ones rely on both values being non-Null.
ValueLoss ClassifyConversion(const dao::Value& before, const dao::Value& after,
                             const ColumnCopyRecord& column) {
    if (before.isNull())
        return ValueLoss::None;
    if (after.isNull())
        return ValueLoss::Emptied;
    // Compares trimmed lengths, so losing only outer blanks is no loss. "Rose garden" cut to 4
    // leaves "Rose", 4 characters against 11, and counts as Cut.
    if (isTextType(column.NewType)) {
        const QString whole = before.toString().trimmed();
        return after.toString().trimmed().size() < whole.size() ? ValueLoss::Cut : ValueLoss::None;
    }
    // A change from one number type to another is not reported, even when it rounds: 2.5 stored as
    // 2 counts as None. Only Null, caught above, is a loss there.
    if (!isNumberType(column.NewType) || isNumberType(column.OldType))
        return ValueLoss::None;
    if (before.kind() == dao::Value::Kind::Text) {
        const QString text = before.toString();
        if (column.NewType == dao::dbBoolean && yesNoWord(text))
            return ValueLoss::None;
        if (!vb::IsNumeric(text))
            return ValueLoss::Changed;
    }
    // The text "12" into an Integer column gives 12 and is no loss, while "2.7" gives 3 and is
    // Changed. Yes/No columns are exempt because any nonzero number becomes True and could not
    // compare equal to what it was.
    return after.toDouble() == numberOf(before) || column.NewType == dao::dbBoolean
               ? ValueLoss::None
               : ValueLoss::Changed;
}

namespace {

// Pairs the columns by name, in the definition's order. A column only one side has is left out, so
// a new column gets no value from the copy. The saved spelling of the name serves for both tables.
std::vector<ColumnCopyRecord> commonColumns(const dao::TableDef& saved,
                                            const dao::TableDef& definition) {
    std::vector<ColumnCopyRecord> columns;
    for (const dao::Field& field : definition.Fields()) {
        const dao::Field* old = saved.Fields().find(field.Name());
        if (!old)
            continue;
        columns.push_back({old->Name(), static_cast<short>(old->Type()),
                           static_cast<short>(old->Size()), static_cast<short>(field.Type()),
                           static_cast<short>(field.Size()), field.AllowZeroLength()});
    }
    return columns;
}

// A column whose values need no conversion at all.
bool copiesUnchanged(const ColumnCopyRecord& column) {
    // A text column that refuses zero-length text can't take the short way, since an empty text in
    // it has to become a blank in ConvertColumnValue.
    return column.OldType == column.NewType && column.OldSize == column.NewSize &&
           (!isTextType(column.NewType) || column.NewAllowZeroLength);
}

// Counts, per column, the values a row-by-row copy did not carry as they were.
class LossTally {
public:
    // The counts run parallel to the columns, so the index given to add must come from this same
    // list.
    LossTally(const QString& table, const std::vector<ColumnCopyRecord>& columns)
        : counts_(columns.size()) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            counts_[i].table = table;
            counts_[i].field = columns[i].Name;
        }
    }
    void add(std::size_t column, ValueLoss loss, const QString& row, const dao::Value& before) {
        switch (loss) {
        case ValueLoss::Cut:
            ++counts_[column].cut;
            // Only the first ListedCutValues texts are kept with their rows; the count above goes
            // on beyond that.
            if (counts_[column].cutValues.size() < ListedCutValues)
                counts_[column].cutValues.push_back({row, before.toString()});
            break;
        case ValueLoss::Emptied:
            ++counts_[column].emptied;
            break;
        case ValueLoss::Changed:
            ++counts_[column].changed;
            break;
        case ValueLoss::None:
            break;
        }
    }
    // Adds to the caller's list without clearing it, so one list can gather several tables.
    // Columns without losses are left out.
    void appendTo(ConversionCounts& all) const {
        for (const ConversionCount& count : counts_)
            if (count.cut + count.emptied + count.changed > 0)
                all.push_back(count);
    }

private:
    ConversionCounts counts_;
};

// The brackets let a name hold blanks or the "$$" prefix, or be a reserved word.
QString bracketed(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// One statement copies every row when no value needs converting; the engine
// then checks each row against the new table exactly as an added row.
void copyUnchangedColumns(const dao::Database& database, const QString& table, const QString& saved,
                          const std::vector<ColumnCopyRecord>& columns) {
    QStringList names;
    for (const ColumnCopyRecord& column : columns)
        names << bracketed(column.Name);
    // The same list serves both halves of the statement, because INSERT ... SELECT pairs columns
    // by position and not by name.
    const QString list = names.join(QLatin1Char(','));
    database.Execute(QStringLiteral("INSERT INTO ") + bracketed(table) + QStringLiteral(" (") +
                     list + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") +
                     bracketed(saved));
}

// The one column of the table's primary key, as the saved table spells it;
// empty when the key has more columns or the saved table lacks it.
QString primaryKeyColumn(const dao::TableDef& definition,
                         const std::vector<ColumnCopyRecord>& columns) {
    for (const dao::Index& index : definition.Indexes()) {
        if (!index.Primary() || index.Fields().Count() != 1)
            continue;
        // Searched among the columns being copied because the key is read from the saved rows; a
        // key column that is new in the definition has no value there to name a row by.
        for (const ColumnCopyRecord& column : columns) {
            if (column.Name.compare(index.Fields()[0].Name(), Qt::CaseInsensitive) == 0)
                return column.Name;
        }
    }
    return {};
}

// The engine's error for a row the new table refused, naming where it stands.
[[noreturn]] void raiseRefusedRow(const VbError& error, const dao::Database& database,
                                  const QString& table, const QString& row,
                                  const QString& column = {}) {
    QString place = QStringLiteral("file ") + database.Name() + QStringLiteral(", table ") + table;
    if (!column.isEmpty())
        place += QStringLiteral(", column ") + column;
    // The number and source stay those of the engine's error, so a caller can still test the
    // number. The text gains its place, for example "(file F, table T, column C, ID 17)".
    throw VbError(error.number(),
                  error.description() + QStringLiteral(" (") + place + QStringLiteral(", ") + row +
                      QLatin1Char(')'),
                  error.source());
}

// Copies the saved rows one at a time. The first row the new table refuses ends the copy with an
// error naming it; rows added before it are not undone here.
void copyRowByRow(const dao::Database& database, const dao::TableDef& definition,
                  const QString& saved, const std::vector<ColumnCopyRecord>& columns,
                  LossTally& tally) {
    const QString table = definition.Name();
    const QString key = primaryKeyColumn(definition, columns);
    dao::Recordset target = database.OpenRecordset(table, dao::dbOpenDynaset);
    dao::Recordset source = database.OpenRecordset(saved, dao::dbOpenSnapshot);
    auto closeBoth = [&] { runSteps({[&] { source.Close(); }, [&] { target.Close(); }}); };
    try {
        for (int position = 1; !source.isEOF(); ++position) {
            // Built before the row is written, since both the tally and an error need it: "ID 17"
            // with a single-column key, otherwise "row 3", counted from 1.
            const QString row = key.isEmpty() ? QStringLiteral("row %1").arg(position)
                                              : key + QLatin1Char(' ') + source[key].toString();
            target.AddNew();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const dao::Value before = source[columns[i].Name];
                const dao::Value after = ConvertColumnValue(before, columns[i]);
                tally.add(i, ClassifyConversion(before, after, columns[i]), row, before);
                // Two separate catches: a value refused on its own can name its column, while a
                // refusal in Update concerns the whole row and names only that.
                try {
                    target.setValue(columns[i].Name, after);
                } catch (const VbError& error) {
                    raiseRefusedRow(error, database, table, row, columns[i].Name);
                }
            }
            try {
                target.Update();
            } catch (const VbError& error) {
                raiseRefusedRow(error, database, table, row);
            }
            source.MoveNext();
        }
    } catch (...) {
        // Both recordsets are closed on this way out as well, before the error goes on to the
        // caller.
        closeBoth();
        throw;
    }
    closeBoth();
}

// The new table numbers on from the highest number the saved one ever gave,
// so that a number whose row was deleted is never given again. Table names
// match ignoring case, as everywhere in the file.
void carryCounter(const dao::Database& database, const QString& table, const QString& saved) {
    // Looks at both names and takes the higher number. If the saved table once gave 12 and that
    // row was deleted, the copied rows may bring the new table only to 11; the result is 12, so
    // the next row gets 13. Null means neither table has a counter yet.
    const dao::Value highest =
        database.OpenRecordset(QStringLiteral("SELECT MAX(seq) FROM sqlite_sequence WHERE "
                                              "lower(name) IN (lower(?), lower(?))"),
                               dao::dbOpenSnapshot, {table, saved})[0];
    if (highest.isNull())
        return;
    // Deleting first leaves one counter row for the table, whether or not the copy had already
    // made one.
    database.Execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE lower(name) = lower(?)"),
                     {table});
    database.Execute(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                     {table, highest});
}

} // namespace

// Where both have a field of the same name, the definition's wins. The saved table's extra fields
// go to the end, so the definition's own order stands.
dao::TableDef WithKeptColumns(const dao::TableDef& definition, const dao::TableDef& saved) {
    dao::TableDef extended = definition;
    for (const dao::Field& field : saved.Fields()) {
        if (definition.Fields().find(field.Name()))
            continue;
        dao::Field kept = field;
        // The table numbers its rows through the definition's own field.
        kept.setAttributes(field.Attributes() & ~dao::dbAutoIncrField);
        extended.Fields().Append(kept);
    }
    // Runs after the fields are added, because an outside index may rest on a column that has only
    // just been kept. An index name the definition already uses is not added again.
    for (const dao::Index& index : saved.Indexes()) {
        const bool columnsKept =
            std::all_of(index.Fields().begin(), index.Fields().end(),
                        [&](const dao::Field& f) { return extended.Fields().find(f.Name()); });
        if (index.external() && columnsKept && !extended.Indexes().find(index.Name()))
            extended.Indexes().Append(index);
    }
    return extended;
}

// Errors that concern the file or disk rather than a single row's contents; CopyTableRows passes
// them on instead of trying again.
bool IsFileError(int number) {
    return number == 61 || number == 75 || number == 57 || number == daoerr::DiskFull ||
           number == daoerr::DiskError || number == daoerr::ReadOnly;
}

// Failure comes as a VbError and not as a return value. The counts pointer may be null when the
// caller doesn't want the losses, and it receives nothing if the copy throws.
bool CopyTableRows(const dao::Database& database, const dao::TableDef& definition,
                   ConversionCounts* counts) {
    const QString saved = SavedTableName(definition.Name());
    const std::vector<ColumnCopyRecord> columns =
        commonColumns(database.TableDefs()[saved], definition);
    // Without a common column there is no value to carry, and the statement's column list would be
    // empty.
    if (columns.empty())
        return true;
    // A row the engine refuses in the one statement (a text longer than its
    // column, which an earlier version let in) is met again row by row,
    // where it is cut or named.
    bool copiedWhole = false;
    if (std::all_of(columns.begin(), columns.end(), copiesUnchanged)) {
        // SQLite takes back the rows of a statement it refuses, so the row-by-row copy below does
        // not meet half of them already there.
        try {
            copyUnchangedColumns(database, definition.Name(), saved, columns);
            copiedWhole = true;
        } catch (const VbError& error) {
            // Row by row would only meet a refusing disk again, or, where
            // the engine rolled the file back, a saved table no longer there.
            if (IsFileError(error.number()))
                throw;
        }
    }
    if (!copiedWhole) {
        LossTally tally(definition.Name(), columns);
        copyRowByRow(database, definition, saved, columns, tally);
        if (counts)
            tally.appendTo(*counts);
    }
    // Has to follow the copy, since adding rows moves the new table's own counter.
    if (std::any_of(definition.Fields().begin(), definition.Fields().end(),
                    [](const dao::Field& f) { return f.isAutoIncrement(); }))
        carryCounter(database, definition.Name(), saved);
    return true;
}
