#pragma once

#include "platform/vb/Currency.h"

#include <QString>

// VB's number conversions. Rounding is half to even; a value out of range
// raises VbError 6 (overflow), a text that is no number VbError 13.
namespace vb {
double Val(const QString& s);   // "12 apples" 12, "2,5" 2, "&H1F" 31
QString Str(double value);      // leading blank for positives, Double precision
QString StrSingle(float value); // 7 significant digits
QString CStr(double value);     // as Str, without the leading blank
short CInt(double value);
short CInt(const QString& s);
int CLng(double value);
int CLng(const QString& s);
Currency CCur(double value);
Currency CCur(const QString& s);
double CDbl(const QString& s);
bool CBool(const QString& s); // "true"/"false" any case, or a number
bool IsNumeric(const QString& s);
} // namespace vb
