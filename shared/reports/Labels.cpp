#include "shared/reports/Labels.h"

#include "platform/forms/MessageBox.h"
#include "platform/vb/LineEnds.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kLabelsPerSheet = 14;
// The first line of each row of labels, in twips from the page's top; the
// rows are not evenly spaced.
constexpr std::array<int, 7> kLabelRowTop = {692, 2846, 5029, 7184, 9339, 11493, 13653};

// The room a label gives its text, in twips: the width between the two
// columns less a margin, and the height of the closest pair of rows.
constexpr float kLabelTextWidth = 5600;
constexpr float kLabelTextHeight = 2846 - 692;

short labelLeft(int position) {
    return position % 2 == 1 ? 273 : 6113;
}

// A line cut to the label's width, never running into the label beside it
// nor off a sheet narrower than the labels' own (A4 rather than Letter).
QString fittedToLabel(QString text, short left) {
    const float width = std::min(kLabelTextWidth, GetScaleWidth() - left);
    while (!text.isEmpty() && GetTextWidth(text) > width)
        text.chop(1);
    return text;
}

QStringList labelLines(const LabelEntry& label) {
    QStringList lines{label.name};
    if (label.street.contains(QLatin1Char('\n'))) {
        QStringList street = vb::SplitStoredLines(label.street);
        if (label.street.endsWith(QLatin1Char('\n')))
            street.removeLast();
        lines += street;
    } else if (!label.street.trimmed().isEmpty()) {
        lines << label.street;
    }
    if (!label.suburb.trimmed().isEmpty())
        lines << label.suburb + QLatin1Char(' ') + label.state + QLatin1Char(' ') + label.code;
    if (!label.country.trimmed().isEmpty())
        lines << label.country;
    return lines;
}

// The lines the label holds, each cut to its width; those below its last
// line are left out rather than printed into the label underneath.
void printLabel(const LabelEntry& label, int position) {
    const short x = labelLeft(position);
    SetCurrentY(static_cast<float>(kLabelRowTop[static_cast<std::size_t>((position - 1) / 2)]));
    const int room = static_cast<int>(kLabelTextHeight / GetTextHeight(QStringLiteral("A")));
    for (const QString& line : labelLines(label).mid(0, room))
        PrintAt(x, QStringLiteral("L"), fittedToLabel(line, x), 1);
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
