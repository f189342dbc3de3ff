/*
 * Tests the calendar in layers: the day grid, the text listing of a month, the two HTML pages, and
 * the window that ties them together. The grid and picture width tests are plain functions over
 * tables of cases, while the others store rows in the fixture's database and read back what was
 * produced. The window tests call the form's handlers directly or send real keys, then look at its
 * public state and the files it writes. Several checks read shared globals such as PeriodStart,
 * which hold whatever the last listing or page left in them.
 */
#include "tests/shared/dialogs/CalendarFixture.h"

#include "shared/dialogs/CalendarListing.h"
#include "shared/dialogs/CalendarMonth.h"
#include "shared/dialogs/CalendarPages.h"
#include "shared/dialogs/CalendarPictureDialog.h"
#include "shared/dialogs/frmCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace {

// The lead is the number of empty cells before the 1st in a week that begins on Sunday, so it is
// also the weekday of the 1st, with Sunday as 0.
struct GridCase {
    int year;
    int month;
    int lead;
    int days;
};

// Months beginning on each weekday, Sunday to Saturday, and the Februaries.
const GridCase gridCases[] = {
    {2015, 2, 0, 28}, // Sunday, four full weeks
    {2023, 5, 1, 31}, {2023, 8, 2, 31}, {2023, 3, 3, 31},  {2023, 6, 4, 30},
    {2023, 9, 5, 30}, {2024, 6, 6, 30}, {2020, 8, 6, 31}, // Saturday, 31 days: six weeks
    {2024, 2, 4, 29}, {1900, 2, 4, 28}, {2023, 12, 5, 31},
};

} // namespace

// All 42 slots are compared, the empty ones too. August 2020 needs the sixth row: with a lead of 6
// its 31st falls in slot 36. February 1900 has 28 days because a century year is a leap year only
// when 400 divides it.
TEST(CalendarGrid, MonthsStartingOnEachWeekday) {
    for (const GridCase& c : gridCases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        const CalendarMonthDays month = CalendarDays(c.year, c.month);
        EXPECT_EQ(month.lead, c.lead);
        EXPECT_EQ(month.days, c.days);
        for (int slot = 0; slot < 42; ++slot) {
            // For March 2023, with a lead of 3, slot 3 gives day 1 and slot 33 gives day 31; slot
            // 2 gives 0 and slot 34 gives 32, both outside the month and so expected empty.
            const int day = slot - c.lead + 1;
            const QString expected = day >= 1 && day <= c.days ? QString::number(day) : QString();
            EXPECT_EQ(month.slots[static_cast<size_t>(slot)], expected) << "slot " << slot;
        }
    }
}

class CalendarListingTest : public CalendarFixture {};

// An older event comes back each year if its subject is a birthday or anniversary, in capitals or
// not, or if it is marked recurring. The holiday of 2000 is neither, and the birthday of 2024 has
// not happened yet in 2023, so both stay out.
TEST_F(CalendarListingTest, ListsTheMonthWithYearlyEventsAndOneDaysTimesInOrder) {
    addAppointment(date(2023, 3, 9), QStringLiteral("9:00"), QStringLiteral("Dentist"));
    addAppointment(date(2023, 3, 9), QStringLiteral("10:00"), QStringLiteral("Bank"));
    addAppointment(date(2023, 4, 1), QStringLiteral("8:00"), QStringLiteral("Next month"));
    addBill(date(2023, 3, 2), QStringLiteral("Water"), Currency::fromDouble(12.5));
    addEvent(date(1996, 2, 29), {}, QStringLiteral("Birthday"), QStringLiteral("Leap born"));
    addEvent(date(1990, 3, 15), {}, QStringLiteral("ANNIVERSARY"), QStringLiteral("Wedding"));
    addEvent(date(2000, 3, 20), {}, QStringLiteral("HOLIDAY"), QStringLiteral("Not yearly"));
    addEvent(date(2001, 3, 21), {}, QStringLiteral("CLUB"), QStringLiteral("Club night"), true);
    addEvent(date(2024, 3, 1), {}, QStringLiteral("BIRTHDAY"), QStringLiteral("Later year"));

    QTextEdit box;
    ListCalendarMonth(&box, 2023, 3);
    const QStringList lines = box.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Events follow their stored dates, oldest year first, and show those dates rather than the
    // day in 2023. That is why 03/15/1990 comes before the leap-day birthday, although the latter
    // falls on 1 March.
    const QStringList expected = {
        QStringLiteral("March 2023"),
        QStringLiteral("APPOINTMENTS"),
        QStringLiteral("03/09/2023  9:00 - Dentist"),
        QStringLiteral("03/09/2023  10:00 - Bank"),
        QStringLiteral("BILLS"),
        QStringLiteral("03/02/2023  Water"),
        QStringLiteral("EVENTS"),
        QStringLiteral("03/15/1990  ANNIVERSARY  Wedding"),
        QStringLiteral("02/29/1996  Birthday  Leap born"),
        QStringLiteral("03/21/2001  CLUB  Club night"),
    };
    EXPECT_EQ(lines, expected);
    // The listing also leaves the first and last day of the month in the shared period texts,
    // written in the fixture's short date format.
    EXPECT_EQ(PeriodStart, QStringLiteral("03/01/2023"));
    EXPECT_EQ(PeriodEnd, QStringLiteral("03/31/2023"));

    // The leap-day birthday moves to 1 March, so February does not list it.
    ListCalendarMonth(&box, 2023, 2);
    EXPECT_FALSE(box.toPlainText().contains(QStringLiteral("Leap born")));
}

// An event without a subject still adds an empty entry to the categories, sorted before the named
// ones and after ALL.
TEST_F(CalendarListingTest, MissingDatabaseSaysSoAndSubjectsKeepAll) {
    addEvent(date(2023, 3, 1), {}, QStringLiteral("BIRTHDAY"), QStringLiteral("x"));
    addEvent(date(2023, 3, 2), {}, QString(), QStringLiteral("y"));
    EXPECT_EQ(EventCategories(),
              (QStringList{QStringLiteral("ALL"), QString(), QStringLiteral("BIRTHDAY")}));

    // The folder in this path does not exist, so the database cannot be opened. The listing then
    // puts a message in the box, and the categories shrink to ALL instead of failing.
    DataPath = folder.file(QStringLiteral("missing/VELMO.MDB"));
    QTextEdit box;
    ListCalendarMonth(&box, 2023, 3);
    EXPECT_TRUE(box.toPlainText().contains(QStringLiteral("The reminders cannot be read")));
    EXPECT_EQ(EventCategories(), QStringList{QStringLiteral("ALL")});
}

// Portrait pictures keep their proportions: 300 by 400 gives 165 on the list page and 100 by 200
// gives 110, a height of 220 both times, and the blank page takes half of that, 82 from 82.5. A
// size of 0 by 0 has no ratio and gets the same widths as a square.
TEST(CalendarPagePicture, WidthRules) {
    struct Case {
        double w, h;
        int blank, list;
    };
    const Case cases[] = {
        {400, 300, 185, 305}, {1600, 900, 172, 347}, {300, 400, 82, 165},
        {100, 100, 185, 250}, {100, 200, 55, 110},   {0, 0, 185, 250},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlankPagePictureWidth(c.w, c.h), c.blank) << c.w << "x" << c.h;
        EXPECT_EQ(ListPagePictureWidth(c.w, c.h), c.list) << c.w << "x" << c.h;
    }
}

class CalendarPagesTest : public CalendarFixture {
protected:
    // Each call writes the month picture and its setting again. The fitted size has the same 4 to
    // 3 shape as the 40 by 30 picture, and the fields not set here keep their defaults.
    CalendarPageRequest request() {
        CalendarPageRequest r;
        r.year = 2023;
        r.month = 3;
        r.pictureFile = monthPicture(QStringLiteral("MarPicFile"), 40, 30);
        r.fittedWidth = 400;
        r.fittedHeight = 300;
        return r;
    }
};

TEST_F(CalendarPagesTest, BlankPageMatchesGolden) {
    const QString path = WriteBlankCalendarPage(request());
    EXPECT_EQ(path, folder.file(QStringLiteral("CALENDAR.HTML")));
    expectGolden(fileText(QStringLiteral("CALENDAR.HTML")), QStringLiteral("CALENDAR.HTML"));
}

TEST_F(CalendarPagesTest, ListPageEscapesRecordTextAndMatchesGolden) {
    addAppointment(date(2023, 3, 9), QStringLiteral("10:00"), QStringLiteral("<&\"'> meeting"));
    addEvent(date(2023, 3, 30), QStringLiteral("04/02/2023"), QStringLiteral("TRIP"),
             QStringLiteral("Away"));
    // The special characters stand in the subject here and in the appointment's text above, so
    // both columns are tested for escaping.
    addEvent(date(2023, 3, 3), QStringLiteral("03/05/2023"), QStringLiteral("<&\"'>"),
             QStringLiteral("Subject"));
    // The end day is no date, and the golden file fixes how the page shows such an event.
    addEvent(date(1996, 2, 29), QStringLiteral("junk"), QStringLiteral("BIRTHDAY"),
             QStringLiteral("Leap"));
    addBill(date(2023, 3, 2), QStringLiteral("Water"), Currency::fromDouble(12.5));
    addBill(date(2023, 3, 4), QStringLiteral("Empty"), dao::Value());
    addToDo(QStringLiteral("Paint"), QStringLiteral("2"), false);
    addToDo(QStringLiteral("Done"), QStringLiteral("1"), true);
    CalendarPageRequest r = request();
    r.wholeYear = false;
    WriteCalendarListPage(r);
    const QString page = fileText(QStringLiteral("CALENDARLIST.HTML"));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;&amp;&quot;'&gt; meeting")));
    // This covers the whole page, so it also catches an unescaped subject, which the check before
    // it would miss. The apostrophe is expected to stay as it is.
    EXPECT_FALSE(page.contains(QStringLiteral("<&")));
    expectGolden(page, QStringLiteral("CALENDARLIST.HTML"));
}

// The category only chooses among yearly events of other years: PARTY is dated in March 2023 and
// is listed whatever its subject. The stored subject has a backtick where the category has an
// apostrophe, and the two must still match.
TEST_F(CalendarPagesTest, ListPageSectionsYearTablesAndCategory) {
    addEvent(date(2023, 3, 3), {}, QStringLiteral("PARTY"), QStringLiteral("In month"));
    addEvent(date(2010, 3, 8), {}, QStringLiteral("Mum`s day"),
             QStringLiteral("Yearly by subject"));
    addEvent(date(2010, 3, 9), {}, QStringLiteral("OTHER"), QStringLiteral("Not chosen"));
    CalendarPageRequest r = request();
    r.category = QStringLiteral("Mum's day");
    WriteCalendarListPage(r);
    QString page = fileText(QStringLiteral("CALENDARLIST.HTML"));
    EXPECT_TRUE(page.contains(QStringLiteral("In month")));
    EXPECT_TRUE(page.contains(QStringLiteral("Yearly by subject")));
    EXPECT_FALSE(page.contains(QStringLiteral("Not chosen")));
    EXPECT_FALSE(page.contains(QStringLiteral("THIS MONTHS BILLS")));
    EXPECT_EQ(page.count(QStringLiteral("float:left")), 12);
    // The request was for March, but the year tables leave the shared period start at December, so
    // code that reads it after this page must not expect the requested month.
    EXPECT_EQ(PeriodStart, QStringLiteral("12/01/2023"));

    r.appointments = r.events = r.bills = r.toDo = r.wholeYear = false;
    WriteCalendarListPage(r);
    page = fileText(QStringLiteral("CALENDARLIST.HTML"));
    EXPECT_FALSE(page.contains(QStringLiteral("THIS MONTHS")));
    EXPECT_FALSE(page.contains(QStringLiteral("float:left")));
}

class CalendarWindowTest : public CalendarFixture {};

// Opening takes month and day from the fixture's clock. The title, the shown year and the written
// page must all name the same month after each change.
TEST_F(CalendarWindowTest, OpensOnTodayAndKeepsTitleAndGridTogether) {
    frmCalendar form;
    EXPECT_EQ(form.lblInfo->text(), QStringLiteral("March 2023"));
    EXPECT_EQ(form.SelectedDay, 14);
    EXPECT_EQ(form.LBL_Date[3]->text(), QStringLiteral("1")); // March 2023 begins on a Wednesday
    EXPECT_FALSE(form.KeepSelectedDay);

    // A month change selects the 1st; a year picked in the list redraws at once.
    form.scrollMonth->setValue(4);
    EXPECT_EQ(form.SelectedDay, 1);
    form.cboYear->setCurrentText(QStringLiteral("1500"));
    form.cboYear_Click();
    EXPECT_EQ(form.lblInfo->text(), QStringLiteral("April 1500"));
    EXPECT_EQ(form.ShownYear, 1500);
    form.ShowBlankCalendar();
    EXPECT_TRUE(fileText(QStringLiteral("CALENDAR.HTML")).contains(QStringLiteral("April 1500")));
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0],
              QUrl::fromLocalFile(folder.file(QStringLiteral("CALENDAR.HTML"))));
}

TEST_F(CalendarWindowTest, FoundDayIsKeptAndClampedToTheMonth) {
    frmCalendar form;
    // Enter in the date box goes to the typed date and presses no button.
    form.show();
    form.txtDate->setText(QStringLiteral("03/15/2021"));
    form.txtDate->setFocus();
    QTest::keyClick(form.txtDate, Qt::Key_Return);
    EXPECT_EQ(form.ShownYear, 2021);
    EXPECT_EQ(form.ShownMonth, 3);
    EXPECT_EQ(form.SelectedDay, 15);

    // A successful find sets KeepSelectedDay, so the next month change keeps the day instead of
    // going to the 1st. Day 31 does not exist in February 2023 and becomes 28.
    form.txtDate->setText(QStringLiteral("01/31/2023"));
    form.cmdFind_Click();
    EXPECT_TRUE(form.KeepSelectedDay);
    EXPECT_EQ(form.SelectedDay, 31);
    form.scrollMonth->setValue(2);
    EXPECT_EQ(form.SelectedDay, 28);
    EXPECT_EQ(VbDate(form.CurrentDate()).date(), QDate(2023, 2, 28));

    form.txtDate->setText(QStringLiteral("not a date"));
    form.cmdFind_Click();
    // A count of one also shows that the two earlier finds raised no message. The failed find
    // leaves the month where it was.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, QStringLiteral("Invalid Date"));
    EXPECT_EQ(form.ShownMonth, 2);
}

TEST_F(CalendarWindowTest, DayClickAndPageColour) {
    // The value 255 is expected to come out as pure red, so the setting holds red in its lowest
    // byte.
    WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), QStringLiteral("AprilBackColour"),
                  *std::make_unique<QString>(QStringLiteral("255")));
    frmCalendar form;
    form.LBL_Date_Click(0); // empty cell before the 1st
    EXPECT_EQ(form.SelectedDay, 14);
    // Cell 10 less the lead of 3, plus 1, is day 8.
    form.LBL_Date_Click(10);
    EXPECT_EQ(form.SelectedDay, 8);
    // The picked day's light text stands on a dark ground of its own.
    const QPalette picked = form.LBL_Date[10]->palette();
    EXPECT_TRUE(form.LBL_Date[10]->autoFillBackground());
    EXPECT_GT(qGray(picked.color(QPalette::WindowText).rgb()) -
                  qGray(picked.color(QPalette::Window).rgb()),
              100);
    EXPECT_FALSE(form.LBL_Date[11]->autoFillBackground());
    form.scrollMonth->setValue(4);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 0, 0));
    form.scrollMonth->setValue(5); // no colour of its own: keeps April's
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(CalendarWindowTest, YearPanelPointingAndListing) {
    addAppointment(date(2023, 6, 2), QStringLiteral("9:00"), QStringLiteral("June thing"));
    frmCalendar form;
    form.show();
    form.cmdCalendar_Click();
    form.picCalendar->grab().save(QStringLiteral("/tmp/calendar-year-drawing.png"));
    EXPECT_TRUE(form.picCalendar->isVisible());
    EXPECT_EQ(form.YearCalendarMonth, 12);
    // The position maps to a month from 1 to 12, and points beyond the right or lower edge give 0,
    // meaning no month.
    EXPECT_EQ(YearPanel::monthAt(1636, 1486), 6);
    EXPECT_EQ(YearPanel::monthAt(6571, 10), 0);
    EXPECT_EQ(YearPanel::monthAt(10, 4501), 0);
    form.picCalendar_MouseMove(6);
    EXPECT_EQ(form.picCalendar->toolTip(),
              QStringLiteral("June 2023 - Click to Hide Year Calendar "));
    // In Qt, setChecked does not emit clicked, so the handler is called by hand after the tick is
    // set.
    form.chkInfo->setChecked(true);
    form.chkInfo_Click();
    // The month buttons count from 0, so 5 is June, while the panel's own mouse handler above
    // takes the month number 6.
    form.cmdMonth_MouseMove(5);
    EXPECT_TRUE(form.rtbInfo->toPlainText().contains(QStringLiteral("June thing")));
    // The listed month is the window's month from now on, the grid not redrawn.
    EXPECT_EQ(form.ShownMonth, 6);
    EXPECT_EQ(form.SelectedDay, 1);
    EXPECT_EQ(form.lblInfo->text(), QStringLiteral("March 2023"));
    // The page follows ShownMonth and not the title, which still says March.
    form.ShowBlankCalendar();
    EXPECT_TRUE(fileText(QStringLiteral("CALENDAR.HTML")).contains(QStringLiteral("June 2023")));
    form.picCalendar->grab().save(QStringLiteral("/tmp/calendar-year-panel.png"));
    // A year arrow moves the month on view and lists December of the new year.
    form.cmdAddYear_Click();
    EXPECT_EQ(form.ShownYear, 2024);
    EXPECT_EQ(form.lblCalYear->text(), QStringLiteral("2024"));
    EXPECT_TRUE(form.rtbInfo->toPlainText().startsWith(QStringLiteral("December 2024")));
    form.picCalendar_Click();
    EXPECT_FALSE(form.picCalendar->isVisible());
}

// A double of the picture and sound file dialog: answers with a file and
// records the mode and the file it was shown.
class ChoosingPictureDialog final : public CalendarPictureDialog {
public:
    // Building the object puts it in place of the real dialog for as long as it lives. The
    // override is declared last, so it is removed before the strings it writes to are destroyed.
    ChoosingPictureDialog() : override_(*this) {}
    QString choosePicture(QWidget*, const QString& mode, const QString& currentFile) override {
        shownMode = mode;
        shownFile = currentFile;
        // An empty answer returns the current file, as though nothing new had been picked.
        return answer.isEmpty() ? currentFile : answer;
    }
    QString answer;
    QString shownMode;
    QString shownFile;

private:
    CalendarPictureDialogSeam::Override override_;
};

TEST_F(CalendarWindowTest, MonthPictureIsChosenStoredAndShown) {
    const QString first = monthPicture(QStringLiteral("MarPicFile"), 400, 300);
    const QString second = folder.file(QStringLiteral("second.JPG"));
    // The second picture is read from the source tree, so VELMO_SOURCE_DIR must be set when the
    // tests run.
    QImage(QString::fromLocal8Bit(qgetenv("VELMO_SOURCE_DIR")) +
           QStringLiteral("/assets/files/DefaultPicA.jpg"))
        .save(second, "JPG");
    // Created before the form, so the override is already in place when the window opens and is
    // removed only after the window is gone.
    ChoosingPictureDialog chooser;
    frmCalendar form;
    form.show();
    EXPECT_EQ(form.MonthPictureFile, first);
    EXPECT_EQ(form.lblPictureFile->text(), first);

    chooser.answer = second;
    form.GetFilePath();
    EXPECT_EQ(chooser.shownMode, QStringLiteral("Cal Pic"));
    EXPECT_EQ(chooser.shownFile, first);
    // The window is on March, so the choice must be stored under March's key, replacing the first
    // picture there.
    EXPECT_EQ(ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                           QStringLiteral("MarPicFile"), {}),
              second);
    EXPECT_EQ(form.MonthPictureFile, second);
    EXPECT_GT(FittedPictureWidth, 0);
    form.grab().save(QStringLiteral("/tmp/calendar-window.png"));
}
