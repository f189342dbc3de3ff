/*
 * Prints a golfer's rounds with PrintGolfScores and checks the drawing commands it records in
 * PRINT.TMP, without a real printer or preview. The fixture fixes the clock, resets the report
 * engine and makes the database; a test then adds rounds, prints and reads the script back. Two
 * tests compare the whole script with a stored one, the others count or measure single commands.
 */
#include "tests/programs/golf/GolfFixture.h"

#include "platform/services/ProgramFolder.h"
#include "programs/golf/GolfReport.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

class GolfReport : public GolfFixture {
protected:
    // The fixed time keeps anything the report takes from the clock the same on every run, which
    // the comparison with stored scripts relies on.
    GolfReport() : clock_(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {
        setProgramFolder(folder_.path());
        ResetReportEngine();
        createDatabase();
    }
    // Runs before the base class destroys the temporary folder, so the script file is let go while
    // its folder still exists.
    ~GolfReport() override { ScriptFile.reset(); }

    // The recorded script below its header.
    QStringList script() const { return ReadScriptFileLines(folder_.file("PRINT.TMP")).mid(4); }
    // Counts lines that contain the text anywhere; a line holding it twice counts once.
    int countOf(const QString& line) const { return int(script().filter(line).size()); }
    void expectGoldenScript(const char* name) const {
        expectGolden(script().join("\r\n") + "\r\n",
                     QStringLiteral("tests/programs/golf/fixtures/%1.TMP").arg(name));
    }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

TEST_F(GolfReport, ARoundTakesALineItsPartnersOneMoreAndItsNotesTheirWrappedLines) {
    const int golfer = addGolfer("Sam");
    addRound(golfer, "2024-01-05", "72", "80",
             {{"VARIATION", 8.0}, {"PARTNERS", "Al and Bo"}, {"NOTES", "Windy on the back nine"}});
    addRound(golfer, "2024-01-02", "70", "68", {{"VARIATION", -2.0}, {"PARTNERS", "   "}});
    addRound(golfer, "2024-01-09", "", "",
             {{"VARIATION", dao::Value()}, {"NOTES", QString(200, 'n')}});
    PrintGolfScores(SportsDBPath, golfer, "Sam");
    EXPECT_EQ(windows_.record.modalShows, 1);
    expectGoldenScript("Rounds");
    // The second round's partners are three blanks and print no line. Notes come from the first
    // and third rounds, the third's being 200 letters without a space to wrap at.
    EXPECT_EQ(countOf("PARTNERS:"), 1);
    EXPECT_EQ(countOf("NOTES:"), 2);
}

TEST_F(GolfReport, ManyRoundsRunOverPagesEachWithItsHeaderAndFrame) {
    const int golfer = addGolfer("Sam");
    // The variation agrees with the score against par 72: day 8 scores 78 and gets 6. Dates repeat
    // after 28 days, so rounds sharing a date must all be printed.
    for (int day = 1; day <= 60; ++day)
        addRound(golfer, QString("2024-02-%1").arg(day % 28 + 1, 2, 10, QChar('0')), "72",
                 QString::number(70 + day % 9), {{"VARIATION", double(day % 9 - 2)}});
    PrintGolfScores(SportsDBPath, golfer, "Sam");
    // NEWPAGE stands between pages, so there is one page more than there are commands.
    const int pages = countOf("NEWPAGE") + 1;
    EXPECT_GE(pages, 3);
    EXPECT_EQ(countOf("GOLF SCORES - Sam"), pages);
    // The frame's two sides on every page, at the left edge and 10 inside the right.
    EXPECT_EQ(countOf("LINE (0,"), pages);
    EXPECT_EQ(countOf("LINE (12230,"), pages);
    EXPECT_EQ(countOf("LPRINT 7000,"), 60 + pages); // each round once, and the headings
}

// Every rule across the table ends at the frame's right side, 10 twips
// inside the page, not past it.
TEST_F(GolfReport, TheRulesEndAtTheFrame) {
    const int golfer = addGolfer("Sam");
    addRound(golfer, "2024-01-05", "72", "80", {{"VARIATION", 8.0}, {"NOTES", "Windy"}});
    PrintGolfScores(SportsDBPath, golfer, "Sam");
    // Captures a line's start and its length across. The step down must be 0, which leaves out the
    // frame's upright sides. A rule starting at 0 has to be 12230 long, one starting at 10 has to
    // be 12220.
    const QRegularExpression rule(R"(^LINE \(([-\d.]+),[-\d.]+\)-STEP\(([-\d.]+),0\))");
    int rules = 0;
    for (const QString& line : script()) {
        const QRegularExpressionMatch found = rule.match(line);
        if (!found.hasMatch())
            continue;
        ++rules;
        EXPECT_DOUBLE_EQ(found.captured(1).toDouble() + found.captured(2).toDouble(), 12230)
            << line.toStdString();
    }
    EXPECT_EQ(rules, 6); // the header's two, under the headings, the round's, the closing two
}

TEST_F(GolfReport, AGolferWithoutRoundsGetsTheHeadingsAndTheFrame) {
    const int golfer = addGolfer("Sam");
    PrintGolfScores(SportsDBPath, golfer, "Sam");
    expectGoldenScript("NoRounds");
    EXPECT_TRUE(dialogs_.messages.empty());
}

} // namespace
