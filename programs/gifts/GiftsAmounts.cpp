/*
 * Adds up what an occasion costs per name and in total, and judges the sum against the budget.
 * SumOccasion takes the names in ID order and looks each one up in the totals that totalsByName
 * gathered, so a cost whose name is not among the occasion's names enters no total. Costs and
 * budget are rounded to the cent before they are added or compared, which makes the printed lines
 * add up to the printed totals.
 */
#include "programs/gifts/GiftsAmounts.h"

#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "shared/library/Money.h"

#include <map>

namespace {

// An amount to the whole cent, a half going away from zero.
Currency cents(Currency amount) {
    // 100 raw units make one cent. Integer division cuts toward zero, so the half must carry the
    // amount's sign: 12350 becomes 12400 / 100 * 100 = 12400, and -12350 becomes -12400.
    const std::int64_t raw = amount.raw();
    const std::int64_t half = raw < 0 ? -50 : 50;
    return Currency::fromRaw((raw + half) / 100 * 100);
}

QStringList occasionNames(const dao::Database& db, const QString& occasion) {
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [Name] FROM [NAME] WHERE [OCCASION]=? ORDER BY [ID]"),
        dao::dbOpenSnapshot, {dao::Value(occasion)});
    QStringList names;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString name = rows[0].toString();
        // Blanks are trimmed for the test only. The name itself is kept as stored, because
        // totalsByName does not trim its keys either.
        if (!name.trimmed().isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

// Each name's total of the table's rows under the occasion, keyed by the
// name in upper case: names match without regard to case, as in SQL.
std::map<QString, Currency> totalsByName(const dao::Database& db, const QString& table,
                                         const QString& occasion) {
    // The table name goes into the SQL text because a ? can stand only for a value; SumOccasion
    // passes fixed names.
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [Name],[Cost] FROM [%1] WHERE [OCCASION]=?").arg(table),
        dao::dbOpenSnapshot, {dao::Value(occasion)});
    std::map<QString, Currency> totals;
    for (; !rows.isEOF(); rows.MoveNext())
        totals[rows[0].toString().toUpper()] += cents(AmountOf(rows[1]));
    return totals;
}

} // namespace

bool IsBirthday(const QString& occasion) {
    // Upper case on both sides makes the match ignore case: "Mum's Birthday" is compared as "MUM'S
    // BIRTHDAY".
    return vb::Like(occasion.toUpper(), QStringLiteral("*BIRTH*"));
}

Currency ItemsTotal(const dao::Database& db, const QString& table, const QString& name,
                    const QString& occasion) {
    dao::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT [Cost] FROM [%1] WHERE [Name]=? AND [OCCASION]=?").arg(table),
        dao::dbOpenSnapshot, {dao::Value(name), dao::Value(occasion)});
    Currency total;
    for (; !rows.isEOF(); rows.MoveNext())
        total += cents(AmountOf(rows[0]));
    return total;
}

BudgetVerdict OccasionAmounts::verdict() const {
    // The fields are public and may hold fractions of a cent. Rounded here, 100.00 spent against a
    // budget of 100.004 is still On.
    const Currency spent = cents(total());
    const Currency limit = cents(budget);
    if (spent < limit)
        return BudgetVerdict::Under;
    return spent == limit ? BudgetVerdict::On : BudgetVerdict::Over;
}

OccasionAmounts SumOccasion(const dao::Database& db, const QString& occasion, double budget) {
    OccasionAmounts amounts;
    amounts.budget = cents(Currency::fromDouble(budget));
    const bool birthday = IsBirthday(occasion);
    // Two reads for the whole occasion, however many names it has.
    std::map<QString, Currency> gifts = totalsByName(db, QStringLiteral("Gift"), occasion);
    // Stays empty for a birthday, so the lookups below give zero.
    std::map<QString, Currency> stockings;
    if (!birthday)
        stockings = totalsByName(db, QStringLiteral("Stocking"), occasion);
    for (const QString& name : occasionNames(db, occasion)) {
        // Indexing adds a zero entry for a name without rows, so a name with nothing bought still
        // gets its line.
        NameAmounts row{name, gifts[name.toUpper()], stockings[name.toUpper()]};
        amounts.gifts += row.gifts;
        amounts.stockings += row.stockings;
        amounts.names.push_back(row);
    }
    return amounts;
}

QString VerdictText(BudgetVerdict verdict) {
    switch (verdict) {
    case BudgetVerdict::Under:
        return QStringLiteral("(UNDER BUDGET)");
    case BudgetVerdict::On:
        return QStringLiteral("(ON BUDGET)");
    case BudgetVerdict::Over:
        break;
    }
    return QStringLiteral("(OVER BUDGET)");
}

QString SummaryAmount(Currency amount) {
    return vb::Format(amount, QStringLiteral("######0.00"));
}

QString FooterAmount(Currency amount) {
    return vb::Format(amount, QStringLiteral("$#######.00"));
}
