/*
 * Checks the fixed-width contact record and the walk that reads a file of such records, all in
 * memory and without a database. Records are built by field number through setText and setFlag,
 * turned into bytes and laid end to end, and ReadContactFile takes them apart again. Where a test
 * needs content that the setters would not write, it changes the bytes directly at a field's
 * offset. The walk's result keeps entries, damage and a cut last record apart, and the tests look
 * at each separately.
 */
#include "shared/transfer/ContactTransferRecord.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Field 1 is the name and field 164 the flag that marks a record as present. Without that flag the
// walk passes over the record.
ContactTransferRecord contactNamed(const QString& name, bool present = true) {
    ContactTransferRecord record;
    record.setText(1, name);
    record.setFlag(164, present);
    return record;
}

// Nothing stands between records, so the reader can find one only by counting whole record
// lengths.
QByteArray fileOf(std::initializer_list<ContactTransferRecord> records) {
    QByteArray bytes;
    for (const ContactTransferRecord& record : records)
        bytes += record.bytes();
    return bytes;
}

QStringList namesIn(const ContactFileContents& contents) {
    QStringList names;
    for (const ContactFileEntry& entry : contents.entries)
        names << entry.record.name();
    return names;
}

TEST(ContactTransferRecord, FieldsLieAtTheirOffsets) {
    // Each offset is the sum of the widths before it: field 5 starts at 350 and is 11 bytes wide,
    // so field 6 starts at 361. The last field, a flag of 2 bytes at 12805, brings the record to
    // 12807 bytes.
    const std::pair<int, int> offsets[] = {{1, 0},       {5, 350},     {6, 361},     {73, 5852},
                                           {155, 10420}, {156, 10422}, {158, 10679}, {159, 10681},
                                           {162, 12783}, {163, 12803}, {164, 12805}};
    for (const auto& [field, offset] : offsets)
        EXPECT_EQ(ContactFieldOffset(field), offset) << field;
    EXPECT_EQ(ContactTransferFields().size(), 164u);
}

TEST(ContactTransferRecord, TextsArePaddedAndCutFlagsAreMinusOne) {
    ContactTransferRecord record;
    record.setText(47, "MALE");           // 10 bytes
    record.setText(6, QString(300, 'b')); // Body, 255 bytes
    record.setFlag(155, true);
    // A character the file could only hold as a control or an undefined
    // byte is written as a blank, so every record written reads back.
    record.setText(48, QString("a") + QChar(0x81) + "b" + QChar(0x07) + "c");
    // 0x81 has no character in Windows-1252 and 0x07 is a control, so both come back as blanks.
    // The trim removes the padding of the field.
    EXPECT_EQ(record.text(48).trimmed(), "a b c");
    EXPECT_EQ(record.bytes().mid(4375, 10), QByteArray("MALE      "));
    EXPECT_EQ(record.text(6), QString(255, 'b'));
    // Byte 616 is the first after Body (361 + 255). A blank there shows that the 45 characters cut
    // off did not run into the next field.
    EXPECT_EQ(record.bytes().mid(616, 1), QByteArray(" "));
    // A flag is two bytes holding -1 for true, hence both bytes 0xFF, and 0 for false.
    EXPECT_EQ(record.bytes().mid(10420, 2), QByteArray("\xff\xff"));
    EXPECT_TRUE(record.flag(155));
    record.setFlag(155, false);
    EXPECT_EQ(record.bytes().mid(10420, 2), QByteArray(2, '\0'));
}

// Far into a long field too, where the field is looked at many characters
// at a time.
TEST(ContactTransferRecord, ANonTextCharacterDeepInALongFieldIsABlankOrAProblem) {
    // 16 and 31 are the two ends of the second stretch of 16 characters, and 254 is the last
    // character of the field.
    for (const int at : {16, 31, 200, 254}) {
        QString body(255, 'b');
        body[at] = QChar(0x9D);
        ContactTransferRecord record;
        record.setText(6, body); // Body, 255 bytes
        // setText has already put a blank in place of the character, so the record it wrote has no
        // problem to report.
        EXPECT_EQ(record.text(6), QString(body).replace(QChar(0x9D), QLatin1Char(' '))) << at;
        EXPECT_TRUE(record.textProblem().isEmpty()) << at;
        QByteArray bytes = record.bytes();
        // Writing into the bytes goes round setText, which is how a record from elsewhere can hold
        // such a byte. It is then reported with its field and value instead of being replaced.
        bytes[ContactFieldOffset(6) + at] = '\x9D';
        EXPECT_EQ(ContactTransferRecord(bytes).textProblem(),
                  "field 6 (Body): byte 0x9D has no character in Windows-1252")
            << at;
    }
}

TEST(ContactTransferRecord, WalkPassesOverAbsentRecordsAndEndsAtABlankName) {
    const ContactFileContents contents =
        ReadContactFile(fileOf({contactNamed("ONE"), contactNamed("SKIPPED", false),
                                contactNamed("TWO"), contactNamed(""), contactNamed("HIDDEN")}));
    EXPECT_EQ(namesIn(contents), QStringList({"ONE", "TWO"}));
    // Numbers count the records in the file and not the entries kept: TWO is the second entry but
    // the third record, as SKIPPED still takes a place.
    EXPECT_EQ(contents.entries[1].recordNumber, 3);
    EXPECT_FALSE(contents.damage.isDamaged());
}

TEST(ContactTransferRecord, AFullWidthNameIsAName) {
    // 200 characters fill the name field with no blank left to end it, so the name must be bounded
    // by the field's width.
    const QString full(200, 'Z');
    EXPECT_EQ(namesIn(ReadContactFile(fileOf({contactNamed(full), contactNamed("NEXT")}))),
              QStringList({full, "NEXT"}));
}

TEST(ContactTransferRecord, ANulNameEndsTheWalk) {
    // This record's present flag is zero as well. Were the flag looked at before the name, the
    // record would be passed over as absent and TWO would be listed, so the name has to be tested
    // first.
    ContactTransferRecord nul(QByteArray(ContactRecordLength, '\0'));
    EXPECT_EQ(namesIn(ReadContactFile(fileOf({contactNamed("ONE"), nul, contactNamed("TWO")}))),
              QStringList({"ONE"}));
}

TEST(ContactTransferRecord, AnEmptyFileHoldsNothing) {
    const ContactFileContents contents = ReadContactFile({});
    EXPECT_TRUE(contents.entries.empty());
    EXPECT_FALSE(contents.damage.isDamaged());
}

// A last record cut short is not read and is named; the records before it
// are whole, so nothing is damage.
TEST(ContactTransferRecord, APartLastRecordIsToldOfNotDamage) {
    QByteArray bytes = fileOf({contactNamed("ONE")});
    // One byte less than a record leaves 12806, and the message has to give that number.
    bytes.chop(1);
    const ContactFileContents shortFile = ReadContactFile(bytes);
    EXPECT_TRUE(shortFile.entries.empty());
    EXPECT_FALSE(shortFile.damage.isDamaged());
    EXPECT_EQ(shortFile.partRecord.record, 1);
    EXPECT_TRUE(shortFile.partRecord.reason.contains("12806 bytes"))
        << qPrintable(shortFile.partRecord.reason);

    // A single byte after a whole record already counts as the start of record 2.
    const ContactFileContents longFile = ReadContactFile(fileOf({contactNamed("ONE")}) + "x");
    EXPECT_EQ(namesIn(longFile), QStringList({"ONE"}));
    EXPECT_FALSE(longFile.damage.isDamaged());
    EXPECT_EQ(longFile.partRecord.record, 2);
}

TEST(ContactTransferRecord, AControlCharacterInATextIsDamageButLineBreaksAreNot) {
    ContactTransferRecord lines = contactNamed("LINES");
    QByteArray bytes = lines.bytes();
    // Four bytes replace four, so the later fields keep their offsets.
    bytes.replace(666, 4, "a\r\nb"); // BusinessAddress
    bytes[4660] = '\t';              // HomeAddress
    ContactTransferRecord bell = contactNamed("BELL");
    QByteArray bellBytes = bell.bytes();
    bellBytes[3525] = '\x07'; // FileAs
    const ContactFileContents contents = ReadContactFile(bytes + bellBytes);
    // The record before the damaged one is still listed. Refusing the whole file is left to the
    // import.
    EXPECT_EQ(namesIn(contents), QStringList({"LINES"}));
    EXPECT_EQ(contents.damage.record, 2);
    EXPECT_TRUE(contents.damage.reason.contains("field 41 (FileAs)"));
}

TEST(ContactTransferRecord, RandomBytesNeverCrashTheWalk) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(42);
    for (int size : {1, 200, ContactRecordLength, ContactRecordLength * 3 + 7}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        const ContactFileContents contents = ReadContactFile(bytes);
        // Sizes 1 and 200 hold no whole record and must give no entries. For exactly one record
        // the last condition is true whatever was read, so there the point is that the walk
        // returns.
        EXPECT_TRUE(contents.damage.isDamaged() || contents.entries.empty() ||
                    size % ContactRecordLength == 0);
    }
}

} // namespace
