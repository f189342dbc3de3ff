/*
 * Feeds comma-separated contact lists to the importer and checks the rows that reach a Contacts
 * table of the older layout. The fixture builds that table in a scratch database and stores one
 * known contact as its first row, so a test reads its results as the rows with a higher ID. List
 * text is made by listLine, put on disk by writeList and read back through added. Failures are
 * expected as a thrown VbError, and the rows in the table are counted or read after the throw. The
 * last test goes through the import window, which takes no paths and so depends on the shared path
 * and folder source set before it.
 */
#include "TransferFixture.h"

#include "platform/dao/ErrorNumbers.h"
#include "platform/services/outlook/OutlookStore.h"
#include "platform/vb/VbError.h"
#include "shared/transfer/ContactListImport.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/FakeOutlook.h"

#include <QDir>

namespace {

// The columns the lists write, and those the duplicate test reads, of the
// older contacts layout.
const QStringList olderLayoutColumns = {"Title",
                                        "OtherNames",
                                        "Middle_Name",
                                        "LASTNAME",
                                        "Surname",
                                        "Suffix",
                                        "TradingName",
                                        "Department",
                                        "Job_Title",
                                        "Business_Street",
                                        "Business_Street_2",
                                        "Business_Street_3",
                                        "Business_City",
                                        "Business_State",
                                        "Business_Postal_Code",
                                        "Business_Country",
                                        "Street",
                                        "Home_Street_2",
                                        "Home_Street_3",
                                        "Suburb",
                                        "State",
                                        "Country",
                                        "Other_Street",
                                        "Other_Street_2",
                                        "Other_Street_3",
                                        "Other_City",
                                        "Other_State",
                                        "Other_Postal_Code",
                                        "Other_Country",
                                        "Assistants_Phone",
                                        "Business_Fax",
                                        "PH-Work",
                                        "Business_Phone_2",
                                        "Callback",
                                        "Car_Phone",
                                        "Company_Main_Phone",
                                        "PH-Fax",
                                        "PH-Home",
                                        "Home_Phone_2",
                                        "ISDN",
                                        "PH-Mobile",
                                        "Other_Fax",
                                        "Other_Phone",
                                        "Pager",
                                        "Primary_Phone",
                                        "Radio_Phone",
                                        "TTY/TDD_Phone",
                                        "Telex",
                                        "Account",
                                        "Anniversary",
                                        "Assistants_Name",
                                        "Billing_Information",
                                        "DOB",
                                        "Categories",
                                        "Category",
                                        "Children",
                                        "Directory_Server",
                                        "Email",
                                        "E-mail_Display_Name",
                                        "E-mail_2_Address",
                                        "E-mail_2_Display_Name",
                                        "E-mail_3_Address",
                                        "E-mail_3_Display_Name",
                                        "Gender",
                                        "Government_ID_Number",
                                        "Hobby",
                                        "Initials",
                                        "Internet_Free_Busy",
                                        "Keywords",
                                        "Language",
                                        "Location",
                                        "Managers_Name",
                                        "Mileage",
                                        "Notes",
                                        "Office_Location",
                                        "Organizational_ID_Number",
                                        "PO_Box",
                                        "Priority",
                                        "Profession",
                                        "Referred_By",
                                        "Sensitivity",
                                        "Spouse",
                                        "User_1",
                                        "User_2",
                                        "User_3",
                                        "User_4",
                                        "Website",
                                        "Email1DisplayName"};

// A list line of the values, with the values given at their numbers (from
// 1) and "vN" elsewhere; a value with a comma goes between quotes.
QByteArray listLine(int count, const std::map<int, QString>& values = {}) {
    // With a count of 3 and {2, "a,b"} the line is v1,"a,b",v3 and a CR LF. A quote inside a value
    // is not doubled, so values given here must not contain one.
    QStringList texts;
    for (int n = 1; n <= count; ++n) {
        // The numbers run from 1 to count, so a value given at a number above count never reaches
        // the line.
        const auto given = values.find(n);
        // A value given as an empty text stays empty instead of becoming "vN". The known contact's
        // record relies on this for its field 6.
        const QString text = given != values.end() ? given->second : QString("v%1").arg(n);
        texts << (text.contains(',') ? '"' + text + '"' : text);
    }
    return texts.join(',').toUtf8() + "\r\n";
}

class ContactLists : public TransferFixture {
protected:
    // olderPath has its value before this body runs, since member initializers come first. The
    // table starts each test with exactly one row, which AUTOINCREMENT gives ID 1; added() depends
    // on that number.
    ContactLists() {
        dao::Database db = dao::DBEngine::CreateDatabase(olderPath);
        QStringList columns{"[ID] INTEGER PRIMARY KEY AUTOINCREMENT", "[Private] INTEGER"};
        // The brackets are needed because names such as PH-Work, E-mail_2_Address and
        // TTY/TDD_Phone hold characters that SQL would otherwise read as operators.
        for (const QString& name : olderLayoutColumns)
            columns << "[" + name + "] TEXT(255)";
        db.Execute("CREATE TABLE [Contacts] (" + columns.join(',') + ")");
        // A contact the duplicate test finds: written by a suite that keeps
        // apostrophes as back-quotes.
        db.Execute("INSERT INTO [Contacts] ([Email1DisplayName],[LASTNAME],[EMAIL],[INITIALS],"
                   "[TRADINGNAME]) VALUES ('Pat O`Hara','O`HARA','pat@example.com','PO','')");
    }

    // Returns the full path, because ImportContactList is handed a path and not a name within the
    // scratch folder.
    QString writeList(const QString& name, const QByteArray& bytes) {
        writeFile(name, bytes);
        return folder.file(name);
    }

    // The columns of the rows added after the known contact, in ID order.
    QStringList added(const QString& columns) const {
        // The condition leaves out the known contact, and the order by ID gives the rows in the
        // order they were added, so an expected list can follow the order of the records in the
        // file.
        return column(olderPath,
                      "SELECT " + columns + " FROM [Contacts] WHERE [ID] > 1 ORDER BY [ID]");
    }

    // The base class is built before this member, so folder is ready to be asked for a path here.
    const QString olderPath = folder.file("OLDER.MDB");
};

// Both lists: headers passed over, every special case of the column list,
// a record across line breaks, and the known contact passed over.
TEST_F(ContactLists, AddTheNewContactsUnderTheOlderColumnNames) {
    // The two lists differ in the number of fields in a record and in the column that takes field
    // 4. The remaining expectations hold for both, so one body serves the two kinds.
    const struct {
        ContactList list;
        int count;
        const char* lastNameColumn;
    } cases[] = {{ContactList::Contacts, 135, "LASTNAME"}, {ContactList::PhoneBook, 87, "Surname"}};
    for (const auto& c : cases) {
        // Clears what the previous pass added. Otherwise added() would return the rows of both
        // passes, and the repeated records would meet their own earlier copies.
        execute(olderPath, "DELETE FROM [Contacts] WHERE [ID] > 1");
        // One record carries the special cases at once: blanks to trim in field 2, over-long phone
        // numbers in 32, 44 and 45, a date in 52, a comma in 53, two addresses in 58 and 62, and a
        // number followed by a word in 78.
        QByteArray special = listLine(c.count, {{2, "  Robert  "},
                                                {4, "SMITH"},
                                                {32, "0123456789012345678901234"},
                                                {44, "Primary phone number long"},
                                                {45, "Radio phone number longer"},
                                                {52, "25/12/1970"},
                                                {53, "Family, Friends"},
                                                {58, "old@example.com"},
                                                {62, "new@example.com"},
                                                {78, "12 months"}});
        special.replace(",v20,", ",v20\r\n"); // the record goes on on the next line
        // Five records follow. The first is a header by "Title" in field 1 and the second by
        // "First Name" in field 2, each enough alone. The last repeats the known contact: its
        // apostrophes must match the stored back-quotes, and its empty field 6 the empty
        // TRADINGNAME.
        const QByteArray list =
            listLine(c.count, {{1, "Title"}, {2, "Name"}}) +
            listLine(c.count, {{1, "Mr"}, {2, "First Name"}}) + special +
            listLine(c.count, {{4, "JONES"}, {52, "not a date"}, {78, "none"}}) +
            listLine(
                c.count,
                {{4, "O'HARA"}, {6, ""}, {56, "pat@example.com"}, {57, "Pat O'Hara"}, {66, "PO"}});
        ImportContactList(olderPath, writeList("LIST.TXT", list), c.list);
        // Two rows out of five records show that both headers and the known contact were passed
        // over.
        EXPECT_EQ(added(QString("[%1]").arg(c.lastNameColumn)), QStringList({"SMITH", "JONES"}));
        // The blanks around "Robert" are gone, while the plain filler of the other record arrives
        // unchanged.
        EXPECT_EQ(added("[OtherNames]"), QStringList({"Robert", "v2"}));
        // Phone texts are cut to 20 characters: the 25 digits of field 32 keep their first 20, and
        // "Radio phone number longer" ends after its first "l".
        EXPECT_EQ(added("[Business_Phone_2]||'|'||[Primary_Phone]||'|'||[Radio_Phone]"),
                  QStringList({"01234567890123456789|Primary phone number|Radio phone number l",
                               "v32|v44|v45"}));
        // The coalesce makes a NULL visible: a text that is not a date leaves DOB without a value
        // and does not stop the record.
        EXPECT_EQ(added("coalesce([DOB],'<none>')"), QStringList({"25/12/1970", "<none>"}));
        // The quoted comma does not split the value, and field 53 is stored in two columns.
        EXPECT_EQ(added("[Categories]||'|'||[Category]"),
                  QStringList({"Family, Friends|Family, Friends", "v53|v53"}));
        // Field 62 decides this column. The address in field 58 was different, so a mix-up of the
        // two would show here.
        EXPECT_EQ(added("[E-mail_2_Address]"), QStringList({"new@example.com", "v62"}));
        // The number at the start of field 78 is stored, so "12 months" gives 12 and a text
        // without one gives 0.
        EXPECT_EQ(added("[Private]"), QStringList({"12", "0"}));
        // Fields 20 and 21 lie on either side of the inserted line break. Getting v20 and v21
        // shows that the break ended one field and that neither was lost or joined.
        EXPECT_EQ(added("[State]||'|'||[Country]"), QStringList({"v20|v21", "v20|v21"}));
        // Field 87 is the last of the phone book's record, so a field lost or gained earlier in
        // the line would shift this value.
        EXPECT_EQ(added("[Website]"), QStringList({"v87", "v87"}));
        // The surname column that belongs to the other list must stay NULL, so a list never fills
        // both.
        EXPECT_EQ(added(c.list == ContactList::Contacts ? "coalesce([Surname],'<none>')"
                                                        : "coalesce([LASTNAME],'<none>')"),
                  QStringList({"<none>", "<none>"}));
    }
}

// The contacts table of the suite lacks the older names: the first record
// that is not a header ends the import with the engine's error, and nothing
// is added.
TEST_F(ContactLists, TheSuitesContactsTableRefusesTheFirstRecord) {
    // The third record has a last name of its own, so the table would show it if the import went
    // on past the refused one.
    const QString list = writeList("LIST.TXT", listLine(135, {{1, "Title"}}) + listLine(135) +
                                                   listLine(135, {{4, "TWO"}}));
    try {
        ImportContactList(ContactsDBPath, list, ContactList::Contacts);
        // Reached when the import returns normally. Without it a missing error would let the test
        // pass, as the checks on the error sit in the handler.
        ADD_FAILURE() << "no error";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), daoerr::TooFewParameters); // a name the table lacks
        EXPECT_EQ(error.description(), "no such column: EMAIL");
    }
    EXPECT_EQ(count(ContactsDBPath, "Contacts"), 0);
    // A list of headers alone asks the table nothing.
    ImportContactList(ContactsDBPath, writeList("HEADERS.TXT", listLine(135, {{1, "Title"}})),
                      ContactList::Contacts);
    EXPECT_EQ(count(ContactsDBPath, "Contacts"), 0);
}

// A list that ends inside a record ends with the runtime's end-of-file
// error; the contacts saved before it stay. A missing list is the runtime's
// missing file.
TEST_F(ContactLists, AListCutInsideARecordKeepsTheRowsBefore) {
    // The first 200 bytes of the second line hold nine fields of 3 bytes and 43 of 4, commas
    // included, which makes 199, and then the "v" of field 53. The file thus ends inside a field,
    // far short of the 87 a record needs.
    const QString cut =
        writeList("LIST.TXT", listLine(87, {{4, "WHOLE"}}) + listLine(87).left(200));
    try {
        ImportContactList(olderPath, cut, ContactList::PhoneBook);
        ADD_FAILURE() << "no error";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), vberr::InputPastEndOfFile);
        EXPECT_EQ(error.description(), "Input past end of file");
    }
    // The first contact was stored before the second record was read, and the error does not take
    // it back.
    EXPECT_EQ(added("[Surname]"), QStringList({"WHOLE"}));
    try {
        // The same database is used again, so this failure must come from the list's path and not
        // from the table.
        ImportContactList(olderPath, folder.file("ABSENT.TXT"), ContactList::PhoneBook);
        ADD_FAILURE() << "no error";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), vberr::FileNotFound);
    }
}

// The window carries both, reached by no control: the contacts list from
// the program folder, the phone book from the address book folder.
TEST_F(ContactLists, TheWindowReadsEachListFromItsOwnFile) {
    // The window's import methods take no path, so the shared contacts path is turned to the older
    // layout before they run. With the suite's own table the first record would be refused.
    ContactsDBPath = olderPath;
    writeFile("CONTACTS.TXT", listLine(135, {{4, "FROM CONTACTS"}}));
    QDir().mkpath(folder.file("Outlook"));
    writeFile("Outlook/PHONEBOOK.TXT", listLine(87, {{4, "FROM PHONE BOOK"}}));
    // The function keeps a pointer to this fixture, so it must not be called once the test object
    // is gone.
    SetOutlookStoreFolderSource([this] { return folder.file("Outlook"); });
    frmImportEvents window({"Velmo Contacts", {}, false});
    window.ImportContacts();
    window.ImportPhoneBook();
    PointOutlookStoreNowhere();
    // The contacts list fills LASTNAME and the phone book Surname, so the coalesce brings both
    // names into one column. The order also shows which list was read by which call.
    EXPECT_EQ(added("coalesce([LASTNAME],[Surname])"),
              QStringList({"FROM CONTACTS", "FROM PHONE BOOK"}));
}

} // namespace
