/*
 * Gives each calendar test its own temporary folder and points the program's global paths, date
 * order and number format at it before the test body runs. A test stores its rows with the add
 * helpers, calls the code under test, then reads the written files back or compares them with a
 * golden file. The helpers and the tested code meet only through those globals, so a test that
 * changes DataPath redirects both.
 */
#pragma once

// A program folder with a small main database of reminders for the calendar's
// tests, a fixed clock and a month picture setting.

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbDate.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/shared/library/FixtureDatabase.h"
#include "tests/support/Doubles.h"
#include "tests/support/Golden.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

class CalendarFixture : public ::testing::Test {
protected:
    // The clock stands at 14 March 2023, 9:30, which is the "today" the window tests expect. The
    // body runs after the members are built, so the folder exists when the paths are taken from
    // it, and DataPath must be set before the tables are created.
    CalendarFixture() : clock_(QDateTime(QDate(2023, 3, 14), QTime(9, 30))) {
        ShortDateFormat = QStringLiteral("mm/dd/yyyy");
        vb::setLocaleDateOrder(DateOrder::MonthFirst);
        SettingsFilePath = folder.file(QStringLiteral("ZQM.ini"));
        DataPath = folder.file(QStringLiteral("VELMO.MDB"));
        NumberFormat = QStringLiteral("######0.00");
        createTables();
    }

    void createTables() {
        using namespace dao;
        fixtureTable(DataPath, QStringLiteral("APPOINTMENTS"),
                     {{"DATE", dbDate}, {"APPTIME", dbText, 11}, {"APPOINTMENT", dbText, 255}});
        fixtureTable(DataPath, QStringLiteral("BILLS"),
                     {{"DATE", dbDate}, {"BILL", dbText, 100}, {"AMOUNT", dbCurrency}});
        // DATETO is text while DATE is a true date, so a test can store an end day that is no date
        // at all.
        fixtureTable(DataPath, QStringLiteral("EVENTS"),
                     {{"DATE", dbDate},
                      {"DATETO", dbText, 11},
                      {"SUBJECT", dbText, 25},
                      {"EVENT", dbText, 250},
                      {"RECURRING", dbBoolean}});
        fixtureTable(DataPath, QStringLiteral("TODO"),
                     {{"TODO", dbText, 255}, {"PRIORITY", dbText, 25}, {"ACTIONED", dbBoolean}});
    }

    dao::Database db() const { return dao::DBEngine::OpenDatabase(DataPath); }

    static dao::Value date(int y, int m, int d) { return VbDate::fromDate(QDate(y, m, d)); }

    // The time is stored as text, where "10:00" sorts before "9:00"; the listing test relies on
    // this to check the order within a day.
    void addAppointment(dao::Value day, const QString& time, const QString& text) {
        db().Execute(
            QStringLiteral(
                "INSERT INTO APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,?)"),
            {day, time, text});
    }
    // The amount is a database value, not a number, so a test can pass an empty one for a bill
    // without an amount.
    void addBill(dao::Value day, const QString& bill, dao::Value amount) {
        db().Execute(QStringLiteral("INSERT INTO BILLS ([DATE],[BILL],[AMOUNT]) VALUES (?,?,?)"),
                     {day, bill, amount});
    }
    void addEvent(dao::Value day, const QString& dateTo, const QString& subject,
                  const QString& text, bool recurring = false) {
        db().Execute(
            QStringLiteral("INSERT INTO EVENTS ([DATE],[DATETO],[SUBJECT],[EVENT],[RECURRING]) "
                           "VALUES (?,?,?,?,?)"),
            {day, dateTo, subject, text, recurring});
    }
    void addToDo(const QString& text, const QString& priority, bool actioned) {
        db().Execute(
            QStringLiteral("INSERT INTO TODO ([TODO],[PRIORITY],[ACTIONED]) VALUES (?,?,?)"),
            {text, priority, actioned});
    }

    // A small picture in the program folder, chosen for the month.
    QString monthPicture(const QString& key, int width, int height) {
        // The name is fixed, so a second call in the same test overwrites the first picture.
        const QString path = folder.file(QStringLiteral("Month Pic.jpg"));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "JPG");
        QString value = path;
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), key, value);
        return path;
    }

    // The file's text with the program folder's path made neutral.
    QString fileText(const QString& name) const { return neutralFileText(folder.path(), name); }

    // Compares with the golden file beside the tests.
    void expectGolden(const QString& text, const QString& goldenName) {
        ::expectGolden(text, QStringLiteral("tests/shared/dialogs/calendar/") + goldenName);
    }

    // Declared first, so it is built before the doubles and the clock and destroyed after them.
    TempProgramFolder folder;
    RecordingLauncher launcher;
    ScriptedDialogs dialogs;

private:
    FixedClock clock_;
};
