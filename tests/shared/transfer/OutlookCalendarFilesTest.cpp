/*
 * Drives the calendar and tasks transfer from real .ics files in a temporary program folder
 * through to the database rows and the import window. CalendarFilesOutlook plays the Outlook
 * session and hands out two folders opened on Calendar.ics and Tasks.ics, while the fixture
 * OutlookCalendarFiles fills those files and keeps the session alive for the length of a test. A
 * test typically rewrites a file, gets preview rows from a listing function or from
 * frmImportEvents, imports them and compares the tables behind DataPath. The transfer functions
 * take no session argument, so they reach these files through the override that
 * CalendarFilesOutlook holds.
 */
#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "platform/services/outlook/CalendarStoreFile.h"
#include "platform/vb/Format.h"
#include "shared/transfer/OutlookTransfer.h"
#include "shared/transfer/frmImportEvents.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

namespace {

// Outlook as the store's calendar and tasks files: Calendar.ics and
// Tasks.ics of the program folder as the default folders 9 and 13.
class CalendarFilesOutlook final : public OutlookSession, public OutlookNamespace {
public:
    // Opens both folders first and hands *this to override_ last, so the session is complete by
    // the time it is put in place.
    explicit CalendarFilesOutlook(const TempProgramFolder& folder)
        : calendar_(OpenCalendarStoreFile(folder.file("Calendar.ics"), "Calendar",
                                          CalendarItemKind::Appointment)),
          tasks_(OpenCalendarStoreFile(folder.file("Tasks.ics"), "Tasks", CalendarItemKind::Task)),
          override_(*this) {}

    // The session is its own namespace. The shared_ptr shares ownership with an empty pointer, so
    // it never deletes this object, and it must not be used after the fixture is gone.
    std::shared_ptr<OutlookNamespace> getNamespace(const QString&) override {
        return {std::shared_ptr<void>(), static_cast<OutlookNamespace*>(this)};
    }
    std::vector<std::shared_ptr<OutlookFolder>> folders() override { return {calendar_, tasks_}; }
    std::shared_ptr<OutlookFolder> defaultFolder(int folderType) override {
        if (folderType == olFolderCalendar)
            return calendar_;
        if (folderType == olFolderTasks)
            return tasks_;
        // Only the two file-backed folders exist here; another folder type raises VB error 5
        // instead of returning null.
        throw VbError(5, "Invalid procedure call or argument");
    }
    // Creating items is refused, so this session serves imports only. The export tests need a fake
    // that accepts new items.
    std::shared_ptr<OutlookItem> createItem(int) override {
        throw VbError(5, "Invalid procedure call or argument");
    }

private:
    std::shared_ptr<OutlookFolder> calendar_;
    std::shared_ptr<OutlookFolder> tasks_;
    // Must stay the last member: members are destroyed in reverse order, so the override ends
    // while both folders still exist.
    OutlookSeam::Override override_;
};

class OutlookCalendarFiles : public TransferFixture {
protected:
    // The member outlook is initialised before this body runs, so its folders are opened before
    // the fixtures are copied in. Listings pick up what the files hold at the time of the call,
    // which tests rely on when they call writeFile again.
    OutlookCalendarFiles() {
        for (const char* name : {"Calendar.ics", "Tasks.ics"}) {
            // VELMO_SOURCE_DIR has to name the source tree; unset, the path starts at "/tests" and
            // the open fails. The check is an EXPECT because googletest's fatal ASSERT macros
            // cannot be used in a constructor.
            QFile fixture(qEnvironmentVariable("VELMO_SOURCE_DIR") +
                          "/tests/platform/services/outlook/fixtures/" + name);
            EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
            writeFile(name, fixture.readAll());
        }
    }

    // The day of a UTC time in this machine's zone, as the DATE cell shows it.
    static QString localDay(int y, int m, int d, int hour, int minute = 0) {
        // The day can differ from the UTC day: 1 March 15:00 UTC is already 2 March 02:00 in a
        // zone eleven hours ahead. Fixed expectations would therefore pass on some machines only.
        // In Qt's format MM is the month, whereas the listing takes the VB form "dd/mm/yyyy".
        const QDateTime local =
            QDateTime(QDate(y, m, d), QTime(hour, minute), QTimeZone::utc()).toLocalTime();
        return local.date().toString("dd/MM/yyyy");
    }

    // Leaves out the ticks, so a comparison covers the texts and their order but not which rows
    // would be imported.
    static std::vector<QStringList> cells(const std::vector<PreviewRow>& rows) {
        std::vector<QStringList> result;
        for (const PreviewRow& row : rows)
            result.push_back(row.cells);
        return result;
    }

    // Takes the folder of the base fixture, which is built before this member and destroyed after
    // it.
    CalendarFilesOutlook outlook{folder};
};

TEST_F(OutlookCalendarFiles, CalendarItemsOfTheFileBecomeEvents) {
    OutlookListing listing = OutlookCalendarListing("dd/mm/yyyy", {});
    // The streamed text is evaluated only when the assertion fails, which is just when failure is
    // set, so the dereference never meets an empty failure. The same form is used in the tests
    // below.
    ASSERT_FALSE(listing.failure) << listing.failure->description().toStdString();
    // Rows with a UTC time go through localDay; the others have the same day in any zone. The
    // apostrophe of the birthday is already a backtick in the preview.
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
    // Row 3 is "Berlin concert". With it unticked, seven of the eight rows are imported and it
    // must be missing from the table below.
    listing.preview.rows[3].ticked = false;
    const TransferResult result = ImportCalendarEvents(DataPath, listing.preview.rows);
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 7);
    // Joining with || gives NULL as soon as one part is NULL, so the columns that may be empty are
    // wrapped in coalesce. Recurring holds -1 for true, as VB does. "Alex Brown`s Birthday" is
    // split on the way in: the name becomes the event "ALEX, Brown" and the subject becomes
    // "Birthday".
    EXPECT_EQ(column(DataPath, "SELECT [EVENT] || '|' || coalesce([SUBJECT],'') || '|' || "
                               "coalesce([DATETO],'') || '|' || [Recurring] FROM [EVENTS] "
                               "ORDER BY [ID]"),
              QStringList({"Christmas Day|Special Day||-1", "Dentist|||0", "Call New York|||0",
                           "Team lunch|||0", "Holiday at the lake|Special Day|05/03/2026|-1",
                           "ALEX, Brown|Birthday||0", "Conference|||0"}));
    // The weekday is worked out from the date: 14 June 2026 is a Sunday.
    EXPECT_EQ(column(DataPath, "SELECT [DAY] FROM [EVENTS] WHERE [EVENT]='Dentist'"),
              QStringList{"Sun"});

    // Listed again, only the row left unticked is new.
    OutlookListing again = OutlookCalendarListing("dd/mm/yyyy", {});
    EXPECT_EQ(ImportCalendarEvents(DataPath, again.preview.rows).count, 1);
}

TEST_F(OutlookCalendarFiles, TasksOfTheFileBecomeToDos) {
    OutlookListing listing = OutlookTasksListing(8000);
    ASSERT_FALSE(listing.failure) << listing.failure->description().toStdString();
    // Here the preview still shows "Dana's party" with its apostrophe; the backtick appears only
    // in the stored row. Calendar rows differ, as their preview already has the backtick.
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
    // The preview's "True" and "False" are stored as -1 and 0, and the rows get their IDs in
    // preview order.
    EXPECT_EQ(column(DataPath, "SELECT [TODO] || '|' || [PRIORITY] || '|' || [ACTIONED] FROM "
                               "[TODO] ORDER BY [ID]"),
              QStringList({"Pay rates|1 - High|0", "Call Sam|2 - Normal|-1",
                           "Tidy shed|2 - Normal|-1", "Renew licence|3 - Low|0",
                           "Water the plants|1 - High|0", "Dana`s party|3 - Low|0"}));
    // The same row objects are passed again, not a fresh listing, and nothing may be stored twice.
    EXPECT_EQ(ImportOutlookTasks(DataPath, listing.preview.rows).count, 0);
}

// What a calendar from another program holds becomes events whole, or is
// named: text in UTF-8, Latin-1 or Windows-1252; two items of one UID; an
// event inside another; an item that cannot be read between two that can.
// The calendar file stays as it was.
TEST_F(OutlookCalendarFiles, EveryItemOfAForeignCalendarIsImportedOrNamed) {
    // The named return type turns the concatenation into a finished QByteArray, whatever type
    // operator+ yields.
    const auto calendar = [](const QByteArray& items) -> QByteArray {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + items + "END:VCALENDAR\r\n";
    };
    // The day is two digits put after 202603, so "01" becomes 20260301. The argument inside lands
    // before END:VEVENT, which is how a whole second event gets nested in the first.
    const auto event = [](const QByteArray& uid, const QByteArray& day, const QByteArray& summary,
                          const QByteArray& inside = {}) -> QByteArray {
        return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTART;VALUE=DATE:202603" + day +
               "\r\nSUMMARY:" + summary + "\r\n" + inside + "END:VEVENT\r\n";
    };
    const struct {
        const char* name;
        // Raw bytes, because the encoding is what is tested. \xE9 before a space is not valid
        // UTF-8 and must be read as é; \x93, \x94 and \x80 are control codes in Latin-1 but quotes
        // and the euro sign in Windows-1252. A hex escape swallows following hex digits, so the
        // character after it must not be one.
        QByteArray bytes;
        QStringList events; // the rows' texts, all imported
        // A failure does not exclude rows: the damaged item is named as item 2, counted from 1 in
        // file order, and "Gym" and "Swim" around it are still listed.
        QString told;       // the listing's failure, empty for none
    } cases[] = {
        {"Latin-1", calendar(event("a", "01", "Caf\xE9 meeting")), {"Café meeting"}, {}},
        {"UTF-8", calendar(event("a", "01", "Caf\xC3\xA9 meeting")), {"Café meeting"}, {}},
        {"Windows-1252", calendar(event("a", "01", "\x93Lunch\x94 \x80 5")), {"“Lunch” € 5"}, {}},
        {"one UID twice",
         calendar(event("a", "01", "Gym") + event("a", "02", "Swim")),
         {"Gym", "Swim"},
         {}},
        {"an event inside an event",
         calendar(event("a", "01", "Fair", event("b", "02", "Dog show"))),
         {"Fair", "Dog show"},
         {}},
        {"a damaged item between two",
         calendar(event("a", "01", "Gym") +
                  "BEGIN:VEVENT\r\nSUMMARY:Dentist\r\nDTSTART:soon\r\nEND:VEVENT\r\n" +
                  event("c", "03", "Swim")),
         {"Gym", "Swim"},
         "The file Calendar.ics cannot be read (item 2 \"Dentist\"): Can't parse as DATE-TIME "
         "value in DTSTART property. Removing entire property: soon. The file's other items are "
         "read."},
    };
    for (const auto& c : cases) {
        writeFile("Calendar.ics", c.bytes);
        // Cases share events, such as "Gym" on 1 March. Without the empty table a later case would
        // find its event already stored and count too few.
        execute(DataPath, "DELETE FROM [EVENTS]");
        OutlookListing listing = OutlookCalendarListing("dd/mm/yyyy", {});
        EXPECT_EQ(listing.failure ? listing.failure->description() : QString(), c.told) << c.name;
        QStringList listed;
        for (const PreviewRow& row : listing.preview.rows)
            listed << row.cells[0];
        EXPECT_EQ(listed, c.events) << c.name;
        const TransferResult result = ImportCalendarEvents(DataPath, listing.preview.rows);
        // Nothing is ticked by hand, so this also holds the listing to ticking its rows from the
        // start.
        EXPECT_EQ(result.count, c.events.size()) << c.name;
        EXPECT_EQ(column(DataPath, "SELECT [EVENT] FROM [EVENTS] ORDER BY [ID]"), c.events)
            << c.name;
        EXPECT_EQ(fileBytes("Calendar.ics"), c.bytes) << c.name;
    }
}

// Desktop calendars write empty properties: nothing is told, every item is
// listed as the preview's rules say (an empty subject after a listed one is a
// row, a first one is not), and tasks alike.
TEST_F(OutlookCalendarFiles, ItemsWithEmptyPropertiesAreListedAndNothingIsTold) {
    const auto event = [](const QByteArray& day, const QByteArray& lines) -> QByteArray {
        return "BEGIN:VEVENT\r\nUID:" + day + "\r\nDTSTART;VALUE=DATE:202603" + day + "\r\n" +
               lines + "END:VEVENT\r\n";
    };
    writeFile("Calendar.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + event("01", "SUMMARY:\r\n") +
                                  event("02", "SUMMARY:Gym\r\nLOCATION:\r\nDESCRIPTION:\r\n") +
                                  event("03", "SUMMARY:\r\nLOCATION:\r\n") + "END:VCALENDAR\r\n");
    writeFile("Tasks.ics", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:\r\nDESCRIPTION:\r\n"
                           "END:VTODO\r\nEND:VCALENDAR\r\n");
    const OutlookListing calendar = OutlookCalendarListing("dd/mm/yyyy", {});
    EXPECT_FALSE(calendar.failure) << calendar.failure->description().toStdString();
    // The event of day 01 has an empty subject and no listed row before it, so it is dropped. Day
    // 03 is just as empty but follows "Gym" and stays as a row with a blank first cell.
    EXPECT_EQ(cells(calendar.preview.rows), (std::vector<QStringList>{{"Gym", "02/03/2026", "", ""},
                                                                      {"", "03/03/2026", "", ""}}));
    const OutlookListing tasks = OutlookTasksListing(9000);
    EXPECT_FALSE(tasks.failure) << tasks.failure->description().toStdString();
    // Unlike the first calendar event, a task with an empty subject is listed even when it is the
    // only one. The file gives no priority and no completion, so the row shows "2 - Normal" and
    // "False".
    EXPECT_EQ(cells(tasks.preview.rows), (std::vector<QStringList>{{"", "2 - Normal", "False"}}));
}

// A calendar file that is not there lists nothing and is named once, with
// its folder; nothing is made in its place.
TEST_F(OutlookCalendarFiles, TheWindowNamesAMissingCalendarFile) {
    QFile::remove(folder.file("Calendar.ics"));
    frmImportEvents window({"Velmo Reminder Pro", {"Outlook - Calendar/Events"}, true});
    // Drops whatever was shown while the window was built, so the count of one below belongs to
    // the category click alone.
    dialogs.messages.clear();
    window.cboCategory_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages.back().prompt.contains(
        "The file Calendar.ics cannot be read (the file): there is no such file in " +
        QDir::toNativeSeparators(folder.path())))
        << dialogs.messages.back().prompt.toStdString();
    EXPECT_EQ(window.lvExport->rowCount(), 0);
    EXPECT_EQ(window.lblRecords->text(), "0");
    EXPECT_FALSE(window.cmdImport->isEnabled());
    EXPECT_FALSE(QFile::exists(folder.file("Calendar.ics")));
}

// A damaged store file: one message naming the file, the item and the
// reason; nothing listed from it; the file as it was.
TEST_F(OutlookCalendarFiles, TheWindowNamesADamagedFileOnceAndListsNothing) {
    // Month 13 makes the date impossible while the structure stays whole, so the fault belongs to
    // the item and not to the file.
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

// A failed import stops at its row, says so, and counts what it stored and
// kept; the program's lists are told that rows came in.
TEST_F(OutlookCalendarFiles, TheWindowShowsAFailedImportWithItsRealCount) {
    // The second subject has 256 characters. It is listed like any other, and only storing it
    // fails.
    writeFile("Tasks.ics", "BEGIN:VCALENDAR\nBEGIN:VTODO\nSUMMARY:Short\nEND:VTODO\n"
                           "BEGIN:VTODO\nSUMMARY:" +
                               QByteArray(256, 'x') + "\nEND:VTODO\nEND:VCALENDAR\n");
    frmImportEvents window({"Velmo Reminder Pro", {"Outlook - Tasks"}, true});
    window.cboCategory_Click();
    ASSERT_EQ(window.lvExport->rowCount(), 2);
    EXPECT_EQ(window.lblRecords->text(), "2");
    // Has to exist before the click, since a spy records only the signals sent after it is made.
    QSignalSpy imported(&window, &frmImportEvents::recordsImported);
    QTest::mouseClick(window.cmdImport, Qt::LeftButton);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().prompt.startsWith(
        "The import stopped at record 2, which cannot be stored"))
        << dialogs.messages.back().prompt.toStdString();
    // The label changes from the two rows listed to the one stored. The stored row loses its tick
    // and the failed one keeps it, so another press would try only the failed row. An import of
    // contacts behaves differently and stores nothing when one row fails.
    EXPECT_EQ(window.lblRecords->text(), "1");
    EXPECT_FALSE(window.lvExport->isTicked(0));
    EXPECT_TRUE(window.lvExport->isTicked(1));
    EXPECT_EQ(count(DataPath, "TODO"), 1);
    EXPECT_EQ(imported.count(), 1);
}

} // namespace
