/*
 * Checks the contact exchange with Outlook in both directions against FakeOutlook, plus the import
 * window that drives it. OutlookContacts sets up a store with one contacts folder; a test adds
 * items, takes the preview from listing(), passes its rows to the import and reads the table back
 * through stored(). OutlookContactsExport adds rows straight to the database and goes the other
 * way. Both directions meet in ENTRYID, which links a stored contact to its Outlook item and
 * decides what later runs list. Cells are addressed by their position in the field table, so its
 * order matters throughout.
 */
#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "shared/library/ProgressWindow.h"
#include "shared/transfer/OutlookContactMap.h"
#include "shared/transfer/OutlookTransfer.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/FakeOutlook.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class OutlookContacts : public TransferFixture {
protected:
    // UseUpperCaseNames is global and changes how last names are written, so it is set before a
    // test and again in the destructor. The destructor also runs when an ASSERT leaves the test
    // early, so a changed value does not reach the next test.
    OutlookContacts() { UseUpperCaseNames = true; }
    ~OutlookContacts() override { UseUpperCaseNames = true; }

    // A contact in the second-level folder "Contacts" of the store "Personal".
    FakeOutlookItem& addContact(const QVariantMap& values) {
        // Returns the live item, so a test can change it after an import and list again.
        return contacts.addItemWithValues("IPM.Contact", values);
    }

    // The three values inserted here replace those of the same key in more. A test that wants
    // another last name or time has to insert it into the result. The fixed time, 2 January 2026
    // 03:04:05, is the one later changes are measured against.
    static QVariantMap named(const QString& first, const QString& last, QVariantMap more = {}) {
        more.insert("FirstName", first);
        more.insert("LastName", last);
        more.insert("LastModificationTime", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        return more;
    }

    TransferPreview listing() const { return OutlookContactsListing(ContactsDBPath, {}).preview; }

    // The contacts column of every stored contact, in ID order, joined by "|".
    std::string stored(const QString& column) const {
        // The parameter hides the inherited method of the same name, hence the qualified call.
        // NULL is written as "<null>" so that it can be told from an empty text: "SMITH|" ends in
        // an empty value, "SMITH|<null>" in none.
        return TransferFixture::column(ContactsDBPath,
                                       "SELECT coalesce([" + column +
                                           "],'<null>') FROM [CONTACTS] ORDER BY [ID]")
            .join("|")
            .toStdString();
    }

    // Must be declared before store and contacts, which are references to folders it creates.
    FakeOutlook outlook;
    FakeOutlookFolder& store = outlook.addStore("Personal");
    FakeOutlookFolder& contacts = store.addFolder("Contacts");
};

TEST(OutlookContactMapTable, HoldsTheColumnsInTheirBindingOrder) {
    // A field's index is also its cell index in a preview row. Moving a field would shift the
    // literal indexes used in the tests below, such as 35 or 41, without a compile error.
    const auto& fields = OutlookContactFields();
    ASSERT_EQ(fields.size(), 108u);
    EXPECT_STREQ(fields[0].heading, "FIRST NAME");
    EXPECT_STREQ(fields[kOutlookFileAsColumn].heading, "FILE AS");
    EXPECT_STREQ(fields[44].heading, "FULL NAME");
    EXPECT_STREQ(fields[kOutlookFullNameAndCompanyColumn].heading, "FULL NAME AND CO");
    EXPECT_STREQ(fields[kOutlookHomePhoneColumn].heading, "HOME PHONE");
    EXPECT_STREQ(fields[kOutlookTimeColumn].heading, "LAST MODIFICATION TIME");
    EXPECT_STREQ(fields[kOutlookEntryIdColumn].heading, "ENTRY ID");
    // 79 of the 108 fields go out to Outlook; the other 29 are import-only.
    EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [](const auto& f) { return f.exported; }),
              79);
    // Field 9 is shown in the preview but never written to the table; the import test below sees
    // this with a body of 3000 characters.
    EXPECT_EQ(fields[9].store, OutlookStore::NotStored);
    EXPECT_EQ(fields[44].contactsColumn(), "FULLNAME");
}

TEST_F(OutlookContacts, ListsTheContactsOfTheSecondAndThirdLevelOutsideDeletedItems) {
    // The store itself is level one, so its own items are not listed. Contacts is level two and
    // Friends level three, while Deep inside Friends2 is level four and left out.
    store.addItemWithValues("IPM.Contact", named("Top", "Level"));
    addContact(named("Second", "Level"));
    contacts.addFolder("Friends").addItemWithValues("IPM.Contact", named("Third", "Level"));
    contacts.addFolder("Friends2")
        .addFolder("Deep")
        .addItemWithValues("IPM.Contact", named("Fourth", "Level"));
    // Only the folder with exactly this name is skipped, and only its own items: the subfolder
    // Inside is still read, and "deleted items" in lower case counts as an ordinary folder.
    FakeOutlookFolder& deleted = store.addFolder("Deleted Items");
    deleted.addItemWithValues("IPM.Contact", named("Deleted", "Level"));
    deleted.addFolder("Inside").addItemWithValues("IPM.Contact", named("InsideDeleted", "Level"));
    store.addFolder("deleted items").addItemWithValues("IPM.Contact", named("OtherCase", "Level"));
    addContact({{"FirstName", "  "}, {"LastName", ""}});           // no name at all
    addContact({{"CompanyName", "Acme"}});                         // a company alone is listed
    contacts.addItemWithValues("IPM.Note", named("Mail", "Item")); // not a contact
    QStringList listed;
    for (const PreviewRow& row : listing().rows)
        listed << row.cells[0] + "/" + row.cells[4];
    EXPECT_EQ(listed, QStringList({"Second/", "/ACME", "Third/", "InsideDeleted/", "OtherCase/"}));
}

TEST_F(OutlookContacts, TurnsEachPropertyIntoItsCell) {
    // The upper-case switch affects the last name, not the middle name, which is only trimmed and
    // given its backtick. FileAs keeps its apostrophe. Outlook's "no date", 1 January 4501, gives
    // an empty birthday, and so does 1 January 1900.
    const struct {
        const char* property;
        QVariant value;
        int column;
        const char* cell;
        bool upperCase;
    } cases[] = {
        {"LastName", "o'brien", 2, "O`BRIEN", true},
        {"LastName", "o'brien", 2, "O`Brien", false},
        {"MiddleName", " jo'anne ", 1, "jo`anne", true},
        {"FileAs", "O'Brien, Pat", 41, "O'Brien, Pat", true},
        {"Gender", 1, 46, "MALE", true},
        {"Gender", 2, 46, "FEMALE", true},
        {"Gender", 0, 46, "", true},
        {"Birthday", QDateTime(QDate(4501, 1, 1), QTime()), 8, "", true},
        {"Birthday", QDateTime(QDate(1900, 1, 1), QTime()), 8, "", true},
        {"Birthday", QDateTime(QDate(1980, 5, 17), QTime()), 8, "17/05/1980", true},
        {"Email1Address", QString(90, 'e'), 35, "", true}, // checked by length below
        {"CreationTime", QDateTime(QDate(2025, 12, 24), QTime(18, 30, 5)), 32,
         "2025-12-24 18:30:05", true},
    };
    for (const auto& c : cases) {
        UseUpperCaseNames = c.upperCase;
        outlook.contactsFolder(); // keep the fake alive across cases
        // A new fake for each case, so the preview holds just that case's contact. The fixture's
        // own folder is empty here, so the single row can only come from this one.
        FakeOutlook fresh;
        FakeOutlookFolder& folder = fresh.addStore("S").addFolder("Contacts");
        QVariantMap values = named("Pat", "Smith");
        // Inserted after named(), so a case for LastName replaces "Smith".
        values.insert(c.property, c.value);
        folder.addItemWithValues("IPM.Contact", values);
        const TransferPreview preview = OutlookContactsListing(ContactsDBPath, {}).preview;
        ASSERT_EQ(preview.rows.size(), 1u) << c.property;
        const QString cell = preview.rows[0].cells[c.column];
        // The address of 90 characters is cut to 75. The table's cell text is not used for this
        // case.
        if (c.column == 35)
            EXPECT_EQ(cell.size(), 75) << c.property;
        else
            EXPECT_EQ(cell, c.cell) << c.property;
    }
}

TEST_F(OutlookContacts, ImportsNewContactsByTheRules) {
    // This contact collects the special cases: a birthday, a body too long to matter to the table,
    // a phone number of blanks and a second home number that repeats the first. The last two are
    // stored as NULL.
    addContact(named("Pat", "o'brien",
                     {{"Birthday", QDateTime(QDate(1980, 5, 17), QTime())},
                      {"Gender", 2},
                      {"Body", QString(3000, 'b')},
                      {"BusinessTelephoneNumber", "   "},
                      {"HomeTelephoneNumber", "555 1234"},
                      {"Home2TelephoneNumber", "555 1234"},
                      {"Categories", "business"},
                      {"FileAs", "O'Brien, Pat"},
                      {"MobileTelephoneNumber", "0400 000 000"}}));
    // A company without a person. Its last name is stored as empty text, while fields that depend
    // on a birthday stay NULL.
    addContact({{"CompanyName", "Acme"},
                {"FullNameAndCompany", "acme pty"},
                {"CompanyAndFullName", "Acme"},
                {"LastModificationTime", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))}});
    TransferPreview preview = listing();
    ASSERT_EQ(preview.rows.size(), 2u);
    EXPECT_EQ(preview.rows[0].cells[9].size(), 3000);
    const TransferResult result = ImportOutlookContacts(ContactsDBPath, preview.rows, {});
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 2);
    // The import clears the ticks in the caller's rows, which is why preview is not const.
    EXPECT_FALSE(preview.rows[0].ticked || preview.rows[1].ticked);
    EXPECT_EQ(stored("LASTNAME"), "O`BRIEN|");
    EXPECT_EQ(stored("BIRTHDAY"), "17/05/1980|<null>");
    // The name is copied into the two DOB columns only for the contact that has a birthday: "Pat"
    // and "O`BRIEN" for the first, NULL twice for the second.
    EXPECT_EQ(stored("DOBOTHERNAME") + "/" + stored("DOBSURNAME"), "Pat|<null>/O`BRIEN|<null>");
    EXPECT_EQ(stored("GENDER"), "FEMALE|");
    EXPECT_EQ(stored("BODY"), "<null>|<null>");
    EXPECT_EQ(stored("BUSINESSTELEPHONENUMBER"), "<null>|<null>");
    EXPECT_EQ(stored("HOME2TELEPHONENUMBER"), "<null>|<null>");
    EXPECT_EQ(stored("CATEGORY"), "business|");
    EXPECT_EQ(stored("SORTNAME"), "O'Brien, Pat|");
    // No FullName was given. The first contact's text matches its FileAs in capitals, the second's
    // its FullNameAndCompany.
    EXPECT_EQ(stored("FULLNAME"), "O'BRIEN, PAT|ACME PTY");
    EXPECT_EQ(stored("PRIVATE"), "0|0");
    EXPECT_EQ(stored("MOBILETELEPHONENUMBER"), "0400 000 000|");
    EXPECT_EQ(stored("LASTMODIFICATIONTIME"), "2026-01-02 03:04:05|2026-01-02 03:04:05");
    EXPECT_EQ(stored("NEWIMPORT"), "1|1");
    // Imported and unchanged: listed no more.
    EXPECT_TRUE(listing().rows.empty());
}

TEST_F(OutlookContacts, RewritesALinkedContactOnlyWhenOutlookChangedItLater) {
    FakeOutlookItem& item = addContact(named("Pat", "Smith", {{"JobTitle", "Clerk"}}));
    TransferPreview first = listing();
    ASSERT_TRUE(ImportOutlookContacts(ContactsDBPath, first.rows, {}).succeeded());

    // The stored time is 03:04:05. One second earlier still lists the contact, but the import
    // leaves the record alone and counts 0; the next day rewrites it and counts 1.
    const struct {
        QDateTime changed;
        const char* jobTitle;
        int count;
    } cases[] = {
        {QDateTime(QDate(2026, 1, 2), QTime(3, 4, 4)), "Clerk", 0},   // earlier: kept
        {QDateTime(QDate(2026, 1, 3), QTime(9, 0, 0)), "Manager", 1}, // later: rewritten
    };
    for (const auto& c : cases) {
        // Outlook's job title is "Manager" in both cases, so the modification time alone decides
        // whether it replaces "Clerk".
        item.setValue("JobTitle", "Manager");
        item.setValue("LastModificationTime", c.changed);
        // Cleared so that the 1 checked below must come from this import and not from the first
        // one.
        execute(ContactsDBPath, "UPDATE [CONTACTS] SET [NEWIMPORT]=0");
        TransferPreview changed = listing();
        ASSERT_EQ(changed.rows.size(), 1u);
        const TransferResult result = ImportOutlookContacts(ContactsDBPath, changed.rows, {});
        ASSERT_TRUE(result.succeeded());
        EXPECT_EQ(result.count, c.count);
        EXPECT_EQ(stored("JOBTITLE"), c.jobTitle);
        // Kept or rewritten, the contact is marked and its row unticked.
        EXPECT_EQ(stored("NEWIMPORT"), "1");
        EXPECT_FALSE(changed.rows[0].ticked);
        // Puts the old title back, so the next case starts from the same state.
        execute(ContactsDBPath, "UPDATE [CONTACTS] SET [JOBTITLE]='Clerk'");
    }
    // Still one record: a changed contact is matched to its stored row and not added again.
    EXPECT_EQ(count(ContactsDBPath, "CONTACTS"), 1);
}

TEST_F(OutlookContacts, AFailedImportStoresNothingAndKeepsTheTicks) {
    addContact(named("Pat", "Smith"));
    addContact(named("Lee", "Jones"));
    TransferPreview preview = listing();
    preview.rows[1].cells[3] = QString(40, 't'); // longer than the TITLE column
    const TransferResult result = ImportOutlookContacts(ContactsDBPath, preview.rows, {});
    // The first row could be stored on its own, yet the table stays empty: contacts are imported
    // all or none. With both ticks kept, the same rows can be sent again.
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(count(ContactsDBPath, "CONTACTS"), 0);
    EXPECT_TRUE(preview.rows[0].ticked && preview.rows[1].ticked);
}

TEST_F(OutlookContacts, TheWindowOpensPresetAndShowsAClickedContact) {
    addContact(named("Pat", "Smith"));
    frmImportEvents window({"Velmo Reminder Pro", {"Contacts", "Outlook - Contacts"}, true});
    window.ChooseCategory("Outlook - Contacts", true);
    // optPort[1] is the import side and optPort[0] the export side.
    EXPECT_TRUE(window.optPort[1]->isChecked());
    EXPECT_EQ(window.lvExport->columnCount(), 108);
    ASSERT_EQ(window.lvExport->rowCount(), 1);
    EXPECT_TRUE(window.cmdImport->isEnabled());
    // isVisible() is true only when the parents are shown too, so the window has to be up before
    // the button is checked.
    window.show();
    EXPECT_TRUE(window.cmdOutlook->isVisible());
    window.lvExport_ItemClick(0);
    // Clicking a row opens the contact in Outlook by the entry ID held in that row's own cell.
    EXPECT_EQ(outlook.displayed, QStringList{window.lvExport->cell(0, kOutlookEntryIdColumn)});
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "1");
    EXPECT_FALSE(window.lvExport->isTicked(0));
    EXPECT_EQ(count(ContactsDBPath, "CONTACTS"), 1);
}

// The import shows the progress window, and the bar goes on row by row,
// ticked or not, while the window repaints.
TEST_F(OutlookContacts, TheImportShowsItsProgressRowByRow) {
    for (const char* last : {"Smith", "Jones", "Brown"})
        addContact(named("Pat", last));
    frmImportEvents window({"Velmo Reminder Pro", {"Contacts", "Outlook - Contacts"}, true});
    window.ChooseCategory("Outlook - Contacts", true);
    ASSERT_EQ(window.lvExport->rowCount(), 3);
    window.lvExport->setTicked(1, false);
    std::vector<int> shown; // the bar's percentages while the progress window shows
    QTimer watch;
    // A timer of interval 0 fires whenever events are processed, so it sees the bar only if the
    // import lets the window repaint while it runs. Repeated readings are dropped, and readings
    // taken while the progress window is hidden are ignored.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int percent = ProgressForm().panInfo->FloodPercent();
        if (ProgressForm().isVisible() && (shown.empty() || shown.back() != percent))
            shown.push_back(percent);
    });
    watch.start(0);
    window.show();
    QTest::mouseClick(window.cmdImport, Qt::LeftButton);
    watch.stop();
    // Three rows in whole percentages: 100/3 is 33, 200/3 is 66, then 100. The unticked middle row
    // still moves the bar, but only two contacts are stored.
    EXPECT_EQ(shown, std::vector<int>({33, 66, 100}));
    EXPECT_FALSE(ProgressForm().isVisible());
    EXPECT_EQ(window.lblRecords->text(), "2");
}

// The Outlook categories open on their import side; the export of Outlook's
// contacts comes back with a click on Import or the right button on the
// window, those of the calendar and tasks never.
TEST_F(OutlookContacts, TheOutlookCategoriesOpenOnTheirImport) {
    frmImportEvents window(
        {"Velmo Reminder Pro",
         {"Contacts", "Outlook - Calendar/Events", "Outlook - Contacts", "Outlook - Tasks"},
         true});
    window.show();
    // Goes down the list by key presses, as a user would. The category must lie below the current
    // one: Down stops at the last entry and the loop would not end. That is why the step back up
    // further on uses Key_Up.
    const auto choose = [&](const QString& category) {
        window.cboCategory->setFocus();
        while (window.cboCategory->currentText() != category)
            QTest::keyClick(window.cboCategory, Qt::Key_Down);
    };
    choose("Outlook - Contacts");
    EXPECT_TRUE(window.optPort[0]->isHidden());
    QTest::mouseClick(window.optPort[1], Qt::LeftButton);
    EXPECT_TRUE(window.optPort[1]->isChecked());
    EXPECT_FALSE(window.optPort[0]->isHidden());
    EXPECT_EQ(window.windowTitle(), "IMPORT OUTLOOK - CONTACTS");
    QTest::mouseClick(window.optPort[0], Qt::LeftButton);
    EXPECT_EQ(window.cmdImport->text(), "Export");
    // Leaving Contacts on its export side does not carry over: Tasks opens on import with the
    // export button hidden.
    choose("Outlook - Tasks");
    EXPECT_TRUE(window.optPort[0]->isHidden());
    EXPECT_TRUE(window.optPort[1]->isChecked());
    // A right click on Tasks must have no later effect: after the step up to Contacts the export
    // is still hidden, and only a right click made there brings it back.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(5, window.height() / 2));
    QTest::keyClick(window.cboCategory, Qt::Key_Up);
    ASSERT_EQ(window.cboCategory->currentText(), "Outlook - Contacts");
    EXPECT_TRUE(window.optPort[0]->isHidden());
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(5, window.height() / 2));
    EXPECT_FALSE(window.optPort[0]->isHidden());
}

TEST(OutlookInformation, TellsWhatEachOutlookExchangeMoves) {
    const struct {
        const char* category;
        bool exportSide;
        const char* sentence;
    } cases[] = {
        {"Outlook - Contacts", true, "This option EXPORTS PN Contacts to OUTLOOK."},
        {"Outlook - Contacts", false,
         "This option IMPORTS OUTLOOK contacts into the PN Contacts database"},
        {"Outlook - Calendar/Events", true,
         "This option EXPORTS Appointments and Events from the PN database to OUTLOOK"},
        {"Outlook - Calendar/Events", false,
         "This option IMPORTS OUTLOOK Appointments into the PN APPOINTMENTS and EVENTS "
         "databases"},
        {"Outlook - Tasks", true,
         "This option EXPORTS Tasks from the TODO database of PN into "
         "OUTLOOK."},
        {"Outlook - Tasks", false,
         "This option IMPORTS Tasks from OUTLOOK into the PN TODO database. No files are "
         "resident for this function."},
    };
    // Only the start of the text is compared: the sentence, a blank line and "ALL IMPORTS". The
    // third argument appears in the sentences as the program's name.
    for (const auto& c : cases) {
        const QString text = frmImportEvents::InformationText(c.category, c.exportSide, "PN");
        EXPECT_TRUE(text.startsWith(QString(c.sentence) + "\r\n\r\nALL IMPORTS"))
            << c.category << " " << c.exportSide << ": " << qPrintable(text.left(120));
    }
}

} // namespace

namespace {

class OutlookContactsExport : public OutlookContacts {
protected:
    // The sort name also fills LASTNAME and FILEAS, so it can be found in cell 2 of a preview.
    // With nullEntryId set, entryId is ignored and NULL is stored; both NULL and empty text mean
    // that the contact is not linked.
    void addStoredContact(const QString& sortName, const QString& entryId,
                          bool nullEntryId = false) {
        execute(
            ContactsDBPath,
            "INSERT INTO [CONTACTS] ([FIRSTNAME],[LASTNAME],[FILEAS],[SORTNAME],[BIRTHDAY],"
            "[ANNIVERSARY],[GENDER],[MOBILETELEPHONENUMBER],[ENTRYID]) VALUES (?,?,?,?,?,?,?,?,?)",
            {QString("Pat"), sortName, sortName, sortName, QString("01/01/1900"),
             QString("01/01/1900"), QString("male"), QString("0400"),
             nullEntryId ? dao::Value() : dao::Value(entryId)});
    }
};

TEST_F(OutlookContactsExport, ListsTheUnlinkedContactsInSortNameOrder) {
    addStoredContact("ZED", "");
    addStoredContact("LINKED", "abc");
    addStoredContact("ADAMS", "", true);
    std::vector<int> progress;
    const TransferPreview preview =
        OutlookExportListing(ContactsDBPath, [&](int percent) { progress.push_back(percent); });
    // The 108 fields plus one last column with the contact's ID, which is "3" for ADAMS as the
    // third row inserted.
    ASSERT_EQ(preview.columns.size(), 109u);
    EXPECT_EQ(preview.columns[108].header, "VELMO ID#");
    ASSERT_EQ(preview.rows.size(), 2u);
    EXPECT_EQ(preview.rows[0].cells[2], "ADAMS");
    EXPECT_EQ(preview.rows[0].cells[8], "");           // the empty birthday
    EXPECT_EQ(preview.rows[0].cells[5], "01/01/1900"); // the anniversary as stored
    EXPECT_EQ(preview.rows[0].cells[108], "3");
    // Progress is reported before a row is handled and counts only the unlinked contacts: 0 of 2,
    // then 1 of 2.
    EXPECT_EQ(progress, (std::vector<int>{0, 50}));
}

TEST_F(OutlookContactsExport, SendsTheTickedContactsAndLinksEach) {
    addStoredContact("ONE", "");
    addStoredContact("TWO", "");
    addStoredContact("SAME", "");
    addStoredContact("SAME", ""); // two contacts of one FileAs, each linked to its own item
    TransferPreview preview = OutlookExportListing(ContactsDBPath, {});
    ASSERT_EQ(preview.rows.size(), 4u);
    preview.rows[3].ticked = false; // "TWO", last in sort-name order
    std::vector<int> progress;
    const TransferResult result = ExportContactsToOutlook(
        ContactsDBPath, preview.rows, [&](int percent) { progress.push_back(percent); });
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 3);
    // The share is taken over all four rows, so three exported ones give 25, 50 and 75. The
    // unticked fourth row reports nothing.
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75}));
    const auto items = outlook.contactsFolder().items();
    ASSERT_EQ(items.size(), 3u);
    // The stored "male" goes out as Outlook's number 1. 1 January 1900 is held back as a birthday
    // but sent as an anniversary.
    EXPECT_EQ(items[0]->value("Gender").toInt(), 1);
    EXPECT_FALSE(items[0]->value("Birthday").isValid());
    EXPECT_EQ(items[0]->value("Anniversary").toDateTime().date(), QDate(1900, 1, 1));
    EXPECT_EQ(items[0]->value("MobileTelephoneNumber").toString(), "0400");
    EXPECT_FALSE(items[0]->value("Subject").isValid()); // import-only columns never go out
    // The rows go out as ONE, SAME, SAME, but stored() reads in ID order: ONE, TWO, SAME, SAME.
    // The empty second place is therefore TWO, which was not exported.
    EXPECT_EQ(stored("ENTRYID"), items[0]->entryId().toStdString() + "||" +
                                     items[1]->entryId().toStdString() + "|" +
                                     items[2]->entryId().toStdString());
    EXPECT_FALSE(preview.rows[0].ticked);
    EXPECT_FALSE(preview.rows[3].ticked);
    // The exported rows are unticked: a second press sends nothing.
    EXPECT_EQ(ExportContactsToOutlook(ContactsDBPath, preview.rows, {}).count, 0);
    EXPECT_EQ(outlook.contactsFolder().items().size(), 3u);
    // The one contact left to export is TWO, the only one without an entry ID.
    EXPECT_EQ(OutlookExportListing(ContactsDBPath, {}).rows.size(), 1u);
    // Exported, then listed by the import no more while unchanged.
    EXPECT_TRUE(listing().rows.empty());
}

} // namespace
