/*
 * Checks the contact tools against real database files: the conversion of the old phone table, the
 * merging of duplicates, the repair of names and the transfer of birthdays to events. ContactTools
 * keeps both databases open beside the tool under test, which is called without a connection, and
 * the derived fixtures add the rows for their subject. A test then compares the stored rows,
 * flattened to text by rowsOf, with the dialogs and settings the run left behind. The rows must be
 * in place before the tool is called, and several tests call it twice to show what a repeat does.
 */
#include "shared/admin/ContactTools.h"

#include "platform/vb/Format.h"
#include "tests/shared/admin/AdminFixture.h"

namespace {

// Rows of a query, each as its fields' texts joined by "|", rows by newlines.
QString rowsOf(const dao::Database& db, const QString& sql) {
    QStringList rows;
    for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF();
         rs.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            // Dates get a fixed format here, so the expected texts do not depend on how a date
            // value turns itself into text.
            const dao::Value value = rs[i];
            fields << (value.kind() == dao::Value::Kind::Date
                           ? vb::Format(value.toDate(), "dd/mm/yyyy")
                           : value.toString());
        }
        rows << fields.join('|');
    }
    return rows.join('\n');
}

// Starts from empty contact tables, so counts and row lists hold just what a test adds.
class ContactTools : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        contacts = open(SuiteFile::Contacts);
        main = open(SuiteFile::Main);
        contacts.Execute("DELETE FROM [Contacts]");
        contacts.Execute("DELETE FROM [ContactData]");
    }
    // Closes both connections while the folder still exists; it is a member of the base class and
    // is removed only after this.
    void TearDown() override {
        contacts.Close();
        main.Close();
    }
    // The order by ID keeps the rows in the order they were added, which is how the expected texts
    // list them.
    QString contactRows(const QString& fields) const {
        return rowsOf(contacts, "SELECT " + fields + " FROM [Contacts] ORDER BY [ID]");
    }

    dao::Database contacts;
    dao::Database main;
};

// ---- The conversion from the old phone table ----

class PhoneConversion : public ContactTools {
protected:
    // Sets up the old tables in the main database. The INSERT leaves NAMES Null, so a test can see
    // whether the conversion wrote it.
    void SetUp() override {
        ContactTools::SetUp();
        main.Execute("CREATE TABLE [PHONE] ([PRIVATE] YESNO, [SURNAME] TEXT(100), "
                     "[OTHERNAMES] TEXT(100), [NAMES] TEXT(200), [ENTRYID] TEXT(100), "
                     "[Salutation] TEXT(50), [NOTES] MEMO)");
        // The five rows cover a plain person, a business without other names, an apostrophe, a
        // salutation of 21 characters that does not fit the Title field, and a business that has
        // other names.
        const struct {
            bool person;
            const char* surname;
            const char* others;
            const char* salutation;
        } rows[] = {
            {true, "Smith", "John", "Mr"}, {false, "Acme", "", ""},
            {true, "O'Brien", "Pat", ""},  {true, "Lee", "", "A salutation too long"},
            {false, "Bolt", "Kim", ""},
        };
        for (const auto& r : rows)
            main.Execute("INSERT INTO [PHONE] ([PRIVATE],[SURNAME],[OTHERNAMES],[ENTRYID],"
                         "[Salutation],[NOTES]) VALUES (?,?,?,'',?,'old notes')",
                         {r.person, r.surname, r.others, r.salutation});
        // The old album table sits in the main database, while its namesake ContactData, which the
        // conversion fills, is in the contacts file.
        main.Execute("CREATE TABLE [CONTACTDATA] ([USERNAME] TEXT(100), [PASSWORD] TEXT(20), "
                     "[PICFILE1] TEXT(255))");
        main.Execute("INSERT INTO [CONTACTDATA] VALUES ('ann','pw','C:\\a.jpg')");
        // Starts as "true", so the change to "false" after a conversion can be told from a value
        // that was there before.
        setSetting("PhoneContactsDone", "true");
    }
};

TEST_F(PhoneConversion, CopiesEachContactOnceAndSaysWhatDidNotFit) {
    EXPECT_EQ(ConvertPhoneContacts(), ConversionResult::Converted);
    // The full name is the first name, a blank and the last name, so a contact without a first
    // name keeps the leading blank, as in " Acme". The sort name has its comma only when there is
    // a first name: "LEE" but "BOLT, Kim".
    EXPECT_EQ(contactRows("[LastName],[FirstName],[SORTNAME],[Fullname],[Title],[NOTES]"),
              "Smith|John|SMITH, John|John Smith|Mr|old notes\n"
              "Acme||ACME| Acme||old notes\n"
              "O'Brien|Pat|O'BRIEN, Pat|Pat O'Brien||old notes\n"
              "Lee||LEE| Lee||old notes\n"
              "Bolt|Kim|BOLT, Kim|Kim Bolt||old notes");
    // The name written back to the phone table follows other rules than the sort name. A person
    // keeps the comma even without other names ("LEE, "), a business has its surname alone
    // ("BOLT", though Kim is stored), and the apostrophe becomes a blank.
    EXPECT_EQ(rowsOf(main, "SELECT [NAMES] FROM [PHONE]"),
              "SMITH, John\nACME\nO BRIEN, Pat\nLEE, \nBOLT");
    EXPECT_EQ(rowsOf(contacts, "SELECT [USERNAME],[PASSWORD],[PICFILE1] FROM [ContactData]"),
              "ann|pw|C:\\a.jpg");
    EXPECT_EQ(setting("PhoneContactsDone"), "false");
    // ASSERT stops the test here when the count is wrong, before an element that is not there is
    // read.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // A value that does not fit is left out whole, not cut: Lee is added with an empty Title and
    // listed under the sort name.
    EXPECT_EQ(dialogs.messages[0].prompt,
              "Contacts converted from the old phone table.\r\nContacts added: 5\r\n"
              "Contacts passed over, as they were converted before: 0\r\n\r\n"
              "Values that did not fit their fields and were left out:\r\nLEE: Title");

    // Run again, every contact and album row is found.
    EXPECT_EQ(ConvertPhoneContacts(), ConversionResult::Converted);
    // The counts stay at 5 and 1: a repeat adds neither contacts nor album rows, and the five
    // contacts are reported as passed over.
    EXPECT_EQ(rowsOf(contacts, "SELECT COUNT(*) FROM [Contacts]"), "5");
    EXPECT_EQ(rowsOf(contacts, "SELECT COUNT(*) FROM [ContactData]"), "1");
    EXPECT_TRUE(dialogs.messages[1].prompt.contains("Contacts added: 0\r\n"
                                                    "Contacts passed over, as they were "
                                                    "converted before: 5"));
}

// One refused row must not stop the conversion. RAISE(ABORT) undoes just the failing INSERT and
// leaves an open transaction standing, so the four other contacts and the album row are still
// saved.
TEST_F(PhoneConversion, ARowTheFileRefusesIsLeftOutAndNamedAndTheRestIsSaved) {
    contacts.Execute("CREATE TRIGGER [refuse] BEFORE INSERT ON [Contacts] "
                     "WHEN NEW.[SORTNAME]='BOLT, Kim' BEGIN SELECT RAISE(ABORT,'refused'); END");
    // Without this flag a callback that was never called would pass unnoticed, as the check inside
    // it would not run.
    bool albumsAnnounced = false;
    EXPECT_EQ(ConvertPhoneContacts([&] {
                  albumsAnnounced = true;
                  // No album row can be seen yet when the callback runs, so it comes before the
                  // album step has been saved.
                  EXPECT_EQ(rowsOf(contacts, "SELECT COUNT(*) FROM [ContactData]"), "0");
              }),
              ConversionResult::Converted);
    EXPECT_TRUE(albumsAnnounced);
    EXPECT_EQ(rowsOf(contacts, "SELECT COUNT(*) FROM [Contacts]"), "4");
    EXPECT_EQ(rowsOf(contacts, "SELECT COUNT(*) FROM [ContactData]"), "1");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains("Contacts added: 4\r\n"));
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(
        "Rows that could not be saved and were left out:\r\nBOLT, Kim"))
        << dialogs.messages[0].prompt.toStdString();
}

// A missing phone table is not a failure: the user gets one message, and the setting turns to
// "false" just as after a conversion.
TEST_F(PhoneConversion, WithoutAPhoneTableThereIsNothingToConvert) {
    main.Execute("DROP TABLE [PHONE]");
    EXPECT_EQ(ConvertPhoneContacts(), ConversionResult::NothingToDo);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "There is no old phone table in the main database, so "
                                          "there are no contacts to convert.");
    EXPECT_EQ(setting("PhoneContactsDone"), "false");
}

// The contacts are handled before the albums, so dropping the album table makes the run fail when
// there is already work to undo.
TEST_F(PhoneConversion, AFailureRollsBothFilesBackAndKeepsTheButton) {
    contacts.Execute("DROP TABLE [ContactData]");
    EXPECT_EQ(ConvertPhoneContacts(), ConversionResult::Failed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The contact conversion stopped: "));
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith("\r\nNothing was changed."));
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    EXPECT_EQ(rowsOf(contacts, "SELECT COUNT(*) FROM [Contacts]"), "0");
    // All five names are Null again, so what was written to the main database is undone together
    // with the contacts.
    EXPECT_EQ(rowsOf(main, "SELECT COUNT(*) FROM [PHONE] WHERE [NAMES] IS NULL"), "5");
    // The setting changes only when the run does not fail, so the conversion can be tried again.
    EXPECT_EQ(setting("PhoneContactsDone"), "true");
}

// ---- The removal of duplicates an Outlook import made ----

TEST_F(ContactTools, DuplicatesMergeIntoTheLinkedRowAndEveryGroupKeepsOne) {
    const struct {
        const char* sortName;
        const char* entryId;
        const char* category;
        const char* notes;
        const char* anniversaryName;
        const char* anniversaryDate;
        const char* secondDate;
    } rows[] = {
        {"SMITH, John", "e1", "Work", "outlook notes", "", "", ""},         // 1 survivor
        {"smith, john", "", "Family", "", "Wedding", "12/03/1990", "soon"}, // 2 typed duplicate
        {"JONES, Ann", "e2", "A", "", "", "", ""},    // 3 all linked: survives
        {"JONES, Ann", "e3", "B", "", "", "", ""},    // 4 taken by 3
        {"O\"NEIL, Sam", "e4", "", "", "", "", ""},   // 5 a quote in the name
        {"O\"NEIL, Sam", "", "Golf", "", "", "", ""}, // 6
        {"ALONE, Al", "e5", "", "kept", "", "", ""},  // 7 no duplicate
    };
    for (const auto& r : rows)
        contacts.Execute("INSERT INTO [Contacts] ([SORTNAME],[ENTRYID],[LASTMODIFICATIONTIME],"
                         "[CATEGORY],[NOTES],[ANNIVERSARYNAME1],[ANNIVERSARYDATE1],"
                         "[ANNIVERSARYDATE2]) VALUES (?,?,?,?,?,?,?,?)",
                         {r.sortName, r.entryId, *r.entryId ? "t" : "", r.category, r.notes,
                          r.anniversaryName, r.anniversaryDate, r.secondDate});
    // The empty ENTRYID picks row 2 even if the name comparison ignores case, so the album hangs
    // on the row that will be removed.
    contacts.Execute("INSERT INTO [ContactData] ([ID],[USERNAME]) SELECT [ID],'album' FROM "
                     "[Contacts] WHERE [SORTNAME]='smith, john' AND [ENTRYID]=''");
    // Read before the merge, so the album can be checked against the ID of the row meant to
    // survive.
    const QString survivorId = rowsOf(contacts, "SELECT [ID] FROM [Contacts] WHERE [ENTRYID]='e1'");

    EXPECT_EQ(RemoveDuplicateContacts(), 3);
    // "soon" is not a date and does not reach the survivor, whose second anniversary date stays
    // empty, while 12/03/1990 is carried over. Of two linked rows the first stays but takes the
    // other's category, so Ann ends with B.
    EXPECT_EQ(contactRows("[SORTNAME],[CATEGORY],[NOTES],[ANNIVERSARYNAME1],[ANNIVERSARYDATE1],"
                          "[ANNIVERSARYDATE2]"),
              "SMITH, John|Family|outlook notes|Wedding|12/03/1990|\n"
              "JONES, Ann|B||||\n"
              "O\"NEIL, Sam|Golf||||\n"
              "ALONE, Al||kept|||");
    // The album row now carries the survivor's ID and would otherwise belong to no contact.
    EXPECT_EQ(rowsOf(contacts, "SELECT [ID] FROM [ContactData]"), survivorId);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(RemoveDuplicateContacts(), 0);
}

// ---- The repair of contact names ----

TEST_F(ContactTools, RepairRebuildsTheNamesInEitherCase) {
    const QString longCompany = QString(200, 'c');
    const struct {
        bool upper;
        bool person;
        const char* company;
        QString last;
        const char* first;
        const char* middle;
        // Blanks count here. In "| |||| |" the last name and the full name are a single blank and
        // the other five fields are empty. An apostrophe stays in the last and full names, but
        // becomes a backquote in the sort and file-as names: O'NEIL and O`NEIL.
        const char* expected; // COMPANY|LAST|FIRST|MIDDLE|SORT|FULL|FILEAS
    } cases[] = {
        {true, true, "", "brown", "ann", "", "|BROWN|ann||BROWN, ann|BROWN, ann|BROWN, ann"},
        {false, true, "", "brown", "ann", "", "|Brown|ann||Brown, Ann|Brown, Ann|Brown, Ann"},
        {false, true, "", "brown", "ann", "lee",
         "|Brown|ann|lee|Brown, Ann|Brown, Ann lee|Brown, Ann"},
        {true, false, "acme", "", "Pat", "", "ACME|ACME|Pat||ACME, Pat|ACME, Pat|ACME, Pat"},
        // In proper case a business files as its company alone, as the
        // capitalisation tool writes it; one without a company under nothing.
        {false, false, "acme", "", "Pat", "Q", "Acme|Acme|||Acme|Acme|Acme"},
        {true, false, "acme", "", "Pat", "Q", "ACME|ACME|Pat|Q|ACME, Pat|ACME, Pat Q|ACME, Pat"},
        {true, false, "", "", "Pat", "Q", "| |||| |"},
        {false, false, "", "", "Pat", "", "| |||| |"},
        {true, true, "", "", "Pat", "", "||Pat||, Pat|, Pat|, Pat"},
        {true, true, "", "o'neil", "", "", "|O'NEIL|||O`NEIL|O'NEIL|O`NEIL"},
        {true, true, "", "", "", "", "| |||| |"},
        {true, true, "", "", "", "lee", "| ||lee|| lee|"},
    };
    for (const auto& c : cases) {
        // The table holds one row at a time, so contactRows returns just the case at hand.
        contacts.Execute("DELETE FROM [Contacts]");
        contacts.Execute("INSERT INTO [Contacts] ([PRIVATE],[COMPANYNAME],[LASTNAME],[FIRSTNAME],"
                         "[MIDDLENAME],[CATEGORY]) VALUES (?,?,?,?,?,'Mum''s')",
                         {c.person, c.company, c.last, c.first, c.middle});
        UseUpperCaseNames = c.upper;
        RepairContacts();
        EXPECT_EQ(contactRows("[COMPANYNAME],[LASTNAME],[FIRSTNAME],[MIDDLENAME],[SORTNAME],"
                              "[FULLNAME],[FILEAS]"),
                  c.expected)
            << c.last.toStdString() << " " << c.company << " upper " << c.upper;
        // The doubled quote in the SQL stores Mum's; the repair replaces the apostrophe in this
        // field too, in either case setting.
        EXPECT_EQ(contactRows("[CATEGORY]"), "Mum`s");
    }

    // A company of 200 characters: its surname and names are cut to their fields.
    contacts.Execute("DELETE FROM [Contacts]");
    // A business takes its company as last name. Of the 200 characters 100 are kept, and the sort
    // name adds ", Pat" to those, making 105 characters.
    contacts.Execute("INSERT INTO [Contacts] ([PRIVATE],[COMPANYNAME],[FIRSTNAME]) VALUES "
                     "(False,?,'Pat')",
                     {longCompany});
    UseUpperCaseNames = true;
    RepairContacts();
    // The sort name is built from the surname as it is stored.
    EXPECT_EQ(contactRows("[LASTNAME],[SORTNAME]"),
              QString(100, 'C') + "|" + QString(100, 'C') + ", Pat");
    EXPECT_TRUE(dialogs.messages.empty());
}

// Only the exact text of an empty date in the display format is cleared: 01/01/1900 goes, while
// 1/1/1900 stays. The match is on text and not on the kind of field, so the same text in NOTES is
// cleared as well.
TEST_F(ContactTools, RepairEmptiesOnlyTheEmptyDatesOfTheDisplayFormat) {
    setSetting("DateDisplay", "dd/mm/yyyy");
    contacts.Execute(
        "INSERT INTO [Contacts] ([PRIVATE],[LASTNAME],[Birthday],[DOB2],[DOB3],"
        "[NOTES]) VALUES (True,'x','01/01/1900','1/1/1900','01/01/4501','01/01/1900')");
    RepairContacts();
    EXPECT_EQ(contactRows("[Birthday],[DOB2],[DOB3],[NOTES]"), "|1/1/1900||");
}

// ---- The birthday transfer ----

class BirthdayTransfer : public ContactTools {
protected:
    // Ann's five groups give her own birthday, a Bob Lee who also has his own contact, a date
    // without a name, an apostrophe and a name without a date. Eve is invisible, and Gil differs
    // from the contacts that are transferred by his category "example".
    void SetUp() override {
        ContactTools::SetUp();
        main.Execute("DELETE FROM [EVENTS]");
        addContact("Ann", "Lee", "Friends", false, "ann.jpg",
                   {{"Ann", "Lee", "12/03/1960", true},
                    {"Bob", "Lee", "01/02/1990", false},
                    {"", "", "01/01/2000", false},
                    {"Cy", "O'Hara", "05/05/1985", false},
                    {"Dee", "Lee", "", false}});
        addContact("Eve", "Fox", "", true, "", {{"Eve", "Fox", "01/01/1970", false}});
        addContact("Gil", "Ray", "example", false, "", {{"Gil", "Ray", "02/02/1972", false}});
        addContact("Bob", "Lee", "", false, "bob.jpg", {{"Bob", "Lee", "03/03/1991", true}});
        // These older events show what a transfer removes. Dee is there in both name orders, and
        // no new event replaces hers because her group has no date.
        for (const char* text : {"Fox, Eve", "Ray, Gil", "Dee Lee", "Lee, Dee", "Lee, Ann"})
            main.Execute("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT],[FILENAME]) VALUES "
                         "(#01/01/2001#,'BIRTHDAY',?,'old.jpg')",
                         {text});
    }

    struct Group {
        const char* first;
        const char* surname;
        const char* date;
        bool card;
    };

    // Adds a contact and then fills its birthday groups one at a time. The row just added is found
    // by the highest ID, so nothing else may add contacts in between.
    void addContact(const char* first, const char* last, const char* category, bool invisible,
                    const char* picture, std::initializer_list<Group> groups) {
        contacts.Execute("INSERT INTO [Contacts] ([FirstName],[LastName],[Category],[Invisible],"
                         "[FILENAME]) VALUES (?,?,?,?,?)",
                         {first, last, category, invisible, picture});
        int n = 1;
        for (const Group& g : groups) {
            // The first group has irregular field names: Birthday, DOBOTHERNAME and DOBSURNAME
            // carry no number, but DOBCARD1 does. The second uses DOB2, DOBOTHERNAME2, DOBSURNAME2
            // and DOBCARD2.
            const QString suffix = n == 1 ? QString() : QString::number(n);
            contacts.Execute(QStringLiteral("UPDATE [Contacts] SET [%1]=?,[DOBOTHERNAME%2]=?,"
                                            "[DOBSURNAME%2]=?,[DOBCARD%3]=? WHERE [ID]=(SELECT "
                                            "MAX([ID]) FROM [Contacts])")
                                 .arg(n == 1 ? QStringLiteral("Birthday") : "DOB" + suffix)
                                 .arg(suffix)
                                 .arg(n),
                             {g.date, g.first, g.surname, g.card});
            ++n;
        }
    }

    // Sorted by the event text, so the result does not depend on the order in which events were
    // written.
    QString birthdays() const {
        return rowsOf(main, "SELECT [EVENT],[DATE],[SUBJECT],[Card],[FILENAME] FROM [EVENTS] "
                            "ORDER BY [EVENT]");
    }
};

TEST_F(BirthdayTransfer, ReplacesTheEventsOfVisibleContactsInTheChosenOrder) {
    TransferBirthdays(false);
    // Eve's old event stays because she is invisible; Gil's goes without a new one. Bob has the
    // date and picture of his own contact, not the 01/02/1990 in Ann's group. Cy, who is only in
    // Ann's group, does not get her picture.
    EXPECT_EQ(birthdays(), "Fox, Eve|01/01/2001|BIRTHDAY|False|old.jpg\n"
                           "Lee, Ann|12/03/1960|Birthday|True|ann.jpg\n"
                           "Lee, Bob|03/03/1991|Birthday|True|bob.jpg\n"
                           "O`Hara, Cy|05/05/1985|Birthday|False|");

    // The other order replaces every transferred event.
    TransferBirthdays(true);
    // The events of the first run were stored as "Lee, Ann", so the transfer has to remove names
    // in both orders; otherwise Ann would now be listed twice.
    EXPECT_EQ(birthdays(), "Ann Lee|12/03/1960|Birthday|True|ann.jpg\n"
                           "Bob Lee|03/03/1991|Birthday|True|bob.jpg\n"
                           "Cy O`Hara|05/05/1985|Birthday|False|\n"
                           "Fox, Eve|01/01/2001|BIRTHDAY|False|old.jpg");
    EXPECT_TRUE(dialogs.messages.empty());
}

// The long name makes an event text of 55 characters, "Lee, " and 50 letters, which the trigger
// refuses, while the other names stay under its limit of 40.
TEST_F(BirthdayTransfer, AFailureChangesNoEvent) {
    contacts.Execute("UPDATE [Contacts] SET [DOBOTHERNAME2]=? WHERE [FirstName]='Ann'",
                     {QString(50, 'x')});
    main.Execute("CREATE TRIGGER refuse BEFORE INSERT ON [EVENTS] WHEN length(NEW.[EVENT]) > 40 "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = birthdays();
    TransferBirthdays(false);
    // Old events that the transfer would replace are back as well, so removals and additions
    // succeed or fail together.
    EXPECT_EQ(birthdays(), before);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The birthday transfer stopped: "));
}

} // namespace
