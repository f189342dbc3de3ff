#pragma once

// The main window's mini month calendar: a 2000 x 1700 twip picture of the
// month of MiniCalendarDate with today marked, turned with its two arrows.

#include "platform/vb/VbDate.h"

#include <QLabel>

#include <array>
#include <vector>

class PrintCanvas;

// The 42 day texts of the month's six weeks, Sunday first: the days 1 to n
// from the first day's weekday on, the other cells empty.
std::array<QString, 42> MiniCalendarCells(int year, int month);

// One text of the calendar as it is printed: its top left in twips, font and colour.
struct CalendarText {
    float x = 0;
    float y = 0;
    QString text;
    QString fontName;
    float fontSize = 0;
    bool bold = false;
    long colour = 0; // &HBBGGRR
};

// What DrawMiniCalendar prints for the month of `month`, in order: the
// month's name and year at (x + 1500, 5), the weekday letters and the day
// numbers in columns 235 twips apart (the rows 0, 190, 380, 560, 740 and 920
// below the letters), today in blue bold, and the back and forward arrows at
// 600 and 300 twips from the right edge, 300 from the bottom.
std::vector<CalendarText> LayOutMiniCalendar(PrintCanvas& canvas, VbDate month, short x);
void DrawMiniCalendar(PrintCanvas& canvas, VbDate month, short x);

// The picture box: reports its mouse in twips inside the box.
class MiniCalendarBox : public QLabel {
    Q_OBJECT
public:
    explicit MiniCalendarBox(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseUp(Qt::MouseButton button, double x, double y);
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
