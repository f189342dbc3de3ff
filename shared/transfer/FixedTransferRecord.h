#pragma once

// The fields of the fixed-length transfer records (CONTACTS.TXT, BOOKS.TXT,
// MOVIES.TXT, MUSIC.TXT): text standing left in a fixed number of characters
// at a fixed offset, padded on the right with blanks. A record is held as its
// characters and stored by the code page's record rule (toCp1252OrUtf8Record):
// a record the code page holds lies in the file a byte a character, as other
// installations write it. One reader and one writer serve every record kind.

#include <QByteArray>
#include <QString>

#include <vector>

struct FixedField {
    int offset;
    int width; // characters
};

// The field's text as stored, padding included.
QString fixedFieldText(const QString& record, FixedField field);
// The same without its leading and trailing blanks.
QString trimmedFixedFieldText(const QString& record, FixedField field);
// Writes the value cut at the field's width and padded with blanks. A
// control character other than CR, LF and tab, or one the code page has no
// byte for, becomes a blank, so the field always reads back as text.
void setFixedFieldText(QString& record, FixedField field, const QString& value);
// Why the field is not text ("a control character", or the byte the code
// page has no character for); empty when every character is text.
QString fixedFieldProblem(const QString& record, FixedField field);

// The records of `length` characters that a file holds one after the other,
// and why the rest cannot be read (a record cut short, or one that is not
// UTF-8 where it says it is); the problem is empty when the file is whole.
struct FixedRecords {
    std::vector<QString> records;
    QString problem;
    // The problem lies in the file's last record, which runs to the file's
    // end: every record before it is whole.
    bool inLastRecord = false;
};
FixedRecords ReadFixedRecords(const QByteArray& bytes, int length);
