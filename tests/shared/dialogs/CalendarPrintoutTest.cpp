#include "tests/shared/dialogs/CalendarFixture.h"
#include "tests/shared/reports/ReportDoubles.h"

#include "platform/forms/Printer.h"
#include "shared/dialogs/CalendarPrintout.h"

#include <QGuiApplication>

namespace {

// The report engine's doubles around the calendar's fixture: a letter-size
// printer, preview windows that record, and the engine's state at its start.
class CalendarPrintoutTest : public CalendarFixture {
protected:
    // Printed from a record program, whose own name and major version the
    // footer gives.
    CalendarPrintoutTest() {
        ResetReportEngine();
        windows.record.whileShown = [this] { script = fileText(QStringLiteral("PRINT.TMP")); };
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmo Contacts"));
        QCoreApplication::setApplicationVersion(QStringLiteral("3.1.0"));
    }
    ~CalendarPrintoutTest() override {
        ScriptFile.reset();
        QGuiApplication::setApplicationDisplayName({});
        QCoreApplication::setApplicationVersion({});
    }

    QStringList scriptLines() const {
        return script.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TestPrinters printers;
    ScriptedPreviewWindows windows;
    QString script;
};

} // namespace

TEST_F(CalendarPrintoutTest, MonthWithListsMarksAndYearMatchesGolden) {
    monthPicture(QStringLiteral("MarPicFile"), 80, 60);
    addAppointment(date(2023, 3, 5), QStringLiteral("10:00"), QStringLiteral("Dentist"));
    addEvent(date(2023, 3, 5), QStringLiteral("03/12/2023"), QStringLiteral("TRIP"),
             QStringLiteral("Coast"));
    addEvent(date(2023, 3, 30), QStringLiteral("04/02/2023"), QStringLiteral("HOLIDAY"), QString());
    addEvent(date(1996, 2, 29), {}, QStringLiteral("BIRTHDAY"), QStringLiteral("Leap born"));
    addEvent(date(1970, 3, 15), {}, QStringLiteral("ON THIS DAY"), QStringLiteral("Moon"));
    addEvent(date(2001, 3, 20), {}, QStringLiteral("HOLIDAY"), QStringLiteral("Not yearly"));
    addBill(date(2023, 3, 5), QStringLiteral("Water"), Currency::fromDouble(12.5));
    addBill(date(2023, 3, 6), QStringLiteral("Gas"), dao::Value());
    addToDo(QStringLiteral("Two\r\nlines"), QStringLiteral("1"), false);
    addToDo(QStringLiteral("Done"), QStringLiteral("1"), true);

    PrintMonthCalendar(3, 2023, true, true, true, true, true);

    ASSERT_EQ(windows.record.modalShows, 1);
    const QStringList lines = scriptLines();
    // One mark a reminder: three on day 5, and the leap-day birthday on 1 March.
    const QString mark = QStringLiteral("\xAE");
    EXPECT_EQ(lines.filter(mark).size(), 7);
    EXPECT_TRUE(script.contains(QStringLiteral("\"5 - 12\"")));
    EXPECT_TRUE(script.contains(QStringLiteral("\"Mar 30 -\"")));
    EXPECT_TRUE(script.contains(QStringLiteral("\"12.50\"")));
    EXPECT_TRUE(script.contains(QStringLiteral("\"0.00\"")));
    EXPECT_TRUE(script.contains(QStringLiteral("\"Two  lines\"")));
    EXPECT_FALSE(script.contains(QStringLiteral("Not yearly")));
    EXPECT_FALSE(script.contains(QStringLiteral("\"Done\"")));
    EXPECT_EQ(PeriodStart, QStringLiteral("12/01/2023"));
    EXPECT_TRUE(
        script.contains(QStringLiteral("\"Velmo Contacts 3 - your household's reminders\"")));
    expectGolden(script, QStringLiteral("PRINT.TMP"));
}

// An event's day range stays in the Day column, before the subject at 700:
// smaller where it must be, over two lines where one would be too small.
TEST_F(CalendarPrintoutTest, AnEventsDayRangeStaysInItsColumn) {
    addEvent(date(2023, 3, 29), QStringLiteral("31/03/2023"), QStringLiteral("GENERAL"),
             QStringLiteral("Visit"));
    addEvent(date(2023, 3, 30), QStringLiteral("04/02/2023"), QStringLiteral("HOLIDAY"),
             QStringLiteral("Coast"));
    addEvent(date(2023, 3, 5), {}, QStringLiteral("TRIP"), QStringLiteral("Day out"));

    PrintMonthCalendar(3, 2023, false, false, false, true, false);

    // The day texts printed at 100 in the events list, with their sizes.
    QStringList days;
    float size = 10;
    bool inEvents = false;
    for (const QString& line : scriptLines()) {
        if (line.startsWith(QStringLiteral("FONTSIZE = ")))
            size = line.mid(11).toFloat();
        if (line.contains(QStringLiteral("\"THIS MONTHS EVENTS\"")))
            inEvents = true;
        if (!inEvents || !line.startsWith(QStringLiteral("LPRINT 100,")))
            continue;
        const QString text = line.section(QLatin1Char('"'), 1, 1);
        if (text == QLatin1String("Day"))
            continue;
        ThePrinter().setFontSize(size);
        EXPECT_LE(100 + ThePrinter().textWidth(text), 700 - 40) << text.toStdString();
        EXPECT_GE(size, 7) << text.toStdString();
        days << text;
    }
    ThePrinter().setFontSize(10);
    EXPECT_EQ(days, (QStringList{"5", "29 - 31", "Mar 30 -", "Apr 2"}));
}

TEST_F(CalendarPrintoutTest, ATallPictureEndsAboveTheListsBanner) {
    monthPicture(QStringLiteral("MarPicFile"), 40, 400);
    addAppointment(date(2023, 3, 5), QStringLiteral("10:00"), QStringLiteral("Dentist"));
    PrintMonthCalendar(3, 2023, true, true, true, true, true);
    const QStringList lines = scriptLines();
    const QStringList pictures = lines.filter(QStringLiteral("PAINTPICTURE"));
    const QStringList banners = lines.filter(QStringLiteral("THIS MONTHS APPOINTMENTS"));
    ASSERT_EQ(pictures.size(), 1);
    ASSERT_EQ(banners.size(), 1);
    // "PAINTPICTURE [file](left)<top,width,height" and "CPRINT x,y, "text"".
    const QStringList box = pictures[0].section(QLatin1Char('<'), -1).split(QLatin1Char(','));
    ASSERT_EQ(box.size(), 3);
    const double pictureBottom = box[0].toDouble() + box[2].toDouble();
    const double bannerTop = banners[0].section(QLatin1Char(','), 1, 1).toDouble();
    EXPECT_LT(pictureBottom, bannerTop - GetTextHeight(QString())) << pictures[0].toStdString();
}

TEST_F(CalendarPrintoutTest, NoPrinterPrintsNothing) {
    printers.installed = 0;
    PrintMonthCalendar(3, 2023, true, true, true, true, true);
    EXPECT_EQ(windows.record.windowsMade, 0);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("PRINT.TMP"))));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CalendarPrintoutTest, LongListsGoOnUnderARepeatedHeadingAndEveryListEnds) {
    for (int i = 0; i < 45; ++i)
        addToDo(QStringLiteral("Task %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("2"),
                false);
    addEvent(date(2023, 3, 9), {}, QStringLiteral("NOTE"), QString(170, QLatin1Char('x')));
    // A database without its tables: those lists are left out, the page still prints.
    db().Execute(QStringLiteral("DROP TABLE BILLS"));

    PrintMonthCalendar(3, 2023, false, true, true, true, true);

    const QStringList lines = scriptLines();
    EXPECT_EQ(lines.filter(QStringLiteral("TO DO LIST")).size(), 2);
    EXPECT_FALSE(script.contains(QStringLiteral("THIS MONTHS BILLS")));
    const qsizetype newPage = lines.indexOf(QStringLiteral("NEWPAGE"));
    ASSERT_GE(newPage, 0);
    // The new page begins with its footer, then the heading band at 50.
    EXPECT_TRUE(lines.mid(newPage).filter(QStringLiteral("LINE (-50,50)")).size() == 1);
    EXPECT_TRUE(script.contains(QStringLiteral("Task 44")));
    // The event's details take two lines of the first page, so its 40
    // counted lines end with the 35th task.
    const auto lineOf = [&](const QString& text) {
        return lines.indexOf(lines.filter(QLatin1Char('"') + text + QLatin1Char('"')).value(0));
    };
    EXPECT_LT(lineOf(QStringLiteral("Task 34")), newPage);
    EXPECT_GT(lineOf(QStringLiteral("Task 35")), newPage);
}
