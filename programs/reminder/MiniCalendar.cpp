/*
 * Draws a month as a small clickable picture on the main window. MiniCalendarCells spreads the
 * days over six weeks, LayOutMiniCalendar turns them into placed texts, DrawMiniCalendar prints
 * these, and ShowMiniCalendar puts the result into the box. A mouse release comes back in twips,
 * may move the shared MiniCalendarDate and leads to a new drawing. Measures and click zones are in
 * twips, so the drawing and the mouse handler have to agree on the box size.
 */
#include "programs/reminder/MiniCalendar.h"

#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/list/MainScreenLayout.h"
#include "shared/library/ProgramSettings.h"

#include <QMouseEvent>

namespace {

constexpr int kBoxWidth = 2000;
constexpr int kBoxHeight = 1700;
constexpr int kColumn = 235;
const long kBoxBackColour = 0xFFFFC0;

constexpr long kCalendarBlue = 0xFF0000;
constexpr long kCalendarRed = 0x0000FF;
const int kMiniCalendarRows[6] = {0, 190, 380, 560, 740, 920};

// The canvas's font set to what the text asks for.
void applyCalendarFont(PrintCanvas& canvas, const CalendarText& text) {
    canvas.setFontName(text.fontName);
    canvas.setFontSize(text.fontSize);
    canvas.setFontBold(text.bold);
    canvas.setForeColor(text.colour);
}

} // namespace

std::array<QString, 42> MiniCalendarCells(int year, int month) {
    std::array<QString, 42> cells;
    const VbDate first = vb::DateSerial(year, month, 1);
    const int days =
        int(vb::DateDiff(QStringLiteral("d"), first, vb::DateAdd(QStringLiteral("m"), 1, first)));
    // Weekday counts Sunday as 1, so a month starting on a Saturday begins in cell 6; with 31 days
    // it ends in cell 36, inside the 42. Cells outside the month stay empty.
    const int start = vb::Weekday(first) - 1;
    for (int day = 1; day <= days; ++day)
        cells[std::size_t(start + day - 1)] = QString::number(day);
    return cells;
}

std::vector<CalendarText> LayOutMiniCalendar(PrintCanvas& canvas, VbDate month, short x) {
    const float left = x + 1500;
    const int year = vb::Year(month);
    const int monthNumber = vb::Month(month);
    std::vector<CalendarText> texts;
    // Sets the font before storing the text, so a height measured right after a call is in the
    // font of the text just added.
    const auto add = [&](CalendarText text) {
        applyCalendarFont(canvas, text);
        texts.push_back(std::move(text));
    };
    const QString arial = QStringLiteral("Arial");
    add({left, 5, vb::MonthName(monthNumber) + QLatin1Char(' ') + QString::number(year), arial, 9,
         true, kCalendarBlue});
    const float letterTop = 5 + canvas.textHeight(texts.back().text);

    static const char* const kLetters[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int column = 0; column < 7; ++column)
        add({left + column * kColumn, letterTop, QLatin1String(kLetters[column]), arial, 8, true,
             kCalendarRed});
    const int letterBottom = int(letterTop + canvas.textHeight(QStringLiteral("S")));

    const VbDate today = vb::Date();
    const bool thisMonth = vb::Year(today) == year && vb::Month(today) == monthNumber;
    const QString todayText = QString::number(vb::Day(today));
    const std::array<QString, 42> cells = MiniCalendarCells(year, monthNumber);
    for (int cell = 0; cell < 42; ++cell) {
        if (cells[std::size_t(cell)].isEmpty())
            continue;
        const bool isToday = thisMonth && cells[std::size_t(cell)] == todayText;
        // Cell 10, for example, is column 3 of the second row: 3 * 235 = 705 to the right of the
        // first column and 190 below the first row.
        add({left + (cell % 7) * kColumn, float(letterBottom + kMiniCalendarRows[cell / 7]),
             cells[std::size_t(cell)], arial, 8, isToday, isToday ? kCalendarBlue : 0});
    }

    // Marlett's "3" and "4" are its back and forward triangles; without that
    // font the same triangles are drawn as characters of their own, each
    // inside its click zone.
    const float arrowsLeft = canvas.scaleWidth() - 600;
    // In a box of 2000 by 1700 the arrows stand at 1400 and 1700 across and 1400 down.
    // picCalendar_MouseUp holds its own figures for them, so move both together.
    const float arrowsTop = canvas.scaleHeight() - 300;
    add({arrowsLeft, arrowsTop, QStringLiteral("\u25C0"), arial, 14, false, 0});
    add({arrowsLeft + 300, arrowsTop, QStringLiteral("\u25B6"), arial, 14, false, 0});
    return texts;
}

void DrawMiniCalendar(PrintCanvas& canvas, VbDate month, short x) {
    for (const CalendarText& text : LayOutMiniCalendar(canvas, month, x)) {
        // The layout pass has left the canvas on the arrows' font, so each text sets its own
        // again.
        applyCalendarFont(canvas, text);
        canvas.setCurrentX(text.x);
        canvas.setCurrentY(text.y);
        canvas.printText(text.text);
    }
    // The box keeps the font the drawing leaves: Arial 14, black.
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.finishPainting();
}

MiniCalendarBox::MiniCalendarBox(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("picCalendar"));
    setToolTip(QStringLiteral(
        "  Click the Right Mouse button for TODAY or double click to display full calendar "));
}

void MiniCalendarBox::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT mouseUp(event->button(), pixelsToTwips(event->position().toPoint().x()),
                   pixelsToTwips(event->position().toPoint().y()));
}

void MiniCalendarBox::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt sends a release both before and after a double click, so mouseUp is emitted on either
    // side of this signal.
    Q_EMIT doubleClicked();
}

// Reminder views: centred under the detail card's text, which sits beside
// the list; other views: at the lower left above the status bar.
void frmMain::ShowMiniCalendar() {
    if (!picCalendar)
        return;
    const QSize size(twipsToPixels(kBoxWidth), twipsToPixels(kBoxHeight));
    MainScreen screen;
    readScreen(screen);
    PlaceMiniCalendar(screen, CurrentCategory);
    picCalendar->setGeometry(twipsRect(screen.picCalendar.left, screen.picCalendar.top,
                                       screen.picCalendar.width, screen.picCalendar.height));

    ImageCanvas canvas;
    canvas.resize(size);
    canvas.setBackground(colorFromVb(kBoxBackColour));
    canvas.clear();
    if (!imgScreen.isNull())
        canvas.paintPicture(imgScreen.toImage(), 0, 0, kBoxWidth, kBoxHeight);
    // 2000 - 3300 is -1300; the layout adds 1500, so the first column stands 200 from the left
    // edge.
    DrawMiniCalendar(canvas, MiniCalendarDate, static_cast<short>(kBoxWidth - 3300));
    picCalendar->setPixmap(QPixmap::fromImage(canvas.image()));
    picCalendar->raise();
}

void frmMain::picCalendar_MouseUp(Qt::MouseButton button, double x, double y) {
    const double w = kBoxWidth;
    // The right button goes to the present month from any place in the box. The zones overlap from
    // 1695 to 1700, where the first test wins and goes back. A click elsewhere keeps the month,
    // and the box is drawn again all the same.
    if (button == Qt::RightButton)
        MiniCalendarDate = vb::Date();
    else if (y >= 1450 && y <= 1900 && x >= w - 600 && x <= w - 300)
        MiniCalendarDate = vb::DateAdd(QStringLiteral("m"), -1, MiniCalendarDate);
    else if (y >= 1450 && y <= 1900 && x >= w - 305 && x <= w)
        MiniCalendarDate = vb::DateAdd(QStringLiteral("m"), 1, MiniCalendarDate);
    ShowMiniCalendar();
}
