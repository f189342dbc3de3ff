#pragma once

// A contact's birthdays and anniversaries as rows of EVENTS in the main
// database, where the hub's lists, calendars and birthday e-mails find them.
// A row is found by subject and name, never by date, and only among the
// contact's own rows and rows that name no contact: another contact's row
// of the same name is never found, changed or removed. Texts are used as
// the suite stores them (an apostrophe as a back-quote) and bound, never
// pasted into the statements. Failures raise VbError.

#include "platform/dao/Database.h"
#include "platform/vb/VbDate.h"

#include <QString>

#include <cstdint>

namespace contactevents {

// The most characters of an event's subject, and so of an anniversary's reason.
inline constexpr int SubjectLength = 25;

struct BirthdayRow {
    VbDate date;
    QString eventText; // the person's name, as BirthdayEventText gives it
    QString fileName;  // the contact's picture
    bool email = false;
    QString emailAddress;
    std::int64_t contactId = 0;
};

struct AnniversaryRow {
    VbDate date;
    QString reason;    // the subject, as typed
    QString eventText; // the names, in proper case
    std::int64_t contactId = 0;
};

// The name of a birthday row: "Others Surname" when firstNamesFirst,
// else "Surname, Others", in proper case.
QString BirthdayEventText(const QString& surname, const QString& otherNames, bool firstNamesFirst);

// Whether a birthday row exists under either name order of the line.
bool HasBirthday(const dao::Database& main, std::int64_t contactId, const QString& surname,
                 const QString& otherNames);
void AddBirthday(const dao::Database& main, const BirthdayRow& row);
// Removes the birthday rows of that name.
void DeleteBirthdays(const dao::Database& main, std::int64_t contactId, const QString& eventText);
// Sets the date of the birthday rows under either name order.
void SetBirthdayDate(const dao::Database& main, std::int64_t contactId, const QString& surname,
                     const QString& otherNames, VbDate date);

// Anniversaries: the reason matches in any letter case.
bool HasAnniversary(const dao::Database& main, std::int64_t contactId, const QString& reason,
                    const QString& names);
void AddAnniversary(const dao::Database& main, const AnniversaryRow& row);
void DeleteAnniversaries(const dao::Database& main, std::int64_t contactId, const QString& reason,
                         const QString& names);
void SetAnniversaryDate(const dao::Database& main, std::int64_t contactId, const QString& reason,
                        const QString& names, VbDate date);

} // namespace contactevents
