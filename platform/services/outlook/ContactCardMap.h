#pragma once

// How the store keeps an Outlook contact's properties in a vCard: each
// property in a standard vCard property where one exists, in an X-VELMO-
// one otherwise; the composed names (FullName, CompanyAndFullName, the
// LastFirst forms, Subject) follow from the name parts by one rule set.

#include "platform/services/outlook/VCardText.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// How a property's value is held.
enum class ContactValueKind {
    Text,        // text
    Date,        // a date; 01/01/4501 for none
    Time,        // a date and time, kept as the store's timestamp
    Gender,      // 1 male (M), 2 female (F), 0 other
    Number,      // a whole number
    Categories,  // "A, B" as CATEGORIES:A,B
    Uri,         // a link: the standard property when it is one, else X-VELMO-
    LanguageTag, // a language: LANG when it is a tag ("en-GB"), else X-VELMO-
};

struct ContactCardField {
    const char* property;  // Outlook's name
    const char* vcardName; // nullptr: X-VELMO- and the name in capitals
    const char* types;     // the TYPE list that tells its line from the others
    int component;         // the part of a structured value, -1 for the whole
    int occurrence;        // the first, second ... line of its kind
    ContactValueKind kind;
    const char* valueParam; // VALUE= of its lines, or nullptr
};

// Every stored property, in the order its lines are written.
const std::vector<ContactCardField>& ContactCardFields();

// The properties that follow from others and are never stored.
const std::vector<const char*>& ComposedContactProperties();

// A card read into Outlook's terms.
struct ContactCard {
    QString uid;
    QDateTime revision;                // UTC, invalid when the card has none
    QVariantMap values;                // stored properties by their names in capitals
    std::vector<VCardLine> otherLines; // what the map does not hold, kept as read
};

// The card of normalised lines; nothing and the reason when a value cannot
// be read (a birthday that is no date ...).
std::optional<ContactCard> ReadContactCard(const std::vector<VCardLine>& lines, QString& reason);

// The card's lines, BEGIN to END, as the store writes them.
std::vector<VCardLine> ContactCardLines(const ContactCard& card);

// The field of a stored property, matched ignoring case; nullptr if none.
const ContactCardField* FindContactCardField(const QString& property);
bool IsComposedContactProperty(const QString& property);

// The value Outlook gives for the property: stored, composed or the empty
// value of its kind. The property must be stored or composed.
QVariant ContactPropertyValue(const QVariantMap& values, const QString& property);

// Stores a value given by name as the property's kind holds it.
void SetContactPropertyValue(QVariantMap& values, const ContactCardField& field,
                             const QVariant& value);

// The full name as the name parts give it.
QString ComposedFullName(const QVariantMap& values);
