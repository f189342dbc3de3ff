#include "shared/reports/EntryPrintouts.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <vector>

namespace {

const QString kLeft = QStringLiteral("L");

short entryTwips(double value) {
    return static_cast<short>(vb::CInt(value));
}

// The vertical lines of a framed printout: from the frame's top on its
// first page, or the top of each further page, down to its last line there.
class EntryFrame {
public:
    explicit EntryFrame(std::vector<int> xs) : xs_(std::move(xs)) {}

    void setTop(float y) { top_ = entryTwips(y); }

    // Prints one line at x; a line that fills the page closes the page's
    // frame first, and the frame goes on from the next page's top.
    void printLine(short x, const QString& text) {
        const float y = GetCurrentY();
        const float line = GetTextHeight(QStringLiteral("A"));
        const bool lastOnPage = y + 2 * line > GetScaleHeight();
        if (lastOnPage)
            drawLines(entryTwips(y + line));
        PrintAt(x, kLeft, text, 1);
        if (lastOnPage)
            top_ = entryTwips(GetCurrentY());
    }
    void printWrapped(short x, short limit, const QString& text) {
        for (const QString& line : WrapReportLines(text, limit))
            if (!vb::Trim(line).isEmpty())
                printLine(x, line);
    }
    // The last page's lines, down to bottom.
    void close(int bottom) {
        const float y = GetCurrentY();
        drawLines(bottom);
        SetCurrentY(y);
    }

private:
    void drawLines(int bottom) {
        for (int x : xs_)
            DrawLine(x, top_, QStringLiteral("STEP"), 0, bottom - top_, QStringLiteral("0"));
    }

    std::vector<int> xs_;
    int top_ = 0;
};

void nudgeY(float by) {
    SetCurrentY(GetCurrentY() + by);
}

void recordNoteEntry(const NotePrintout& entry) {
    const QString title = entry.caption + QStringLiteral(" - ") +
                          vb::Format(vb::Date(), QStringLiteral("dd/MM/yyyy"));
    StartReport(QStringLiteral("Arial"), 8, 1, 2);
    const int w = vb::CInt(GetScaleWidth());
    const short x[] = {entryTwips(w / 100.0), entryTwips(w * 15 / 100.0),
                       entryTwips(w * 30 / 100.0)};
    const QString headings[] = {QStringLiteral("DATE"),
                                entry.journal ? QStringLiteral("NOTE") : QStringLiteral("NAME"),
                                entry.journal ? QString() : QStringLiteral("NOTE")};
    std::vector<int> lines = {0, w - 10, x[1] - 70};
    if (!entry.journal)
        lines.push_back(x[2] - 70);
    EntryFrame frame(lines);

    ReportFontSize(9);
    ReportBold(1);
    PrintAt(entryTwips(w / 2.0), QStringLiteral("C"), title, 1);
    nudgeY(20);
    DrawRule();
    frame.setTop(GetCurrentY());
    nudgeY(20);
    PrintAt(x[0], kLeft, headings[0], 0);
    PrintAt(x[1], kLeft, headings[1], 0);
    PrintAt(x[2], kLeft, headings[2], 1);
    ReportBold(0);
    DrawRule();
    nudgeY(0.5f);

    PrintAt(x[0], kLeft, entry.date, 0);
    if (!entry.journal) {
        PrintAt(x[1], kLeft, entry.name, 0);
        frame.printWrapped(x[2], 130, entry.note);
    } else if (vb::Trim(entry.note).isEmpty()) {
        frame.printLine(x[1], entry.note);
    } else {
        frame.printWrapped(x[1], 130, entry.note);
    }

    nudgeY(20);
    const int bottom = vb::CInt(GetCurrentY());
    DrawRule();
    nudgeY(20);
    frame.close(bottom);
    CheckPageFooter();
    ReportBold(1);
    DrawRule();
    PrintPageNumber();
    DrawRule();
    EndReport();
}

void recordHowToEntry(const HowToPrintout& entry) {
    StartReport(QStringLiteral("Arial"), 8, 1, 2);
    const int w = vb::CInt(GetScaleWidth());
    EntryFrame frame({0, w - 10});
    SetFontSize(8);
    ReportBold(1);
    PrintAt(entryTwips(w / 2.0), QStringLiteral("C"), QStringLiteral("HOW TO"), 1);
    nudgeY(20);
    DrawRule();
    frame.setTop(GetCurrentY());
    nudgeY(20);
    SetFontSize(7);
    ReportBold(0);
    DrawRule();
    nudgeY(0.5f);

    const auto heading = [&frame](const QString& label) {
        ReportBold(1);
        frame.printLine(100, label);
        ReportBold(0);
    };
    heading(QStringLiteral("SUBJECT"));
    frame.printLine(100, entry.subject);
    heading(QStringLiteral("HOW TO"));
    frame.printLine(100, entry.howTo);
    heading(QStringLiteral("SOLUTION"));
    frame.printWrapped(100, 80, BlankOutChars(entry.solution, QStringLiteral("\r\n")));

    nudgeY(20);
    const int bottom = vb::CInt(GetCurrentY());
    DrawRule();
    nudgeY(20);
    DrawRule();
    nudgeY(0.5f);
    frame.close(bottom);
    CheckPageFooter();
    ReportBold(1);
    DrawRule();
    PrintPageNumber();
    EndReport();
}

} // namespace

void PrintNoteEntry(const NotePrintout& entry) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] { recordNoteEntry(entry); });
}

void PrintHowToEntry(const HowToPrintout& entry) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] { recordHowToEntry(entry); });
}
