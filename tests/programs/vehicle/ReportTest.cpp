/*
 * Drives the vehicle window's log book and expense printouts through its own buttons and judges
 * them by the script recorded in PRINT.TMP. A test writes its rows straight into the database,
 * lets panel() open the window on the wanted tab, sets the options and clicks the print button.
 * The script is then read back by script() and either searched, counted or compared with a golden
 * file. The report engine, ScriptFile and the default locale are shared by the whole process, so
 * the fixture sets them up before each test, and a test that prints twice from scratch resets the
 * engine in between.
 */
#include "platform/forms/DataControl.h"
#include "tests/programs/vehicle/VehicleFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"
#include "tests/support/RecordingSounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int Y = 2024;

class VehicleReports : public VehicleFixture {
protected:
    // The fixed clock is what the expected dates rest on: "Mar" in the month box, 2024 as the
    // first year offered and 15/03/2024 as today.
    VehicleReports() : clock_(QDateTime(QDate(Y, 3, 15), QTime(10, 0))) {
        ResetReportEngine();
        // Text formatted through the default locale would otherwise follow the machine the tests
        // run on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~VehicleReports() override {
        // This body runs before the base fixture is destroyed, so a script file still held is let
        // go first.
        ScriptFile.reset();
        QLocale::setDefault(QLocale::system());
    }

    // The vehicle with its trips (date, start, finish, business, personal, reason).
    struct Trip {
        // Day, month, year as text, bound as it stands, so a test can also store something that is
        // no date.
        const char* date;
        const char* start;
        const char* finish;
        bool business;
        bool personal;
        QString reason;
    };
    // The rows go in in the order given, which lets a test prove that the report sorts them. The
    // values are bound as parameters, so a reason such as "Client's" needs no escaping.
    void addTrips(int vehicle, const std::vector<Trip>& trips) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        for (const Trip& t : trips)
            db.Execute("INSERT INTO [VehicleLogData] ([ID], [DATE], [START], [FINISH], "
                       "[BUSINESS], [PERSONAL], [REASON]) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {vehicle, t.date, t.start, t.finish, t.business, t.personal, t.reason});
        db.Close();
    }
    // The total is stored as given and not added up here, so a row may hold a total that disagrees
    // with its parts.
    struct Expense {
        const char* date;
        double parts, labour, gst, pst, total;
        QString reason;
    };
    void addExpenses(int vehicle, const std::vector<Expense>& rows) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        for (const Expense& e : rows)
            db.Execute("INSERT INTO [VehicleServiceData] ([ID], [DATE], [GARAGENAME], "
                       "[PARTSCOST], [LABOURCOST], [GST], [PST], [TOTALCOST], [EXPENSEREASON]) "
                       "VALUES (?, ?, 'Joe', ?, ?, ?, ?, ?, ?)",
                       {vehicle, e.date, e.parts, e.labour, e.gst, e.pst, e.total, e.reason});
        db.Close();
    }

    // The window on the page (5 the log, 4 the expenses), its panel open.
    frmVehicle& panel(int page, bool blank = false) {
        frmVehicle& w = open();
        w.TabStrip1->setCurrentIndex(page - 1);
        (blank ? w.cmdPrintBlank : w.cmdPrint)->click();
        return w;
    }
    // The recorded script below its header, the program folder written FOLDER.
    QStringList script() const {
        return ReadScriptFileLines(folder_.file("PRINT.TMP"))
            .mid(4)
            .replaceInStrings(folder_.file("x").chopped(1), "FOLDER/");
    }
    QString scriptText() const { return script().join('\n'); }
    // Counts the lines that contain the text, not the lines equal to it, and a line holding it
    // twice counts once. A search ending in a number also finds longer numbers: "LISTED:5" would
    // match "LISTED:57".
    int countOf(const QString& line) const { return int(script().filter(line).size()); }
    // The script against its golden file, its lines ending CR LF as written.
    void expectGoldenScript(const char* name) const {
        expectGolden(script().join("\r\n") + "\r\n",
                     QStringLiteral("tests/programs/vehicle/fixtures/%1.TMP").arg(name));
    }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
    RecordingSounds sounds_;
};

QString period(const frmVehicle& w) {
    return w.txtFrom->text() + " - " + w.txtTo->text();
}

TEST_F(VehicleReports, ThePanelOpensOnTheYearAndEachOptionFillsItsPeriod) {
    // This 1999 trip is the oldest, so it supplies the start of the period for option 4 below.
    addTrips(add("Ford", "Transit"), {{"02/02/1999", "1", "2", true, false, "old"}});
    frmVehicle& w = panel(5);
    EXPECT_EQ(w.lblAction->text(), "Log Book Print Out Options");
    EXPECT_EQ(w.cmbMonth->currentText(), "Mar");
    QStringList years;
    for (int i = 0; i < w.cmbYear->count(); ++i)
        years << w.cmbYear->itemText(i);
    EXPECT_EQ(years, QStringList({"2024", "2025", "2026", "2027", "2028", "2029", "2030"}));
    EXPECT_EQ(period(w), "01/01/2024 - 31/12/2024");

    // Option 2 is left out, as its dates are the user's own. The first three rows keep option 0
    // while the month and year change, so the period must follow even when the button clicked is
    // already checked.
    const struct {
        int option;
        const char* month;
        const char* year;
        const char* period;
    } cases[] = {
        {0, "Feb", "2024", "01/02/2024 - 29/02/2024"}, // a leap year
        {0, "Feb", "2025", "01/02/2025 - 28/02/2025"},
        {0, "Dec", "2026", "01/12/2026 - 31/12/2026"},
        {1, "Mar", "2027", "01/01/2027 - 31/12/2027"},
        {3, "Mar", "2024", "15/03/2024 - 15/03/2024"},
        {4, "Mar", "2024", "02/02/1999 - 15/03/2024"}, // the oldest trip before 2000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        w.cmbMonth->setCurrentText(c.month);
        w.cmbYear->setCurrentText(c.year);
        QTest::mouseClick(w.OPT_Period[std::size_t(c.option)], Qt::LeftButton);
        EXPECT_EQ(period(w), c.period);
    }
    // With no trip left there is no oldest date, and the same option must fall back to 01/01/2000.
    // The second click also shows that the table is read again.
    run("DELETE FROM [VehicleLogData]");
    QTest::mouseClick(w.OPT_Period[4], Qt::LeftButton);
    EXPECT_EQ(period(w), "01/01/2000 - 15/03/2024");

    // A new opening starts on the year again.
    w.cmdCancel->click();
    EXPECT_FALSE(w.panPrint->isVisible());
    w.cmdPrint->click();
    EXPECT_TRUE(w.OPT_Period[1]->isChecked());
    EXPECT_EQ(period(w), "01/01/2024 - 31/12/2024");
}

TEST_F(VehicleReports, ThePageBoxesCorrectThemselvesAsTyped) {
    add("Ford", "Transit");
    frmVehicle& w = panel(5, true);
    const struct {
        // The cap of 57 belongs to the lines per page alone: 80 becomes 57 there, while 99 log
        // pages stand. Zero and empty become 1 in both boxes.
        QLineEdit* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {w.txtLPP, "80", "57"},      {w.txtLPP, "0", "1"},      {w.txtLPP, "", "1"},
        {w.txtLPP, "12", "12"},      {w.txtLogPages, "0", "1"}, {w.txtLogPages, "", "1"},
        {w.txtLogPages, "99", "99"},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        // With the old text selected, the first key replaces it instead of adding to it.
        c.box->selectAll();
        // Typing an empty string sends no key at all, so the empty case is made by deleting the
        // selection.
        if (*c.typed)
            QTest::keyClicks(c.box, c.typed);
        else
            QTest::keyClick(c.box, Qt::Key_Delete);
        EXPECT_EQ(c.box->text(), c.shown) << c.typed;
    }
}

TEST_F(VehicleReports, BlankLogHidesThePeriodAndPrintsItsPagesHalvesToEven) {
    add("Ford", "Transit");
    frmVehicle& w = panel(5, true);
    EXPECT_FALSE(w.fraPeriod->isVisible());
    EXPECT_TRUE(w.txtLogPages->isVisible());
    w.txtFrom->setText("no date"); // not looked at
    w.chkFaceSheet->setChecked(false);
    // 2.5 lies midway between 2 and 3. Rounding halves to even gives 2, where rounding up would
    // give 3 pages and a second NEWPAGE.
    w.txtLogPages->setText("2.5");
    w.txtLPP->setText("57");
    w.cmdPrintLog->click();
    EXPECT_EQ(windows_.record.modalShows, 1);
    EXPECT_EQ(countOf("NEWPAGE"), 1);                       // two pages
    // Two pages of 2 + 56 such lines and one more make 117.
    EXPECT_EQ(countOf("-STEP(12240,0)"), 2 * (2 + 56) + 1); // 56 ruled rows a page
    EXPECT_EQ(countOf("NUMBER OF RECORDS"), 0);
    expectGoldenScript("BlankLog");

    // The period is asked for again by Print.
    w.cmdPrint->click();
    EXPECT_TRUE(w.fraPeriod->isVisible());
    EXPECT_FALSE(w.txtLogPages->isVisible());
}

TEST_F(VehicleReports, ABadUserDateBeepsTakesTheFocusAndPrintsNothing) {
    addTrips(add("Ford", "Transit"), {{"02/02/2024", "1", "2", true, false, "x"}});
    frmVehicle& w = panel(5);
    // Option 2 leaves the two dates to the user, so the texts set below are the ones checked.
    QTest::mouseClick(w.OPT_Period[2], Qt::LeftButton);
    // Both boxes are made good again on each pass and then one is spoiled, so the focus shows
    // which box was refused.
    for (QLineEdit* bad : {w.txtFrom, w.txtTo}) {
        w.txtFrom->setText("01/01/2024");
        w.txtTo->setText("31/12/2024");
        // Well formed but not in the calendar: February 2024 ends on the 29th.
        bad->setText("31/02/2024");
        sounds_.played.clear();
        w.cmdPrintLog->click();
        // A list of one entry, not an empty list: the refusal played one sound.
        EXPECT_EQ(sounds_.played, QStringList(QString()));
        EXPECT_EQ(QApplication::focusWidget(), bad);
    }
    EXPECT_EQ(windows_.record.modalShows, 0);
    EXPECT_FALSE(QFile::exists(folder_.file("PRINT.TMP")));
}

TEST_F(VehicleReports, TheLogBookWithItsFaceSheet) {
    const int van = addVehicle({{"VEHICLEMAKE", "Ford"},
                                {"VEHICLEMODEL", "Transit"},
                                {"FILENAME", folder_.file("van.png")}});
    // The picture has to be on disk before printing, as the vehicle's row holds only its path.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder_.file("van.png")));
    // The 10th is stored before the 9th, so finding "Neither" ahead of "Both" proves a sort. Of
    // the five rows, the one from 2023 falls outside the default period and the one without a date
    // fits no period, which leaves the three counted below.
    addTrips(van, {{"10/03/2024", "1000", "1100", true, true, "Both"},
                   {"09/03/2024", "900", "1000", false, false, "Neither"},
                   {"11/03/2024", "1100", "1050", false, true, "Client's"},
                   {"31/12/2023", "1", "2", false, false, "last year"},
                   {"no date", "1", "2", false, false, "nowhere"}});
    frmVehicle& w = panel(5);
    w.chkFaceSheet->setChecked(true);
    w.cmdPrintLog->click();
    ASSERT_EQ(windows_.record.modalShows, 1);
    const QString text = scriptText();
    EXPECT_TRUE(text.contains("NUMBER OF RECORDS LISTED:3")) << text.toStdString();
    EXPECT_FALSE(text.contains("Year:")); // only what the vehicle has
    // In date order, not text order.
    EXPECT_LT(text.indexOf("Neither"), text.indexOf("Both"));
    EXPECT_LT(text.indexOf("Both"), text.indexOf("Client's"));
    EXPECT_FALSE(text.contains("last year"));
    EXPECT_FALSE(text.contains("nowhere"));
    expectGoldenScript("LogBookFaceSheet");
}

TEST_F(VehicleReports, FiftySevenTripsFillOnePageAndOneMoreRepeatsTheHead) {
    for (const int trips : {57, 58}) {
        SCOPED_TRACE(trips);
        // Both passes use one database, so the first pass's vehicle and trips must go, or the
        // second would not print exactly 58.
        run("DELETE FROM [MotorVehicle]");
        run("DELETE FROM [VehicleLogData]");
        std::vector<Trip> rows(std::size_t(trips), {"01/03/2024", "1", "2", false, false, "trip"});
        addTrips(add("Ford", "Transit"), rows);
        frmVehicle& w = panel(5);
        w.chkFaceSheet->setChecked(false);
        w.cmdPrintLog->click();
        // 57 trips fit under one head; the 58th needs a second page, which prints the head again.
        EXPECT_EQ(countOf("VEHICLE LOG as at"), trips == 57 ? 1 : 2);
        EXPECT_EQ(countOf("NUMBER OF RECORDS LISTED:" + QString::number(trips)), 1);
        // The fixture's destructor closes only the last window's database, so this one is closed
        // by hand before the window goes. The engine reset and the removal of PRINT.TMP keep the
        // next count to its own script.
        window_->VehicleDb.Close();
        window_.reset();
        ResetReportEngine();
        QFile::remove(folder_.file("PRINT.TMP"));
    }
}

TEST_F(VehicleReports, TheExpenseReportSumsItsAmountsAndWrapsItsReasons) {
    const int van = add("Ford", "Transit");
    // The second reason is nine letters, a space and 140 letters, so wrapping meets both a break
    // and a word too long for a line. The third row's amounts are all zero but its total is -5,
    // which shows whether the total is read or worked out.
    addExpenses(van, {{"01/03/2024", 100, 50, 15, 0, 165, "Brakes"},
                      {"02/03/2024", 100, 50, 10, 5, 170, QString(150, 'r').replace(9, 1, " ")},
                      {"03/03/2024", 0, 0, 0, 0, -5, ""},
                      {"01/01/1999", 1, 1, 1, 1, 4, "older"}});
    frmVehicle& w = panel(4);
    EXPECT_EQ(w.lblAction->text(), "Expenses Print Out Options");
    EXPECT_FALSE(w.chkFaceSheet->isVisible());
    w.cmdPrintLog->click();
    ASSERT_EQ(windows_.record.modalShows, 1);
    const QString text = scriptText();
    // Parts 100 + 100, labour 50 + 50, total 165 + 170 - 5. The 30.00 is GST and PST together: 15
    // + 10 and 0 + 5.
    for (const char* sum : {"200.00", "100.00", "30.00", "330.00"})
        EXPECT_TRUE(text.contains(QString("\"%1\"").arg(sum))) << sum;
    EXPECT_TRUE(text.contains("\"-5.00\"")); // the stored total
    EXPECT_TRUE(text.contains("NUMBER OF RECORDS LISTED:3"));
    EXPECT_FALSE(text.contains("older"));
    expectGoldenScript("Expenses");

    // All takes the 1999 row.
    ResetReportEngine();
    w.cmdPrint->click();
    QTest::mouseClick(w.OPT_Period[4], Qt::LeftButton);
    w.cmdPrintLog->click();
    EXPECT_TRUE(scriptText().contains("NUMBER OF RECORDS LISTED:4"));
}

TEST_F(VehicleReports, ARowThatWouldPassThePagesBottomStartsANewPageWithItsHead) {
    const int van = add("Ford", "Transit");
    // A reason of 150 letters without a space has to be broken inside the word, so each row takes
    // several lines and 30 rows overrun a page.
    std::vector<Expense> rows(30, {"01/03/2024", 1, 1, 0, 0, 2, QString(150, 'r')});
    addExpenses(van, rows);
    frmVehicle& w = panel(4);
    w.cmdPrintLog->click();
    const QStringList lines = script();
    // NEWPAGE stands between pages, so the count starts at one.
    int pages = 1;
    for (const QString& line : lines) {
        pages += line == "NEWPAGE";
        if (line.startsWith("LPRINT")) {
            // The second comma-separated field of an LPRINT line is its vertical position.
            const double y = line.section(',', 1, 1).toDouble();
            // With 220 added, the position itself must stay below 12020.
            EXPECT_LT(y + 220, 12240) << line.toStdString(); // the landscape page's height
        }
    }
    EXPECT_EQ(countOf("VEHICLE EXPENSES for the period"), pages);
    // Without this, a script of a single page would pass the head count and prove nothing about
    // page breaks.
    EXPECT_GT(pages, 1);
}

TEST_F(VehicleReports, NoRowsOrAFailingQueryGiveTheirMessageAndNoScript) {
    add("Ford", "Transit");
    frmVehicle& w = panel(4);
    w.cmdPrintLog->click();
    EXPECT_EQ(prompts(), QStringList("No Records Applicable for this Report"));
    EXPECT_FALSE(QFile::exists(folder_.file("PRINT.TMP")));

    // The first message is cleared so that the count below is the failing query's alone.
    dialogs_.messages.clear();
    // The table goes while the window is open, so it is the report's own query that fails.
    run("DROP TABLE [VehicleServiceData]");
    w.cmdPrintLog->click();
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_EQ(windows_.record.modalShows, 0);
    EXPECT_FALSE(ScriptFile && ScriptFile->isOpen()); // the recording is closed
}

} // namespace
