#pragma once

// The main window's mini month calendar: a 2000 x 1700 twip picture of the
// month of MiniCalendarDate with today marked, turned with its two arrows.

#include "platform/vb/VbDate.h"

#include <QLabel>

class PrintCanvas;

// Draws the month of `month` on the canvas (in twips): its name and year at
// x + 1500, the weekday letters and day numbers in columns 235 twips apart,
// today in blue bold, and the back and forward arrows 600 twips from the
// right edge and 300 from the bottom.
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
