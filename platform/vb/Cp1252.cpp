#include "platform/vb/Cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace {
// Bytes 0x80-0x9F; zero where the code page defines no character (those
// bytes map to the control character of the same number, as Windows does).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decodeByte(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const char16_t mapped = kHighControls[byte - 0x80];
    return mapped ? mapped : byte;
}

char encodeCodePoint(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char16_t mapped = kHighControls[i];
        if (mapped == code || (mapped == 0 && code == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
} // namespace

QByteArray toCp1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(writeCp1252(text, bytes.data()) - bytes.data());
    return bytes;
}

char cp1252ByteBeyondAscii(char16_t code) {
    return encodeCodePoint(code);
}

QString fromCp1252(QByteArrayView bytes) {
    // The code page is Latin-1 but for the bytes 0x80-0x9F: Qt widens Latin-1
    // fast, and the few such bytes are mended after.
    QString text = bytes.isNull() ? QString(0, Qt::Uninitialized) : QString::fromLatin1(bytes);
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(decodeByte(static_cast<unsigned char>(c.unicode())));
    return text;
}

QString undefinedInCp1252(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x80 || code > 0x9F || kHighControls[code - 0x80] != 0)
        return {};
    return QStringLiteral("byte 0x%1 has no character in Windows-1252")
        .arg(QString::number(code, 16).toUpper());
}

QString firstUndefinedInCp1252(QStringView text) {
    for (const QChar c : text) {
        if (QString reason = undefinedInCp1252(c); !reason.isEmpty())
            return reason;
    }
    return {};
}

QString fromUtf8OrCp1252(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1252(bytes) : text;
}

namespace {
const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isAscii(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

// The text in Windows-1252 where the code page holds every character.
std::optional<QByteArray> inCodePage(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool lost = false;
    bytes.truncate(writeCp1252(text, bytes.data(), &lost) - bytes.data());
    if (lost)
        return std::nullopt;
    return bytes;
}
} // namespace

QByteArray toCp1252OrUtf8(QStringView line) {
    if (isAscii(line))
        return line.toLatin1();
    const std::optional<QByteArray> bytes = inCodePage(line);
    if (bytes && !QByteArrayView(*bytes).isValidUtf8())
        return *bytes;
    // The reader passes over a mark at the start of a line: one more keeps it.
    return line.startsWith(QChar(0xFEFF)) ? byteOrderMark + line.toUtf8() : line.toUtf8();
}

namespace {

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Calls take(line, lineEnd) for each line of the text, a last line without
// an end included; the pieces put together are the text again.
template <typename Text, typename Take> void forEachLine(const Text& text, Take take) {
    qsizetype start = 0;
    for (;;) {
        qsizetype lineEnd = start;
        while (lineEnd < text.size() && !isLineEnd(text[lineEnd]))
            ++lineEnd;
        qsizetype next = lineEnd;
        while (next < text.size() && isLineEnd(text[next]))
            ++next;
        take(text.mid(start, lineEnd - start), text.mid(lineEnd, next - lineEnd));
        if (next >= text.size())
            return;
        start = next;
    }
}

} // namespace

QByteArray toCp1252OrUtf8Lines(const QString& text) {
    QByteArray bytes;
    forEachLine(text, [&bytes](const QString& line, const QString& lineEnd) {
        bytes += toCp1252OrUtf8(line);
        bytes += lineEnd.toLatin1();
    });
    return bytes;
}

QString fromUtf8OrCp1252Lines(const QByteArray& bytes) {
    QString text;
    forEachLine(bytes, [&text](const QByteArray& line, const QByteArray& lineEnd) {
        text += fromUtf8OrCp1252(line) + QString::fromLatin1(lineEnd);
    });
    return text;
}

QByteArray toCp1252OrUtf8Record(QStringView record) {
    const std::optional<QByteArray> bytes = inCodePage(record);
    if (bytes && !bytes->startsWith(byteOrderMark))
        return *bytes;
    return byteOrderMark + record.toUtf8();
}

namespace {

// The bytes of `length` UTF-16 units of UTF-8 from `at`, told by the lead
// bytes alone; -1 where the bytes end first.
qsizetype utf8BytesOfUnits(QByteArrayView bytes, qsizetype at, qsizetype length) {
    qsizetype units = 0;
    qsizetype end = at;
    while (units < length) {
        if (end >= bytes.size())
            return -1;
        const auto lead = static_cast<unsigned char>(bytes[end]);
        const int size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        end += size;
        units += size == 4 ? 2 : 1;
    }
    return end <= bytes.size() ? end - at : -1;
}

QString endsWithin(QByteArrayView bytes, qsizetype at, qsizetype length) {
    return QStringLiteral("the file ends %1 bytes into a record of %2")
        .arg(bytes.size() - at)
        .arg(length);
}

} // namespace

StoredRecord readCp1252OrUtf8Record(QByteArrayView bytes, qsizetype at, qsizetype length) {
    // An empty record is written as nothing: a mark here is the next record's.
    if (length == 0)
        return {{}, at, {}};
    if (!bytes.sliced(at).startsWith(byteOrderMark)) {
        if (bytes.size() - at < length)
            return {{}, bytes.size(), endsWithin(bytes, at, length)};
        return {fromCp1252(bytes.sliced(at, length)), at + length, {}};
    }
    const qsizetype start = at + byteOrderMark.size();
    const qsizetype size = utf8BytesOfUnits(bytes, start, length);
    if (size < 0)
        return {{}, bytes.size(), endsWithin(bytes, at, length)};
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes.sliced(start, size));
    if (utf8.hasError() || text.size() != length)
        return {{}, start + size, QStringLiteral("a record marked as UTF-8 is not UTF-8")};
    return {std::move(text), start + size, {}};
}

QString fixedWidthText(QStringView text, qsizetype width) {
    QString fitted = text.left(width).toString().leftJustified(width, QLatin1Char(' '));
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        if (fitted[i].isHighSurrogate() && i + 1 < fitted.size() && fitted[i + 1].isLowSurrogate())
            ++i;
        else if (fitted[i].isSurrogate())
            fitted[i] = QLatin1Char(' ');
    }
    return fitted;
}
