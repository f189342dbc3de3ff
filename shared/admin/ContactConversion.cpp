#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/ContactTools.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace {

// A column of a new contact and the old column it comes from. A text copy
// turns the old value into text (Null as the empty text); a value copy
// hands it over as it is and leaves the default for Null.
struct ConvertedColumn {
    const char* target;
    const char* source;
    bool valueCopy;
};

constexpr ConvertedColumn phoneColumns[] = {
    {"Birthday", "DOB", true},
    {"BusinessTelephoneNumber", "PH-WORK", false},
    {"LastName", "SURNAME", false},
    {"FirstName", "OTHERNAMES", false},
    {"Private", "PRIVATE", false},
    {"Email1Address", "Email", false},
    {"Email2Address", "E-mail_2_Address", false},
    {"Email3Address", "E-mail_3_Address", false},
    {"GovernmentIDNumber", "ABN", false},
    {"Home2TelephoneNumber", "Home_Phone_2", false},
    {"HomeAddressStreet", "Street", false},
    {"HomeAddressCity", "Suburb", false},
    {"HomeAddressCountry", "Country", false},
    {"HomeAddressPostalCode", "Postcode", false},
    {"HomeAddressState", "State", false},
    {"HomeFaxNumber", "PH-FAX", false},
    {"HomeTelephoneNumber", "PH-HOME", false},
    {"JobTitle", "JOB_TITLE", false},
    {"MailingAddressStreet", "Other_Street", false},
    {"MailingAddressCity", "Other_City", false},
    {"MailingAddressCountry", "Other_Country", false},
    {"MailingAddressPostalCode", "Other_Postal_code", false},
    {"MailingAddressState", "Other_State", false},
    {"MobileTelephoneNumber", "PH-MOBILE", false},
    {"PersonalHomePage", "Website", false},
    {"Title", "Salutation", false},
    {"Contact", "Contact", false},
    {"Category", "Category", false},
    {"ISDNNumber", "ISDN", false},
    {"DOBOTHERNAME", "DOBOTHERNAME", false},
    {"DOBSURNAME", "DOBSURNAME", false},
    {"DOB2", "DOB2", true},
    {"DOBOTHERNAME2", "DOBOTHERNAME2", false},
    {"DOBSURNAME2", "DOBSURNAME2", false},
    {"DOB3", "DOB3", true},
    {"DOBOTHERNAME3", "DOBOTHERNAME3", false},
    {"DOBSURNAME3", "DOBSURNAME3", false},
    {"DOB4", "DOB4", true},
    {"DOBOTHERNAME4", "DOBOTHERNAME4", false},
    {"DOBSURNAME4", "DOBSURNAME4", false},
    {"DOB5", "DOB5", true},
    {"DOBOTHERNAME5", "DOBOTHERNAME5", false},
    {"DOBSURNAME5", "DOBSURNAME5", false},
    {"DOB6", "DOB6", true},
    {"DOBOTHERNAME6", "DOBOTHERNAME6", false},
    {"DOBSURNAME6", "DOBSURNAME6", false},
    {"ANNIVERSARYNAME1", "ANNIVERSARYNAME1", false},
    {"ANNIVERSARYREASON1", "ANNIVERSARYREASON1", false},
    {"ANNIVERSARYDATE1", "ANNIVERSARYDATE1", true},
    {"ANNIVERSARYNAME2", "ANNIVERSARYNAME2", false},
    {"ANNIVERSARYREASON2", "ANNIVERSARYREASON2", false},
    {"ANNIVERSARYDATE2", "ANNIVERSARYDATE2", true},
    {"ANNIVERSARYNAME3", "ANNIVERSARYNAME3", false},
    {"ANNIVERSARYREASON3", "ANNIVERSARYREASON3", false},
    {"ANNIVERSARYDATE3", "ANNIVERSARYDATE3", true},
    {"ANNIVERSARYNAME4", "ANNIVERSARYNAME4", false},
    {"ANNIVERSARYREASON4", "ANNIVERSARYREASON4", false},
    {"ANNIVERSARYDATE4", "ANNIVERSARYDATE4", true},
    {"ANNIVERSARYNAME5", "ANNIVERSARYNAME5", false},
    {"ANNIVERSARYREASON5", "ANNIVERSARYREASON5", false},
    {"ANNIVERSARYDATE5", "ANNIVERSARYDATE5", true},
    {"ANNIVERSARYNAME6", "ANNIVERSARYNAME6", false},
    {"ANNIVERSARYREASON6", "ANNIVERSARYREASON6", false},
    {"ANNIVERSARYDATE6", "ANNIVERSARYDATE6", true},
    {"PRINT", "Print", false},
    {"FILENAME", "FILENAME", false},
    {"Emergency", "EMERGENCY", false},
    {"ChristmasCard", "CHRISTMASCARD", false},
    {"NOTES", "NOTES", false},
    {"ENTRYID", "ENTRYID", false},
    {"UsersName", "USERSNAME", false},
};

constexpr const char* albumColumns[] = {
    "PASSWORD",        "USERNAME",        "PICFILE1",        "PICFILE2",        "PICFILE3",
    "PICFILE4",        "PICFILE5",        "PICFILE6",        "PICFILE1CAPTION", "PICFILE2CAPTION",
    "PICFILE3CAPTION", "PICFILE4CAPTION", "PICFILE5CAPTION", "PICFILE6CAPTION",
};

struct Tally {
    int added = 0;
    int passedOver = 0;
    QStringList misfits; // "<whose>: <column>"
    QStringList unsaved; // rows the file refused, by whose they are
};

// Saves the row being added; a row the file refuses is left out and named
// in the closing message, and the run goes on with the next.
bool savedOrNamed(dao::Recordset& added, const QString& whose, Tally& tally) {
    try {
        added.Update();
        return true;
    } catch (const VbError&) {
        added.CancelUpdate();
        tally.unsaved << whose;
        return false;
    }
}

QSet<QString> columnsOf(const dao::Recordset& rs) {
    QSet<QString> names;
    for (int i = 0; i < rs.FieldCount(); ++i)
        names << rs.Fields(i).Name().toUpper();
    return names;
}

bool isPrivate(const dao::Recordset& phone) {
    const dao::Value flag = phone[QStringLiteral("PRIVATE")];
    return !flag.isNull() && flag.toBool();
}

// The key the first pass writes into NAMES.
QString nameKey(const dao::Recordset& phone) {
    const QString surname =
        vb::UCase(BlankOutChars(fieldText(phone, QStringLiteral("SURNAME")), QStringLiteral("'")));
    return isPrivate(phone)
               ? surname + QStringLiteral(", ") + fieldText(phone, QStringLiteral("OTHERNAMES"))
               : surname;
}

QString sortNameOf(const dao::Recordset& phone) {
    const QString others = fieldText(phone, QStringLiteral("OTHERNAMES"));
    const QString surname = vb::UCase(fieldText(phone, QStringLiteral("SURNAME")));
    return others.isEmpty() ? surname : surname + QStringLiteral(", ") + others;
}

void rewriteNameKeys(dao::Recordset& phone) {
    for (; !phone.isEOF(); phone.MoveNext()) {
        phone.Edit();
        phone.setValue(QStringLiteral("NAMES"), nameKey(phone));
        phone.Update();
    }
}

// Sets one column of the new row; a value its column cannot take leaves the
// default and, when it was not empty, is named in the closing message.
void copyValue(dao::Recordset& target, const QString& column, const dao::Value& value,
               const QString& whose, Tally& tally) {
    try {
        target.setValue(column, value);
    } catch (const VbError&) {
        if (!value.toString().isEmpty())
            tally.misfits << whose + QStringLiteral(": ") + column;
    }
}

void copyColumns(const dao::Recordset& from, dao::Recordset& to, const QSet<QString>& present,
                 const ConvertedColumn& column, const QString& whose, Tally& tally) {
    const QString source = QLatin1String(column.source);
    if (!present.contains(source.toUpper()))
        return;
    const dao::Value old = from[source];
    if (column.valueCopy && old.isNull())
        return;
    copyValue(to, QLatin1String(column.target), column.valueCopy ? old : dao::Value(old.toString()),
              whose, tally);
}

bool contactExists(const dao::Database& contacts, const dao::Recordset& phone,
                   const QString& sortName) {
    dao::Recordset same = contacts.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM [Contacts] WHERE [ENTRYID]=? AND [LastName]=? "
                       "AND [SORTNAME]=?;"),
        dao::dbOpenSnapshot,
        {fieldText(phone, QStringLiteral("ENTRYID")), fieldText(phone, QStringLiteral("SURNAME")),
         sortName});
    RefreshDbCache();
    return same[0].toLong() > 0;
}

void convertContacts(dao::Recordset& phone, const dao::Database& contacts, Tally& tally) {
    const QSet<QString> present = columnsOf(phone);
    dao::Recordset added = contacts.OpenRecordset(
        QStringLiteral("SELECT * FROM [Contacts] WHERE [ID]=0;"), dao::dbOpenDynaset);
    const long long total = countRows(phone);
    long long handled = 0;
    for (; !phone.isEOF(); phone.MoveNext()) {
        const QString sortName = sortNameOf(phone);
        if (contactExists(contacts, phone, sortName)) {
            ++tally.passedOver;
        } else {
            added.AddNew();
            for (const ConvertedColumn& column : phoneColumns)
                copyColumns(phone, added, present, column, sortName, tally);
            copyValue(added, QStringLiteral("SORTNAME"), sortName, sortName, tally);
            const QString fullName = fieldText(phone, QStringLiteral("OTHERNAMES")) +
                                     QLatin1Char(' ') + fieldText(phone, QStringLiteral("SURNAME"));
            copyValue(added, QStringLiteral("Fullname"), fullName, sortName, tally);
            if (savedOrNamed(added, sortName, tally))
                ++tally.added;
        }
        ToolRun::step(++handled, total);
    }
}

void convertAlbums(const dao::Database& main, const dao::Database& contacts, Tally& tally) {
    if (!main.TableDefs().find(QStringLiteral("CONTACTDATA")))
        return;
    dao::Recordset old =
        main.OpenRecordset(QStringLiteral("select * from [CONTACTDATA];"), dao::dbOpenSnapshot);
    RefreshDbCache();
    const QSet<QString> present = columnsOf(old);
    dao::Recordset added = contacts.OpenRecordset(
        QStringLiteral("SELECT * FROM [ContactData] WHERE [IDNUM]=0;"), dao::dbOpenDynaset);
    for (; !old.isEOF(); old.MoveNext()) {
        const QString password = fieldText(old, QStringLiteral("PASSWORD"));
        const QString userName = fieldText(old, QStringLiteral("USERNAME"));
        dao::Recordset same = contacts.OpenRecordset(
            QStringLiteral(
                "SELECT COUNT(*) FROM [ContactData] WHERE [PASSWORD]=? AND [USERNAME]=?;"),
            dao::dbOpenSnapshot, {password, userName});
        if (same[0].toLong() > 0)
            continue;
        added.AddNew();
        for (const char* column : albumColumns) {
            const QString name = QLatin1String(column);
            if (present.contains(name) && !old[name].isNull())
                copyValue(added, name, old[name], QStringLiteral("album ") + userName, tally);
        }
        savedOrNamed(added, QStringLiteral("album ") + userName, tally);
    }
}

QString conversionSummary(const Tally& tally) {
    QString text = QStringLiteral("Contacts converted from the old phone table.\r\n"
                                  "Contacts added: %1\r\n"
                                  "Contacts passed over, as they were converted before: %2")
                       .arg(tally.added)
                       .arg(tally.passedOver);
    if (!tally.misfits.isEmpty())
        text += QStringLiteral("\r\n\r\nValues that did not fit their fields and were left "
                               "out:\r\n") +
                tally.misfits.join(QStringLiteral("\r\n"));
    if (!tally.unsaved.isEmpty())
        text += QStringLiteral("\r\n\r\nRows that could not be saved and were left out:\r\n") +
                tally.unsaved.join(QStringLiteral("\r\n"));
    return text;
}

void markConversionDone() {
    QString done = QStringLiteral("false");
    SettingsSaved(WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                QStringLiteral("PhoneContactsDone"), done),
                  QString());
}

} // namespace

ConversionResult ConvertPhoneContacts(const std::function<void()>& beforeAlbums) {
    Tally tally;
    bool hasPhone = true;
    std::optional<VbError> failure;
    {
        ToolRun run;
        try {
            dao::Database contacts = dao::DBEngine::OpenDatabase(ContactsDBPath);
            dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
            hasPhone = main.TableDefs().find(QStringLiteral("PHONE")) != nullptr;
            if (hasPhone) {
                FileTransaction mainTransaction(main);
                FileTransaction contactsTransaction(contacts);
                dao::Recordset phone = main.OpenRecordset(QStringLiteral("select * from [PHONE];"),
                                                          dao::dbOpenDynaset);
                rewriteNameKeys(phone);
                RefreshDbCache();
                phone.Requery();
                convertContacts(phone, contacts, tally);
                if (beforeAlbums)
                    beforeAlbums();
                convertAlbums(main, contacts, tally);
                contactsTransaction.commit();
                mainTransaction.commit();
            }
        } catch (const VbError& error) {
            failure = error;
        }
    }
    if (failure) {
        ReportToolFailure(QStringLiteral("The contact conversion"), *failure);
        return ConversionResult::Failed;
    }
    markConversionDone();
    if (!hasPhone) {
        MsgBox(QStringLiteral("There is no old phone table in the main database, so there are no "
                              "contacts to convert."),
               vbInformation);
        return ConversionResult::NothingToDo;
    }
    MsgBox(conversionSummary(tally), vbInformation);
    return ConversionResult::Converted;
}
