/*
 * Prints a receipt as one page and spells its amount out in English words. PrintReceiptPage parses
 * the amount text twice, once through AmountInWords and once for the figures in brackets, so both
 * come from the same input. Positions across the page are mostly fractions of its width, which can
 * be measured only after the report has been started.
 */
#include "programs/accounts/ReceiptPrintout.h"

#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "shared/library/Money.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Indexed by the number itself, up to 19; entry 0 is empty because a zero is never spelled from
// here.
const char* const Units[] = {"",        "One",     "Two",       "Three",    "Four",
                             "Five",    "Six",     "Seven",     "Eight",    "Nine",
                             "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                             "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Indexed by the tens digit. Numbers from 10 to 19 take their word from Units, so entries 0 and 1
// just keep the places.
const char* const Tens[] = {"",      "Ten",   "Twenty",  "Thirty", "Forty",
                            "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
// One entry per group of three digits, each with its leading blank. Currency holds 64 bits with
// four decimals, which ends below one thousand trillion, so five entries are enough.
const char* const Scales[] = {"", " Thousand", " Million", " Billion", " Trillion"};

QString word(const char* text) {
    return QStringLiteral(" ") + QString::fromLatin1(text);
}

// 1 to 999 as words, each after one blank.
QString groupWords(int group) {
    // 342 gives " Three Hundred Forty Two", and 15 gives " Fifteen".
    QString words;
    if (group >= 100)
        words += word(Units[group / 100]) + QStringLiteral(" Hundred");
    const int tens = group % 100;
    if (tens > 19) {
        words += word(Tens[tens / 10]);
        if (tens % 10 > 0)
            words += word(Units[tens % 10]);
    } else if (tens > 0) {
        words += word(Units[tens]);
    }
    return words;
}

// A page position: halves go to the even neighbour.
short position(double x) {
    return static_cast<short>(std::nearbyint(x));
}

} // namespace

QString AmountInWords(const QString& amountText) {
    const Currency amount = RoundToCents(ParseMoney(amountText));
    // The raw value counts ten-thousandths, so after rounding to cents the division by 100 is
    // exact. The sign is dropped here and put back as a word below.
    const std::int64_t totalCents = std::llabs(amount.raw() / 100);
    std::int64_t dollars = totalCents / 100;
    const int cents = static_cast<int>(totalCents % 100);

    QString words;
    if (dollars == 0)
        words = QStringLiteral("Zero");
    // Works from the lowest group up, putting each in front of the words so far. 1234.50 first
    // gives " Two Hundred Thirty Four" and then sets " One Thousand" before it. A group of zeros
    // adds neither words nor scale, so 2000000 is " Two Million".
    for (int scale = 0; dollars > 0; ++scale, dollars /= 1000)
        if (const int group = static_cast<int>(dollars % 1000); group > 0)
            words = groupWords(group) + QString::fromLatin1(Scales[scale]) + words;
    if (amount < Currency())
        words = QStringLiteral(" Minus") + words;
    // The blank in the comparison matters, as every spelled number starts with one.
    words += words == QLatin1String(" One") ? QStringLiteral(" dollar and ")
                                            : QStringLiteral(" dollars and ");
    // Cents are padded to two digits, so 5 reads "05"; none at all reads "No".
    words += cents == 0 ? QStringLiteral("No")
                        : QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    return words + QStringLiteral(" cents");
}

void PrintReceiptPage(const Receipt& receipt) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        StartReport(QStringLiteral("Arial"), 8, 1, 1);
        const short width = position(GetScaleWidth());
        const short text = position(0.2 * width);
        ReportFontSize(12);
        const QString logo = GetSetupValue(QStringLiteral("Logo"));
        // A logo path that is unset or names no existing file is passed over, and the rest of the
        // page keeps its place.
        if (!logo.isEmpty() && QFileInfo(logo).isFile())
            DrawPicture(logo, 300, 500);

        // With ends false the next text goes on the same line, as the date and the reference do
        // beside their labels.
        const auto line = [text](const QString& words, bool bold, bool ends) {
            ReportBold(bold ? 1 : 0);
            PrintStringAt(text, QStringLiteral("L"), words, ends ? 1 : 0);
        };
        line(QStringLiteral("Date"), true, false);
        ReportBold(0);
        // Text that is not a date is printed as it was entered.
        const QString date = vb::IsDate(receipt.date)
                                 ? vb::Format(vb::CDate(receipt.date), AccountsDateDisplay)
                                 : receipt.date;
        PrintStringAt(position(0.3 * width), QStringLiteral("L"), date, 1);
        ReportBold(1);
        // 255 is red, for the receipt number alone; the next colour call returns to black.
        SetForeColor(255);
        PrintStringAt(static_cast<short>(width - 1000), QStringLiteral("R"), receipt.number, 0);
        SetForeColor(0);
        line({}, true, true);
        line(QStringLiteral("Received from"), true, true);
        line(receipt.receivedFrom, false, true);
        line(QStringLiteral("The sum of"), true, true);
        line(AmountInWords(receipt.amount) + QStringLiteral(" ") + QString(30, QLatin1Char('-')),
             false, true);
        line(QStringLiteral("($") + MoneyText(ParseMoney(receipt.amount)) + QStringLiteral(")"),
             true, true);
        line(QStringLiteral("Ref:"), true, false);
        ReportBold(0);
        PrintWrapped(QStringLiteral("L"), position(0.25 * width), 80, receipt.reference);
        line({}, true, true);
        line({}, true, true);
        line(QString(50, QLatin1Char('-')), false, true);
        line(QStringLiteral("for"), true, true);
        line(GetSetupValue(QStringLiteral("TradingName")), true, true);
        line({}, true, true);
        // Measured in the font in use at this point: a width of 10000 and a hyphen of 50 give 200
        // - 10 = 190 hyphens. On a very narrow page the count could fall below zero, so it is held
        // at 0 when the line is built.
        const int hyphens =
            static_cast<int>(std::nearbyint(width / GetTextWidth(QStringLiteral("-")) - 10));
        PrintStringAt(position(0.5 * width), QStringLiteral("C"),
                      QString(std::max(hyphens, 0), QLatin1Char('-')), 1);
        EndReport();
    });
}
