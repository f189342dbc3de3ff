/*
 * Runs the vCard contact store against real files in a temporary folder. The tests of the fixture
 * class write .vcf bytes, read them back through OpenContactStoreFile or through the session, and
 * compare property values, ids, error texts and the bytes left on disk. The session takes its root
 * from the same folder, so a test can put Contacts.vcf there by hand and the session then treats
 * it as the default contacts folder. The three plain tests call the line reader, the time parser
 * and the id derivation directly, without a store. Sample cards are found through
 * VELMO_SOURCE_DIR, which must be set for the tests that load them.
 */
#include "platform/services/outlook/ContactCardMap.h"
#include "platform/services/outlook/ContactStoreFile.h"
#include "platform/services/outlook/OutlookStore.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/services/outlook/VCardText.h"
#include "platform/vb/VbError.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <belcard/belcard.hpp>
#include <belcard/belcard_parser.hpp>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// A file that cannot be opened gives an empty array, not a failure here. A wrong VELMO_SOURCE_DIR
// therefore shows up later, as a wrong number of items in the calling test.
QByteArray fixture(const QString& name) {
    QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") +
               "/tests/platform/services/outlook/fixtures/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ContactStore : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // Opening with WriteOnly truncates, so loops can reuse one name and each case starts from its
    // own bytes. The assertion leaves this helper, not the calling test, which would go on with
    // whatever the file holds.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The marker for a file that cannot be opened keeps it apart from an empty one, so comparing
    // two absent files with real content cannot pass by accident.
    QByteArray bytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The folder name handed over is the file name without its last extension: "Deleted Items.vcf"
    // becomes "Deleted Items". Each call goes through the opener again, so a test that lists twice
    // compares two readings.
    std::vector<std::shared_ptr<OutlookItem>> items(const QString& name) const {
        return OpenContactStoreFile(path(name), QFileInfo(name).completeBaseName())->items();
    }

    // The error reading the file raises.
    QString failure(const QString& name) const {
        // Only VbError is caught, and its number must be 440. If nothing is thrown, the marker
        // below comes back and fails the caller's check of the message.
        try {
            items(name);
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 440);
            return error.description();
        }
        return "<read>";
    }

    // A null value and an empty text both come out as "", so this cannot tell an unset property
    // from an empty one. An unknown property name throws instead.
    static QString text(const OutlookItem& item, const char* property) {
        return item.value(property).toString();
    }

    // The order of these members matters: they are destroyed from last to first, so the override
    // goes before the session it refers to, and the folder goes last. The session holds a
    // function, not a path, and that function reads dir when it is called.
    QTemporaryDir dir;
    RecordingLauncher launcher;
    OutlookStoreSession store{[this] { return dir.path(); }};
    OutlookSeam::Override useStore{store};
};

TEST_F(ContactStore, ReadsTheCardsOfOtherAddressBooks) {
    write("folded.vcf", fixture("folded-3.0.vcf"));
    write("qp.vcf", fixture("quoted-printable-2.1.vcf"));
    write("utf8.vcf", fixture("non-ascii-4.0.vcf"));
    write("org.vcf", fixture("org-only.vcf"));
    const auto folded = items("folded.vcf");
    const auto qp = items("qp.vcf");
    const auto utf8 = items("utf8.vcf");
    const auto org = items("org.vcf");
    ASSERT_EQ(folded.size(), 1u);
    ASSERT_EQ(qp.size(), 1u);
    ASSERT_EQ(utf8.size(), 2u);
    ASSERT_EQ(org.size(), 1u);

    // The item is held by reference, so the four lists above must live as long as the table. The
    // mixed case of some property names is deliberate: "firstname" and "LASTNAME" have to find the
    // same properties as the usual spelling.
    struct Case {
        const OutlookItem& item;
        const char* property;
        QString value;
    } cases[] = {
        {*folded[0], "EntryID", "folded-30"},
        {*folded[0], "firstname", "Alex"},
        {*folded[0], "LASTNAME", "Brown"},
        {*folded[0], "CompanyName", "Acme Widgets"},
        {*folded[0], "Department", "Sales"},
        {*folded[0], "JobTitle", "Head of Sales for the Northern Region"},
        {*folded[0], "Email1Address", "alex.brown@example.com"},
        {*folded[0], "BusinessTelephoneNumber", "+44 20 7946 0001"},
        {*folded[0], "MobileTelephoneNumber", "+44 7700 900123"},
        {*folded[0], "HomeAddressStreet", "12 Long Lane"},
        {*folded[0], "HomeAddressPostalCode", "LS1 4AB"},
        {*folded[0], "HomeAddress", "12 Long Lane\nLeeds LS1 4AB\nUnited Kingdom"},
        {*folded[0], "Body", "Met at the fair, 2019.\nLikes tea; no sugar."},
        {*folded[0], "Categories", "Business, Friends"},
        {*folded[0], "FileAs", "Brown, Alex"},
        {*folded[0], "FullNameAndCompany", "Alex Brown (Acme Widgets)"},
        {*folded[0], "Subject", "Alex Brown"},
        {*folded[0], "MessageClass", "IPM.Contact"},
        {*qp[0], "FirstName", "Zoë"},
        {*qp[0], "LastName", "Müller"},
        {*qp[0], "FullName", "Zoë Müller"},
        {*qp[0], "HomeTelephoneNumber", "0161 496 0000"},
        {*qp[0], "BusinessAddressStreet", "Straße 1\nHinterhaus"},
        {*qp[0], "BusinessAddressCountry", "Deutschland"},
        {*qp[0], "Body", "Grüße aus Berlin"},
        {*utf8[0], "LastName", "Żółć"},
        {*utf8[0], "FullName", "Łukasz Żółć"},
        {*utf8[1], "FirstName", "太郎"},
        {*org[0], "CompanyName", "Acme Plumbing"},
        {*org[0], "FirstName", ""},
        {*org[0], "FileAs", "Acme Plumbing"},
        {*org[0], "CompanyAndFullName", "Acme Plumbing (Acme Plumbing)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.item, c.property), c.value) << c.property;
    EXPECT_EQ(folded[0]->value("Birthday").toDateTime().date(), QDate(1975, 6, 14));
    // Both sides are brought to UTC, so the check does not depend on the time zone of the machine
    // that runs it.
    EXPECT_EQ(folded[0]->value("LastModificationTime").toDateTime().toUTC(),
              QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), QTimeZone::utc()));
    // A contact without these dates answers with the no-date value, which callers can compare like
    // any other date.
    EXPECT_EQ(qp[0]->value("Birthday").toDateTime().date(), outlookNoDate());
    EXPECT_EQ(qp[0]->value("Anniversary").toDateTime().date(), outlookNoDate());
    // An unknown name must raise an error. An empty value would look like a known property that is
    // not filled in.
    EXPECT_THROW(folded[0]->value("NoSuchProperty"), VbError);
}

// Listing writes nothing: a card without UID has an id derived from its
// text and place, the same at every reading; a card without REV was last
// changed when its file was, at the latest.
TEST_F(ContactStore, ListingWritesNothingAndACardWithoutIdsHasStableOnes) {
    const QByteArray original = fixture("without-uid.vcf");
    write("Contacts.vcf", original);
    // Taken after the write and before the first listing, as this is the time both cards must
    // report.
    const QDateTime fileTime = QFileInfo(path("Contacts.vcf")).lastModified();
    const auto first = items("Contacts.vcf");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(bytes("Contacts.vcf"), original);
    // QUuid::fromString gives a null id for text that is not a UUID, so this shows that the
    // derived id has that form. A UID present in the card, "has-uid" below, is handed out
    // unchanged.
    EXPECT_FALSE(QUuid::fromString(first[0]->entryId()).isNull());
    EXPECT_EQ(first[0]->value("EntryID").toString(), first[0]->entryId());
    EXPECT_EQ(first[1]->entryId(), "has-uid");
    // Item times are expected in whole seconds while a file time can carry a fraction, so that is
    // cut off: 10:20:30.456 becomes 10:20:30.000.
    for (const auto& item : first)
        EXPECT_EQ(item->value("LastModificationTime").toDateTime(),
                  fileTime.addMSecs(-fileTime.time().msec()));

    const auto again = items("Contacts.vcf");
    EXPECT_EQ(again[0]->entryId(), first[0]->entryId());
    EXPECT_EQ(bytes("Contacts.vcf"), original);

    // A contact saved into the file writes its own card alone: every byte
    // of the others stays, and their ids hold.
    const auto added = store.createItem(olContactItem);
    // The new card goes behind the old ones. That also protects the derived id of the first card,
    // because it depends on the cards before it and not on those after it.
    added->setValue("FirstName", "New");
    added->save();
    EXPECT_TRUE(bytes("Contacts.vcf").startsWith(original));
    const auto after = items("Contacts.vcf");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0]->entryId(), first[0]->entryId());
    EXPECT_EQ(after[2]->entryId(), added->entryId());
}

// Cards from other address books are listed whole: names in UTF-8,
// Latin-1 or Windows-1252 without a replacement character; two cards of one
// UID both, the second under an id of its own; the file as it was.
TEST_F(ContactStore, ListsEveryCardWhateverItsTextsEncodingOrItsUid) {
    // The bytes go in as given, with no encoding step, so a case can put UTF-8 and single-byte
    // names side by side. An empty uid leaves the UID line out altogether.
    const auto card = [](const QByteArray& uid, const QByteArray& name) -> QByteArray {
        return "BEGIN:VCARD\r\nVERSION:3.0\r\n" +
               (uid.isEmpty() ? QByteArray() : "UID:" + uid + "\r\n") + "N:" + name +
               ";Sam;;;\r\nFN:Sam " + name + "\r\nEND:VCARD\r\n";
    };
    // The first case mixes three encodings in one file, so one decision for the whole file cannot
    // read it: C3 BC is ü in UTF-8, while FC alone is not valid UTF-8 and has to be read as ü in a
    // single-byte set. 8A and 80 are Š and € in Windows-1252. The second case shows that UIDs
    // differing only in case count as the same.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lastNames;
        QStringList ids; // "*" for an id the store derives
    } cases[] = {
        {"UTF-8, Latin-1 and Windows-1252",
         card("a", "M\xC3\xBCller") + card("b", "M\xFCller") + card("c", "\x8Aorn \x80"),
         {"Müller", "Müller", "Šorn €"},
         {"a", "b", "c"}},
        {"one UID twice",
         card("same", "Brown") + card("SAME", "Green"),
         {"Brown", "Green"},
         {"same", "*"}},
        {"one card twice", card("", "Brown") + card("", "Brown"), {"Brown", "Brown"}, {"*", "*"}},
    };
    for (const auto& c : cases) {
        write("Contacts.vcf", c.bytes);
        const auto listed = items("Contacts.vcf");
        ASSERT_EQ(listed.size(), std::size_t(c.lastNames.size())) << c.name;
        QSet<QString> ids;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(text(*listed[i], "LastName"), c.lastNames[int(i)]) << c.name;
            if (c.ids[int(i)] == "*")
                EXPECT_FALSE(QUuid::fromString(listed[i]->entryId()).isNull()) << c.name;
            else
                EXPECT_EQ(listed[i]->entryId(), c.ids[int(i)]) << c.name;
            // Upper case makes ids that differ only in case fall together in the set, so the count
            // below fails if the store hands out "same" and "SAME" as two ids.
            ids.insert(listed[i]->entryId().toUpper());
        }
        EXPECT_EQ(ids.size(), qsizetype(listed.size())) << c.name;
        EXPECT_EQ(bytes("Contacts.vcf"), c.bytes) << c.name;
    }
}

// A file that cannot be cut into cards is named and lists nothing; a card
// that cannot be read stands in its place, named, between the cards that
// are read. A new contact saved beside a damaged card keeps every byte of
// the file.
TEST_F(ContactStore, DamageIsNamedAndTheFileNeverRewritten) {
    const QByteArray lacksUid = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:No Id\r\nEND:VCARD\r\n";
    const QByteArray after = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:After\r\nEND:VCARD\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        bool wholeFile;
        const char* named; // the card and reason the message names
    } cases[] = {
        {"unclosed", lacksUid + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Open\r\n", true,
         "(card 2): the card is not closed"},
        {"junk", lacksUid + "this is not a card\r\n", true,
         "(the file): line 5 is not part of a card"},
        {"long line",
         lacksUid + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Big\r\nNOTE:" + QByteArray(10 << 20, 'x') +
             "\r\nEND:VCARD\r\n",
         true, "(card 2): line 8 is longer than 1048576 bytes"},
        {"bad birthday",
         lacksUid + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Kim\r\nBDAY:1980-13-45\r\nEND:VCARD\r\n" +
             after,
         false, "(card 2 (Kim)): BDAY \"1980-13-45\" is not a date"},
        {"no property",
         lacksUid + "BEGIN:VCARD\r\nVERSION:4.0\r\nnonsense\r\nEND:VCARD\r\n" + after, false,
         "(card 2): line 3 is not a property"},
        {"refused by the library",
         lacksUid + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Lee\r\nURL:not a link\r\nEND:VCARD\r\n" +
             after,
         false, "(card 2 (Lee)): it is not a valid vCard"},
        // Bytes Windows-1252 leaves undefined, as the transfer files refuse them.
        {"undefined byte",
         lacksUid +
             "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Kim\r\nNOTE;CHARSET=WINDOWS-1252:a\x81"
             "b\r\n"
             "END:VCARD\r\n" +
             after,
         false, "(card 2): line 4: byte 0x81 has no character in Windows-1252"},
        {"undefined character",
         lacksUid + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Kim \xC2\x90\r\nEND:VCARD\r\n" + after, false,
         "(card 2): line 3: byte 0x90 has no character in Windows-1252"},
    };
    // The file is replaced under a session that has already saved into it, so the session must
    // work from what is on disk now and not from the previous case.
    for (const Case& c : cases) {
        write("Contacts.vcf", c.bytes);
        QString message;
        if (c.wholeFile) {
            message = failure("Contacts.vcf");
        } else {
            // Listing must succeed here. The damaged card keeps its place and has an id, and its
            // error comes out when a property is read.
            const auto listed = items("Contacts.vcf");
            ASSERT_EQ(listed.size(), 3u) << c.name;
            EXPECT_EQ(text(*listed[0], "FullName"), "No Id") << c.name;
            EXPECT_EQ(text(*listed[2], "FullName"), "After") << c.name;
            EXPECT_FALSE(listed[1]->entryId().isEmpty());
            // If no error is thrown, message stays empty and the checks after this branch fail, so
            // the catch needs no counterpart.
            try {
                listed[1]->value("FullName");
            } catch (const VbError& error) {
                EXPECT_TRUE(IsUnreadableStoreFile(error));
                message = error.description();
            }
        }
        EXPECT_TRUE(message.startsWith("The file Contacts.vcf cannot be read")) << c.name;
        EXPECT_TRUE(message.contains(c.named)) << c.name << ": " << message.toStdString();
        EXPECT_EQ(bytes("Contacts.vcf"), c.bytes) << c.name;
        // A new contact joins a file of damaged cards; one that cannot be
        // cut into cards takes none.
        const auto item = store.createItem(olContactItem);
        item->setValue("FirstName", "New");
        // Appending is allowed when the cards can be told apart, even if one is unreadable. With
        // an unclosed card or stray lines there is no sure place for a new card, so the save has
        // to fail and leave the bytes alone.
        if (c.wholeFile) {
            EXPECT_THROW(item->save(), VbError) << c.name;
            EXPECT_EQ(bytes("Contacts.vcf"), c.bytes) << c.name;
        } else {
            item->save();
            EXPECT_TRUE(bytes("Contacts.vcf").startsWith(c.bytes)) << c.name;
        }
    }
}

// The reader vouches for a card on its own only where the library would
// accept it too; any line it is unsure of leaves the card to the library.
TEST(PlainVCard, OnlyCardsTheLibraryAcceptsArePlain) {
    struct Case {
        const char* lines; // between BEGIN and END of a 3.0 card
        // False means that the reader leaves the decision to the library, not that the library
        // refuses the card. Counting parts is one reason: N has five, so "a;b;c;d;e;f" with six is
        // not plain. An escaped separator does not count, so ";;a,b;c\;d;;;" has the seven parts
        // of an address.
        bool plain;
    } cases[] = {
        {"FN:Alex Brown\r\nN:Brown;Alex;;;\r\nORG:Acme\\; Ltd;Sales\r\n"
         "EMAIL;TYPE=INTERNET;TYPE=WORK:alex@example.com\r\nTEL;TYPE=WORK,VOICE:+44 20\r\n"
         "ADR;TYPE=HOME:;;1 Long Lane;Leeds;;LS1 4AB;UK\r\nBDAY:1975-06-14\r\n"
         "REV:2024-03-05T10:20:30Z\r\nNOTE:Met\\, 2019\\nagain \\\\ \xc3\xa9\xf0\x9f\x98\x80\r\n"
         "CATEGORIES:Business,Friends\r\nNICKNAME:Al,Ally\r\nUID:card-1\r\n"
         "X-VELMO-SPOUSE:Sam\\, Jo\r\nTEL;PREF=1;TYPE=CELL:1\r\nTITLE:\tBoss;Chief\r\n",
         true},
        {"N:Brown,Browne;Alex;;;\r\nADR:;;a,b;c\\;d;;;\r\nCATEGORIES:,", true},
        {"FN:Lee\r\nURL:not a link", false},
        {"FN:Lee\r\nNOTE:a,b", false},
        {"FN:Lee\r\nNOTE:a\\qb", false},
        {"FN:Lee\r\nNOTE:a\\", false},
        {"FN:Lee\r\nX-VELMO-A:a\\;b", false},
        {"FN:Lee\r\nTEL:", false},
        {"FN:Lee\r\nUID:", false},
        {"FN:Lee\r\nN:a;b;c;d;e;f", false},
        {"FN:Lee\r\nADR:;;;;;;;;", false},
        {"FN:Lee\r\nBDAY;VALUE=text:circa 1800", false},
        {"FN:Lee\r\nREV:20240305", false},
        {"FN:Lee\r\nEMAIL;TYPE=\"a b\":x@example.com", false},
        {"FN:Lee\r\nEMAIL;PREF=101:x@example.com", false},
        {"FN:Lee\r\nitem1.EMAIL:x@example.com", false},
        {"FN:Lee\r\nGENDER:Q", false},
        {"FN:Lee\r\nX-:a", false},
    };
    for (const Case& c : cases) {
        const QByteArray card =
            QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\n") + c.lines + "\r\nEND:VCARD\r\n";
        QString reason;
        const auto lines = ReadVCardLines(card, reason);
        // Even the cards that are not plain must split into lines. Plainness is judged afterwards,
        // on lines that are already well formed.
        ASSERT_TRUE(lines) << c.lines;
        const std::vector<VCardLine> normalised = NormaliseVCardLines(*lines);
        EXPECT_EQ(IsPlainVCard(normalised), c.plain) << c.lines;
        // Checks the promise behind a true answer: the library must accept the text written from
        // the same normalised lines that were judged. Cards that are not plain are not put to the
        // library here.
        if (c.plain) {
            EXPECT_TRUE(belcard::BelCardParser::getInstance()->parseOne(
                WriteVCardLines(normalised).toStdString()))
                << c.lines;
        }
    }
}

// Every stored property of the map, set, saved and read back.
TEST_F(ContactStore, SavedContactsReadBackAndTheLibraryReadsTheFile) {
    const auto item = store.createItem(olContactItem);
    QVariantMap set;
    // Walking the map itself means that a field added to it with one of these kinds is tested
    // without a change here. The size of set doubles as a counter that varies the values from
    // field to field.
    for (const ContactCardField& field : ContactCardFields()) {
        QVariant value;
        switch (field.kind) {
        case ContactValueKind::Date:
            // The remainder keeps the day between 1 and 28, so every date exists: with 30 values
            // already set, 30 % 28 = 2 gives 3 January.
            value = QDateTime(QDate(1970, 1, 1 + int(set.size() % 28)), QTime(0, 0));
            break;
        case ContactValueKind::Time:
            // This continues the loop, not just the switch, so the field is neither set nor
            // compared afterwards.
            continue; // set by the store
        case ContactValueKind::Gender:
            value = 2;
            break;
        case ContactValueKind::Number:
            value = 1;
            break;
        case ContactValueKind::Categories:
            value = "Business, Friends";
            break;
        case ContactValueKind::Uri:
            // Alternates between a proper link containing characters that are special in vCard
            // text and a value with a space in it, which is not a valid URI. Both must come back
            // exactly as set.
            value = QString(
                QString(set.size() % 2 ? "https://example.com/a,b;c=%20/" : "www.example.com ") +
                field.property);
            break;
        case ContactValueKind::LanguageTag:
            // Likewise alternates a real language tag with free text, which must survive although
            // it is not a tag.
            value = set.size() % 2 ? QString("en-GB") : QString("English (UK)");
            break;
        case ContactValueKind::Text:
            // Comma, semicolon, backslash and line break all need escaping in a vCard, and é takes
            // more than one byte in UTF-8. A slip in escaping or unescaping changes the text read
            // back.
            value = QString("%1: a, b; c\\d\nline é").arg(field.property);
            break;
        }
        item->setValue(field.property, value);
        set.insert(field.property, value);
    }
    item->save();
    EXPECT_FALSE(item->entryId().isEmpty());
    const auto read = store.getNamespace("MAPI")->defaultFolder(olFolderContacts)->items();
    ASSERT_EQ(read.size(), 1u);
    for (auto it = set.begin(); it != set.end(); ++it)
        EXPECT_EQ(read[0]->value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(read[0]->entryId(), item->entryId());
    EXPECT_EQ(read[0]->value("LastModificationTime"), item->value("LastModificationTime"));
    // Subject can be read but not set, so it cannot be part of the round trip above.
    EXPECT_THROW(read[0]->setValue("Subject", "x"), VbError);

    // Reads the file with the library alone, so a mistake that the store makes both in writing and
    // in reading cannot cancel itself out.
    const auto cards =
        belcard::BelCardParser::getInstance()->parseFile(path("Contacts.vcf").toStdString());
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->getCards().size(), 1u);
    const auto& card = *cards->getCards().front();
    EXPECT_EQ(card.getUniqueId()->getValue(), item->entryId().toStdString());
    EXPECT_EQ(card.getEmails().size(), 3u);
    EXPECT_EQ(card.getPhoneNumbers().size(), 10u);
    EXPECT_EQ(card.getAddresses().size(), 4u);
}

// Store times are UTC: a local clock's missing or repeated hour changes
// nothing (once such a time read back as its day's midnight).
TEST(StoreTimestamp, ReadsAsWrittenWhateverTheLocalClock) {
    // The array is null when TZ is not set, which lets the end of the test tell "unset" from "set
    // to empty" and restore either one.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/London");
    // The C library takes up a changed TZ at this call. It is repeated after the restore so that
    // later tests run in the original zone.
    tzset();
    // In London the clocks went from 01:00 to 02:00 on 31 March 2024, so 01:30 did not exist
    // there, and on 27 October 01:30 came twice. Spaces around the text are accepted. A day, hour
    // or digit that cannot be gives an invalid time, written here as QDateTime().
    const struct {
        const char* text;
        QDateTime time;
    } cases[] = {
        {"20240305T102030Z", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), QTimeZone::utc())},
        {"20240331T013000Z", QDateTime(QDate(2024, 3, 31), QTime(1, 30), QTimeZone::utc())},
        {"20241027T013000Z", QDateTime(QDate(2024, 10, 27), QTime(1, 30), QTimeZone::utc())},
        {" 20240331T010000Z ", QDateTime(QDate(2024, 3, 31), QTime(1, 0), QTimeZone::utc())},
        {"20240230T010000Z", QDateTime()},
        {"20240331T246000Z", QDateTime()},
        {"2024033XT013000Z", QDateTime()},
    };
    // The check must not end the test on failure, because TZ is put back after the loop.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseStoreTimestamp(QString::fromLatin1(c.text)), c.time) << c.text;
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

// A program may keep an entry id, so an id derived from an item's text
// (no UID, or one an item before holds) is the same in every version: it
// counts every earlier item of the same text, line ends aside.
TEST(StoreEntryIds, DerivedIdsStayTheSameFromOneVersionToTheNext) {
    // The ids are written out and not computed, so any change in how they are derived fails here,
    // even one that is consistent with itself.
    const QString first = QStringLiteral("93e17fc4-fc92-5c30-bf6f-611c34b9e5ff");  // "A", 1st
    const QString second = QStringLiteral("67799a46-4728-5cdb-ae44-e2482d87223c"); // "A", 2nd
    // Each item is a UID and a text. In the second case the first item keeps "x", yet it still
    // counts as an earlier "A", so the second item gets the id of the 2nd. In the third, "x" is
    // taken by "X" because case is ignored, but the earlier text is "B", so the item is the 1st
    // "A".
    const struct {
        const char* name;
        std::vector<StoreItemText> items;
        std::vector<QString> ids;
    } cases[] = {
        {"one text twice without UID", {{"", "A\r\n"}, {"", "A\r\n"}}, {first, second}},
        {"one text twice with its UID", {{"x", "A\r\n"}, {"x", "A\r\n"}}, {"x", second}},
        {"a UID an item of another text holds", {{"X", "B\r\n"}, {"x", "A\r\n"}}, {"X", first}},
        {"line ends aside", {{"", "A\r\n"}, {"", "A\n"}}, {first, second}},
    };
    for (const auto& c : cases) {
        const std::vector<QString> ids = StoreEntryIds(c.items);
        EXPECT_EQ(ids, c.ids) << c.name << ": "
                              << QStringList(ids.begin(), ids.end()).join(", ").toStdString();
    }
}

TEST_F(ContactStore, SavingAContactRewritesItsCardAloneWithALaterRevision) {
    const QByteArray other = fixture("folded-3.0.vcf");
    write("Contacts.vcf", other);
    const auto created = store.createItem(olContactItem);
    created->setValue("FirstName", "Robin");
    created->setValue("LastName", "Hood");
    created->save();
    EXPECT_TRUE(bytes("Contacts.vcf").startsWith(other));
    const QDateTime firstTime = created->value("LastModificationTime").toDateTime();

    auto items = store.getNamespace("MAPI")->defaultFolder(olFolderContacts)->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(text(*items[1], "FullName"), "Robin Hood");
    // FullName is not set here, yet it must follow the new last name in the listing below.
    items[1]->setValue("lastname", "Locksley");
    items[1]->setValue("Birthday", QDateTime(outlookNoDate(), QTime()));
    items[1]->save();
    EXPECT_TRUE(bytes("Contacts.vcf").startsWith(other));
    items = store.getNamespace("MAPI")->defaultFolder(olFolderContacts)->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(text(*items[1], "FullName"), "Robin Locksley");
    // The test does not wait between the two saves. A stamp taken from the clock in whole seconds
    // could come out equal, so the second save has to move the revision strictly past the first.
    EXPECT_GT(items[1]->value("LastModificationTime").toDateTime(), firstTime);
    EXPECT_EQ(items[1]->value("CreationTime").toDateTime().isValid(), true);
}

// A disk that fills up while a card is added: the file stays as it was, and
// every later save names the refused write, never a damaged card.
TEST_F(ContactStore, ARefusedWriteKeepsTheFileAndIsNamedAsSuch) {
    const QByteArray earlier = fixture("folded-3.0.vcf");
    write("Contacts.vcf", earlier);
    const auto saveCard = [this](const QString& name) {
        const auto card = store.createItem(olContactItem);
        card->setValue("LastName", name);
        card->save();
    };
    {
        // Sixteen spare bytes let an append begin but not finish: "BEGIN:VCARD" and its line end
        // already take 13. A part of a card that reaches the disk must therefore be taken away
        // again. The limit ends with this block.
        const FileSizeLimit limit(rlim_t(earlier.size()) + 16);
        // The second attempt shows that the first left no torn card behind, which would turn the
        // message into one about damage.
        for (const QString name : {"Hood", "Tuck"}) {
            try {
                saveCard(name);
                ADD_FAILURE() << "saved under the limit";
            } catch (const VbError& error) {
                EXPECT_EQ(error.description(), "The file " + path("Contacts.vcf") +
                                                   " cannot be written: File too large");
            }
            EXPECT_EQ(bytes("Contacts.vcf"), earlier);
        }
    }
    saveCard("Scarlet");
    // One card from the start and Scarlet; neither refused card may turn up.
    EXPECT_EQ(items("Contacts.vcf").size(), 2u);
}

// A second phone or address without the first keeps its place.
TEST_F(ContactStore, ASecondValueWithoutTheFirstKeepsItsPlace) {
    const auto item = store.createItem(olContactItem);
    // The third address is set before the first, so the place has to come from the property and
    // not from the order of setting.
    item->setValue("Business2TelephoneNumber", "0200");
    item->setValue("Email3Address", "third@example.com");
    item->setValue("Email1Address", "first@example.com");
    item->save();
    const auto read = store.getNamespace("MAPI")->defaultFolder(olFolderContacts)->items();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(text(*read[0], "BusinessTelephoneNumber"), "");
    EXPECT_EQ(text(*read[0], "Business2TelephoneNumber"), "0200");
    EXPECT_EQ(text(*read[0], "Email1Address"), "first@example.com");
    EXPECT_EQ(text(*read[0], "Email2Address"), "");
    EXPECT_EQ(text(*read[0], "Email3Address"), "third@example.com");
}

TEST_F(ContactStore, TheFolderIsOneTopFolderWhoseFilesAreItsFolders) {
    write("Deleted Items.vcf", fixture("org-only.vcf"));
    write("Friends.vcf", fixture("non-ascii-4.0.vcf"));
    write("notes.txt", "not a folder");
    const auto mapi = store.getNamespace("MAPI");
    const auto top = mapi->folders();
    ASSERT_EQ(top.size(), 1u);
    QStringList names;
    for (const auto& folder : top[0]->folders())
        names << folder->name();
    // The three standard folders come first, though no files were written for them. The other .vcf
    // files follow under their names without the extension, and notes.txt is passed over. Friends
    // is thus index 4 below.
    EXPECT_EQ(names.join("|"), "Contacts|Calendar|Tasks|Deleted Items|Friends");
    EXPECT_EQ(mapi->defaultFolder(olFolderContacts)->name(), "Contacts");
    EXPECT_EQ(top[0]->folders()[4]->restrictItems("[MessageClass] = 'IPM.Contact'").size(), 2u);
    EXPECT_TRUE(top[0]->folders()[4]->restrictItems("[MessageClass] = 'IPM.Note'").empty());
    EXPECT_THROW(mapi->defaultFolder(6), VbError);
    EXPECT_THROW(store.createItem(0), VbError);
}

TEST_F(ContactStore, AFolderThatCannotBeMadeIsAMissingOutlook) {
    // A path below a regular file cannot become a folder whatever rights the user has, so the
    // failure does not depend on permissions.
    write("file", "a file, not a folder");
    // Constructing the session must not fail. The error is due when either entry point first needs
    // the folder.
    OutlookStoreSession blocked([this] { return path("file/Outlook"); });
    for (const auto& reach : std::vector<std::function<void()>>{
             [&] { blocked.getNamespace("MAPI"); }, [&] { blocked.createItem(olContactItem); }}) {
        try {
            reach();
            ADD_FAILURE() << "reached";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 429);
        }
    }
    // Neither "new" nor "Outlook" exists yet, so both levels have to be created.
    OutlookStoreSession fresh([this] { return path("new/Outlook"); });
    fresh.getNamespace("MAPI");
    EXPECT_TRUE(QFileInfo(path("new/Outlook")).isDir());
}

TEST_F(ContactStore, DisplayOpensTheFileOrACopyOfTheCard) {
    const auto contacts = store.getNamespace("MAPI")->defaultFolder(olFolderContacts);
    contacts->display();
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], QUrl::fromLocalFile(path("Contacts.vcf")));
    // Nothing was saved beforehand, so display itself must have created the file for a program to
    // open.
    EXPECT_TRUE(QFileInfo::exists(path("Contacts.vcf")));

    const auto item = store.createItem(olContactItem);
    item->setValue("FirstName", "Shown");
    item->save();
    item->display();
    ASSERT_EQ(launcher.opened.size(), 2u);
    const QString copy = launcher.opened[1].toLocalFile();
    EXPECT_TRUE(copy.endsWith(".vcf"));
    // A single contact is shown as a copy outside the store's folder, where it would otherwise be
    // listed as a folder of its own.
    EXPECT_NE(QFileInfo(copy).absolutePath(), dir.path());
    // The copy holds personal data, so neither the group nor other users may read it.
    EXPECT_EQ(QFile(copy).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    QFile shown(copy);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_TRUE(shown.readAll().contains("FN:Shown\r\n"));
    // The copy is not directly in the store's folder, so the test deletes it and does not count on
    // the cleanup of dir.
    shown.remove();
}

} // namespace
