/*
 * Checks the notes and visits reports of the health window through the script that the report
 * engine records. The fixture fixes the clock and the locale and puts test doubles in place of
 * printers and preview windows, so the recorded lines do not vary from run to run. A test runs a
 * report, reads PRINT.TMP back, and then compares it with a golden file or counts and measures
 * single script lines such as page breaks and rules.
 */
#include "tests/programs/health/HealthFixture.h"

#include "shared/library/RichTextBox.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>

namespace {

class HealthReports : public HealthWindowFixture {
protected:
    // The visits title prints this date as 15/03/2024. The default locale belongs to the whole
    // process, so it is set for each test and put back in the destructor.
    HealthReports() : clock_(QDateTime(QDate(2024, 3, 15), QTime(10, 0))) {
        ResetReportEngine();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~HealthReports() override {
        // ScriptFile is global and would outlive the fixture, so it is released here, before the
        // base class and its folder go.
        ScriptFile.reset();
        QLocale::setDefault(QLocale::system());
    }

    // The recorded script below its header.
    QStringList script() const { return ReadScriptFileLines(folder_.file("PRINT.TMP")).mid(4); }
    void expectGoldenScript(const char* name) const {
        expectGolden(script().join("\r\n") + "\r\n",
                     QStringLiteral("tests/programs/health/fixtures/%1.TMP").arg(name));
    }
    // Counts lines, not occurrences, and matches any part of a line with regard to case. Callers
    // include the quotes where a whole printed value is meant.
    int countOf(const QString& text) const { return int(script().filter(text).size()); }
    // The column lines of each page: the DRAWLINE steps straight down.
    std::vector<int> framesPerPage() const {
        // Begins with one page, since no NEWPAGE comes before the first. A script with one NEWPAGE
        // thus gives two counts. Level rules such as -STEP(15840,0) are left out.
        std::vector<int> pages(1, 0);
        for (const QString& line : script()) {
            if (line.startsWith("NEWPAGE"))
                pages.push_back(0);
            else if (line.startsWith("LINE") && line.contains("-STEP(0,"))
                ++pages.back();
        }
        return pages;
    }
    // The counter becomes the first part of the date, with two digits: 3 visits run from
    // 01/01/2020 to 03/01/2020. Up to 31 visits get dates that exist.
    void addVisits(int id, int n, const QString& notes = "seen") {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        for (int i = 1; i <= n; ++i)
            db.Execute("INSERT INTO [HEALTHVISITS] ([ID], [PROFESSION], [PROFESSIONNAME], "
                       "[LOCATION], [VISITDATE], [REASON], [NOTES]) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {id, "Doctor", "Dr Who", "Town",
                        QStringLiteral("%1/01/2020").arg(i, 2, 10, QLatin1Char('0')), "Check Up",
                        notes});
        db.Close();
    }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

TEST_F(HealthReports, EmptyNotesPrintTheHeadingsAndAnEmptyLine) {
    addPerson("Ann");
    frmHealth& w = open();
    // click() does nothing on a disabled button, so this also needs View to be enabled on the
    // first tab.
    w.cmdView->click();
    expectGoldenScript("NotesEmpty");
}

// Notes over two pages: each page has its frame, from its top rule to its last.
TEST_F(HealthReports, LongNotesContinueWithAFrameOnEachPage) {
    const int ann = addPerson("Ann");
    frmHealth& w = open();
    w.dtaHealth->FindFirst("ID=?", {dao::Value(ann)});
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("Note line %1 about the visit").arg(i);
    w.txtNotes->setPlainText(lines.join('\n'));
    w.PrintHealthNotesReport();
    // Three upright lines on each page; a frame drawn only at the end would give 0 and 3.
    EXPECT_EQ(framesPerPage(), (std::vector<int>{3, 3}));
    EXPECT_EQ(countOf("Note line 70 "), 1);
    expectGoldenScript("NotesTwoPages");
}

TEST_F(HealthReports, TheVisitsReportListsThePersonsVisits) {
    const int ann = addPerson("Ann");
    addVisits(ann, 3);
    // This visit belongs to the next id and must stay out of Ann's report.
    addRow("HEALTHVISITS", {{"ID", ann + 1}, {"PROFESSION", "Not Ann's"}});
    frmHealth& w = open();
    w.TabStrip1->setCurrentIndex(2);
    w.cmdPrint->click();
    expectGoldenScript("Visits");
    EXPECT_EQ(countOf("Not Ann's"), 0);
}

// The last visit's rule closes the table: no rule of its own over the count
// line, and the closing rule stands 20 twips below the count line.
TEST_F(HealthReports, TheVisitsReportClosesWithOneRuleTwentyBelowTheCount) {
    const int ann = addPerson("Ann");
    addVisits(ann, 3);
    open().PrintVisitsReport(ann, "Ann");
    const QStringList lines = script();
    // Reads the y position of a script line. LINE has it in its first brackets, so "LINE
    // (0,500)-STEP(15840,0)" gives 500; other entries have it after the first blank, so "LPRINT
    // 158,500,..." gives 500 too.
    const auto yOf = [](const QString& line) {
        const QString at = line.startsWith("LINE") ? line.section('(', 1, 1).section(')', 0, 0)
                                                   : line.section(' ', 1).section(',', 0, 1);
        return at.section(',', 1, 1).toDouble();
    };
    std::vector<double> rules, rows;
    double count = 0, page = 0;
    for (const QString& line : lines) {
        if (line.startsWith("LINE") && line.contains("-STEP(15840,0)"))
            rules.push_back(yOf(line));
        else if (line.startsWith("LPRINT 158,") && line.contains("\"Doctor\""))
            rows.push_back(yOf(line));
        else if (line.contains("NUMBER OF RECORDS LISTED:"))
            count = yOf(line);
        else if (line.contains("\"PAGE:1\""))
            page = yOf(line);
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rules.size(), 2u + 3u + 1u);            // title, headings, one a visit, closing
    const double lineHeight = rows[1] - rows[0] - 40; // a row and its two 20s
    // Measured from the top of the count line, so that line's own height comes in before the 20.
    // With a line height of 240, rows stand 280 apart and the closing rule 260 below the count.
    EXPECT_NEAR(rules.back() - count, lineHeight + 20, 0.01);
    EXPECT_NEAR(page, rules.back(), 0.01);
    EXPECT_NEAR(count - rules[rules.size() - 2], 20 + 0.5, 0.01);
}

// Twenty visits fill a page; the 21st starts one with the title and heads.
TEST_F(HealthReports, TheTwentyFirstVisitStartsAPageWithTheHeads) {
    const int ann = addPerson("Ann");
    addVisits(ann, 21);
    open().PrintVisitsReport(ann, "Ann");
    EXPECT_EQ(countOf("NEWPAGE"), 1);
    EXPECT_EQ(countOf("DOCTORS VISITS for Ann as at 15/03/2024"), 2);
    EXPECT_EQ(countOf("\"VISIT DATE\""), 2);
    // The count covers both pages in one line, not 20 and 1.
    EXPECT_EQ(countOf("NUMBER OF RECORDS LISTED:  21"), 1);
    EXPECT_EQ(framesPerPage(), (std::vector<int>{7, 7}));
}

TEST_F(HealthReports, LongAndBrokenFieldsAreCut) {
    const int ann = addPerson("Ann");
    // Of 200 characters, 150 n and 5 x are printed, so the notes are cut at 155. The quote in the
    // pattern pins the end, and no line may hold six x.
    addVisits(ann, 1, QString(150, 'n') + QString(50, 'x'));
    addRow("HEALTHVISITS",
           {{"ID", ann}, {"PROFESSION", "Two\r\nlines"}, {"VISITDATE", "02/02/2020"}});
    open().PrintVisitsReport(ann, "Ann");
    EXPECT_EQ(countOf(QString(150, 'n') + QString(5, 'x') + "\""), 1);
    EXPECT_EQ(countOf("xxxxxx"), 0);
    EXPECT_EQ(countOf("\"Two\""), 1);
    EXPECT_EQ(countOf("\"lines\""), 1);
}

TEST_F(HealthReports, AnIdBeyondSixteenBitsHasItsOwnVisits) {
    addRow("HEALTHVISITS", {{"ID", 40000}, {"PROFESSION", "Big"}});
    // 40000 - 65536 is -25536, which is what 40000 becomes in a signed 16-bit number. A report
    // that narrowed the id would list Small and miss Big.
    addRow("HEALTHVISITS", {{"ID", 40000 - 65536}, {"PROFESSION", "Small"}});
    open().PrintVisitsReport(40000, "Ann");
    EXPECT_EQ(countOf("\"Big\""), 1);
    EXPECT_EQ(countOf("\"Small\""), 0);
}

TEST_F(HealthReports, APersonWithoutVisitsGetsTheMessageOnly) {
    const int ann = addPerson("Ann");
    open().PrintVisitsReport(ann, "Ann");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "No Records Applicable for this Report");
    // No preview opens, and nothing is recorded below the script header, which script() leaves
    // out.
    EXPECT_EQ(windows_.record.modalShows, 0);
    EXPECT_TRUE(script().isEmpty());
}

} // namespace
