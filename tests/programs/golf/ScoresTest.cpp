/*
 * Checks the scores page from its arithmetic up to the grid the user types in. The first two tests
 * call the variation and average functions directly; the others open the window on a prepared
 * database, type or move between golfers, and compare the cells and footers with the rows in GOLF.
 * The grid's layout and fonts pass through GolfScore.grd in the program folder, so those tests
 * close and reopen the window or write the file before it opens.
 */
#include "tests/programs/golf/GolfFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridFooter.h"
#include "platform/services/ProgramFolder.h"
#include "programs/golf/GolfScores.h"
#include "shared/template/frmProgramSetup.h"
#include "tests/support/GridRows.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

// The two results differ when a number is missing. Par 4 with no score gives -4 while typing, as
// the blank counts as 0, but is stored as 0 because the round is incomplete. Text after the number
// is ignored, so " 4a" is 4, while "abc" has no leading number. Storing also rounds to two
// decimals: 1.125 becomes 1.13.
TEST(GolfScores, AVariationIsScoreLessParByTheirLeadingNumbers) {
    const struct {
        const char* par;
        const char* score;
        double typed;  // as the grid writes it
        double stored; // as the recalculation keeps it
    } cases[] = {
        {"4", "6", 2, 2},   {"5", "3", -2, -2}, {"72", "72", 0, 0},     {"4", "", -4, 0},
        {" 4a", "6", 2, 2}, {"abc", "5", 5, 0}, {"4.5", "6", 1.5, 1.5}, {"3", "4.125", 1.125, 1.13},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TypedVariation(c.par, c.score), c.typed) << c.par << "/" << c.score;
        EXPECT_DOUBLE_EQ(StoredVariation(RoundValue(c.par), RoundValue(c.score)), c.stored)
            << c.par << "/" << c.score;
    }
}

// Rounds of 72/80 and 70/75 average par 71 and score 77.5, shown as 78. A variation of zero shows
// as blank, not "0". A score of 0 means the round is not complete: counted in, the 70 of the third
// case would drop to 35. With no complete round even the "Averages:" label is left out.
TEST(GolfScores, TheFootersAverageTheCompleteRoundsOnly) {
    using Rounds = std::vector<std::pair<double, double>>; // par, score
    const struct {
        Rounds rounds;
        ScoreFooters footers;
    } cases[] = {
        {{{72, 80}, {70, 75}}, {"Averages:", "71", "78", "7"}},
        {{{71, 71}, {71, 71}}, {"Averages:", "71", "71", ""}},
        {{{72, 70}, {72, 0}}, {"Averages:", "72", "70", "-2"}},
        {{{72, 0}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        ScoreTotals totals;
        for (const auto& [par, score] : c.rounds)
            totals.add(par, score);
        EXPECT_EQ(AverageFooters(totals), c.footers) << c.rounds.size();
    }
}

class ScoreGrid : public GolfWindowFixture {
protected:
    // Set before the window opens, so that GolfScore.grd is looked for in the test's own folder.
    ScoreGrid() { setProgramFolder(folder_.path()); }

    frmGolf& onScores() {
        frmGolf& w = open();
        w.TabStrip1->setCurrentIndex(1);
        return w;
    }
    // Finds the column by its field name, so the result does not depend on the order a layout puts
    // the columns in.
    QString footer(const frmGolf& w, const char* field) const {
        return w.grdSport->footer()->text(w.grdSport->columnIndex(field));
    }
    QStringList footers(const frmGolf& w) const {
        return {footer(w, "COURSE"), footer(w, "PAR"), footer(w, "SCORE"), footer(w, "VARIATION")};
    }
};

// The test types four cells; the golfer's number and the variation, 6 less 4, are filled in by the
// program. With one round in the table, the queries need no condition and the averages equal the
// round's own values.
TEST_F(ScoreGrid, ATypedRoundIsStoredWithItsVariationGolferAndBackQuotes) {
    const int golfer = addGolfer("Alpha");
    frmGolf& w = onScores();
    ASSERT_TRUE(TypeGridRow(
        *w.grdSport, 0,
        {{"COURSE", "St Mary's"}, {"PAR", "4"}, {"SCORE", "6"}, {"DATE", "02/01/2024"}}));
    EXPECT_EQ(count("SELECT [IDNUM] FROM [GOLF]"), golfer);
    EXPECT_EQ(value("SELECT [VARIATION] FROM [GOLF]").toDouble(), 2);
    EXPECT_EQ(value("SELECT [COURSE] FROM [GOLF]").toString(), "St Mary`s");
    EXPECT_EQ(footers(w), QStringList({"Averages:", "4", "6", "2"}));
}

TEST_F(ScoreGrid, AnApostropheTypedIntoACellIsABackQuoteAtTheKeystroke) {
    addGolfer("Alpha");
    frmGolf& w = onScores();
    QTableView& view = *w.grdSport->view();
    view.setFocus();
    view.setCurrentIndex(view.model()->index(0, w.grdSport->columnIndex("COURSE")));
    QWidget* editor = TypeIntoCell(*w.grdSport, "St Mary's");
    ASSERT_NE(editor, nullptr);
    // Read from the editor while it is still open, so the change is seen before the cell or the
    // round is stored.
    EXPECT_EQ(editor->property("text").toString(), "St Mary`s");
    w.grdSport->CancelUpdate();
}

TEST_F(ScoreGrid, TheFootersFollowTheGolferShown) {
    const int first = addGolfer("Alpha");
    const int second = addGolfer("Bravo");
    addRound(first, "2024-01-02", "72", "80");
    addRound(first, "2024-01-03", "70", "75");
    // This round has no score. It takes a row in the grid but stays out of the averages.
    addRound(first, "2024-01-04", "70", "");
    frmGolf& w = onScores();
    EXPECT_EQ(footers(w), QStringList({"Averages:", "71", "78", "7"}));
    EXPECT_EQ(w.grdSport->rowCount(), 4); // three rounds and the new-row line
    // The round was added without a variation, so the 8 was worked out and written when the golfer
    // was shown.
    EXPECT_EQ(value("SELECT [VARIATION] FROM [GOLF] WHERE [SCORE]='80'").toDouble(), 8);
    w.dtaSport->FindFirst("ID=?", {second});
    EXPECT_EQ(footers(w), QStringList({"", "", "", ""}));
    EXPECT_EQ(w.grdSport->rowCount(), 1);
}

TEST_F(ScoreGrid, TheRecalculationWritesOnlyChangedRoundsAndTotalsPast32767) {
    const int golfer = addGolfer("Alpha");
    {
        dao::Database db = dao::DBEngine::OpenDatabase(SportsDBPath);
        db.BeginTrans();
        // 500 rounds bring the score total to 40000 and the par total to 36000, both more than a
        // 16-bit integer holds. The last round alone starts with a wrong variation, 0 instead of
        // 8, and the count at the end shows it was put right.
        for (int i = 0; i < 500; ++i)
            db.Execute(
                "INSERT INTO [GOLF] ([IDNUM],[PAR],[SCORE],[VARIATION]) VALUES (?,'72','80',?)",
                {golfer, i < 499 ? 8.0 : 0.0});
        db.CommitTrans();
        const ScoreTotals totals = RecalculateRounds(db, golfer);
        EXPECT_EQ(totals.score, 40000);
        EXPECT_EQ(totals.par, 36000);
        EXPECT_EQ(AverageFooters(totals), (ScoreFooters{"Averages:", "72", "80", "8"}));
        db.Close();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GOLF] WHERE [VARIATION]=8"), 500);
}

// A PAR too long for its column is told by the column's name and size while
// the user is still in the cell; Escape drops the round, the page keeps its
// grid, and later saves and golfers go on without the message.
TEST_F(ScoreGrid, AParTooLongIsToldInItsCellAndEscapeDropsTheRound) {
    addGolfer("Alpha");
    const int bravo = addGolfer("Bravo");
    frmGolf& w = onScores();
    DataGrid& g = *w.grdSport;
    // Looks the index up anew at each use, since a model index should not be kept while the grid's
    // rows change.
    const auto at = [&g](const char* field) {
        return g.view()->model()->index(0, g.columnIndex(field));
    };
    // A valid score is entered first, so there is a begun round to lose when PAR is refused.
    g.view()->setCurrentIndex(at("SCORE"));
    QTest::keyClick(TypeIntoCell(g, "90"), Qt::Key_Tab);
    g.view()->setCurrentIndex(at("PAR"));
    QWidget* cell = TypeIntoCell(g, "123");
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_Return);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "PAR holds no more than 2 characters.");
    // The same editor is still in the cell, so the typed text was not thrown away with the
    // message.
    EXPECT_EQ(g.view()->indexWidget(at("PAR")), cell);

    QTest::keyClick(cell, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // The first Escape went to the cell's editor; this one goes to the grid and drops the whole
    // round, which the blank SCORE shows.
    QTest::keyClick(g.view(), Qt::Key_Escape);
    EXPECT_EQ(g.cellText(0, g.columnIndex("SCORE")), "");
    EXPECT_TRUE(g.isVisible());
    w.cmdUpdate->click();
    w.dtaSport->FindFirst("ID=?", {bravo});
    EXPECT_TRUE(g.isVisible());
    // Still the one message from above: neither the save nor the move to Bravo found a pending
    // round to complain about.
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GOLF]"), 0);
}

// The courses come from both golfers' rounds, and Zeta, played by both, is listed once. The order
// ignores case; by character code the capital Z would come before the small a.
TEST_F(ScoreGrid, TheCourseListHoldsEachCourseOnceInNameOrder) {
    const int a = addGolfer("Alpha");
    const int b = addGolfer("Bravo");
    addRound(a, "2024-01-02", "72", "80", {{"COURSE", "Zeta"}});
    addRound(b, "2024-01-02", "72", "80", {{"COURSE", "alpha park"}});
    addRound(b, "2024-01-03", "72", "80", {{"COURSE", "Zeta"}});
    frmGolf& w = onScores();
    QStringList listed;
    for (const DropDownItem& item : w.grdSport->columns()[0].dropDown)
        listed << item.text;
    EXPECT_EQ(listed, QStringList({"alpha park", "Zeta"}));
}

TEST_F(ScoreGrid, TheCourseAndNotesColumnsHaveTheirOwnBackColours) {
    addRound(addGolfer("Alpha"), "2024-01-02", "72", "80");
    frmGolf& w = onScores();
    const auto backOf = [&](const char* column) {
        return w.grdSport->view()
            ->model()
            ->index(0, w.grdSport->columnIndex(column))
            .data(Qt::BackgroundRole)
            .value<QColor>();
    };
    EXPECT_EQ(backOf("COURSE"), QColor(255, 255, 0));
    EXPECT_EQ(backOf("NOTES"), QColor(255, 255, 192));
    // PAR is checked in the same row, to show that the yellow belongs to the column and not to the
    // row.
    EXPECT_NE(backOf("PAR"), QColor(255, 255, 0));
}

TEST_F(ScoreGrid, TheLayoutWithItsFontsIsSavedReloadedAndCleared) {
    addGolfer("Alpha");
    ScriptedCommonDialogs fonts;
    frmGolf& w = onScores();
    const QString file = folder_.file("GolfScore.grd");
    w.cmdGridFont->click(); // cancelled
    const QFont before = w.grdSport->gridFont();
    // From here on the font dialog returns this choice; until now it had none, which counted as a
    // cancel.
    fonts.font = FontChoice{"Liberation Serif", 14, true};
    w.cmdGridFont->click();
    EXPECT_EQ(w.grdSport->gridFont().pointSizeF(), 14);
    EXPECT_NE(w.grdSport->gridFont(), before);
    // The view measures in pixels and the layout in twips, 15 to the pixel, so 50 comes back as
    // 750 after the reload.
    w.grdSport->view()->setColumnWidth(w.grdSport->columnIndex("NOTES"), 50);
    w.cmdLayout->click();
    w.cmdLayout->click(); // replaces the file
    ASSERT_TRUE(QFile::exists(file));
    // The window is destroyed so that the next one can get its font and widths from the saved file
    // alone.
    window_.reset();
    frmGolf& again = onScores();
    EXPECT_EQ(again.grdSport->gridFont().pointSizeF(), 14);
    EXPECT_EQ(
        again.grdSport->columns()[std::size_t(again.grdSport->columnIndex("NOTES"))].widthTwips,
        750);

    dialogs_.answer(vbYes);
    again.mnuSetup->trigger();
    auto* setup = qobject_cast<frmProgramSetup*>(again.setupWindow());
    ASSERT_NE(setup, nullptr);
    setup->cmdDefaultGrid->click();
    EXPECT_FALSE(QFile::exists(file));
    // The open window drops the saved font at once, without being reopened.
    EXPECT_NE(again.grdSport->gridFont().pointSizeF(), 14);
    setup->close();
}

TEST_F(ScoreGrid, AFirstVersionLayoutFileStillLoads) {
    addGolfer("Alpha");
    QFile file(folder_.file("GolfScore.grd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file has a [Layout] part and no fonts. The test follows the width of NOTES, 900, which
    // must come back as it stands.
    file.write("VelmoGridLayout 1\n[Layout]\nNOTES\t900\t1\tNOTES\nCOURSE\t2000\t1\tCOURSE\n");
    // Closing writes out the buffered text before the window reads the file.
    file.close();
    frmGolf& w = onScores();
    EXPECT_EQ(w.grdSport->columns()[std::size_t(w.grdSport->columnIndex("NOTES"))].widthTwips, 900);
}

} // namespace

namespace {

TEST_F(ScoreGrid, TheDateIsTypedInADateBoxInTheDateDisplay) {
    addGolfer("Alpha");
    frmGolf& w = onScores();
    QTableView* view = w.grdSport->view();
    const QModelIndex cell = view->model()->index(0, w.grdSport->columnIndex("DATE"));
    view->setCurrentIndex(cell);
    view->edit(cell);
    // Qt places a cell's editor inside the view's viewport, so the date box is searched for there.
    auto* box = view->viewport()->findChild<DateBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->displayFormat(), DateDisplay);
    box->setText("03/04/2024");
    view->setCurrentIndex(
        view->model()->index(0, w.grdSport->columnIndex("PAR"))); // leaves the box
    // Leaving the box hands its text to the grid; this stores the round. The text is read day
    // first, so 03/04/2024 is 3 April.
    ASSERT_TRUE(w.dtaGolf->Update());
    EXPECT_EQ(value("SELECT [DATE] FROM [GOLF]").toDate().date(), QDate(2024, 4, 3));
}

} // namespace
