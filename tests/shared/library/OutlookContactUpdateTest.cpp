/*
 * Saves a contact through WriteOutlookContact into a fake Outlook and reads the items back. The
 * function takes an entry ID and a callback that supplies the contact's columns by name, and it
 * returns the item's entry ID and modification time. Handing that ID back at the next save is what
 * makes it update the same item. The fixture keeps the columns in a map, so a test changes a
 * column, writes, and looks at the item.
 */
#include "shared/library/OutlookContact.h"

#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "tests/support/FakeOutlook.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

class OutlookContactUpdate : public ::testing::Test {
protected:
    OutlookContactUpdate() {
        // Makes 17/05/1980 the 17th of May whatever the locale of the machine.
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
    }

    // The map's keys are in upper case, so the column asked for is raised before the lookup. A
    // column that is not in the map reads as an empty text.
    OutlookLinkText write(const QString& entryId) {
        return WriteOutlookContact(
            entryId, [this](const QString& column) { return contact.value(column.toUpper()); });
    }

    QMap<QString, QString> contact = {{"FIRSTNAME", "Pat"},
                                      {"LASTNAME", "SMITH"},
                                      {"SORTNAME", "SMITH, Pat"},
                                      {"WEBPAGE", "example.org"},
                                      {"GENDER", "male"}};
    FakeOutlook outlook;
};

TEST_F(OutlookContactUpdate, AnUnlinkedContactGetsANewItemThatLaterSavesUpdate) {
    // An empty entry ID means the contact has no link yet.
    const OutlookLinkText first = write("");
    const auto items = outlook.contactsFolder().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(first.entryId, items[0]->entryId());
    EXPECT_EQ(first.modificationTime,
              OutlookTimeText(items[0]->value("LastModificationTime").toDateTime()));
    EXPECT_EQ(items[0]->value("FileAs").toString(), "SMITH, Pat");
    EXPECT_EQ(items[0]->value("BusinessHomePage").toString(), "example.org");
    EXPECT_EQ(items[0]->value("Gender").toInt(), 1);

    contact["LASTNAME"] = "JONES";
    EXPECT_EQ(write(first.entryId).entryId, first.entryId);
    ASSERT_EQ(outlook.contactsFolder().items().size(), 1u);
    // The list taken before the second write still shows the new name, as it refers to the item
    // itself and not to a copy.
    EXPECT_EQ(items[0]->value("LastName").toString(), "JONES");
    // A link to an item no longer there makes a new item.
    EXPECT_NE(write("gone").entryId, first.entryId);
    EXPECT_EQ(outlook.contactsFolder().items().size(), 2u);
}

TEST_F(OutlookContactUpdate, BirthdaysKeepOrClearOutlooksDate) {
    const struct {
        // 1 January 1900 counts as an empty date on both sides: held by Outlook or typed in the
        // contact, it ends as outlookNoDate().
        QDate outlookBefore;
        QString contactBirthday;
        QDate outlookAfter;
    } cases[] = {
        {QDate(1970, 3, 4), "", QDate(1970, 3, 4)}, // no date clears nothing
        {QDate(1900, 1, 1), "", outlookNoDate()},   // the empty date becomes none
        {QDate(1900, 1, 1), "01/01/1900", outlookNoDate()},
        {QDate(1970, 3, 4), "17/05/1980", QDate(1980, 5, 17)},
    };
    for (const auto& c : cases) {
        // A valid date with a null QTime gives midnight of that day.
        FakeOutlookItem& item = outlook.contactsFolder().addItemWithValues(
            "IPM.Contact", {{"Birthday", QDateTime(c.outlookBefore, QTime())}});
        // Items of the earlier cases stay in the folder, so the write goes by the ID of this
        // case's own item.
        contact["BIRTHDAY"] = c.contactBirthday;
        write(item.entryId());
        EXPECT_EQ(item.value("Birthday").toDateTime().date(), c.outlookAfter)
            << c.contactBirthday.toStdString();
    }
}

TEST_F(OutlookContactUpdate, AMissingMailingPostcodeFallsBackToHomeThenBusiness) {
    const struct {
        const char* mailing;
        const char* home;
        const char* business;
        const char* sent;
        // 1 when the home code was taken, 2 when the business code was: with only 5000 under
        // business, 5000 is sent and 2 selected.
        int selected; // 0: left as it was
    } cases[] = {
        {"3000", "4000", "5000", "3000", 0},
        {"", "4000", "5000", "4000", 1},
        {"", "", "5000", "5000", 2},
    };
    for (const auto& c : cases) {
        contact["MAILINGADDRESSPOSTALCODE"] = c.mailing;
        contact["HOMEADDRESSPOSTALCODE"] = c.home;
        contact["BUSINESSADDRESSPOSTALCODE"] = c.business;
        // Each case makes a new item, which is expected at the end of the list; the ID is compared
        // before the values are read.
        const QString id = write("").entryId;
        const auto items = outlook.contactsFolder().items();
        const auto& item = *items.back();
        ASSERT_EQ(item.entryId(), id);
        EXPECT_EQ(item.value("MailingAddressPostalCode").toString(), c.sent);
        EXPECT_EQ(item.value("SelectedMailingAddress").toInt(), c.selected);
    }
}

TEST(OutlookContactTime, OneTextFormBothWays) {
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(OutlookTimeText(time), "2026-01-02 03:04:05");
    EXPECT_EQ(OutlookTimeFromText("2026-01-02 03:04:05"), time);
    // A text in another form gives no value, even where it could be read as a date.
    EXPECT_FALSE(OutlookTimeFromText("02/01/2026 3:04:05 AM"));
    EXPECT_EQ(OutlookTimeText({}), "");
}

// A plain TEST, without the fixture and its fake, so there is no Outlook to write to.
TEST(OutlookContactMissing, TheUpdateRaisesOutlooksError) {
    EXPECT_THROW(WriteOutlookContact("", [](const QString&) { return QString(); }), VbError);
}

} // namespace
