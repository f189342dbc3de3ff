#include "shared/reports/Labels.h"

#include "platform/forms/MessageBox.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <array>

namespace {

constexpr int kLabelsPerSheet = 14;
// The first line of each row of labels, in twips from the page's top; the
// rows are not evenly spaced.
constexpr std::array<int, 7> kLabelRowTop = {692, 2846, 5029, 7184, 9339, 11493, 13653};

short labelLeft(int position) {
    return position % 2 == 1 ? 273 : 6113;
}

void printLabelLine(short x, const QString& text) {
    PrintAt(x, QStringLiteral("L"), text, 1);
}

void printLabel(const LabelEntry& label, int position) {
    const short x = labelLeft(position);
    SetCurrentY(static_cast<float>(kLabelRowTop[static_cast<std::size_t>((position - 1) / 2)]));
    printLabelLine(x, label.name);
    if (label.street.contains(QLatin1Char('\r'))) {
        QStringList lines = label.street.split(QStringLiteral("\r\n"));
        if (label.street.endsWith(QLatin1String("\r\n")))
            lines.removeLast();
        for (const QString& line : lines)
            printLabelLine(x, line);
    } else if (!label.street.trimmed().isEmpty()) {
        printLabelLine(x, label.street);
    }
    if (!label.suburb.trimmed().isEmpty())
        printLabelLine(x, label.suburb + QLatin1Char(' ') + label.state + QLatin1Char(' ') +
                              label.code);
    if (!label.country.trimmed().isEmpty())
        printLabelLine(x, label.country);
}

} // namespace

void PrintLabels(const std::vector<LabelEntry>& entries, short& start) {
    if (!CheckPrinter())
        return;
    if (entries.empty()) {
        MsgBox(QStringLiteral("No Selected Labels to Print"), vbOKOnly);
        return;
    }
    if (start < 1 || start > kLabelsPerSheet)
        start = 1;
    RunReportBuild([&] {
        StartReport(QStringLiteral("Arial"), 4, 1, 1);
        ReportBold(0);
        ReportFontSize(12);
        bool sheetFull = false;
        for (const LabelEntry& label : entries) {
            if (sheetFull)
                StartNewPage();
            printLabel(label, start);
            sheetFull = start == kLabelsPerSheet;
            start = sheetFull ? 1 : static_cast<short>(start + 1);
        }
        EndReport();
    });
}
