/*
 * Shows a month calendar over the note and, when the mouse enters the "?" label, a window listing
 * that month's reminders from the hub's database. SelectedYear, SelectedMonth, SelectedDay and
 * SelectedDate hold the choice; the scroll bars, the Today button and clicks on a day change them
 * and then refresh the grid or just the title. WriteMonthReminders stands apart from the window
 * and fills whatever document it is given. InfoWindowShown ties the two windows together: it
 * prevents a second filling and makes KeepOnScreen place the list along with the calendar.
 */
#include "programs/stickynote/frmStickyCal.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmSticky.h"
#include "programs/stickynote/frmStickyInfo.h"
#include "shared/dialogs/CalendarGrid.h"
#include "shared/library/DateTexts.h"
#include "shared/library/Settings.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr long kMarkedBack = 0;        // black
constexpr long kMarkedText = 0x80FFFF; // light yellow

QString todayText() {
    return vb::Format(vb::Date(), ShortDateFormat);
}

QTextCharFormat listFormat(double points, bool bold, long colour) {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(colorFromVb(colour));
    return format;
}

// A run of the list: a centred bold heading, then the rows of the query.
void writeSection(QTextCursor& cursor, const QString& heading, long colour, const dao::Database& db,
                  const QString& sql, const dao::Params& params,
                  const std::function<QString(const dao::Recordset&)>& line) {
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, listFormat(10, true, colour));
    cursor.insertText(heading);
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    // A query without rows leaves the heading standing alone.
    for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params); !rs.isEOF();
         rs.MoveNext()) {
        // The block is opened before its text, so every row starts a paragraph and no empty one is
        // left at the end.
        cursor.insertBlock(left, listFormat(10, false, 0));
        cursor.insertText(line(rs));
    }
}

QString dateText(const dao::Recordset& rs) {
    return vb::Format(rs[QStringLiteral("DATE")].toDate(), ShortDateFormat);
}

} // namespace

// Clears the document and writes a title and three sections. An exception from the database leaves
// it partly written, so a caller has to replace the text, as FillMonthReminders does.
void WriteMonthReminders(const QString& databasePath, int year, int month, QTextDocument& list) {
    const VbDate first = vb::DateSerial(year, month, 1);
    // Day 0 of the next month is the last day of this one: for February 2024, DateSerial(2024, 3,
    // 0) is 29 February. December works too, as month 13 runs on into the next year.
    const VbDate last = vb::DateSerial(year, month + 1, 0);
    list.clear();
    QTextCursor cursor(&list);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText(vb::MonthName(month) + u' ' + QString::number(year), listFormat(12, true, 0));
    // Opened shared and read only, so that looking at the list neither locks out the hub nor
    // changes its data.
    const dao::Database db = dao::DBEngine::OpenDatabase(databasePath, false, true);
    const dao::Params month_{dao::Value(first), dao::Value(last)};
    writeSection(cursor, QStringLiteral("APPOINTMENTS"), 255, db,
                 QStringLiteral("select * from APPOINTMENTS where [DATE] between ? and ? "
                                "ORDER BY [DATE],[APPTIME],[APPOINTMENT] DESC"),
                 month_, [](const dao::Recordset& rs) -> QString {
                     return dateText(rs) + u'\t' + rs[QStringLiteral("APPTIME")].toString() +
                            QStringLiteral(" - ") + rs[QStringLiteral("APPOINTMENT")].toString();
                 });
    writeSection(cursor, QStringLiteral("BILLS"), 0xFF0000, db,
                 QStringLiteral("select * from BILLS where [DATE] between ? and ? "
                                "ORDER BY [DATE],[BILL] DESC"),
                 month_, [](const dao::Recordset& rs) -> QString {
                     return dateText(rs) + u'\t' + rs[QStringLiteral("BILL")].toString();
                 });
    // An earlier anniversary, birthday or yearly event whose day falls in
    // the month on view, with the month's own events.
    const QString inYear = QStringLiteral(
        " OR [DATE]<? AND %1 AND DATESERIAL(?,MONTH([DATE]),DAY([DATE])) between ? and ?");
    // AND binds tighter than OR in SQL, so each copy of inYear is a condition of its own. A
    // birthday stored as 12 May 1980 is found on viewing May 2006, because its day in 2006 falls
    // between the 1st and the 31st.
    const dao::Value y(year);
    // The values follow the question marks in order: two for the month, then first, year, first
    // and last for each of the three copies of inYear, 14 in all. Another copy needs four more.
    const dao::Params events{dao::Value(first), dao::Value(last), dao::Value(first), y,
                             dao::Value(first), dao::Value(last), dao::Value(first), y,
                             dao::Value(first), dao::Value(last), dao::Value(first), y,
                             dao::Value(first), dao::Value(last)};
    writeSection(cursor, QStringLiteral("EVENTS"), 0xFF00FF, db,
                 QStringLiteral("select * from EVENTS where [DATE] between ? and ?") +
                     inYear.arg(QStringLiteral("[SUBJECT]='ANNIVERSARY'")) +
                     inYear.arg(QStringLiteral("[SUBJECT]='BIRTHDAY'")) +
                     inYear.arg(QStringLiteral("[RECURRING]=True")) +
                     QStringLiteral(" ORDER BY [Date],[Subject],[Event]"),
                 events, [](const dao::Recordset& rs) -> QString {
                     // The date shown is the stored one, so a yearly event appears with its
                     // original year and not the year on view.
                     return dateText(rs) + u'\t' + rs[QStringLiteral("SUBJECT")].toString() +
                            QStringLiteral("  ") + rs[QStringLiteral("EVENT")].toString();
                 });
}

frmStickyCal::frmStickyCal(frmSticky& note)
    : QDialog(&note,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Pic(new CalendarGrid(180, this)), HScroll1(new QScrollBar(Qt::Horizontal, this)),
      HScroll2(new QScrollBar(Qt::Horizontal, this)),
      Today(new QPushButton(QStringLiteral("Today"), this)),
      lblInfo(new QLabel(QStringLiteral("?"), this)), Image1(ProductLogo(this, 10)), note_(note) {
    setObjectName(QStringLiteral("frmStickyCal"));
    // The size is fixed, so the layout in the constructor is done once and not repeated in
    // resizeEvent.
    setFixedSize(twipsToPixels(3495), twipsToPixels(2265));
    Pic->setAutoFillBackground(true);
    QPalette grey = Pic->palette();
    grey.setColor(QPalette::Window, colorFromVb(0xE0E0E0));
    Pic->setPalette(grey);
    placeInTwips(Pic, 0, 0, 2580, 1680);
    // Years before 100 are no dates the database layer can hold.
    HScroll1->setRange(100, 3077);
    HScroll1->setPageStep(10);
    placeInTwips(HScroll1, 60, 1740, 2040, 225);
    HScroll2->setRange(1, 12);
    HScroll2->setPageStep(3);
    placeInTwips(HScroll2, 60, 1995, 2040, 225);
    // The captions right of their bars point at them.
    auto* yearCaption = new QLabel(QStringLiteral("Year"), this);
    yearCaption->setObjectName(QStringLiteral("Label1"));
    yearCaption->setToolTip(QStringLiteral(" <- Click Scroll Bar to change the Year "));
    placeInTwips(yearCaption, 2160, 1740, 480, 225);
    auto* monthCaption = new QLabel(QStringLiteral("Month"), this);
    monthCaption->setObjectName(QStringLiteral("Label2"));
    monthCaption->setToolTip(QStringLiteral(" <- Click the Scroll bar to change the Month "));
    placeInTwips(monthCaption, 2160, 1995, 480, 225);
    Today->setToolTip(QStringLiteral(" Todays Date "));
    placeInTwips(Today, 2640, 1290, 795, 375);
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(24);
    big.setBold(true);
    lblInfo->setFont(big);
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setToolTip(QStringLiteral(" This Month's Reminders "));
    placeInTwips(lblInfo, 2640, 60, 795, 690);
    lblInfo->installEventFilter(this);
    placeInTwips(Image1, 2640, 1740, 795, 480);

    // Connected only after the ranges are set: setRange moves a bar from 0 to its minimum, which
    // would otherwise call the handlers before a date is chosen.
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmStickyCal::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmStickyCal::HScroll2_Change);
    connect(Today, &QPushButton::clicked, this, &frmStickyCal::Today_Click);
    connect(Pic, &CalendarGrid::dayClicked, this, &frmStickyCal::LBL_Date_Click);
    connect(Pic, &CalendarGrid::dayEntered, this, [] { CloseStickyInfo(); });
    Timer1.setInterval(250);
    connect(&Timer1, &QTimer::timeout, this, &frmStickyCal::KeepOnScreen);

    QString today = todayText();
    // DefaultDate takes its text by reference and may replace it, hence the named variable here
    // and in Today_Click.
    DefaultDate(today);
    HubPresent = QFileInfo(programFile(QStringLiteral("VelmoReminderPro"))).isFile();
    // Read only: a missing database is no reason to change the hub's setting.
    MainDatabasePath = ReadIniValue(programFile(QStringLiteral("ZQM.ini")),
                                    QStringLiteral("Settings"), QStringLiteral("DataPath"), {});
    // Without a usable path in the settings the database in the program folder is taken, whether
    // or not it exists; a failure to open it shows in the reminder window.
    if (vb::Trim(MainDatabasePath).isEmpty() || !QFileInfo(MainDatabasePath).isFile())
        MainDatabasePath = programFile(QStringLiteral("VELMO.MDB"));
    lblInfo->setVisible(HubPresent);
    Timer1.start();
}

// Selects the given date and shows its month. Text that is no date is replaced by today's, in the
// caller's variable as well.
void frmStickyCal::DefaultDate(QString& sDate) {
    if (!vb::IsDate(sDate))
        sDate = todayText();
    try {
        SelectedDate = vb::CDate(sDate);
        SelectedYear = static_cast<short>(vb::Year(SelectedDate));
        SelectedMonth = static_cast<short>(vb::Month(SelectedDate));
        SelectedDay = static_cast<short>(vb::Day(SelectedDate));
    } catch (const std::exception&) {
        // An unreadable date leaves the month on view.
    }
    DisplayMonth();
    // setValue calls the change handlers at once. Without the flag they would run
    // showFirstOfMonth, and a selected 17 May would turn into 1 May.
    UpdatingScrollBars = true;
    HScroll1->setValue(SelectedYear);
    HScroll2->setValue(SelectedMonth);
    UpdatingScrollBars = false;
}

void frmStickyCal::UpdateTitle() {
    const QString month = vb::MonthName(SelectedMonth);
    const QString day = QString::number(SelectedDay);
    const QString year = QString::number(SelectedYear);
    // The title follows the order of the short date: a format starting with d gives " 5 May 2006",
    // another one " May 5 2006".
    if (ShortDateFormat.startsWith(QLatin1Char('d')))
        setWindowTitle(QStringLiteral(" %1 %2 %3").arg(day, month, year));
    else
        setWindowTitle(QStringLiteral(" %1 %2 %3").arg(month, day, year));
}

void frmStickyCal::DisplayMonth() {
    // The grid is filled first, because the marking below looks up the label of a day in the month
    // now shown.
    DaysInMonth = Pic->showMonth(SelectedYear, SelectedMonth).days;
    const VbDate today = vb::Date();
    const bool todaysMonth = SelectedYear == vb::Year(today) && SelectedMonth == vb::Month(today);
    const bool selectedMonth =
        SelectedYear == vb::Year(SelectedDate) && SelectedMonth == vb::Month(SelectedDate);
    if (SelectedDay >= 1 && SelectedDay <= DaysInMonth && (todaysMonth || selectedMonth)) {
        const QLabel* marked = Pic->dayLabel(SelectedDay);
        // paintCell wants the index of the cell, not the day, so the 42 cells, six weeks of seven,
        // are searched for the day's label.
        for (int i = 0; i < 42; ++i)
            if (Pic->LBL_Date[i] == marked)
                Pic->paintCell(i, kMarkedBack, kMarkedText);
    }
    UpdateTitle();
}

// The day goes back to 1 because the old one may not exist in the new month, such as the 31st on
// moving from January to February.
void frmStickyCal::showFirstOfMonth() {
    SelectedDay = 1;
    SelectedDate = vb::DateSerial(SelectedYear, SelectedMonth, 1);
    DisplayMonth();
}

void frmStickyCal::HScroll1_Change() {
    // Set while DefaultDate moves the bars itself; the date is then already chosen and must not be
    // reset.
    if (UpdatingScrollBars)
        return;
    SelectedYear = static_cast<short>(HScroll1->value());
    showFirstOfMonth();
}

void frmStickyCal::HScroll2_Change() {
    if (UpdatingScrollBars)
        return;
    SelectedMonth = static_cast<short>(HScroll2->value());
    showFirstOfMonth();
}

void frmStickyCal::Today_Click() {
    QString today = todayText();
    DefaultDate(today);
}

void frmStickyCal::LBL_Date_Click(int index) {
    const int day = Pic->selectDay(index);
    // Zero means that the clicked cell gave no day, so the selection stays as it was.
    if (day == 0)
        return;
    SelectedDay = static_cast<short>(day);
    SelectedDate = vb::DateSerial(SelectedYear, SelectedMonth, SelectedDay);
    // The month has not changed, so the title is enough and the grid is not filled again.
    UpdateTitle();
}

// Called when the mouse enters the label. While the list is open it is not read from the database
// again.
void frmStickyCal::lblInfo_MouseMove() {
    if (HubPresent && !InfoWindowShown)
        FillMonthReminders();
}

void frmStickyCal::FillMonthReminders() {
    frmStickyInfo& info = StickyInfo();
    try {
        WriteMonthReminders(MainDatabasePath, SelectedYear, SelectedMonth,
                            *info.rtbInfo->document());
    } catch (const std::exception& error) {
        // Replaces whatever part of the list was written before the error, so that an incomplete
        // list does not pass for the whole month.
        info.rtbInfo->setPlainText(QStringLiteral("The reminders cannot be read: ") +
                                   QString::fromUtf8(error.what()));
    }
    // Set on failure too, since the window then shows the message; KeepOnScreen needs the flag to
    // move the window with the calendar.
    InfoWindowShown = true;
    info.rtbInfo->moveCursor(QTextCursor::Start);
    // QRect::bottom() is the last row inside the frame, so 1 more puts the list directly below the
    // calendar.
    info.move(frameGeometry().left(), frameGeometry().bottom() + 1);
    info.show();
}

// Called every 250 ms by Timer1, which keeps running while the calendar is hidden; the first test
// then ends the call.
void frmStickyCal::KeepOnScreen() {
    if (isMinimized() || !isVisible() || !screen())
        return;
    frmStickyInfo* info = InfoWindowShown ? &StickyInfo() : nullptr;
    const NotePlacement placed =
        ::KeepNoteOnScreen(frameGeometry(), info ? info->frameGeometry().size() : QSize(),
                           screen()->availableGeometry());
    // The windows are moved only when their place differs, so a calendar at rest is left alone at
    // each tick.
    if (placed.note.topLeft() != frameGeometry().topLeft())
        move(placed.note.topLeft());
    if (info && placed.card.topLeft() != info->frameGeometry().topLeft())
        info->move(placed.card.topLeft());
}

bool frmStickyCal::eventFilter(QObject* watched, QEvent* event) {
    // Enter arrives once as the pointer comes onto the label, without mouse tracking.
    if (watched == lblInfo && event->type() == QEvent::Enter)
        lblInfo_MouseMove();
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease)
        OpenProductPage(this);
    return QDialog::eventFilter(watched, event);
}

// Pulls the calendar inside the free desktop area. The bottom edge is tested last, so it overrides
// the inset from the top.
void frmStickyCal::Form_Resize() {
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    const int inset = twipsToPixels(1000);
    QPoint place = pos();
    if (place.x() <= desk.left())
        place.setX(desk.left() + inset);
    if (place.y() <= desk.top())
        place.setY(desk.top() + inset);
    // Measured from the note's top, as the calendar opens just below it.
    if (note_.frameGeometry().top() + frameGeometry().height() > desk.bottom() + 1)
        place.setY(desk.bottom() + 1 - frameGeometry().height());
    if (place != pos())
        move(place);
}

void frmStickyCal::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmStickyCal::closeEvent(QCloseEvent* event) {
    // The list belongs to the month on view, so it closes together with the calendar.
    CloseStickyInfo();
    QDialog::closeEvent(event);
}
