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

void printAt(PrintCanvas& canvas, float x, float y, const QString& text) {
    canvas.setCurrentX(x);
    canvas.setCurrentY(y);
    canvas.printText(text);
}

} // namespace

void DrawMiniCalendar(PrintCanvas& canvas, VbDate month, short x) {
    const int left = x + 1500;
    const int year = vb::Year(month);
    const int monthNumber = vb::Month(month);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(9);
    canvas.setFontBold(true);
    canvas.setForeColor(0xFF0000); // blue
    printAt(canvas, left, 5, vb::MonthName(monthNumber) + QLatin1Char(' ') + QString::number(year));
    float y = 5 + canvas.textHeight(QStringLiteral("M"));

    canvas.setFontSize(8);
    canvas.setFontBold(false);
    canvas.setForeColor(0x0000FF); // red
    static const char* const kLetters[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int column = 0; column < 7; ++column)
        printAt(canvas, left + column * kColumn, y, QLatin1String(kLetters[column]));
    y += canvas.textHeight(QStringLiteral("M"));

    const VbDate first = vb::DateSerial(year, monthNumber, 1);
    const int days =
        vb::Day(vb::DateAdd(QStringLiteral("d"), -1, vb::DateAdd(QStringLiteral("m"), 1, first)));
    const VbDate today = vb::Date();
    const float rowHeight = canvas.textHeight(QStringLiteral("8"));
    int column = vb::Weekday(first) - 1;
    for (int day = 1; day <= days; ++day) {
        const bool isToday =
            vb::Year(today) == year && vb::Month(today) == monthNumber && vb::Day(today) == day;
        canvas.setFontBold(isToday);
        canvas.setForeColor(isToday ? 0xFF0000 : 0);
        printAt(canvas, left + column * kColumn, y, QString::number(day));
        if (++column == 7) {
            column = 0;
            y += rowHeight;
        }
    }

    // The arrows (Marlett's "3" and "4" where that font exists).
    canvas.setFontBold(true);
    canvas.setForeColor(0);
    canvas.setFontSize(10);
    const float arrowsTop = canvas.scaleHeight() - 300;
    const float arrowsLeft = canvas.scaleWidth() - 600;
    printAt(canvas, arrowsLeft + 30, arrowsTop, QStringLiteral("\u25C0"));
    printAt(canvas, arrowsLeft + 330, arrowsTop, QStringLiteral("\u25B6"));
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
    DrawMiniCalendar(canvas, MiniCalendarDate, static_cast<short>(kBoxWidth - 3300));
    picCalendar->setPixmap(QPixmap::fromImage(canvas.image()));
    picCalendar->raise();
}

void frmMain::picCalendar_MouseUp(Qt::MouseButton button, double x, double y) {
    const double w = kBoxWidth;
    if (button == Qt::RightButton)
        MiniCalendarDate = vb::Date();
    else if (y >= 1450 && y <= 1900 && x >= w - 600 && x <= w - 300)
        MiniCalendarDate = vb::DateAdd(QStringLiteral("m"), -1, MiniCalendarDate);
    else if (y >= 1450 && y <= 1900 && x >= w - 305 && x <= w)
        MiniCalendarDate = vb::DateAdd(QStringLiteral("m"), 1, MiniCalendarDate);
    ShowMiniCalendar();
}
