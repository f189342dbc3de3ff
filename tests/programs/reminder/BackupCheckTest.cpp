/*
 * Checks when a file counts as due for backup, from the single rule up to the marker on the main
 * window. IsBackupOverdue judges one row's three values, HasOverdueBackup looks for such a row in
 * the FILEBACKUP table, and CheckForBackupFiles shows or hides the marker accordingly. Days are
 * counted up to 9 March 2005, the date of the test clock. The marker also depends on the feature
 * switches, which ReadFeatures has to load before the check.
 */
#include "programs/reminder/BackupCheck.h"
#include "HubFixture.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/frmMain.h"

#include <QPushButton>

namespace {

class BackupCheck : public HubFixture {
protected:
    void SetUp() override {
        db_ = createMainDatabase();
        db_.Execute("delete from FILEBACKUP");
    }
    // The file name is the same in each row, since the verdict rests on the two dates and the
    // interval.
    void add(const dao::Value& last, const dao::Value& afterDays, const dao::Value& fileDate) {
        db_.Execute("insert into FILEBACKUP ([FILENAME],[LASTBACKUPDATE],[BACKUPAFTERDAYS],"
                    "[FILEDATE]) values ('letter.odt',?,?,?)",
                    {last, afterDays, fileDate});
    }
    dao::Database db_;
};

// The three fields are database values, not dates and numbers, because a row may hold an empty
// field or a text that is no date.
struct BackupCase {
    const char* what;
    dao::Value last;
    dao::Value afterDays;
    dao::Value fileDate;
    bool overdue;
};

TEST_F(BackupCheck, OverdueWhenTheIntervalHasPassedAndTheFileChanged) {
    const VbDate changed = day(2005, 3, 1);
    // More days than the interval must have passed: 22 February is 15 days back and overdue at 14,
    // 23 February is exactly 14 and is not. An empty interval counts as 0, so yesterday's backup
    // is overdue and today's is not. No backup date, 01/01/1900 and an unreadable date all mean
    // never backed up, which is overdue once there is an interval. File and backup dates are
    // compared by day, without their times.
    const BackupCase cases[] = {
        {"15 days, interval 14", day(2005, 2, 22), 14, changed, true},
        {"14 days, interval 14", day(2005, 2, 23), 14, changed, false},
        {"late in the day still counts whole days", VbDate(day(2005, 2, 22).serial() + 0.99), 14,
         changed, true},
        {"file date equals the backup date", day(2004, 1, 1), 14, day(2004, 1, 1), false},
        {"empty interval, backed up yesterday", day(2005, 3, 8), dao::Value(), changed, true},
        {"empty interval, backed up today", day(2005, 3, 9), dao::Value(), changed, false},
        {"never backed up, no interval", dao::Value(), 0, changed, false},
        {"never backed up, with an interval", dao::Value(), 14, changed, true},
        {"the empty date 01/01/1900 with an interval", day(1900, 1, 1), 14, changed, true},
        {"the empty date 01/01/1900 without one", day(1900, 1, 1), 0, changed, false},
        {"no file date", day(2005, 1, 1), 14, dao::Value(), true},
        {"30 days, interval 30", day(2005, 2, 7), 30, changed, false},
        {"31 days, interval 30", day(2005, 2, 6), 30, changed, true},
        {"equal dates, one with a time", day(2004, 1, 1), 14,
         VbDate(day(2004, 1, 1).serial() + 0.5), false},
        {"the same day written long and short", "Jan 01 2004", 14, "01/01/2004", false},
        {"a backup date that is no date, with an interval", "someday", 14, changed, true},
    };
    for (const BackupCase& c : cases)
        EXPECT_EQ(IsBackupOverdue(c.last, c.afterDays, c.fileDate), c.overdue) << c.what;
}

TEST_F(BackupCheck, TheTableIsOverdueWhenAnyRowIs) {
    EXPECT_FALSE(HasOverdueBackup(db_));
    // Eight days back, within the interval of 14. The second row is 67 days back, and it is enough
    // although the first row is still in order.
    add(day(2005, 3, 1), 14, day(2005, 3, 2));
    EXPECT_FALSE(HasOverdueBackup(db_));
    add(day(2005, 1, 1), 14, day(2005, 1, 2));
    EXPECT_TRUE(HasOverdueBackup(db_));
}

TEST_F(BackupCheck, TheMarkerShowsOverTheButtonOnlyWithTheFeatureOn) {
    add(day(2005, 1, 1), 14, day(2005, 1, 2));
    frmMain w;
    ReadFeatures(); // no settings: every feature on
    w.CheckForBackupFiles();
    // The window is never shown, so isVisible would be false for its children in any case;
    // isHidden tells what the check itself set.
    EXPECT_FALSE(w.panBackup->isHidden());
    const QRect button = w.cmdFileBackup->geometry();
    // One pixel of play, because centres of odd and even sizes round differently.
    EXPECT_NEAR(w.panBackup->geometry().center().x(), button.center().x(), 1);
    EXPECT_EQ(w.panBackup->toolTip(), "Click to View Files");
    // Set to another category so that the "F" below can only come from the click.
    CurrentCategory = "All";
    Q_EMIT w.panBackup->clicked(); // the marker leads to the file-backup list
    EXPECT_EQ(CurrentCategory, "F");

    // The overdue row is still in the table, so the marker now hides because of the switch alone.
    setting("Backup", "0", "Features");
    ReadFeatures();
    w.CheckForBackupFiles();
    EXPECT_TRUE(w.panBackup->isHidden());

    setting("Backup", "1", "Features");
    ReadFeatures();
    // The other way round: the feature is on again, but no row is left to be overdue.
    db_.Execute("delete from FILEBACKUP");
    w.CheckForBackupFiles();
    EXPECT_TRUE(w.panBackup->isHidden());
}

TEST_F(BackupCheck, AMissingMainDatabaseHidesTheMarker) {
    frmMain w;
    db_.Close();
    // The path leads into a folder that was not created, so the check cannot open a database and
    // must end with the marker hidden.
    DataPath = folder_.file("nowhere/VELMO.MDB");
    w.CheckForBackupFiles();
    EXPECT_TRUE(w.panBackup->isHidden());
}

} // namespace
