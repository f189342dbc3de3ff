/*
 * Turns each question or change about a contact's dated events into one SQL statement on EVENTS
 * with bound values. Conditions and parameter builders work in pairs: the values must follow the
 * order of the question marks, with the contact's ID last because ownRows ends each condition.
 * Names pass through eventStored both when a row is added and when it is looked for, so the two
 * spellings agree. Nothing is kept between calls.
 */
#include "programs/contacts/ContactEvents.h"

#include "platform/vb/Strings.h"
#include "shared/library/NameCase.h"

namespace contactevents {

namespace {

// The rows of this contact and those naming none.
const QString ownRows = QStringLiteral("([ContactID] IS NULL OR [ContactID]=0 OR [ContactID]=?)");
// These constants are initialised in the order written, so ownRows must stay above the conditions
// that append it. The brackets round the two EVENT tests matter because AND binds tighter than OR:
// without them one name order would match whatever the subject or contact.
const QString birthdayRows =
    QStringLiteral("UCASE([SUBJECT])='BIRTHDAY' AND ([EVENT]=? OR [EVENT]=?) AND ") + ownRows;
const QString birthdayNamed =
    QStringLiteral("UCASE([SUBJECT])='BIRTHDAY' AND [EVENT]=? AND ") + ownRows;
const QString anniversaryRows = QStringLiteral("UCASE([SUBJECT])=? AND [EVENT]=? AND ") + ownRows;

// A text as the suite keeps it in its tables.
QString eventStored(QString text) {
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

dao::Params birthdayParams(std::int64_t contactId, const QString& surname,
                           const QString& otherNames) {
    // O'Brien and Mary give "Mary O`Brien", "O`Brien, Mary" and the ID: three values, as
    // birthdayRows needs. birthdayNamed has one name only and takes two.
    const QString s = eventStored(surname);
    const QString o = eventStored(otherNames);
    return {QString(o + QLatin1Char(' ') + s), QString(s + QStringLiteral(", ") + o),
            dao::Value(contactId)};
}

dao::Params anniversaryParams(std::int64_t contactId, const QString& reason, const QString& names) {
    // The reason is put in capitals because anniversaryRows compares it with UCASE([SUBJECT]).
    return {vb::UCase(eventStored(reason)), eventStored(names), dao::Value(contactId)};
}

bool hasRows(const dao::Database& main, const QString& condition, const dao::Params& params) {
    dao::Recordset rows =
        main.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM [EVENTS] WHERE ") + condition,
                           dao::dbOpenSnapshot, params);
    // COUNT(*) yields one row even when nothing matches, so the field is read without testing for
    // an empty recordset.
    return rows[0].toLong() > 0;
}

void setRowsDate(const dao::Database& main, const QString& condition, const dao::Params& params,
                 VbDate date) {
    // The new date goes first because the question mark in SET comes before those of the
    // condition.
    dao::Params all{dao::Value(date)};
    all.insert(all.end(), params.begin(), params.end());
    main.Execute(QStringLiteral("UPDATE [EVENTS] SET [DATE]=? WHERE ") + condition, all);
}

// The contact's ID when it fits the 16-bit e-mail link, else 0.
dao::Value emailId(std::int64_t contactId) {
    // 32767 is kept and 32768 becomes 0; the row's ContactID still receives the full number.
    return dao::Value(contactId >= -32768 && contactId <= 32767 ? contactId : std::int64_t(0));
}

} // namespace

QString BirthdayEventText(const QString& surname, const QString& otherNames, bool firstNamesFirst) {
    QString text = firstNamesFirst ? QString(otherNames + QLatin1Char(' ') + surname)
                                   : QString(surname + QStringLiteral(", ") + otherNames);
    return ProperCaseName(text);
}

bool HasBirthday(const dao::Database& main, std::int64_t contactId, const QString& surname,
                 const QString& otherNames) {
    return hasRows(main, birthdayRows, birthdayParams(contactId, surname, otherNames));
}

// Inserts without looking for an existing row, so a caller that wants just one asks HasBirthday
// first.
void AddBirthday(const dao::Database& main, const BirthdayRow& row) {
    main.Execute(QStringLiteral("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[FILENAME],[EMAIL],"
                                "[EmailAddress],[EMAILID],[ContactID],[EVENT]) "
                                "VALUES (?,'Birthday',?,?,?,?,?,?)"),
                 {dao::Value(row.date), vb::Trim(row.fileName), dao::Value(row.email),
                  row.emailAddress, emailId(row.contactId), dao::Value(row.contactId),
                  eventStored(row.eventText)});
}

void DeleteBirthdays(const dao::Database& main, std::int64_t contactId, const QString& eventText) {
    // Matches the one name order it is given: deleting "Mary Smith" leaves a row stored as "Smith,
    // Mary".
    main.Execute(QStringLiteral("DELETE FROM [EVENTS] WHERE ") + birthdayNamed,
                 {eventStored(eventText), dao::Value(contactId)});
}

void SetBirthdayDate(const dao::Database& main, std::int64_t contactId, const QString& surname,
                     const QString& otherNames, VbDate date) {
    setRowsDate(main, birthdayRows, birthdayParams(contactId, surname, otherNames), date);
}

bool HasAnniversary(const dao::Database& main, std::int64_t contactId, const QString& reason,
                    const QString& names) {
    return hasRows(main, anniversaryRows, anniversaryParams(contactId, reason, names));
}

void AddAnniversary(const dao::Database& main, const AnniversaryRow& row) {
    main.Execute(QStringLiteral("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[ContactID],[EVENT]) "
                                "VALUES (?,?,?,?)"),
                 {dao::Value(row.date), eventStored(row.reason), dao::Value(row.contactId),
                  eventStored(row.eventText)});
}

void DeleteAnniversaries(const dao::Database& main, std::int64_t contactId, const QString& reason,
                         const QString& names) {
    main.Execute(QStringLiteral("DELETE FROM [EVENTS] WHERE ") + anniversaryRows,
                 anniversaryParams(contactId, reason, names));
}

void SetAnniversaryDate(const dao::Database& main, std::int64_t contactId, const QString& reason,
                        const QString& names, VbDate date) {
    setRowsDate(main, anniversaryRows, anniversaryParams(contactId, reason, names), date);
}

} // namespace contactevents
