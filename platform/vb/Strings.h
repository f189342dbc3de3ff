#pragma once

#include <QString>

// VB string functions. Positions are 1-based as in VB.
namespace vb {
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start, int length = -1);
int InStr(const QString& s, const QString& find);            // 0 when absent
int InStr(int start, const QString& s, const QString& find); // binary compare
int InStrRev(const QString& s, const QString& find);         // last occurrence, 0 when absent
QString Trim(const QString& s);                              // blanks only
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
QString ProperCase(const QString& s); // StrConv(s, vbProperCase)
// The same on the text itself, which is copied only where a letter changes
// (or, for a text beyond ASCII, cased anew).
void ProperCaseInPlace(QString& s);
QString Replace(const QString& s, const QString& find, const QString& with);
QString Space(int count);
QString String(int count, QChar c);
// VB's Like, case-sensitive: "*", "?", "#" (a digit), "[a-z]", "[!a-z]".
// VbError 93 for an unclosed "[".
bool Like(const QString& text, const QString& pattern);
} // namespace vb
