/*
 * Prints one golfer's rounds as a framed table, in order of date. PrintGolfScores reads the rounds
 * and passes them one at a time to a ScoreCard, which needs header() first, then round() for each
 * row and close() at the end. The card writes at the report's current height, which moves down
 * with each line and decides where a page ends. The frame's sides are drawn last on each page,
 * when its length is known.
 */
#include "programs/golf/GolfReport.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "shared/library/DateTexts.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

namespace {

const QString kFooterLine = QStringLiteral("Copyright \u00A9 Velmo Software. All rights reserved.");
constexpr int kRoundsPerPage = 26;
// Given as the last argument of PrintAt, this ends the line, while 0 stays on it for the next
// column.
constexpr short kNewLine = -1;

// A round without a date prints an empty column, as a null can't be formatted.
QString dateText(const dao::Value& date) {
    return date.isNull() ? QString() : vb::Format(date.toDate(), ShortDateFormat);
}

QString numberText(const dao::Value& value) {
    return value.isNull() ? QString()
                          : vb::Format(value.toDouble(), QStringLiteral("General Number"));
}

// Holds what has to last from one round to the next: the page width, the top of the frame and the
// number of rounds on the page.
class ScoreCard {
public:
    ScoreCard(QString title, int width) : title_(std::move(title)), w_(width) {}

    void header() {
        SetFontSize(8);
        // Printed flush right without ending the line, so the title comes out centred at the same
        // height.
        PrintAt(static_cast<short>(w_ - 200), QStringLiteral("R"), kFooterLine, 0);
        ReportBold(1);
        PrintAt(static_cast<short>(roundToTwip(w_ / 2.0)), QStringLiteral("C"), title_, kNewLine);
        SetCurrentY(GetCurrentY() + 20);
        rule();
        // Noted after the first rule, as the sides of the frame start there and not at the title.
        frameTop_ = roundToTwip(GetCurrentY());
        SetCurrentY(GetCurrentY() + 20);
        ReportBold(0);
        rule();
        SetCurrentY(GetCurrentY() + 0.5f);
        SetFontSize(10);
        ReportBold(1);
        PrintAt(100, QStringLiteral("L"), QStringLiteral("DATE"), 0);
        PrintAt(1500, QStringLiteral("L"), QStringLiteral("COURSE"), 0);
        PrintAt(7000, QStringLiteral("L"), QStringLiteral("PAR"), 0);
        PrintAt(7500, QStringLiteral("L"), QStringLiteral("SCORE"), 0);
        PrintAt(8400, QStringLiteral("L"), QStringLiteral("+/-"), kNewLine);
        rule();
        ReportBold(0);
    }

    void round(const dao::Recordset& rs) {
        // Checked before anything of the round is printed. A page ends after 26 rounds, or sooner
        // if partners and notes have used 90 percent of its height: on a page 15000 high, no round
        // starts at 13500 or below.
        if (onPage_ >= kRoundsPerPage || GetCurrentY() >= 0.9f * GetScaleHeight()) {
            // The sides have to be drawn before the new page starts, since drawing goes to the
            // current page.
            frame(roundToTwip(GetCurrentY()));
            StartNewPage();
            onPage_ = 0;
            // Repeats the title and column heads, and notes the frame's top for the new page.
            header();
        }
        ++onPage_;
        PrintAt(100, QStringLiteral("L"), dateText(rs["DATE"]), 0);
        PrintAt(1500, QStringLiteral("L"), rs["COURSE"].toString(), 0);
        PrintAt(7000, QStringLiteral("L"), rs["PAR"].toString(), 0);
        PrintAt(7500, QStringLiteral("L"), rs["SCORE"].toString(), 0);
        PrintAt(8400, QStringLiteral("L"), numberText(rs["VARIATION"]), kNewLine);
        const QString partners = rs["PARTNERS"].toString();
        // Partners and notes get a line only if they hold more than blanks, so the height of a
        // round varies.
        if (!partners.trimmed().isEmpty()) {
            ReportBold(1);
            PrintAt(100, QStringLiteral("L"), QStringLiteral("PARTNERS:"), 0);
            ReportBold(0);
            PrintAt(1500, QStringLiteral("L"), partners, kNewLine);
        }
        const QString notes = rs["NOTES"].toString();
        if (!notes.trimmed().isEmpty()) {
            ReportBold(1);
            PrintAt(100, QStringLiteral("L"), QStringLiteral("NOTES:"), 0);
            ReportBold(0);
            PrintWrapped(QStringLiteral("L"), 1500, 85, notes);
        }
        // Parts this round from the next, and stops 50 short of the frame on both sides.
        DrawLineStep(50, static_cast<short>(roundToTwip(GetCurrentY())),
                     static_cast<short>(frameRight() - 50), 0);
    }

    void close() {
        ReportBold(1);
        SetCurrentY(GetCurrentY() + 20);
        rule();
        SetCurrentY(GetCurrentY() + 0.5f);
        // Can start a new page, so the last rule and the frame come after it and use the height
        // found then.
        CheckPageFooter();
        rule();
        frame(roundToTwip(GetCurrentY()));
    }

private:
    // The frame's right side, 10 twips inside the page: every rule ends there.
    int frameRight() const { return w_ - 10; }
    // A rule across the table at the current height, as the engine's rule
    // stands, from the left edge to the frame.
    void rule() const {
        DrawLine(0.5, static_cast<double>(GetCurrentY()) + 0.5, QStringLiteral("STEP"),
                 frameRight() - 0.5, 0, QStringLiteral("0"));
    }
    // The two sides, from the first rule under the title to the last rule.
    void frame(int bottom) const {
        // A height above frameTop_ means that a page was begun without a header, and the sides
        // then start at its top edge. With frameTop_ at 700 and a height of 300, they run from 0
        // to 300.
        const int top = StartedOnThisPage() ? frameTop_ : 0;
        DrawLine(0, top, QStringLiteral("STEP"), 0, bottom - top, QStringLiteral("0"));
        DrawLine(frameRight(), top, QStringLiteral("STEP"), 0, bottom - top, QStringLiteral("0"));
    }
    // The page footer may have started a page after the header's.
    bool StartedOnThisPage() const { return GetCurrentY() >= frameTop_; }

    QString title_;
    int w_;
    int frameTop_ = 0;
    int onPage_ = 0;
};

} // namespace

void PrintGolfScores(const QString& databasePath, int golferId, const QString& golferName) {
    // Without a usable printer it returns before the pointer changes or the database is opened.
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        const dao::Database db = dao::DBEngine::OpenDatabase(databasePath);
        dao::Recordset rounds =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [GOLF] WHERE [IDNUM]=? ORDER BY [DATE]"),
                             dao::dbOpenSnapshot, {dao::Value(golferId)});
        StartReport(QStringLiteral("Arial"), 8, 1, 1);
        // Created after StartReport, because it takes its width from the page of the running
        // report.
        ScoreCard card(QStringLiteral("GOLF SCORES - ") + golferName, roundToTwip(GetScaleWidth()));
        // Printed even when the golfer has no rounds, which gives a card with heads and a frame
        // but no rows.
        card.header();
        for (; !rounds.isEOF(); rounds.MoveNext())
            card.round(rounds);
        card.close();
        rounds.Close();
        EndReport();
    });
}
