/*
 * Fills the card list from the contacts marked for a Christmas card and lists the places found on
 * the cards. ImportCards indexes the existing cards by upper-case sort name, then importContact
 * updates or adds one card for each contact. The index holds bookmarks of the one open card
 * recordset, so both have to live through the whole loop. KeepingEarlierWrites runs that loop and
 * tells through kept whether the cards written before a failure stay, which decides the message
 * and the result.
 */
#include "programs/gifts/GiftsCards.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "shared/library/NameCase.h"

#include <map>

namespace {

// Read from the contact and written to the card under the same names, so a field added here must
// also be in the CARD table and in the SELECT of ImportCards.
constexpr const char* kAddressFields[] = {
    "MailingAddress",        "MailingAddressStreet",     "MailingAddressCity",
    "MailingAddressCountry", "MailingAddressPostalCode", "MailingAddressPostOfficeBox",
    "MailingAddressState",
};

// The card's Name field holds 200 characters.
constexpr int kNameWidth = 200;

QString text(dao::Recordset& rows, const char* field) {
    return rows[QLatin1String(field)].toString();
}

// "First Last", or the full name when both are blank.
QString displayName(dao::Recordset& contact) {
    const QString name = text(contact, "FIRSTNAME") + u' ' + text(contact, "LASTNAME");
    return (name.trimmed().isEmpty() ? text(contact, "FULLNAME") : name).left(kNameWidth);
}

// The cards by their sort names in upper case.
using CardsBySortName = std::map<QString, dao::Bookmark>;

CardsBySortName cardsBySortName(dao::Recordset& cards) {
    CardsBySortName found;
    // emplace leaves an existing key alone: of several cards with one sort name, the first in the
    // recordset's order is the one updated.
    for (; !cards.isEOF(); cards.MoveNext())
        found.emplace(cards[QStringLiteral("SORTNAME")].toString().toUpper(), cards.getBookmark());
    return found;
}

void importContact(dao::Recordset& contact, dao::Recordset& cards, CardsBySortName& known) {
    // Cards carry trimmed sort names: a contact's blanks would never match.
    const QString sortName = text(contact, "SORTNAME").trimmed();
    const auto card = known.find(sortName.toUpper());
    if (card == known.end()) {
        cards.AddNew();
    } else {
        // Edit works on the current record, so the bookmark has to be set before it.
        cards.setBookmark(card->second);
        cards.Edit();
    }
    cards.setValue(QStringLiteral("SORTNAME"), sortName);
    // Between AddNew or Edit and Update this reads the pending record, so one test serves new and
    // existing cards.
    if (cards[QStringLiteral("Name")].toString().trimmed().isEmpty())
        cards.setValue(QStringLiteral("Name"), displayName(contact));
    for (const char* field : kAddressFields)
        cards.setValue(QLatin1String(field), text(contact, field));
    cards.Update();
    // The new card joins the index, so a later contact with the same sort name updates it instead
    // of adding a second one. LastModified is needed because DAO does not make an added record the
    // current one after Update.
    if (card == known.end())
        known.emplace(sortName.toUpper(), cards.LastModified());
}

} // namespace

bool ImportCards(const QString& contactsPath, const dao::Database& gifts) {
    dao::Database contacts;
    try {
        // Opened shared and read-only, as the import only reads the contacts.
        contacts = dao::DBEngine::OpenDatabase(contactsPath, false, true);
    } catch (const VbError& e) {
        MsgBox(QStringLiteral("The contacts database %1 cannot be read: %2")
                   .arg(contactsPath, e.description()),
               vbCritical, QStringLiteral("Velmo Gifts"));
        return false;
    }
    // These three stand outside the try because the handler reads them after a failure.
    bool kept = false;
    int written = 0;
    QString current;
    try {
        dao::Recordset rows = contacts.OpenRecordset(
            QStringLiteral("SELECT [SORTNAME],[LASTNAME],[FIRSTNAME],[FULLNAME],[MAILINGADDRESS],"
                           "[MAILINGADDRESSSTREET],[MAILINGADDRESSCITY],[MAILINGADDRESSSTATE],"
                           "[MAILINGADDRESSPOSTALCODE],[MAILINGADDRESSPOSTOFFICEBOX],"
                           "[MAILINGADDRESSCOUNTRY] FROM [CONTACTS] WHERE [CHRISTMASCARD]=True "
                           "AND [INVISIBLE]=False ORDER BY [SORTNAME]"),
            dao::dbOpenSnapshot);
        gifts.KeepingEarlierWrites(
            [&] {
                dao::Recordset cards =
                    gifts.OpenRecordset(QStringLiteral("SELECT * FROM [CARD] ORDER BY [NAME]"));
                CardsBySortName known = cardsBySortName(cards);
                for (; !rows.isEOF(); rows.MoveNext()) {
                    // Set before the write, so that the message can name the contact whose card
                    // failed.
                    current = text(rows, "SORTNAME").trimmed();
                    importContact(rows, cards, known);
                    // Counted after Update has succeeded: a failure on the fourth card reports 3.
                    ++written;
                }
            },
            kept);
    } catch (const VbError& e) {
        MsgBox(kept && written > 0
                   ? QStringLiteral("The import stopped at the card of %1, which cannot be "
                                    "written: %2\r\nThe %3 card(s) written before it stay.")
                         .arg(current, e.description())
                         .arg(written)
                   : QStringLiteral("The cards could not be imported from %1: %2")
                         .arg(contactsPath, e.description()),
               vbCritical, QStringLiteral("Velmo Gifts"));
        contacts.Close();
        // A partial import counts as success when its cards stay; the user has been told by then.
        return kept && written > 0;
    }
    contacts.Close();
    return true;
}

QStringList CardPlaces(const dao::Database& gifts, const QString& field, bool upperCase) {
    QStringList places;
    // There is no ORDER BY, so a caller that needs the places sorted has to sort them.
    dao::Recordset rows = gifts.OpenRecordset(
        QStringLiteral("SELECT DISTINCT [%1] FROM [CARD]").arg(field), dao::dbOpenSnapshot);
    for (; !rows.isEOF(); rows.MoveNext()) {
        QString place = rows[0].toString();
        if (place.trimmed().isEmpty())
            continue;
        places << (upperCase ? place.toUpper() : ProperCaseName(place));
    }
    return places;
}
