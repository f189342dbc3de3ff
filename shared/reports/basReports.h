#pragma once

// The routines every report is written with, on top of the recording
// printer: a printer check, the report start, text at a column with left,
// centre or right alignment, dates and money, wrapped text and rules.
//
// Usual order: CheckPrinter; StartReport; the report's lines; EndReport.

#include "platform/vb/Currency.h"

#include <QString>
#include <QStringList>

bool CheckPrinter();
// Empty name "Arial", size 0 10 points, scale mode 0 millimetres,
// orientation 0 portrait; the report will be previewed.
void StartReport(const QString& fontName, short fontSize, short scaleMode, short orientation);

// alignment: "L" left edge at x, "C" centred on x, "R" right edge at x; any
// other code prints nothing. A non-zero newLine moves to the next line.
void PrintAt(short x, const QString& alignment, const QString& text, short newLine);
void PrintStringAt(short x, const QString& alignment, const QString& text, short newLine);
// A date text in the short date format; an empty text stays empty.
void PrintDateAt(short x, const QString& alignment, const QString& dateText, short newLine);
// The locale's currency format.
void PrintCurrencyAt(short x, const QString& alignment, Currency amount, short newLine);
// "$#,##0.00;($#,##0.00)".
void PrintMoneyAt(short x, const QString& alignment, Currency amount, short newLine);
// The lines PrintWrapped prints: at most `limit` characters each, broken at
// line breaks (CR LF) and else at the last blank within the limit.
QStringList WrapReportLines(const QString& text, short limit);
// Lines of at most `limit` characters, broken at line breaks and blanks;
// blank lines are left out. Never fails.
void PrintWrapped(const QString& alignment, short x, short limit, const QString& text);

// A black line across the printable width half a unit below the current line.
void DrawRule();
// A black line from (x, y) to (x + dx, y + dy).
void DrawLineStep(short x, short y, short dx, short dy);
void ReportBold(short on);
void ReportFontSize(short size); // 0 keeps the printer's size
bool IsOdd(long number);
