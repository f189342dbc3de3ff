#pragma once

// CONTACTS.TXT: fixed-length records of 12,807 characters, one per contact,
// with no header and nothing between records, stored as FixedTransferRecord.h
// says (a record in the code page is 12,807 bytes). Each record holds 164
// fields in the order of ContactTransferFields: blank-padded texts of fixed
// width and 16-bit little-endian flags (True -1, False 0).

#include "platform/vb/Cp1252.h"
#include "shared/transfer/TransferCsv.h"

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

inline constexpr int ContactRecordLength = 12807;

// What the export writes into a field, and so what the import reads back.
enum class ContactFieldRule {
    Name,        // the contact's name text (SORTNAME)
    Column,      // the column's text
    Date,        // the column's text; blank when it is the empty date 01/01/1900
    Blank,       // always blank
    PrivateFlag, // the column Private
    TrueFlag,    // always True
    FalseFlag,   // always False
    Version,     // the writing program's version text
};

struct ContactTransferField {
    const char* column; // the Contacts column whose value or slot it carries
    int width;          // characters of a text field; 0 for a flag
    ContactFieldRule rule;
    bool isFlag() const { return width == 0; }
    int bytes() const { return isFlag() ? 2 : width; }
};

// The 164 fields in record order.
std::span<const ContactTransferField> ContactTransferFields();
// The byte offset of field n (from 1) within a record.
int ContactFieldOffset(int fieldNumber);

// One record, read from or written to the file.
class ContactTransferRecord {
public:
    ContactTransferRecord() : characters_(fixedWidthText({}, ContactRecordLength)) {} // blanks
    // A record in the code page, a byte a character.
    explicit ContactTransferRecord(const QByteArray& bytes);
    explicit ContactTransferRecord(QString characters) : characters_(std::move(characters)) {}

    // The record as it lies in the file.
    QByteArray bytes() const;
    // Field n (from 1): a text as stored, blanks included.
    QString text(int fieldNumber) const;
    QString trimmedText(int fieldNumber) const;          // without leading and trailing blanks
    void setText(int fieldNumber, const QString& value); // cut and padded
    bool flag(int fieldNumber) const;                    // any non-zero value is set
    void setFlag(int fieldNumber, bool value);
    // The sort name without its leading and trailing blanks.
    QString name() const;
    // True when the sort name holds only blanks or NULs: the end of the file's contacts.
    bool endsFile() const;
    // The first text field holding a control character other than CR, LF and
    // tab, or a character without a byte in Windows-1252, with the reason;
    // empty when none does.
    QString textProblem() const;

private:
    QString characters_; // a flag as the two characters of its bytes in the code page
};

// The records that the import preview lists: each with its number in the
// file (from 1). The walk ends at the end mark, a record whose name is blank,
// or at the file's end; records whose present flag (field 164) is clear are
// passed over. A last record that the file's end cuts short is not read and
// is told of; the records before it are whole. A record that cannot be read
// before the last, or a text field that textProblem refuses, is damage; the
// records found before it are kept.
struct ContactFileEntry {
    int recordNumber;
    ContactTransferRecord record;
};
struct ContactFileContents {
    std::vector<ContactFileEntry> entries;
    TransferDamage damage;
    TransferDamage partRecord; // the last record, not whole: not read
    int endMark = 0;           // the end mark's record number; 0 without one
    int namedAfterEndMark = 0; // the records after it with a name: never read
};
ContactFileContents ReadContactFile(const QByteArray& bytes);
