#pragma once

// The report script PRINT.TMP: one drawing or state command a line, in
// Windows-1252 with CR LF line ends. This module holds the forms of its
// numbers and texts, shared by the recording and the replay.

#include <QByteArray>
#include <QString>
#include <QStringList>

// A number as a script line writes it: the general decimal form with a full
// stop in every locale, up to 7 significant digits for a single, 15 for a
// double, exponent form ("1E+07") only where the magnitude needs it. A value
// handed over as text is written as it is.
class ScriptNumber {
public:
    ScriptNumber(float value);
    ScriptNumber(double value);
    ScriptNumber(int value);
    ScriptNumber(const QString& text);
    ScriptNumber(const char* text) : ScriptNumber(QString::fromLatin1(text)) {}

    const QString& text() const { return text_; }
    double value() const; // the text read back as a number

private:
    QString text_;
};

// The character that stands for a double quote inside a script literal.
inline constexpr QChar ScriptQuote = QChar(0xFF);

// The keyword of a line: the text before its first blank (the whole line when
// it has none), in upper case. The line is not trimmed.
QString GetCommandWord(const QString& line);

// Reads the number at the start of the text: blanks skipped, a sign, digits,
// a full stop and an exponent; 0 when there are no digits.
double ReadScriptNumber(const QString& field);

// Decodes the script and splits it into lines: CR LF or a lone CR ends a
// line, a lone LF stays inside its line.
QStringList SplitScriptLines(const QByteArray& bytes);
