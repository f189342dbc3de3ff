#include "platform/dao/RecordsetData.h"

#include "platform/dao/Database.h"
#include "platform/dao/JetSql.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

// FindFirst and its kin: a text sought among the values the rows hold, or a
// condition the table's own rows are asked for.
namespace dao {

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
            if (find.atStart ? std::string_view(folded).starts_with(sought)
                             : std::string_view(folded).find(sought) != std::string_view::npos)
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

// The first row a find tries and the way it goes.
std::pair<qsizetype, int> RecordsetData::findStart(FindFrom from) const {
    switch (from) {
    case FindFrom::First:
        return {0, 1};
    case FindFrom::Next:
        return {std::max(pos + 1, qsizetype(0)), 1};
    case FindFrom::Previous:
        return {std::min(pos, rowCount()) - 1, -1};
    case FindFrom::Last:
        break;
    }
    return {rowCount() - 1, -1};
}

void RecordsetData::findText(const TextFind& find, FindFrom from) {
    readAll();
    const auto [first, step] = findStart(from);
    std::optional<std::optional<qsizetype>> found;
    if (!find.columns.isEmpty())
        found = findHeldText(find, first, step);
    if (!found)
        found = this->find(find.criteria, find.params, first, step);
    noMatch = !*found;
    if (*found)
        moveTo(**found);
}

} // namespace dao
