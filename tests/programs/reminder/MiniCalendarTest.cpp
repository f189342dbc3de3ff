// The mini calendar's drawing: its 42 day cells, where each text stands and
// which day is marked as today.

#include "programs/reminder/MiniCalendar.h"
#include "HubFixture.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"

namespace {

// The day in a cell is its distance from the first used cell plus one, and cells outside the month
// stay empty. For February 2020, cell 7 holds "1" and cell 35 holds 35 - 7 + 1 = "29".
TEST(MiniCalendarCells, FillTheMonthFromItsFirstWeekday) {
    struct Case {
        const char* name;
        int year, month;
        int first, last; // cells 1 to 42 holding "1" and the last day
    } cases[] = {
        {"a month from Sunday", 2005, 5, 1, 31},
        {"a 29-day February from Saturday", 2020, 2, 7, 35},
        {"31 days from Saturday", 2005, 10, 7, 37},
        {"28 days from Sunday", 2015, 2, 1, 28},
    };
    for (const Case& c : cases) {
        const std::array<QString, 42> cells = MiniCalendarCells(c.year, c.month);
        for (int cell = 1; cell <= 42; ++cell) {
            const QString expected =
                cell >= c.first && cell <= c.last ? QString::number(cell - c.first + 1) : QString();
            EXPECT_EQ(cells[std::size_t(cell - 1)], expected) << c.name << " cell " << cell;
        }
    }
}

class MiniCalendarLayout : public HubFixture { // today is 9 March 2005
protected:
    // The canvas has the size of the calendar's picture box. Sizes are converted from twips to
    // whole pixels, so positions taken from the right or bottom edge must use the canvas's own
    // scale and not 2000 and 1700.
    MiniCalendarLayout() {
        canvas.resize(QSize(twipsToPixels(2000), twipsToPixels(1700)));
        canvas.clear();
    }
    std::vector<CalendarText> layOut(VbDate month, short x) {
        return LayOutMiniCalendar(canvas, month, x);
    }
    // The day numbers drawn blue and bold.
    static QStringList marked(const std::vector<CalendarText>& texts) {
        QStringList days;
        // Index 0 is the title and 1 to 7 are the weekday letters, so the days begin at 8; the
        // last two texts are the arrows. Writing k + 2 < size() keeps the unsigned arithmetic from
        // wrapping on a short list.
        for (std::size_t k = 8; k + 2 < texts.size(); ++k)
            if (texts[k].bold || texts[k].colour != 0)
                days << texts[k].text;
        return days;
    }
    ImageCanvas canvas;
};

TEST_F(MiniCalendarLayout, TodayIsMarkedOnlyInTheCurrentMonthAndYear) {
    EXPECT_EQ(marked(layOut(day(2005, 3, 20), 0)), QStringList({"9"}));
    // The same month of another year must not mark the 9th.
    EXPECT_EQ(marked(layOut(day(2006, 3, 1), 0)), QStringList());
    EXPECT_EQ(marked(layOut(day(2005, 4, 1), 0)), QStringList());
    const std::vector<CalendarText> march = layOut(day(2005, 3, 1), 0);
    const auto nine = std::find_if(march.begin(), march.end(),
                                   [](const CalendarText& t) { return t.text == "9"; });
    ASSERT_NE(nine, march.end());
    // Colours are stored in blue, green, red order, so 0xFF0000 is blue and 0x0000FF, used for the
    // weekday letters, is red.
    EXPECT_EQ(nine->colour, 0xFF0000);
}

TEST_F(MiniCalendarLayout, TextsStandAtTheirTwipPositions) {
    // March 2005 begins on a Tuesday and ends on a Thursday of the fifth row.
    const std::vector<CalendarText> texts = layOut(day(2005, 3, 1), -1360);
    // The title, the weekday letters, the days of March and the two arrows, in that order; the
    // indexes below rely on it.
    ASSERT_EQ(texts.size(), 1u + 7u + 31u + 2u);
    EXPECT_EQ(texts[0].text, "March 2005");
    // The left margin lies 1500 twips to the right of the x passed in: -1360 + 1500 = 140.
    EXPECT_EQ(texts[0].x, 140);
    EXPECT_EQ(texts[0].y, 5);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_EQ(texts[0].colour, 0xFF0000);
    for (int column = 0; column < 7; ++column) {
        const CalendarText& letter = texts[std::size_t(1 + column)];
        EXPECT_EQ(letter.x, 140 + 235 * column);
        EXPECT_TRUE(letter.bold);
        EXPECT_EQ(letter.colour, 0x0000FF);
        EXPECT_EQ(letter.fontSize, 8);
    }
    EXPECT_EQ(QString(texts[1].text + texts[2].text + texts[7].text), "SMS");
    const float letterRow = texts[1].y;
    const float rowTop = texts[8].y; // day 1
    EXPECT_GT(rowTop, letterRow);
    // Distance of each week row from the first. The steps are uneven, 190 twice and then 180
    // twice, so a row's place cannot be had by multiplying.
    const int offsets[] = {0, 190, 380, 560, 740};
    for (int day = 1; day <= 31; ++day) {
        const CalendarText& number = texts[std::size_t(7 + day)];
        // 1 March is a Tuesday and takes cell 2. Day 31 takes cell 32, which is row 4, column 4: x
        // is 140 + 940 = 1080 and y is rowTop + 740.
        const int cell = day + 1; // 0-based, from Sunday
        EXPECT_EQ(number.text, QString::number(day));
        EXPECT_EQ(number.x, 140 + 235 * (cell % 7)) << day;
        EXPECT_EQ(number.y, rowTop + offsets[cell / 7]) << day;
    }
    const CalendarText& back = texts[texts.size() - 2];
    const CalendarText& forward = texts.back();
    EXPECT_EQ(back.x, canvas.scaleWidth() - 600); // the box's width in whole pixels
    EXPECT_EQ(forward.x, canvas.scaleWidth() - 300);
    EXPECT_EQ(back.y, canvas.scaleHeight() - 300);
    EXPECT_EQ(back.fontSize, 14);
    EXPECT_EQ(forward.fontSize, 14);
}

} // namespace
