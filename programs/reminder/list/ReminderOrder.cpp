/*
 * Rewrites the end of a reminder query so that the list sorts by the clicked column. No click
 * state is kept: the order text already in the query tells whether a click on the date should
 * switch to the other date order.
 */
#include "programs/reminder/list/ReminderOrder.h"

namespace {

// The orders of one kind, in upper case without outer blanks, because byDate is compared with the
// query's trimmed, upper-cased order.
struct ReminderOrders {
    const char* byDate; // the first form of the date order
    const char* byMonthAndDay;
    const char* second;
    const char* third;
};

const ReminderOrders& ordersOf(ReminderKind kind) {
    static const ReminderOrders appointments{
        "[DATE],JETDATE([APPTIME]),[APPOINTMENT]",
        "MONTH([DATE]),DAY([DATE]),MONTH([DATE]),JETDATE([APPTIME]),[APPOINTMENT]",
        "JETDATE([APPTIME])", "[APPOINTMENT]"};
    static const ReminderOrders bills{"[DATE],[BILL],[AMOUNT]",
                                      "MONTH([DATE]),DAY([DATE]),[BILL],[AMOUNT]", "[AMOUNT]",
                                      "[BILL]"};
    static const ReminderOrders events{"[DATE],[SUBJECT],[EVENT]", "MONTH([DATE]),DAY([DATE])",
                                       "[SUBJECT]", "[EVENT]"};
    switch (kind) {
    case ReminderKind::Appointments:
        return appointments;
    case ReminderKind::Bills:
        return bills;
    case ReminderKind::Events:
        break;
    }
    return events;
}

} // namespace

QString ReorderReminderQuery(const QString& sql, ReminderKind kind, int column) {
    // The last ORDER BY: a field or value holding "BY" earlier in the query
    // must not be taken for it.
    const qsizetype orderBy = sql.lastIndexOf(QLatin1String("ORDER BY"));
    if (orderBy < 0 || column < 1 || column > 3)
        return sql;
    // Skips the six characters of "ORDER ", so head ends in "ORDER" and the present order starts
    // two characters later, after "BY".
    const qsizetype by = orderBy + 6;
    const QString head = sql.left(by).trimmed();
    const QString present = sql.mid(by + 2).trimmed().toUpper();
    // For bills, "[DATE],[BILL],[AMOUNT]" turns into the month and day order; a further click
    // finds no match and restores the full date. Coming from column 2 or 3, the first date click
    // also gives the full date.
    const ReminderOrders& orders = ordersOf(kind);
    const char* order = column == 2                               ? orders.second
                        : column == 3                             ? orders.third
                        : present == QLatin1String(orders.byDate) ? orders.byMonthAndDay
                                                                  : orders.byDate;
    return head + QStringLiteral(" BY ") + QLatin1String(order);
}
