// A contact saved in the contacts program, written into the stand-in store's
// own file: a new card first, the same card rewritten after.

#include "shared/library/OutlookContact.h"

#include "platform/services/outlook/OutlookStore.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DateTexts.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Saves one contact twice into a store kept in a temporary folder, with a changed last name the
// second time, then reads the card back through the same session.
TEST(OutlookStoreUpdate, AContactKeepsOneCardThatEachSaveRewrites) {
    vb::setLocaleDateOrder(DateOrder::DayFirst);
    SetDateFormats();
    QTemporaryDir folder;
    // The folder is declared before the store and so outlives it, as locals go in reverse order;
    // the override below goes first of the three.
    OutlookStoreSession store([&] { return folder.path(); });
    OutlookSeam::Override useStore(store);
    QMap<QString, QString> contact = {{"FIRSTNAME", "Pat"},
                                      {"LASTNAME", "O`NEILL"},
                                      {"SORTNAME", "O`NEILL, Pat"},
                                      {"BIRTHDAY", "04/03/1970"},
                                      {"HOMEADDRESSPOSTALCODE", "LS1 4AB"},
                                      {"BUSINESS2TELEPHONENUMBER", "0200"},
                                      {"GENDER", "female"}};
    // Captures the map by reference, so the last name changed below reaches the second write.
    const auto write = [&](const QString& entryId) {
        return WriteOutlookContact(
            entryId, [&](const QString& column) { return contact.value(column.toUpper()); });
    };
    const OutlookLinkText first = write("");
    contact["LASTNAME"] = "O`NEIL";
    const OutlookLinkText second = write(first.entryId);
    EXPECT_EQ(second.entryId, first.entryId);
    // The texts hold whole seconds, so two quick saves can give equal ones; with the year first,
    // comparing them as text compares the times.
    EXPECT_GE(second.modificationTime, first.modificationTime);

    const auto items = store.getNamespace("MAPI")->defaultFolder(olFolderContacts)->items();
    ASSERT_EQ(items.size(), 1u);
    const OutlookItem& card = *items[0];
    EXPECT_EQ(card.entryId(), first.entryId);
    EXPECT_EQ(OutlookTimeText(card.value("LastModificationTime").toDateTime()),
              second.modificationTime);
    EXPECT_EQ(card.value("LastName").toString(), "O`NEIL");
    // Put together from the first and last names, so it follows the change. FileAs comes from
    // SORTNAME, which was not changed, and keeps the old spelling.
    EXPECT_EQ(card.value("FullName").toString(), "Pat O`NEIL");
    EXPECT_EQ(card.value("FileAs").toString(), "O`NEILL, Pat");
    // Read day first, 04/03/1970 is the 4th of March.
    EXPECT_EQ(card.value("Birthday").toDateTime().date(), QDate(1970, 3, 4));
    EXPECT_EQ(card.value("Gender").toInt(), 2);
    EXPECT_EQ(card.value("Business2TelephoneNumber").toString(), "0200");
    // No mailing postal code: the home one, and the home address chosen for mail.
    EXPECT_EQ(card.value("MailingAddressPostalCode").toString(), "LS1 4AB");
    EXPECT_EQ(card.value("SelectedMailingAddress").toInt(), 1);
}

} // namespace
