/*
 * Covers the month grid of frmDayView, which cmdCat_Click fills with bills for 1 and events for 2.
 * Row 0 is the heading and row n is day n, so March has 32 rows in both views. The columns after
 * the date depend on the data: bills need as many as the fullest day has, events one for each
 * subject of the month. The tests insert rows, click a category and read the cells back.
 */
#include "CalendarFixture.h"
#include "programs/reminder/DaySchedule.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmDayView.h"

#include <QTableWidget>

namespace {

class MonthViews : public CalendarFixture {
protected:
    // The table returns null for a cell that was never filled, so an unfilled cell and one with
    // empty text both read as empty.
    static QString cell(const frmDayView& view, int row, int column) {
        const QTableWidgetItem* item = view.VSFlexGrid1->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(MonthViews, EveryBillOfADayShowsInNameOrder) {
    // Inserted out of name order. With three bills this is the fullest day, which gives the grid
    // its four columns: the date and three bills.
    bill(day(2005, 3, 5), "WATER", 12);
    bill(day(2005, 3, 5), "GAS", 45);
    bill(day(2005, 3, 5), "RENT", 700.5);
    // Two bills of one name stay separate entries and are not added together.
    bill(day(2005, 3, 6), "GAS", 10);
    bill(day(2005, 3, 6), "GAS", 20);
    db_.Execute("INSERT INTO BILLS ([DATE],[BILL]) VALUES (?,?)", {day(2005, 3, 7), "PHONE"});
    bill(day(2005, 4, 1), "NEXT MONTH", 1);
    frmDayView view;
    view.show();
    view.resize(900, 600);
    view.cmdCat_Click(1);
    ASSERT_TRUE(view.panMonth->isVisible());
    EXPECT_FALSE(view.SSDay1->isVisible());
    EXPECT_EQ(view.windowTitle(), "Month View - Bills for the Month of March 2005");
    EXPECT_EQ(view.VSFlexGrid1->rowCount(), 32);
    EXPECT_EQ(view.VSFlexGrid1->columnCount(), 4);
    EXPECT_EQ(cell(view, 5, 0), "05/03/2005");
    EXPECT_EQ(cell(view, 5, 1), "GAS [45.00]");
    EXPECT_EQ(cell(view, 5, 2), "RENT [700.50]");
    EXPECT_EQ(cell(view, 5, 3), "WATER [12.00]");
    EXPECT_EQ(cell(view, 6, 1), "GAS [10.00]");
    EXPECT_EQ(cell(view, 6, 2), "GAS [20.00]");
    EXPECT_EQ(cell(view, 7, 1), "PHONE [0.00]"); // the amount defaults to 0
    EXPECT_EQ(PeriodStart, "01/03/2005");
    EXPECT_EQ(PeriodEnd, "31/03/2005");
    screenshot(view, "bills-month");
    view.close();
}

TEST_F(MonthViews, EventsStandUnderTheirSubjectAndTwoOfOneSubjectBothShow) {
    event(day(2005, 3, 7), "Meeting", "Club");
    // Differs from the row above in letter case and a trailing space, yet belongs in the same
    // MEETING column.
    event(day(2005, 3, 7), "meeting ", "Board");
    event(day(1980, 3, 14), "BIRTHDAY", "Ann");
    // An old event that does not return each year must leave its day empty and must not add a
    // column for its subject.
    event(day(1980, 3, 15), "Holiday trip", "Old, not yearly");
    event(day(2005, 3, 20), "Anniversary", "Wedding");
    frmDayView view;
    view.show();
    view.resize(900, 600);
    view.cmdCat_Click(2);
    EXPECT_EQ(view.windowTitle(), "Month View - Events for the Month of March 2005");
    ASSERT_EQ(view.VSFlexGrid1->columnCount(), 4);
    EXPECT_EQ(cell(view, 0, 1), "ANNIVERSARY");
    EXPECT_EQ(cell(view, 0, 2), "BIRTHDAY");
    EXPECT_EQ(cell(view, 0, 3), "MEETING");
    EXPECT_EQ(cell(view, 7, 3), "Club\nBoard"); // in the order of the subjects as stored
    EXPECT_EQ(cell(view, 14, 2), "Ann");
    EXPECT_EQ(cell(view, 20, 1), "Wedding");
    // The joined text is empty only if all three cells are.
    EXPECT_EQ(cell(view, 15, 1) + cell(view, 15, 2) + cell(view, 15, 3), "");
    screenshot(view, "events-month");
    view.close();
}

// Without data there are no bill or subject columns, but the rows for the days remain.
TEST_F(MonthViews, AMonthWithoutRowsHasOnlyTheDateColumn) {
    frmDayView view;
    view.show();
    view.cmdCat_Click(1);
    EXPECT_EQ(view.VSFlexGrid1->columnCount(), 1);
    view.cmdCat_Click(2);
    EXPECT_EQ(view.VSFlexGrid1->columnCount(), 1);
    EXPECT_EQ(view.VSFlexGrid1->rowCount(), 32);
    view.close();
}

} // namespace
