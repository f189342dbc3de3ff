/*
 * Follows reminders from database rows to the month panel: ReadMonthMarks gives each day a string
 * of kind digits, DayPicture turns that string into an image, and the main window shows the marks
 * and lists a clicked day. The last tests cover the mini calendar, its arrows and its drawing. The
 * window works through program-wide state, namely PeriodStart, PeriodEnd, the query texts and
 * MiniCalendarDate, so the order of the calls within a test matters. Today is 9 March 2005.
 */
#include "programs/reminder/MonthPanel.h"
#include "CalendarFixture.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/CalendarQueries.h"
#include "programs/reminder/MiniCalendar.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <set>

namespace {

class MonthPanel : public CalendarFixture {
protected:
    // Day n of March 2005 holds the kinds of the bits of n: 1 appointment,
    // 2 bill, 4 birthday, 8 other event; so days 1 to 15 hold every
    // combination.
    void fillEveryCombination() {
        // Day 5, for example, is 4 + 1 and gets an appointment and a birthday.
        for (int n = 1; n <= 15; ++n) {
            const VbDate date = day(2005, 3, n);
            if (n & 1)
                appointment(date, "09:00 AM", "Dentist");
            if (n & 2)
                bill(date, "Gas", 45);
            if (n & 4)
                event(date, "Birthday party", "Ann");
            // Two events of the same kind on one day, which must still give a single "4" in the
            // mark.
            if (n & 8) {
                event(date, "Meeting", "Club");
                event(date, "Meeting", "Board");
            }
        }
    }
    // Bit 0 stands for the digit 1 and bit 3 for 4. Day 10 is 8 + 2 and gives "24"; going up
    // through the bits keeps the digits sorted, as the real marks are.
    static DayMark expectedMark(int n) {
        DayMark mark;
        for (int bit = 0; bit < 4; ++bit)
            if (n & (1 << bit))
                mark += QChar('1' + bit);
        return mark;
    }
};

TEST_F(MonthPanel, EveryCombinationOfKindsMarksItsDayAndShowsAPicture) {
    fillEveryCombination();
    // Birthdays return each year from the year of their date on, so the one from 2006 further down
    // marks nothing in 2005.
    event(day(1960, 3, 20), "BIRTHDAY", "Grandpa");    // yearly: marks the 20th
    event(day(1990, 3, 21), "Meeting", "Old minutes"); // not yearly: no mark
    event(day(2006, 3, 22), "BIRTHDAY", "Not born yet");
    const auto marks = ReadMonthMarks(db_, day(2005, 3, 1), day(2005, 3, 31));

    std::map<int, DayMark> expected;
    for (int n = 1; n <= 15; ++n)
        expected[n] = expectedMark(n);
    expected[20] = "3";
    EXPECT_EQ(marks, expected);

    // Combinations with the same number of kinds have the same width, so only the pixels can tell
    // them apart; the set drops equal images and must end with one per combination.
    std::set<QByteArray> pictures;
    for (int n = 1; n <= 15; ++n) {
        const QImage picture = DayPicture(expected[n]);
        ASSERT_FALSE(picture.isNull()) << n;
        // Each kind takes 24 pixels with a gap of 2 between neighbours: three kinds give 72 + 4 =
        // 76.
        EXPECT_EQ(picture.width(), 24 * expected[n].size() + 2 * (expected[n].size() - 1));
        pictures.insert(
            QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 15u) << "each combination looks different";
    EXPECT_TRUE(DayPicture("").isNull());
}

TEST_F(MonthPanel, AKindIsAddedOnceAndTheMarkStaysSorted) {
    DayMark mark;
    // The digits come unsorted and with a repeated 4, so both the sorting and the check for
    // duplicates are needed to get "134".
    for (QChar kind : {'4', '3', '4', '1'})
        AddKind(mark, kind);
    EXPECT_EQ(mark, "134");
    EXPECT_EQ(EventKind("Birthday party"), '3');
    // The letters "birth" are enough wherever they stand in the subject.
    EXPECT_EQ(EventKind("rebirth"), '3');
    EXPECT_EQ(EventKind("Anniversary"), '4');
}

TEST_F(MonthPanel, TheFirstWeekdayFollowsWeekStartDay) {
    // The setting counts from Sunday as 0, while Qt numbers Monday 1 to Sunday 7. The values 1 to
    // 6 agree, but 0 has to be turned into Qt's 7.
    const std::pair<short, Qt::DayOfWeek> cases[] = {
        {0, Qt::Sunday}, {1, Qt::Monday}, {2, Qt::Tuesday}, {6, Qt::Saturday}};
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(FirstDayOfWeek(stored), expected) << stored;
        // Stored before the window is made, so that each window opens with its own setting.
        setting("WeekStartDay", QString::number(stored));
        auto w = openMainWindow();
        w->ShowMonthPanel();
        EXPECT_EQ(w->SSMonth1->firstDayOfWeek(), expected) << stored;
    }
}

TEST_F(MonthPanel, OpeningShowsThisMonthWithItsPicturesAndSetsTheMonthPeriod) {
    fillEveryCombination();
    auto w = openMainWindow();
    // Starts from a different period, so the month limits checked below can only come from opening
    // the panel.
    w->RunPeriodItem("This Week");
    w->ShowMonthPanel();
    ASSERT_TRUE(w->panCalendar->isVisible());
    EXPECT_EQ(w->SSMonth1->monthShown(), 3);
    EXPECT_EQ(w->SSMonth1->yearShown(), 2005);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(w->SSMonth1->mark(n), expectedMark(n)) << n;
    EXPECT_EQ(w->SSMonth1->mark(16), "");
    EXPECT_EQ(PeriodStart, "01/03/2005");
    EXPECT_EQ(PeriodEnd, "31/03/2005");
    // The period texts are day first, but date literals in the SQL are month first: 31/03/2005
    // becomes #03/31/2005#.
    EXPECT_TRUE(AppointmentsSQL.contains("#03/31/2005#"));
    EXPECT_EQ(w->cboMonth->currentText(), "March");
    EXPECT_EQ(w->cboYear->currentText(), "2005");
    screenshot(*w, "month-panel");

    // Another month: new pictures, boxes follow, the list's queries stay.
    const QString queries = AppointmentsSQL;
    w->SSMonth1->setCurrentPage(2005, 4);
    EXPECT_EQ(w->cboMonth->currentText(), "April");
    // 1 March had a mark; none of it may remain on the April page.
    EXPECT_EQ(w->SSMonth1->mark(1), "");
    EXPECT_EQ(AppointmentsSQL, queries);

    // A period item moves the panel to its month.
    w->RunPeriodItem("Next Month");
    // The item counts from today in March, not from the April page already on show, which would
    // have given May.
    EXPECT_EQ(w->SSMonth1->monthShown(), 4);
    EXPECT_EQ(PeriodStart, "01/04/2005");

    w->ShowMonthPanel(); // the same button closes it
    EXPECT_FALSE(w->panCalendar->isVisible());
    w->ShowMonthPanel();
    w->DisplayCategory("Bills");
    EXPECT_FALSE(w->panCalendar->isVisible());
}

// Rows are inserted out of order to show that the list sorts them. Amounts have two decimals, no
// thousands separator and no zero before the point, so 0 reads "$.00". The birthday from 1970 is
// listed in 2005, its subject in capitals and its name with capital initials, including the letter
// after the apostrophe.
TEST_F(MonthPanel, ADayClickListsTheDayInTextOrderOrShowsTheIdleCard) {
    appointment(day(2005, 3, 9), "10:00 AM", "Zoo");
    appointment(day(2005, 3, 9), "08:00 AM", "Bank");
    bill(day(2005, 3, 9), "Gas", 0);
    bill(day(2005, 3, 9), "Rent", 1234.5);
    event(day(1970, 3, 9), "Birthday", "mary o'neil");
    auto w = openMainWindow();
    w->ShowMonthPanel();
    w->ShowDayReminders("09/03/2005");
    ASSERT_TRUE(w->rtbCalendar->isVisible());
    EXPECT_EQ(w->rtbCalendar->toPlainText(), "APPOINTMENTS\n - 08:00 AM Bank\n - 10:00 AM Zoo\n"
                                             "BILLS\n - $.00  Gas\n - $1234.50  Rent\n"
                                             "EVENTS\n - BIRTHDAY - Mary O'Neil\n");
    // The text box covers the details picture exactly at its corner. The two can have different
    // parents, so the picture's corner is first mapped to the central widget.
    EXPECT_EQ(w->rtbCalendar->pos(), w->picDetails->mapTo(w->centralWidget(), QPoint(0, 0)));
    screenshot(*w, "month-panel-day");

    // A day without reminders, an empty text and a text that is no date all end the same way: the
    // list is hidden and the picture is shown.
    for (const QString& empty : {QString("10/03/2005"), QString(), QString("no date")}) {
        w->ShowDayReminders(empty);
        EXPECT_FALSE(w->rtbCalendar->isVisible()) << empty.toStdString();
        EXPECT_FALSE(w->picDetails->pixmap().isNull());
    }
}

TEST_F(MonthPanel, TheMiniCalendarTurnsWithItsArrowsAndReturnsToTodayOnARightClick) {
    auto w = openMainWindow();
    MiniCalendarDate = day(2005, 1, 31);
    struct Click {
        Qt::MouseButton button;
        double x, y;
        QDate expected;
    };
    // Each click starts from the date the one before it left. Going back from 28 February gives 28
    // January, since the cut from the 31st is not undone, and the next step back crosses into
    // 2004.
    const Click clicks[] = {
        {Qt::LeftButton, 1800, 1500, QDate(2005, 2, 28)},    // forward: last day of February
        {Qt::LeftButton, 1500, 1500, QDate(2005, 1, 28)},    // back
        {Qt::MiddleButton, 1698, 1600, QDate(2004, 12, 28)}, // the shared strip counts as back
        {Qt::LeftButton, 500, 500, QDate(2004, 12, 28)},     // outside both zones
        {Qt::RightButton, 100, 100, QDate(2005, 3, 9)},
    };
    for (const Click& click : clicks) {
        // The handler is called directly, with positions in twips inside the 2000 by 1700 picture.
        w->picCalendar_MouseUp(click.button, click.x, click.y);
        EXPECT_EQ(MiniCalendarDate.date(), click.expected) << click.x;
    }
    EXPECT_EQ(w->picCalendar->size(), QSize(twipsToPixels(2000), twipsToPixels(1700)));
    screenshot(*w->picCalendar, "mini-calendar");
}

TEST_F(MonthPanel, TheMiniCalendarDrawsTheMonthAndMarksToday) {
    ImageCanvas canvas;
    canvas.resize(QSize(twipsToPixels(2000), twipsToPixels(1700)));
    canvas.clear();
    DrawMiniCalendar(canvas, day(2005, 3, 1), -1300);
    const QImage& image = canvas.image();
    bool blue = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits are loose because smoothed text can blend the blue with the background.
            blue = blue || (c.blue() > 200 && c.red() < 80 && c.green() < 80);
        }
    EXPECT_TRUE(blue) << "title and today are blue";
}

} // namespace
