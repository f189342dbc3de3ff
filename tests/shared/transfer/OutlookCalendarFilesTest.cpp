#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "platform/services/outlook/CalendarStoreFile.h"
#include "platform/vb/Format.h"
#include "shared/transfer/OutlookTransfer.h"
#include "shared/transfer/frmImportEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QTimeZone>
#include <QToolButton>

namespace {

// Outlook as the store's calendar and tasks files: Calendar.ics and
// Tasks.ics of the program folder as the default folders 9 and 13.
class CalendarFilesOutlook final : public OutlookSession, public OutlookNamespace {
public:
    explicit CalendarFilesOutlook(const TempProgramFolder& folder)
        : calendar_(OpenCalendarStoreFile(folder.file("Calendar.ics"), "Calendar",
                                          CalendarItemKind::Appointment)),
          tasks_(OpenCalendarStoreFile(folder.file("Tasks.ics"), "Tasks", CalendarItemKind::Task)),
          override_(*this) {}

    std::shared_ptr<OutlookNamespace> getNamespace(const QString&) override {
        return {std::shared_ptr<void>(), static_cast<OutlookNamespace*>(this)};
    }
    std::vector<std::shared_ptr<OutlookFolder>> folders() override { return {calendar_, tasks_}; }
    std::shared_ptr<OutlookFolder> defaultFolder(int folderType) override {
        if (folderType == olFolderCalendar)
            return calendar_;
        if (folderType == olFolderTasks)
            return tasks_;
        throw VbError(5, "Invalid procedure call or argument");
    }
    std::shared_ptr<OutlookItem> createItem(int) override {
        throw VbError(5, "Invalid procedure call or argument");
    }

private:
    std::shared_ptr<OutlookFolder> calendar_;
    std::shared_ptr<OutlookFolder> tasks_;
    OutlookSeam::Override override_;
};

class OutlookCalendarFiles : public TransferFixture {
protected:
    OutlookCalendarFiles() {
        for (const char* name : {"Calendar.ics", "Tasks.ics"}) {
            QFile fixture(qEnvironmentVariable("VELMO_SOURCE_DIR") +
                          "/tests/platform/services/outlook/fixtures/" + name);
            EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
            writeFile(name, fixture.readAll());
        }
    }

    // The day of a UTC time in this machine's zone, as the DATE cell shows it.
    static QString localDay(int y, int m, int d, int hour, int minute = 0) {
        const QDateTime local =
            QDateTime(QDate(y, m, d), QTime(hour, minute), QTimeZone::utc()).toLocalTime();
        return local.date().toString("dd/MM/yyyy");
    }

    static std::vector<QStringList> cells(const std::vector<PreviewRow>& rows) {
        std::vector<QStringList> result;
        for (const PreviewRow& row : rows)
            result.push_back(row.cells);
        return result;
    }

    CalendarFilesOutlook outlook{folder};
};

TEST_F(OutlookCalendarFiles, CalendarItemsOfTheFileBecomeEvents) {
    OutlookListing listing = OutlookCalendarListing("dd/mm/yyyy", {});
    ASSERT_FALSE(listing.failure) << listing.failure->description().toStdString();
    EXPECT_EQ(cells(listing.preview.rows),
              (std::vector<QStringList>{
                  {"Christmas Day", "25/12/2026", "", ""},
                  {"Dentist", "14/06/2026", "", ""},
                  {"Call New York", localDay(2026, 3, 1, 15), "", ""},
                  {"Berlin concert", localDay(2026, 7, 1, 16), "", ""},
                  {"Team lunch", localDay(2026, 3, 2, 12), "", ""},
                  {"Holiday at the lake", "03/03/2026", "05/03/2026", ""}, // its last day
                  {"Alex Brown`s Birthday", "01/05/2026", "", ""},
                  {"Conference", localDay(2026, 3, 20, 12, 30), "", ""},
              }));
    listing.preview.rows[3].ticked = false;
    const TransferResult result = ImportCalendarEvents(DataPath, listing.preview.rows);
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 7);
    EXPECT_EQ(column(DataPath, "SELECT [EVENT] || '|' || coalesce([SUBJECT],'') || '|' || "
                               "coalesce([DATETO],'') || '|' || [Recurring] FROM [EVENTS] "
                               "ORDER BY [ID]"),
              QStringList({"Christmas Day|Special Day||-1", "Dentist|||0", "Call New York|||0",
                           "Team lunch|||0", "Holiday at the lake|Special Day|05/03/2026|-1",
                           "ALEX, Brown|Birthday||0", "Conference|||0"}));
    EXPECT_EQ(column(DataPath, "SELECT [DAY] FROM [EVENTS] WHERE [EVENT]='Dentist'"),
              QStringList{"Sun"});

    // Listed again, only the row left unticked is new.
    OutlookListing again = OutlookCalendarListing("dd/mm/yyyy", {});
    EXPECT_EQ(ImportCalendarEvents(DataPath, again.preview.rows).count, 1);
}

TEST_F(OutlookCalendarFiles, TasksOfTheFileBecomeToDos) {
    OutlookListing listing = OutlookTasksListing(8000);
    ASSERT_FALSE(listing.failure) << listing.failure->description().toStdString();
    EXPECT_EQ(cells(listing.preview.rows), (std::vector<QStringList>{
                                               {"Pay rates", "1 - High", "False"},
                                               {"Call Sam", "2 - Normal", "True"},
                                               {"Tidy shed", "2 - Normal", "True"},
                                               {"Renew licence", "3 - Low", "False"},
                                               {"Water the plants", "1 - High", "False"},
                                               {"Dana's party", "3 - Low", "False"},
                                           }));
    const TransferResult result = ImportOutlookTasks(DataPath, listing.preview.rows);
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 6);
    EXPECT_EQ(column(DataPath, "SELECT [TODO] || '|' || [PRIORITY] || '|' || [ACTIONED] FROM "
                               "[TODO] ORDER BY [ID]"),
              QStringList({"Pay rates|1 - High|0", "Call Sam|2 - Normal|-1",
                           "Tidy shed|2 - Normal|-1", "Renew licence|3 - Low|0",
                           "Water the plants|1 - High|0", "Dana`s party|3 - Low|0"}));
    EXPECT_EQ(ImportOutlookTasks(DataPath, listing.preview.rows).count, 0);
}

// A damaged store file: one message naming the file, the item and the
// reason; nothing listed from it; the file as it was.
TEST_F(OutlookCalendarFiles, TheWindowNamesADamagedFileOnceAndListsNothing) {
    const QByteArray damaged = "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:Pay rates\r\n"
                               "DUE:2026-13-45\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    writeFile("Tasks.ics", damaged);
    writeFile("Calendar.ics", damaged.left(damaged.indexOf("END:VCALENDAR")));
    for (const char* category : {"Outlook - Calendar/Events", "Outlook - Tasks"}) {
        frmImportEvents window({"Velmo Reminder Pro", {category}, true});
        dialogs.messages.clear();
        window.cboCategory_Click();
        ASSERT_EQ(dialogs.messages.size(), 1u) << category;
        const QString expected = QString(category) == "Outlook - Tasks"
                                     ? "The file Tasks.ics cannot be read (item 1 \"Pay rates\"): "
                                       "DUE \"20261345\" is not a date"
                                     : "The file Calendar.ics cannot be read (line 5): the file "
                                       "ends before END:VCALENDAR";
        EXPECT_TRUE(dialogs.messages.back().prompt.contains(expected))
            << dialogs.messages.back().prompt.toStdString();
        EXPECT_EQ(window.lvExport->rowCount(), 0);
        EXPECT_EQ(window.lblRecords->text(), "0");
        EXPECT_FALSE(window.cmdImport->isEnabled());
    }
    EXPECT_EQ(fileBytes("Tasks.ics"), damaged);
}

// A failed import rolls back whole, says so, and counts what it stored.
TEST_F(OutlookCalendarFiles, TheWindowShowsAFailedImportWithItsRealCount) {
    writeFile("Tasks.ics", "BEGIN:VCALENDAR\nBEGIN:VTODO\nSUMMARY:Short\nEND:VTODO\n"
                           "BEGIN:VTODO\nSUMMARY:" +
                               QByteArray(256, 'x') + "\nEND:VTODO\nEND:VCALENDAR\n");
    frmImportEvents window({"Velmo Reminder Pro", {"Outlook - Tasks"}, true});
    window.cboCategory_Click();
    ASSERT_EQ(window.lvExport->rowCount(), 2);
    EXPECT_EQ(window.lblRecords->text(), "2");
    window.cmdImport->click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().prompt.startsWith(
        "Nothing was imported: record 2 cannot be stored"))
        << dialogs.messages.back().prompt.toStdString();
    EXPECT_EQ(window.lblRecords->text(), "0");
    EXPECT_TRUE(window.lvExport->isTicked(0) && window.lvExport->isTicked(1));
    EXPECT_EQ(count(DataPath, "TODO"), 0);
}

} // namespace
