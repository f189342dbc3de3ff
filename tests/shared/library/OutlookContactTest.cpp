#include "shared/library/OutlookContact.h"

#include "tests/support/Doubles.h"
#include "tests/support/FakeOutlook.h"

#include <gtest/gtest.h>

namespace {

// Two stores; contacts at the first and second level below each, in the
// store's own Deleted Items (in two spellings), in a folder of that name
// deeper down, and three levels down.
void buildTree(FakeOutlook& outlook) {
    FakeOutlookFolder& personal = outlook.addStore("Personal Folders");
    personal.addFolder("Contacts").addContact("top").addItem("note", "IPM.Note");
    FakeOutlookFolder& deleted = personal.addFolder("Deleted Items");
    deleted.addContact("binned");
    deleted.addFolder("Old").addContact("binned-deeper");
    FakeOutlookFolder& archive = personal.addFolder("Archive");
    archive.addFolder("Deleted Items").addContact("archived-deleted");
    archive.addFolder("Clients").addFolder("Lost").addContact("too-deep");

    FakeOutlookFolder& work = outlook.addStore("Work");
    work.addFolder("DELETED items").addContact("work-binned");
    work.addFolder("Team").addFolder("Suppliers").addContact("supplier");
}

TEST(ShowOutlookContact, FindsContactsTwoLevelsDownOutsideEachStoresDeletedItems) {
    const struct {
        const char* entryId;
        bool showFolder;
        QStringList displayed;
    } cases[] = {
        {"top", true, {"top"}},
        {"supplier", false, {"supplier"}}, // second level, second store
        {"archived-deleted",
         false,
         {"archived-deleted"}}, // a "Deleted Items" deeper down is searched
        {"binned", false, {}},
        {"binned-deeper", false, {}},
        {"work-binned", true, {"folder:Contacts"}}, // the name in any letter case
        {"too-deep", true, {"folder:Contacts"}},
        {"TOP", false, {}},  // identifiers compare with case
        {"note", false, {}}, // not a contact
        {"", true, {"folder:Contacts"}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        FakeOutlook outlook;
        buildTree(outlook);
        ScriptedDialogs dialogs;
        ShowOutlookContact(QString::fromLatin1(c.entryId), c.showFolder);
        EXPECT_EQ(outlook.displayed, c.displayed) << c.entryId << " " << c.showFolder;
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST(ShowOutlookContact, AnyOutlookFailureEndsInOneMessage) {
    {
        ScriptedDialogs dialogs; // no fake: the suite has no Outlook
        ShowOutlookContact("top", true);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "You have encountered an Outlook Error");
        EXPECT_EQ(dialogs.messages[0].flags, vbOKOnly);
    }
    {
        FakeOutlook outlook;
        buildTree(outlook);
        outlook.addStore("Closed").refusesAccess = true;
        ScriptedDialogs dialogs;
        ShowOutlookContact("nobody", true);
        EXPECT_TRUE(outlook.displayed.isEmpty());
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
}

} // namespace
