/*
 * Saves contacts with Outlook chosen as the e-mail client and checks both sides of the link, the
 * Outlook item and the ENTRYID stored with the contact. Each saving test adds a contact, opens the
 * window and clicks Update; a FakeOutlook, where one is created, receives the items.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "programs/contacts/frmContacts.h"
#include "shared/library/OutlookContact.h"
#include "tests/support/FakeOutlook.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The contacts window with Outlook as the e-mail client.
class ContactsOutlookUpdate : public ContactsWindowFixture {
protected:
    // Set in the constructor so that it is in place before a test opens the window.
    ContactsOutlookUpdate() { setting("EmailClient", "Outlook"); }

    // Needs open() first, since it clicks a button of the fixture's window.
    void save() { QTest::mouseClick(window_->cmdUpdate, Qt::LeftButton); }
};

// The empty ENTRYID makes the first save create an item and store its id. The second save must
// find that item by the id: the count stays at one and the first name changes from Pat to Lee.
TEST_F(ContactsOutlookUpdate, ASavedContactGetsItsItemAndTheNextSaveUpdatesIt) {
    setting("OutlookPrompt", "False");
    FakeOutlook outlook;
    addContact({{"FirstName", "Pat"},
                {"LastName", "SMITH"},
                {"Fullname", "SMITH, Pat"},
                {"SORTNAME", "SMITH, Pat"},
                {"ENTRYID", ""}});
    frmContacts& w = open();
    save();
    const auto items = outlook.contactsFolder().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(stored(1, "ENTRYID").toString(), items[0]->entryId());
    EXPECT_EQ(stored(1, "LastModificationTime").toString(),
              OutlookTimeText(items[0]->value("LastModificationTime").toDateTime()));
    w.txtFirstName->setText("Lee");
    save();
    EXPECT_EQ(outlook.contactsFolder().items().size(), 1u);
    EXPECT_EQ(items[0]->value("FirstName").toString(), "Lee");
}

TEST_F(ContactsOutlookUpdate, TheLinkAndTheOutlookButtonCarryTheirTips) {
    addContact({{"LastName", "SMITH"}, {"SORTNAME", "SMITH"}});
    frmContacts& w = open();
    // The blanks at the ends belong to the expected text.
    EXPECT_EQ(w.lblOutlookIDNum->toolTip(), " The unique number allocated by MS Outlook ");
    EXPECT_EQ(w.cmdOutlook->toolTip(), " Load up your MS Outlook if installed");
}

TEST_F(ContactsOutlookUpdate, NoLeavesOutlookAndTheLinkAlone) {
    FakeOutlook outlook;
    addContact({{"FirstName", "Pat"},
                {"LastName", "SMITH"},
                {"Fullname", "SMITH, Pat"},
                {"SORTNAME", "SMITH, Pat"},
                {"ENTRYID", "old"}});
    open();
    // Queued before the save, which asks the question. OutlookPrompt is not set to False here, so
    // the question does appear.
    dialogs_.answer(vbNo);
    save();
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(dialogs_.messages.back().prompt, "Do you wish to update this Outlook Contact?");
    EXPECT_TRUE(outlook.contactsFolder().items().empty());
    EXPECT_EQ(stored(1, "ENTRYID").toString(), "old");
}

// No FakeOutlook is created, so the update fails. The message must carry the error heading, and
// the old id must survive.
TEST_F(ContactsOutlookUpdate, AnOutlookFailureIsNamedAndKeepsTheLink) {
    setting("OutlookPrompt", "False");
    addContact({{"FirstName", "Pat"}, {"Fullname", "SMITH, Pat"}, {"ENTRYID", "old"}});
    open();
    save();
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages.back().prompt.startsWith("Outlook Update Error\n\n"));
    EXPECT_EQ(stored(1, "ENTRYID").toString(), "old");
}

} // namespace
