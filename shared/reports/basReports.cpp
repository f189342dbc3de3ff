/*
 * Puts report text, fonts and rules on the recording printer, which holds the state these routines
 * share: position, font, scale and orientation. StartReport sets that state first, and the text
 * routines then funnel into PrintAt, which sets the column, picks the print call for the alignment
 * and ends the line when asked. The vertical position is not tracked here: it moves with the line
 * breaks, and DrawRule reads it back to place its line.
 */
#include "shared/reports/basReports.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/Preview.h"

// False comes without a message when no printer exists, and with one when the printer gives a zero
// width or raises a VbError. Other exceptions pass to the caller.
bool CheckPrinter() {
    try {
        if (!PrinterSeam::get().hasPrinter())
            return false;
        if (ThePrinter().scaleWidth() != 0)
            return true;
        MsgBox(QStringLiteral("There is an error communicating with the Printer"), vbOKOnly);
    } catch (const VbError& error) {
        MsgBox(QString::number(error.number()), vbOKOnly);
    }
    return false;
}

void StartReport(const QString& fontName, short fontSize, short scaleMode, short orientation) {
    ShowBusyPointer();
    SetOutputTarget(QStringLiteral("SCREEN"));
    SetFontName(fontName.isEmpty() ? QStringLiteral("Arial") : fontName);
    ReportFontSize(fontSize == 0 ? 10 : fontSize);
    SetOrientation(orientation == 0 ? 1 : orientation);
    SetScaleMode(scaleMode == 0 ? 6 : static_cast<int>(scaleMode));
}

namespace {
// The letter of an alignment code ("L", "C" or "R"); 0 for any other text.
// Every cell of a report names its alignment, so it is read without a
// string comparison.
char16_t alignmentLetter(const QString& alignment) {
    if (alignment.size() != 1)
        return 0;
    const char16_t letter = alignment[0].unicode();
    return letter == u'L' || letter == u'C' || letter == u'R' ? letter : 0;
}
} // namespace

void PrintAt(short x, const QString& alignment, const QString& text, short newLine) {
    // The column is set and the line break below is sent even for an unknown alignment, so such a
    // call still moves down a line.
    SetCurrentX(x);
    switch (alignmentLetter(alignment)) {
    case u'C':
        CPrint(text);
        break;
    case u'L':
        LPrint(text);
        break;
    case u'R':
        RPrint(text);
        break;
    default:
        break;
    }
    if (newLine != 0)
        LPrint(QStringLiteral("\r\n"));
}

void PrintStringAt(short x, const QString& alignment, const QString& text, short newLine) {
    PrintAt(x, alignment, text, newLine);
}

void PrintDateAt(short x, const QString& alignment, const QString& dateText, short newLine) {
    PrintAt(x, alignment, FormatDateText(dateText, false), newLine);
}

void PrintCurrencyAt(short x, const QString& alignment, Currency amount, short newLine) {
    PrintAt(x, alignment, vb::Format(amount, QStringLiteral("Currency")), newLine);
}

void PrintMoneyAt(short x, const QString& alignment, Currency amount, short newLine) {
    PrintAt(x, alignment, vb::Format(amount, QStringLiteral("$#,##0.00;($#,##0.00)")), newLine);
}

// Each turn moves p on by at least one character, so the loop ends. With limit 10, "Hello big
// world" gives "Hello big" (blank at 9, p becomes 10) and then "world".
QStringList WrapReportLines(const QString& text, short limit) {
    QStringList lines;
    qsizetype p = 0;
    while (p < text.size()) {
        const QString window = limit > 0 ? text.mid(p, limit) : text.mid(p);
        // A line ends at CR LF, as stored, or at a bare LF.
        const qsizetype feed = window.indexOf(QLatin1Char('\n'));
        if (feed >= 0) {
            const bool pair = feed > 0 && window[feed - 1] == QLatin1Char('\r');
            lines << window.left(pair ? feed - 1 : feed);
            p += feed + 1;
        } else if (limit <= 0 || text.size() - p <= limit) {
            // This test comes before the search for a blank, or a last line that fits would still
            // be split at its last blank.
            lines << text.mid(p);
            p = text.size();
        } else if (const qsizetype blank = window.lastIndexOf(QLatin1Char(' ')); blank >= 0) {
            lines << window.left(blank);
            p += blank + 1;
        } else { // a word longer than the limit is cut at the limit
            lines << window;
            p += limit;
        }
    }
    return lines;
}

void PrintWrapped(const QString& alignment, short x, short limit, const QString& text) {
    // Leaves early because PrintAt would otherwise print nothing yet advance one line per wrapped
    // line.
    if (alignmentLetter(alignment) == 0)
        return;
    for (const QString& line : WrapReportLines(text, limit)) {
        if (vb::Trim(line).isEmpty())
            continue;
        try {
            PrintAt(x, alignment, line, 1);
        } catch (const std::exception&) {
            // A line that cannot be recorded is passed over; the rest follow.
        }
    }
}

void DrawRule() {
    // Every row of a list ends with a rule: its fixed numbers are written once.
    static const ScriptNumber left(0.5);
    static const ScriptNumber level(0);
    const float y = GetCurrentY();
    const float width = GetScaleWidth();
    // The third and fourth numbers are offsets: at y 20 and width 190 the rule runs from (0.5,
    // 20.5) to (190.5, 20.5).
    DrawLine(left, static_cast<double>(y) + 0.5, QStringLiteral("STEP"), width, level,
             QStringLiteral("0"));
}

void DrawLineStep(short x, short y, short dx, short dy) {
    DrawLine(int{x}, int{y}, QStringLiteral("STEP"), int{dx}, int{dy}, QStringLiteral("0"));
}

void ReportBold(short on) {
    SetFontBold(on != 0);
}

void ReportFontSize(short size) {
    SetFontSize(size);
}

bool IsOdd(long number) {
    // Compared with 0, not 1, because the remainder of a negative odd number is -1.
    return number % 2 != 0;
}
