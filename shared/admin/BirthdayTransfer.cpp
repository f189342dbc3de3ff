#include "platform/dao/DBEngine.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/ContactTools.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <optional>

namespace {

// One of a contact's eight birthday groups.
struct BirthdayGroup {
    QString date;
    QString firstNames;
    QString surname;
    dao::Value card;
};

BirthdayGroup groupOf(const dao::Recordset& contact, int n) {
    const QString suffix = n == 1 ? QString() : QString::number(n);
    return {
        fieldText(contact, n == 1 ? QStringLiteral("Birthday") : QStringLiteral("DOB") + suffix),
        fieldText(contact, QStringLiteral("DOBOTHERNAME") + suffix),
        fieldText(contact, QStringLiteral("DOBSURNAME") + suffix),
        contact[QStringLiteral("DOBCARD%1").arg(n)]};
}

QString storedText(QString text) {
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

void deleteBirthdayEvent(const dao::Database& main, const QString& eventText) {
    main.Execute(
        QStringLiteral("DELETE * FROM [EVENTS] WHERE UCASE([Subject])='BIRTHDAY' AND [EVENT]=?;"),
        {eventText});
}

bool hasBirthdayEvent(const dao::Database& main, const QString& eventText) {
    dao::Recordset same = main.OpenRecordset(
        QStringLiteral("select COUNT(*) from [Events] WHERE UCASE([Subject])='BIRTHDAY' AND "
                       "ucase([EVENT])=?;"),
        dao::dbOpenSnapshot, {vb::UCase(eventText)});
    RefreshDbCache();
    return same[0].toLong() > 0;
}

void transferGroup(const dao::Database& main, const dao::Recordset& contact,
                   const BirthdayGroup& group, bool firstNamesFirst) {
    const QString first = storedText(group.firstNames);
    const QString surname = storedText(group.surname);
    deleteBirthdayEvent(main, first + QLatin1Char(' ') + surname);
    deleteBirthdayEvent(main, surname + QStringLiteral(", ") + first);

    const bool example =
        vb::UCase(fieldText(contact, QStringLiteral("Category"))) == QLatin1String("EXAMPLE");
    const bool unnamed = vb::Trim(first).isEmpty() && vb::Trim(surname).isEmpty();
    if (example || unnamed || !vb::IsDate(group.date))
        return;
    const QString eventText = firstNamesFirst ? QString(first + QLatin1Char(' ') + surname)
                                              : QString(surname + QStringLiteral(", ") + first);
    if (hasBirthdayEvent(main, eventText))
        return;
    const bool ownGroup =
        vb::UCase(group.firstNames) == vb::UCase(fieldText(contact, QStringLiteral("FirstName"))) &&
        vb::UCase(group.surname) == vb::UCase(fieldText(contact, QStringLiteral("LastName")));
    main.Execute(QStringLiteral("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[ContactID],[Card],"
                                "[FILENAME],[EVENT]) VALUES (?,'Birthday',?,?,?,?);"),
                 {vb::CDate(group.date), contact[QStringLiteral("ID")],
                  dao::Value(!group.card.isNull() && group.card.toBool()),
                  ownGroup ? contact[QStringLiteral("FILENAME")] : dao::Value(), eventText});
}

void transferAll(bool firstNamesFirst) {
    dao::Database contacts = dao::DBEngine::OpenDatabase(ContactsDBPath);
    dao::Recordset visible = contacts.OpenRecordset(
        QStringLiteral("SELECT * FROM [CONTACTS] WHERE [INVISIBLE]=False;"), dao::dbOpenSnapshot);
    const long long total = countRows(visible);
    dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
    FileTransaction transaction(main);
    long long done = 0;
    for (; !visible.isEOF(); visible.MoveNext()) {
        for (int n = 1; n <= 8; ++n)
            transferGroup(main, visible, groupOf(visible, n), firstNamesFirst);
        ToolRun::step(++done, total);
    }
    transaction.commit();
}

} // namespace

void TransferBirthdays(bool firstNamesFirst) {
    std::optional<VbError> failure;
    {
        ToolRun run;
        try {
            transferAll(firstNamesFirst);
        } catch (const VbError& error) {
            failure = error;
        }
    }
    if (failure)
        ReportToolFailure(QStringLiteral("The birthday transfer"), *failure);
}
