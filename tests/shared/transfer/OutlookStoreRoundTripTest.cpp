// Contacts sent to the Outlook stand-in store through the real export and
// taken back into a suite that does not hold them.

#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/outlook/ContactCardMap.h"
#include "platform/services/outlook/OutlookStore.h"
#include "shared/library/NameCase.h"
#include "shared/transfer/OutlookContactMap.h"
#include "shared/transfer/OutlookTransfer.h"
#include "shared/transfer/frmImportEvents.h"

#include <QDir>
#include <QTemporaryDir>

#include <belcard/belcard.hpp>
#include <belcard/belcard_parser.hpp>

#include <map>

namespace {

// The columns that go out to the store and come back unchanged.
bool travelsBothWays(const OutlookContactField& field) {
    return field.exported && field.store != OutlookStore::NotStored &&
           field.store != OutlookStore::FullName;
}

class OutlookStoreRoundTrip : public TransferFixture {
protected:
    OutlookStoreRoundTrip() {
        UseUpperCaseNames = true;
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), otherSuite));
    }

    // A contact with every exported column filled, each value telling its
    // column and holding what a vCard must escape.
    void addFilledContact(const QString& first, const QString& gender) {
        std::map<QString, QString> values;
        const auto& fields = OutlookContactFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].exported)
                values[fields[i].contactsColumn()] = QString("%1 é, x; y").arg(i);
        }
        values["FIRSTNAME"] = first;
        values["LASTNAME"] = "BROWN-" + first.toUpper();
        values["COMPANYNAME"] = "ACME, LTD";
        values["TITLE"] = "Dr";
        values["ANNIVERSARY"] = "14/06/1990";
        values["BIRTHDAY"] = "03/02/1975";
        values["GENDER"] = gender;
        values["CATEGORIES"] = "Friends";
        values["WEBPAGE"] = "https://example.com/" + first;
        values["BUSINESSHOMEPAGE"] = "www.example.com"; // no link: kept beside the standard
        values["LANGUAGE"] = "English";
        values["FILEAS"] = "BROWN, " + first;
        values["SORTNAME"] = values["FILEAS"];
        QStringList columns;
        QStringList marks;
        dao::Params params;
        for (const auto& [column, value] : values) {
            columns << "[" + column + "]";
            marks << "?";
            params.push_back(value);
        }
        execute(ContactsDBPath,
                "INSERT INTO [CONTACTS] (" + columns.join(",") + ") VALUES (" + marks.join(",") +
                    ")",
                params);
    }

    std::vector<std::shared_ptr<OutlookItem>> storedItems() {
        return store.getNamespace("MAPI")->defaultFolder(olFolderContacts)->items();
    }

    // The contacts column of every contact, by its entry id.
    static std::map<QString, QString> byEntryId(const QString& path, const QString& column) {
        std::map<QString, QString> values;
        dao::Database db = open(path);
        for (dao::Recordset rs = db.OpenRecordset(
                 "SELECT [ENTRYID],[" + column + "] FROM [CONTACTS]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            values[rs[0].toString()] = rs[1].toString();
        return values;
    }

    QString otherSuite = folder.file("OTHER.MDB");
    QTemporaryDir storeFolder;
    OutlookStoreSession store{[this] { return storeFolder.path(); }};
    OutlookSeam::Override useStore{store};
};

TEST(OutlookStoreMap, CarriesEveryPropertyOfTheContactMap) {
    for (const OutlookContactField& field : OutlookContactFields()) {
        const QString property = QString::fromLatin1(field.property);
        if (property == "ENTRYID" || property == "LastModificationTime")
            continue; // the card's UID and REV
        EXPECT_TRUE(FindContactCardField(property) || IsComposedContactProperty(property))
            << field.property;
    }
}

TEST_F(OutlookStoreRoundTrip, ContactsComeBackEqualAndOnlyChangedCardsAreListedAgain) {
    addFilledContact("Zoë", "MALE");
    addFilledContact("Sam", "FEMALE");
    TransferPreview exported = OutlookExportListing(ContactsDBPath, {});
    ASSERT_EQ(exported.rows.size(), 2u);
    const TransferResult sent = ExportContactsToOutlook(ContactsDBPath, exported.rows, {});
    ASSERT_TRUE(sent.succeeded()) << sent.failure.toStdString();
    EXPECT_EQ(sent.count, 2);

    // The library reads what the store wrote.
    const auto cards = belcard::BelCardParser::getInstance()->parseFile(
        QDir(storeFolder.path()).filePath("Contacts.vcf").toStdString());
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->getCards().size(), 2u);

    // Into a suite without them.
    OutlookListing listing = OutlookContactsListing(otherSuite, {});
    EXPECT_FALSE(listing.failure) << (listing.failure ? listing.failure->description().toStdString()
                                                      : "");
    ASSERT_EQ(listing.preview.rows.size(), 2u);
    const TransferResult taken = ImportOutlookContacts(otherSuite, listing.preview.rows, {});
    ASSERT_TRUE(taken.succeeded()) << taken.failure.toStdString();
    EXPECT_EQ(taken.count, 2);
    for (const OutlookContactField& field : OutlookContactFields()) {
        if (!travelsBothWays(field))
            continue;
        EXPECT_EQ(byEntryId(otherSuite, field.contactsColumn()),
                  byEntryId(ContactsDBPath, field.contactsColumn()))
            << field.heading;
    }
    for (const auto& [entryId, fullName] : byEntryId(otherSuite, "FULLNAME"))
        EXPECT_EQ(fullName, InNameCase(byEntryId(ContactsDBPath, "FILEAS")[entryId]));
    EXPECT_EQ(byEntryId(otherSuite, "LASTMODIFICATIONTIME"),
              byEntryId(ContactsDBPath, "LASTMODIFICATIONTIME"));

    // Unchanged cards are not listed again, neither here nor at the source.
    EXPECT_TRUE(OutlookContactsListing(otherSuite, {}).preview.rows.empty());
    EXPECT_TRUE(OutlookContactsListing(ContactsDBPath, {}).preview.rows.empty());

    // A card saved again has a new REV: listed and rewritten, alone.
    auto items = storedItems();
    ASSERT_EQ(items.size(), 2u);
    items[1]->setValue("hobby", "Chess");
    items[1]->save();
    listing = OutlookContactsListing(otherSuite, {});
    ASSERT_EQ(listing.preview.rows.size(), 1u);
    EXPECT_EQ(listing.preview.rows[0].cells[kOutlookEntryIdColumn], items[1]->entryId());
    EXPECT_EQ(ImportOutlookContacts(otherSuite, listing.preview.rows, {}).count, 1);
    EXPECT_EQ(byEntryId(otherSuite, "HOBBY")[items[1]->entryId()], "Chess");
    EXPECT_EQ(byEntryId(otherSuite, "HOBBY")[items[0]->entryId()],
              byEntryId(ContactsDBPath, "HOBBY")[items[0]->entryId()]);
    EXPECT_TRUE(OutlookContactsListing(otherSuite, {}).preview.rows.empty());
}

// Cards of another address book: text in UTF-8, Latin-1 or Windows-1252
// arrives whole; two cards of one UID are both listed and imported; a card
// that cannot be read is named once and the cards around it are taken.
// Neither preview nor import changes a byte of the store's files.
TEST_F(OutlookStoreRoundTrip, CardsOfOtherBooksAreTakenWholeOrNamedAndTheFilesStayAsTheyWere) {
    addFilledContact("Zoë", "MALE");
    TransferPreview exported = OutlookExportListing(ContactsDBPath, {});
    ASSERT_EQ(ExportContactsToOutlook(ContactsDBPath, exported.rows, {}).count, 1);
    const QString contactsFile = QDir(storeFolder.path()).filePath("Contacts.vcf");
    const QString friendsFile = QDir(storeFolder.path()).filePath("Friends.vcf");
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    const QByteArray friends =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:dup\r\nN:M\xC3\xBCller;Ann;;;\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:dup\r\nN:M\xFCller;Ben;;;\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kim\r\nBDAY:someday\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\x8Aorn;Cy;;;\r\nEND:VCARD\r\n";
    QFile file(friendsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(friends);
    file.close();
    const QByteArray contacts = bytesOf(contactsFile);
    const QString named = "The file Friends.vcf cannot be read (card 3 (Kim)): BDAY \"someday\" is "
                          "not a date. The file's other items are read.";

    OutlookListing listing = OutlookContactsListing(otherSuite, {});
    ASSERT_TRUE(listing.failure);
    EXPECT_EQ(listing.failure->description(), named);
    QStringList listed;
    for (const PreviewRow& row : listing.preview.rows)
        listed << row.cells[0] + " " + row.cells[2];
    EXPECT_EQ(listed, QStringList({"Zoë BROWN-ZOË", "Ann MÜLLER", "Ben MÜLLER", "Cy ŠORN"}));
    EXPECT_EQ(bytesOf(friendsFile), friends);
    EXPECT_EQ(bytesOf(contactsFile), contacts);

    const TransferResult taken = ImportOutlookContacts(otherSuite, listing.preview.rows, {});
    ASSERT_TRUE(taken.succeeded()) << taken.failure.toStdString();
    EXPECT_EQ(taken.count, 4);
    EXPECT_EQ(column(otherSuite, "SELECT [FIRSTNAME] || ' ' || [LASTNAME] FROM [CONTACTS] "
                                 "ORDER BY [ID]"),
              QStringList({"Zoë BROWN-ZOË", "Ann MÜLLER", "Ben MÜLLER", "Cy ŠORN"}));
    EXPECT_EQ(bytesOf(friendsFile), friends);
    EXPECT_EQ(bytesOf(contactsFile), contacts);

    // Their ids hold: nothing is new at the next preview, and the damaged
    // card is named again.
    listing = OutlookContactsListing(otherSuite, {});
    EXPECT_TRUE(listing.preview.rows.empty());
    ASSERT_TRUE(listing.failure);
    EXPECT_EQ(listing.failure->description(), named);

    // The window names it once.
    frmImportEvents window({"Velmo Reminder Pro", {"Contacts", "Outlook - Contacts"}, true});
    window.ChooseCategory("Outlook - Contacts", true);
    EXPECT_EQ(window.lvExport->rowCount(), 3); // the other book's cards are new here
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, named);
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    EXPECT_EQ(bytesOf(friendsFile), friends);
}

} // namespace
