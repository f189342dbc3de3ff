#pragma once

// The fields of the fixed-length transfer records (CONTACTS.TXT, BOOKS.TXT,
// MOVIES.TXT, MUSIC.TXT): Windows-1252 text standing left in a fixed number of
// bytes at a fixed offset, padded on the right with blanks. One reader and
// one writer serve every record kind.

#include <QByteArray>
#include <QString>

struct FixedField {
    int offset;
    int width; // bytes
};

// The field's text as stored, padding included.
QString fixedFieldText(const QByteArray& record, FixedField field);
// The same without its leading and trailing blanks.
QString trimmedFixedFieldText(const QByteArray& record, FixedField field);
// Writes the value cut at the field's width in bytes and padded with blanks.
// A character the code page lacks becomes "?" and a control character other
// than CR, LF and tab a blank, so the field always reads back as text.
void setFixedFieldText(QByteArray& record, FixedField field, const QString& value);
// Why the field is not text ("a control character", or the byte the code
// page has no character for); empty when every byte is text.
QString fixedFieldProblem(const QByteArray& record, FixedField field);
