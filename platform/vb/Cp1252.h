#pragma once

#include <QByteArray>
#include <QString>

// The system's "ANSI code page" of the files the suite shares: Windows-1252.
// Characters that it cannot hold become '?'.
QByteArray toCp1252(const QString& text);
// The same, written at `out`, which has room for a byte per UTF-16 unit of
// the text; the end of what was written.
char* writeCp1252(QStringView text, char* out);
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
QString fromUtf8OrCp1252(const QByteArray& bytes);

// Lines of a shared file that may name files (a list of paths, a settings
// file): each line the code page holds is written in Windows-1252, as the
// other installations read it; a line with any other character (a file name
// in Japanese or Cyrillic) in UTF-8, so that it names the same file when read
// back. Line ends (CR, LF) stay as they are.
QByteArray toCp1252OrUtf8Lines(const QString& text);
// Reads such a file line by line, each line as fromUtf8OrCp1252 does.
QString fromUtf8OrCp1252Lines(const QByteArray& bytes);
