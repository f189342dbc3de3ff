#include "platform/vb/Cp1252.h"

#include <QStringDecoder>

#include <array>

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
        const QByteArray inCodePage = toCp1252(line);
        bytes += fromCp1252(inCodePage) == line ? inCodePage : line.toUtf8();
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
