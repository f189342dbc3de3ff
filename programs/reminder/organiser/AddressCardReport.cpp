// The pocket card: the print list as one framed column 4800 twips wide,
// each entry's name in bold between two rules with its chosen details
// below, at most 50 lines to a page.

#include "programs/reminder/organiser/frmInfoCard.h"

#include "platform/vb/Conversion.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QListWidget>

namespace {

constexpr short kCardLeft = 200;
constexpr short kCardWidth = 4800;
constexpr short kCardTextX = 250;
constexpr short kCardTop = 100;
constexpr int kCardLinesPerPage = 50;

// The lines below an entry's name, each only when its detail is there.
QStringList cardDetailLines(const CardEntry& entry) {
    QStringList lines;
    const auto add = [&](const QString& label, CardField field) {
        if (!entry[field].trimmed().isEmpty())
            lines << label + entry[field];
    };
    add(QString(), cfStreet);
    add(QString(), cfCity);
    add(QString(), cfState);
    add(QString(), cfCountry);
    add(QStringLiteral("HOME: "), cfHome);
    if (!entry[cfWork].trimmed().isEmpty())
        lines << QString(QStringLiteral("WORK: ") + entry[cfWork]).left(50);
    add(QStringLiteral("FAX: "), cfFax);
    add(QStringLiteral("MOBILE: "), cfMobile);
    if (IsCardBirthday(entry[cfBirthDate]))
        lines << QStringLiteral("BIRTHDAY: ") + entry[cfBirthDate];
    add(QStringLiteral("EMAIL: "), cfEmail1);
    add(QStringLiteral("EMAIL: "), cfEmail2);
    add(QStringLiteral("EMAIL: "), cfEmail3);
    return lines;
}

// The card's page state while the entries are laid out.
class CardRun {
public:
    void record(const std::array<CardEntry, MaxCardEntries>& entries) {
        StartReport(QStringLiteral("Arial"), 8, 1, 2);
        SetCurrentY(kCardTop);
        for (const CardEntry& entry : entries) {
            if (entry[cfName].isEmpty())
                continue;
            SetCurrentX(0);
            SetFontBold(true);
            if (lineCount_ + 6 >= kCardLinesPerPage) {
                lineCount_ = kCardLinesPerPage; // the entry starts on a new page
                NextCardLine();
            }
            rule();
            SetCurrentX(0);
            printLine(entry[cfName]);
            rule();
            SetFontBold(false);
            SetCurrentX(0);
            for (const QString& line : cardDetailLines(entry))
                printLine(line);
        }
        DrawFrame();
        EndReport();
    }

private:
    void printLine(const QString& text) {
        PrintAt(kCardTextX, QStringLiteral("L"), text, 0);
        NextCardLine();
    }

    void rule() { DrawLineStep(kCardLeft, short(vb::CLng(GetCurrentY() + 20)), kCardWidth, 0); }

    void NextCardLine() {
        PrintAt(kCardLeft + kCardWidth, QStringLiteral("L"), QString(), 1);
        bottomY_ = vb::CLng(GetCurrentY());
        if (++lineCount_ >= kCardLinesPerPage) {
            DrawFrame();
            StartNewPage();
            SetCurrentY(kCardTop);
            topY_ = kCardTop;
            lineCount_ = 0;
        }
    }

    void DrawFrame() {
        DrawLineStep(kCardLeft, short(bottomY_ + 20), kCardWidth, 0);
        for (int x : {int(kCardLeft), kCardLeft + kCardWidth})
            DrawLine(x, topY_ + 20, QStringLiteral("STEP"), 0, bottomY_ - topY_,
                     QStringLiteral("0"));
    }

    int topY_ = kCardTop;
    int bottomY_ = 0;
    int lineCount_ = 0;
};

} // namespace

void frmInfoCard::cmdPrint_Click() {
    if (lstList->count() == 0 || !CheckPrinter())
        return;
    RunReportBuild([this] { CardRun().record(CardEntries); });
}
