/*
 * Runs the start of the contacts program, from the start form to the main window, in a folder that
 * a test prepares with databases, settings or a hand-off record. start() returns the main window,
 * or null when the start gave up; start_ is kept in both cases so that failed() can be asked.
 * stop() closes the program, which saves the contact shown, so tests that check saved data call it
 * first. Tests that need a moment inside the start, or one step of it, work on a frmContactsStart
 * of their own.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/services/SuiteInstance.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmContactsStart.h"
#include "shared/database/basDatabase.h"
#include "tests/support/HoldingProcess.h"
#include "tests/support/ProgramStart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>

namespace {

class ContactsStart : public ContactsFixture {
protected:
    // The start as the program runs it, with the start steps on the first
    // event-loop pass instead of a second later. Null when the start ended.
    frmContacts* start() {
        start_ = std::make_unique<frmContactsStart>();
        if (!RunProgramStart(*start_))
            return nullptr;
        return start_->mainWindow();
    }
    // Ends the running start, as closing the program does.
    void stop() {
        // Works without a start, after a failed one and when called twice, as happens when a test
        // stops the program and the destructor does so again.
        if (start_ && start_->mainWindow())
            start_->mainWindow()->close();
        start_.reset();
    }
    // The derived destructor runs before that of the base fixture, so the program closes while the
    // base's members still exist.
    ~ContactsStart() override { stop(); }

    int albumRows(std::int64_t id) {
        return count(ContactsDBPath, "SELECT COUNT(*) FROM [ContactData] WHERE [ID]=?",
                     {dao::Value(id)});
    }

    std::unique_ptr<frmContactsStart> start_;
};

TEST_F(ContactsStart, AFreshFolderGetsBothDatabasesTheSamplesAndOnlyTheTwoPaths) {
    frmContacts* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(start_->isVisible() == false);
    // Default values are used without being written: a fresh file gets the two paths and nothing
    // else.
    EXPECT_EQ(SettingsFileKeys(), QStringList({"DataPath", "ContactsDBPath"}));
    EXPECT_EQ(ContactsDBPath, folder_.file("CONTACTS.MDB"));
    EXPECT_EQ(DataPath, folder_.file("VELMO.MDB"));
    EXPECT_EQ(contactCount(), 2);
    EXPECT_EQ(albumRows(2), 1);
    EXPECT_EQ(count(DataPath, "SELECT COUNT(*) FROM [Setup]"), 1);
    EXPECT_EQ(GetDatabaseVersion(ContactsDBPath), SuiteVersion);
    EXPECT_EQ(main->lblIDNum->text(), "1"); // the first contact by sort name
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(ContactsStart, TheSettingsLoadWithTheirDefaultsAndWriteNothingBack) {
    // A key that is present but empty must act like a missing one: the program uses ######0.00,
    // while the file keeps the empty value. EditColour shows the opposite case, where a stored
    // value wins over the default.
    setting("NumberFormat", "");
    setting("AutoEmail", "True");
    setting("EditColour", "255");
    frmContacts* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(CurrentCategory, "P");
    EXPECT_EQ(NumberFormat, "######0.00");
    EXPECT_EQ(DateDisplay, ShortDateFormat);
    EXPECT_EQ(BirthdayFormat, "Lastname, Firstname/s");
    EXPECT_EQ(DefaultColour, "16777215");
    EXPECT_EQ(EditColour, "255");
    EXPECT_TRUE(AutoEmail);
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "NumberFormat", "<none>"), "");
    EXPECT_EQ(SettingsFileKeys().size(), 5); // the three set and the two paths
    // The timer's handler is called directly, so the test need not wait for the tick that enables
    // the e-mail box.
    main->Timer2_Timer();
    EXPECT_TRUE(main->chkAutoEmail[0]->isEnabled());
    // A global outlives the test and would otherwise stay switched on for the next one.
    AutoEmail = false;
}

TEST_F(ContactsStart, AnotherSuiteProgramCanAskTheRunningCopyToClose) {
    frmContacts* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(SuiteInstance::isRunning(QString::fromLatin1(ContactsProgram)));
    ASSERT_TRUE(SuiteInstance::sendRequest(QString::fromLatin1(ContactsProgram), "close"));
    // The request is handled in the event loop of this same process, so the test has to run the
    // loop itself. It stops as soon as the window closes and gives up after five seconds.
    const QDeadlineTimer deadline(5000);
    while (main->isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(ContactsStart, ATerminationSignalBeforeTheTickEndsTheStartUntouched) {
    frmContactsStart form;
    // start() would run straight through. Here the tick is due on the next pass of the event loop,
    // and requestQuit comes before that pass, so the database must not have been created.
    form.Timer1.setInterval(0);
    ASSERT_TRUE(form.Form_Load());
    form.requestQuit();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.failed());
    EXPECT_EQ(form.mainWindow(), nullptr);
    EXPECT_FALSE(QFile::exists(ContactsDBPath));
}

TEST_F(ContactsStart, TheSplashSettingShowsOrHidesTheStartForm) {
    // Each pair holds a stored value and whether the form shows. A null value means that the key
    // is missing, which shows the form just as 1 and True do.
    ExpectSplashSetting<frmContactsStart>(
        "ContactsSplashScreen",
        {{nullptr, true}, {"0", false}, {"False", false}, {"1", true}, {"True", true}},
        [&] { EXPECT_EQ(SettingsFilePath, folder_.file("ZQM.ini")); });
}

TEST_F(ContactsStart, ASecondCopyIsRefusedAndLeavesTheHandOffRecord) {
    // The test itself holds the program's claim, so start() meets a running copy. The refusal must
    // come before the record is read and before any database is made: the record's file stays and
    // no contacts file appears.
    SuiteInstance running{QString::fromLatin1(ContactsProgram)};
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    HandOff record;
    record.RecordID = 2;
    WriteHandOffRecord(record);
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Contacts is already running");
    EXPECT_TRUE(QFile::exists(folder_.file("Roruz.set")));
    EXPECT_FALSE(QFile::exists(ContactsDBPath));
}

TEST_F(ContactsStart, TheHandOffRecordChoosesTheContactShown) {
    createDatabases();
    addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}}); // 1
    addContact({{"SORTNAME", "BAKER, Bo"}, {"LastName", "BAKER"}}); // 2
    // The cases share one database and their order matters. The second stores contact 3 although
    // its record names contact 2, because StartNew goes first. The last relies on that contact:
    // without it, the unknown ID 99 would show contact 1.
    const struct {
        const char* what;
        bool written;
        double recordId;
        short startNew;
        const char* shown;
    } cases[] = {
        {"no record", false, 0, 0, "1"},
        {"a new contact asked for", true, 2, -1, "3"},
        {"contact 2", true, 2, 0, "2"},
        {"an unknown contact", true, 99, 0, "3"}, // the new, nameless contact sorts first
    };
    for (const auto& c : cases) {
        HandOffRecord = {};
        if (c.written) {
            HandOff record;
            record.RecordID = c.recordId;
            record.StartNew = c.startNew;
            WriteHandOffRecord(record);
            // The global is emptied again after writing, so the contact shown can come only from
            // the file. That file must be gone after the start, or the next start would follow an
            // old record.
            HandOffRecord = {};
        }
        frmContacts* main = start();
        ASSERT_NE(main, nullptr) << c.what;
        EXPECT_EQ(main->lblIDNum->text(), c.shown) << c.what;
        EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set"))) << c.what;
        stop();
    }
    EXPECT_EQ(contactCount(), 3); // the new contact was stored at once
}

// With no names to compose from, a save could replace the sort name with an empty one. Closing the
// program runs that save, and the stored name must survive it.
TEST_F(ContactsStart, ANamelessContactHandedOverKeepsItsStoredSortName) {
    createDatabases();
    addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}});      // 1
    addContact({{"SORTNAME", "FROM THE HUB"}, {"Category", "Friends"}}); // 2, no names
    HandOff record;
    record.RecordID = 2;
    WriteHandOffRecord(record);
    HandOffRecord = {};
    frmContacts* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->lblIDNum->text(), "2");
    stop(); // saves the contact, as closing does
    EXPECT_EQ(stored(2, "SORTNAME").toString(), "FROM THE HUB");
}

TEST_F(ContactsStart, AMainDatabaseThatCannotBeOpenedEndsTheStartNamingIt) {
    QFile garbage(DataPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The file exists but holds no database, so the start has to fail on opening it instead of
    // creating a new one.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(start_->failed());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(DataPath))
        << dialogs_.messages[0].prompt.toStdString();
}

TEST_F(ContactsStart, AnOlderContactsDatabaseIsRebuiltWithItsRows) {
    createDatabases();
    addContact({{"SORTNAME", "KEPT, Kay"}, {"LastName", "KEPT"}, {"FirstName", "Kay"}});
    // The lower version number makes the start rebuild the file. Samples belong to an empty
    // contacts table, so the count must stay at one.
    SetDatabaseVersion(ContactsDBPath, 336);
    ASSERT_NE(start(), nullptr);
    stop();
    EXPECT_EQ(GetDatabaseVersion(ContactsDBPath), SuiteVersion);
    EXPECT_EQ(contactCount(), 1); // its contact kept, no samples beside it
    EXPECT_EQ(stored(1, "SORTNAME").toString(), "KEPT, Kay");
}

// Cancel at the question about a file in use does what the question says:
// the update stops and the program closes without its main window.
TEST_F(ContactsStart, CancelAtAContactsFileInUseClosesTheProgram) {
    createDatabases();
    SetDatabaseVersion(ContactsDBPath, 336);
    // Another process holds the file, so the update has to ask, and the answer is queued before
    // the start. The version must still be 336 afterwards, which shows that the update did not go
    // through.
    HoldingProcess holder(ContactsDBPath);
    dialogs_.answer(vbCancel);
    EXPECT_EQ(start(), nullptr);
    // The file is let go before its version is read below.
    holder.release();
    EXPECT_TRUE(start_->failed());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(ContactsDBPath));
    EXPECT_EQ(GetDatabaseVersion(ContactsDBPath), 336);
}

TEST_F(ContactsStart, SamplesComeBackToAnEmptyTableAndTheAlbumOnlyWithThem) {
    // CheckDatabase is called without the rest of the start, so the test sets both paths that it
    // works with.
    ContactsDBPath = folder_.file("CONTACTS.MDB");
    DataPath = folder_.file("VELMO.MDB");
    frmContactsStart form;
    form.CheckDatabase();
    EXPECT_EQ(contactCount(), 2);
    EXPECT_EQ(albumRows(2), 1);

    // The second sample goes with its album: the album does not come back.
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    db.Execute("DELETE FROM [Contacts] WHERE [ID]=2");
    db.Execute("DELETE FROM [ContactData] WHERE [ID]=2");
    db.Close();
    // One contact is left, so the table is not empty and no samples are added. The empty album
    // table alone does not bring the sample album back.
    form.CheckDatabase();
    EXPECT_EQ(contactCount(), 1);
    EXPECT_EQ(count(ContactsDBPath, "SELECT COUNT(*) FROM [ContactData]"), 0);

    // Every contact gone: both samples again, the album under the new person's ID.
    db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    db.Execute("DELETE FROM [Contacts]");
    db.Close();
    form.CheckDatabase();
    EXPECT_EQ(contactCount(), 2);
    // The new samples need not have the IDs 1 and 2 again, so the album is looked up through the
    // private contact instead of a number.
    EXPECT_EQ(count(ContactsDBPath, "SELECT COUNT(*) FROM [ContactData] WHERE [ID] IN "
                                    "(SELECT [ID] FROM [Contacts] WHERE [Private]=True)"),
              1);
    // Three checks have run by now, and the Setup table still has its single row.
    EXPECT_EQ(count(DataPath, "SELECT COUNT(*) FROM [Setup]"), 1);
}

} // namespace
