/*
 * Rebuilds the rows that repeat one reminder in the appointments or bills table. Both create
 * functions look up the table by kind, delete the rule rows after the row's day, ask RepeatRules
 * for dates and hand them to addCopies, which inserts a row for a date whose day the rule does not
 * hold yet. Counting and deleting build their SQL through the same helper, so the number shown and
 * the number deleted follow one condition. No transaction is opened here.
 */
#include "programs/reminder/editor/ReminderSeries.h"

#include "platform/dao/Recordset.h"
#include "programs/reminder/editor/RepeatRules.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Both names go straight into the SQL text, so they are fixed literals with their brackets, while
// the reminder's own values travel as parameters.
struct SeriesTable {
    QString table;
    QString textField;
};

// The match is exact: "A" finds a table, "a" does not.
std::optional<SeriesTable> seriesTable(const QString& kind) {
    if (kind == u"A")
        return SeriesTable{QStringLiteral("[APPOINTMENTS]"), QStringLiteral("[APPOINTMENT]")};
    if (kind == u"B")
        return SeriesTable{QStringLiteral("[BILLS]"), QStringLiteral("[BILL]")};
    return std::nullopt;
}

// The rule decides which columns existingDays compares and which copyFields fills. The two must
// agree, or a later run would not recognise the rows an earlier one made.
enum class CopyRule { EveryDays, EveryMonths, Weekday };

// The days (whole serials) on which the series already has a row of this rule.
std::set<long long> existingDays(const dao::Database& db, const SeriesTable& t,
                                 const SeriesSource& row, CopyRule rule) {
    // The marks are positional, so a parameter has to be pushed in the same order as its condition
    // is appended.
    QString sql = QStringLiteral("SELECT [DATE] FROM %1 WHERE %2 = ?").arg(t.table, t.textField);
    dao::Params params{row.text};
    switch (rule) {
    case CopyRule::EveryDays:
        sql += QStringLiteral(" AND [PeriodDays] = ?");
        params.push_back(row.periodDays);
        break;
    case CopyRule::EveryMonths:
        sql += QStringLiteral(" AND [PeriodMonth] = ?");
        params.push_back(row.periodMonths);
        break;
    case CopyRule::Weekday:
        sql += QStringLiteral(" AND [WeekNum] = ? AND [WeekDay] = ?");
        params.push_back(row.weekNum);
        params.push_back(row.weekDay);
        break;
    }
    std::set<long long> days;
    dao::Recordset rows = db.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly, params);
    for (; !rows.isEOF(); rows.MoveNext()) {
        const dao::Value value = rows[0];
        // A row without a date blocks no day. For the others the time is cut off, so a row at
        // 18:00 still occupies its day.
        if (!value.isNull())
            days.insert(static_cast<long long>(value.toDate().datePart().serial()));
    }
    return days;
}

// The fields of one copy as the rule fills them; others keep their defaults.
std::vector<std::pair<QString, dao::Value>> copyFields(const SeriesSource& row, CopyRule rule,
                                                       VbDate date) {
    // The period of the other rule is written as 0, so a copy belongs to one rule only. A source
    // with 1 month and 7 days gives monthly copies with 1 and 0, and daily ones with 0 and 7.
    std::vector<std::pair<QString, dao::Value>> fields = {
        {QStringLiteral("[DATE]"), date},
        {QStringLiteral("[DAY]"), WeekDayAbbreviation(date)},
        {QStringLiteral("[Delete]"), row.deleteFlag},
        {QStringLiteral("[PeriodMonth]"), rule == CopyRule::EveryMonths ? row.periodMonths : 0},
        {QStringLiteral("[PeriodDays]"), rule == CopyRule::EveryDays ? row.periodDays : 0},
    };
    // Anything but "A" is written as a bill here; the callers have already turned away kinds that
    // seriesTable does not know.
    if (row.kind == u"A") {
        fields.emplace_back(QStringLiteral("[APPTIME]"), row.time);
        fields.emplace_back(QStringLiteral("[APPOINTMENT]"), row.text);
    } else {
        fields.emplace_back(QStringLiteral("[BILL]"), row.text);
        // An every-n-days bill repeats its amount only when it is fixed.
        const bool carriesAmount = rule != CopyRule::EveryDays || row.fixedAmount;
        fields.emplace_back(QStringLiteral("[AMOUNT]"),
                            carriesAmount && !row.amount.isNull() ? row.amount : dao::Value(0));
        if (rule == CopyRule::EveryMonths)
            fields.emplace_back(QStringLiteral("[Website]"), row.website);
    }
    if (rule == CopyRule::Weekday) {
        fields.emplace_back(QStringLiteral("[WeekNum]"), row.weekNum);
        fields.emplace_back(QStringLiteral("[WeekDay]"), row.weekDay);
    }
    return fields;
}

int addCopies(const dao::Database& db, const SeriesTable& t, const SeriesSource& row, CopyRule rule,
              const std::vector<VbDate>& dates) {
    // Read once before the loop and not extended by it, so the dates passed in must not contain
    // the same day twice.
    const std::set<long long> existing = existingDays(db, t, row, rule);
    int added = 0;
    for (const VbDate date : dates) {
        // EveryDaysDates begins with the row's own day. Once that row is stored with its rule,
        // this test keeps a second one from being added beside it.
        if (existing.count(static_cast<long long>(date.serial())))
            continue;
        QStringList names;
        QStringList marks;
        dao::Params values;
        // Names, marks and values grow in the same pass, which keeps the n-th mark on the n-th
        // value.
        for (auto& [name, value] : copyFields(row, rule, date)) {
            names << name;
            marks << QStringLiteral("?");
            values.push_back(std::move(value));
        }
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(t.table, names.join(u','), marks.join(u',')),
                   values);
        ++added;
    }
    return added;
}

} // namespace

// One half of a weekday rule is enough. The condition in futureCopies asks the same of the stored
// columns, so change both together.
bool HasRepeatRule(const SeriesSource& row) {
    return row.periodDays != 0 || row.periodMonths != 0 || !row.weekNum.isEmpty() ||
           !row.weekDay.isEmpty();
}

// The texts are compared exactly, so a change of case alone counts as a change.
bool SeriesChanged(const SeriesSource& before, const SeriesSource& after) {
    return before.text != after.text || before.date != after.date || before.time != after.time ||
           before.periodMonths != after.periodMonths || before.periodDays != after.periodDays ||
           before.weekNum != after.weekNum || before.weekDay != after.weekDay;
}

namespace {

// The statement's head ("DELETE", "SELECT COUNT(*)") over the series' rule
// rows after the day; nothing for a kind without a series.
std::optional<std::pair<QString, dao::Params>>
futureCopies(const QString& head, const QString& kind, const QString& text, VbDate date) {
    const std::optional<SeriesTable> t = seriesTable(kind);
    if (!t)
        return std::nullopt;
    // From the next day on: the rows of the day itself, whatever their time, stay.
    const VbDate nextDay = vb::DateAdd(QStringLiteral("d"), 1, date.datePart());
    // A Null column fails its comparison in SQL, so a row whose rule columns are Null, 0 or empty
    // is left alone.
    return std::pair{QStringLiteral("%1 FROM %2 WHERE %3 = ? AND [DATE] >= ? "
                                    "AND ([PeriodMonth] <> 0 OR [PeriodDays] <> 0 "
                                    "OR [WeekNum] <> '' OR [WeekDay] <> '')")
                         .arg(head, t->table, t->textField),
                     dao::Params{text, nextDay}};
}

} // namespace

int CountFutureDates(const dao::Database& db, const QString& kind, const QString& text,
                     VbDate date) {
    const auto query = futureCopies(QStringLiteral("SELECT COUNT(*)"), kind, text, date);
    if (!query)
        return 0;
    // COUNT gives one row even when nothing matches, so the first field is read without testing
    // for the end.
    dao::Recordset count =
        db.OpenRecordset(query->first, dao::dbOpenSnapshot, dao::dbReadOnly, query->second);
    return static_cast<int>(count[0].toLong());
}

int DeleteFutureDates(const dao::Database& db, const QString& kind, const QString& text,
                      VbDate date) {
    const auto statement = futureCopies(QStringLiteral("DELETE"), kind, text, date);
    return statement ? db.Execute(statement->first, statement->second) : 0;
}

int CreateFutureDates(const dao::Database& db, const SeriesSource& row) {
    const std::optional<SeriesTable> t = seriesTable(row.kind);
    if (!t)
        return 0;
    // The delete must come before addCopies reads the existing days. The other way round, the old
    // copies would block the new ones and then be deleted themselves.
    DeleteFutureDates(db, row.kind, row.text, row.date);
    const VbDate horizon = RepeatHorizon();
    int added = 0;
    // Both periods may be set; each then makes its own copies and is checked against rows of its
    // own rule.
    if (row.periodDays > 0)
        added += addCopies(db, *t, row, CopyRule::EveryDays,
                           EveryDaysDates(row.date, row.periodDays, horizon));
    if (row.periodMonths > 0)
        added += addCopies(db, *t, row, CopyRule::EveryMonths,
                           EveryMonthsDates(row.date, row.periodMonths, horizon));
    return added;
}

int CreateMonthDates(const dao::Database& db, const SeriesSource& row) {
    const std::optional<SeriesTable> t = seriesTable(row.kind);
    const std::optional<int> occurrence = WeekOccurrence(row.weekNum);
    const std::optional<int> weekday = WeekDayNumber(row.weekDay);
    // Tested before the delete, so an unreadable weekday or week number leaves the present copies
    // in place.
    if (!t || !occurrence || !weekday)
        return 0;
    DeleteFutureDates(db, row.kind, row.text, row.date);
    return addCopies(db, *t, row, CopyRule::Weekday, WeekdayDates(row.date, *occurrence, *weekday));
}
