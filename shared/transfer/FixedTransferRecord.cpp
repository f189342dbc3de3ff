#include "shared/transfer/FixedTransferRecord.h"

#include "platform/vb/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

bool isRecordControl(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return (c < 0x20 || c == 0x7F) && c != '\r' && c != '\n' && c != '\t';
}

// Why a byte of a text field is not text, or an empty text.
QString recordByteProblem(char byte) {
    if (isRecordControl(byte))
        return QStringLiteral("a control character");
    return undefinedInCp1252(QChar(static_cast<unsigned char>(byte)));
}

// Which bytes of a text field are text, by byte value: every byte read is
// asked, so the answers are made once.
const std::array<bool, 256>& recordTextBytes() {
    static const std::array<bool, 256> text = [] {
        std::array<bool, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[std::size_t(c)] = recordByteProblem(static_cast<char>(c)).isEmpty();
        return table;
    }();
    return text;
}

} // namespace

QString fixedFieldText(const QByteArray& record, FixedField field) {
    return fromCp1252(record.mid(field.offset, field.width));
}

// Only a blank byte reads as a blank, one character a byte: the blanks are
// cut before the bytes are read.
QString trimmedFixedFieldText(const QByteArray& record, FixedField field) {
    QByteArrayView bytes(record.constData() + field.offset, field.width);
    while (!bytes.isEmpty() && bytes.front() == ' ')
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && bytes.back() == ' ')
        bytes.chop(1);
    return fromCp1252(bytes);
}

void setFixedFieldText(QByteArray& record, FixedField field, const QString& value) {
    // A character beyond the code page's plane takes two units of the text
    // and one byte, so twice the width in units always fills the field; a
    // long memo is not encoded whole.
    const QByteArray encoded = toCp1252(value.left(2 * qsizetype(field.width)));
    char* out = record.data() + field.offset;
    const qsizetype length = std::min<qsizetype>(encoded.size(), field.width);
    const std::array<bool, 256>& isText = recordTextBytes();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = isText[static_cast<unsigned char>(encoded[i])] ? encoded[i] : ' ';
    std::memset(out + length, ' ', static_cast<std::size_t>(field.width - length));
}

QString fixedFieldProblem(const QByteArray& record, FixedField field) {
    const std::array<bool, 256>& isText = recordTextBytes();
    const char* bytes = record.constData();
    for (int i = field.offset; i < field.offset + field.width; ++i) {
        if (!isText[static_cast<unsigned char>(bytes[i])])
            return recordByteProblem(bytes[i]);
    }
    return {};
}
