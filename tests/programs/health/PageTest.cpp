/*
 * Tests the HTML pages the health program writes for the weight list and the meal planner. Both go
 * to the same MENU.HTML in the program folder, so the later page replaces the earlier one, and are
 * then opened through the launcher, which here records the call. Full pages are compared with
 * stored fixtures, while the special cases look for single lines. The failure tests expect a
 * message that names the file, and nothing opened.
 */
#include "tests/programs/health/HealthFixture.h"

#include "platform/forms/DataControl.h"
#include "programs/health/HealthRecords.h"
#include "tests/support/Golden.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

TEST(MenuCellText, EachLineOfTheTextIsACellLine) {
    // A line becomes a blank, its escaped text and a closing and reopening address tag. Only CR LF
    // ends a line: a lone CR or LF stays in the text, an empty middle line gets a cell line of its
    // own, and a CR LF at the end adds none. An empty text gives an empty cell, and the apostrophe
    // is not escaped.
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"", ""},
        {"Eggs", "&nbsp;Eggs</address> <address>"},
        {"  Eggs\r\n  and ham",
         "&nbsp;Eggs</address> <address>&nbsp;  and ham</address> <address>"},
        {"Soup\r\n\r\nBread",
         "&nbsp;Soup</address> <address>&nbsp;</address> <address>&nbsp;Bread</address> <address>"},
        {"Tea\r\n", "&nbsp;Tea</address> <address>"},
        {"a\rb\nc", "&nbsp;a\rb\nc</address> <address>"},
        {"<b>&\"'", "&nbsp;&lt;b&gt;&amp;&quot;'</address> <address>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuCellText(c.text), c.cell) << c.text;
}

class HealthPages : public HealthWindowFixture {
protected:
    QString page() const { return neutralFileText(folder_.path(), "MENU.HTML"); }

    // Being a member, it is in place before the test body runs and stays until the window's pages
    // have been opened.
    RecordingLauncher launcher_;
};

TEST_F(HealthPages, TheWeightPageListsTheReadingsWithTheirDifferences) {
    const int ann = addPerson("Ann");
    addRow("WEIGHT", {{"ID", ann},
                      {"DATE", "01/02/2006"},
                      {"VALUE", 73.0},
                      {"NOTES", "After <b>&\"' holidays\r\n   café stopped"}});
    addRow("WEIGHT", {{"ID", ann}, {"DATE", "08/02/2006"}, {"VALUE", 72.5}});
    frmHealth& w = open();
    w.TabStrip1->setCurrentIndex(1);
    w.cmdShow->click();
    expectGolden(page(), "tests/programs/health/fixtures/WeightPage.html");
    ASSERT_EQ(launcher_.opened.size(), 1u);
    EXPECT_EQ(launcher_.opened[0].toLocalFile(), folder_.file("MENU.HTML"));
    EXPECT_EQ(dialogs_.messages.size(), 0u);
}

TEST_F(HealthPages, APersonWithoutReadingsGetsTheHeadingsOnly) {
    addPerson("Ann");
    frmHealth& w = open();
    w.WriteWeightPage();
    const QString text = page();
    EXPECT_TRUE(text.contains("WEIGHT RECORDS"));
    // The one table row is the row of headings.
    EXPECT_EQ(text.count("<tr>"), 1);
}

// The planner's page: Lunch and Dinner without the day; a second line
// keeps its leading blank, an empty middle line is a line of its own.
TEST_F(HealthPages, TheMealPageListsTheWeekFromTheBoxes) {
    const int ann = addPerson("Ann");
    frmHealth& w = open();
    w.cmdMeal_Click();
    frmHealthMeal& meal = *w.mealPlanner();
    meal.txtBreakfastDay[0]->setPlainText("  Toast\n  with jam");
    meal.txtLunchDay[1]->setPlainText("Soup\n\nBread");
    meal.txtDinnerDay[6]->setPlainText("Fish & chips");
    meal.cmdShow->click();
    expectGolden(page(), "tests/programs/health/fixtures/MealPage.html");
    // Showing the page also stores the boxes. The line breaks typed as LF are written to the table
    // as CR LF, which is the form MenuCellText() splits on.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH] WHERE [IDNUM]=? AND "
                    "[LUNCHMONDAY]=?",
                    {ann, "Soup\r\n\r\nBread"}),
              1);
    // Each page replaces the other.
    w.WriteWeightPage();
    EXPECT_FALSE(page().contains("MEAL PLANNER"));
    meal.cmdShow->click();
    EXPECT_FALSE(page().contains("WEIGHT RECORDS"));
    // Two planner pages and one weight page were opened, the last by the direct call to
    // WriteWeightPage().
    EXPECT_EQ(launcher_.opened.size(), 3u);
}

TEST_F(HealthPages, AnEmptyGeneralTableGivesTheClosingLinesOnly) {
    addPerson("Ann");
    frmHealth& w = open();
    w.cmdMeal_Click();
    w.mealPlanner()->cmdShow->click();
    const QStringList lines = page().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(1, 3), QStringList({"<p>", "</table>", "</address>"}));
    EXPECT_EQ(lines.size(), 10);
}

TEST_F(HealthPages, APageThatCannotBeWrittenOpensNothing) {
    addPerson("Ann");
    // A folder of that name makes opening the file for writing fail whatever rights the user
    // running the tests has.
    QDir(folder_.path()).mkdir("MENU.HTML"); // a folder stands in its place
    frmHealth& w = open();
    w.WriteWeightPage();
    w.cmdMeal_Click();
    w.mealPlanner()->cmdShow->click();
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    for (const RecordedMessage& m : dialogs_.messages)
        EXPECT_TRUE(m.prompt.contains(QDir::toNativeSeparators(folder_.file("MENU.HTML"))))
            << m.prompt.toStdString();
    EXPECT_EQ(launcher_.opened.size(), 0u);
}

TEST_F(HealthPages, AHealthFileThatCannotBeOpenedIsNamed) {
    addPerson("Ann");
    frmHealth& w = open();
    w.cmdMeal_Click();
    // The path is changed after the window and planner have opened, so the failure comes from
    // showing the page and not from the start.
    HowToDBPath = folder_.file("missing/HOWTO.MDB");
    w.mealPlanner()->cmdShow->click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(QDir::toNativeSeparators(HowToDBPath)));
    EXPECT_EQ(launcher_.opened.size(), 0u);
}

} // namespace
