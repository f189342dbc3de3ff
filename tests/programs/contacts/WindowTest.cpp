/*
 * Drives the contacts window through its real buttons, boxes and tree, and checks both what it
 * shows and what reaches the database. A test stores its contacts and settings first and calls
 * open() after that, because the window loads them as it opens. Answers to message boxes are
 * queued in dialogs_ before the action that asks, and the recorded messages are compared
 * afterwards. Moving to another contact, saving and closing all write pending edits, so many tests
 * change a box and then look at the stored row. The last tests check that a save goes through as a
 * whole and that an invalid date stops it.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "programs/contacts/frmContacts.h"
#include "shared/admin/frmAdmin.h"
#include "shared/template/AlbumPage.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/shared/database/DatabaseFixtures.h"
#include "tests/support/TreeNodes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Adds the two helpers the tests share. Both rely on open() having set up the window: one moves
// its data control, the other reads the messages recorded meanwhile.
class ContactsWindow : public ContactsWindowFixture {
protected:
    // The window as the start leaves it, its start timer run.
    bool showContact(std::int64_t id) {
        // The move goes through the window's own data control, so it leaves the current contact in
        // the same way as a move by the user and writes what is pending there. The result is false
        // when no row has that ID.
        return window_->dtaContactsData->FindFirst("ID=?", {dao::Value(id)});
    }
    // Lists the texts in the order they were asked. Messages pile up through a test, so a count
    // includes the earlier ones unless dialogs_.messages was cleared.
    QStringList prompts() const {
        QStringList texts;
        for (const RecordedMessage& m : dialogs_.messages)
            texts << m.prompt;
        return texts;
    }
};

// Moves from a newly imported contact to one protected against deletion and back, checking the
// marks on screen and what has been stored for the contact just left.
TEST_F(ContactsWindow, RepositionMarksTheContactShownAndStoresWhatItSettles) {
    const auto imported = addContact({{"SORTNAME", "ADAMS, Al"},
                                      {"LastName", "ADAMS"},
                                      {"NewImport", 1},
                                      {"Category", "Friends"}});
    const auto guarded =
        addContact({{"SORTNAME", "BAKER, Bo"}, {"LastName", "BAKER"}, {"Delete", true}});
    frmContacts& w = open();
    EXPECT_EQ(w.lblIDNum->text(), QString::number(imported));
    // Magenta marks a new import. The contact reached below is no import and has its full name in
    // dark red.
    EXPECT_EQ(w.txtFullName->palette().color(QPalette::Text), QColor(0xFF, 0, 0xFF));
    EXPECT_TRUE(w.cmdDelete->isEnabled());
    EXPECT_FALSE(w.cmdThumbnails->isEnabled()); // no album row
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "ADAMS, Al");

    ASSERT_TRUE(showContact(guarded));
    EXPECT_EQ(stored(imported, "NewImport").toLong(), 0); // the mark goes once left
    EXPECT_EQ(w.txtFullName->palette().color(QPalette::Text), QColor(0x80, 0, 0));
    // The contact was stored without a category. The box shows the replacement at once, but the
    // row receives it only when the contact is left, which is checked after the move back.
    EXPECT_EQ(w.cboCategory->currentText(), "UnCategorised");
    EXPECT_FALSE(w.cmdDelete->isEnabled()); // "Do NOT Delete"
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "BAKER, Bo");
    ASSERT_TRUE(showContact(imported));
    EXPECT_EQ(stored(guarded, "Category").toString(), "UnCategorised");
    // A category that was already there survives being shown and left.
    EXPECT_EQ(stored(imported, "Category").toString(), "Friends");
}

// With no row to bind to, the inputs must be off, while New has to stay usable as the way out of
// the empty state.
TEST_F(ContactsWindow, AnEmptyTableDisablesInputButLetsAContactBeAdded) {
    frmContacts& w = open();
    for (QWidget* input : std::initializer_list<QWidget*>{
             w.txtSurname, w.txtFullName, w.cboCategory, w.chkPrivate, w.txtNotes, w.txtSearch})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    EXPECT_EQ(w.picImage->text(), "PLEASE NOTE:");
    EXPECT_TRUE(w.cmdNew->isEnabled());

    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    // New inserts the row at once, before anything is typed or saved. It is the first row of the
    // table, hence the ID 1 below, and it starts as a private contact.
    EXPECT_EQ(contactCount(), 1);
    EXPECT_TRUE(w.txtSurname->isEnabled());
    EXPECT_EQ(w.lblIDNum->text(), "1");
    EXPECT_TRUE(w.chkPrivate->isChecked());
    EXPECT_TRUE(w.picImage->text().isEmpty());
}

// The three cities come from three different address kinds, and "adelaide" and "Adelaide" must
// fall together into one entry.
TEST_F(ContactsWindow, PickListsHoldEachValueOnceInCapitalsAfterAnyNumberOfFills) {
    addContact({{"SORTNAME", "A"}, {"HomeAddressCity", "adelaide"}, {"Category", "Work"}});
    addContact({{"SORTNAME", "B"},
                {"BusinessAddressCity", "Adelaide"},
                {"Category", "Work"},
                {"Invisible", true}});
    addContact({{"SORTNAME", "C"}, {"MailingAddressCity", "Perth"}, {"Category", "Home"}});
    frmContacts& w = open();
    // open() has filled the lists once already. This second fill would double the entries if the
    // boxes were not emptied first.
    w.FillCategories();
    for (QComboBox* city : w.addressCity) {
        QStringList items;
        for (int i = 0; i < city->count(); ++i)
            items << city->itemText(i);
        EXPECT_EQ(items, QStringList({"", "ADELAIDE", "PERTH"}));
    }
    // A category with visible and hidden contacts: twice in the box, once in the list.
    EXPECT_EQ(w.cboCategory->count(), 3);
    EXPECT_EQ(w.lstCategories->count(), 2);
    EXPECT_EQ(w.cboCategory->currentText(), "Work"); // the contact's own value stays
    // Refilling a box that is bound to a field must not pass for an edit, or the contact would be
    // written without the user having changed it.
    EXPECT_FALSE(w.dtaContactsData->DataChanged());
}

// Spreads the values over home, business, other and mailing addresses, to show that the boxes of
// one kind offer the values of the others too.
TEST_F(ContactsWindow, PickListsSortTheValuesOfEveryAddressKindIgnoringCase) {
    addContact({{"SORTNAME", "A"},
                {"HomeAddressCity", "perth"},
                {"HomeAddressState", "wa"},
                {"HomeAddressCountry", "australia"}});
    addContact({{"SORTNAME", "B"},
                {"BusinessAddressCity", "Adelaide"},
                {"BusinessAddressState", "nsw"},
                {"BusinessAddressCountry", "new zealand"}});
    // The state holds nothing but spaces and must not become an entry: the state list below has
    // just Nsw and Wa besides its first line.
    addContact({{"SORTNAME", "C"}, {"OtherAddressCity", "brisbane"}, {"OtherAddressState", "  "}});
    addContact({{"SORTNAME", "D"},
                {"MailingAddressCity", "perth"},
                {"MailingAddressCountry", "AUSTRALIA"}});
    // With the setting off, the entries get a capital at the start of each word instead of full
    // capitals, so "nsw" becomes "Nsw" and "new zealand" becomes "New Zealand".
    setting("ContactsUpperCase", "False");
    frmContacts& w = open();
    const auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    // The three checks use boxes of different address kinds (2, 0 and 3) on purpose, since the
    // lists are meant to be the same for each kind.
    EXPECT_EQ(items(w.addressCity[2]), QStringList({"", "Adelaide", "Brisbane", "Perth"}));
    EXPECT_EQ(items(w.addressState[0]), QStringList({"", "Nsw", "Wa"}));
    EXPECT_EQ(items(w.addressCountry[3]), QStringList({"", "Australia", "New Zealand"}));
}

// Traces one surname through the save. "o'brien" is stored as O'BRIEN in the last name and the
// full name, while the sort and file-as names replace the apostrophe with a backquote. The middle
// name goes into the full name but not into the sort name.
TEST_F(ContactsWindow, SavingComposesTheNamesOfThePrivateContact) {
    addContact({{"SORTNAME", ""}});
    setting("ContactsUpperCase", "True");
    frmContacts& w = open();
    w.txtSurname->setText("o'brien");
    w.txtFirstName->setText("Anna");
    w.txtMiddleName->setText("Maria");
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(stored(1, "LastName").toString(), "O'BRIEN");
    EXPECT_EQ(stored(1, "SORTNAME").toString(), "O`BRIEN, Anna");
    EXPECT_EQ(stored(1, "FileAs").toString(), "O`BRIEN, Anna");
    EXPECT_EQ(stored(1, "Fullname").toString(), "O'BRIEN, Anna Maria");
    // The tree lists contacts by their sort name, so the current node must take the new one in the
    // course of the save.
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "O`BRIEN, Anna");
}

// The question asks whether to go on editing, so Yes is the answer that stops the save and No the
// one that lets it through.
TEST_F(ContactsWindow, AnIncompletePrivateContactIsSavedOnlyWhenTheUserSaysNo) {
    addContact({{"SORTNAME", ""}, {"Fullname", ""}});
    frmContacts& w = open();
    // An edit in an unrelated field shows whether the row was written.
    w.txtSpouse->setText("Kim");
    // The answer must be queued first, because the box is asked and answered while the click is
    // still being handled.
    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    // An assertion rather than an expectation, since the lines below read the first message and
    // must not run without one.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "Incomplete Contact\r\nYou have identified this Contact as Private,\r\n"
              "Yet you have not entered a last name\r\nClick Yes to edit!");
    EXPECT_EQ(dialogs_.messages[0].flags, vbYesNo | vbCritical);
    EXPECT_TRUE(stored(1, "Spouse").isNull() || stored(1, "Spouse").toString().isEmpty());
    EXPECT_EQ(w.txtSpouse->text(), "Kim"); // what was typed stays for the user

    dialogs_.answer(vbNo);
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(stored(1, "Spouse").toString(), "Kim");
    // Saved without a last name, the contact gets a single space in the last name and the full
    // name.
    EXPECT_EQ(stored(1, "LastName").toString(), " ");
    EXPECT_EQ(stored(1, "Fullname").toString(), " ");
    EXPECT_EQ(stored(1, "SORTNAME").toString(), "");
}

// Deletes three contacts one after the other from the middle, the front and the end of the table,
// and checks which contact the window turns to after each.
TEST_F(ContactsWindow, DeleteAsksEveryTimeAndTakesTheAlbumByTheContactsId) {
    const auto first = addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}});
    const auto second = addContact({{"SORTNAME", "BAKER, Bo"}, {"LastName", "BAKER"}});
    // The import mark gives the window something to write when this contact is left. Deleting it
    // must not lead to that write, as the row is gone by then.
    const auto third =
        addContact({{"SORTNAME", "COLE, Cy"}, {"LastName", "COLE"}, {"NewImport", 1}});
    {
        // The album row carries a user name that fits no contact, so only the ID can link the two.
        // The inner block closes this connection before the window opens its own.
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        db.Execute("INSERT INTO [ContactData] ([ID],[USERNAME]) VALUES (?, 'an old name')",
                   {dao::Value(second)});
        db.Close();
    }
    frmContacts& w = open();
    ASSERT_TRUE(showContact(second));
    EXPECT_TRUE(w.cmdThumbnails->isEnabled());

    dialogs_.answer(vbNo);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(contactCount(), 3);
    // The question is the latest message at this point. After No, all three contacts are still
    // there.
    EXPECT_EQ(dialogs_.messages.back().prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages.back().title, "Question?");

    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(contactCount(), 2);
    // Only the second contact had an album row, so none may be left once that contact is gone.
    EXPECT_EQ(count(ContactsDBPath, "SELECT COUNT(*) FROM [ContactData]"), 0);
    EXPECT_EQ(w.lblIDNum->text(), QString::number(first)); // the one before it

    // The first contact deleted: the next one shows.
    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    // Nothing comes before the first contact, so the window goes forward to the third, the only
    // one remaining.
    EXPECT_EQ(w.lblIDNum->text(), QString::number(third));
    EXPECT_EQ(w.txtSurname->text(), "COLE");
    // The tree no longer lists them.
    EXPECT_EQ(w.TreeView->findNode("ADAMS, Al"), -1);

    // The last one: an empty window that asks and deletes nothing more.
    dialogs_.answer(vbYes).answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(contactCount(), 0);
    EXPECT_TRUE(w.lblIDNum->text().isEmpty());
    for (const QString& prompt : prompts()) // no write was tried on a deleted row
        EXPECT_EQ(prompt, "Do you want to Delete this Record ?");
    // The new contact is added to a table that the deletions emptied, with the same window still
    // open.
    QTest::mouseClick(w.cmdNew, Qt::LeftButton); // New stays usable
    EXPECT_EQ(contactCount(), 1);
}

// The album and the contact go in one transaction: a refusal of either
// keeps both, and the user is told.
TEST_F(ContactsWindow, AFailedDeleteKeepsTheContactAndItsAlbumAndSaysSo) {
    const auto id = addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}});
    {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        db.Execute("INSERT INTO [ContactData] ([ID],[USERNAME]) VALUES (?, 'Al')",
                   {dao::Value(id)});
        db.Close();
    }
    // Refuses the delete in one table per round. Whichever of the two deletes comes first, one of
    // the rounds has it succeed before the other fails, and it must then be undone.
    const struct {
        const char* refusing; // the table whose rows the engine will not delete
        const char* told;     // the beginning of the message
    } cases[] = {
        {"Contacts", ""}, // the engine's own message
        {"ContactData", "The record was not deleted:"},
    };
    frmContacts& w = open();
    for (const auto& c : cases) {
        // The trigger aborts a delete from the named table inside the engine, so the window meets
        // a real database error. The temporary byte array lives until the call has ended, which
        // keeps the pointer from constData valid for it.
        fixtures::rawSql(ContactsDBPath,
                         QStringLiteral("CREATE TRIGGER [Keep] BEFORE DELETE ON [%1] "
                                        "BEGIN SELECT RAISE(ABORT, 'kept'); END")
                             .arg(c.refusing)
                             .toUtf8()
                             .constData());
        ASSERT_TRUE(showContact(id));
        // Drops the messages of the previous round, so that the two counted below are the question
        // and the refusal of this one.
        dialogs_.messages.clear();
        dialogs_.answer(vbYes);
        QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
        EXPECT_EQ(contactCount(), 1) << c.refusing;
        EXPECT_EQ(count(ContactsDBPath, "SELECT COUNT(*) FROM [ContactData]"), 1) << c.refusing;
        ASSERT_EQ(prompts().size(), 2) << c.refusing; // the question, then the refusal
        EXPECT_TRUE(prompts()[1].startsWith(c.told)) << prompts()[1].toStdString();
        // The flags can combine buttons and icon in one number, so the mask compares just the
        // exclamation part.
        EXPECT_EQ(dialogs_.messages[1].flags & vbExclamation, vbExclamation);
        EXPECT_EQ(w.lblIDNum->text(), QString::number(id)) << c.refusing;
        // The trigger has to go before the next round, which creates one of the same name and
        // expects the other table to be the one that refuses.
        fixtures::rawSql(ContactsDBPath, "DROP TRIGGER [Keep]");
    }
}

// Every key released in the last-name box warns while another contact has
// the same full name, in any case; a name of its own, or one with an
// apostrophe that nobody shares, gives no warning.
TEST_F(ContactsWindow, EveryKeyReleasedInTheSurnameWarnsOfTheSameFullName) {
    // The first two contacts differ only in case and so count as the same name. The third, with ID
    // 3, has an apostrophe and a name that nobody shares.
    const auto smith =
        addContact({{"SORTNAME", "SMITH, Jo"}, {"Fullname", "SMITH, Jo"}, {"LastName", "SMITH"}});
    addContact({{"SORTNAME", "Smith, Jo"}, {"Fullname", "Smith, Jo"}, {"LastName", "Smith"}});
    addContact({{"SORTNAME", "O`NEIL, Pat"}, {"Fullname", "O'NEIL, Pat"}});
    frmContacts& w = open();
    ASSERT_TRUE(showContact(smith));
    // End and Home leave the text as it is, so the release of the key is what triggers the check:
    // two keys, two warnings.
    QTest::keyClick(w.txtSurname, Qt::Key_End);
    QTest::keyClick(w.txtSurname, Qt::Key_Home);
    ASSERT_EQ(prompts(), QStringList({"You already have this person Entered",
                                      "You already have this person Entered"}));
    EXPECT_EQ(dialogs_.messages[0].flags, vbOKOnly);

    // Changed in the box and not saved. The next key finds no warning, so the check compares what
    // is on screen and not the stored name.
    w.txtFullName->setText("SMITH, Joe");
    QTest::keyClick(w.txtSurname, Qt::Key_End); // no other contact of that name
    EXPECT_EQ(prompts().size(), 2);
    ASSERT_TRUE(showContact(3));
    QTest::keyClick(w.txtSurname, Qt::Key_End); // an apostrophe compares like any other name
    EXPECT_EQ(prompts().size(), 2);
}

// A stored contact whose names are all cleared files under no name: its sort
// and file-as names go, and the tree no longer shows the old one.
TEST_F(ContactsWindow, ClearingEveryNameClearsTheSortAndFileAsNames) {
    // The contact starts with the sort, file-as and full names all filled, so what is gone
    // afterwards was removed by the save.
    const auto smith = addContact({{"SORTNAME", "SMITH, Jo"},
                                   {"FileAs", "SMITH, Jo"},
                                   {"Fullname", "SMITH, Jo"},
                                   {"FirstName", "Jo"},
                                   {"LastName", "SMITH"}});
    frmContacts& w = open();
    ASSERT_TRUE(showContact(smith));
    // No middle name was stored, so emptying these three boxes leaves nothing to compose a name
    // from.
    for (QLineEdit* box : {w.txtSurname, w.txtFirstName, w.txtFullName})
        box->clear();
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(stored(smith, "SORTNAME").toString(), "");
    EXPECT_EQ(stored(smith, "FileAs").toString(), "");
    // The label must follow the stored sort name without the contact being shown again.
    EXPECT_EQ(w.lblSortname->text(), "");
}

// Separates two events that both end with an unticked box: showing a contact that is a business,
// which must change nothing, and the user's click, which turns a private contact into one.
TEST_F(ContactsWindow, UntickingPrivateMakesABusinessButShowingOneClearsNothing) {
    setting("ContactsUpperCase", "True");
    const auto anna = addContact({{"SORTNAME", "brown, Anna"},
                                  {"LastName", "brown"},
                                  {"FirstName", "Anna"},
                                  {"MiddleName", "M"},
                                  {"HomeAddressStreet", "1 Home St"},
                                  {"HomeAddressCity", "Perth"}});
    // The first name and the home street are left over from an earlier private contact and have no
    // place in a business. They are here to show that a mere display does not remove them.
    const auto firm = addContact({{"SORTNAME", "FIRM"},
                                  {"Private", false},
                                  {"CompanyName", "FIRM"},
                                  {"FirstName", "Left"},
                                  {"Category", "Work"},
                                  {"HomeAddressStreet", "2 Old Rd"}});
    frmContacts& w = open();
    ASSERT_TRUE(showContact(firm));
    EXPECT_FALSE(w.fraPrivate->isVisibleTo(&w));
    EXPECT_FALSE(w.fraHomeAddress->isVisibleTo(&w));
    // With the private frames hidden, the business address moves up until it is level with the
    // business frame.
    EXPECT_EQ(w.fraBusiness->y(), w.fraBusinessAddress->y());
    EXPECT_EQ(w.txtFirstName->text(), "Left"); // showing a business clears nothing
    EXPECT_EQ(w.addressStreet[0]->text(), "2 Old Rd");
    // Showing the business must not count as an edit, or leaving it would write the row.
    EXPECT_FALSE(w.dtaContactsData->DataChanged());

    ASSERT_TRUE(showContact(anna));
    EXPECT_TRUE(w.fraPrivate->isVisibleTo(&w));
    // With a private contact on view the four address frames stand below one another in the order
    // home, business, other, postal.
    EXPECT_LT(w.fraHomeAddress->y(), w.fraBusinessAddress->y());
    EXPECT_LT(w.fraBusinessAddress->y(), w.fraOtherAddress->y());
    EXPECT_LT(w.fraOtherAddress->y(), w.fraPostalAddress->y());
    QTest::mouseClick(w.chkPrivate, Qt::LeftButton);
    EXPECT_FALSE(w.chkPrivate->isChecked());
    // The company name is composed before the names are cleared: the first name, then the surname
    // in capitals as the setting asks. "Anna" and "brown" give "Anna BROWN".
    EXPECT_EQ(w.txtCompanyName->text(), "Anna BROWN");
    EXPECT_TRUE(w.txtFirstName->text().isEmpty());
    EXPECT_TRUE(w.txtMiddleName->text().isEmpty());
    EXPECT_TRUE(w.addressStreet[0]->text().isEmpty());
    EXPECT_TRUE(w.addressCity[0]->currentText().isEmpty());
    EXPECT_FALSE(w.fraPrivate->isVisibleTo(&w));

    // Ticked again: the private frames show, the cleared values stay cleared.
    QTest::mouseClick(w.chkPrivate, Qt::LeftButton);
    EXPECT_TRUE(w.fraPrivate->isVisibleTo(&w));
    EXPECT_TRUE(w.txtFirstName->text().isEmpty());
}

// A salutation that tells the gender sets it, and the one for a couple sets gender and spouse to
// "N/A". "Dr." and "Capt." tell nothing and leave the gender as it was.
TEST_F(ContactsWindow, TheSalutationSetsGenderAndSpouse) {
    addContact({{"SORTNAME", "X"}, {"LastName", "X"}});
    frmContacts& w = open();
    const struct {
        const char* salutation;
        const char* gender; // the gender before: "Unknown"
        const char* spouse;
    } cases[] = {
        {"Mr and Mrs.", "N/A", "N/A"}, {"Mr.", "Male", ""},      {"Sir.", "Male", ""},
        {"Ms.", "Female", ""},         {"Mrs.", "Female", ""},   {"Miss.", "Female", ""},
        {"Dr.", "Unknown", ""},        {"Capt.", "Unknown", ""},
    };
    for (const auto& c : cases) {
        // Both boxes are reset for each row, so a value left by the row before cannot make the
        // next one pass.
        w.cboGender->setEditText("Unknown");
        w.txtSpouse->clear();
        w.cboSalutation->setCurrentIndex(w.cboSalutation->findText(c.salutation));
        // The handler is called directly after the index has been set, which stands for a choice
        // from the list.
        w.cboSalutation_Click();
        EXPECT_EQ(w.cboGender->currentText(), c.gender) << c.salutation;
        EXPECT_EQ(w.txtSpouse->text(), c.spouse) << c.salutation;
    }
    // Typed without a choice from the list: nothing changes.
    w.cboGender->setEditText("Unknown");
    QTest::keyClicks(w.cboSalutation, "Mr.");
    EXPECT_EQ(w.cboGender->currentText(), "Unknown");
}

// The reasons come from the events in the suite's main database, a different file from the one
// with the contacts.
TEST_F(ContactsWindow, AnniversaryReasonsListTheSubjectsOfTheSuitesEvents) {
    {
        // Three events with two subjects. "Wedding" occurs twice and must be listed once, and the
        // list is sorted, so "Birthday" comes first although it was stored later.
        dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
        main.Execute("INSERT INTO [EVENTS] ([SUBJECT],[EVENT]) VALUES ('Wedding','a'),"
                     "('Birthday','b'),('Wedding','c')");
        main.Close();
    }
    addContact({{"SORTNAME", "X"}, {"ANNIVERSARYREASON1", "Engagement"}, {"Category", "A"}});
    frmContacts& w = open();
    ASSERT_EQ(w.cboAnniversary[0]->count(), 2);
    // Boxes 0 and 5 are both checked to show that the filling does not stop at the first one.
    EXPECT_EQ(w.cboAnniversary[0]->itemText(0), "Birthday");
    EXPECT_EQ(w.cboAnniversary[5]->itemText(1), "Wedding");
    // The stored reason is not among the listed subjects. Filling the list must not replace it
    // with an entry or mark the contact as changed.
    EXPECT_EQ(w.cboAnniversary[0]->currentText(), "Engagement"); // the contact's own reason
    EXPECT_FALSE(w.dtaContactsData->DataChanged());
}

// DOBSURNAME2 belongs to the second birthday line, so the box with index 1 has a name beside it
// and the one with index 0 has none. A tick without a name is taken back at once.
TEST_F(ContactsWindow, TheCardBoxOfABirthdayLineNeedsAName) {
    addContact({{"SORTNAME", "X"}, {"LastName", "X"}, {"DOBSURNAME2", "Kim"}});
    frmContacts& w = open();
    // Opens the Dates page first, as a user has to before the card boxes can be clicked.
    w.SSTab1->setCurrentIndex(4);
    QTest::mouseClick(w.chkAutoCard[0], Qt::LeftButton);
    EXPECT_FALSE(w.chkAutoCard[0]->isChecked());
    QTest::mouseClick(w.chkAutoCard[1], Qt::LeftButton);
    EXPECT_TRUE(w.chkAutoCard[1]->isChecked());
}

// Runs a search for each row and then steps through the hits. The numbers beside the contacts are
// their IDs, which the checks read from the window.
TEST_F(ContactsWindow, SearchMatchesTheTextLiterallyAndApostrophesAsStored) {
    addContact({{"SORTNAME", "A"}, {"Fullname", "ADAMS, Al"}});    // 1
    addContact({{"SORTNAME", "B"}, {"Fullname", "O`BRIEN, Pat"}}); // 2
    addContact({{"SORTNAME", "C"}, {"Fullname", "STARXNAME"}});    // 3
    addContact({{"SORTNAME", "D"}, {"Fullname", "STAR*NAME"}});    // 4
    addContact({{"SORTNAME", "E"}, {"Fullname", "o`brien, Kim"}}); // 5
    frmContacts& w = open();
    // Taken as a wildcard, "R*N" would stop at contact 3, STARXNAME; taken literally it fits only
    // contact 4. No name contains "%", so that search finds nothing and the window stays on 4 from
    // the row before, which makes the order of the rows matter. "o'b" finds the name stored with a
    // backquote, and "adams" shows that case is ignored.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"o'b", "2"}, {"R*N", "4"}, {"*", "4"}, {"%", "4"}, {"adams", "1"},
    };
    for (const auto& c : cases) {
        w.txtSearch->setText(c.typed);
        // A letter key starts a new search from the top of the table, which is why "adams" can
        // find contact 1 while contact 4 is shown.
        w.txtSearch_KeyUp(Qt::Key_A);
        EXPECT_EQ(w.lblIDNum->text(), c.shown) << c.typed;
    }
    EXPECT_TRUE(w.cmdNext->isEnabled());
    // Two names contain the text, contacts 2 and 5. The search stops at 2, Find Next goes on to 5,
    // a further step has nowhere to go, and Find Previous returns to 2.
    w.txtSearch->setText("o'b");
    w.txtSearch_KeyUp(Qt::Key_A);
    w.txtSearch_KeyUp(Qt::Key_Right); // Find Next
    EXPECT_EQ(w.lblIDNum->text(), "5");
    w.cmdNext_Click(); // nothing further: the contact stays
    EXPECT_EQ(w.lblIDNum->text(), "5");
    w.cmdPrevious_Click();
    EXPECT_EQ(w.lblIDNum->text(), "2");
}

// Stores 61 contacts: 60 private ones, 20 of them in Alpha and 40 in Zulu, and one business in
// Zulu. The node counts below follow from these numbers.
TEST_F(ContactsWindow, TheModeButtonsRefillTheTreeAndTheCategoryListScrollsIt) {
    for (int i = 0; i < 60; ++i)
        addContact({{"SORTNAME", QString("P%1, Person").arg(i, 2, 10, QChar('0'))},
                    {"Category", i < 20 ? "Alpha" : "Zulu"}});
    addContact(
        {{"SORTNAME", "ACME"}, {"Private", false}, {"CompanyName", "ACME"}, {"Category", "Zulu"}});
    frmContacts& w = open();
    // A fixed, modest height keeps the tree from showing its nodes all at once, so that picking a
    // category really has to scroll.
    w.resize(900, 500);
    QTest::mouseClick(w.cmdBusiness, Qt::LeftButton);
    EXPECT_EQ(w.TreeMode, 2);
    // One business plus 26 nodes that are no contacts. The private mode below has the same 26
    // beside its 60 contacts, which makes 86.
    EXPECT_EQ(w.TreeView->nodeCount(), 27);
    QTest::mouseClick(w.cmdPrivate, Qt::LeftButton);
    EXPECT_EQ(w.TreeView->nodeCount(), 86);
    QTest::mouseClick(w.cmdCategory, Qt::LeftButton);
    // All 61 contacts and the two category headings.
    EXPECT_EQ(w.TreeView->nodeCount(), 63);
    EXPECT_TRUE(w.lstCategories->isVisible());
    // Row 1 is the second category, Zulu. Its heading is followed by 41 contacts, enough to let it
    // scroll to the top of the view.
    w.lstCategories->setCurrentRow(1);
    w.lstCategories_Click();
    // A point just inside the corner of the view gives the topmost visible node. The assertion
    // guards the lookup of its text against a missing node.
    const int top = w.TreeView->nodeAt(QPoint(5, 5));
    ASSERT_GE(top, 0);
    EXPECT_EQ(w.TreeView->nodeText(top), "Zulu");
    QTest::mouseClick(w.cmdCategory, Qt::LeftButton); // the list toggles off
    EXPECT_FALSE(w.lstCategories->isVisible());
    QTest::mouseClick(w.cmdAll, Qt::LeftButton);
    EXPECT_EQ(w.TreeMode, 1);
}

// The click has to save first and move second. The other way round, the surname typed for the
// first contact would be lost or end up in the wrong row.
TEST_F(ContactsWindow, AClickOnAContactNodeSavesAndMovesThere) {
    const auto first =
        addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "adams"}, {"FirstName", "Al"}});
    const auto second = addContact({{"SORTNAME", "BAKER, Bo"}, {"LastName", "BAKER"}});
    frmContacts& w = open();
    // Left unsaved, so its arrival in the database as part of the sort name proves that the click
    // wrote the contact.
    w.txtSurname->setText("adamson");
    // Makes sure that the name occurs exactly once at the top level before it is looked up and
    // clicked.
    ASSERT_EQ(TopLevelTexts(*w.TreeView).count("BAKER, Bo"), 1);
    w.TreeView_NodeClick(w.TreeView->findNode("BAKER, Bo"));
    EXPECT_EQ(w.lblIDNum->text(), QString::number(second));
    EXPECT_EQ(stored(first, "SORTNAME").toString(), "ADAMSON, Al");
    // A heading, the first node among them, shows nothing: the contact is
    // saved and stays.
    w.txtSurname->setText("Bakerly");
    w.TreeView_NodeClick(0);
    EXPECT_EQ(w.lblIDNum->text(), QString::number(second));
    EXPECT_EQ(stored(second, "LastName").toString(), "BAKERLY");
}

// The button works on the stored rows, so an edit that is still in a box has to be written before
// the names are rebuilt.
TEST_F(ContactsWindow, TheCaseButtonWritesTheContactThenShowsTheRebuiltNames) {
    setting("ContactsUpperCase", "True");
    const auto id = addContact({{"SORTNAME", "brown"}, {"LastName", "brown"}, {"Category", "A"}});
    frmContacts& w = open();
    w.txtFirstName->setText("anna"); // typed, not yet saved
    QTest::mouseClick(w.cmdUCase, Qt::LeftButton);
    // The first name gets a capital first letter and the surname full capitals, so "anna" and
    // "brown" give the sort name "BROWN, Anna".
    EXPECT_EQ(stored(id, "FirstName").toString(), "Anna");
    EXPECT_EQ(stored(id, "SORTNAME").toString(), "BROWN, Anna");
    EXPECT_EQ(w.lblIDNum->text(), QString::number(id));
    // The boxes, the label and the tree must be read again after the rebuilding; otherwise they
    // would still show the old spelling, and a later save could write it back.
    EXPECT_EQ(w.txtSurname->text(), "BROWN");
    EXPECT_EQ(w.lblSortname->text(), "BROWN, Anna");
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "BROWN, Anna");
}

TEST_F(ContactsWindow, ClosingSavesTheContactUnlessTheUserGoesBackToIt) {
    const auto id = addContact({{"SORTNAME", ""}, {"Category", "A"}});
    frmContacts& w = open();
    w.txtSpouse->setText("Kim");
    // The contact has no last name, so closing raises the question about an incomplete one. Yes
    // means going back to it, and the window has to refuse the close.
    dialogs_.answer(vbYes);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // A surname completes the contact, so the second close needs no answer and none is queued.
    w.txtSurname->setText("lee");
    EXPECT_TRUE(w.close());
    // Without a first name the sort name is the surname alone, with no comma after it.
    EXPECT_EQ(stored(id, "SORTNAME").toString(), "LEE");
    EXPECT_EQ(stored(id, "Spouse").toString(), "Kim");
}

// A contact that another program wrote without the names this window
// composes is shown and left as it is stored: nothing is written to it.
TEST_F(ContactsWindow, AContactShownAndLeftWithoutAnEditIsNotWritten) {
    // Reads the row through a connection of its own and joins every column as name and value, so a
    // change in a field nobody thought of shows up as well.
    const auto rowOf = [](std::int64_t id) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Contacts] WHERE [ID]=?",
                                             dao::dbOpenSnapshot, {dao::Value(id)});
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields << rs.Fields(i).Name() + "=" + rs.Fields(i).Value().toString();
        return fields.join(' ').toStdString();
    };
    // Neither contact has a sort name, which the window would compose on a save, and the business
    // has no company name. Both do have a category, because a missing one is filled in and stored
    // when the contact is left.
    const std::int64_t contacts[] = {
        addContact({{"LastName", "smith"}, {"FirstName", "ann"}, {"Category", "A"}}),
        addContact(
            {{"Private", false}, {"LastName", "JONES"}, {"FirstName", "Bob"}, {"Category", "A"}}),
    };
    for (const std::int64_t id : contacts) {
        // Taken before the window opens, so that a write during opening would be noticed too.
        const std::string before = rowOf(id);
        frmContacts& w = open();
        ASSERT_TRUE(showContact(id));
        EXPECT_TRUE(w.close());
        EXPECT_EQ(rowOf(id), before);
        // Closes the database and destroys the window, so the next contact is tested in a fresh
        // one.
        window_->ContactsDb.Close();
        window_.reset();
    }
}

TEST_F(ContactsWindow, RefreshReadsTheContactsAgainAndKeepsTheOneShown) {
    addContact({{"SORTNAME", "ADAMS, Al"}, {"Category", "A"}});
    // The second contact is the one on view. A refresh that merely reloaded the table would fall
    // back to the first.
    const auto baker = addContact({{"SORTNAME", "BAKER, Bo"}, {"Category", "A"}});
    frmContacts& w = open();
    ASSERT_TRUE(showContact(baker));
    {
        // Another program of the suite changes the contact meanwhile.
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        // Written past the window, which keeps the old values on screen until it is told to
        // refresh.
        db.Execute("UPDATE [Contacts] SET [Spouse]='Kim' WHERE [ID]=?", {dao::Value(baker)});
        db.Close();
    }
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(w.lblIDNum->text(), QString::number(baker));
    EXPECT_EQ(w.txtSpouse->text(), "Kim");
}

TEST_F(ContactsWindow, TheFileMenuOpensTheTransferAndAdministrationWindowsModeless) {
    addContact({{"SORTNAME", "X"}, {"LastName", "X"}, {"Category", "A"}});
    frmContacts& w = open();
    ASSERT_TRUE(w.mnuImportExport->isEnabled());
    // trigger() must return with the window still open. A modal window would hold the test here,
    // and the second menu entry would not be reached.
    w.mnuImportExport->trigger();
    w.mnuAdmin->trigger();
    const auto windows = QApplication::topLevelWidgets();
    // The argument is a null pointer that serves only to pass the window type; nothing is read
    // through it.
    const auto shown = [&](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
            return qobject_cast<Kind*>(window) && window->isVisible();
        });
    };
    EXPECT_TRUE(shown(static_cast<frmImportEvents*>(nullptr)));
    EXPECT_TRUE(shown(static_cast<frmAdmin*>(nullptr)));
    EXPECT_TRUE(w.isVisible()); // neither holds the main window
    // Checks the title of the administration window and closes both windows, so that they do not
    // stay open beyond this test.
    for (QWidget* window : windows) {
        if (qobject_cast<frmAdmin*>(window)) {
            EXPECT_EQ(window->windowTitle(), "Velmo Contacts 2005 - Administration");
        }
        if (qobject_cast<frmImportEvents*>(window) || qobject_cast<frmAdmin*>(window))
            window->close();
    }
}

} // namespace

namespace {

// A save writes the contact and its album page together: a program stopped
// right after the album's write (killed) leaves neither changed, and the
// next save writes both.
TEST_F(ContactsWindow, AContactIsSavedWholeOrNotAtAll) {
    const auto id = addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}});
    {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        // The album page needs a row before the window opens, so that the save has two tables to
        // write and not just one.
        db.Execute("INSERT INTO [CONTACTDATA] ([ID], [PICFILE1CAPTION]) VALUES (?, 'old')",
                   {dao::Value(id)});
        db.Close();
    }
    frmContacts& w = open();
    // Confirms that the album row is loaded. Without it the save would have no album part, and the
    // signal awaited below would have nothing to report.
    ASSERT_TRUE(w.dtaGeneral->hasCurrentRow());
    w.picPictures->txtCaption[0]->setText("new");
    w.txtSurname->setText("BAKER");
    // Gives the surname and the caption as one pair, so a half-done save appears as a mixed
    // result. The name hides the fixture's function of the same name, which is why that one is
    // called through this.
    const auto stored = [&] {
        return QStringList{this->stored(id, "LastName").toString(),
                           count(ContactsDBPath,
                                 "SELECT COUNT(*) FROM [CONTACTDATA] WHERE [PICFILE1CAPTION]='new'")
                               ? QStringLiteral("new")
                               : QStringLiteral("old")};
    };
    // The child process gets a copy of the window with its unsaved edits and can be stopped in the
    // middle of the save, while the parent keeps its own copy for the second half.
    const pid_t saver = ::fork();
    if (saver == 0) {
        // _exit ends the child at once, without destructors or exit handlers, so nothing gets a
        // chance to commit or roll back in an orderly way. Status 0 means that the album row was
        // written; if the save returns without that signal, the child ends with 1.
        QObject::connect(w.dtaGeneral, &DataControl::rowWritten, [] { ::_exit(0); });
        w.SaveCurrentContact();
        ::_exit(1);
    }
    int status = -1;
    // Waits for the child to be gone before the database is read, and gives its exit status.
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0); // stopped after the album
    // The album had been written but not committed, so a new reader sees both old values.
    EXPECT_EQ(stored(), QStringList({"ADAMS", "old"}));

    // The parent still holds the same two edits and carries the save through, which also shows
    // that the stopped child left no lock in the way.
    ASSERT_TRUE(w.SaveCurrentContact());
    EXPECT_EQ(stored(), QStringList({"BAKER", "new"}));
}

// Tries two ways of writing the contact while a date box holds "abc". Both must be turned down as
// a whole, with the user taken to the box at fault.
TEST_F(ContactsWindow, ADateThatIsNoDateIsShownAndKeptUntilItIsOne) {
    const auto id = addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}});
    // Gives the move to the next contact somewhere to go, so that staying is due to the date and
    // not to the end of the table.
    addContact({{"SORTNAME", "BAKER, Bo"}, {"LastName", "BAKER"}});
    frmContacts& w = open();
    w.activateWindow();
    // The application reports a focus widget only while one of its windows is active, and the
    // focus is checked below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* nickname = static_cast<QLineEdit*>(w.fieldBox("NickName"));
    // A valid edit in the same contact. It must not be stored as long as the date is refused.
    nickname->setText("Ace");
    w.txtAnniversaryDate[2]->setText("abc");
    // Performs one action and checks the refusal. An ASSERT in here leaves just this function, and
    // the trace names the action in a failure message.
    const auto refused = [&](const char* what, const std::function<void()>& action) {
        SCOPED_TRACE(what);
        // Goes back to the first page, so that ending up on page 4 is the work of the refusal and
        // not a leftover from the attempt before.
        w.SSTab1->setCurrentIndex(0);
        dialogs_.messages.clear();
        action();
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith("\"abc\" is not a date."));
        EXPECT_EQ(w.SSTab1->currentIndex(), 4); // the Dates page, the box in focus
        EXPECT_EQ(QApplication::focusWidget(), w.txtAnniversaryDate[2]);
        EXPECT_EQ(stored(id, "NickName").toString(), "");
        EXPECT_EQ(w.lblIDNum->text().toLongLong(), id);
    };
    refused("the Save button", [&] { w.cmdUpdate_Click(); });
    refused("a move to the next contact", [&] { w.dtaContactsData->MoveNext(); });

    // With the date cleared the contact can be saved, and the nickname typed before the refusals
    // is still there to be stored.
    w.txtAnniversaryDate[2]->setText("");
    dialogs_.messages.clear();
    w.cmdUpdate_Click();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(stored(id, "NickName").toString(), "Ace");
}

} // namespace
