#pragma once

#include <QByteArray>
#include <QString>

// The system's "ANSI code page" of the files the suite shares: Windows-1252.
// Characters that it cannot hold become '?'.
QByteArray toCp1252(const QString& text);
// The byte of a character beyond ASCII: '?' where the code page has none.
char cp1252ByteBeyondAscii(char16_t code);

// The same as toCp1252, written through the output iterator: the end of what
// was written. A byte per UTF-16 unit of the text at most.
template <class Out> Out writeCp1252(QStringView text, Out out) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            *out++ = static_cast<char>(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character beyond the code page: one mark
            *out++ = '?';
        } else {
            *out++ = cp1252ByteBeyondAscii(c.unicode());
        }
    }
    return out;
}
QString fromCp1252(QByteArrayView bytes);

// The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code
// page: fromCp1252 reads each as the control character of its number, as
// Windows does, and toCp1252 writes that back as the byte. Every reader of
// a shared file refuses them the same way: for such a character, read or
// still a byte, the reason ("byte 0x81 has no character in Windows-1252");
// for any other, an empty text.
QString undefinedInCp1252(QChar c);
// The same for the first such character of a text read.
QString firstUndefinedInCp1252(QStringView text);

// Text from another program whose encoding is not said: UTF-8 where the
// bytes are valid UTF-8, otherwise Windows-1252; never a replacement
// character.
QString fromUtf8OrCp1252(QByteArrayView bytes);

// Lines of a shared file that may name files (a list of paths, a settings
// file): each line the code page holds is written in Windows-1252, as the
// other installations read it; a line with any other character (a file name
// in Japanese or Cyrillic) in UTF-8, so that it names the same file when read
// back. Line ends (CR, LF) stay as they are.
QByteArray toCp1252OrUtf8Lines(const QString& text);
// Reads such a file line by line, each line as fromUtf8OrCp1252 does.
QString fromUtf8OrCp1252Lines(const QByteArray& bytes);
