/*
 * Prints a month's calendar with its picture, reminder marks and lists, and draws twelve small
 * month tables for a year. PrintMonthCalendar checks the month and the printer, then builds one
 * MonthCalendarReport, whose print method runs a fixed sequence of steps. Early steps leave
 * measurements in the object (page width, where each day was printed, where the grid ends) that
 * later steps place their output by. All output goes through one shared print cursor, font and
 * colour, so each routine relies on the state the one before it left. DrawCalendarGrid needs no
 * report object and can also be called on its own.
 */
#include "shared/dialogs/CalendarPrintout.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Printer.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/dialogs/CalendarListing.h"
#include "shared/dialogs/CalendarMonth.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

const QString L = QStringLiteral("L");
const QString C = QStringLiteral("C");
const QString R = QStringLiteral("R");

// Rounds to the nearest whole unit, with halves going to the even neighbour in the default
// rounding mode, so 2.5 gives 2. The result must fit a short, at most 32767; the cast does not
// check it.
short whole(double value) {
    return static_cast<short>(std::nearbyint(value));
}

// The heading bands are meant to print almost black under white text; the
// replay reads a filled box's colour as a palette index, where 0 is black.
const QString bandColour = QStringLiteral("0");
const QString black = QStringLiteral("0");

// Caps the entries collected for marking, not the distinct days: three reminders on one day use
// three places.
constexpr int reminderDayPlaces = 366;
// The line count at which a list moves to a new page. Despite the name, advanceListLine applies it
// to later pages as well.
constexpr int firstPageLines = 40;

// The lists' Day column runs from its own x to the next column's. An event's
// day range that does not fit there at the list's size is printed smaller,
// and broken after its dash when one line would need less than the smallest
// size, so that it never runs into the event's subject.
constexpr short dayColumn = 100;
// With the gap taken off, the day text has 700 - 100 - 60 = 540 units of room.
constexpr short nextColumn = 700;
constexpr float columnGap = 60;
constexpr float smallestDaySize = 7;

// The largest size, in half points from the largest down to the smallest,
// at which every line fits the room; 0 when none does.
float sizeThatFits(const QStringList& lines, float largest, float room) {
    PrintCanvas& printer = ThePrinter();
    const float kept = printer.fontSize();
    float found = 0;
    for (float size = largest; size >= smallestDaySize && found == 0; size -= 0.5f) {
        printer.setFontSize(size);
        if (std::all_of(lines.begin(), lines.end(),
                        [&](const QString& line) { return printer.textWidth(line) <= room; }))
            found = size;
    }
    printer.setFontSize(kept);
    return found;
}

// Tells printList which list is running, so that its heading can be repeated on a new page.
enum class List { Appointments = 1, Events, Bills, ToDo };

QString listHeading(List list) {
    switch (list) {
    case List::Appointments:
        return QStringLiteral("THIS MONTHS APPOINTMENTS");
    case List::Events:
        return QStringLiteral("THIS MONTHS EVENTS");
    case List::Bills:
        return QStringLiteral("THIS MONTHS BILLS");
    // The to-do case leaves the switch for the final return, so every path returns a heading.
    case List::ToDo:
        break;
    }
    return QStringLiteral("TO DO LIST");
}

// One object serves one printing: the line count and the collected reminder days start empty with
// the object and are not cleared by print.
class MonthCalendarReport {
public:
    MonthCalendarReport(int month, int year) : month_(month), year_(year) {}

    // The flags come as bills then events here, but as events then bills in collectReminderDays
    // and printLists. They are all bool, so a swapped pair compiles without complaint.
    void print(bool yearCalendar, bool appointments, bool bills, bool events, bool toDo);

private:
    // Where a day's number was printed: the column's x before any indent, and the cursor's y for
    // its row.
    struct DayPlace {
        double x = 0;
        double y = 0;
    };

    QString appointmentsQuery() const;
    QString eventsQuery() const;
    QString billsQuery() const;
    static QString toDoQuery();
    int eventDay(const dao::Recordset& rs) const;
    QString eventDayText(const dao::Recordset& rs) const;
    float printEventDay(const QString& day);

    void printFooter();
    void printTitle();
    void printDays();
    void drawGridLines();
    void placePicture();
    void collectReminderDays(bool appointments, bool events, bool bills);
    void markReminderDays();
    void printLists(bool appointments, bool events, bool bills, bool toDo);
    void printList(List list, const QString& sql, const QStringList& titles,
                   const std::vector<short>& columns,
                   const std::function<void(const dao::Recordset&)>& row);
    void printListHeading();
    void advanceListLine(int lines = 1);

    int month_;
    int year_;
    dao::Database db_;
    CalendarMonthDays days_;
    // Index 0 is the left edge used to end a line, 1 to 7 are the weekday columns 800 apart, and 8
    // closes the grid and positions the picture.
    std::array<short, 9> col_{0, 200, 1000, 1800, 2600, 3400, 4200, 5000, 5800};
    // Indexed by the day number itself, 1 to 31, so element 0 is not used.
    std::array<DayPlace, 32> places_{};
    // In query order, with a day repeated for each reminder that falls on it.
    std::vector<int> reminderDays_;
    // Counts list lines only; the title and month grid above the lists are not included.
    int lineCount_ = 0;
    float width_ = 0;
    double gridLength_ = 0;
    // The y of the grid's lower edge, set by printDays; the picture's height and the start of the
    // lists depend on it.
    double gridBottom_ = 0;
    List list_ = List::Appointments;
    // The y of the current heading band. printList sets it for a new list and advanceListLine for
    // a new page, in both cases before printListHeading runs.
    double bandTop_ = 0;
};

QString MonthCalendarReport::appointmentsQuery() const {
    return QStringLiteral("select * from APPOINTMENTS where [DATE] between ") +
           SqlMonthStart(year_, month_) + QStringLiteral(" and ") + SqlMonthEnd(year_, month_) +
           QStringLiteral(" ORDER BY DAY([Date]),[APPOINTMENT]");
}

// The yearly conditions let in events dated in other years. They are appended straight after the
// date range, so that text has to bring its own joining word.
QString MonthCalendarReport::eventsQuery() const {
    return QStringLiteral("select * from EVENTS where [DATE] between ") +
           SqlMonthStart(year_, month_) + QStringLiteral(" and ") + SqlMonthEnd(year_, month_) +
           YearlyEventConditions(
               year_, month_,
               {QStringLiteral("[SUBJECT]='ANNIVERSARY'"), QStringLiteral("[SUBJECT]='BIRTHDAY'"),
                QStringLiteral("[SUBJECT]='ON THIS DAY'"), QStringLiteral("[RECURRING]=True")}) +
           // Sorted by the day each event falls on in the printed year.
           QStringLiteral(" ORDER BY DAY(DATESERIAL( ") + QString::number(year_) +
           QStringLiteral(",MONTH([DATE]),DAY([DATE])))");
}

QString MonthCalendarReport::billsQuery() const {
    return QStringLiteral("select * from BILLS where [DATE] between ") +
           SqlMonthStart(year_, month_) + QStringLiteral(" and ") + SqlMonthEnd(year_, month_) +
           QStringLiteral(" ORDER BY DAY([Date]),[BILL]");
}

// Takes no month: tasks have no date here, so the same open tasks print whichever month is chosen.
QString MonthCalendarReport::toDoQuery() {
    return QStringLiteral(
        "SELECT [TODO],[PRIORITY] FROM [TODO] WHERE [ACTIONED]=False ORDER BY [PRIORITY],[TODO] ");
}

// A yearly event of an earlier year falls on its day moved into the printed
// year, so one dated 29 February falls on 1 March in a common year.
int MonthCalendarReport::eventDay(const dao::Recordset& rs) const {
    const VbDate date = rs[QStringLiteral("DATE")].toDate();
    if (date < vb::DateSerial(year_, month_, 1))
        return vb::Day(vb::DateSerial(year_, vb::Month(date), vb::Day(date)));
    return vb::Day(date);
}

// A missing end date, or one less than a day after the start, gives a single day number. Longer
// events give "3 - 5" within a month, or a form like "May 30 - Jun 2" across months. Ranges show
// the stored dates and are not moved into the printed year.
QString MonthCalendarReport::eventDayText(const dao::Recordset& rs) const {
    const VbDate from = rs[QStringLiteral("DATE")].toDate();
    const std::optional<VbDate> to = vb::ParseDate(rs[QStringLiteral("DATETO")].toString());
    if (!to || vb::DateDiff(QStringLiteral("d"), from, *to) < 1)
        return QString::number(eventDay(rs));
    if (vb::Month(*to) != vb::Month(from))
        return vb::Format(from, QStringLiteral("mmm d")) + QStringLiteral(" - ") +
               vb::Format(*to, QStringLiteral("mmm d"));
    return QString::number(vb::Day(from)) + QStringLiteral(" - ") + QString::number(vb::Day(*to));
}

// Prints the day text in the Day column; returns the y its last line ends at.
float MonthCalendarReport::printEventDay(const QString& day) {
    const float listSize = ThePrinter().fontSize();
    const float room = nextColumn - dayColumn - columnGap;
    QStringList lines{day};
    float size = sizeThatFits(lines, listSize, room);
    if (size == 0) {
        const qsizetype dash = day.indexOf(QStringLiteral(" - "));
        // For "May 30 - Jun 2" the separator is found at 6, so the first line is the leftmost 8
        // characters, "May 30 -", and the second starts at 9, "Jun 2".
        if (dash > 0)
            lines = QStringList{day.left(dash + 2), day.mid(dash + 3)};
        size = sizeThatFits(lines, listSize, room);
        // Text too wide even at the smallest size is still printed at that size rather than
        // dropped.
        if (size == 0)
            size = smallestDaySize;
    }
    const float top = GetCurrentY();
    if (size != listSize)
        SetFontSize(size);
    // Measured after the size change, so broken lines are spaced for the smaller print and the
    // returned y matches them.
    const float lineHeight = GetTextHeight(QString());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            SetCurrentY(top + float(i) * lineHeight);
        PrintAt(dayColumn, L, lines[i], 0);
    }
    // Goes back to the first line so that the caller prints the subject and details level with the
    // start of the range.
    if (lines.size() > 1)
        SetCurrentY(top);
    if (size != listSize)
        SetFontSize(listSize);
    return top + float(lines.size()) * lineHeight;
}

// Restores the font size but not the cursor, which is left near the foot of the page. Callers must
// set the y before printing anything else.
void MonthCalendarReport::printFooter() {
    const float size = ThePrinter().fontSize();
    SetCurrentY(GetScaleHeight() - 900);
    SetFontSize(7);
    SetFontName(QStringLiteral("Arial"));
    PrintAt(50, L, ProductTitle() + QStringLiteral(" - your household's reminders"), 0);
    PrintAt(whole(GetScaleWidth() - 400), R, QStringLiteral("Printed with Velmo"), 1);
    SetFontName(QStringLiteral("Arial"));
    SetFontSize(size);
}

void MonthCalendarReport::printTitle() {
    SetFontSize(14);
    ReportBold(0);
    // Column 4 is the middle weekday, so the title is centred over the grid and not over the page.
    PrintAt(col_[4], C, CalendarMonthTitle(year_, month_), 1);
    for (int c = 1; c <= 7; ++c)
        PrintAt(col_[static_cast<size_t>(c)], L, CalendarWeekdayName(c - 1), c == 7 ? 1 : 0);
}

void MonthCalendarReport::printDays() {
    SetFontSize(20);
    ReportBold(1);
    SetCurrentY(GetCurrentY() + 30);
    for (int week = 0; week < 6; ++week) {
        const size_t firstCell = static_cast<size_t>(week * 7);
        if (week > 0) {
            // Days fill the cells without gaps, so a later week whose first cell is empty has no
            // days at all. The first week is exempt because a month may start partway through it.
            if (days_.slots[firstCell].isEmpty())
                continue;
            PrintAt(col_[0], L, QString(), 1);
        }
        for (size_t cell = firstCell; cell < firstCell + 7; ++cell) {
            const QString& text = days_.slots[cell];
            const short column = col_[cell % 7 + 1];
            // Remembers the position for markReminderDays. Only cells holding a day get here, so
            // the text converts to 1 to 31.
            if (!text.isEmpty())
                places_[static_cast<size_t>(text.toInt())] = {static_cast<double>(column),
                                                              GetCurrentY()};
            else if (week > 0)
                continue;
            // One-digit numbers are shifted by 100 to sit under two-digit ones. The whole first
            // week qualifies, as its days do not go beyond 7.
            const bool indent = week == 0 || text.toInt() < 10;
            PrintAt(static_cast<short>(column + (indent ? 100 : 0)), L, text, 0);
        }
    }
    ReportBold(0);
    // The cursor is still on the last week's row, so the 100 is measured from the top of that row.
    gridLength_ = std::nearbyint(GetCurrentY() + 100);
    gridBottom_ = 300 + gridLength_;
}

void MonthCalendarReport::drawGridLines() {
    DrawLine(50, 300, {}, 5650, 300, black);
    // The lines stand 150 left of each column: 50, 850 and so on to 5650, which meets both ends of
    // the horizontal lines.
    for (size_t c = 1; c <= 8; ++c)
        DrawLine(col_[c] - 150, 300, {}, col_[c] - 150, 300 + gridLength_, black);
    DrawLine(50, gridBottom_, {}, 5650, gridBottom_, black);
    // Six lines at fixed heights, from 650 to 2900. They do not follow the printed rows, so a
    // change of the day font or spacing in printDays has to be matched here.
    for (int y = 650; y <= 2900; y += 450)
        DrawLine(50, y, {}, 5650, y, black);
}

// The month's picture, fitted beside the grid within the printable width.
void MonthCalendarReport::placePicture() {
    QString picture = ShortPathName(ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                                 CalendarPictureKey(month_), QString()));
    // The picture starts at 5800 + 100 = 5900. On a page 11000 wide that leaves 5100, which is
    // below the 5600 limit and becomes the box width; a page of 5900 or less has no room and gets
    // no picture.
    const int left = col_[8] + 100;
    const int boxWidth = std::min(5600, static_cast<int>(width_) - left);
    // It ends with the grid: the lists' banners below it stay clear.
    const int boxHeight = static_cast<int>(gridBottom_) - 100 - 40;
    if (boxWidth <= 0)
        return;
    // The window that measures the picture, as the calendar window does.
    QWidget measure;
    measure.setObjectName(QStringLiteral("frmCalendar"));
    AddRecordPicture(&measure);
    ShowRecordPicture(&measure, picture, left, 100, boxWidth, boxHeight + 40);
    // The fitted size is read from shared variables straight after the picture is shown. An empty
    // name or a zero size means there is nothing to draw.
    if (picture.isEmpty() || FittedPictureWidth <= 0 || FittedPictureHeight <= 0)
        return;
    DrawPicture(picture, static_cast<float>(left), 100,
                {whole(FittedPictureWidth), whole(FittedPictureHeight)});
}

// Runs the same queries as the lists, so marks and lists agree. A query that fails costs only its
// remaining marks, and the next one still runs. An event running over several days is marked on
// its first day only.
void MonthCalendarReport::collectReminderDays(bool appointments, bool events, bool bills) {
    const auto collect = [&](const QString& sql,
                             const std::function<int(const dao::Recordset&)>& day) {
        try {
            dao::Recordset rs = db_.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly);
            RefreshDbCache();
            for (; !rs.isEOF(); rs.MoveNext())
                if (reminderDays_.size() < reminderDayPlaces)
                    reminderDays_.push_back(day(rs));
        } catch (const VbError&) {
        }
    };
    const auto dateDay = [](const dao::Recordset& rs) {
        return vb::Day(rs[QStringLiteral("DATE")].toDate());
    };
    if (appointments)
        collect(appointmentsQuery(), dateDay);
    if (events)
        collect(eventsQuery(), [this](const dao::Recordset& rs) { return eventDay(rs); });
    if (bills)
        collect(billsQuery(), dateDay);
}

void MonthCalendarReport::markReminderDays() {
    SetForeColor(255);
    ReportBold(1);
    SetFontSize(9);
    for (const int day : reminderDays_) {
        // Guards the index into places_ and skips days that the printed month does not have.
        if (day < 1 || day > days_.days)
            continue;
        const DayPlace& place = places_[static_cast<size_t>(day)];
        SetCurrentY(static_cast<float>(place.y - 30));
        // For a day in the first column, x is 200 + 520 = 720, just inside the cell's right edge
        // at 850. Several reminders on one day print their marks on the same spot.
        PrintAt(whole(place.x + 520), L, QString(QChar(0xAE)), 0);
    }
    SetForeColor(0);
    ReportBold(0);
}

// Draws the band first and then prints the heading over it; in the other order the filled box
// would cover the text. Bold is left on, and the caller decides what follows.
void MonthCalendarReport::printListHeading() {
    DrawLine(col_[0] - 50, bandTop_, QStringLiteral("STEP"), whole(width_ - 100),
             GetTextHeight(QString()), bandColour, QStringLiteral("BF"));
    SetCurrentY(static_cast<float>(bandTop_));
    SetForeColor(0xFFFFFF);
    ReportBold(1);
    PrintAt(whole(width_ / 2), C, listHeading(list_), 1);
    SetForeColor(0);
    advanceListLine();
}

// Counts printed lines; a page full of list lines goes on under a new page's
// heading band.
void MonthCalendarReport::advanceListLine(int lines) {
    lineCount_ += lines;
    if (lineCount_ < firstPageLines)
        return;
    // Must be reset before the heading is printed, because printListHeading calls back into this
    // method. With the count still at 40, that call would start yet another page, without end.
    lineCount_ = 1;
    StartNewPage();
    printFooter();
    bandTop_ = 50;
    // The heading turns bold on, so the earlier state is kept and restored; otherwise the rows
    // continuing on the new page would print in bold. The column titles are not repeated there.
    const bool bold = ThePrinter().fontBold();
    printListHeading();
    ReportBold(bold ? 1 : 0);
}

// The columns vector must hold at least as many entries as titles. The row callback has to leave
// the cursor below what it printed, since the distance moved is what gets counted.
void MonthCalendarReport::printList(List list, const QString& sql, const QStringList& titles,
                                    const std::vector<short>& columns,
                                    const std::function<void(const dao::Recordset&)>& row) {
    dao::Recordset rs;
    try {
        rs = db_.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly);
        RefreshDbCache();
    } catch (const VbError&) {
        return; // a list that cannot be read is left out
    }
    // Checked before anything is printed, so an empty list leaves no heading and takes no space.
    if (rs.isEOF())
        return;
    list_ = list;
    if (list == List::Appointments) {
        PrintAt(100, L, QString(), 1);
        bandTop_ = GetCurrentY();
    } else {
        bandTop_ = GetCurrentY() + 50;
    }
    printListHeading();
    ReportBold(1);
    for (qsizetype i = 0; i < titles.size(); ++i)
        PrintAt(columns[static_cast<size_t>(i)], L, titles[i], i == titles.size() - 1 ? 1 : 0);
    if (list != List::ToDo)
        advanceListLine();
    ReportBold(0);
    for (; !rs.isEOF(); rs.MoveNext()) {
        const float lineHeight = GetTextHeight(QString());
        const float top = GetCurrentY();
        row(rs);
        // Wrapped details take several lines of the page.
        const float printed = GetCurrentY() - top;
        // A row that moved the cursor 690 with a line height of 230 counts as 3 lines; one that
        // moved it by a line or less counts as 1.
        advanceListLine(printed > lineHeight
                            ? std::max(1, static_cast<int>(std::lround(printed / lineHeight)))
                            : 1);
    }
}

void MonthCalendarReport::printLists(bool appointments, bool events, bool bills, bool toDo) {
    const auto text = [](const dao::Recordset& rs, const char* name) {
        return rs[QString::fromLatin1(name)].toString();
    };
    const auto day = [](const dao::Recordset& rs) {
        return QString::number(vb::Day(rs[QStringLiteral("DATE")].toDate()));
    };
    if (appointments)
        printList(List::Appointments, appointmentsQuery(),
                  {QStringLiteral("Day"), QStringLiteral("Time"), QStringLiteral("Appointment")},
                  {100, 700, 1800}, [&](const dao::Recordset& rs) {
                      PrintAt(100, L, day(rs), 0);
                      PrintAt(700, L, text(rs, "APPTIME"), 0);
                      PrintAt(1800, L, text(rs, "APPOINTMENT"), 1);
                  });
    if (events)
        printList(List::Events, eventsQuery(),
                  {QStringLiteral("Day"), QStringLiteral("Event"), QStringLiteral("Details")},
                  {dayColumn, nextColumn, 3000}, [&](const dao::Recordset& rs) {
                      // The returned y is kept because a range broken over two lines can end lower
                      // than the details beside it.
                      const float dayEnd = printEventDay(eventDayText(rs));
                      PrintAt(nextColumn, L, text(rs, "SUBJECT"), 0);
                      const QString details = text(rs, "EVENT");
                      // Blank details still need a print that ends the line, or the next event
                      // would land on the same row.
                      if (details.trimmed().isEmpty())
                          PrintAt(3000, L, QString(), 1);
                      else
                          PrintWrapped(L, 3000, 85, details);
                      if (GetCurrentY() < dayEnd) // a range broken over two lines
                          SetCurrentY(dayEnd);
                  });
    // Four fifths across the page: a width of 11000 gives 8800, and the bill amounts are
    // right-aligned 700 further on, at 9500.
    const short amountColumn = whole(0.8 * width_);
    if (bills)
        printList(List::Bills, billsQuery(),
                  {QStringLiteral("Day"), QStringLiteral("Bill"), QStringLiteral("Amount")},
                  {100, 700, amountColumn}, [&](const dao::Recordset& rs) {
                      PrintAt(100, L, day(rs), 0);
                      PrintAt(700, L, text(rs, "BILL"), 0);
                      PrintAt(static_cast<short>(amountColumn + 700), R,
                              CalendarAmountText(rs[QStringLiteral("AMOUNT")]), 1);
                  });
    if (toDo)
        printList(List::ToDo, toDoQuery(), {QStringLiteral("Task"), QStringLiteral("Priority")},
                  {100, amountColumn}, [&](const dao::Recordset& rs) {
                      // Line breaks inside a task are blanked out so that it stays on one row and
                      // its priority prints beside it.
                      PrintAt(100, L, BlankOutChars(text(rs, "TODO"), QStringLiteral("\r\n")), 0);
                      PrintAt(amountColumn, L, text(rs, "PRIORITY"), 1);
                  });
}

void MonthCalendarReport::print(bool yearCalendar, bool appointments, bool bills, bool events,
                                bool toDo) {
    ShowBusyPointer();
    ReportRecording recording;
    // The order matters. The database and the days come before everything that reads them,
    // printDays sets the positions that the grid, picture and marks use, and the days must be
    // collected before they are marked.
    runSteps({
        [&] { db_ = dao::DBEngine::OpenDatabase(DataPath); },
        [&] {
            days_ = CalendarDays(year_, month_);
            SetCalendarPeriod(year_, month_);
        },
        // The scale comes first, so the first footer is measured in twips.
        [&] {
            StartReport(QStringLiteral("Arial"), 10, 1, 1);
            width_ = std::nearbyint(GetScaleWidth());
        },
        [&] { printFooter(); },
        [&] {
            SetCurrentY(0);
            printTitle();
        },
        [&] { printDays(); },
        [&] { drawGridLines(); },
        [&] { placePicture(); },
        [&] { collectReminderDays(appointments, events, bills); },
        [&] { markReminderDays(); },
        [&] {
            // Sets the list size again after the 9 used for the marks, and moves the cursor from
            // the last mark to below the grid.
            SetFontSize(10);
            SetCurrentY(static_cast<float>(gridBottom_));
        },
        [&] { printLists(appointments, events, bills, toDo); },
        [&] {
            SetCurrentY(GetCurrentY() + 50);
            DrawRule();
        },
        [&] {
            // Keeps 16 lines free below the lists: 35 lines give 51 and stay on the page, while 36
            // give 52 and start a new one.
            if (lineCount_ + 16 > 51) {
                StartNewPage();
                printFooter();
                SetCurrentY(50);
            }
        },
        [&] {
            if (yearCalendar)
                DrawCalendarGrid();
        },
    });
    EndReport();
    db_.Close();
    RestoreNormalPointer();
}

// The band starts 80 left of the first column and the title is centred on the fourth. Bold stays
// on for the weekday initials that DrawCalendarGrid prints next.
void printMonthBanner(const std::array<short, 9>& col, double bannerTop, const QString& title) {
    DrawLine(col[1] - 80, bannerTop, QStringLiteral("STEP"), 1500, GetTextHeight(QString()),
             bandColour, QStringLiteral("BF"));
    SetCurrentY(static_cast<float>(bannerTop));
    SetForeColor(0xFFFFFF);
    ReportBold(1);
    PrintAt(col[4], C, title, 1);
    SetForeColor(0);
}

} // namespace

void PrintMonthCalendar(int month, int year, bool yearCalendar, bool appointments, bool bills,
                        bool events, bool toDo) {
    // A month outside 1 to 12 or a failed printer check prints nothing, and the caller is not
    // told.
    if (month < 1 || month > 12 || !CheckPrinter())
        return;
    MonthCalendarReport(month, year).print(yearCalendar, appointments, bills, events, toDo);
}

// Starts at the current cursor position and draws the year of today's date, even when the month
// report above it is for another year.
void DrawCalendarGrid() {
    if (!CheckPrinter())
        return;
    static const short origins[] = {200, 1960, 3720, 5480, 7240, 9000};
    const int year = vb::Year(vb::Date());
    const float y1 = GetCurrentY();
    SetCurrentY(y1 + 100);
    double rowTop = y1 + 150;
    SetCurrentY(y1 + 200);
    std::array<short, 9> col{};
    for (int m = 1; m <= 12; ++m) {
        if (m == 7) {
            PrintAt(col[8], C, QString(), 1);
            // The second row of six months starts where the cursor stands after June.
            rowTop = GetCurrentY();
        }
        // January and July share the first origin. For August the columns run from 1960 to 1960 +
        // 7 * 220 = 3500, leaving 220 before the next month at 3720.
        const short origin = origins[(m - 1) % 6];
        for (size_t c = 1; c <= 8; ++c)
            col[c] = static_cast<short>(origin + 220 * static_cast<int>(c - 1));
        if (m == 1 || m == 7) {
            SetCurrentY(static_cast<float>(rowTop));
            PrintAt(col[8], C, QString(), 1);
        }
        const CalendarMonthDays days = CalendarDays(year, m);
        // Changes the shared calendar period for each month, so after the tables it names December
        // and no longer the month that was printed.
        SetCalendarPeriod(year, m);
        SetFontSize(9);
        // Each month goes back up to its row's top, so rowTop must stay unchanged until the second
        // row begins.
        SetCurrentY(static_cast<float>(rowTop + 50));
        printMonthBanner(col, GetCurrentY() + 50, CalendarMonthTitle(year, m));
        for (size_t c = 1; c <= 7; ++c)
            PrintAt(col[c], L, CalendarWeekdayName(static_cast<int>(c) - 1, true), c == 7 ? 1 : 0);
        SetFontSize(8);
        ReportBold(0);
        for (int week = 0; week < 6; ++week) {
            const size_t firstCell = static_cast<size_t>(week * 7);
            if (week > 0) {
                if (days.slots[firstCell].isEmpty())
                    continue;
                PrintAt(col[0], L, QString(), 1);
            }
            for (size_t cell = firstCell; cell < firstCell + 7; ++cell)
                if (week == 0 || !days.slots[cell].isEmpty())
                    PrintAt(col[cell % 7 + 1], L, days.slots[cell], 0);
        }
        if (m == 6)
            PrintAt(col[8], L, QString(), 1);
    }
}
