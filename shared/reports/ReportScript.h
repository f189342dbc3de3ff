#pragma once

// The report script PRINT.TMP: one drawing or state command a line, with CR
// LF line ends, each line in Windows-1252 or UTF-8 by the code page's line
// rule (toCp1252OrUtf8). This module holds the forms of its
// numbers and texts, shared by the recording and the replay.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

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

    const QString& text() const { return kept_ ? kept_->text : text_; }
    double value() const; // the text read back as a number

    // A number's text and that text read back.
    struct Written {
        QString text;
        double value = 0;
    };

private:
    // A report writes the same few positions on every page: the text of a
    // value written before is kept for as long as the program runs and
    // shared, not copied; a value beyond those kept, or a text handed over,
    // is held here.
    const Written* kept_ = nullptr;
    QString text_;
    std::optional<double> value_; // the text read back, where known already
};

// The character that stands for a double quote inside a script literal.
inline constexpr QChar ScriptQuote = QChar(0xFF);

// The keyword of a line: the text before its first blank (the whole line when
// it has none), in upper case. The line is not trimmed.
QString GetCommandWord(const QString& line);

// Reads the number at the start of the text: blanks skipped, a sign, digits,
// a full stop and an exponent; 0 when there are no digits.
double ReadScriptNumber(const QString& field);

// A script's lines: CR LF or a lone CR ends a line, a lone LF stays inside
// its line. A line is decoded only when it is read, so a preview that draws
// one page of a long report decodes that page alone.
class ScriptLines {
public:
    explicit ScriptLines(QByteArray bytes = {});

    qsizetype size() const { return qsizetype(spans_.size()); }
    // The line decoded from UTF-8 where it is valid UTF-8, else from
    // Windows-1252.
    QString operator[](qsizetype i) const;
    // The line as stored.
    QByteArrayView bytes(qsizetype i) const;

private:
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    QByteArray bytes_;
    std::vector<Span> spans_;
};

// The command word of a stored line (after its leading blanks when trimmed),
// and whether it is the keyword: the same lines as GetCommandWord finds for
// the decoded line, as the keywords are ASCII and no character of the code
// page upper-cases to a letter of a keyword but the letter itself. (In a
// UTF-8 line a keyword spelt with a letter beyond ASCII that upper-cases to
// an ASCII one, as the dotless i does, is no keyword: the writer never
// spells one so.)
QByteArrayView StoredCommandWord(QByteArrayView line, bool trimmed);
bool IsKeyword(QByteArrayView word, QLatin1StringView keyword);
