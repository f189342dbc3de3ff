/*
 * Tests the visit, weight and injection grids of the health window: typing, saving, deleting and
 * sorting rows, the drop-down lists, the column widths and the recalculated weight differences.
 * Rows are put straight into the database before open(); show() then moves the window to a person
 * and the grids follow. Typing goes through the grid's model or a cell editor, and is stored when
 * the person changes, on Save or by the data control's Update(). Most outcomes are read back with
 * SQL, which shows what was stored and not just what is displayed.
 */
#include "tests/programs/health/HealthFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/health/HealthRecords.h"
#include "tests/support/Doubles.h"
#include "tests/support/GridRows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>

namespace {

using HealthGrids = HealthWindowFixture;

// The value and variation of the person's weight rows as the window lists them.
std::vector<std::pair<QString, double>> variations(frmHealth& window) {
    std::vector<std::pair<QString, double>> rows;
    dao::Recordset rs =
        window.HowToDb.OpenRecordset(window.WeightQuery, dao::dbOpenSnapshot, window.WeightParams);
    for (; !rs.isEOF(); rs.MoveNext())
        rows.emplace_back(rs["DATE"].toString(), rs["VARIATION"].toDouble());
    return rows;
}

void show(frmHealth& window, int id) {
    window.dtaHealth->FindFirst("ID=?", {dao::Value(id)});
}

QStringList listOf(DataGrid& grid, int column) {
    QStringList texts;
    for (const DropDownItem& item : grid.columns()[std::size_t(column)].dropDown)
        texts << item.text;
    return texts;
}

// Types into a cell of the grid's new-row line.
void typeNewRow(DataGrid& grid, std::initializer_list<std::pair<int, const char*>> cells) {
    // The line for a new record is the last one. Its number is taken once, before the first cell
    // is set, so that the cells all land in the same line even if typing makes the grid add
    // another below it.
    const int row = grid.rowCount() - 1;
    for (const auto& [column, text] : cells)
        grid.view()->model()->setData(grid.view()->model()->index(row, column), QString(text));
}

TEST(WeightVariation, EachReadingAgainstTheOneBefore) {
    // The difference is rounded to two decimals: 80.126 after 80 gives 0.13, and 80.004 after 80
    // gives 0. A 0 on either side counts as no reading and gives 0, where a plain subtraction
    // would give 73 or -73.
    const struct {
        double value, previous, variation;
    } cases[] = {
        {72.5, 73, -0.5}, {73, 0, 0},         {0, 73, 0},       {73, 73, 0},
        {80.004, 80, 0},  {80.126, 80, 0.13}, {100, 99.999, 0}, {-1, 2, -3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(WeightVariation(c.value, c.previous), c.variation)
            << c.value << " after " << c.previous;
        // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own; a
        // negative zero could be displayed with a minus sign.
        EXPECT_FALSE(std::signbit(WeightVariation(c.value, c.previous)) && c.variation == 0);
    }
}

// The dates read day first: 02/01/2006 follows 15/12/2005; a 0 or empty
// reading gives 0 and makes the next 0; a row found only by the name takes
// part; a text that is no date comes last.
TEST_F(HealthGrids, TheWeightDifferencesFollowTheDates) {
    const int ann = addPerson("Ann");
    // This row is stored first and its text also sorts before 15/12/2005, so neither the order of
    // entry nor a text sort would give the expected list.
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "02/01/2006"}, {"VALUE", 72.5}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "15/12/2005"}, {"VALUE", 73.0}});
    addRow("WEIGHT", {{"ID", 0}, {"USERNAME", "Ann"}, {"DATE", "10/01/2006"}, {"VALUE", 72.5}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "20/01/2006"}, {"VALUE", 0.0}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "21/01/2006"}, {"VALUE", 71.0}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "22/01/2006"}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "some day"}, {"VALUE", 70.0}});
    // This reading belongs to another ID and is the only one there, so a recalculation that
    // reached it would turn its 5 into 0. The count at the end relies on that.
    addRow("WEIGHT",
           {{"ID", ann + 1}, {"DATE", "01/01/2006"}, {"VALUE", 10.0}, {"VARIATION", 5.0}});
    frmHealth& window = open();
    ASSERT_TRUE(window.RecalculateWeightVariation());
    // 72.5 after 73 gives -0.5, and 72.5 after 72.5 gives 0. The reading of 0 gives 0 and so does
    // the 71 after it; the missing value gives 0 and does the same to the 70 that comes last.
    const std::vector<std::pair<QString, double>> expected = {
        {"15/12/2005", 0}, {"02/01/2006", -0.5}, {"10/01/2006", 0}, {"20/01/2006", 0},
        {"21/01/2006", 0}, {"22/01/2006", 0},    {"some day", 0}};
    EXPECT_EQ(variations(window), expected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT] WHERE [VARIATION]=5"), 1)
        << "another person's row untouched";
}

// A refused write leaves every row as it was.
TEST_F(HealthGrids, ARecalculationTheDatabaseRefusesChangesNothing) {
    const int ann = addPerson("Ann");
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "01/01/2006"}, {"VALUE", 70.0}, {"VARIATION", 9.0}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "02/01/2006"}, {"VALUE", 71.0}, {"VARIATION", 9.0}});
    frmHealth& window = open();
    // The trigger lets the row with 70 through and refuses the one with 71. RAISE(ABORT) undoes
    // just the failing statement, so an update already made to the first row has to be rolled back
    // with it. The true differences would be 0 and 1, so a write that stayed would no longer show
    // the 9.
    window.HowToDb.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON WEIGHT WHEN NEW.VALUE = 71 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(window.RecalculateWeightVariation());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT] WHERE [VARIATION]=9"), 2);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(HealthGrids, AVisitTypedForAPersonStaysWithThatPerson) {
    const int ann = addPerson("Ann");
    const int bob = addPerson("Bob");
    frmHealth& window = open();
    show(window, bob);
    window.TabStrip1->setCurrentIndex(2);
    typeNewRow(*window.grdVisits, {{1, "Dentist"}});
    // The date through the column's date box, written in the display form.
    QTableView& view = *window.grdVisits->view();
    const QModelIndex date = view.model()->index(0, 4);
    view.setCurrentIndex(date);
    view.edit(date);
    auto* box = view.findChild<DateBox*>();
    ASSERT_NE(box, nullptr);
    box->setText("3/4/2020");
    // The delegate is told to hand the text over, as it does when an editor is committed. The day
    // and month are padded on the way: 3/4/2020 is stored as 03/04/2020.
    view.itemDelegate()->setModelData(box, view.model(), date);
    show(window, ann); // leaving Bob writes his visit
    EXPECT_EQ(count("SELECT COUNT(*) FROM [HEALTHVISITS] WHERE [ID]=? AND [PROFESSION]='Dentist' "
                    "AND [VISITDATE]='03/04/2020'",
                    {bob}),
              1);
    EXPECT_EQ(window.grdVisits->rowCount(), 1) << "Ann's list: the new-row line only";
    show(window, bob);
    EXPECT_EQ(window.grdVisits->cellText(0, 1), "Dentist");
}

// Save writes the row being typed in each grid, its cell still open.
TEST_F(HealthGrids, SaveWritesTheRowTypedInEveryGrid) {
    const int ann = addPerson("Ann");
    frmHealth& window = open();
    show(window, ann);
    const struct {
        DataGrid* frmHealth::*grid;
        int tab;
        int column;
        const char* table;
        const char* field;
    } grids[] = {
        {&frmHealth::grdWeight, 1, 5, "WEIGHT", "NOTES"},
        {&frmHealth::grdVisits, 2, 3, "HEALTHVISITS", "LOCATION"},
        {&frmHealth::grdInjections, 3, 1, "INJECTIONS", "INNOCULATION"},
    };
    for (const auto& g : grids) {
        DataGrid& grid = *(window.*g.grid);
        window.TabStrip1->setCurrentIndex(g.tab);
        grid.view()->setCurrentIndex(grid.view()->model()->index(grid.rowCount() - 1, g.column));
        ASSERT_NE(TypeIntoCell(grid, "Typed"), nullptr) << g.table;
        // click() does not move the keyboard focus, so the cell editor is still open and Save
        // itself has to take in its text.
        window.cmdUpdate->click();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [ID]=? AND [%2]='Typed'")
                            .arg(QLatin1String(g.table), QLatin1String(g.field)),
                        {ann}),
                  1)
            << g.table;
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A click on a weight's selector makes it the row Delete removes.
TEST_F(HealthGrids, DeleteRemovesTheWeightWhoseSelectorWasClicked) {
    const int ann = addPerson("Ann");
    for (const double value : {80.0, 81.0})
        addRow("WEIGHT", {{"ID", ann}, {"USERNAME", "Ann"}, {"VALUE", value}});
    frmHealth& window = open();
    show(window, ann);
    window.TabStrip1->setCurrentIndex(1);
    DataGrid& grid = *window.grdWeight;
    // The current cell starts in row 0. If 81 stands in row 1, Delete would take 80 unless the
    // selector click had moved the current row.
    grid.view()->setCurrentIndex(grid.view()->model()->index(0, 3));
    // Neither row has a date, so the test does not count on their order and looks in column 3 for
    // the 81.
    const int row81 = grid.cellText(0, 3).startsWith("81") ? 0 : 1;
    ClickRowSelector(grid, row81);
    dialogs_.answer(vbYes);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT] WHERE [VALUE]=81"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT] WHERE [VALUE]=80"), 1);
}

// An ID of 0 means that no person is on view, and a row typed then would have nobody to belong to.
TEST_F(HealthGrids, WithNoPersonTheGridsAddNoRows) {
    frmHealth& window = open();
    ASSERT_EQ(window.currentId(), 0);
    for (DataGrid* grid : {window.grdVisits, window.grdInjections, window.grdWeight})
        EXPECT_FALSE(grid->allowAddNew()) << grid->objectName().toStdString();
}

TEST_F(HealthGrids, AWeightThatIsNoNumberIsRefusedAndKept) {
    const int ann = addPerson("Ann");
    frmHealth& window = open();
    window.TabStrip1->setCurrentIndex(1);
    typeNewRow(*window.grdWeight, {{2, "1/2/2020"}, {3, "seventy"}});
    EXPECT_FALSE(window.dtaWeight->Update());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "VALUE must be a number: \"seventy\"");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT]"), 0);
    EXPECT_EQ(window.grdWeight->cellText(0, 3), "seventy") << "the typing kept";
    // The refused row is still the last line, so the correction replaces its text there, and a
    // second Update() stores it under Ann's ID.
    typeNewRow(*window.grdWeight, {{3, "70.5"}});
    EXPECT_TRUE(window.dtaWeight->Update());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [WEIGHT] WHERE [ID]=? AND [VALUE]=70.5", {ann}), 1);
}

// Professions and doctors of everyone; the 13 fixed reasons, then the
// stored ones but the first four fixed; "Check Up" once.
TEST_F(HealthGrids, TheVisitListsOfferEveryonesEntries) {
    const int ann = addPerson("Ann");
    const int bob = addPerson("Bob");
    addRow("HEALTHVISITS", {{"ID", bob},
                            {"PROFESSION", "Optician"},
                            {"PROFESSIONNAME", "Dr Who"},
                            {"REASON", "Check Up"}});
    addRow("HEALTHVISITS", {{"ID", ann}, {"PROFESSION", "Dentist"}, {"REASON", "Tetanus"}});
    addRow("HEALTHVISITS", {{"ID", ann}, {"PROFESSION", "Dentist"}, {"REASON", "Broken arm"}});
    frmHealth& window = open();
    EXPECT_EQ(listOf(*window.grdVisits, 1), QStringList({"Dentist", "Optician"}));
    // The empty entry comes from Ann's visits, which have no PROFESSIONNAME.
    EXPECT_EQ(listOf(*window.grdVisits, 2), QStringList({"", "Dr Who"}));
    const QStringList reasons = listOf(*window.grdVisits, 5);
    // The 13 fixed reasons and two stored ones make 15. The stored Check Up is left out because it
    // is among the first four fixed ones. The stored reasons follow in alphabetical order, Broken
    // arm before Tetanus, although they were added the other way round.
    ASSERT_EQ(reasons.size(), 15);
    EXPECT_EQ(reasons.mid(0, 2), QStringList({"Check Up", "New Glasses/Lenses"}));
    EXPECT_EQ(reasons.mid(12), QStringList({"Hepatitis B", "Broken arm", "Tetanus"}));
    EXPECT_EQ(reasons.count("Check Up"), 1);
    // A doctor not in the list is typed in.
    EXPECT_TRUE(window.grdVisits->columns()[2].dropDownTyping);
}

// An empty visit or weight date opens on today; the injections' dates do
// not; the doctors' list opens 3000 twips wide.
TEST_F(HealthGrids, TheDateEditorsAndTheDoctorsList) {
    // Today is pinned before an editor opens and stays pinned until the test ends, so the expected
    // date does not depend on the day of the run.
    const FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    const int ann = addPerson("Ann");
    addRow("HEALTHVISITS", {{"ID", ann}, {"PROFESSIONNAME", "Dr Who"}});
    frmHealth& window = open();
    show(window, ann);
    // Opens the editor of the new-row line's cell; it lives in the viewport.
    const auto edit = [](DataGrid& grid, int column) {
        QTableView* view = grid.view();
        const QModelIndex cell = view->model()->index(grid.rowCount() - 1, column);
        view->setCurrentIndex(cell);
        view->edit(cell);
        return view->viewport();
    };
    const struct {
        DataGrid* grid;
        int column;
        bool today;
    } dates[] = {
        {window.grdVisits, 4, true}, {window.grdWeight, 2, true}, {window.grdInjections, 3, false}};
    for (const auto& d : dates) {
        // The search starts at this grid's own viewport, so an editor still open in another grid
        // is not found by mistake.
        auto* box = edit(*d.grid, d.column)->findChild<DateBox*>();
        ASSERT_NE(box, nullptr) << d.grid->objectName().toStdString();
        EXPECT_EQ(box->isEmpty(), !d.today) << d.grid->objectName().toStdString();
        // The date is compared just for the boxes that open filled; an empty box is judged by
        // isEmpty() alone.
        if (d.today) {
            EXPECT_EQ(box->date()->date(), QDate(2026, 3, 14));
        }
    }
    auto* doctors = edit(*window.grdVisits, 2)->findChild<QComboBox*>();
    ASSERT_NE(doctors, nullptr);
    EXPECT_GE(doctors->view()->minimumWidth(), twipsToPixels(3000));
}

TEST_F(HealthGrids, AHeadingClickSortsTheVisitsByItsColumn) {
    const int ann = addPerson("Ann");
    addRow("HEALTHVISITS", {{"ID", ann}, {"PROFESSIONNAME", "Dr B"}, {"VISITDATE", "01/01/2020"}});
    addRow("HEALTHVISITS", {{"ID", ann}, {"PROFESSIONNAME", "Dr A"}, {"VISITDATE", "02/01/2020"}});
    frmHealth& window = open();
    EXPECT_EQ(window.grdVisits->cellText(0, 2), "Dr B");
    // The second click sorts the same way again instead of turning the order round, and
    // VisitsSortText is empty after both.
    for (int click = 0; click < 2; ++click) {
        window.grdVisits_HeadClick(2);
        EXPECT_EQ(window.grdVisits->cellText(0, 2), "Dr A") << click;
        EXPECT_EQ(window.VisitsSortText, "");
    }
    // A field that does not exist makes the sort inside SortData() fail. It reports the error and
    // leaves the grid with the rows of the last good sort.
    window.VisitsSortText = "[NOSUCHFIELD]";
    window.SortData();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith("Error:"))
        << dialogs_.messages[0].prompt.toStdString();
    EXPECT_EQ(window.grdVisits->cellText(0, 2), "Dr A") << "the rows kept";
    EXPECT_EQ(window.grdVisits->cellText(1, 2), "Dr B");
}

TEST_F(HealthGrids, TheLayoutSharesTheFreeWidth) {
    addPerson("Ann");
    frmHealth& window = open();
    window.resize(1200, 700);
    // The resize event has to be handled before the widths below are read.
    QCoreApplication::processEvents();
    const auto& injections = window.grdInjections->columns();
    const int injectionsWidth = int(pixelsToTwips(window.grdInjections->width()));
    // Columns 3 and 4 keep their widths and 750 twips are set aside; columns 1 and 2 halve the
    // rest. With a grid of 10000 twips and widths of 1500 and 1000, both would get (10000 - 750 -
    // 2500) / 2 = 3375. The whole-number division drops an odd twip.
    EXPECT_EQ(injections[1].widthTwips,
              (injectionsWidth - 750 - injections[3].widthTwips - injections[4].widthTwips) / 2);
    EXPECT_EQ(injections[2].widthTwips, injections[1].widthTwips);
    const auto& weights = window.grdWeight->columns();
    // Column 5 takes all that is left, where the injections grid splits it between two columns.
    EXPECT_EQ(weights[5].widthTwips, int(pixelsToTwips(window.grdWeight->width())) - 750 -
                                         weights[2].widthTwips - weights[3].widthTwips -
                                         weights[4].widthTwips);
    EXPECT_EQ(weights[4].caption, "+/-");
    EXPECT_EQ(weights[3].numberFormat, "#####0.00");
    const auto& visits = window.grdVisits->columns();
    EXPECT_EQ(visits[2].caption, "NAME eg Dr Smith");
    EXPECT_EQ(visits[4].numberFormat, DateDisplay);
    EXPECT_FALSE(visits[0].visible);
}

} // namespace
