#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "shared/transfer/OutlookTransfer.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/FakeOutlook.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class OutlookExchange : public TransferFixture {
protected:
    void addTask(const QString& subject, int importance, bool complete) {
        outlook.tasksFolder().addItemWithValues(
            "IPM.Task", {{"Subject", subject}, {"Importance", importance}, {"Complete", complete}});
    }

    FakeOutlookItem& addCalendarItem(const QString& subject, const QDateTime& start,
                                     const QDateTime& end = {}) {
        return outlook.calendarFolder().addItemWithValues(
            "IPM.Appointment",
            {{"Subject", subject}, {"Start", start}, {"End", end.isValid() ? end : start}});
    }

    static QDateTime at(int y, int m, int d, int hour = 0) {
        return {QDate(y, m, d), QTime(hour, 0)};
    }

    static PreviewRow row(const QStringList& cells, bool ticked = true) {
        PreviewRow result;
        result.cells = cells;
        result.ticked = ticked;
        return result;
    }

    static std::vector<QStringList> cells(const TransferPreview& preview) {
        std::vector<QStringList> result;
        for (const PreviewRow& r : preview.rows)
            result.push_back(r.cells);
        return result;
    }

    QStringList events() const {
        return column(DataPath, "SELECT [EVENT] || '|' || coalesce([SUBJECT],'') || '|' || "
                                "coalesce([DATETO],'') || '|' || [Recurring] FROM [EVENTS] "
                                "ORDER BY [ID]");
    }

    FakeOutlook outlook;
};

TEST_F(OutlookExchange, ListsEveryTaskWithItsImportanceAndCompletion) {
    addTask("Pay rates", 1, false);
    addTask("Call Sam", 2, true);
    addTask("Tidy shed", 0, false);
    addTask("Renew licence", 3, false);
    const OutlookListing listing = OutlookTasksListing(8000);
    EXPECT_FALSE(listing.failure);
    EXPECT_EQ(listing.preview.columns[0].widthInTwips, 5350);
    EXPECT_EQ(cells(listing.preview), (std::vector<QStringList>{
                                          {"Pay rates", "1 - High", "False"},
                                          {"Call Sam", "2 - Normal", "True"},
                                          {"Tidy shed", "3 - Low", "False"},
                                          {"Renew licence", "3 - Low", "False"},
                                      }));
    for (const PreviewRow& r : listing.preview.rows)
        EXPECT_TRUE(r.ticked);
}

TEST_F(OutlookExchange, AListingStopsAtTheFirstFailureKeepingTheRowsBefore) {
    addTask("First", 2, false);
    addTask("Second", 2, false);
    outlook.tasksFolder().addItemWithValues("IPM.Task", {{"Subject", "Broken"}}).failingProperty =
        "Importance";
    addTask("After", 2, false);
    const OutlookListing listing = OutlookTasksListing(8000);
    ASSERT_TRUE(listing.failure);
    EXPECT_EQ(listing.preview.rows.size(), 2u);
}

TEST(OutlookMissing, ListingsReportTheMissingOutlookWithoutRows) {
    const OutlookListing tasks = OutlookTasksListing(8000);
    ASSERT_TRUE(tasks.failure);
    EXPECT_EQ(tasks.failure->number(), 429);
    EXPECT_TRUE(tasks.preview.rows.empty());
    const OutlookListing calendar = OutlookCalendarListing("dd/mm/yyyy", {});
    ASSERT_TRUE(calendar.failure);
    EXPECT_TRUE(calendar.preview.rows.empty());
}

TEST_F(OutlookExchange, ImportsEachTaskTextOnce) {
    execute(DataPath, "INSERT INTO [TODO] ([TODO],[PRIORITY],[ACTIONED],[UsersName]) "
                      "VALUES ('WALK THE DOG','2 - Normal',True,'Other')");
    std::vector<PreviewRow> rows = {
        row({"Walk the dog", "1 - High", "False"}),   // held already, in another case
        row({"Call Sam", "2 - Normal", "True"}),      // added
        row({"call sam", "3 - Low", "False"}),        // same text as the row before
        row({"Dana's party", "3 - Low", "False"}),    // stored with a back-quote
        row({"Unticked", "3 - Low", "False"}, false), // never imported
        row({"", "2 - Normal", "False"}),             // empty text is a text
    };
    const TransferResult result = ImportOutlookTasks(DataPath, rows);
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 3);
    EXPECT_EQ(column(DataPath, "SELECT [TODO] || '|' || [PRIORITY] || '|' || [ACTIONED] FROM "
                               "[TODO] ORDER BY [ID]"),
              QStringList({"WALK THE DOG|2 - Normal|-1", "Call Sam|2 - Normal|-1",
                           "Dana`s party|3 - Low|0", "|2 - Normal|0"}));
    const std::vector<bool> stillTicked = {true, false, true, false, false, false};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].ticked, stillTicked[i]) << i;

    // Ticked again, only the row never imported is new.
    for (PreviewRow& r : rows)
        r.ticked = true;
    EXPECT_EQ(ImportOutlookTasks(DataPath, rows).count, 1);
    EXPECT_EQ(ImportOutlookTasks(DataPath, rows).count, 0);
}

// A task or calendar item too long for its column stops the import at its
// row; the rows saved before it stay, and their rows are unticked.
TEST_F(OutlookExchange, ATextTooLongForItsColumnStopsTheImportKeepingTheRowsBefore) {
    const struct {
        const char* table;
        std::function<TransferResult(std::vector<PreviewRow>&)> import;
        std::vector<PreviewRow> rows;
    } cases[] = {
        {"TODO",
         [](std::vector<PreviewRow>& rows) { return ImportOutlookTasks(DataPath, rows); },
         {row({"Short", "2 - Normal", "False"}), row({QString(256, 'x'), "2 - Normal", "False"}),
          row({"After", "2 - Normal", "False"})}},
        {"EVENTS",
         [](std::vector<PreviewRow>& rows) { return ImportCalendarEvents(DataPath, rows); },
         {row({"Short", "01/03/2026", ""}), row({QString(251, 'x'), "02/03/2026", ""}),
          row({"After", "03/03/2026", ""})}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.table);
        const TransferResult result = c.import(c.rows);
        EXPECT_TRUE(result.failure.startsWith("The import stopped at record 2"))
            << qPrintable(result.failure);
        EXPECT_EQ(result.count, 1);
        EXPECT_EQ(column(DataPath, QString("SELECT COUNT(*) FROM [%1]").arg(c.table)),
                  QStringList{"1"});
        EXPECT_FALSE(c.rows[0].ticked);
        EXPECT_TRUE(c.rows[1].ticked && c.rows[2].ticked);
    }
}

TEST_F(OutlookExchange, ListsCalendarItemsOncePerRunOfOneSubject) {
    addCalendarItem("", at(2026, 3, 1)); // nothing listed yet: left out
    addCalendarItem("Lunch", at(2026, 3, 3, 10), at(2026, 3, 4, 9));
    addCalendarItem("LUNCH", at(2026, 3, 4));   // same run of subjects
    addCalendarItem("Holiday", at(4501, 1, 1)); // no date: left out, not remembered
    addCalendarItem("Old", at(1900, 1, 1));
    addCalendarItem("Gym", at(2026, 3, 3), at(2026, 3, 5));
    addCalendarItem("Lunch", at(2026, 3, 6), at(2026, 3, 6, 23));
    addCalendarItem("  Dana's party ", at(2005, 12, 25));
    // All-day items end at the midnight after their last day.
    addCalendarItem("Trip", at(2026, 4, 1), at(2026, 4, 3)).setValue("AllDayEvent", true);
    addCalendarItem("Fair", at(2026, 4, 4), at(2026, 4, 5)).setValue("AllDayEvent", true);
    std::vector<int> progress;
    const OutlookListing listing =
        OutlookCalendarListing("dd/mm/yyyy", [&](int percent) { progress.push_back(percent); });
    EXPECT_FALSE(listing.failure);
    EXPECT_EQ(cells(listing.preview), (std::vector<QStringList>{
                                          {"Lunch", "03/03/2026", "", ""},
                                          {"Gym", "03/03/2026", "05/03/2026", ""},
                                          {"Lunch", "06/03/2026", "", ""},
                                          {"Dana`s party", "25/12/2005", "", ""},
                                          {"Trip", "01/04/2026", "02/04/2026", ""},
                                          {"Fair", "04/04/2026", "", ""},
                                      }));
    EXPECT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(OutlookCalendarListing("mm/dd/yyyy", {}).preview.rows[3].cells[1], "12/25/2005");
}

TEST(CalendarClassing, ClassesEachTextByItsPatterns) {
    const struct {
        const char* text;
        bool importable;
        const char* event;
        const char* subject;
        bool recurring;
    } cases[] = {
        {"Dentist", true, "Dentist", "", false},
        {"Christmas Day", true, "Christmas Day", "Special Day", true},
        {"Halloween", true, "Halloween", "Special Day", true},
        {"Monday meeting", true, "Monday meeting", "Special Day", true},
        {"Easter Sunday", false, "", "", false},
        {"Good Friday", false, "", "", false},
        {"First day of spring", false, "", "", false},
        {"Independence Day (Observed)", false, "", "", false},
        {"Alex Brown`s Birthday", true, "ALEX, Brown", "Birthday", false},
        {"Rosa Maria Diaz`s Birthday", true, "Maria, Diaz ROSA", "Birthday", false},
        {"Mum`s Birthday", true, "MUM, ", "Birthday", false},
        {"Dana & Lee`s Birthday", false, "", "", false},
        {"Dana and Lee`s Birthday", false, "", "", false},
        {"Birthday party", false, "", "", false},
        {"Sam`sBirthday", false, "", "", false}, // a birthday text with no blank
        {"Queen`s Birthday", true, "Queen", "Birthday", false},
        {"", false, "", "", false},
        {"   ", false, "", "", false},
    };
    for (const auto& c : cases) {
        const CalendarEventClass kind = ClassifyCalendarText(c.text);
        EXPECT_EQ(kind.importable, c.importable) << c.text;
        if (!c.importable)
            continue;
        EXPECT_EQ(kind.event, c.event) << c.text;
        EXPECT_EQ(kind.subject, c.subject) << c.text;
        EXPECT_EQ(kind.recurring, c.recurring) << c.text;
    }
    EXPECT_EQ(*BirthdayNameForms("Alex Brown`s Birthday"),
              (std::array<QString, 5>{"Brown ALEX", "ALEX Brown", "ALEX, Brown", "Brown, ALEX",
                                      "ALEX, Brown"}));
    EXPECT_EQ(*BirthdayNameForms("Rosa Maria Diaz`s Birthday"),
              (std::array<QString, 5>{"Maria Diaz ROSA", "Diaz ROSA Maria", "Diaz ROSA, Maria",
                                      "Maria, Diaz ROSA", "Diaz, ROSA Maria"}));
}

TEST_F(OutlookExchange, ImportsCalendarRowsAsEventsUnlessTheirTextIsStored) {
    std::vector<PreviewRow> rows = {
        row({"Dentist", "14/06/2004", ""}),
        row({"DENTIST", "20/06/2004", ""}),
        row({"Lunch", "01/03/2026", "03/03/2026"}),
        row({"Lunch", "02/03/2026", ""}),
        row({"Christmas Day", "25/12/2026", ""}),
        row({"Easter Sunday", "05/04/2026", ""}),
        row({"Alex Brown`s Birthday", "01/05/2026", ""}),
        row({"Queen`s Birthday", "08/06/2026", ""}),
        row({"Unticked", "01/01/2026", ""}, false),
    };
    const TransferResult result = ImportCalendarEvents(DataPath, rows);
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 5);
    EXPECT_EQ(events(),
              QStringList({"Dentist|||0", "Lunch||03/03/2026|0", "Christmas Day|Special Day||-1",
                           "ALEX, Brown|Birthday||0", "Queen|Birthday||0"}));
    EXPECT_EQ(column(DataPath, "SELECT [DAY] FROM [EVENTS] WHERE [EVENT]='Dentist'"),
              QStringList{"Mon"});
    const std::vector<bool> stillTicked = {false, true,  false, true, false,
                                           true,  false, false, false};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].ticked, stillTicked[i]) << i;
}

TEST_F(OutlookExchange, AStoredBirthdayInAnyNameFormKeepsTheRowOut) {
    for (const char* form : {"Brown Alex", "alex brown", "Alex, Brown", "BROWN, ALEX"}) {
        execute(DataPath, "DELETE FROM [EVENTS]");
        execute(DataPath, "INSERT INTO [EVENTS] ([EVENT],[SUBJECT]) VALUES (?, 'birthday')",
                {QString(form)});
        std::vector<PreviewRow> rows = {row({"Alex Brown`s Birthday", "01/05/2026", ""})};
        EXPECT_EQ(ImportCalendarEvents(DataPath, rows).count, 0) << form;
    }
    execute(DataPath, "UPDATE [EVENTS] SET [SUBJECT]='Party'");
    std::vector<PreviewRow> rows = {row({"Alex Brown`s Birthday", "01/05/2026", ""})};
    EXPECT_EQ(ImportCalendarEvents(DataPath, rows).count, 1);
}

TEST_F(OutlookExchange, TheWindowListsAndImportsOutlookTasks) {
    addTask("Pay rates", 1, false);
    addTask("Call Sam", 2, true);
    frmImportEvents window({"Velmo Reminder Pro", {"Contacts", "Outlook - Tasks"}, true});
    window.cboCategory->setCurrentText("Outlook - Tasks");
    window.cboCategory_Click();
    EXPECT_TRUE(window.optPort[1]->isChecked());
    EXPECT_TRUE(window.optPort[0]->isHidden());
    EXPECT_TRUE(window.lblInfo->text().startsWith("Outlook Security may ask"));
    EXPECT_EQ(window.lvExport->rowCount(), 2);
    EXPECT_EQ(window.lblRecords->text(), "2");
    window.lvExport->setTicked(1, false);
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "1");
    EXPECT_FALSE(window.lvExport->isTicked(0));
    EXPECT_FALSE(window.lvExport->isTicked(1));
    EXPECT_EQ(column(DataPath, "SELECT [TODO] FROM [TODO]"), QStringList{"Pay rates"});
}

// The listing lets the progress window repaint; meanwhile the window keeps
// its choices and stays open.
TEST_F(OutlookExchange, TheWindowWaitsForAListingThatRepaints) {
    for (int day = 1; day <= 3; ++day)
        addCalendarItem(QString("Item %1").arg(day), at(2026, 3, day));
    frmImportEvents window({"Velmo Reminder Pro", {"Outlook - Calendar/Events"}, true});
    window.show();
    bool categoryEnabled = true;
    bool stillOpen = false;
    QTimer::singleShot(0, &window, [&] {
        categoryEnabled = window.cboCategory->isEnabled();
        window.close();
        stillOpen = window.isVisible();
    });
    window.cboCategory_Click();
    EXPECT_FALSE(categoryEnabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(window.cboCategory->isEnabled());
    EXPECT_EQ(window.lvExport->rowCount(), 3);
}

TEST_F(OutlookExchange, TheWindowLogsAMissingCalendarOnce) {
    outlook.calendarFolder().refusesAccess = true;
    frmImportEvents window({"Velmo Reminder Pro", {"Outlook - Calendar/Events"}, true});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.back().prompt.contains("GetOutlookCalendar"));
    EXPECT_EQ(window.lblRecords->text(), "0");
    EXPECT_FALSE(window.cmdImport->isEnabled());
}

} // namespace
