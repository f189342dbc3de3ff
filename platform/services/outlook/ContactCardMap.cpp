/*
 * Turns the lines of a vCard into a map of Outlook contact properties and back, both ways driven
 * by the table in ContactCardFields. Reading goes through ReadContactCard: a line's name, its kind
 * by types and its count within that kind pick a field, and a line that matches none is kept in
 * otherLines for writing back. Writing goes through ContactCardLines, which walks the table in
 * order and moves a value its standard property cannot carry to a line named X-VELMO-. The map's
 * keys are property names in upper case, and ContactPropertyValue answers composed names from the
 * name parts whenever it is asked. Lookup tables are built once from the field table and indexed
 * by a field's address, so they work only for references into that very table.
 */
#include "platform/services/outlook/ContactCardMap.h"

#include "platform/services/OutlookSession.h"
#include "platform/services/outlook/StoreFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVarLengthArray>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace {

using Kind = ContactValueKind;

// Starts the name of each line whose value has no usable standard property: FileAs is kept as
// X-VELMO-FILEAS. It must stay in upper case, because line names are compared with it as they
// stand.
constexpr const char* kXVelmo = "X-VELMO-";

// Property names are ASCII: QByteArray's upper case is theirs, and far
// cheaper than QString's.
QString upper(const char* name) {
    return QString::fromLatin1(QByteArray(name).toUpper());
}

// The upper-case name of each field's property, in the fields' order.
const QString& upperProperty(const ContactCardField& field) {
    // Built on the first call and kept, so that sorting and filling maps do not make the same
    // upper-case strings again and again.
    static const std::vector<QString> names = [] {
        std::vector<QString> upperNames;
        for (const ContactCardField& each : ContactCardFields())
            upperNames.push_back(upper(each.property));
        return upperNames;
    }();
    // The index is the field's distance from the start of the table. A copy of a field, such as
    // the fallback in ContactCardLines, lies elsewhere in memory and must not be passed here.
    return names[static_cast<std::size_t>(&field - ContactCardFields().data())];
}

// Each field's place among the fields sorted by upperProperty.
int sortedPlace(const ContactCardField& field) {
    static const std::vector<int> places = [] {
        const auto& fields = ContactCardFields();
        std::vector<int> order(fields.size());
        std::iota(order.begin(), order.end(), 0);
        // The order must be QString's own less-than, which std::map uses for its keys too;
        // otherwise the hint in valueMap would no longer spare it the search.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return upperProperty(fields[std::size_t(a)]) < upperProperty(fields[std::size_t(b)]);
        });
        // Turns the sorted list round, from "which field stands at this place" to "at which place
        // does this field stand": an order of {2, 0, 1} gives the places {1, 2, 0}.
        std::vector<int> place(fields.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            place[std::size_t(order[i])] = static_cast<int>(i);
        return place;
    }();
    return places[static_cast<std::size_t>(&field - ContactCardFields().data())];
}

// The text stored for a property given in any case. A property missing from the map reads as an
// empty string, so callers need no test of their own.
QString stored(const QVariantMap& values, const char* property) {
    return values.value(upper(property)).toString();
}

// Blank parts are dropped before joining, so no separator is left dangling or doubled: with ", "
// the parts "Doe" and "" give "Doe", not "Doe, ".
QString joined(const QString& separator, const QStringList& parts) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            present << part.trimmed();
    }
    return present.join(separator);
}

// "A (B)" when both are there, else the one that is.
QString paired(const QString& first, const QString& second) {
    // When both are empty this returns second, which is empty as well, so the result never holds
    // bare brackets.
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() ? second : first;
    return first + QStringLiteral(" (") + second + QLatin1Char(')');
}

// The trimmed name parts a composed rule works from. Trimming here lets the rules test for
// emptiness and concatenate without caring about stray blanks.
struct NameParts {
    QString first, last, suffix, company;
    explicit NameParts(const QVariantMap& v)
        : first(stored(v, "FirstName").trimmed()), last(stored(v, "LastName").trimmed()),
          suffix(stored(v, "Suffix").trimmed()), company(stored(v, "CompanyName").trimmed()) {}
    QString lastFirst() const { return joined(QStringLiteral(", "), {last, first}); }
    QString lastFirstSpace() const { return joined(QStringLiteral(" "), {last, first}); }
    // Plain concatenation is enough, as an empty part adds nothing: "Doe" and "John" give
    // "DoeJohn".
    QString lastFirstNoSpace() const { return last + first; }
};

// The composed properties, each from the name parts.
const std::map<QString, QString (*)(const QVariantMap&)>& composedRules() {
    // Keys are upper case because callers look names up by toUpper. Rules that need the full name
    // call back into ContactPropertyValue; FULLNAME has no rule here, so that call falls through
    // to the stored or default value and the recursion ends there.
    static const std::map<QString, QString (*)(const QVariantMap&)> rules = {
        {QStringLiteral("LASTNAMEANDFIRSTNAME"),
         [](const QVariantMap& v) { return NameParts(v).lastFirst(); }},
        {QStringLiteral("LASTFIRSTSPACEONLY"),
         [](const QVariantMap& v) { return NameParts(v).lastFirstSpace(); }},
        {QStringLiteral("LASTFIRSTNOSPACE"),
         [](const QVariantMap& v) { return NameParts(v).lastFirstNoSpace(); }},
        {QStringLiteral("LASTFIRSTANDSUFFIX"),
         [](const QVariantMap& v) {
             // With "Doe", "John" and "Jr." this gives "Doe, John Jr."; without a suffix the
             // trailing blank goes too, as joined skips the empty part.
             const NameParts n(v);
             return joined(QStringLiteral(" "), {n.lastFirst(), n.suffix});
         }},
        {QStringLiteral("LASTFIRSTNOSPACEANDSUFFIX"),
         [](const QVariantMap& v) {
             const NameParts n(v);
             return joined(QStringLiteral(" "), {n.lastFirstNoSpace(), n.suffix});
         }},
        {QStringLiteral("LASTFIRSTNOSPACECOMPANY"),
         [](const QVariantMap& v) {
             const NameParts n(v);
             return paired(n.lastFirstNoSpace(), n.company);
         }},
        {QStringLiteral("LASTFIRSTSPACEONLYCOMPANY"),
         [](const QVariantMap& v) {
             const NameParts n(v);
             return paired(n.lastFirstSpace(), n.company);
         }},
        {QStringLiteral("COMPANYLASTFIRSTNOSPACE"),
         [](const QVariantMap& v) {
             const NameParts n(v);
             return paired(n.company, n.lastFirstNoSpace());
         }},
        {QStringLiteral("COMPANYLASTFIRSTSPACEONLY"),
         [](const QVariantMap& v) {
             const NameParts n(v);
             return paired(n.company, n.lastFirstSpace());
         }},
        {QStringLiteral("COMPANYANDFULLNAME"),
         [](const QVariantMap& v) {
             // Asks ContactPropertyValue and not the map, so that a full name the user has set is
             // used and one composed from the parts stands in when none is stored.
             return paired(NameParts(v).company,
                           ContactPropertyValue(v, QStringLiteral("FullName")).toString());
         }},
        {QStringLiteral("FULLNAMEANDCOMPANY"),
         [](const QVariantMap& v) {
             return paired(ContactPropertyValue(v, QStringLiteral("FullName")).toString(),
                           NameParts(v).company);
         }},
        {QStringLiteral("SUBJECT"),
         [](const QVariantMap& v) {
             const QString fullName =
                 ContactPropertyValue(v, QStringLiteral("FullName")).toString();
             // A contact with no name at all, such as a firm, takes its company as the subject.
             return fullName.isEmpty() ? NameParts(v).company : fullName;
         }},
    };
    return rules;
}

// Builds a postal address from its stored parts, with keys such as HOMEADDRESSCITY made from the
// prefix and the part. City, state and postal code share one line, and lines with nothing in them
// disappear. The post office box is not part of the result.
QString composedAddress(const QVariantMap& v, const char* prefix) {
    const auto part = [&](const char* name) {
        return v.value(upper(prefix) + QStringLiteral("ADDRESS") + upper(name)).toString();
    };
    return joined(QStringLiteral("\n"),
                  {part("Street"),
                   joined(QStringLiteral(" "), {part("City"), part("State"), part("PostalCode")}),
                   part("Country")});
}

// The properties kept when set and composed when not.
QString defaultValue(const QVariantMap& v, const QString& property) {
    // The caller passes the name in upper case and only when the stored text is empty, so a value
    // that was set always wins over these.
    if (property == QLatin1String("FULLNAME"))
        return ComposedFullName(v);
    if (property == QLatin1String("FILEAS")) {
        const NameParts n(v);
        // "Doe, John" when there is any name, with one part alone if the other is missing; the
        // company only when both are blank.
        return n.lastFirst().isEmpty() ? n.company : n.lastFirst();
    }
    for (const char* prefix : {"Business", "Home", "Other", "Mailing"}) {
        // The whole name has to match, so a single part such as HOMEADDRESSCITY gets no default
        // and stays empty.
        if (property == upper(prefix) + QStringLiteral("ADDRESS"))
            return composedAddress(v, prefix);
    }
    return {};
}

// A field without a vcardName is written under the store's own prefix. ContactCardLines relies on
// this: clearing vcardName in a copy of the field is all it takes to send a value there.
QString lineName(const ContactCardField& field) {
    return field.vcardName ? QString::fromLatin1(field.vcardName)
                           : QLatin1String(kXVelmo) + upper(field.property);
}

// Which kind of its property a line is, by its types: the lines of one
// kind are told apart by their order.
QString lineKind(const VCardLine& line) {
    // The strings returned below must match the types column of ContactCardFields letter for
    // letter, since fieldOfLine compares the two. Names outside this list, such as EMAIL, have an
    // empty kind and are told apart by order alone.
    const bool typed = line.name == QLatin1String("TEL") || line.name == QLatin1String("ADR") ||
                       line.name == QLatin1String("URL") || line.name == QLatin1String("RELATED");
    if (!typed)
        return {};
    const QStringList types = line.types();
    const auto has = [&](const char* type) { return types.contains(QLatin1String(type)); };
    // The tests go from the most telling type to the least, so a number marked both cell and work
    // is "cell", and one marked fax and voice is a fax. A TEL with no type at all ends as "voice",
    // the kind of OtherTelephoneNumber.
    if (line.name == QLatin1String("TEL")) {
        if (has("cell"))
            return QStringLiteral("cell");
        if (has("pager"))
            return QStringLiteral("pager");
        if (has("fax"))
            return has("work")   ? QStringLiteral("work,fax")
                   : has("home") ? QStringLiteral("home,fax")
                                 : QStringLiteral("fax");
        return has("work")   ? QStringLiteral("work,voice")
               : has("home") ? QStringLiteral("home,voice")
                             : QStringLiteral("voice");
    }
    // Work wins over home, and either wins over postal. The empty kind is a real one: it is
    // OtherAddress for ADR and Webpage for URL.
    if (line.name == QLatin1String("ADR") || line.name == QLatin1String("URL")) {
        if (has("work") || has("home"))
            return has("work") ? QStringLiteral("work") : QStringLiteral("home");
        return has("postal") ? QStringLiteral("postal") : QString();
    }
    // No field has the kind "other", so relations apart from spouse and child find no field and
    // are kept as lines.
    if (line.name == QLatin1String("RELATED"))
        return has("spouse")  ? QStringLiteral("spouse")
               : has("child") ? QStringLiteral("child")
                              : QStringLiteral("other");
    return {};
}

// Whether a value fits the standard property of its field: a link, a
// language tag.
bool fitsStandardProperty(const ContactCardField& field, const QString& text) {
    // Asks for a scheme, a colon and at least one more character, with other characters only in
    // percent form. A web address typed without its scheme fails, as does one with a blank or an
    // accented letter in it.
    static const QRegularExpression uri(QStringLiteral(
        "^[A-Za-z][A-Za-z0-9+.-]*:(?:[A-Za-z0-9\\-._~:/?#@!$&'()*+,;=]|%[0-9A-Fa-f]{2})+$"));
    // "en-US" passes, while "English (US)" does not because of the blank and the brackets.
    static const QRegularExpression languageTag(
        QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    switch (field.kind) {
    case Kind::Uri:
        return uri.match(text).hasMatch();
    case Kind::LanguageTag:
        return languageTag.match(text).hasMatch();
    default:
        return true;
    }
}

// Both an invalid time and Outlook's own mark for no date count as none. Only the day is compared,
// so the time of day beside that mark does not matter.
bool isNoDate(const QDateTime& time) {
    return !time.isValid() || time.date() == outlookNoDate();
}

// What callers get for a date that is not set: the mark at local midnight, which isNoDate
// recognises when it is handed back.
QDateTime noDate() {
    return QDateTime(outlookNoDate(), QTime(0, 0));
}

// A stored value read from its line's text.
std::optional<QVariant> readValue(const ContactCardField& field, const VCardLine& line,
                                  QString& reason) {
    // There are three outcomes. An empty optional, with reason set, makes ReadContactCard give up
    // the card; an invalid QVariant means the line is accepted but sets nothing; anything else is
    // the value to store.
    const QString text = UnescapeVCardText(line.value);
    switch (field.kind) {
    case Kind::Date: {
        if (line.value.startsWith(QLatin1String("--")) ||
            line.param(QStringLiteral("VALUE")).value(0).toLower() == QLatin1String("text"))
            return QVariant(); // no year, or words: no date Outlook can hold
        const auto date = ParseVCardDate(line.value);
        // A date that claims to be one but cannot be parsed fails the whole card. The message
        // quotes at most 40 characters of it to stay short.
        if (!date) {
            reason = QStringLiteral("%1 \"%2\" is not a date").arg(line.name, line.value.left(40));
            return std::nullopt;
        }
        return QVariant(QDateTime(*date, QTime(0, 0)));
    }
    case Kind::Time:
        return QVariant(ParseStoreTimestamp(line.value).toLocalTime());
    case Kind::Gender: {
        // Only the first component counts, so "f;some text" is read as F and stored as 2. M is 1,
        // and anything else is 0, which writtenValue leaves out.
        const QString sex = SplitVCardComponents(line.value).value(0).trimmed().toUpper();
        return QVariant(sex == QLatin1String("M") ? 1 : sex == QLatin1String("F") ? 2 : 0);
    }
    case Kind::Number:
        // Text that is not a number gives 0, the same as no number, and writtenValue writes no
        // line for 0.
        return QVariant(text.trimmed().toInt());
    case Kind::Categories: {
        // Outlook parts its categories by commas alone.
        QStringList names;
        // Splits after unescaping, so a comma inside a name parts it as well: the value Red\,
        // dark,Blue becomes the three categories "Red, dark, Blue".
        for (const QString& name : text.split(QLatin1Char(','))) {
            if (!name.trimmed().isEmpty())
                names << name.trimmed();
        }
        return QVariant(names.join(QStringLiteral(", ")));
    }
    case Kind::Uri: // a link as it stands, a text kept beside the standard unescaped
        return QVariant(line.name.startsWith(QLatin1String(kXVelmo)) ? text : line.value);
    case Kind::LanguageTag:
    case Kind::Text:
        return QVariant(text);
    }
    return QVariant(text);
}

// The text of a value as its line holds it, escaped where needed. An empty result is a signal:
// ContactCardLines writes no line for it, and takesEmptySlotsPlace takes the field's slot as
// unused. Zero numbers and missing dates must therefore come out empty.
QString writtenValue(const ContactCardField& field, const QVariant& value) {
    switch (field.kind) {
    case Kind::Date:
        return isNoDate(value.toDateTime())
                   ? QString()
                   : value.toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    case Kind::Time:
        return value.toDateTime().isValid() ? StoreTimestamp(value.toDateTime()) : QString();
    case Kind::Gender:
        return value.toInt() == 1   ? QStringLiteral("M")
               : value.toInt() == 2 ? QStringLiteral("F")
                                    : QString();
    case Kind::Number:
        return value.toInt() == 0 ? QString() : QString::number(value.toInt());
    case Kind::Categories: {
        QStringList names;
        // Each name is escaped on its own and the names are then joined by bare commas, so that
        // only the separators are left unescaped.
        for (const QString& name : value.toString().split(QLatin1Char(',')))
            if (!name.trimmed().isEmpty())
                names << EscapeVCardText(name.trimmed());
        return names.join(QLatin1Char(','));
    }
    case Kind::Uri: // a link is written as it stands, a text escaped
    case Kind::LanguageTag:
        // readValue undoes exactly this choice: a link that fits is read as it stands from its
        // standard line, while one that does not fit goes to an X-VELMO- line, whose text is
        // unescaped.
        return fitsStandardProperty(field, value.toString()) ? value.toString()
                                                             : EscapeVCardText(value.toString());
    case Kind::Text:
        return EscapeVCardText(value.toString());
    }
    return {};
}

// Builds the line for a value that is already escaped; nothing is escaped here. It reads only the
// field's members, so a changed copy of a field may be passed.
VCardLine lineOf(const ContactCardField& field, const QString& value) {
    VCardLine line{{}, lineName(field), {}, value};
    // "work,voice" becomes two TYPE values, which lineKind reads back into the same kind. A line
    // under the store's own name gets no TYPE, as the name alone tells its property.
    if (field.types && *field.types && field.vcardName)
        line.setParam(QStringLiteral("TYPE"),
                      QString::fromLatin1(field.types).split(QLatin1Char(',')));
    if (field.valueParam)
        line.setParam(QStringLiteral("VALUE"), {QString::fromLatin1(field.valueParam)});
    return line;
}

// How many components a structured line has; the last case serves ORG. The count must be larger
// than the highest component the table uses for that name, because ContactCardLines indexes a list
// of this size: the country of an ADR is component 6 of 7.
int componentCount(const char* vcardName) {
    const QString name = QString::fromLatin1(vcardName);
    return name == QLatin1String("N") ? 5 : name == QLatin1String("ADR") ? 7 : 2;
}

// Whether two fields live in the same line: same name, same types, same turn. A field without a
// vcardName shares a slot with nothing, not even with itself, so its slotParts is empty.
bool sameSlot(const ContactCardField& a, const ContactCardField& b) {
    return a.occurrence == b.occurrence && a.vcardName && b.vcardName &&
           qstrcmp(a.vcardName, b.vcardName) == 0 && qstrcmp(a.types, b.types) == 0;
}

// The fields read from the parts of the field's line, the field too, in the
// fields' order.
const std::vector<const ContactCardField*>& slotParts(const ContactCardField& field) {
    // One list for each field, at the field's own index in the table. LastName's holds all five
    // parts of N, while that of Email1Address holds itself alone. The pointers stay good because
    // the table never changes once built.
    static const std::vector<std::vector<const ContactCardField*>> slots = [] {
        std::vector<std::vector<const ContactCardField*>> parts;
        for (const ContactCardField& each : ContactCardFields()) {
            parts.emplace_back();
            for (const ContactCardField& part : ContactCardFields()) {
                if (sameSlot(part, each))
                    parts.back().push_back(&part);
            }
        }
        return parts;
    }();
    return slots[static_cast<std::size_t>(&field - ContactCardFields().data())];
}

// The fields kept in standard properties, in the fields' order, by the
// properties' names.
const QHash<QString, std::vector<const ContactCardField*>>& fieldsByLineName() {
    static const QHash<QString, std::vector<const ContactCardField*>> fields = [] {
        QHash<QString, std::vector<const ContactCardField*>> byName;
        for (const ContactCardField& field : ContactCardFields()) {
            // The table's vCard names must be in upper case, since fieldOfLine looks a line's name
            // up here without changing it.
            if (field.vcardName)
                byName[QString::fromLatin1(field.vcardName)].push_back(&field);
        }
        return byName;
    }();
    return fields;
}

// Whether name, upper case as every line's is, is the store's own name for
// the field's property.
bool isOwnName(QStringView name, const ContactCardField& field) {
    const QLatin1String prefix(kXVelmo);
    return name.startsWith(prefix) &&
           name.mid(prefix.size()).compare(QLatin1String(field.property), Qt::CaseInsensitive) == 0;
}

// kind is the line's lineKind. No standard property's name starts X-VELMO-.
const ContactCardField* fieldOfLine(const VCardLine& line, const QString& kind, int occurrence) {
    // An own name points to its field directly, whatever the line's kind and count, so any field
    // can be stored this way, standard ones included. A name after the prefix that no field has
    // gives null, and the line is kept as it is.
    if (line.name.startsWith(QLatin1String(kXVelmo))) {
        for (const ContactCardField& field : ContactCardFields()) {
            if (isOwnName(line.name, field))
                return &field;
        }
        return nullptr;
    }
    const auto named = fieldsByLineName().constFind(line.name);
    if (named == fieldsByLineName().constEnd())
        return nullptr;
    for (const ContactCardField* field : *named) {
        // For a structured line this finds the slot's first field in the table, LastName for N,
        // and ReadContactCard reaches the rest through slotParts. A turn beyond the table, such as
        // a fourth EMAIL, matches nothing.
        if (kind == QLatin1String(field->types) && occurrence == field->occurrence)
            return field;
    }
    return nullptr;
}

// Whether the field's line would be read as an earlier one of its kind, one
// that is empty (a second business phone without the first): such a value
// goes beside the standard property instead.
bool takesEmptySlotsPlace(const ContactCard& card, const ContactCardField& field) {
    // One empty earlier slot is enough. With Email1Address empty, both the second and the third
    // address go under their own names; written as EMAIL, the second would be counted as the first
    // when read.
    for (const ContactCardField& earlier : ContactCardFields()) {
        if (earlier.vcardName && field.vcardName &&
            qstrcmp(earlier.vcardName, field.vcardName) == 0 &&
            qstrcmp(earlier.types, field.types) == 0 && earlier.occurrence < field.occurrence &&
            writtenValue(earlier, card.values.value(upper(earlier.property))).isEmpty())
            return true;
    }
    return false;
}

// Whether a line gives its field nothing: the parts the map reads are
// empty. parts are the line's components when the field is one of them.
bool holdsNothing(const VCardLine& line, const ContactCardField& field, const QStringList& parts) {
    // Components past the end of a short line read as empty, so an N of ";;;;" and an N with fewer
    // parts, all blank, both count as nothing.
    if (field.component < 0)
        return line.value.isEmpty();
    const auto& slot = slotParts(field);
    return std::all_of(slot.begin(), slot.end(), [&](const ContactCardField* part) {
        return parts.value(part->component).isEmpty();
    });
}

// How many lines of a name and kind a card has shown so far.
struct KindSeen {
    QString name;
    QString kind;
    int count;
};

// Finds the counter for a name and kind, adding one at zero if there is none. The reference holds
// only until the next call, because appending may move the array.
int& seenOf(QVarLengthArray<KindSeen, 16>& seen, const QString& name, const QString& kind) {
    for (KindSeen& each : seen) {
        if (each.name == name && each.kind == kind)
            return each.count;
    }
    seen.append({name, kind, 0});
    return seen.back().count;
}

// The values of a card's fields, one each, with their fields' sortedPlace.
struct FieldValue {
    // Points into the ContactCardFields table; setFieldValue compares this address to tell fields
    // apart.
    const ContactCardField* field;
    int place;
    QVariant value;
};
using FieldValues = QVarLengthArray<FieldValue, 32>;

// Sets the field's value, in place of one read before.
void setFieldValue(FieldValues& values, const ContactCardField& field, QVariant value) {
    // A line that repeats a field thus replaces the earlier value, and each field has one entry at
    // most, which keeps the places in valueMap distinct.
    const auto held = std::find_if(values.begin(), values.end(),
                                   [&](const FieldValue& each) { return each.field == &field; });
    if (held != values.end())
        held->value = std::move(value);
    else
        values.append({&field, sortedPlace(field), std::move(value)});
}

// The values by their properties' names, put in the map in its own order,
// each beside the one before, so that none needs a search.
QVariantMap valueMap(FieldValues& values) {
    QVarLengthArray<std::pair<int, FieldValue*>, 32> sorted;
    for (FieldValue& value : values)
        sorted.append({value.place, &value});
    // Pairs are ordered by place first, and since no two places are equal the pointers never
    // decide.
    std::sort(sorted.begin(), sorted.end());
    std::map<QString, QVariant> map;
    // Each key is greater than all before it, so the hint at the end is always right and insertion
    // takes constant time. The values are moved out, so the array must not be read afterwards.
    for (const auto& [place, value] : sorted)
        map.emplace_hint(map.cend(), upperProperty(*value->field), std::move(value->value));
    return QVariantMap(std::move(map));
}

// REV as the store writes it, or as others do: without the Z (taken as
// UTC) or a date alone.
QDateTime revisionTime(const QString& value) {
    QDateTime time = ParseStoreTimestamp(value);
    if (!time.isValid()) {
        // Parsed without a zone and then labelled as UTC, with no shift of the clock:
        // 20240102T030405 stays 03:04:05. If the text does not fit, the time remains invalid and
        // the next form is tried.
        time = QDateTime::fromString(value.trimmed(), QStringLiteral("yyyyMMdd'T'HHmmss"));
        time.setTimeZone(QTimeZone::utc());
    }
    if (!time.isValid()) {
        if (const auto date = ParseVCardDate(value))
            time = QDateTime(*date, QTime(0, 0), QTimeZone::utc());
    }
    return time;
}

} // namespace

// The map between Outlook and vCard. The columns are the property, its vCard name (null for the
// store's own), the kind as lineKind gives it, the component (-1 for a whole line), the turn among
// lines of that kind counted from 1, how the value is converted, and a VALUE parameter. Order
// matters: lines are written in it, and the row with component 0 must come before the others of
// its slot, because that row writes the line for all of them.
const std::vector<ContactCardField>& ContactCardFields() {
    static const std::vector<ContactCardField> fields = {
        {"FullName", "FN", "", -1, 1, Kind::Text, nullptr}, // written first, as 4.0 wants
        {"LastName", "N", "", 0, 1, Kind::Text, nullptr},
        {"FirstName", "N", "", 1, 1, Kind::Text, nullptr},
        {"MiddleName", "N", "", 2, 1, Kind::Text, nullptr},
        {"TITLE", "N", "", 3, 1, Kind::Text, nullptr},
        {"Suffix", "N", "", 4, 1, Kind::Text, nullptr},
        {"CompanyName", "ORG", "", 0, 1, Kind::Text, nullptr},
        {"Department", "ORG", "", 1, 1, Kind::Text, nullptr},
        {"NickName", "NICKNAME", "", -1, 1, Kind::Text, nullptr},
        {"Birthday", "BDAY", "", -1, 1, Kind::Date, nullptr},
        {"Anniversary", "ANNIVERSARY", "", -1, 1, Kind::Date, nullptr},
        {"Gender", "GENDER", "", -1, 1, Kind::Gender, nullptr},
        {"Body", "NOTE", "", -1, 1, Kind::Text, nullptr},
        {"JobTitle", "TITLE", "", -1, 1, Kind::Text, nullptr},
        {"Profession", "ROLE", "", -1, 1, Kind::Text, nullptr},
        {"Language", "LANG", "", -1, 1, Kind::LanguageTag, nullptr},
        {"Categories", "CATEGORIES", "", -1, 1, Kind::Categories, nullptr},
        {"Email1Address", "EMAIL", "", -1, 1, Kind::Text, nullptr},
        {"Email2Address", "EMAIL", "", -1, 2, Kind::Text, nullptr},
        {"Email3Address", "EMAIL", "", -1, 3, Kind::Text, nullptr},
        {"BusinessTelephoneNumber", "TEL", "work,voice", -1, 1, Kind::Text, nullptr},
        {"Business2TelephoneNumber", "TEL", "work,voice", -1, 2, Kind::Text, nullptr},
        {"HomeTelephoneNumber", "TEL", "home,voice", -1, 1, Kind::Text, nullptr},
        {"Home2TelephoneNumber", "TEL", "home,voice", -1, 2, Kind::Text, nullptr},
        {"MobileTelephoneNumber", "TEL", "cell", -1, 1, Kind::Text, nullptr},
        {"PagerNumber", "TEL", "pager", -1, 1, Kind::Text, nullptr},
        {"BusinessFaxNumber", "TEL", "work,fax", -1, 1, Kind::Text, nullptr},
        {"HomeFaxNumber", "TEL", "home,fax", -1, 1, Kind::Text, nullptr},
        {"OtherFaxNumber", "TEL", "fax", -1, 1, Kind::Text, nullptr},
        {"OtherTelephoneNumber", "TEL", "voice", -1, 1, Kind::Text, nullptr},
        {"BusinessAddressPostOfficeBox", "ADR", "work", 0, 1, Kind::Text, nullptr},
        {"BusinessAddressStreet", "ADR", "work", 2, 1, Kind::Text, nullptr},
        {"BusinessAddressCity", "ADR", "work", 3, 1, Kind::Text, nullptr},
        {"BusinessAddressState", "ADR", "work", 4, 1, Kind::Text, nullptr},
        {"BusinessAddressPostalCode", "ADR", "work", 5, 1, Kind::Text, nullptr},
        {"BusinessAddressCountry", "ADR", "work", 6, 1, Kind::Text, nullptr},
        {"HomeAddressPostOfficeBox", "ADR", "home", 0, 1, Kind::Text, nullptr},
        {"HomeAddressStreet", "ADR", "home", 2, 1, Kind::Text, nullptr},
        {"HomeAddressCity", "ADR", "home", 3, 1, Kind::Text, nullptr},
        {"HomeAddressState", "ADR", "home", 4, 1, Kind::Text, nullptr},
        {"HomeAddressPostalCode", "ADR", "home", 5, 1, Kind::Text, nullptr},
        {"HomeAddressCountry", "ADR", "home", 6, 1, Kind::Text, nullptr},
        {"OtherAddressPostOfficeBox", "ADR", "", 0, 1, Kind::Text, nullptr},
        {"OtherAddressStreet", "ADR", "", 2, 1, Kind::Text, nullptr},
        {"OtherAddressCity", "ADR", "", 3, 1, Kind::Text, nullptr},
        {"OtherAddressState", "ADR", "", 4, 1, Kind::Text, nullptr},
        {"OtherAddressPostalCode", "ADR", "", 5, 1, Kind::Text, nullptr},
        {"OtherAddressCountry", "ADR", "", 6, 1, Kind::Text, nullptr},
        {"MailingAddressPostOfficeBox", "ADR", "postal", 0, 1, Kind::Text, nullptr},
        {"MailingAddressStreet", "ADR", "postal", 2, 1, Kind::Text, nullptr},
        {"MailingAddressCity", "ADR", "postal", 3, 1, Kind::Text, nullptr},
        {"MailingAddressState", "ADR", "postal", 4, 1, Kind::Text, nullptr},
        {"MailingAddressPostalCode", "ADR", "postal", 5, 1, Kind::Text, nullptr},
        {"MailingAddressCountry", "ADR", "postal", 6, 1, Kind::Text, nullptr},
        {"Webpage", "URL", "", -1, 1, Kind::Uri, nullptr},
        {"BusinessHomePage", "URL", "work", -1, 1, Kind::Uri, nullptr},
        {"PersonalHomePage", "URL", "home", -1, 1, Kind::Uri, nullptr},
        {"IMAddress", "IMPP", "", -1, 1, Kind::Uri, nullptr},
        {"InternetFreeBusyAddress", "FBURL", "", -1, 1, Kind::Uri, nullptr},
        {"Spouse", "RELATED", "spouse", -1, 1, Kind::Text, "text"},
        {"Children", "RELATED", "child", -1, 1, Kind::Text, "text"},
        // Outlook's own properties, which vCard has no place for.
        {"FileAs", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"Initials", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"BusinessAddress", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"HomeAddress", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"OtherAddress", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"MailingAddress", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"SelectedMailingAddress", nullptr, "", -1, 1, Kind::Number, nullptr},
        {"Email1DisplayName", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"Email2DisplayName", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"Email3DisplayName", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"AssistantName", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"AssistantTelephoneNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"CallbackTelephoneNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"CarTelephoneNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"CompanyMainTelephoneNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"ISDNNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"PrimaryTelephoneNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"RadioTelephoneNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"TelexNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"FTPSite", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"ManagerName", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"Hobby", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"OfficeLocation", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"Companies", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"ComputerNetworkName", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"ConversationTopic", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"CustomerID", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"GovernmentIDNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"OrganizationalIDNumber", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"FormDescription", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"NetMeetingAlias", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"NetMeetingServer", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"ReferredBy", nullptr, "", -1, 1, Kind::Text, nullptr},
        {"CreationTime", nullptr, "", -1, 1, Kind::Time, nullptr},
    };
    return fields;
}

// The composed names in Outlook's spelling. Each needs a rule under its upper-case form in
// composedRules, so a name added here has to be added there as well.
const std::vector<const char*>& ComposedContactProperties() {
    static const std::vector<const char*> names = {
        "LastNameAndFirstName",      "LastFirstSpaceOnly",        "LastFirstNoSpace",
        "LastFirstAndSuffix",        "LastFirstNoSpaceAndSuffix", "LastFirstNoSpaceCompany",
        "LastFirstSpaceOnlyCompany", "CompanyLastFirstNoSpace",   "CompanyLastFirstSpaceOnly",
        "CompanyAndFullName",        "FullNameAndCompany",        "Subject"};
    return names;
}

// Finds a stored property's field, in any case. Composed names such as Subject are not in the
// table and give null. The pointer is into the static table, so the caller does not own it.
const ContactCardField* FindContactCardField(const QString& property) {
    for (const ContactCardField& field : ContactCardFields()) {
        if (property.compare(QLatin1String(field.property), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// True only for names that are always worked out. FullName and FileAs are not among them: they
// have a default but can be stored.
bool IsComposedContactProperty(const QString& property) {
    return composedRules().count(property.toUpper()) > 0;
}

// Title, first, middle, last and suffix, with blanks skipped: "Dr.", "Ann" and "Lee" give "Dr. Ann
// Lee". It looks at the parts alone, never at a stored FullName.
QString ComposedFullName(const QVariantMap& values) {
    return joined(QStringLiteral(" "), {stored(values, "TITLE"), stored(values, "FirstName"),
                                        stored(values, "MiddleName"), stored(values, "LastName"),
                                        stored(values, "Suffix")});
}

// A composed name is answered by its rule first, even if the map holds a value under it. Otherwise
// the field's kind decides the type returned, and a missing value becomes the no-date mark, 0 or a
// default text. A property the table does not know is treated as text.
QVariant ContactPropertyValue(const QVariantMap& values, const QString& property) {
    const QString name = property.toUpper();
    if (const auto rule = composedRules().find(name); rule != composedRules().end())
        return rule->second(values);
    const QString text = values.value(name).toString();
    const ContactCardField* field = FindContactCardField(property);
    const QVariant value = values.value(name);
    switch (field ? field->kind : Kind::Text) {
    case Kind::Date:
        return isNoDate(value.toDateTime()) ? noDate() : value.toDateTime();
    case Kind::Time:
        return value.toDateTime();
    case Kind::Gender:
    case Kind::Number:
        return value.toInt();
    default:
        // An empty stored text counts as not set, so clearing FullName brings the composed name
        // back.
        return text.isEmpty() ? defaultValue(values, name) : text;
    }
}

// Stores a value converted to its field's kind, under the upper-case key the readers expect. A
// date or time that is none removes the key, so "never set" and "set to no date" look the same in
// the map.
void SetContactPropertyValue(QVariantMap& values, const ContactCardField& field,
                             const QVariant& value) {
    const QString name = upper(field.property);
    switch (field.kind) {
    case Kind::Date:
    case Kind::Time: {
        const QDateTime time = value.toDateTime();
        if (isNoDate(time))
            values.remove(name);
        else
            values.insert(name, time);
        break;
    }
    case Kind::Gender:
    case Kind::Number:
        values.insert(name, value.toInt());
        break;
    default:
        values.insert(name, value.toString());
    }
}

// Reads a card in one pass over its lines. An unreadable REV or date ends it with an empty
// optional and the reason; a line without a field is no error and is kept.
std::optional<ContactCard> ReadContactCard(const std::vector<VCardLine>& lines, QString& reason) {
    ContactCard card;
    QVarLengthArray<KindSeen, 16> seen;
    FieldValues values;
    for (const VCardLine& line : lines) {
        // These frame the card and hold nothing of the contact; ContactCardLines writes its own.
        if (line.name == QLatin1String("BEGIN") || line.name == QLatin1String("END") ||
            line.name == QLatin1String("VERSION"))
            continue;
        if (line.name == QLatin1String("UID")) {
            card.uid = UnescapeVCardText(line.value).trimmed();
            continue;
        }
        if (line.name == QLatin1String("REV")) {
            card.revision = revisionTime(line.value);
            if (!card.revision.isValid()) {
                reason = QStringLiteral("REV \"%1\" is not a time").arg(line.value.left(40));
                return std::nullopt;
            }
            continue;
        }
        const QString kind = lineKind(line);
        // The reference is used again below, which works only because seenOf is not called in
        // between. The count covers earlier lines, hence the 1 added for this line's turn.
        int& kindSeen = seenOf(seen, line.name, kind);
        const ContactCardField* field = fieldOfLine(line, kind, kindSeen + 1);
        const QStringList parts =
            field && field->component >= 0 ? SplitVCardComponents(line.value) : QStringList();
        // An empty line takes no place: the next of its kind is the first.
        if (field && holdsNothing(line, *field, parts))
            continue;
        // Counted only after the test for emptiness: with an empty EMAIL followed by a filled one,
        // the filled one is still turn 1 and becomes Email1Address.
        ++kindSeen;
        if (!field) {
            card.otherLines.push_back(line);
            continue;
        }
        if (field->component >= 0) {
            // One line sets every field of its slot, so an N of "Doe;Ann" also sets the middle
            // name, title and suffix, to empty texts.
            for (const ContactCardField* part : slotParts(*field))
                setFieldValue(values, *part, parts.value(part->component));
            continue;
        }
        const auto value = readValue(*field, line, reason);
        if (!value)
            return std::nullopt;
        // An invalid value comes from a date without a year or in words: the field stays unset and
        // the card is still read.
        if (value->isValid())
            setFieldValue(values, *field, *value);
    }
    card.values = valueMap(values);
    return card;
}

// Writes a card in the order that reading it back depends on: frame, UID, REV and FN, then the
// table's fields, then the kept lines. Fields with the same name and kind must appear by turn,
// which the table's order provides.
std::vector<VCardLine> ContactCardLines(const ContactCard& card) {
    std::vector<VCardLine> lines = {{{}, QStringLiteral("BEGIN"), {}, QStringLiteral("VCARD")},
                                    {{}, QStringLiteral("VERSION"), {}, QStringLiteral("4.0")}};
    if (!card.uid.isEmpty())
        lines.push_back({{}, QStringLiteral("UID"), {}, EscapeVCardText(card.uid)});
    if (card.revision.isValid())
        lines.push_back({{}, QStringLiteral("REV"), {}, StoreTimestamp(card.revision)});
    const QString fullName =
        ContactPropertyValue(card.values, QStringLiteral("FullName")).toString();
    // Written even when the name is empty, since vCard 4.0 requires an FN. A composed name becomes
    // a stored FullName once the card is read again.
    lines.push_back({{}, QStringLiteral("FN"), {}, EscapeVCardText(fullName)});
    const auto& fields = ContactCardFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ContactCardField& field = fields[i];
        if (field.component > 0 || lineName(field) == QLatin1String("FN"))
            continue; // written with the first part of its line, or above
        if (field.component == 0) {
            // Starts with all components empty, so those without a field, such as the second one
            // of an ADR, still hold their place between the separators.
            QStringList parts(componentCount(field.vcardName));
            bool any = false;
            // Starting at i misses nothing, because component 0 is the first row of its slot.
            for (std::size_t j = i; j < fields.size(); ++j) {
                if (!sameSlot(fields[j], field))
                    continue;
                parts[fields[j].component] =
                    card.values.value(upper(fields[j].property)).toString();
                any = any || !parts[fields[j].component].isEmpty();
            }
            // A slot with all parts empty writes no line, which matches holdsNothing on the
            // reading side.
            if (any)
                lines.push_back(lineOf(field, JoinVCardComponents(parts)));
            continue;
        }
        const QVariant value = card.values.value(upper(field.property));
        const QString text = writtenValue(field, value);
        if (text.isEmpty())
            continue;
        // The test takes the raw value, not the escaped text. A Webpage of "my page" is no link
        // and so becomes an X-VELMO-WEBPAGE line, which fieldOfLine leads back to the same field.
        if (!fitsStandardProperty(field, value.toString()) || takesEmptySlotsPlace(card, field)) {
            // The table is shared and constant, so the name is cleared in a copy; lineOf then uses
            // the store's own name and leaves TYPE out.
            ContactCardField fallback = field;
            fallback.vcardName = nullptr;
            lines.push_back(lineOf(fallback, text));
        } else {
            lines.push_back(lineOf(field, text));
        }
    }
    // Kept lines go back unchanged and in the order they were read. They follow the table's lines,
    // so with three EMAIL fields filled a fourth address stays the fourth.
    lines.insert(lines.end(), card.otherLines.begin(), card.otherLines.end());
    lines.push_back({{}, QStringLiteral("END"), {}, QStringLiteral("VCARD")});
    return lines;
}
