// The month panel of the main window: the month with its day pictures and
// the list of a clicked day's reminders.

#include "programs/reminder/MonthPanel.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// The draw functions below use fixed coordinates inside this 24 x 18 box, so another size means
// redrawing all four of them.
constexpr QSize kKindSize(24, 18);

void drawAppointment(QPainter& p) {
    p.setBrush(QColor(0x1E, 0x5A, 0xC8));
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(QRectF(3.5, 0.5, 17, 17));
    p.drawLine(QPointF(12, 9), QPointF(12, 3.5));
    p.drawLine(QPointF(12, 9), QPointF(16, 11));
}

void drawBill(QPainter& p) {
    p.setBrush(QColor(0x3C, 0xA0, 0x46));
    p.setPen(QPen(QColor(0x1E, 0x64, 0x28), 1));
    p.drawRect(QRectF(0.5, 3.5, 23, 11));
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    // Sized in pixels rather than points, so the sign fits its 12 pixel high box whatever the
    // screen resolution.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 3, 24, 12), Qt::AlignCenter, QStringLiteral("$"));
}

void drawBirthday(QPainter& p) {
    p.setPen(QPen(QColor(0x8C, 0x3C, 0x64), 1));
    p.setBrush(QColor(0xF0, 0x8C, 0xBE));
    p.drawRect(QRectF(3.5, 8.5, 17, 9));
    p.setBrush(QColor(0xFF, 0xE6, 0x8C));
    p.drawRect(QRectF(3.5, 11.5, 17, 2));
    for (double x : {7.0, 12.0, 17.0}) {
        // Set again for every candle, because the flame of the one before leaves the painter
        // without a pen and the stick would not be drawn.
        p.setPen(QPen(QColor(0x28, 0x50, 0xB4), 1.5));
        p.drawLine(QPointF(x, 8), QPointF(x, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x8C, 0x00));
        p.drawEllipse(QPointF(x, 2.5), 1.2, 1.6);
    }
}

void drawOther(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xF5, 0xF5, 0xF0));
    p.drawRect(QRectF(2.5, 0.5, 19, 17));
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRect(QRectF(5, 3, 14, 3));
    for (double y : {9.0, 12.0, 15.0})
        p.drawLine(QPointF(5, y), QPointF(19, y));
}

} // namespace

// Any character other than '1', '2' or '3' gets the note sheet of drawOther, so an unknown kind
// still leaves a visible picture.
QImage KindPicture(QChar kind) {
    QImage image(kKindSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill they would show around the
    // drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind.unicode()) {
    case '1':
        drawAppointment(painter);
        break;
    case '2':
        drawBill(painter);
        break;
    case '3':
        drawBirthday(painter);
        break;
    default:
        drawOther(painter);
        break;
    }
    return image;
}

QImage DayPicture(const DayMark& mark) {
    // Without this test an empty mark would ask for a width of 24 * 0 + 2 * -1 = -2. The null
    // image is what paintCell checks for.
    if (mark.isEmpty())
        return {};
    // The pictures stand 2 pixels apart with no gap at the end: three kinds give 24 * 3 + 2 * 2 =
    // 76 pixels, drawn from x = 0, 26 and 52.
    QImage image(kKindSize.width() * mark.size() + 2 * (mark.size() - 1), kKindSize.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int i = 0; i < mark.size(); ++i)
        painter.drawImage(i * (kKindSize.width() + 2), 0, KindPicture(mark[i]));
    return image;
}

// Qt counts Monday 1 to Sunday 7, so only 0 needs its own case. The double remainder brings any
// number into 0 to 6 first: 8 becomes 1 (Monday), -1 becomes 6 (Saturday).
Qt::DayOfWeek FirstDayOfWeek(short weekStartDay) {
    const int day = ((weekStartDay % 7) + 7) % 7;
    return day == 0 ? Qt::Sunday : static_cast<Qt::DayOfWeek>(day);
}

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setDateRange(QDate(1000, 1, 1), QDate(2999, 12, 31));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(true);
}

// Replaces all marks at once, so nothing of the previous month stays. The keys carry no month, so
// the marks must be set again whenever the page changes.
void MonthCalendar::setMarks(std::map<int, DayMark> marks) {
    marks_ = std::move(marks);
    updateCells();
}

// Looks the day up without inserting it; a day with no entry gives an empty mark, for which
// DayPicture returns a null image.
DayMark MonthCalendar::mark(int day) const {
    const auto found = marks_.find(day);
    return found == marks_.end() ? DayMark() : found->second;
}

void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    // The grid also shows days of the neighbouring months. As the marks are keyed by day number
    // alone, the 30th of the month before would otherwise get the pictures of this month's 30th.
    if (date.month() != monthShown() || date.year() != yearShown())
        return;
    const QImage picture = DayPicture(mark(date.day()));
    if (picture.isNull())
        return;
    // Under the day number, scaled down when the cell is small.
    const QRect area = rect.adjusted(2, rect.height() / 2, -2, -2);
    // Shrinks but never enlarges. A 60 x 60 cell leaves an area of 56 x 28: a 76 x 18 picture
    // becomes 56 x 13, while a single 24 x 18 one would grow to 37 x 28 and is held at its own
    // size.
    const QSize size =
        picture.size().scaled(area.size(), Qt::KeepAspectRatio).boundedTo(picture.size());
    const QRect target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                       size.width(), size.height());
    // Saved and restored so that the render hint does not carry over into whatever is painted next
    // with this painter.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture);
    painter->restore();
}

// Works as a switch: a call while the panel is open closes it and does nothing else.
void frmMain::ShowMonthPanel() {
    if (!panCalendar->isHidden()) {
        HideMonthPanel();
        return;
    }
    placeCalendarViews();
    panCalendar->show();
    panCalendar->raise();
    SSMonth1->setFirstDayOfWeek(FirstDayOfWeek(WeekStartDay));
    SSMonth1->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    cmdCloseCal->show();
    cmdCloseCal->raise();

    // The month on view is the period on view, named so in the period label
    // and the status line, and it stays so when the panel closes.
    SelectViewPeriod(QStringLiteral("This Month"));
    const VbDate today = vb::Date();
    const VbDate first = vb::DateSerial(vb::Year(today), vb::Month(today), 1);
    {
        // Setting the page reports a month change; the marking follows once.
        const QSignalBlocker block(SSMonth1);
        SSMonth1->setSelectedDate(first.date());
        SSMonth1->setCurrentPage(first.date().year(), first.date().month());
    }
    // Has to follow both show() and the page change: MarkMonthDays returns at once while the panel
    // is hidden, and it takes the month from the page shown.
    MarkMonthDays();
}

// The panel covers the record list and the day's list the detail card,
// wherever the window's layout puts them.
void frmMain::placeCalendarViews() {
    // The list and the card may sit inside other widgets, so their corners are translated into the
    // central widget's coordinates before the panel and the day's list are laid over them.
    panCalendar->setGeometry(QRect(lv->mapTo(centralWidget(), QPoint(0, 0)), lv->size()));
    SSMonth1->setGeometry(panCalendar->rect());
    cmdCloseCal->move(panCalendar->width() - cmdCloseCal->width(), 0);
    rtbCalendar->setGeometry(
        QRect(picDetails->mapTo(centralWidget(), QPoint(0, 0)), picDetails->size()));
}

// The pointer tests allow a call while the widgets do not exist. The day's list goes with the
// panel, since it covers the detail card.
void frmMain::HideMonthPanel() {
    if (panCalendar)
        panCalendar->hide();
    if (rtbCalendar)
        rtbCalendar->hide();
}

void frmMain::cmdCloseCal_Click() {
    cmdCloseCal->hide();
    HideMonthPanel();
}

// The month bar of the calendar moved: the boxes follow it, the period stays.
void frmMain::SSMonth1_MonthChange(int year, int month) {
    // Filling the boxes would otherwise emit their change signals, as if the user had chosen a
    // period there.
    const QSignalBlocker blockYear(cboYear);
    const QSignalBlocker blockMonth(cboMonth);
    cboMonth->setCurrentText(vb::MonthName(month));
    cboYear->setCurrentText(QString::number(year));
    MarkMonthDays();
}

// A period chosen while the panel shows moves the panel to its month.
void frmMain::ShowPeriodInMonthPanel(VbDate date) {
    if (!panCalendar || panCalendar->isHidden())
        return;
    {
        // Keeps the page change from being reported, so the month is marked once, by the call
        // below, and the database is not read twice.
        const QSignalBlocker block(SSMonth1);
        SSMonth1->setSelectedDate(date.date());
        SSMonth1->setCurrentPage(vb::Year(date), vb::Month(date));
    }
    MarkMonthDays();
}

// Marks the days of the month the panel shows; nothing while it is closed.
void frmMain::MarkMonthDays() {
    if (!panCalendar || panCalendar->isHidden())
        return;
    const VbDate first = vb::DateSerial(SSMonth1->yearShown(), SSMonth1->monthShown(), 1);
    // One month on and one day back finds the last day without a table of month lengths: 1
    // February 2024 goes to 1 March and back to 29 February.
    const VbDate last =
        vb::DateAdd(QStringLiteral("d"), -1, vb::DateAdd(QStringLiteral("m"), 1, first));
    // The shared period becomes the whole month shown, as short date texts. It is set before the
    // read, so it changes even when the database cannot be opened.
    PeriodStart = ShortDateText(first);
    PeriodEnd = ShortDateText(last);
    // Declared outside the try so that a failed read passes on an empty map, which clears the
    // pictures of the month shown before.
    std::map<int, DayMark> marks;
    try {
        marks = ReadMonthMarks(dao::DBEngine::OpenDatabase(DataPath), first, last);
    } catch (const std::exception&) {
        // A database that cannot be read leaves the month without pictures.
    }
    SSMonth1->setMarks(std::move(marks));
    // Handles the waiting events now, so the repaint asked for by setMarks need not wait for the
    // caller to finish. Other queued events run here too, and their handlers may change the
    // window's state.
    QCoreApplication::processEvents();
}

// Empties and hides the old list first, so a failure cannot leave another day's reminders on view.
// A text that is no date, a failed read and a day without reminders all end the same way, with no
// lines and the idle card.
void frmMain::ShowDayReminders(const QString& dateText) {
    rtbCalendar->hide();
    rtbCalendar->clear();
    placeCalendarViews();
    std::vector<ReminderLine> lines;
    if (const auto day = vb::ParseDate(dateText)) {
        try {
            const VbDate first = vb::DateSerial(vb::Year(*day), vb::Month(*day), 1);
            lines = ReadDayReminders(dao::DBEngine::OpenDatabase(DataPath), day->datePart(), first);
        } catch (const std::exception&) {
            // Nothing listed: the card shows the idle text below.
        }
    }
    if (lines.empty()) {
        ShowMonthViewCard();
        return;
    }
    QTextCursor cursor(rtbCalendar->document());
    for (const ReminderLine& line : lines) {
        QTextCharFormat format;
        // Each line is inserted with its own format, so a heading's red does not run on into the
        // lines after it.
        format.setForeground(line.heading ? Qt::red : Qt::black);
        cursor.insertText(line.text + QLatin1Char('\n'), format);
    }
    rtbCalendar->show();
    rtbCalendar->raise();
}
