/*
 * Checks how the main window loads its settings, chooses a display period, switches category and
 * shows or hides its modules. Each window comes from load, which runs Form_Load and then waits for
 * the one-shot start sequence, so a test begins from a settled state. Much of the outcome lives in
 * shared variables such as CurrentCategory, PeriodStart, FeatureOn and ModuleListSQL, which the
 * tests both preset and inspect. Settings are therefore written before load, while direct changes
 * to the shared variables come after it. Dates follow the fixture's clock, which stands at
 * Wednesday 09/03/2005 unless a test moves it.
 */
#include "HubFixture.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmCalendarSmall.h"
#include "programs/reminder/frmDayView.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SchemaSync.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/frmDataPath.h"
#include "tests/support/CountedReplaces.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

// Gives each test a main database, known shared flags and a dialog double that lives as long as
// the test.
class MainWindow : public HubFixture {
protected:
    // These variables outlive a single test. The log-in tests count entries in ModuleListSQL and
    // the category test ends with PrinterReady false, so both are set afresh here.
    void SetUp() override {
        createMainDatabase();
        PrinterReady = true;
        LoginAccepted = false;
        ModuleListSQL.clear();
    }
    // Form_Load is called by hand after construction. The loop hands out events for up to 10 ms at
    // a time and ends when Timer3 is no longer active; leaving early would let the start sequence
    // overwrite switches that a test has set. The caller owns the window.
    std::unique_ptr<frmMain> load() {
        auto window = std::make_unique<frmMain>();
        window->Form_Load();
        // The one-shot start sequence reads the module switches; let it run
        // first, as it does before a user can switch categories.
        while (window->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return window;
    }
    // Names come out in the order of printEntries, which the expected lists must follow. The
    // prefix "mnuPrint" has eight letters, so "mnuPrintBooks" becomes "Books".
    static QStringList enabledPrintEntries(const frmMain& w) {
        QStringList names;
        for (QAction* entry : w.printEntries)
            if (entry->isEnabled())
                names << entry->objectName().mid(8); // after "mnuPrint"
        return names;
    }
    // A module list whose file is missing says so.
    ScriptedDialogs dialogs_;
};

TEST_F(MainWindow, TheAboutLinkOpensTheAboutWindow) {
    auto w = load();
    QString shown;
    // Queued before the click, since the click does not return while the about window is open. If
    // no modal window appears, shown stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* about = QApplication::activeModalWidget()) {
            shown = about->metaObject()->className();
            about->close();
        }
    });
    QTest::mouseClick(w->Label7, Qt::LeftButton);
    EXPECT_EQ(shown, "frmAbout");
}

TEST_F(MainWindow, ClosingAMonthViewLeavesTheMonthAsThePeriod) {
    setting("Tips", "False");
    // Each entry opens a month view and closes it again in its own way; the loop below then
    // expects the same period from both.
    const std::pair<const char*, std::function<void(frmMain&)>> views[] = {
        {"the month panel",
         [](frmMain& w) {
             w.ShowMonthPanel();
             w.cmdCloseCal_Click();
         }},
        {"the day view's month grid",
         [](frmMain& w) {
             // ShowDayView blocks until its window closes, so the steps inside it are queued
             // first. The cast skips any other modal window, and the month grid is chosen before
             // the close.
             QTimer::singleShot(0, [] {
                 if (auto* view = qobject_cast<frmDayView*>(QApplication::activeModalWidget())) {
                     view->cmdCat_Click(1);
                     view->close();
                 }
             });
             w.ShowDayView();
         }},
    };
    for (const auto& [what, view] : views) {
        auto w = load();
        // Starting from all records makes the check tell: "This Month" can then come from the view
        // alone. With the clock in March 2005 that is 01/03 to 31/03.
        w->SelectViewPeriod("All Records");
        view(*w);
        EXPECT_EQ(w->lblPeriod->text(), "This Month") << what;
        EXPECT_EQ(w->panInfo->text(), "Current Display Period :-  (01/03/2005 - 31/03/2005)")
            << what;
    }
}

TEST_F(MainWindow, SettingsDefaultsApplyAndOnlyTheGridFontIsWrittenBack) {
    auto w = load();
    // A reference into the window, valid as long as w lives.
    const MainWindowSettings& s = w->settings();
    EXPECT_EQ(CurrentCategory, "All");
    EXPECT_EQ(s.GridFontName, "Arial");
    EXPECT_EQ(s.GridFontSize, 9);
    EXPECT_EQ(s.NumberFormat, "######0.00");
    EXPECT_EQ(s.AWarningBefore, 3);
    EXPECT_EQ(s.AWarningAfter, 1);
    EXPECT_TRUE(s.ClosePopUp && s.Tips && s.DisplayAds && s.AppointmentWarning);
    EXPECT_FALSE(s.AutoEmail);
    EXPECT_EQ(s.EmailName, "User");
    EXPECT_EQ(s.BirthdayFormat, "Lastname, Firstname/s");
    EXPECT_TRUE(s.SoundFile.isEmpty()); // WISH.wav is not in the folder
    EXPECT_TRUE(s.Maximised);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(setting("GridFontName"), "Arial");
    EXPECT_EQ(setting("GridFontSize"), "9");
    for (const char* key :
         {"Category", "Tips", "Screen", "NumberFormat", "WeekStartDay", "DisplayPeriod"})
        EXPECT_EQ(setting(key), "<none>") << key;
    EXPECT_EQ(BackupAfterDays, 14);
}

// The settings the window writes back at every start reach the disk in one
// replace of the settings file, not one a value.
TEST_F(MainWindow, TheGridFontIsWrittenBackInOneReplaceOfTheSettingsFile) {
    // Starts counting before the window loads. The font's name and size are two values, yet one
    // replace is expected for both.
    const CountedReplaces replaces(SettingsFilePath);
    auto w = load();
    EXPECT_EQ(setting("GridFontSize"), "9");
    EXPECT_EQ(replaces.count(), 1);
}

TEST_F(MainWindow, StoredSettingsOverrideTheDefaults) {
    setting("GridFontSize", "9.5");
    setting("Screen", "1");
    setting("Category", "B");
    setting("NumberFormat", "#0.0");
    setting("AWarningBefore", "10 minutes");
    setting("ClosePopUp", "FALSE");
    auto w = load();
    // The size 9.5 is written back as the whole number 10, while the list itself keeps the
    // fraction in its font.
    EXPECT_EQ(setting("GridFontSize"), "10");
    EXPECT_EQ(w->lv->font().pointSizeF(), 9.5);
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(CurrentCategory, "B");
    EXPECT_EQ(w->settings().NumberFormat, "#0.0");
    // Trailing words are ignored, so "10 minutes" reads as 10. The flag below it is understood in
    // capitals too, and it has to override a default of true.
    EXPECT_EQ(w->settings().AWarningBefore, 10);
    EXPECT_FALSE(w->settings().ClosePopUp);
}

// A number setting reads as the number at the start of its text, 0 when it
// begins with none, held to what the window can use; the text itself stays
// as the user wrote it (only the grid font is written back).
TEST_F(MainWindow, NumberSettingsReadTheLeadingNumberAndStayAsWritten) {
    // Pairs a setting's name with a way to read what the window made of it. The results are all
    // turned into double so that one table can hold them.
    struct Key {
        const char* name;
        std::function<double(const frmMain&)> read;
    };
    // Screen has no number to read back, so its entry reports 2 for a maximised window and -1 for
    // one that is not.
    const Key keys[] = {
        {"WeekStartDay", [](const frmMain&) { return double(WeekStartDay); }},
        {"GridFontSize", [](const frmMain& w) { return w.settings().GridFontSize; }},
        {"AWarningBefore", [](const frmMain& w) { return double(w.settings().AWarningBefore); }},
        {"AWarningAfter", [](const frmMain& w) { return double(w.settings().AWarningAfter); }},
        {"Screen", [](const frmMain& w) { return w.settings().Maximised ? 2.0 : -1.0; }},
        {"DefaultColour", [](const frmMain& w) { return w.settings().DefaultColour.toDouble(); }},
        {"EditColour", [](const frmMain& w) { return w.settings().EditColour.toDouble(); }},
    };
    struct Case {
        QString stored;
        std::vector<double> read; // in the order of keys
    };
    // Each row is one text stored under all seven keys. "-3" is raised to 0, and "abc" and the
    // empty text read as 0. The 200 sevens show the upper limits: 6 for the week's first day, 72
    // for the font size, 1440 for both warnings and 16777215 for the colours. Just "2 days" gives
    // a maximised window.
    const Case cases[] = {
        {"9", {6, 9, 9, 9, -1, 9, 9}},
        {"2 days", {2, 2, 2, 2, 2, 2, 2}},
        {"-3", {0, 0, 0, 0, -1, 0, 0}},
        {"abc", {0, 0, 0, 0, -1, 0, 0}},
        {"", {0, 0, 0, 0, -1, 0, 0}},
        {QString(200, '7'), {6, 72, 1440, 1440, -1, 16777215, 16777215}},
    };
    for (const Case& c : cases) {
        for (const Key& key : keys)
            setting(key.name, c.stored);
        auto w = load();
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const Key& key = keys[i];
            // The trace names the key and the stored text on failure, cut to ten characters
            // because of the row with 200 digits.
            SCOPED_TRACE(std::string(key.name) + " = " + c.stored.left(10).toStdString());
            EXPECT_EQ(key.read(*w), c.read[i]);
            // The right side is a std::string so that the texts are compared and not the two
            // pointers.
            if (key.name != std::string("GridFontSize")) { // written back as a whole number
                EXPECT_EQ(setting(key.name), c.stored);
            }
        }
        EXPECT_FALSE(w->periodItems.at("This Week")->text().isEmpty()); // the dates were shown
    }
}

TEST_F(MainWindow, StartPeriodComesFromTheSettingAndNamesItself) {
    // An empty or unknown setting falls back to "This Week": "Next Week" gives the same label as
    // no setting. The week around Wednesday 09/03/2005 runs from Sunday 06/03 to Saturday 12/03.
    struct Case {
        const char* displayPeriod;
        const char* label;
        const char* info;
    } cases[] = {
        {"", "This Week", "Current Display Period :-  (06/03/2005 - 12/03/2005)"},
        {"Next Week", "This Week", "Current Display Period :-  (06/03/2005 - 12/03/2005)"},
        {"Today", "Today", "Current Display Period :-  (Today - Wed 09/03/2005)"},
        {"All Records", "All Records", "Current Display Period :-  (All Records)"},
    };
    setting("Tips", "False"); // the period caption alone, without the tips line after it
    for (const Case& c : cases) {
        setting("DisplayPeriod", c.displayPeriod);
        auto w = load();
        EXPECT_EQ(w->lblPeriod->text(), c.label) << c.displayPeriod;
        EXPECT_EQ(w->panInfo->text(), c.info) << c.displayPeriod;
        // The menu texts carry the dates worked out from the clock, so they are the same whichever
        // period was chosen at the start.
        EXPECT_EQ(w->periodItems.at("Today")->text(), "Today ......... 09/03/2005");
        EXPECT_EQ(w->periodItems.at("This Week")->text(), "This Week ... 06/03/2005 - 12/03/2005");
        EXPECT_EQ(w->periodItems.at("Last Month")->text(), "Last Month ... February 2005");
    }
    EXPECT_TRUE(PeriodEnd.isEmpty()); // the caption leaves the all-records period as it is

    // The period variables are overwritten after loading and DisplayCaption is called directly, so
    // the caption is built from them and not from the stored setting.
    auto w = load();
    PeriodStart = PeriodEnd = "20/03/2005"; // a single day other than the three named ones
    w->DisplayCaption();
    EXPECT_EQ(w->panInfo->text(), "Current Display Period :- ");
}

TEST_F(MainWindow, TheStatusBarFollowsThePeriodChosen) {
    setting("Tips", "False");
    auto w = load();
    // One window runs through all rows, and no row repeats the period before it, beginning with
    // the "This Week" it starts on. A caption that was not refreshed would show.
    const struct {
        const char* word;
        const char* info;
    } cases[] = {
        {"This Month", "Current Display Period :-  (01/03/2005 - 31/03/2005)"},
        {"Tomorrow", "Current Display Period :-  (Tomorrow - Thu 10/03/2005)"},
        {"All Records", "Current Display Period :-  (All Records)"},
        {"This Week", "Current Display Period :-  (06/03/2005 - 12/03/2005)"},
    };
    for (const auto& c : cases) {
        w->SelectViewPeriod(c.word);
        EXPECT_EQ(w->panInfo->text(), c.info) << c.word;
    }
    // The day arrows, the day label and the month and year boxes name theirs too.
    w->Timer3_Timer();
    // The arrows step from the date in this label, so it is set by hand to give a known start. The
    // first step reaches 10/03, which is named Tomorrow; the second reaches 11/03, a single day
    // without a name, and the caption stays bare.
    w->lblSelDate->setText("09/03/2005");
    w->cmdAdd_Click();
    EXPECT_EQ(w->panInfo->text(), "Current Display Period :-  (Tomorrow - Thu 10/03/2005)");
    w->cmdAdd_Click();
    EXPECT_EQ(w->panInfo->text(), "Current Display Period :- ");
    w->lblSelDate->setText("09/03/2005");
    w->lblSelDate_Click();
    EXPECT_EQ(w->panInfo->text(), "Current Display Period :-  (Today - Wed 09/03/2005)");
    // February 2028 checks the month's end in a leap year: the period must close on 29/02.
    w->cboMonth->setCurrentText("February");
    w->cboYear->setCurrentText("2028");
    w->cboMonthOrYear_Click();
    EXPECT_EQ(w->panInfo->text(), "Current Display Period :-  (01/02/2028 - 29/02/2028)");
    // So does the small month calendar.
    w->ShowSmallCalendar();
    // The calendar is found as a child of the main window. Showing it does not block, so no timer
    // is needed and it is closed by hand at the end.
    auto* calendar = w->findChild<frmCalendarSmall*>();
    ASSERT_NE(calendar, nullptr);
    calendar->Today_Click();
    EXPECT_EQ(w->panInfo->text(), "Current Display Period :-  (Today - Wed 09/03/2005)");
    calendar->close();
}

TEST_F(MainWindow, OneShotSequenceFillsTheListsOnce) {
    auto w = load();
    w->Timer3_Timer();
    // The start sequence already ran inside load and has just been run a second time. Twelve
    // months, not twenty-four, show that the list was not filled again.
    EXPECT_EQ(w->cboMonth->count(), 12);
    EXPECT_EQ(w->cboYear->itemText(0), "1500");
    EXPECT_EQ(w->cboYear->itemText(w->cboYear->count() - 1), "2105");
    EXPECT_EQ(w->cboYear->currentText(), "2005");
    EXPECT_TRUE(w->windowTitle().startsWith(ProgramTitle + " Build #"));
}

TEST_F(MainWindow, PeriodSelectionTakesWordsInAnyCaseAndMovesTheBoxes) {
    auto w = load();
    w->Timer3_Timer();
    // At start the week is on view and the day label shows today: the first
    // step goes to the day after today, not after the week's first day.
    ASSERT_EQ(w->lblSelDate->text(), "09/03/2005");
    w->cmdAdd_Click();
    EXPECT_EQ(PeriodStart, "10/03/2005");
    EXPECT_EQ(w->lblSelDate->text(), "10/03/2005");
    // Period words match without regard to case and also without their blank, so "thisweek" is
    // taken as "This Week". Button 26 is disabled while that period is chosen.
    w->SelectViewPeriod("thisweek");
    EXPECT_EQ(w->lblPeriod->text(), "This Week");
    EXPECT_FALSE(w->TBButtons.at(26)->isEnabled());
    w->SelectViewPeriod("THIS  WEEK"); // two blanks: nothing chosen, buttons enabled again
    EXPECT_TRUE(w->TBButtons.at(26)->isEnabled());
    // On Monday 03/01/2005 the week before runs from 26/12/2004 to 01/01/2005. The month and year
    // boxes follow the first day of the period, hence December 2004.
    clock_.set(QDateTime(QDate(2005, 1, 3), QTime(9, 0)));
    w->SelectViewPeriod("Last Week");
    EXPECT_EQ(w->cboMonth->currentText(), "December");
    EXPECT_EQ(w->cboYear->currentText(), "2004");
    w->SelectViewPeriod("AllRecords");
    // An empty PeriodEnd is the mark of all records; PeriodStart and the day label go to the
    // current day, here the moved clock's 03/01/2005.
    EXPECT_TRUE(PeriodEnd.isEmpty());
    EXPECT_EQ(PeriodStart, "03/01/2005");
    EXPECT_EQ(w->lblSelDate->text(), "03/01/2005");

    PeriodStart = "01/03/2005";
    w->lblSelDate->setText(PeriodStart);
    // Stepping a day from another category must also bring the window back to the reminders, so
    // "P" is expected to turn into "All".
    CurrentCategory = "P";
    w->cmdDeduct_Click();
    EXPECT_EQ(CurrentCategory, "All");
    EXPECT_EQ(PeriodStart, "28/02/2005");
    // The period variables hold dates day first, but the query needs them month first: 28/02/2005
    // becomes #02/28/2005#. The step back from 01/03 also crosses the end of a February with 28
    // days.
    EXPECT_TRUE(AppointmentsSQL.contains("[DATE]=#02/28/2005#"));

    // December is the case where the following month lies in the next year; the period must still
    // end on 31/12/2005.
    w->cboMonth->setCurrentText("December");
    w->cboYear->setCurrentText("2005");
    w->cboMonthOrYear_Click();
    EXPECT_EQ(PeriodStart, "01/12/2005");
    EXPECT_EQ(PeriodEnd, "31/12/2005");
}

TEST_F(MainWindow, CategorySwitchFollowsItsTable) {
    // An empty code means the switch leaves CurrentCategory alone, and a null query means no query
    // is compared. Names are matched by case: "All" is a category, "ALL" is not and enables no
    // print entry.
    struct Case {
        const char* name;
        const char* code;
        QStringList prints;
        int periodMenu; // 1 on, 0 off, -1 kept
        const char* query;
    } cases[] = {
        {"Appointments", "A", {"Appointments"}, 1, nullptr},
        {"AB", "AB", {"Appointments", "Bills", "Events", "Phone"}, -1, nullptr},
        {"All", "All", {"Appointments", "Bills", "Events"}, -1, nullptr},
        {"Books",
         "K",
         {"Books"},
         0,
         "SELECT [ID],[Title],[Read],[Author],' ' as PBUT,[FILENAME] FROM [Books] ORDER BY "
         "[Title]"},
        {"Contacts", "P", {"Phone"}, 0, nullptr},
        {"ToDo",
         "G",
         {"ToDo"},
         0,
         "SELECT [ID],[TODO],[PRIORITY],[ACTIONED] FROM [TODO] ORDER BY [PRIORITY],[TODO]"},
        {"File Backup",
         "F",
         {"Files"},
         -1,
         "SELECT * FROM [FILEBACKUP] ORDER BY [FILENAME],[FILEDATE],[DAYS]"},
        {"Emergency", "X", {"EmergencyPhoneList"}, -1, nullptr},
        {"Gardening", "Z", {}, 0, nullptr},
        {"Accounts", "EX", {}, -1, nullptr},
        {"Shopping", "", {}, -1, nullptr},
        {"Personal", "", {}, -1, nullptr},
        {"ALL", "", {}, -1, nullptr},
    };
    auto w = load();
    // Set after load, which reads the switches from the settings. With a reminder module off,
    // "All" would be narrowed to another code and its row would fail.
    FeatureOn.fill(true);
    for (const Case& c : cases) {
        // A marker that no category uses, so an untouched value can be told from one that was set.
        CurrentCategory = "Before";
        // Enabled again before each switch, so a category that keeps the menu's state leaves it
        // enabled. That is why the check below treats 1 and -1 alike.
        w->mnuDisplayPeriod->setEnabled(true);
        const bool shopping = QString(c.name) == "Shopping";
        QString modalShown; // the shopping list opens modally over the window
        QTimer closer;
        // Runs in the shopping list's own event loop, reads its title and closes it; without it
        // DisplayCategory would never return. It is started for that row alone.
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modalShown = modal->windowTitle();
                modal->close();
                closer.stop();
            }
        });
        if (shopping)
            closer.start();
        w->DisplayCategory(c.name);
        if (shopping) {
            EXPECT_EQ(modalShown, "Shopping List");
        }
        EXPECT_EQ(CurrentCategory, *c.code ? c.code : "Before") << c.name;
        EXPECT_EQ(enabledPrintEntries(*w), c.prints) << c.name;
        EXPECT_EQ(w->mnuDisplayPeriod->isEnabled(), c.periodMenu != 0) << c.name;
        if (c.query) {
            EXPECT_EQ(ModuleListSQL.at(c.code).sql, c.query) << c.name;
        }
    }
    PrinterReady = false;
    // Books enabled its print entry in the table above. Without a ready printer the same switch
    // must enable none and turn off the whole print menu.
    w->DisplayCategory("Books");
    EXPECT_TRUE(enabledPrintEntries(*w).isEmpty());
    EXPECT_FALSE(w->mnuPrint->isEnabled());
}

TEST_F(MainWindow, AllIsNarrowedByTheReminderSwitches) {
    // The code is put together from the letters of the modules that are on, so appointments with
    // events give "AE". All three give "All", and so does none of them.
    struct Case {
        bool a, b, e;
        const char* code;
    } cases[] = {
        {true, false, false, "A"}, {false, true, false, "B"},    {false, false, true, "E"},
        {true, true, false, "AB"}, {true, false, true, "AE"},    {false, true, true, "BE"},
        {true, true, true, "All"}, {false, false, false, "All"},
    };
    auto w = load();
    for (const Case& c : cases) {
        // Written straight into the shared switches, as DisplayCategory looks at these and the
        // settings play no part here.
        FeatureOn[int(Feature::Appointments)] = c.a;
        FeatureOn[int(Feature::Bills)] = c.b;
        FeatureOn[int(Feature::Events)] = c.e;
        w->DisplayCategory("All");
        EXPECT_EQ(CurrentCategory, c.code);
    }
}

TEST_F(MainWindow, PasswordsAndJournalNeedAnAcceptedLogIn) {
    auto w = load();
    CurrentCategory = "All";
    w->DisplayCategory("Passwords");
    // Without an accepted log-in the switch changes nothing: the old category stays and no query
    // is stored.
    EXPECT_EQ(CurrentCategory, "All");
    EXPECT_EQ(ModuleListSQL.count("W"), 0u);

    LoginAccepted = true;
    // The apostrophe is deliberate. Pasted into the SQL text it would end the string early; as a
    // bound parameter it arrives unchanged.
    CurrentUserName = "O'Hara";
    w->DisplayCategory("Passwords");
    EXPECT_EQ(CurrentCategory, "W");
    EXPECT_FALSE(LoginAccepted); // every switch asks for the log-in again
    const ListQuery& query = ModuleListSQL.at("W");
    // The stored password never reaches the list; the user name is bound.
    EXPECT_EQ(query.sql, "SELECT [ID],[Organisation],[Username],'********' AS [Password] FROM "
                         "[Passwords] WHERE [USERSNAME]=? ORDER BY [Organisation]");
    EXPECT_EQ(query.params, dao::Params{QString("O'Hara")});

    // No journal file: code J, no file opened, the query stays unset.
    LoginAccepted = true;
    w->DisplayCategory("Journal");
    EXPECT_EQ(CurrentCategory, "J");
    EXPECT_EQ(ModuleListSQL.count("J"), 0u);
    EXPECT_FALSE(w->mnuDisplayPeriod->isEnabled());
}

TEST_F(MainWindow, TheModuleMenuTitlesTheListAndARefusedLogInKeepsTheCategory) {
    auto w = load();
    // The rows depend on their order, because a refused row is expected to keep the code of the
    // row before it: "Y" is set by "How To" and carried through the last three.
    const struct {
        const char* key;
        const char* title;
        const char* category;
    } cases[] = {
        {"All", "All Reminders", "All"}, {"ToDo", "To Do", "G"}, {"How To", "How To", "Y"},
        {"Passwords", "Passwords", "Y"}, // no log-in: title changed, category kept
        {"Journal", "Journal", "Y"},     {"", "Journal", "Y"}, // an empty key does nothing
    };
    for (const auto& c : cases) {
        // Both paths are filled before each click so that their clearing can be seen, and the
        // log-in is withdrawn so that the protected modules have to ask.
        w->CardPictureFile = "shown.jpg";
        SelectedFilePath = "chosen.jpg";
        LoginAccepted = false;
        // The log-in window, closed with its close box, refuses.
        QTimer::singleShot(0, [] {
            // Rows that need no log-in open no window, so their shot may run in a later round's
            // loop. It refers to no local variable and does nothing when no modal window is open.
            if (QWidget* login = QApplication::activeModalWidget())
                login->close();
        });
        w->TB2_ButtonMenuClick(c.key);
        EXPECT_EQ(w->lblCategory->text(), c.title) << c.key;
        // The label must be at least as wide as its text needs, so a longer title is not cut off
        // after a shorter one.
        EXPECT_GE(w->lblCategory->width(), w->lblCategory->sizeHint().width()) << c.key;
        EXPECT_EQ(CurrentCategory, c.category) << c.key;
        // The empty key is the exception: the handler returns without clearing either path, so
        // nothing is checked for it.
        if (*c.key) {
            EXPECT_TRUE(w->CardPictureFile.isEmpty()) << c.key;
            EXPECT_TRUE(SelectedFilePath.isEmpty()) << c.key;
        }
    }
    w->CardPictureFile = "shown.jpg";
    SelectedFilePath = "chosen.jpg";
    // The button itself, as opposed to an entry of its menu, takes another handler but must clear
    // the same two paths.
    w->TB2_ButtonClick("Books");
    EXPECT_EQ(CurrentCategory, "K");
    EXPECT_TRUE(w->CardPictureFile.isEmpty());
    EXPECT_TRUE(SelectedFilePath.isEmpty());
}

TEST_F(MainWindow, TheJournalTakesTheSharedHandleExclusivelyWithItsPassword) {
    // The journal file is created before the window loads, so the switch finds it. When the file
    // is missing, the category still becomes "J" but no query is stored.
    const QString journal = SuitePaths[SuiteFile::Journal];
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Journal), journal));
    // Turns the outcome of an open into a number: the error's own when a VbError is thrown, 0 when
    // the open succeeds.
    const auto refusal = [](const std::function<void()>& open) {
        try {
            open();
        } catch (const VbError& error) {
            return error.number();
        }
        return 0;
    };
    auto w = load();
    for (int run = 0; run < 2; ++run) { // the second switch releases the handle before reopening
        // A switch uses up the accepted log-in, so it has to be granted again in each round.
        LoginAccepted = true;
        w->DisplayCategory("Journal");
        EXPECT_EQ(CurrentCategory, "J");
        EXPECT_EQ(SharedDatabase.Name(), journal);
        EXPECT_EQ(ModuleListSQL.count("J"), 1u);
    }
    // the main database the handle held is released; the journal is the hub's alone
    EXPECT_EQ(refusal([] { dao::DBEngine::OpenDatabase(DataPath, true, false).Close(); }), 0);
    // The journal is opened shared and read-only with the proper connect text, so a refusal comes
    // from the exclusive hold and not from the password. Three error numbers are accepted; 0 would
    // mean that the open succeeded.
    const int refused = refusal(
        [&] { dao::DBEngine::OpenDatabase(journal, false, true, DatabaseConnectText()).Close(); });
    EXPECT_TRUE(refused == 3356 || refused == 70 || refused == 3045) << refused;
}

TEST_F(MainWindow, FeatureValuesReadAsTheNumberAtTheirStart) {
    // A switch is on when its leading number is 1, so " 1" and "1.0" count while "2" does not.
    // "True" has no number at its start and therefore reads as off.
    struct Case {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {" 1", true}, {"1.0", true},  {"0", false},
                 {"", false}, {"2", false}, {"True", false}};
    for (const Case& c : cases)
        EXPECT_EQ(FeatureValueOn(c.value), c.on) << c.value;
}

TEST_F(MainWindow, ModuleSwitchesShowAndHideTheirControls) {
    auto w = load();
    w->ShowModuleButtons(); // no Features section: everything on
    for (int i = 0; i < FeatureCount; ++i)
        EXPECT_TRUE(FeatureOn[i]);
    EXPECT_TRUE(w->moduleButtons.at("Bills")->isVisible());

    setting("Bills", "0", "Features");
    setting("Events", "0", "Features");
    setting("Contacts", "0", "Features");
    setting("Books", "0", "Features");
    // Besides a plain "0", a zero after a blank and a text without a number must switch a module
    // off.
    setting("Movies", " 0", "Features");
    setting("Music", "x", "Features");
    w->ShowModuleButtons();
    EXPECT_FALSE(w->moduleButtons.at("Bills")->isVisible());
    EXPECT_FALSE(w->moduleButtons.at("Events")->isVisible());
    // Appointments alone remains of the three reminder modules. That is enough to keep the period
    // menu, but the combined entry mnuDisplayAB goes because Bills is off.
    EXPECT_TRUE(w->moduleButtons.at("Appointments")->isVisible());
    EXPECT_FALSE(w->menuItems.at("mnuDisplayAB")->isVisible());
    EXPECT_TRUE(w->mnuDisplayPeriod->menuAction()->isVisible());
    EXPECT_FALSE(w->moduleButtons.at("Contacts")->isVisible());
    // Some controls follow a module other than the one in their name: this menu entry disappears
    // together with Contacts.
    EXPECT_FALSE(w->menuItems.at("mnuXmasList")->isVisible());
    // The Libraries button stays on view although its Books and Music entries are hidden.
    EXPECT_TRUE(w->moduleButtons.at("Libraries")->isVisible());
    EXPECT_FALSE(w->dropDownEntries.at("Books")->isVisible());
    EXPECT_FALSE(w->dropDownEntries.at("Music")->isVisible());

    // Now all three reminder modules are off, and the period and display menus disappear as a
    // whole.
    setting("Appointments", "0", "Features");
    w->ShowModuleButtons();
    EXPECT_FALSE(w->mnuDisplayPeriod->menuAction()->isVisible());
    EXPECT_FALSE(w->mnuDisplay->menuAction()->isVisible());

    // Events stays off, which shows that mnuDisplayAB depends on Appointments and Bills alone.
    setting("Appointments", "1", "Features");
    setting("Bills", "1", "Features");
    w->ShowModuleButtons(); // switched on again without a restart
    EXPECT_TRUE(w->menuItems.at("mnuDisplayAB")->isVisible());
}

} // namespace
