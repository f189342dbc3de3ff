/*
 * Follows the settings through a whole round: stored keys and database rows are loaded into the
 * setup window, edited there, and written back on closing. Most tests set a key, open the window,
 * check its controls, close it and then check the file, the rows and the program-wide variables.
 * Closing writes the full set of keys, so a second round in the same test starts from what the
 * first one stored.
 */
#include "tests/programs/reminder/setup/SetupFixture.h"

#include "platform/services/ProgramFolder.h"
#include "shared/dialogs/frmEmail.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/HandOffRecord.h"
#include "tests/support/FileSizeLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class SetupSettingsTest : public SetupFixture {};

// Order counts as well as content, since the lists are compared line by line. The defaults come
// from several sources: colours and sender from the fixture's values, GST=1 and GSTRATE=10 from
// the accounts row, and paths from the program folder.
TEST_F(SetupSettingsTest, EmptySettingsFileOpenedAndClosedHoldsEveryKeyWithItsDefault) {
    openAndClose();
    const QString p = folder_.path();
    QStringList expected = {"EmailClient=Outlook Express", "OutlookPrompt=FALSE",
                            "DefaultColour=16777215", "EditColour=65535", "EmailName=User"};
    // Each month without a picture of its own is given the default picture, while the calendar
    // picture stays empty.
    for (const char* month :
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
        expected << QString("%1PicFile=%2/DefaultL.jpg").arg(month, p);
    expected << "CalPicFile="
             << "AutoEmail=FALSE"
             << "WeekStartDay=0"
             << "DisplayPeriod=This Week"
             << "Screen=2"
             << "Network=FALSE"
             << "DisplayAds=TRUE"
             << "PlaySound=TRUE"
             << "CalendarStart=FALSE"
             << "AppointmentWarning=TRUE"
             << "AWarningBefore=3"
             << "AWarningAfter=1"
             << "ClosePopUp=TRUE"
             << "Tips=TRUE"
             << "NumberFormat=######0.00"
             << "SetupPicture=" + p + "/defaultscreen8.jpg"
             << "ScreenFontColour=0"
             << "ShowSplashScreen=1"
             << "ShowPicBackground=TRUE"
             << "ShowAssetPic=1"
             << "ShowBookPic=1"
             << "ShowVehiclePic=1"
             << "Wallpaper=FALSE"
             << "WallpaperPeriod="
             << "GST=1"
             << "GSTRATE=10"
             << "PST=0"
             << "PSTRATE=0"
             << "DateDisplay=dd/mm/yyyy"
             << "Category=All"
             << "SoundFile="
             << "DataPath=" + p + "/VELMO.MDB"
             << "ContactsDBPath=" + p + "/CONTACTS.MDB";
    EXPECT_EQ(section("Settings"), expected);
    QStringList features;
    for (const char* key :
         {"Passwords", "Backup", "Notes",     "HowTo",   "ToDo",   "Contacts", "Books",
          "Movies",    "Music",  "Inventory", "Profile", "Health", "Garden",   "Calendar",
          "Journal",   "Gifts",  "Shopping",  "Recipes", "Golf",   "Email",    "Appointments",
          "Bills",     "Events", "Vehicle",   "Accounts"})
        features << QString(key) + "=1";
    // A feature without a key counts as switched on, and closing writes that out as 1.
    EXPECT_EQ(section("Features"), features);
    EXPECT_TRUE(dialogs.messages.empty());
    // The database password is neither shown nor written.
    EXPECT_EQ(setting("DatabasePassword"), "<none>");
    // The picture folders exist now.
    EXPECT_TRUE(QDir(p + "/CalendarPictures").exists());
    EXPECT_TRUE(QDir(p + "/AssetPictures").exists());
}

// The first round fills in the keys, so the comparison that follows is not disturbed by added
// defaults. The edits then pick values that differ from those defaults, which shows that the
// window keeps what it read.
TEST_F(SetupSettingsTest, FullSettingsFileRoundTripsUnchanged) {
    openAndClose();
    // Every key now holds a value of the window's own; a second round
    // changes no byte.
    setting("Category", "P");
    setting("WallpaperPeriod", "Monthly");
    setting("Wallpaper", "TRUE");
    setting("AWarningBefore", "12");
    setting("WeekStartDay", "3");
    setting("CalPicFile", folder_.file("calc.jpg"));
    QFile before(SettingsFilePath);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray first = before.readAll();
    before.close();
    openAndClose();
    QFile after(SettingsFilePath);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(after.readAll()), QString::fromLatin1(first));
}

// A disk that fills up: the settings file keeps every byte, and the window
// lists it among what it could not save instead of saying all else is saved.
TEST_F(SetupSettingsTest, ASettingsFileTheDiskRefusesIsKeptAndListed) {
    // This round makes the file complete, so that its size is a fair measure for the limit below.
    openAndClose();
    const QByteArray saved = wholeFileBytes(SettingsFilePath);
    open().txtEmailName->setText("Another sender"); // a setting to write
    // The answer is queued before closing, because the question comes up during close(). With No
    // the window stays open, and close() returns false.
    dialogs.answer(vbNo);
    {
        // One byte less than the present size: the new text is longer than "User", so the complete
        // file cannot be written. The block ends the limit before the file is read and compared.
        const FileSizeLimit limit(rlim_t(saved.size()) - 1);
        EXPECT_FALSE(close());
    }
    EXPECT_EQ(wholeFileBytes(SettingsFilePath), saved);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().prompt.contains(
        "The settings file: The file " + SettingsFilePath + " cannot be written: File too large\n"))
        << dialogs.messages.back().prompt.toStdString();
}

// One stored text goes into three keys of different kinds, which shows how each kind reads it.
// "12abc" is yes for both switches and 12 as a number; "true" is yes but counts as 0. An empty
// text gives a switch its default, yes, but gives the number 0.
TEST_F(SetupSettingsTest, KeyEncodingsAreReadAsSpecified) {
    struct Case {
        const char* stored;
        bool yesNo;     // a yes/no key (Tips)
        bool flag;      // a flag key written as 1 or 0 (ShowSplashScreen)
        QString number; // a number key (AWarningBefore)
    };
    const Case cases[] = {
        // Both keys read as every Yes/No key does; no Yes/No text is the default.
        {"true", true, true, "0"}, {"FALSE", false, false, "0"}, {"12abc", true, true, "12"},
        {"", true, true, "0"},     {"1", true, true, "1"},       {"-1", true, true, "-1"},
        {"No", false, false, "0"},
    };
    for (const Case& c : cases) {
        setting("Tips", c.stored);
        setting("ShowSplashScreen", c.stored);
        setting("AWarningBefore", c.stored);
        frmSetup& w = open();
        EXPECT_EQ(w.chkTips->isChecked(), c.yesNo) << c.stored;
        EXPECT_EQ(w.chkSplash->isChecked(), c.flag) << c.stored;
        EXPECT_EQ(w.cboBefore->currentText(), c.number) << c.stored;
        EXPECT_EQ(values.Tips, c.yesNo) << "loading sets the program-wide value";
        ASSERT_TRUE(close());
        // Closing replaces the loose spelling with the key's own form, so "12abc" becomes TRUE in
        // one key and 1 in the other.
        EXPECT_EQ(setting("Tips"), c.yesNo ? "TRUE" : "FALSE");
        EXPECT_EQ(setting("ShowSplashScreen"), c.flag ? "1" : "0");
    }
}

// An absent warning key differs from an empty one: here the main window's 3 and 1 appear, while an
// empty text reads as 0 in the test above.
TEST_F(SetupSettingsTest, MissingWarningKeysShowTheMainWindowsDefaults) {
    frmSetup& w = open();
    EXPECT_EQ(w.cboWeekDay->currentIndex(), 0); // Sunday
    EXPECT_EQ(w.cboBefore->currentText(), "3");
    EXPECT_EQ(w.cboAfter->currentText(), "1");
    EXPECT_FALSE(w.chkCalendarStart->isChecked());
}

// "BE" is shown under its long name and must go back as the code. "P" is shown as it stands and
// survives, and an empty category becomes "All". CurrentCategory has to follow the file in each
// case.
TEST_F(SetupSettingsTest, StartCategoryIsShownAsItsEntryAndStoredAsItsCode) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"BE", "Bills and Events", "BE"},
        {"P", "P", "P"},
        {"", "All", "All"},
        {"A", "Appointments", "A"}};
    for (const auto& [stored, shown, written] : cases) {
        setting("Category", stored);
        frmSetup& w = open();
        EXPECT_EQ(w.cboCategory->currentText(), shown);
        ASSERT_TRUE(close());
        EXPECT_EQ(setting("Category"), written);
        EXPECT_EQ(CurrentCategory, written);
    }
    // The same translation is tested from the other side, with the entry chosen in the window
    // rather than loaded from a code.
    frmSetup& w = open();
    w.cboCategory->setCurrentText("Bills and Events");
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("Category"), "BE");
    EXPECT_EQ(CurrentCategory, "BE");
}

// The entries are sample dates, so the stored format cannot be taken from their text. Position 1
// stands for "dd mmm yyyy", and reopening must find that position again from the format.
TEST_F(SetupSettingsTest, DateDisplayFollowsTheEntrysPosition) {
    frmSetup& w = open();
    ASSERT_EQ(w.cboDateDisplay->count(), 2);
    EXPECT_EQ(w.cboDateDisplay->itemText(0), "25/12/2003");
    EXPECT_EQ(w.cboDateDisplay->itemText(1), "25 Dec 2003");
    w.cboDateDisplay->setCurrentIndex(1);
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("DateDisplay"), "dd mmm yyyy");
    EXPECT_EQ(DateDisplayFormat, "dd mmm yyyy");
    frmSetup& again = open();
    EXPECT_EQ(again.cboDateDisplay->currentIndex(), 1);
}

// The date order is fixed when the fixture is built, so the month-first case needs a class of its
// own.
class SetupMonthFirstTest : public SetupFixture {
protected:
    SetupMonthFirstTest() : SetupFixture(DateOrder::MonthFirst) {}
};

// The same two positions carry month-first samples, and position 0 now stores "mm/dd/yyyy".
TEST_F(SetupMonthFirstTest, DateDisplayInTheMonthFirstOrder) {
    frmSetup& w = open();
    EXPECT_EQ(w.cboDateDisplay->itemText(0), "12/25/2003");
    EXPECT_EQ(w.cboDateDisplay->itemText(1), "Dec 25 2003");
    w.cboDateDisplay->setCurrentIndex(0);
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("DateDisplay"), "mm/dd/yyyy");
}

// A day count of 0 is treated like an absent one and shown as 14, while 30 is kept. The table's
// other columns, here MailServer, must come through the update untouched.
TEST_F(SetupSettingsTest, MainSetupRowDayCounts) {
    // No row: the boxes show 14 and closing adds the row.
    main_.Execute("DELETE FROM [Setup]");
    frmSetup& w = open();
    EXPECT_EQ(w.cboDeleteAfterDays->currentText(), "14");
    EXPECT_EQ(w.cboBackDays->currentText(), "14");
    ASSERT_TRUE(close());
    EXPECT_EQ(mainSetupField("DeleteAfterDays"), "14");

    // This update has a row to work on only because closing the window above added one.
    main_.Execute(
        "UPDATE [Setup] SET [DeleteAfterDays]=0, [BackupAfterDays]=30, [MailServer]='mx'");
    frmSetup& again = open();
    EXPECT_EQ(again.cboDeleteAfterDays->currentText(), "14");
    EXPECT_EQ(again.cboBackDays->currentText(), "30");
    // Typed text is accepted as well as a listed entry, and closing also passes the 120 to the
    // program-wide DeleteAfterDays.
    again.cboDeleteAfterDays->setEditText("120");
    ASSERT_TRUE(close());
    EXPECT_EQ(mainSetupField("DeleteAfterDays"), "120");
    EXPECT_EQ(mainSetupField("BackupAfterDays"), "30");
    EXPECT_EQ(mainSetupField("MailServer"), "mx");
    EXPECT_EQ(DeleteAfterDays, 120);
}

// Three cases in rising order of effect: another spelling of the same file is stored without a
// word, a file that is not there is refused with a message, and a different existing file asks for
// a restart.
TEST_F(SetupSettingsTest, DatabasePathsCompareAsFiles) {
    // The same file under another spelling changes nothing.
    frmSetup& w = open();
    w.txtDataPath->setText(folder_.path() + "/./VELMO.MDB");
    ASSERT_TRUE(close());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(setting("DataPath"), folder_.path() + "/./VELMO.MDB");

    // A file that does not exist keeps the running path and says so.
    frmSetup& missing = open();
    missing.txtDataPath->setText(folder_.file("GONE.MDB"));
    ASSERT_TRUE(close());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(folder_.file("GONE.MDB")));
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(DataPath));
    // The file gets the running path back, so the next start does not look for a database that is
    // not there.
    EXPECT_EQ(setting("DataPath"), DataPath);

    // Another existing file: the program must be started again.
    QFile other(folder_.file("OTHER.MDB"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    frmSetup& changed = open();
    changed.txtContactsDB->setText(folder_.file("OTHER.MDB"));
    // The window's own close() is called here, not the fixture's, which would destroy the window
    // before DatabasePathsChanged() can be asked.
    changed.close();
    EXPECT_TRUE(changed.DatabasePathsChanged());
    EXPECT_EQ(
        dialogs.messages.back().prompt,
        "One or more Database paths have been changed, therefore please re-run this software");
    EXPECT_EQ(setting("ContactsDBPath"), folder_.file("OTHER.MDB"));
    EXPECT_EQ(setting("EmailName"), "User") << "every other key was written";
}

// The first round has no tax keys and the accounts row decides: GST on at 10, PST off. In the
// second the keys win and are written to the row, with "12.5abc" cut to its leading number, 12.5.
TEST_F(SetupSettingsTest, TaxKeysDecideOverTheAccountsRowOnlyWhenPresent) {
    // Missing keys: the row's values stay.
    frmSetup& w = open();
    EXPECT_TRUE(w.pane->chkGST->isChecked());
    EXPECT_EQ(w.pane->txtGST->text(), "10");
    // isHidden() asks whether the box itself was hidden; isVisible() would also be false for a box
    // on a page not in front.
    EXPECT_TRUE(w.pane->txtPST->isHidden());
    ASSERT_TRUE(close());
    EXPECT_EQ(accountsField("GSTDefault"), "10");
    EXPECT_EQ(accountsField("GST"), "True");

    // Keys in the file rule and reach the row.
    setting("GST", "0");
    // The first close has already written these keys, so the calls replace values rather than add
    // them.
    setting("GSTRATE", "12.5abc");
    setting("PST", "1");
    setting("PSTRATE", "7");
    frmSetup& again = open();
    EXPECT_FALSE(again.pane->chkGST->isChecked());
    EXPECT_TRUE(again.pane->txtGST->isHidden());
    EXPECT_EQ(again.pane->txtGST->text(), "12.5");
    EXPECT_FALSE(again.pane->txtPST->isHidden());
    ASSERT_TRUE(close());
    EXPECT_EQ(accountsField("GST"), "False");
    EXPECT_EQ(accountsField("GSTDefault"), "12.5");
    EXPECT_EQ(accountsField("PST"), "True");
    EXPECT_EQ(accountsField("ProvDefault"), "7");
    EXPECT_EQ(setting("GSTRATE"), "12.5");
}

// June's file exists and July's does not, so only July falls back to the default picture. The
// calendar picture names a file that does not exist either, yet its path is kept.
TEST_F(SetupSettingsTest, DeletedMonthPictureIsStoredAsTheDefaultPicture) {
    QFile june(folder_.file("june.jpg"));
    ASSERT_TRUE(june.open(QIODevice::WriteOnly));
    june.close();
    setting("JunPicFile", folder_.file("june.jpg"));
    setting("JulPicFile", folder_.file("july.jpg"));
    setting("CalPicFile", folder_.file("calc.jpg"));
    openAndClose();
    EXPECT_EQ(setting("JunPicFile"), folder_.file("june.jpg"));
    EXPECT_EQ(setting("JulPicFile"), folder_.file("DefaultL.jpg"));
    EXPECT_EQ(setting("CalPicFile"), folder_.file("calc.jpg"));
}

// With Outlook as the client and no stored answer the box is ticked. Choosing Outlook Express
// hides it, but its state is still written, so the unticked box is stored as FALSE.
TEST_F(SetupSettingsTest, OutlookPromptIsShownOnlyForOutlook) {
    setting("EmailClient", "Outlook");
    frmSetup& w = open();
    EXPECT_FALSE(w.chkOutlookPrompt->isHidden());
    EXPECT_TRUE(w.chkOutlookPrompt->isChecked());
    w.cboEmail->setCurrentText("Outlook Express");
    EXPECT_TRUE(w.chkOutlookPrompt->isHidden());
    w.chkOutlookPrompt->setChecked(false);
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("EmailClient"), "Outlook Express");
    EXPECT_EQ(setting("OutlookPrompt"), "FALSE");
}

// Closing must update the running program as well as the file. The sender's name is trimmed on the
// way, from "  Ann  " to "Ann", and the number format reaches both the values member and the
// program-wide variable. Week day 1 is the entry after Sunday, which has index 0.
TEST_F(SetupSettingsTest, ProgramWideValuesFollowTheWindow) {
    frmSetup& w = open();
    w.txtEmailName->setText("  Ann  ");
    w.chkAutoEmails->setChecked(true);
    w.cboWeekDay->setCurrentIndex(1);
    w.cboNumberFormat->setCurrentText("######0.000");
    w.cboBefore->setEditText("5");
    ASSERT_TRUE(close());
    EXPECT_EQ(values.EmailName, "Ann");
    EXPECT_TRUE(values.AutoEmail);
    EXPECT_EQ(WeekStartDay, 1);
    EXPECT_EQ(values.NumberFormat, "######0.000");
    EXPECT_EQ(NumberFormat, "######0.000");
    EXPECT_EQ(values.AWarningBefore, 5);
    EXPECT_EQ(setting("EmailName"), "Ann");
}

TEST_F(SetupSettingsTest, TheMailServerAndTheSoundSwitchReachTheProgram) {
    // Both variables start at the opposite of what is expected, so a value left by an earlier test
    // cannot make the checks pass.
    MailServerName.clear();
    SoundsEnabled = false;
    setting("PlaySound", "True");
    main_.Execute("DELETE FROM [Setup]");
    main_.Execute("INSERT INTO [Setup] ([MailServer]) VALUES ('smtp.example.org')");
    frmSetup& w = open();
    EXPECT_TRUE(SoundsEnabled) << "loading reads the switch";
    w.chkSound->setChecked(false);
    ASSERT_TRUE(close());
    EXPECT_EQ(MailServerName, "smtp.example.org");
    EXPECT_FALSE(SoundsEnabled);
    // A new mail form shows whether the server name read from the Setup row reaches other windows;
    // the form is made active before its box is read.
    frmEmail mail;
    mail.show();
    mail.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mail));
    EXPECT_EQ(mail.txt_smtp_server->text(), "smtp.example.org");
    // Program-wide state is cleared again, so that later tests do not start with this server name.
    MailServerName.clear();
}

} // namespace
