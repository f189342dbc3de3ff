#pragma once

#include <QByteArray>
#include <QString>

// The system's "ANSI code page" of the files the suite shares: Windows-1252.
// Characters that it cannot hold become '?'.
QByteArray toCp1252(const QString& text);
// The byte of a character beyond ASCII: '?' where the code page has none.
char cp1252ByteBeyondAscii(char16_t code);

// The same as toCp1252, written through the output iterator: the end of what
// was written. A byte per UTF-16 unit of the text at most. `lost`, where
// given, is set when a character became '?'.
template <class Out> Out writeCp1252(QStringView text, Out out, bool* lost = nullptr) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            *out++ = static_cast<char>(c.unicode());
            continue;
        }
        char byte = '?';
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character beyond the code page: one mark
        else
            byte = cp1252ByteBeyondAscii(c.unicode());
        if (byte == '?' && lost)
            *lost = true;
        *out++ = byte;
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
// Whether the text holds a control character: below U+0020, U+007F, or
// U+0080 to U+009F (where the five bytes above are read). Answered fast, so a
// text is looked at character by character only where it holds one.
bool hasControlCharacter(QStringView text);
// The same for the first such character of a text read.
QString firstUndefinedInCp1252(QStringView text);

// Text from another program whose encoding is not said: UTF-8 where the
// bytes are valid UTF-8, otherwise Windows-1252; never a replacement
// character.
QString fromUtf8OrCp1252(QByteArrayView bytes);

// Every file the suite writes and reads back itself (a list, settings, a
// log, a transfer file, the report script) keeps every character by one
// rule: a line the code page holds is written in Windows-1252 byte for byte,
// as the other installations read it; a line with any other character
// (Greek, Japanese, an emoji, a file name in Cyrillic) in UTF-8. The reader
// takes each line as fromUtf8OrCp1252 does, so a line in the code page whose
// bytes would also read as UTF-8 ("Ã©") goes in UTF-8 too, and a line that
// begins with a byte-order mark keeps it. The line holds no CR or LF.
QByteArray toCp1252OrUtf8(QStringView line);
// The same for a whole text, line by line; line ends (CR, LF) stay as they are.
QByteArray toCp1252OrUtf8Lines(const QString& text);
// Reads such a file line by line, each line as fromUtf8OrCp1252 does.
QString fromUtf8OrCp1252Lines(const QByteArray& bytes);

// The same rule for a fixed-length record, which has no line to tell its
// encoding by: a record is a number of characters (UTF-16 units, a number or
// flag as the characters of its bytes in the code page). A record the code
// page holds is written in Windows-1252, a byte a character; any other after
// a byte-order mark in UTF-8, so it keeps its length in characters.
QByteArray toCp1252OrUtf8Record(QStringView record);
// The record of `length` characters at `at`, and where the next begins; a
// problem, and no text, where the bytes end within the record or a record in
// UTF-8 is not.
struct StoredRecord {
    QString text;
    qsizetype next = 0;
    QString problem;
};
StoredRecord readCp1252OrUtf8Record(QByteArrayView bytes, qsizetype at, qsizetype length);

// The text cut or padded with blanks to `width` UTF-16 units; half of a
// character beyond the first plane (one cut at the width) becomes a blank.
QString fixedWidthText(QStringView text, qsizetype width);
// The same written over the `width` characters at `out`: the number of them
// taken from the text, the rest being the blanks of the padding.
qsizetype writeFixedWidthText(QStringView text, qsizetype width, QChar* out);
