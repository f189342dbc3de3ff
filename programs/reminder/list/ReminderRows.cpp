/*
 * Turns reminder queries into display rows that carry their text, colours and tag, without
 * touching a widget. ReminderCodeKinds tells which kinds a view lists; the caller then runs
 * AppendReminderRows for those kinds in that order, and the blocks pile up in one vector.
 */
#include "programs/reminder/list/ReminderRows.h"

#include "platform/dao/Recordset.h"
#include "platform/vb/Format.h"
#include "shared/library/NameCase.h"

#include <map>

namespace {

const QColor kListRed(255, 0, 0);
const QColor kListBlue(0, 0, 255);
const QColor kListGrey(128, 128, 128);
const QColor kListBlack(0, 0, 0);

// The heading of a kind's block, the letter that leads its tags, and the field shown in the third
// column.
struct KindColumns {
    const char* section;
    const char* letter;
    const char* textField;
};

KindColumns columnsOf(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Appointments:
        return {"APPOINTMENTS", "A", "APPOINTMENT"};
    case ReminderKind::Bills:
        return {"BILLS", "B", "BILL"};
    case ReminderKind::Events:
        break;
    }
    return {"EVENTS", "E", "EVENT"};
}

// Null counts as false, so a record whose MET or PAID was never set shows as open, in black.
bool isTrue(const dao::Value& v) {
    return !v.isNull() && v.toBool();
}

} // namespace

// Expects the code in upper case. On false, kinds and caption keep what they held before.
bool ReminderCodeKinds(const QString& upperCode, std::vector<ReminderKind>& kinds,
                       QString& caption) {
    using K = ReminderKind;
    static const std::map<QString, std::pair<std::vector<K>, const char*>> table = {
        {"ALL", {{K::Appointments, K::Bills, K::Events}, "All Reminders"}},
        {"A", {{K::Appointments}, "Appointments"}},
        {"B", {{K::Bills}, "Bills"}},
        {"E", {{K::Events}, "Events"}},
        {"AB", {{K::Appointments, K::Bills}, "Appointments and Bills"}},
        {"AE", {{K::Appointments, K::Events}, "Appointments and Events"}},
        {"BE", {{K::Bills, K::Events}, "Bills and Events"}},
    };
    const auto found = table.find(upperCode);
    if (found == table.end())
        return false;
    kinds = found->second.first;
    caption = QLatin1String(found->second.second);
    return true;
}

// The query must yield DATE, ID and the kind's text field, plus APPTIME and MET, AMOUNT and PAID,
// or SUBJECT. If a read throws, rows already appended stay in the vector, so the caller has to
// discard them.
void AppendReminderRows(const dao::Database& db, ReminderKind kind, const QString& sql,
                        const QString& displayFormat, VbDate today,
                        std::vector<ReminderRow>& rows) {
    const KindColumns names = columnsOf(kind);
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
    // A kind without records adds nothing, not even its section line.
    if (rs.isEOF())
        return;
    ReminderRow section;
    section.date = section.detail = QStringLiteral(" ");
    section.text = QLatin1String(names.section);
    section.rowColour = section.textColour = kListRed;
    // The section line keeps an empty tag, which sets it apart from a record.
    section.section = true;
    rows.push_back(section);
    const QString letter = QLatin1String(names.letter);
    const QString textField = QLatin1String(names.textField);
    for (; !rs.isEOF(); rs.MoveNext()) {
        ReminderRow row;
        const dao::Value date = rs[u"DATE"];
        if (!date.isNull()) {
            const VbDate day = date.toDate();
            row.date = vb::Format(day, displayFormat);
            // Only the day parts are compared, so a time stored with the date does not matter.
            row.rowColour = day.date() == today.date() ? kListRed : kListBlue;
        } else {
            // A record without a date keeps an empty date column and is never marked as today's.
            row.rowColour = kListBlue;
        }
        // The letter keeps equal IDs of different kinds apart: ID 17 is "A17" as an appointment
        // and "B17" as a bill.
        row.tag = letter + rs[u"ID"].toString();
        QString text = rs[textField].toString();
        row.text = ProperCaseName(text);
        switch (kind) {
        case ReminderKind::Appointments:
            row.detail = rs[u"APPTIME"].toString();
            row.detailColour = kListBlue;
            row.textColour = isTrue(rs[u"MET"]) ? kListGrey : kListBlack;
            break;
        case ReminderKind::Bills: {
            const dao::Value amount = rs[u"AMOUNT"];
            // A null amount is formatted as a default Currency, so toCurrency is not called on
            // null.
            row.detail = vb::Format(amount.isNull() ? Currency() : amount.toCurrency(),
                                    QStringLiteral("######0.00"));
            row.textColour = isTrue(rs[u"PAID"]) ? kListGrey : kListBlack;
            break;
        }
        // Events have no done flag; their textColour stays invalid, which leaves the text in the
        // list's default colour.
        case ReminderKind::Events:
            row.detail = rs[u"SUBJECT"].toString();
            row.detailColour = kListBlue;
            break;
        }
        rows.push_back(std::move(row));
    }
}
