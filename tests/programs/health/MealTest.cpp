#include "tests/programs/health/HealthFixture.h"

#include "platform/forms/DataControl.h"
#include "shared/pictures/PictureAlbum.h"
#include "tests/support/FileSizeLimit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using MealPlanner = HealthWindowFixture;

TEST_F(MealPlanner, TypingForAPersonWithoutARowMakesIt) {
    const int ann = addPerson("Ann");
    frmHealth& w = open();
    w.cmdMeal_Click();
    frmHealthMeal& planner = *w.mealPlanner();
    EXPECT_EQ(planner.windowTitle(), "Meal Planner");
    EXPECT_EQ(planner.lblDay[3]->text(), "Wednesday");
    planner.txtDinnerDay[3]->setPlainText("Stew\nand rice");
    planner.close();
    EXPECT_EQ(generalField(ann, "DINNERWEDNESDAY"), "Stew\r\nand rice");
    EXPECT_EQ(generalField(ann, "USERNAME"), "Ann");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH]"), 1);
}

// Meals the disk refuses keep the planner and the program open with what
// was typed, after saying why; once there is room, closing writes them.
TEST_F(MealPlanner, MealsTheDiskRefusesKeepThePlannerOpen) {
    const int ann = addPerson("Ann");
    frmHealth& w = open();
    w.cmdMeal_Click();
    frmHealthMeal& planner = *w.mealPlanner();
    planner.show();
    const QString meal(200, QLatin1Char('m'));
    planner.txtDinnerDay[3]->setPlainText(meal);
    {
        const FileSizeLimit limit(4096); // no page more for the file or its journal
        EXPECT_FALSE(planner.close());
        EXPECT_FALSE(w.close());
    }
    EXPECT_TRUE(planner.isVisible());
    EXPECT_EQ(planner.txtDinnerDay[3]->toPlainText(), meal);
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains("File too large"))
        << dialogs_.messages[0].prompt.toStdString();

    EXPECT_TRUE(planner.close());
    EXPECT_EQ(generalField(ann, "DINNERWEDNESDAY"), meal);
}

// The planner edits the person's first row and follows the person on view,
// writing its boxes as the person changes and as the main window closes.
TEST_F(MealPlanner, ItFollowsThePersonAndWritesOnEachChange) {
    const int ann = addPerson("Ann");
    const int bob = addPerson("Bob");
    addRow("GENERALHEALTH", {{"IDNUM", bob}, {"LUNCHFRIDAY", "Pie"}});
    addRow("GENERALHEALTH", {{"IDNUM", bob}, {"LUNCHFRIDAY", "second row"}});
    frmHealth& w = open();
    w.cmdMeal_Click();
    frmHealthMeal& planner = *w.mealPlanner();
    planner.txtBreakfastDay[0]->setPlainText("Eggs");
    w.dtaHealth->FindFirst("ID=?", {dao::Value(bob)});
    EXPECT_EQ(generalField(ann, "BREAKFASTSUNDAY"), "Eggs");
    EXPECT_EQ(planner.txtBreakfastDay[0]->toPlainText(), "");
    EXPECT_EQ(planner.txtLunchDay[5]->toPlainText(), "Pie");
    planner.txtLunchDay[5]->setPlainText("Pasty");
    w.close();
    EXPECT_EQ(generalField(bob, "LUNCHFRIDAY"), "Pasty");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH] WHERE [LUNCHFRIDAY]='second row'"), 1);
}

// An album rewrite may delete the row the planner shows (a row holding
// nothing of its own); the typed meals then go to the person's first row.
TEST_F(MealPlanner, MealsTypedAfterTheirRowWentAreKept) {
    const int bob = addPerson("Bob");
    addRow("GENERALHEALTH",
           {{"IDNUM", bob}, {"USERNAME", "Bob"}, {"PICFILE1", "late.jpg"}, {"PIC1SORTNUM", 5.0}});
    addRow("GENERALHEALTH",
           {{"IDNUM", bob}, {"USERNAME", "Bob"}, {"PICFILE1", "early.jpg"}, {"PIC1SORTNUM", 1.0}});
    frmHealth& w = open();
    w.dtaHealth->FindFirst("ID=?", {dao::Value(bob)});
    w.cmdMeal_Click();
    frmHealthMeal& planner = *w.mealPlanner();
    RepackPictureAlbum(bob);
    ASSERT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH]"), 1);
    planner.txtLunchDay[5]->setPlainText("Pasty");
    planner.close();
    EXPECT_EQ(generalField(bob, "LUNCHFRIDAY"), "Pasty");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [GENERALHEALTH]"), 1);
}

TEST_F(MealPlanner, FocusColoursTheBox) {
    addPerson("Ann");
    EditColour = "255";
    frmHealth& w = open();
    w.cmdMeal_Click();
    frmHealthMeal& planner = *w.mealPlanner();
    planner.show();
    planner.activateWindow();
    QPlainTextEdit* box = planner.txtLunchDay[2];
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(box, &in);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::red));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
}

// Seven equal columns right of the labels, three rows above the button's
// strip, neighbours overlapping by their borders.
TEST(MealLayout, TheBoxesShareTheWindow) {
    const MealDesign design;
    const MealLayout s = ArrangeMealPlanner(11000, 6500, design);
    const double x0 = 50 + design.rowLabelWidth + 20;
    const double w = std::floor((11000 - (x0 + 50)) / 7);
    const double h = std::nearbyint((6500 - 1000 - (design.dayLabelHeight + 60)) / 3);
    EXPECT_EQ(s.cmdShow.left, 11000 - 50 - design.buttonWidth);
    EXPECT_EQ(s.cmdShow.top, 6500 - 20 - design.buttonHeight);
    EXPECT_EQ(s.boxes[0][0].left, 50 + design.rowLabelWidth + 50);
    EXPECT_EQ(s.boxes[0][0].width, w);
    EXPECT_EQ(s.boxes[0][0].height, h);
    EXPECT_EQ(s.boxes[0][1].left, s.boxes[0][0].left + w - 10);
    EXPECT_EQ(s.boxes[2][6].top, s.boxes[0][0].top + 2 * (h - 20));
    EXPECT_EQ(s.rowLabels[1].top, s.boxes[1][0].top);
    EXPECT_EQ(s.lblDay[6].left, x0 + 50 + 6 * std::nearbyint((11000 - (x0 + 50)) / 7));
    // Too small a window: nothing negative.
    const MealLayout tiny = ArrangeMealPlanner(500, 300, design);
    EXPECT_EQ(tiny.boxes[0][0].width, 0);
    EXPECT_EQ(tiny.boxes[0][0].height, 0);
}

} // namespace
