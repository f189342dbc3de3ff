/*
 * Reads and writes blank-padded text fields inside a record string, and splits a file's bytes into
 * such records. One test of what counts as text serves both ways: the setter turns a character
 * that fails it into a blank, and the problem check reports the first one. Both first ask
 * hasControlCharacter about the whole field and look character by character only when it says yes.
 * Records found before a bad one are kept.
 */
#include "shared/transfer/FixedTransferRecord.h"

#include "platform/vb/Cp1252.h"

#include <QStringView>

#include <array>
#include <span>

namespace {

bool isRecordControl(QChar c) {
    return (c.unicode() < 0x20 || c.unicode() == 0x7F) && c != u'\r' && c != u'\n' && c != u'\t';
}

// Why a character of a text field is not text, or an empty text.
QString recordCharacterProblem(QChar c) {
    if (isRecordControl(c))
        return QStringLiteral("a control character");
    return undefinedInCp1252(c);
}

// Which characters below U+0100 are text: every character of a record is
// asked, so the answers are made once; every other character is text.
const std::array<bool, 256>& recordTextBelow256() {
    static const std::array<bool, 256> text = [] {
        std::array<bool, 256> table{};
        for (char16_t c = 0; c < 256; ++c)
            table[c] = recordCharacterProblem(QChar(c)).isEmpty();
        return table;
    }();
    return text;
}

bool isRecordText(QChar c, const std::array<bool, 256>& below256) {
    return c.unicode() >= 256 || below256[c.unicode()];
}

} // namespace

QString fixedFieldText(const QString& record, FixedField field) {
    return record.mid(field.offset, field.width);
}

QString trimmedFixedFieldText(const QString& record, FixedField field) {
    QStringView text = QStringView(record).mid(field.offset, field.width);
    // Only the blank counts as padding here, so a tab or line break at either end of the text
    // stays, which QString::trimmed would remove.
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text.toString();
}

void setFixedFieldText(QString& record, FixedField field, const QString& value) {
    // The record must already reach offset + width, since the field is written in place through
    // the raw pointer and the string is not lengthened.
    QChar* const text = record.data() + field.offset;
    const qsizetype written = writeFixedWidthText(value, field.width, text);
    if (!hasControlCharacter(QStringView(text, written)))
        return; // every character that is not text is a control character
    const std::array<bool, 256>& below256 = recordTextBelow256();
    for (QChar& c : std::span(text, std::size_t(written))) {
        if (!isRecordText(c, below256))
            c = QLatin1Char(' ');
    }
}

QString fixedFieldProblem(const QString& record, FixedField field) {
    const QStringView text = QStringView(record).mid(field.offset, field.width);
    if (!hasControlCharacter(text))
        return {};
    const std::array<bool, 256>& below256 = recordTextBelow256();
    for (const QChar c : text) {
        if (!isRecordText(c, below256))
            return recordCharacterProblem(c);
    }
    return {};
}

FixedRecords ReadFixedRecords(const QByteArray& bytes, int length) {
    FixedRecords read;
    for (qsizetype at = 0; at < bytes.size();) {
        StoredRecord record = readCp1252OrUtf8Record(bytes, at, length);
        if (!record.problem.isEmpty()) {
            read.problem = record.problem;
            // A bad record that reaches the end of the bytes is the last one; one that ends sooner
            // has further bytes after it, which are left unread.
            read.inLastRecord = record.next >= bytes.size();
            break;
        }
        read.records.push_back(std::move(record.text));
        at = record.next;
    }
    return read;
}
