/*
 * Drives the small calendar through its scroll bars, buttons and day labels. Each choice sets the
 * program-wide period and queries, colours the day cells and tells the main window through two
 * callbacks, here replaced by a counter of refills and the last selected date. A bar or the month
 * button shows a whole month with its reminder days marked, while Today or a day click narrows the
 * period to one day.
 */
#include "CalendarFixture.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmCalendarSmall.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The values are in blue, green, red order: a light yellow for plain days, blue for days with
// reminders and dark red for the selected day.
const QColor kPlain = colorFromVb(0x80FFFF);
const QColor kMarked = colorFromVb(0xFF0000);
const QColor kSelected = colorFromVb(0x000080);

class SmallCalendar : public CalendarFixture {
protected:
    // Making the window already refills the list once, so the counter is reset first. The
    // callbacks point into this fixture, which outlives the window a test holds.
    std::unique_ptr<frmCalendarSmall> open() {
        fills_ = 0;
        return std::make_unique<frmCalendarSmall>([this] { ++fills_; },
                                                  [this](const QString& t) { selected_ = t; });
    }
    // Day 1 sits in the cell numbered FirstCellOffset. With an offset of 2, 9 March is cell 2 + 9
    // - 1 = 10.
    static QColor back(const frmCalendarSmall& w, int day) {
        return w.LBL_Date[w.FirstCellOffset + day - 1]->palette().color(QPalette::Window);
    }
    int fills_ = 0;
    QString selected_;
};

TEST_F(SmallCalendar, OpensOnTodayAsAOneDayPeriod) {
    appointment(day(2005, 3, 9), "09:00 AM", "Today's");
    auto w = open();
    EXPECT_EQ(PeriodStart, "09/03/2005");
    EXPECT_EQ(PeriodEnd, "09/03/2005");
    EXPECT_EQ(w->FirstCellOffset, 2); // 1 March 2005 is a Tuesday
    EXPECT_EQ(w->LBL_Date[2]->text(), "1");
    EXPECT_EQ(w->LBL_Date[32]->text(), "31");
    EXPECT_EQ(back(*w, 9), kMarked); // today holds a reminder
    EXPECT_EQ(back(*w, 8), kPlain);
    // Opened over all records: the title shows no day until Today is pressed.
    EXPECT_EQ(w->windowTitle(), " Mar 2005");
    EXPECT_EQ(fills_, 1);
    w->Today_Click();
    EXPECT_EQ(w->windowTitle(), " 9 Mar 2005");
    EXPECT_TRUE(AppointmentsSQL.contains("between #03/09/2005# and #03/09/2005#"));
}

TEST_F(SmallCalendar, TheBarsShowAWholeMonthAndMarkItsReminderDays) {
    bill(day(2005, 4, 3), "Rent", 100);
    event(day(1980, 4, 14), "BIRTHDAY", "Ann");
    event(day(2006, 4, 15), "BIRTHDAY", "Later");
    auto w = open();
    // The bar stands at 3, so setting 4 is a real change and triggers the new display.
    w->HScroll2->setValue(4);
    EXPECT_EQ(PeriodStart, "01/04/2005");
    EXPECT_EQ(PeriodEnd, "30/04/2005");
    EXPECT_EQ(back(*w, 3), kMarked);
    EXPECT_EQ(back(*w, 14), kMarked);
    EXPECT_EQ(back(*w, 15), kPlain);
    EXPECT_EQ(w->windowTitle(), " Apr 2005");
    EXPECT_EQ(fills_, 2);

    // A day click: that day only, marks cleared, the main window told.
    w->LBL_Date_Click(w->FirstCellOffset + 3 - 1);
    EXPECT_EQ(PeriodStart, "03/04/2005");
    EXPECT_EQ(selected_, "03/04/2005");
    // The day had a reminder mark; the selection colour replaces it.
    EXPECT_EQ(back(*w, 3), kSelected);
    EXPECT_EQ(back(*w, 14), kPlain);
    EXPECT_TRUE(BillsSQL.contains("#04/03/2005#"));
    const int fills = fills_;
    // April 2005 begins on a Friday, so cell 0 holds no day, and the click must neither change the
    // period nor refill.
    w->LBL_Date_Click(0); // an empty cell before the 1st
    EXPECT_EQ(fills_, fills);
}

TEST_F(SmallCalendar, ThisMonthRedisplaysEvenWhenTheMonthBarAlreadyShowsIt) {
    appointment(day(2005, 3, 20), "09:00 AM", "Later this month");
    auto w = open();
    w->HScroll1->setValue(2004); // March 2004; the month bar stays at 3
    EXPECT_EQ(PeriodStart, "01/03/2004");
    const int fills = fills_;
    // A Qt scroll bar sends no change signal when set to the value it already has. The month bar
    // is at 3, so the button cannot rely on that signal to bring the new display.
    w->cmdMonth->click();
    EXPECT_EQ(w->ShownYear, 2005);
    EXPECT_EQ(w->HScroll1->value(), 2005);
    EXPECT_EQ(PeriodStart, "01/03/2005");
    EXPECT_EQ(PeriodEnd, "31/03/2005");
    EXPECT_EQ(back(*w, 20), kMarked);
    // Exactly one refill, even though the year bar moves from 2004 to 2005 in the same click.
    EXPECT_EQ(fills_, fills + 1);
    w->show();
    screenshot(*w, "small-calendar");

    w->Today->click();
    EXPECT_EQ(PeriodStart, "09/03/2005");
    EXPECT_EQ(PeriodEnd, "09/03/2005");
    EXPECT_EQ(back(*w, 9), kSelected);
}

// Only a click on the background closes the window: a press on a day or a
// caption that reaches the window through its label leaves it open.
TEST_F(SmallCalendar, OnlyAClickOnTheBackgroundClosesTheWindow) {
    auto w = open();
    w->show();
    QLabel* tenth = w->LBL_Date[w->FirstCellOffset + 10 - 1];
    QTest::mousePress(tenth, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseRelease(tenth, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(PeriodStart, "10/03/2005");
    EXPECT_EQ(selected_, "10/03/2005");

    // An empty name matches any label, and only direct children are searched, so this takes the
    // first label placed straight on the window.
    auto* yearCaption = w->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(yearCaption, nullptr);
    QTest::mouseClick(yearCaption, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());

    QTest::mouseClick(w.get(), Qt::LeftButton, {}, {twipsToPixels(2900), twipsToPixels(300)});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(PeriodStart, "10/03/2005"); // closing changes nothing
}

TEST_F(SmallCalendar, OtherCategoriesMarkNothingButRefillTheList) {
    appointment(day(2005, 3, 9), "09:00 AM", "Today's");
    // Set before the window opens, because the first display already depends on the category. The
    // appointment is then ignored and today shows only as selected.
    CurrentCategory = "C";
    auto w = open();
    EXPECT_EQ(back(*w, 9), kSelected);
    EXPECT_EQ(fills_, 1);
}

} // namespace
