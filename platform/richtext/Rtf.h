#pragma once

#include "platform/vb/WholeFile.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// Rich Text Format to QTextDocument and back: fonts, sizes, bold, italic,
// underline, strike-through, raised and lowered text, colours, alignment,
// indents, spacing, tab stops, bullets and numbering, line and paragraph
// breaks, Unicode and Windows-1252 text, and PNG or JPEG pictures.
// Whatever the reader does not know it skips, as RTF readers do; bad input
// never fails, it yields what could be read.
namespace rtf {

// The document's pixels are at 96 DPI, whatever the screen: 15 twips each.
constexpr double kTwipsPerPixel = 15.0;

// True when the data opens as an RTF document ("{\rtf", blanks before it allowed).
bool isRtf(const QByteArray& data);
bool isRtf(const QString& text);

// Replaces the document's content. Bytes as a file holds them: literal
// 8-bit text is Windows-1252.
void read(const QByteArray& rtf, QTextDocument& document);
// RTF kept as text (a memo field): literal characters are taken as they are.
void read(const QString& rtf, QTextDocument& document);

// The whole document as RTF; 7-bit text, so it fits a file or a field alike.
QByteArray write(const QTextDocument& document);

// A rich-text box's TextRTF: RTF shows with its formatting, any other text
// as plain text.
void setTextRtf(QTextDocument& document, const QString& text);
QString textRtf(const QTextDocument& document);

// The same RTF without a single apostrophe, for files that may not hold one:
// every \'xx escape and every apostrophe of the text become \uN escapes
// (a \'xx that is the fallback of a \uN becomes "?"). Any RTF reader reads
// the same text from it.
QString withoutApostrophes(const QString& rtf);
// Undoes a writer that turned each apostrophe of the RTF into a back-quote:
// a backslash, a back-quote and two hex digits become the \'xx escape again.
QString withBackQuotedEscapesRestored(const QString& rtf);
// The text a rich-text box shows for a stored memo, without its formatting.
QString plainText(const QString& text);

// A rich-text box's LoadFile and SaveFile. A file that holds no RTF loads as
// plain Windows-1252 text. loadFile returns false when the file cannot be
// read; saveFile says why it could not write, and then leaves the old file
// as it was.
bool loadFile(const QString& path, QTextDocument& document);
std::optional<FileWriteFailure> saveFile(const QString& path, const QTextDocument& document);

} // namespace rtf
