/*
 * Drives the backup window through its handlers and simulated input, then checks its widgets and
 * the rows of FILEBACKUP. Tests add rows, open the window and queue the answers that its questions
 * will consume, and ScriptedDialogs keeps the prompts for checking. The expected values take 9
 * March 2005 as today. A file counts as overdue when more days than its interval have passed and
 * it changed after its last backup, or when it has an interval and was never backed up.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/FolderList.h"
#include "programs/reminder/BackupCheck.h"
#include "programs/reminder/editor/frmBackup.h"
#include "shared/library/DateTexts.h"
#include "tests/support/FileSizeLimit.h"

#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

// Holds the database, the scripted dialogs and the window for one test. The window is created by
// open and not in SetUp, so that a test can put its rows in place first.
class BackupWindow : public HubFixture {
protected:
    void SetUp() override {
        // The window and the test work on the same database: the program reaches it through
        // SharedDatabase, the helpers through db.
        SharedDatabase = db = createMainDatabase();
        // Starts with an empty table, as some tests count or list all its rows.
        db.Execute("DELETE FROM [FILEBACKUP]");
        ProgramTitle = "Velmo 5";
        BackupAfterDays = 0;
    }
    void TearDown() override {
        // The window goes first because its data control still has a recordset open on this
        // database.
        window.reset();
        db.Close();
    }
    // Inserts a rule and returns its id, read back as the highest one, which holds as long as ids
    // ascend. A Null last date means never backed up.
    std::int64_t add(const QString& file, const dao::Value& last, int interval,
                     const dao::Value& fileDate) {
        db.Execute("INSERT INTO [FILEBACKUP] ([FILENAME],[LASTBACKUPDATE],[BACKUPAFTERDAYS],"
                   "[FILEDATE]) VALUES (?,?,?,?)",
                   {file, last, interval, fileDate});
        dao::Recordset rs =
            db.OpenRecordset("SELECT MAX([ID]) FROM [FILEBACKUP]", dao::dbOpenSnapshot);
        return rs[0].toLong();
    }
    // Reads the stored row through a new snapshot, so it shows what was really saved and not what
    // the window displays.
    dao::Value lastBackup(std::int64_t id) {
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [FILEBACKUP] WHERE [ID]=?",
                                             dao::dbOpenSnapshot, {dao::Value(id)});
        return rs["LASTBACKUPDATE"];
    }
    frmBackup& open() {
        window = std::make_unique<frmBackup>();
        return *window;
    }
    // Creates the file or replaces its content. The QFile closes on return, so the bytes are
    // written before the caller uses the path.
    QString makeFile(const QString& name, const QByteArray& content = "data") {
        QFile f(folder_.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    }

    dao::Database db;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmBackup> window;
};

// From 6 February to 9 March is 31 days, over the interval of 30, while 7 February gives exactly
// 30 and is not overdue. Null and 1 January 1900 both count as never and show no number, and an
// interval of 0 keeps such a row from turning red.
TEST_F(BackupWindow, TheWindowShowsTheOneOverdueRule) {
    const VbDate changed = day(2005, 3, 1);
    add("a.odt", day(2005, 2, 6), 30, changed); // 31 days: overdue
    add("b.odt", day(2005, 2, 7), 30, changed); // 30 days: not
    add("c.odt", dao::Value(), 14, changed);    // never backed up
    add("d.odt", day(1900, 1, 1), 0, changed);  // never, no interval
    frmBackup& w = open();
    struct Shown {
        const char* count;
        bool red;
    };
    const Shown expected[] = {{"31", true}, {"30", false}, {"", true}, {"", false}};
    for (const Shown& e : expected) {
        EXPECT_EQ(w.lblVariation->text(), e.count) << w.txtFilename->text().toStdString();
        EXPECT_EQ(w.isOverdueShown(), e.red) << w.txtFilename->text().toStdString();
        // Compares the window with the shared rule on the same row, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(w.isOverdueShown(),
                  IsBackupOverdue(w.dtaBackupData->Recordset()["LASTBACKUPDATE"],
                                  w.dtaBackupData->Recordset()["BACKUPAFTERDAYS"],
                                  w.dtaBackupData->Recordset()["FILEDATE"]));
        w.dtaBackupData->MoveNext();
    }
    EXPECT_TRUE(w.lblVariation->styleSheet().contains("black"));
}

TEST_F(BackupWindow, UpdateTakesTheFilesDateAndStampsAnEmptyBackupDate) {
    const QString file = makeFile("letter.odt");
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // The file must be open for its time to be set. The 14:00 is there to show that just the day
    // is stored.
    ASSERT_TRUE(touched.setFileTime(QDateTime(QDate(2005, 2, 20), QTime(14, 0)),
                                    QFileDevice::FileModificationTime));
    touched.close();
    const std::int64_t id = add(file, dao::Value(), 14, dao::Value());
    frmBackup& w = open();
    w.cmdUpdate_Click();
    EXPECT_EQ(lastBackup(id).toDate(), day(2005, 2, 20));
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [FILEBACKUP]", dao::dbOpenSnapshot);
    EXPECT_EQ(rs["FILEDATE"].toDate(), day(2005, 2, 20));
    // From 20 February to 9 March is 17 days, more than the interval of 14. The row is still not
    // overdue, because the file has not changed since the date taken as its backup.
    EXPECT_EQ(w.lblVariation->text(), "17");
    EXPECT_TRUE(w.isOverdueShown() == false); // file date equals the backup date
}

// Row a is 67 days old and changed since, and c was never backed up, so both are stamped. Row b is
// 8 days old, and d is old but its file has not changed since the backup, so both keep their
// dates.
TEST_F(BackupWindow, UpdateAllStampsExactlyTheOverdueRowsAndReturns) {
    const VbDate changed = day(2005, 3, 1);
    const std::int64_t a = add("a.odt", day(2005, 1, 1), 30, changed);
    const std::int64_t b = add("b.odt", day(2005, 3, 1), 30, changed);
    const std::int64_t c = add("c.odt", dao::Value(), 7, changed);
    const std::int64_t d = add("d.odt", day(2004, 1, 1), 30, day(2004, 1, 1));
    frmBackup& w = open();
    // Stands on a row that is not stamped, so that the check on lblIDNum can show the window
    // returning to it after going through the others.
    w.dtaBackupData->FindFirst("[ID] = ?", {dao::Value(b)});
    dialogs.answer(vbYes);
    w.cmdUpdateAll_Click();
    EXPECT_EQ(dialogs.messages[0].prompt,
              "Assuming you are backing up all of the overdue files "
              "today\r\nDo you wish apply todays date to these entries?");
    EXPECT_EQ(lastBackup(a).toDate(), day(2005, 3, 9));
    EXPECT_EQ(lastBackup(b).toDate(), day(2005, 3, 1));
    EXPECT_EQ(lastBackup(c).toDate(), day(2005, 3, 9));
    EXPECT_EQ(lastBackup(d).toDate(), day(2004, 1, 1));
    EXPECT_EQ(w.lblIDNum->text(), QString::number(b));

    dialogs.answer(vbNo);
    // Makes row a overdue again. Its date staying at 1 June 2004 then shows that the answer No
    // stopped the update.
    db.Execute("UPDATE [FILEBACKUP] SET [LASTBACKUPDATE]=?", {day(2004, 6, 1)});
    w.cmdUpdateAll_Click();
    EXPECT_EQ(lastBackup(a).toDate(), day(2004, 6, 1));
}

TEST_F(BackupWindow, OnlyTheSurfaceAndTheDateBoxRunUpdateAllOnADoubleClick) {
    add("a.odt", day(2005, 1, 1), 30, day(2005, 3, 1));
    frmBackup& w = open();
    w.resize(800, 600);
    w.show();
    dialogs.answer(vbNo).answer(vbNo);
    // Qt passes a mouse event that a child ignores on to its parent, so a label's double-click
    // could reach the form. It must not start the update there.
    QTest::mouseDClick(w.lblVariation, Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.empty()) << "a label's double-click";
    // Five pixels from the right edge at half height is meant to hit the form itself and not one
    // of its controls.
    QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 5, w.height() / 2));
    QTest::mouseDClick(w.txtBackupDate, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// Choosing a drive moves the folder list only; a drive that cannot be
// opened sends the drive list back to the folder list's drive.
TEST_F(BackupWindow, AChosenDriveMovesOnlyTheFolderList) {
    const QString file = makeFile("accounts.db");
    const std::int64_t id = add(file, day(2005, 1, 1), 30, day(2005, 3, 1));
    frmBackup& w = open();
    w.show();
    w.dtaBackupData->FindFirst("[ID] = ?", {dao::Value(id)});
    w.txtFileCopy->setText("/media/stick/accounts.db");
    ASSERT_GT(w.Drive1->count(), 0);
    // The added entry comes last in the list, which lets the End key select it.
    w.Drive1->addItem(folder_.file("no such drive/"));
    w.Drive1->setCurrentIndex(0);
    const QString drive = w.Drive1->currentText();
    w.Drive1->setFocus();
    // Key presses stand in for the user, since QComboBox emits activated for a user's choice but
    // not for setCurrentIndex.
    QTest::keyClick(w.Drive1, Qt::Key_End); // the drive that cannot be opened
    EXPECT_EQ(w.Drive1->currentText(), volumeRootOf(w.Dir1Model->filePath(w.Dir1->currentIndex())));
    // Moves away from the first entry, because Home would change nothing if the list already stood
    // there.
    w.Drive1->setCurrentIndex(w.Drive1->count() - 1);
    QTest::keyClick(w.Drive1, Qt::Key_Home);
    // Both sides go through the model, so the same folder is spelled the same way in the
    // comparison.
    EXPECT_EQ(w.Dir1Model->filePath(w.Dir1->currentIndex()),
              w.Dir1Model->filePath(w.Dir1Model->index(drive)));
    EXPECT_EQ(w.txtFileCopy->text(), "/media/stick/accounts.db");
}

TEST_F(BackupWindow, CopyRefusesTheSourceItselfAndStampsOnlyAfterACopy) {
    const QString source = makeFile("accounts.db", "the only copy");
    // The link has another name but leads to the same file. Comparing paths as text would miss
    // that, and writing through it would overwrite the source.
    QFile::link(source, folder_.file("link.db"));
    const std::int64_t id = add(source, day(2005, 1, 1), 30, day(2005, 3, 1));
    frmBackup& w = open();
    for (const QString& target : {source, folder_.file("link.db")}) {
        dialogs.messages.clear();
        w.txtFileCopy->setText(target);
        w.cmdFileCopy_Click();
        // A single message means the copy was refused before the question was asked.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt, "A file cannot be copied to itself!");
    }
    QFile check(source);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "the only copy");

    dialogs.messages.clear();
    w.txtFileCopy->setText(folder_.file("missing-folder/accounts.db"));
    dialogs.answer(vbYes);
    w.cmdFileCopy_Click();
    ASSERT_EQ(dialogs.messages.size(), 2u); // the question, then the copy's error
    // The user agreed, but the copy failed, so the old date must remain.
    EXPECT_EQ(w.txtBackupDate->date(), day(2005, 1, 1));

    // The target already exists with other content, which a successful copy has to replace in
    // full.
    makeFile("old.db", "old");
    w.txtFileCopy->setText(folder_.file("old.db"));
    dialogs.answer(vbYes);
    w.cmdFileCopy_Click();
    QFile copied(folder_.file("old.db"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "the only copy");
    EXPECT_EQ(w.txtBackupDate->date(), day(2005, 3, 9));
    // Closing the dialog saves the row. Until then the new date is checked in the date box, and
    // after it in the table.
    w.done(0);
    EXPECT_EQ(lastBackup(id).toDate(), day(2005, 3, 9));
}

// A disk that fills up during the copy: the earlier backup stays whole, the
// reason is told and the backup is not stamped as done.
TEST_F(BackupWindow, ACopyTheDiskRefusesKeepsTheEarlierBackup) {
    const QString source = makeFile("accounts.db", QByteArray(20000, 's'));
    const QString target = makeFile("backup.db", "earlier backup");
    add(source, day(2005, 1, 1), 30, day(2005, 3, 1));
    frmBackup& w = open();
    w.txtFileCopy->setText(target);
    dialogs.answer(vbYes);
    {
        // The source has 20000 bytes and the limit is 4096, so writing breaks off partway. The
        // limit ends with the block and does not affect what follows.
        const FileSizeLimit limit(4096);
        w.cmdFileCopy_Click();
    }
    EXPECT_EQ(wholeFileBytes(target), "earlier backup");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // Message 0 is the question before the copy and message 1 the reason it failed.
    EXPECT_EQ(dialogs.messages[1].prompt,
              "The file " + target + " cannot be written: File too large");
    EXPECT_EQ(w.txtBackupDate->date(), day(2005, 1, 1));
}

TEST_F(BackupWindow, RunWithoutAProgramStillAsks) {
    add("a.odt", day(2005, 1, 1), 30, day(2005, 3, 1));
    frmBackup& w = open();
    // Records what would be started, so the test can check the launch.
    RecordingLauncher launcher;
    w.cboSoftware->setEditText(folder_.file("no-such-program"));
    dialogs.answer(vbYes);
    w.cmdRun_Click();
    EXPECT_TRUE(launcher.started.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Apply todays date, because you have backed up?");
    // Nothing was started, yet the answer Yes still sets today's date.
    EXPECT_EQ(w.txtBackupDate->date(), day(2005, 3, 9));

    const QString program = makeFile("backup-tool", "#!/bin/sh\n");
    // The path now names an existing file that its owner may execute, unlike the first one, and
    // one start is recorded.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    w.cboSoftware->setEditText(program);
    dialogs.answer(vbNo);
    w.cmdRun_Click();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, program);
}

// With no rows the input fields are disabled. New enables them and offers 14 days although
// BackupAfterDays is 0, and deleting the last row disables the update button again.
TEST_F(BackupWindow, NewAndDeleteKeepInputToRows) {
    BackupAfterDays = 0;
    CurrentUserName = "Robin";
    frmBackup& w = open();
    EXPECT_FALSE(w.txtFilename->isEnabled());
    w.AddNewRecord();
    EXPECT_TRUE(w.txtFilename->isEnabled());
    EXPECT_EQ(w.cboDays->currentText(), "14");
    w.txtFilename->setText("/home/robin/notes.txt");
    dialogs.answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    dao::Recordset rs = db.OpenRecordset("SELECT COUNT(*) FROM [FILEBACKUP]", dao::dbOpenSnapshot);
    EXPECT_EQ(rs[0].toLong(), 0);
    // Clears the global so that the name does not carry over into later tests.
    CurrentUserName.clear();
}

// Rows added with New stay when the window closes, with what was typed.
TEST_F(BackupWindow, NewRowsAreKeptWithWhatWasTypedWhenTheWindowCloses) {
    frmBackup& w = open();
    w.show();
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    w.cboDays->setEditText("30");
    // The second New has to save the 30 typed into the first row before moving on. The second row
    // keeps the default of 14.
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    // Closing by reject must keep the pending row too, and without asking anything.
    w.reject();
    QStringList rows;
    for (dao::Recordset rs =
             db.OpenRecordset("SELECT * FROM [FILEBACKUP] ORDER BY [ID]", dao::dbOpenSnapshot);
         !rs.isEOF(); rs.MoveNext())
        rows << rs["FILENAME"].toString() + "|" + rs["BACKUPAFTERDAYS"].toString();
    EXPECT_EQ(rows, (QStringList{"|30", "|14"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
