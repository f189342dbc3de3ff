/*
 * Lays out one contact as a run of fixed-width fields and reads a whole file of such records. A
 * single table gives each field's column, width and rule; the offsets are summed from it, and
 * every accessor finds its field through them by a number that starts at 1. ReadContactFile splits
 * the bytes into records, then tests each for the end mark, for bad text and for its last flag, in
 * that order, before it keeps the record. Because the layout rests on the table's order and
 * widths, changing an entry shifts every field after it.
 */
#include "shared/transfer/ContactTransferRecord.h"

#include "platform/vb/Cp1252.h"
#include "shared/transfer/FixedTransferRecord.h"

#include <array>
#include <utility>

namespace {

using F = ContactFieldRule;

// The record follows the columns of the Contacts table, SORTNAME first; the
// memo columns Body and NOTES become texts of 255 and 2,000 characters.
constexpr ContactTransferField contactFields[] = {
    {"SORTNAME", 200, F::Name},
    {"Anniversary", 50, F::Column},
    {"AssistantName", 50, F::Column},
    {"AssistantTelephoneNumber", 50, F::Column},
    {"Birthday", 11, F::Date},
    {"Body", 255, F::Column},
    {"Business2TelephoneNumber", 50, F::Column},
    {"BusinessAddress", 200, F::Column},
    {"BusinessAddressCity", 50, F::Column},
    {"BusinessAddressCountry", 50, F::Column},
    {"BusinessAddressPostalCode", 10, F::Column},
    {"BusinessAddressPostOfficeBox", 20, F::Column},
    {"BusinessAddressState", 20, F::Column},
    {"BusinessAddressStreet", 100, F::Column},
    {"BusinessFaxNumber", 50, F::Column},
    {"BusinessHomePage", 200, F::Column},
    {"BusinessTelephoneNumber", 50, F::Column},
    {"CallbackTelephoneNumber", 50, F::Column},
    {"CarTelephoneNumber", 50, F::Column},
    {"Categories", 200, F::Column},
    {"Children", 200, F::Column},
    {"Companies", 50, F::Column},
    {"CompanyAndFullName", 200, F::Column},
    {"CompanyLastFirstNoSpace", 100, F::Column},
    {"CompanyLastFirstSpaceOnly", 100, F::Column},
    {"CompanyMainTelephoneNumber", 50, F::Column},
    {"CompanyName", 200, F::Column},
    {"ComputerNetworkName", 100, F::Column},
    {"ConversationIndex", 2, F::Blank},
    {"ConversationTopic", 100, F::Blank},
    {"CreationTime", 25, F::Blank},
    {"CustomerID", 20, F::Column},
    {"Department", 200, F::Column},
    {"Email1Address", 75, F::Column},
    {"Email1DisplayName", 75, F::Column},
    {"Email2Address", 75, F::Column},
    {"Email2DisplayName", 75, F::Column},
    {"Email3Address", 75, F::Column},
    {"Email3AddressType", 12, F::Blank},
    {"Email3DisplayName", 75, F::Column},
    {"FileAs", 200, F::Column},
    {"FirstName", 100, F::Column},
    {"FormDescription", 50, F::Blank},
    {"FTPSite", 100, F::Column},
    {"Fullname", 200, F::Column},
    {"FullNameAndCompany", 200, F::Column},
    {"Gender", 10, F::Column},
    {"GovernmentIDNumber", 25, F::Column},
    {"Hobby", 200, F::Column},
    {"Home2TelephoneNumber", 50, F::Column},
    {"HomeAddress", 200, F::Column},
    {"HomeAddressCity", 50, F::Column},
    {"HomeAddressCountry", 50, F::Column},
    {"HomeAddressPostalCode", 10, F::Column},
    {"HomeAddressPostOfficeBox", 20, F::Column},
    {"HomeAddressState", 20, F::Column},
    {"HomeAddressStreet", 100, F::Column},
    {"HomeFaxNumber", 50, F::Column},
    {"HomeTelephoneNumber", 50, F::Column},
    {"IMAddress", 50, F::Column},
    {"Initials", 10, F::Column},
    {"InternetFreeBusyAddress", 50, F::Blank},
    {"ISDNNumber", 50, F::Blank},
    {"JobTitle", 60, F::Column},
    {"Language", 100, F::Column},
    {"LastFirstAndSuffix", 50, F::Column},
    {"LastFirstNoSpace", 50, F::Blank},
    {"LastFirstNoSpaceAndSuffix", 50, F::Blank},
    {"LastFirstNoSpaceCompany", 50, F::Blank},
    {"LastFirstSpaceOnly", 50, F::Blank},
    {"LastFirstSpaceOnlyCompany", 50, F::Blank},
    {"LastModificationTime", 22, F::Blank},
    {"LastName", 100, F::Column},
    {"LastNameAndFirstName", 100, F::Column},
    {"MailingAddress", 200, F::Column},
    {"MailingAddressCity", 50, F::Column},
    {"MailingAddressCountry", 50, F::Column},
    {"MailingAddressPostalCode", 10, F::Column},
    {"MailingAddressPostOfficeBox", 20, F::Column},
    {"MailingAddressState", 20, F::Column},
    {"MailingAddressStreet", 100, F::Column},
    {"ManagerName", 100, F::Column},
    {"MiddleName", 100, F::Column},
    {"MobileTelephoneNumber", 50, F::Column},
    {"NetMeetingAlias", 50, F::Blank},
    {"NetMeetingServer", 50, F::Blank},
    {"NickName", 50, F::Column},
    {"OfficeLocation", 150, F::Column},
    {"OrganizationalIDNumber", 20, F::Column},
    {"OtherAddress", 200, F::Column},
    {"OtherAddressCity", 50, F::Column},
    {"OtherAddressCountry", 50, F::Column},
    {"OtherAddressPostalCode", 10, F::Column},
    {"OtherAddressPostOfficeBox", 20, F::Column},
    {"OtherAddressState", 20, F::Column},
    {"OtherAddressStreet", 100, F::Column},
    {"OtherFaxNumber", 50, F::Column},
    {"OtherTelephoneNumber", 50, F::Column},
    {"PagerNumber", 50, F::Column},
    {"PersonalHomePage", 200, F::Column},
    {"PrimaryTelephoneNumber", 50, F::Column},
    {"Profession", 100, F::Column},
    {"RadioTelephoneNumber", 50, F::Blank},
    {"ReferredBy", 50, F::Blank},
    {"Spouse", 100, F::Column},
    {"Subject", 120, F::Column},
    {"Suffix", 10, F::Column},
    {"TelexNumber", 50, F::Column},
    {"Title", 15, F::Column},
    {"Webpage", 200, F::Column},
    {"SALUTATION", 10, F::Column},
    {"Contact", 200, F::Column},
    {"Category", 50, F::Column},
    {"DOBOTHERNAME", 50, F::Column},
    {"DOBSURNAME", 50, F::Column},
    {"DOB2", 11, F::Date},
    {"DOBOTHERNAME2", 50, F::Column},
    {"DOBSURNAME2", 50, F::Column},
    {"DOB3", 11, F::Date},
    {"DOBOTHERNAME3", 50, F::Column},
    {"DOBSURNAME3", 50, F::Column},
    {"DOB4", 11, F::Date},
    {"DOBOTHERNAME4", 50, F::Column},
    {"DOBSURNAME4", 50, F::Column},
    {"DOB5", 11, F::Date},
    {"DOBOTHERNAME5", 50, F::Column},
    {"DOBSURNAME5", 50, F::Column},
    {"DOB6", 11, F::Date},
    {"DOBOTHERNAME6", 50, F::Column},
    {"DOBSURNAME6", 50, F::Column},
    {"DOB7", 11, F::Date},
    {"DOBOTHERNAME7", 50, F::Column},
    {"DOBSURNAME7", 50, F::Column},
    {"DOB8", 11, F::Date},
    {"DOBOTHERNAME8", 50, F::Column},
    {"DOBSURNAME8", 50, F::Column},
    {"ANNIVERSARYNAME1", 50, F::Column},
    {"ANNIVERSARYREASON1", 50, F::Column},
    {"ANNIVERSARYDATE1", 11, F::Date},
    {"ANNIVERSARYNAME2", 50, F::Column},
    {"ANNIVERSARYREASON2", 50, F::Column},
    {"ANNIVERSARYDATE2", 11, F::Date},
    {"ANNIVERSARYNAME3", 50, F::Column},
    {"ANNIVERSARYREASON3", 50, F::Column},
    {"ANNIVERSARYDATE3", 11, F::Date},
    {"ANNIVERSARYNAME4", 50, F::Column},
    {"ANNIVERSARYREASON4", 50, F::Column},
    {"ANNIVERSARYDATE4", 11, F::Date},
    {"ANNIVERSARYNAME5", 50, F::Column},
    {"ANNIVERSARYREASON5", 50, F::Column},
    {"ANNIVERSARYDATE5", 11, F::Date},
    {"ANNIVERSARYNAME6", 50, F::Column},
    {"ANNIVERSARYREASON6", 50, F::Column},
    {"ANNIVERSARYDATE6", 11, F::Date},
    {"Private", 0, F::PrivateFlag},
    {"PRINT", 0, F::TrueFlag},
    {"FILENAME", 255, F::Blank},
    {"Emergency", 0, F::FalseFlag},
    {"ChristmasCard", 0, F::FalseFlag},
    {"NOTES", 2000, F::Blank},
    {"ENTRYID", 100, F::Blank},
    {"UsersName", 20, F::Version},
    {"PrintAddressBook", 0, F::FalseFlag},
    {"NewImport", 0, F::TrueFlag},
};
// The count pins the field numbers: an entry added or dropped would leave presentFlagField
// pointing at another field.
static_assert(std::size(contactFields) == 164);

// A running sum with one more entry than there are fields, the last being the length of the whole
// record. The first fields start at 0, 200, 250, 300 and 350, and Body at 361 after the 11
// characters of Birthday. Width 0 marks a flag, which still takes 2 characters.
constexpr std::array<int, std::size(contactFields) + 1> contactFieldOffsets = [] {
    std::array<int, std::size(contactFields) + 1> offsets{};
    for (std::size_t i = 0; i < std::size(contactFields); ++i)
        offsets[i + 1] = offsets[i] + (contactFields[i].width == 0 ? 2 : contactFields[i].width);
    return offsets;
}();
// Stops the build when an edited width changes the record's length, since ReadContactFile cuts the
// file by that length.
static_assert(contactFieldOffsets.back() == ContactRecordLength);

// The last field, NewImport. The export sets it in each record through its fixed-flag rule, and
// ReadContactFile keeps only records in which it is set.
constexpr int presentFlagField = 164;

// For text fields only: a flag has width 0 in the table, so it would come out as an empty field.
// The number must lie from 1 to 164.
FixedField textField(int fieldNumber) {
    return {contactFieldOffsets[std::size_t(fieldNumber - 1)],
            contactFields[fieldNumber - 1].width};
}

} // namespace

ContactTransferRecord::ContactTransferRecord(const QByteArray& bytes)
    : characters_(fromCp1252(bytes)) {}

QByteArray ContactTransferRecord::bytes() const {
    return toCp1252OrUtf8Record(characters_);
}

// Field n is at index n - 1. The span views a constant table, so callers may keep it as long as
// they like.
std::span<const ContactTransferField> ContactTransferFields() {
    return contactFields;
}

// The number is not checked. Field 5 starts at 350, and 165, one past the last field, gives the
// record's length.
int ContactFieldOffset(int fieldNumber) {
    return contactFieldOffsets[fieldNumber - 1];
}

QString ContactTransferRecord::text(int fieldNumber) const {
    return fixedFieldText(characters_, textField(fieldNumber));
}

// The form used for names and for the imported values; text() leaves the outer blanks to the
// caller.
QString ContactTransferRecord::trimmedText(int fieldNumber) const {
    return trimmedFixedFieldText(characters_, textField(fieldNumber));
}

void ContactTransferRecord::setText(int fieldNumber, const QString& value) {
    setFixedFieldText(characters_, textField(fieldNumber), value);
}

// Either character being other than zero makes the flag true, so a writer that fills only one of
// the two is still understood.
bool ContactTransferRecord::flag(int fieldNumber) const {
    const int offset = ContactFieldOffset(fieldNumber);
    return characters_[offset] != u'\0' || characters_[offset + 1] != u'\0';
}

void ContactTransferRecord::setFlag(int fieldNumber, bool value) {
    const QChar byte = value ? QChar(0xFF) : QChar(0); // the code page's 0xFF and 0
    const int offset = ContactFieldOffset(fieldNumber);
    // Both characters are written, because flag() would go on reading true if an old value stayed
    // in one of them.
    characters_[offset] = byte;
    characters_[offset + 1] = byte;
}

QString ContactTransferRecord::name() const {
    return trimmedText(1);
}

// Only the 200 characters of the name decide: a record with a blank name ends the contacts even if
// its other fields are filled. Zero characters count as blanks, so a zero-filled record is an end
// mark too. The record must hold at least those 200 characters.
bool ContactTransferRecord::endsFile() const {
    const int width = contactFields[0].width;
    for (int i = 0; i < width; ++i) {
        if (characters_[i] != u' ' && characters_[i] != u'\0')
            return false;
    }
    return true;
}

// Gives the first problem in field order, such as one that starts with "field 5 (Birthday):", or
// an empty string when there is none. Flags are passed over because their characters are not text.
QString ContactTransferRecord::textProblem() const {
    for (int n = 1; n <= static_cast<int>(std::size(contactFields)); ++n) {
        if (contactFields[n - 1].isFlag())
            continue;
        const QString problem = fixedFieldProblem(characters_, textField(n));
        if (!problem.isEmpty())
            return QStringLiteral("field %1 (%2): %3")
                .arg(n)
                .arg(QLatin1String(contactFields[n - 1].column), problem);
    }
    return {};
}

namespace {

// The records from index on (from 0) that hold a name.
int namedRecordsFrom(const std::vector<QString>& records, std::size_t index) {
    // Counts past further blank records instead of stopping at them, so named records on both
    // sides of a second end mark are included.
    int named = 0;
    for (; index < records.size(); ++index) {
        if (!ContactTransferRecord(records[index]).endsFile())
            ++named;
    }
    return named;
}

} // namespace

// Entries are kept in file order with their place in the file. On damage the entries before it are
// still returned, so a caller that wants all or nothing must look at damage first, as
// ImportContactsFile does.
ContactFileContents ReadContactFile(const QByteArray& bytes) {
    ContactFileContents contents;
    FixedRecords read = ReadFixedRecords(bytes, ContactRecordLength);
    for (std::size_t index = 0; index < read.records.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        // The text is moved out, which leaves an empty string in its place but doesn't change the
        // number of records, on which the numbering after the loop relies.
        ContactTransferRecord record(std::move(read.records[index]));
        // Tested before the text check, so whatever fills the rest of an end mark is not reported
        // as damage.
        if (record.endsFile()) {
            contents.endMark = number;
            // Counting starts after the end mark because the record at index has already been
            // moved out.
            contents.namedAfterEndMark = namedRecordsFrom(read.records, index + 1);
            break;
        }
        const QString problem = record.textProblem();
        if (!problem.isEmpty()) {
            contents.damage = {number, problem};
            // Returning at once keeps this damage from being replaced by a problem of the file's
            // end below.
            return contents;
        }
        // A record without the flag is dropped silently but keeps its number: if the second of
        // three is unflagged, the entries are numbered 1 and 3.
        if (record.flag(presentFlagField))
            contents.entries.push_back({number, std::move(record)});
    }
    // What could not be read follows the last whole record: after 12 records it is number 13. This
    // also runs when an end mark has ended the loop.
    const TransferDamage unread{static_cast<int>(read.records.size() + 1), read.problem};
    // The split decides what happens on import: a part record only leads to a notice in the
    // preview, while damage refuses the file.
    if (read.inLastRecord)
        contents.partRecord = unread;
    else if (unread.isDamaged())
        contents.damage = unread;
    return contents;
}
