/*
 * Tests the sticky note's calendar and its list of the month's reminders. The fixture lays out a
 * hub file and an emptied main database, to which the tests add the rows they need, and the
 * fixture's today is 15 December 2005. Some tests call the listing code directly on a text
 * document, others go through the calendar window and its info window. What a test changes in the
 * folder before starting the note decides whether a list is offered at all.
 */
#include "StickyFixture.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "programs/stickynote/frmStickyCal.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/dialogs/CalendarGrid.h"

#include <QEnterEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// A hub beside the note, with a main database of the hub's reminders.
class Calendar : public StickyTest {
protected:
    // The hub is just an empty file with the right name. The tables are emptied after creation so
    // that the listings, which are compared line by line, hold nothing but a test's own rows.
    Calendar() {
        QFile hub(folder_.file("VelmoReminderPro"));
        EXPECT_TRUE(hub.open(QIODevice::WriteOnly));
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), database()));
        db_ = dao::DBEngine::OpenDatabase(database());
        for (const char* table : {"APPOINTMENTS", "BILLS", "EVENTS"})
            db_.Execute(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(table)));
    }
    // Runs before the base class is torn down, so the database is closed while the fixture's
    // folder still exists.
    ~Calendar() override { db_.Close(); }

    QString database() const { return folder_.file("VELMO.MDB"); }
    static VbDate day(int y, int m, int d) { return VbDate::fromDate(QDate(y, m, d)); }
    void event(VbDate date, const char* subject, const char* text, bool recurring = false) {
        db_.Execute("INSERT INTO EVENTS ([DATE],[SUBJECT],[EVENT],[RECURRING]) VALUES (?,?,?,?)",
                    {date, subject, text, recurring});
    }
    // The listing's lines, without the title.
    QStringList listing(int year, int month) {
        QTextDocument list;
        WriteMonthReminders(database(), year, month, list);
        return list.toPlainText().split(u'\n').mid(1);
    }
    // Sends the enter event straight to the widget, so the handler has run by the time this
    // returns and the real pointer plays no part.
    static void hover(QWidget* widget) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(widget, &enter);
    }

    dao::Database db_;
};

// Labels count from 0 with Sunday in the first column, so the last day's label is the first label
// plus the days less one. October 2005 starts on a Saturday, label 6, and ends at 6 + 31 - 1 = 36,
// which lies in the sixth row of seven.
TEST_F(Calendar, TheGridPutsEachFirstUnderItsWeekday) {
    auto note = start();
    frmStickyCal calendar(*note);
    struct Case {
        int year, month;
        int firstLabel, lastLabel, days;
    };
    const Case cases[] = {
        {2006, 1, 0, 30, 31},  // 1 January 2006 is a Sunday
        {2005, 10, 6, 36, 31}, // a Saturday and 31 days: the sixth row
        {2004, 2, 0, 28, 29},  // a leap February
        {2005, 2, 2, 29, 28},
    };
    for (const Case& c : cases) {
        calendar.HScroll1->setValue(c.year);
        calendar.HScroll2->setValue(c.month);
        EXPECT_EQ(calendar.DaysInMonth, c.days) << c.year << "-" << c.month;
        EXPECT_EQ(calendar.Pic->LBL_Date[c.firstLabel]->text(), "1");
        EXPECT_EQ(calendar.Pic->LBL_Date[c.lastLabel]->text(), QString::number(c.days));
        // The label after the last day must be blank, which also shows that a longer month shown
        // before left no number behind. The bound keeps the index inside the grid.
        if (c.lastLabel < 41) {
            EXPECT_EQ(calendar.Pic->LBL_Date[c.lastLabel + 1]->text(), "");
        }
    }
}

TEST_F(Calendar, OpensOnTodayMarkedAndAMonthBarChoosesItsFirst) {
    auto note = start();
    frmStickyCal calendar(*note);
    EXPECT_EQ(calendar.windowTitle(), " 15 December 2005");
    EXPECT_EQ(calendar.Pic->dayLabel(15)->palette().color(QPalette::Window), QColor(Qt::black));
    calendar.HScroll2->setValue(3);
    // A variable and not a literal, because DefaultDate can write back to its argument, as the
    // case with the unreadable date shows.
    QString date = "31/03/2005";
    calendar.DefaultDate(date);
    EXPECT_EQ(calendar.SelectedDay, 31);
    // February has no 31st, so the day chosen in March cannot be carried over; moving the month
    // bar selects the 1st.
    calendar.HScroll2->setValue(2);
    EXPECT_EQ(calendar.SelectedDay, 1);
    EXPECT_EQ(calendar.windowTitle(), " 1 February 2005");
    EXPECT_EQ(calendar.Pic->dayLabel(1)->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(calendar.HScroll1->minimum(), 100);

    QString notADate = "soon";
    // Text that is no date is replaced by today's in the caller's string, and the calendar goes
    // back to today, which the title further down confirms.
    calendar.DefaultDate(notADate);
    EXPECT_EQ(notADate, "15/12/2005");

    // The order matters: the locale changes first, SetDateFormats takes it over, and UpdateTitle
    // then writes the title anew.
    vb::setLocaleDateOrder(DateOrder::MonthFirst);
    SetDateFormats();
    calendar.UpdateTitle();
    EXPECT_EQ(calendar.windowTitle(), " December 15 2005");

    // The captions right of the bars carry the tips whose arrows point at them.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } captions[] = {{"Label1", "Year", " <- Click Scroll Bar to change the Year "},
                    {"Label2", "Month", " <- Click the Scroll bar to change the Month "}};
    for (const auto& c : captions) {
        const auto* label = calendar.findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), c.caption);
        EXPECT_EQ(label->toolTip(), c.tip);
    }
}

// A calendar shown at or past the screen's top or left edge stands 1000
// twips in from it; one that would reach below the screen from the note's
// top stands on the screen's bottom.
TEST_F(Calendar, AtTheScreensEdgeTheCalendarStandsOnIt) {
    auto note = start();
    const QRect desk = note->screen()->availableGeometry();
    const int inset = twipsToPixels(1000);
    {
        frmStickyCal calendar(*note);
        // The left edge is met exactly and the top is passed by 20 pixels, so both directions have
        // to be moved in.
        calendar.move(desk.left(), desk.top() - 20);
        calendar.show();
        EXPECT_EQ(calendar.pos(), desk.topLeft() + QPoint(inset, inset));
    }
    {
        frmStickyCal calendar(*note);
        calendar.move(desk.left() + 40, desk.top() + 50);
        calendar.show();
        EXPECT_EQ(calendar.pos(), desk.topLeft() + QPoint(40, 50)) << "inside: left alone";
    }
    note->resize(note->width(), 40);
    // QRect's bottom is the last row inside the rectangle, hence the 1: the 40 pixel high note
    // ends exactly on the screen's last row. The calendar asked for 450 twips, or 30 pixels, below
    // the note's top then has no room.
    note->move(desk.left(), desk.bottom() + 1 - 40);
    frmStickyCal calendar(*note);
    calendar.move(desk.left() + 40, note->y() + twipsToPixels(450));
    calendar.show();
    EXPECT_EQ(calendar.frameGeometry().bottom(), desk.bottom());
    EXPECT_EQ(calendar.x(), desk.left() + 40);
}

TEST_F(Calendar, ADayClickSelectsItWithoutListing) {
    auto note = start();
    frmStickyCal calendar(*note);
    // December 2005 starts on a Thursday, so its days fill labels 4 to 34 and the last label is
    // blank. The click must leave today's 15 selected.
    calendar.LBL_Date_Click(calendar.Pic->LBL_Date.size() - 1); // no day there
    EXPECT_EQ(calendar.SelectedDay, 15);
    // LBL_Date_Click takes a label's index and not a day, so the label of day 20 is looked up;
    // here that is 4 + 20 - 1 = 23.
    const int index =
        static_cast<int>(std::find(calendar.Pic->LBL_Date.begin(), calendar.Pic->LBL_Date.end(),
                                   calendar.Pic->dayLabel(20)) -
                         calendar.Pic->LBL_Date.begin());
    calendar.LBL_Date_Click(index);
    EXPECT_EQ(calendar.SelectedDay, 20);
    EXPECT_EQ(calendar.windowTitle(), " 20 December 2005");
    // VB colours keep red in the lowest byte, so 128 is a dark red, unlike the black that marks
    // the day on opening.
    EXPECT_EQ(calendar.Pic->dayLabel(20)->palette().color(QPalette::Window), colorFromVb(128));
    EXPECT_FALSE(InfoWindowShown);
}

// An event counts if it falls in the month viewed and is of that year, or if it is of an earlier
// year and is an anniversary, a birthday or marked recurring. So the holiday of 1999 without the
// mark is left out, and so is the anniversary of 2006. Rows come by their full stored date: 1960
// stands before 1999 although the 20th is later in the month than the 1st.
TEST_F(Calendar, TheListingTakesEarlierYearsDaysInTheMonthOnView) {
    db_.Execute("INSERT INTO APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,?)",
                {day(2005, 12, 5), "10:00 AM", "Dentist"});
    db_.Execute("INSERT INTO BILLS ([DATE],[BILL],[AMOUNT]) VALUES (?,?,?)",
                {day(2005, 12, 20), "Rates", 120.0});
    event(day(1960, 12, 20), "ANNIVERSARY", "Wedding");
    event(day(1980, 2, 29), "BIRTHDAY", "Leap Lee");
    event(day(2005, 12, 24), "ANNIVERSARY", "Same month");
    event(day(1999, 12, 1), "HOLIDAY", "Yearly", true);
    event(day(1999, 12, 2), "HOLIDAY", "Once");
    event(day(2006, 12, 20), "ANNIVERSARY", "Later");
    EXPECT_EQ(listing(2005, 12),
              (QStringList{"APPOINTMENTS", "05/12/2005\t10:00 AM - Dentist", "BILLS",
                           "20/12/2005\tRates", "EVENTS", "20/12/1960\tANNIVERSARY  Wedding",
                           "01/12/1999\tHOLIDAY  Yearly", "24/12/2005\tANNIVERSARY  Same month"}));
    // 29 February falls on 1 March in a year without it.
    EXPECT_EQ(listing(2005, 3).mid(3), (QStringList{"29/02/1980\tBIRTHDAY  Leap Lee"}));
    // 2004 is a leap year, so the birthday stays in February and March has nothing after the three
    // headings.
    EXPECT_EQ(listing(2004, 3).mid(3), QStringList{});
}

TEST_F(Calendar, HoveringOnTheQuestionMarkFillsTheListOnceUntilADayIsHovered) {
    event(day(2005, 12, 25), "CHRISTMAS", "Lunch");
    auto note = start();
    note->cmdCal_Click();
    frmStickyCal& calendar = *note->calendar();
    EXPECT_EQ(calendar.y(), note->y() + twipsToPixels(450));
    ASSERT_TRUE(calendar.lblInfo->isVisible());
    hover(calendar.lblInfo);
    ASSERT_TRUE(InfoWindowShown);
    QTextEdit* list = StickyInfo().rtbInfo;
    EXPECT_TRUE(list->toPlainText().contains("25/12/2005\tCHRISTMAS  Lunch"));
    EXPECT_EQ(StickyInfo().pos(), QPoint(calendar.x(), calendar.frameGeometry().bottom() + 1));
    // The marker text would be overwritten if the second hover filled the list again.
    list->setPlainText("untouched");
    hover(calendar.lblInfo);
    EXPECT_EQ(list->toPlainText(), "untouched");
    hover(calendar.Pic->LBL_Date[10]);
    EXPECT_FALSE(InfoWindowShown);
    // No event loop runs between the hovers, so objects waiting for deletion are removed by hand
    // before the list is opened anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hover(calendar.lblInfo);
    EXPECT_TRUE(StickyInfo().rtbInfo->toPlainText().contains("CHRISTMAS"));
}

TEST_F(Calendar, AnUnreadableDatabaseIsSaidInTheList) {
    // One missing table is enough to make the reading fail while the file itself still opens. The
    // last check makes sure that the failure wrote no data path to the settings.
    db_.Execute("DROP TABLE [BILLS]");
    auto note = start();
    frmStickyCal calendar(*note);
    calendar.FillMonthReminders();
    EXPECT_TRUE(StickyInfo().rtbInfo->toPlainText().startsWith("The reminders cannot be read: "));
    EXPECT_EQ(ReadIniValue(folder_.file("ZQM.ini"), "Settings", "DataPath", "<none>"), "<none>");
}

TEST_F(Calendar, WithoutTheHubThereIsNoList) {
    QFile::remove(folder_.file("VelmoReminderPro"));
    auto note = start();
    frmStickyCal calendar(*note);
    // The calendar itself is not shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the label would appear along with its window.
    EXPECT_FALSE(calendar.lblInfo->isVisibleTo(&calendar));
    calendar.lblInfo_MouseMove();
    EXPECT_FALSE(InfoWindowShown);
}

} // namespace
