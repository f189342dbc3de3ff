#include "programs/reminder/frmCalendarSmall.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "programs/reminder/CalendarQueries.h"
#include "programs/reminder/basQueries.h"
#include "shared/dialogs/CalendarGrid.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr long kMarkedBack = 0xFF0000;
constexpr long kMarkedText = 0xFFFFFF;

QPoint at(int xTwips, int yTwips) {
    return {twipsToPixels(xTwips), twipsToPixels(yTwips)};
}

QSize sized(int wTwips, int hTwips) {
    return {twipsToPixels(wTwips), twipsToPixels(hTwips)};
}

VbDate lastOfMonth(VbDate first) {
    return vb::DateAdd(QStringLiteral("d"), -1, vb::DateAdd(QStringLiteral("m"), 1, first));
}

bool sameDay(const QString& a, const QString& b) {
    try {
        return FormatDateText(a, false) == FormatDateText(b, false);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

frmCalendarSmall::frmCalendarSmall(std::function<void()> fillList,
                                   std::function<void(const QString&)> showSelectedDate,
                                   QWidget* parent)
    : QDialog(parent, Qt::Tool), fillList_(std::move(fillList)),
      showSelectedDate_(std::move(showSelectedDate)) {
    setObjectName(QStringLiteral("frmCalendarSmall"));
    setFixedSize(sized(3300, 2310));
    setStyleSheet(QStringLiteral("frmCalendarSmall { background: #C0C0C0; }"));
    grid = new CalendarGrid(240, this);
    grid->move(at(60, 60));
    LBL_Day = grid->LBL_Day;
    LBL_Date = grid->LBL_Date;
    connect(grid, &CalendarGrid::dayClicked, this, &frmCalendarSmall::LBL_Date_Click);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setRange(1, 3077);
    HScroll1->setPageStep(10);
    HScroll1->setGeometry(QRect(at(60, 1770), sized(1785, 255)));
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    HScroll2->setRange(1, 12);
    HScroll2->setPageStep(3);
    HScroll2->setGeometry(QRect(at(60, 2040), sized(1785, 255)));
    auto* yearCaption = new QLabel(QStringLiteral("Year"), this);
    yearCaption->move(at(1900, 1790));
    auto* monthCaption = new QLabel(QStringLiteral("Month"), this);
    monthCaption->move(at(1900, 2060));
    cmdMonth = new QPushButton(QStringLiteral("Month"), this);
    cmdMonth->setToolTip(QStringLiteral(" Display This Month Reminders "));
    cmdMonth->setGeometry(QRect(at(2580, 750), sized(675, 750)));
    Today = new QPushButton(QStringLiteral("Today"), this);
    Today->setToolTip(QStringLiteral(" Display Today's Reminders "));
    Today->setGeometry(QRect(at(2580, 1530), sized(675, 750)));
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmCalendarSmall::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmCalendarSmall::HScroll2_Change);
    connect(cmdMonth, &QPushButton::clicked, this, &frmCalendarSmall::cmdMonth_Click);
    connect(Today, &QPushButton::clicked, this, &frmCalendarSmall::Today_Click);

    // The load: today's month with a one-day period of today.
    Loading = true;
    takeDate(vb::Date());
    PeriodEnd = ShortDateText(ShownDate);
    HScroll1->setValue(ShownYear);
    HScroll2->setValue(ShownMonth);
    DisplayMonth();
    Loading = false;
}

void frmCalendarSmall::takeDate(VbDate date) {
    ShownDate = date.datePart();
    ShownYear = static_cast<short>(vb::Year(date));
    ShownMonth = static_cast<short>(vb::Month(date));
    ShownDay = static_cast<short>(vb::Day(date));
}

void frmCalendarSmall::DefaultDate(QString& dateText) {
    try {
        if (!vb::IsDate(dateText))
            dateText = vb::Format(vb::Date(), ShortDateFormat);
        takeDate(vb::CDate(dateText));
        PeriodEnd = dateText;
        DisplayMonth();
    } catch (const std::exception&) {
        // Ignored, as every error of this call.
    }
}

void frmCalendarSmall::UpdateTitle() {
    const QString month = vb::MonthName(ShownMonth, true);
    const QString day = QString::number(ShownDay);
    const QString year = QString::number(ShownYear);
    if (ShortDateFormat.startsWith(QLatin1Char('d'))) {
        if (sameDay(PeriodStart, PeriodEnd))
            setWindowTitle(QStringLiteral(" %1 %2 %3").arg(day, month, year));
        else
            setWindowTitle(QStringLiteral(" %1 %2").arg(month, year));
    } else {
        setWindowTitle(QStringLiteral(" %1 %2 %3").arg(month, day, year));
    }
}

void frmCalendarSmall::DisplayMonth() {
    FirstCellOffset = grid->showMonth(ShownYear, ShownMonth).lead;
    UpdateTitle();
    PeriodStart = ShortDateText(ShownDate);
    MarkReminderDays();
}

void frmCalendarSmall::MarkReminderDays() {
    grid->paintAllPlain();
    const VbDate today = vb::Date();
    if (ShownYear == vb::Year(today) && ShownMonth == vb::Month(today) &&
        sameDay(PeriodStart, PeriodEnd))
        grid->paintCell(FirstCellOffset + ShownDay - 1, kCalendarSelectedBack, kCalendarPlainBack);

    const QString category = CurrentCategory;
    const bool all = category == QLatin1String("All");
    try {
        const VbDate first = PeriodDate(PeriodStart);
        const VbDate last = PeriodDate(PeriodEnd);
        const QString between =
            QStringLiteral("between ") + JetDate(first) + QStringLiteral(" and ") + JetDate(last);
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        auto mark = [&](const QString& sql) {
            dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot);
            for (; !rs.isEOF(); rs.MoveNext()) {
                const int day = vb::Day(rs[QStringLiteral("DATE")].toDate());
                grid->paintCell(FirstCellOffset + day - 1, kMarkedBack, kMarkedText);
            }
        };
        if (all || category == QLatin1String("A")) {
            AppointmentsSQL =
                QStringLiteral("select * from APPOINTMENTS where [DATE] ") + between +
                QStringLiteral(" ORDER BY [DATE],JETDATE([APPTIME]),[APPOINTMENT] DESC");
            mark(AppointmentsSQL);
        }
        if (all || category == QLatin1String("B")) {
            BillsSQL = QStringLiteral("select * from BILLS where [DATE] ") + between +
                       QStringLiteral(" ORDER BY DAY([DATE]),[BILL] DESC");
            mark(BillsSQL);
        }
        if (all || category == QLatin1String("E")) {
            EventsSQL = QStringLiteral("select * from EVENTS where [DATE] ") + between +
                        YearlyEventClauses(JetDate(first), ShownYear, ShownYear, between) +
                        QStringLiteral(" ORDER BY DAY([DATE]),[Subject],[Event]");
            mark(EventsSQL);
        }
    } catch (const std::exception&) {
        // The grid keeps its numbers without marks.
    }
    fillList_();
}

void frmCalendarSmall::ShowSelectedDay() {
    PeriodStart = ShortDateText(ShownDate);
    BuildDayQueries(QString());
    showSelectedDate_(PeriodStart);
    fillList_();
}

void frmCalendarSmall::showMonthOfBars() {
    ShownDay = 1;
    const VbDate first = vb::DateSerial(ShownYear, ShownMonth, 1);
    ShownDate = first;
    PeriodStart = ShortDateText(first);
    PeriodEnd = ShortDateText(lastOfMonth(first));
    BuildPeriodQueries();
    DisplayMonth();
}

void frmCalendarSmall::HScroll1_Change() {
    if (Loading)
        return;
    ShownYear = static_cast<short>(HScroll1->value());
    showMonthOfBars();
}

void frmCalendarSmall::HScroll2_Change() {
    if (Loading)
        return;
    ShownMonth = static_cast<short>(HScroll2->value());
    showMonthOfBars();
}

void frmCalendarSmall::LBL_Date_Click(int index) {
    const int day = grid->selectDay(index);
    if (day == 0)
        return;
    ShownDay = static_cast<short>(day);
    ShownDate = vb::DateSerial(ShownYear, ShownMonth, ShownDay);
    PeriodStart = ShortDateText(ShownDate);
    UpdateTitle();
    ShowSelectedDay();
}

void frmCalendarSmall::Today_Click() {
    Loading = true;
    takeDate(vb::Date());
    PeriodStart = ShortDateText(ShownDate);
    PeriodEnd = PeriodStart;
    HScroll1->setValue(ShownYear);
    HScroll2->setValue(ShownMonth);
    DisplayMonth();
    Loading = false;
}

// The current month is shown again even when the month bar already stands
// at its number, in this or another year.
void frmCalendarSmall::cmdMonth_Click() {
    const VbDate today = vb::Date();
    ShownYear = static_cast<short>(vb::Year(today));
    ShownMonth = static_cast<short>(vb::Month(today));
    Loading = true;
    HScroll1->setValue(ShownYear);
    HScroll2->setValue(ShownMonth);
    Loading = false;
    showMonthOfBars();
}

// The background panel: a click on it closes the window. A press that a
// day label or caption passed on comes from a child and never counts.
bool frmCalendarSmall::onBackground(const QMouseEvent* event) const {
    const QPoint at = event->position().toPoint();
    return rect().contains(at) && childAt(at) == nullptr;
}

void frmCalendarSmall::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    pressedOnBackground_ = event->button() == Qt::LeftButton && onBackground(event);
}

void frmCalendarSmall::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    const bool click =
        pressedOnBackground_ && event->button() == Qt::LeftButton && onBackground(event);
    pressedOnBackground_ = false;
    if (click)
        close();
}
