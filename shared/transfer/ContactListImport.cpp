#include "shared/transfer/ContactListImport.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/outlook/OutlookStore.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/InputValues.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DatabaseMaintenance.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <array>

namespace {

// How a value enters its column, beyond the text as read.
enum class ListValue {
    Text,
    First20,       // its first 20 characters
    DateOnly,      // only when it is a date; otherwise the column is left alone
    Category,      // also into the column Category
    LeadingNumber, // the number the text begins with, 0 when none
};

struct ListColumn {
    const char* name; // nullptr: the list's own last-name column
    ListValue rule = ListValue::Text;
};

// The columns of values 1 to 87. Value 62 goes where value 58 went, so the
// later one stays.
constexpr std::array<ListColumn, 87> listColumns = {{
    {"Title"},
    {"OtherNames"},
    {"Middle_Name"},
    {nullptr},
    {"Suffix"},
    {"TradingName"},
    {"Department"},
    {"Job_Title"},
    {"Business_Street"},
    {"Business_Street_2"},
    {"Business_Street_3"},
    {"Business_City"},
    {"Business_State"},
    {"Business_Postal_Code"},
    {"Business_Country"},
    {"Street"},
    {"Home_Street_2"},
    {"Home_Street_3"},
    {"Suburb"},
    {"State"},
    {"Country"},
    {"Other_Street"},
    {"Other_Street_2"},
    {"Other_Street_3"},
    {"Other_City"},
    {"Other_State"},
    {"Other_Postal_Code"},
    {"Other_Country"},
    {"Assistants_Phone"},
    {"Business_Fax"},
    {"PH-Work"},
    {"Business_Phone_2", ListValue::First20},
    {"Callback"},
    {"Car_Phone"},
    {"Company_Main_Phone"},
    {"PH-Fax"},
    {"PH-Home"},
    {"Home_Phone_2"},
    {"ISDN"},
    {"PH-Mobile"},
    {"Other_Fax"},
    {"Other_Phone"},
    {"Pager"},
    {"Primary_Phone", ListValue::First20},
    {"Radio_Phone", ListValue::First20},
    {"TTY/TDD_Phone"},
    {"Telex"},
    {"Account"},
    {"Anniversary"},
    {"Assistants_Name"},
    {"Billing_Information"},
    {"DOB", ListValue::DateOnly},
    {"Categories", ListValue::Category},
    {"Children"},
    {"Directory_Server"},
    {"Email"},
    {"E-mail_Display_Name"},
    {"E-mail_2_Address"},
    {"E-mail_2_Display_Name"},
    {"E-mail_3_Address"},
    {"E-mail_3_Display_Name"},
    {"E-mail_2_Address"},
    {"Gender"},
    {"Government_ID_Number"},
    {"Hobby"},
    {"Initials"},
    {"Internet_Free_Busy"},
    {"Keywords"},
    {"Language"},
    {"Location"},
    {"Managers_Name"},
    {"Mileage"},
    {"Notes"},
    {"Office_Location"},
    {"Organizational_ID_Number"},
    {"PO_Box"},
    {"Priority"},
    {"Private", ListValue::LeadingNumber},
    {"Profession"},
    {"Referred_By"},
    {"Sensitivity"},
    {"Spouse"},
    {"User_1"},
    {"User_2"},
    {"User_3"},
    {"User_4"},
    {"Website"},
}};

// What tells the two lists apart.
struct ListLayout {
    int valuesPerRecord;  // the values past 87 are read and not used
    QString lastNameName; // the column of value 4
};

ListLayout layoutOf(ContactList list) {
    return list == ContactList::Contacts ? ListLayout{135, QStringLiteral("LASTNAME")}
                                         : ListLayout{87, QStringLiteral("Surname")};
}

// The next record's values, each decoded by its lines' code page; a list
// that ends inside it raises the runtime's end-of-file error.
QStringList nextRecord(InputValues& values, int count) {
    QStringList record;
    for (int i = 0; i < count; ++i) {
        if (values.atEnd())
            throw VbError(vberr::InputPastEndOfFile, QStringLiteral("Input past end of file"));
        record << fromUtf8OrCp1252Lines(values.next());
    }
    return record;
}

bool isHeader(const QStringList& record) {
    return record[0] == QLatin1String("Title") || record[1] == QLatin1String("First Name");
}

// The five values the duplicate test compares, with the suite's back-quotes
// for apostrophes.
dao::Params duplicateKey(const QStringList& record) {
    dao::Params key;
    for (const int value : {57, 4, 56, 66, 6})
        key.push_back(QString(record[value - 1]).replace(QLatin1Char('\''), QLatin1Char('`')));
    return key;
}

void writeContact(dao::Recordset& rs, const QStringList& record, const QString& lastNameName) {
    for (std::size_t i = 0; i < listColumns.size(); ++i) {
        const ListColumn& column = listColumns[i];
        const QString& value = record[static_cast<int>(i)];
        const QString name = column.name ? QString::fromLatin1(column.name) : lastNameName;
        switch (column.rule) {
        case ListValue::Text:
            rs.setValue(name, value);
            break;
        case ListValue::First20:
            rs.setValue(name, value.left(20));
            break;
        case ListValue::DateOnly:
            if (vb::IsDate(value))
                rs.setValue(name, value);
            break;
        case ListValue::Category:
            rs.setValue(name, value);
            rs.setValue(QStringLiteral("Category"), value);
            break;
        case ListValue::LeadingNumber:
            rs.setValue(name, vb::Val(value));
            break;
        }
    }
}

QByteArray readList(const QString& listPath) {
    QFile file(resolveFileIgnoringCase(listPath));
    if (!file.exists())
        throw VbError(vberr::FileNotFound, QStringLiteral("File not found"));
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(vberr::PermissionDenied, QStringLiteral("Permission denied"));
    return file.readAll();
}

} // namespace

QString ContactListPath(ContactList list) {
    if (list == ContactList::Contacts)
        return programFile(QStringLiteral("CONTACTS.TXT"));
    // The address book folder through which the suite exchanges contacts
    // with the desktop, under the user's data folder, never the program
    // folder.
    return QDir(OutlookStoreFolder()).filePath(QStringLiteral("PHONEBOOK.TXT"));
}

void ImportContactList(const QString& contactsPath, const QString& listPath, ContactList list) {
    const ListLayout layout = layoutOf(list);
    dao::Database db = dao::DBEngine::OpenDatabase(contactsPath);
    const QByteArray bytes = readList(listPath);
    for (InputValues values(bytes); !values.atEnd();) {
        const QStringList record = nextRecord(values, layout.valuesPerRecord);
        if (isHeader(record))
            continue;
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [Contacts] WHERE [Email1DisplayName] = ? AND "
                           "[LASTNAME] = ? AND [EMAIL] = ? AND [INITIALS] = ? AND "
                           "[TRADINGNAME] = ?;"),
            dao::dbOpenDynaset, duplicateKey(record));
        RefreshDbCache();
        if (!rs.isEOF())
            continue;
        rs.AddNew();
        writeContact(rs, record, layout.lastNameName);
        rs.Update();
    }
}
