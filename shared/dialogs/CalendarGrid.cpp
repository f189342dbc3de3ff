/*
 * Builds and repaints a fixed grid of labels and turns mouse events on them into signals carrying
 * a slot index from 0 to 41. showMonth fills the slots and records the weekday offset that
 * dayLabel works from, so it has to run before dayLabel is asked for a day. A click only emits
 * dayClicked; the highlight moves when selectDay is called with that index.
 */
#include "shared/dialogs/CalendarGrid.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

constexpr int kColumnStep = 360;
constexpr int kRowStep = 240;
constexpr int kCellWidth = 345;
constexpr int kCellHeight = 225;

} // namespace

CalendarGrid::CalendarGrid(int firstRowTop, QWidget* parent) : QWidget(parent) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    for (int column = 0; column < 7; ++column) {
        LBL_Day[column] = new QLabel(QLatin1String(kDays[column]), this);
        LBL_Day[column]->setFont(small);
        LBL_Day[column]->setAlignment(Qt::AlignCenter);
        placeInTwips(LBL_Day[column], kColumnStep * column, 0, kCellWidth, kCellHeight);
    }
    for (int i = 0; i < 42; ++i) {
        LBL_Date[i] = new QLabel(this);
        LBL_Date[i]->setAlignment(Qt::AlignCenter);
        // Without this a label would not fill its background, and the back colour set by paintCell
        // would not show.
        LBL_Date[i]->setAutoFillBackground(true);
        // Slot 17 lands in column 3 of week row 2, counting both from 0.
        placeInTwips(LBL_Date[i], kColumnStep * (i % 7), firstRowTop + kRowStep * (i / 7),
                     kCellWidth, kCellHeight);
        LBL_Date[i]->installEventFilter(this);
    }
    resize(twipsToPixels(6 * kColumnStep + kCellWidth),
           twipsToPixels(firstRowTop + 5 * kRowStep + kCellHeight));
}

CalendarMonthDays CalendarGrid::showMonth(int year, int month) {
    const CalendarMonthDays days = CalendarDays(year, month);
    lead_ = days.lead;
    for (int i = 0; i < 42; ++i)
        LBL_Date[i]->setText(days.slots[static_cast<size_t>(i)]);
    // Also drops the highlight left by an earlier selectDay.
    paintAllPlain();
    return days;
}

void CalendarGrid::paintCell(int index, long back, long fore) {
    QPalette palette = LBL_Date[index]->palette();
    palette.setColor(QPalette::Window, colorFromVb(back));
    palette.setColor(QPalette::WindowText, colorFromVb(fore));
    LBL_Date[index]->setPalette(palette);
}

void CalendarGrid::paintAllPlain() {
    for (int i = 0; i < 42; ++i)
        paintCell(i, kCalendarPlainBack, 0);
}

int CalendarGrid::selectDay(int index) {
    if (index < 0 || index >= 42 || LBL_Date[index]->text().isEmpty())
        return 0;
    paintAllPlain();
    paintCell(index, kCalendarSelectedBack,
              vbFromColor(QApplication::palette().color(QPalette::Button)));
    return LBL_Date[index]->text().toInt();
}

QLabel* CalendarGrid::dayLabel(int day) const {
    // With the 1st on a Tuesday lead_ is 2, so day 1 is slot 2. The day must lie within the month
    // shown.
    return LBL_Date[static_cast<size_t>(lead_ + day - 1)];
}

bool CalendarGrid::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::Enter)
        for (int i = 0; i < 42; ++i)
            if (watched == LBL_Date[i]) {
                if (type == QEvent::Enter) {
                    Q_EMIT dayEntered(i);
                    // Enter goes on to the base filter, while the release of a mouse button is
                    // consumed below.
                    break;
                }
                Q_EMIT dayClicked(i);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}
