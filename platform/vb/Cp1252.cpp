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

// Whether test, which answers 1 or 0 in the units' own type, holds for any
// unit. The units are tested in blocks of a fixed number without a branch,
// which the compiler turns into vector instructions: a text's few rare
// characters are looked for at a fraction of a test a character.
template <typename Unit, typename Test> bool anyUnit(const Unit* units, qsizetype size, Test test) {
    constexpr qsizetype block = 16;
    qsizetype i = 0;
    for (; i + block <= size; i += block) {
        Unit found = 0;
        for (qsizetype j = 0; j < block; ++j)
            found |= test(units[i + j]);
        if (found)
            return true;
    }
    Unit found = 0;
    for (; i < size; ++i)
        found |= test(units[i]);
    return found != 0;
}

bool hasByteFrom80To9F(QByteArrayView bytes) {
    return anyUnit(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
        [](unsigned char byte) { return static_cast<unsigned char>((byte & 0xE0) == 0x80); });
}

// std::fill of a unit that is not a byte repeated is a store a unit at -O2.
void fillBlanks(QChar* out, qsizetype size) {
    constexpr qsizetype block = 16;
    qsizetype i = 0;
    for (; i + block <= size; i += block)
        for (qsizetype j = 0; j < block; ++j)
            out[i + j] = QLatin1Char(' ');
    for (; i < size; ++i)
        out[i] = QLatin1Char(' ');
}

bool hasSurrogate(const QChar* text, qsizetype size) {
    return anyUnit(reinterpret_cast<const char16_t*>(text), size,
                   [](char16_t c) { return static_cast<char16_t>((c & 0xF800) == 0xD800); });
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
    if (!hasByteFrom80To9F(bytes))
        return text;
    for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(decodeByte(static_cast<unsigned char>(c.unicode())));
    return text;
}

bool hasControlCharacter(QStringView text) {
    return anyUnit(text.utf16(), text.size(), [](char16_t c) {
        return static_cast<char16_t>((c < 0x20) | (static_cast<char16_t>(c - 0x7F) <= 0x9F - 0x7F));
    });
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

// Whether a character of the text is not the code page's byte of its own
// number: one beyond Latin-1, or in U+0080 to U+009F, where the code page has
// other characters.
bool differsFromLatin1(QStringView text) {
    return anyUnit(text.utf16(), text.size(), [](char16_t c) {
        return static_cast<char16_t>((c >= 0x80) & ((c < 0xA0) | (c > 0xFF)));
    });
}

// The text in Windows-1252 where the code page holds every character. Most
// texts are Latin-1 without U+0080 to U+009F, which are the code page byte
// for byte and which Qt narrows fast.
std::optional<QByteArray> inCodePage(QStringView text) {
    if (!differsFromLatin1(text))
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool lost = false;
    bytes.truncate(writeCp1252(text, bytes.data(), &lost) - bytes.data());
    if (lost)
        return std::nullopt;
    return bytes;
}
} // namespace

QByteArray toCp1252OrUtf8(QStringView line) {
    if (QtPrivate::isAscii(line))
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
        take(text.sliced(start, lineEnd - start), text.sliced(lineEnd, next - lineEnd));
        if (next >= text.size())
            return;
        start = next;
    }
}

} // namespace

QByteArray toCp1252OrUtf8Lines(const QString& text) {
    // Lines of ASCII alone are the same bytes in either encoding.
    if (QtPrivate::isAscii(text))
        return text.toLatin1();
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachLine(QStringView(text), [&bytes](QStringView line, QStringView lineEnd) {
        bytes += toCp1252OrUtf8(line);
        bytes += lineEnd.toLatin1();
    });
    return bytes;
}

QString fromUtf8OrCp1252Lines(const QByteArray& bytes) {
    // Valid UTF-8 as a whole is valid UTF-8 line by line: it is read whole
    // where no line begins with a mark, which the line reader passes over.
    if (QtPrivate::isAscii(QLatin1StringView(bytes)))
        return QString::fromLatin1(bytes);
    if (QByteArrayView(bytes).isValidUtf8() && !bytes.contains(byteOrderMark))
        return QString::fromUtf8(bytes);
    QString text;
    forEachLine(QByteArrayView(bytes), [&text](QByteArrayView line, QByteArrayView lineEnd) {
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

qsizetype writeFixedWidthText(QStringView text, qsizetype width, QChar* out) {
    const qsizetype length = std::min(text.size(), width);
    std::copy_n(text.data(), length, out);
    fillBlanks(out + length, width - length);
    if (!hasSurrogate(out, length))
        return length;
    for (qsizetype i = 0; i < length; ++i) {
        if (!out[i].isSurrogate())
            continue;
        if (out[i].isHighSurrogate() && i + 1 < length && out[i + 1].isLowSurrogate())
            ++i;
        else
            out[i] = QLatin1Char(' ');
    }
    return length;
}

QString fixedWidthText(QStringView text, qsizetype width) {
    QString fitted(width, Qt::Uninitialized);
    writeFixedWidthText(text, width, fitted.data());
    return fitted;
}
