/*
 * Gives the calendar tests a known database and known shared settings, with helpers to add rows,
 * open the main window and read the table back. SetUp opens the database, resets the shared values
 * and then builds the queries. The connection in db_ stays open during a test next to those of the
 * windows, so a test can change or read rows behind a window's back.
 */
#pragma once

// A main database of reminders for the calendar views' tests, emptied of
// its sample rows; today is Wednesday 9 March 2005.

#include "HubFixture.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <memory>

// A derived fixture that overrides SetUp must call this one first, because the row helpers need
// db_ open.
class CalendarFixture : public HubFixture {
protected:
    void SetUp() override {
        db_ = createMainDatabase();
        for (const char* table : {"APPOINTMENTS", "BILLS", "EVENTS"})
            db_.Execute(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(table)));
        // These values outlive a single test. They are reset before the queries are built, so
        // nothing left by an earlier test can get into them.
        CurrentCategory = "All";
        CurrentUserName.clear();
        WeekStartDay = 0;
        BuildAllRecordsQueries();
    }
    void TearDown() override { db_.Close(); }

    // The main window loaded, its start sequence run, shown at 1000 x 700.
    static std::unique_ptr<frmMain> openMainWindow() {
        auto window = std::make_unique<frmMain>();
        window->Form_Load();
        // Waits for the start sequence that Timer3 drives, so that it cannot change the window
        // during a test.
        while (window->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window->showNormal();
        window->resize(1000, 700);
        // Lets the new size reach the layout before a test measures or draws the window.
        QCoreApplication::processEvents();
        return window;
    }

    // Leaves [MET] unset, as a row does that the day view adds.
    void appointment(VbDate date, const QString& time, const QString& text,
                     const QString& user = {}) {
        db_.Execute("INSERT INTO APPOINTMENTS ([DATE],[APPTIME],[APPOINTMENT],[UsersName]) "
                    "VALUES (?,?,?,?)",
                    {date, time, text, user});
    }
    void bill(VbDate date, const QString& name, double amount) {
        db_.Execute("INSERT INTO BILLS ([DATE],[BILL],[AMOUNT]) VALUES (?,?,?)",
                    {date, name, amount});
    }
    void event(VbDate date, const QString& subject, const QString& text) {
        db_.Execute("INSERT INTO EVENTS ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
                    {date, subject, text});
    }

    // Every appointment as one line, in ID order.
    QStringList appointments() {
        // A line reads like "ID|2005-03-09|9:20|Dentist at Three|Ann". Times and texts appear just
        // as stored, so a comparison of two lists shows any change to them, and a test can filter
        // by a part such as "|9:20|".
        QStringList rows;
        for (dao::Recordset rs =
                 db_.OpenRecordset("select * from APPOINTMENTS ORDER BY [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            rows << QStringList{rs["ID"].toString(),
                                rs["DATE"].toDate().date().toString(Qt::ISODate),
                                rs["APPTIME"].toString(), rs["APPOINTMENT"].toString(),
                                rs["UsersName"].toString()}
                        .join('|');
        return rows;
    }

    // Saves the widget's picture for a look at it, when VELMO_SCREENSHOTS
    // names a folder.
    static void screenshot(QWidget& widget, const QString& name) {
        const QString folder = qEnvironmentVariable("VELMO_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        // Creates missing parent folders too; saving into a folder that is not there would fail.
        QDir().mkpath(folder);
        widget.grab().save(folder + "/" + name + ".png");
    }

    dao::Database db_;
};
