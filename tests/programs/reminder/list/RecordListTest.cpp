/*
 * Drives the main window as its user would: a test sets the category, fills the list or clicks a
 * toolbar key, then reads the controls, the message boxes and the databases back. Much of the
 * state is global, above all CurrentCategory, RecordKind and CurrentRecordID, so the tests set
 * these before the call that depends on them. Clicks expected to show an editor window are queued
 * and run while a watchdog notes the class of each window shown. Other programs are never needed:
 * their hand-off file is decoded instead.
 */
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "programs/reminder/list/ModuleLists.h"
#include "programs/reminder/list/RecordOpeners.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/library/HandOffRecord.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "tests/programs/reminder/list/ListFixture.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

class RecordList : public ListFixture {
protected:
    // RecordKind starts at "X", a marker that lets a test tell a call that sets the kind from one
    // that leaves it alone.
    void SetUp() override {
        ListFixture::SetUp();
        RecordKind = "X";
    }
    void TearDown() override {
        // One test replaces this opener with a lambda that refers to its own local variable.
        // Without the reset, later tests would call it after that variable is gone.
        OpenNewRecordEditor = OpenNewRecordEditorWindow;
        ListFixture::TearDown();
    }

    void create(SuiteFile file) {
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(file), SuitePaths[file]));
    }
    // The first row of each kind falls on 9 March, which the colour checks treat as today. The
    // second bill has no amount and is listed as 0.00.
    void addReminders() {
        main_.Execute("INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT],[MET]) "
                      "VALUES (?,?,?,?)",
                      {day(2005, 3, 9), "09:00 AM", "dentist mcdonald", false});
        main_.Execute("INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT],[MET]) "
                      "VALUES (?,?,?,?)",
                      {day(2005, 3, 10), "01:30 PM", "lunch", true});
        main_.Execute("INSERT INTO [BILLS] ([DATE],[BILL],[AMOUNT],[PAID]) VALUES (?,?,?,?)",
                      {day(2005, 3, 9), "gas", Currency::fromDouble(12.5), true});
        main_.Execute("INSERT INTO [BILLS] ([DATE],[BILL],[PAID]) VALUES (?,?,?)",
                      {day(2005, 3, 11), "water", false});
        main_.Execute("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
                      {day(1980, 3, 9), "BIRTHDAY", "john citizen"});
    }
    // Joins the three columns and the key kept as user data on the second column. A row reads
    // "date|time|text|A1"; a section line has no key and so ends in a bar.
    static QStringList rowTexts(const QTreeWidget& lv) {
        QStringList rows;
        for (int i = 0; i < lv.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lv.topLevelItem(i);
            rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2) + "|" +
                        item->data(1, Qt::UserRole).toString();
        }
        return rows;
    }
    static QColor colour(const QTreeWidget& lv, int row, int column) {
        return lv.topLevelItem(row)->foreground(column).color();
    }
    // Rows are fetched first, up to 1000, so that the count does not stop at those loaded so far.
    // A grid that allows adding has one more line for the new row: two records then give a
    // rowCount of 3 and a result of 2.
    int gridRows(frmMain& w) {
        w.grdData->fetchTo(1000);
        return w.grdData->rowCount() - (w.grdData->allowAddNew() ? 1 : 0); // the new-row line
    }

    ScriptedDialogs dialogs_;
    RecordingLauncher launcher_;
};

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGrey(128, 128, 128), kBlack(0, 0, 0);

TEST_F(RecordList, AllListsEachKindUnderItsRedSectionLine) {
    addReminders();
    auto w = window();
    w->FillList();
    // The key is the letter of the kind and the record's number, so "B2" is the second bill. The
    // stored lower-case text comes back capitalised, "mcdonald" as "McDonald".
    EXPECT_EQ(rowTexts(*w->lv),
              QStringList({" | |APPOINTMENTS|", "09/03/2005|09:00 AM|Dentist McDonald|A1",
                           "10/03/2005|01:30 PM|Lunch|A2", " | |BILLS|", "09/03/2005|12.50|Gas|B1",
                           "11/03/2005|0.00|Water|B2", " | |EVENTS|",
                           "09/03/1980|BIRTHDAY|John Citizen|E1"}));
    const QTreeWidget& lv = *w->lv;
    EXPECT_EQ(colour(lv, 0, 2), kRed);                                      // section line
    EXPECT_EQ(colour(lv, 1, 0), kRed);                                      // today
    EXPECT_EQ(colour(lv, 1, 1), kBlue);                                     // the time
    EXPECT_EQ(colour(lv, 1, 2), kBlack);                                    // not met
    EXPECT_EQ(colour(lv, 2, 0), kBlue);                                     // another day
    EXPECT_EQ(colour(lv, 2, 2), kGrey);                                     // met
    EXPECT_EQ(colour(lv, 4, 2), kGrey);                                     // paid
    // The raw role is compared here because a cell without a colour of its own would also read as
    // black through colour().
    EXPECT_EQ(lv.topLevelItem(4)->data(1, Qt::ForegroundRole), QVariant()); // amount: default
    EXPECT_EQ(colour(lv, 5, 2), kBlack);
    EXPECT_EQ(colour(lv, 7, 0), kBlue); // a birthday of an earlier year stays blue
    EXPECT_EQ(w->lblCategory->text(), "All Reminders");
    EXPECT_EQ(lv.headerItem()->text(0), "Date");
    EXPECT_TRUE(w->lv->isVisible());
    EXPECT_FALSE(w->grdData->isVisible());
    EXPECT_FALSE(w->TreeView->isVisible());
    EXPECT_EQ(CurrentRecordID, 0);
    EXPECT_TRUE(w->lblVBM->text().isEmpty());
    // Print shows: there are rows to print.
    EXPECT_TRUE(w->TBButtons.at(3)->isVisible());
}

// Each code is checked for caption, record kind, final category, visible control and bound rows.
// Lower-case "o" finds the health list and is stored back as "O", while "all" keeps its spelling.
TEST_F(RecordList, ModuleAndOddCodesFollowTheirTable) {
    create(SuiteFile::HowTo);
    add(SuiteFile::HowTo, "INSERT INTO [MOTORVEHICLE] ([VEHICLEMAKE]) VALUES ('Ford')");
    add(SuiteFile::HowTo, "INSERT INTO [HEALTH] ([USERNAME]) VALUES ('Ann')");
    // These two rows are what the grid of "G" has to count; its new-row line is not a record.
    main_.Execute("INSERT INTO [TODO] ([TODO],[PRIORITY]) VALUES ('paint','1')");
    main_.Execute("INSERT INTO [TODO] ([TODO],[PRIORITY]) VALUES ('mow','2')");
    struct Case {
        const char* code;
        const char* caption;
        const char* kind;     // RecordKind afterwards
        const char* category; // CurrentCategory afterwards
        bool list, grid;
        int rows; // of the grid's data control; -1 when nothing is bound
    };
    const Case cases[] = {
        // Listed in any case, but arranged by the exact code: the module
        // layout then hides the list.
        {"ALL", "All Reminders", "X", "ALL", false, false, -1},
        {"all", "All Reminders", "X", "all", false, false, -1},
        {"MV", "Vehicle", "M", "MV", false, false, 1},
        {"o", "Health", "X", "O", false, false, 1},
        {"G", "To Do", "G", "G", false, true, 2},
        {"EX", "", "X", "EX", false, false, -1},
        {"N", "Notes", "N", "N", false, false, -1},   // no notes file
        {"J", "Journal", "J", "J", false, false, -1}, // no journal file
    };
    auto w = window();
    for (const Case& c : cases) {
        // Reset on each pass, since the kind left by the case before would hide that a code does
        // not set it.
        RecordKind = "X";
        CurrentCategory = c.code;
        w->FillList();
        EXPECT_EQ(w->lblCategory->text(), c.caption) << c.code;
        EXPECT_EQ(RecordKind, c.kind) << c.code;
        EXPECT_EQ(CurrentCategory, c.category) << c.code;
        EXPECT_EQ(w->lv->isVisible(), c.list) << c.code;
        EXPECT_EQ(w->grdData->isVisible(), c.grid) << c.code;
        // A list can be bound while the grid is hidden: "MV" and "o" have one row each in the data
        // control, although no grid shows.
        EXPECT_EQ(w->dtaData->isOpen() ? gridRows(*w) : -1, c.rows) << c.code;
    }
    // The missing notes and journal files pass without a message, unlike the missing books file in
    // the test further down.
    EXPECT_TRUE(dialogs_.messages.empty());
    // The vehicle list's tree takes the health code "O".
    EXPECT_STREQ(FindModuleList("MV")->treeCode, "O");
}

// The fixture's database holds no reminders, so even the section lines are absent; the three
// columns remain.
TEST_F(RecordList, AnEmptyPeriodShowsTheHeadersOnly) {
    auto w = window();
    w->FillList();
    EXPECT_EQ(w->lv->topLevelItemCount(), 0);
    EXPECT_EQ(w->lv->columnCount(), 3);
    EXPECT_TRUE(w->lv->isVisible());
    EXPECT_FALSE(w->TBButtons.at(3)->isVisible()); // nothing to print
}

TEST_F(RecordList, AMissingOrRefusedFileIsNamedAndTheListStaysEmpty) {
    auto w = window();
    // No books file is made here, so filling the list has to fail on opening it.
    CurrentCategory = "K";
    w->FillList();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains("BOOKS.MDB"))
        << dialogs_.messages[0].prompt.toStdString();
    // The caption still follows the category when its file cannot be opened.
    EXPECT_EQ(w->lblCategory->text(), "Books");
    EXPECT_FALSE(w->grdData->isVisible());

    // A reminder query the engine refuses.
    AppointmentsSQL = "SELECT * FROM [NOSUCHTABLE]";
    CurrentCategory = "A";
    w->FillList();
    // Messages add up over the whole test, so the second failure is the entry at index 1. It names
    // the main database, which exists but has no such table.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[1].prompt.contains("VELMO.MDB"));
    EXPECT_EQ(w->lv->topLevelItemCount(), 0);
    EXPECT_EQ(w->lblCategory->text(), "Appointments");
}

TEST_F(RecordList, PasswordsComeThroughTheExclusiveConnectionMasked) {
    create(SuiteFile::Passwords);
    add(SuiteFile::Passwords,
        "INSERT INTO [PASSWORDS] ([ORGANISATION],[USERNAME],[PASSWORD],[USERSNAME]) "
        "VALUES ('Bank','ann1','s3cret','Ann')");
    // A second user's row, which the list for Ann must leave out: one grid row is expected from
    // two stored.
    add(SuiteFile::Passwords,
        "INSERT INTO [PASSWORDS] ([ORGANISATION],[USERNAME],[PASSWORD],[USERSNAME]) "
        "VALUES ('Shop','bob','x','Bob')");
    // The list query is put in place by hand, with the user's name, before the window fills the
    // list from it.
    ModuleListSQL["W"] = ModuleListQuery("W", "Ann");
    auto w = window();
    CurrentCategory = "W";
    w->FillList();
    EXPECT_TRUE(dialogs_.messages.empty());
    ASSERT_TRUE(w->dtaData->hasCurrentRow());
    EXPECT_EQ(gridRows(*w), 1);
    EXPECT_EQ(w->dtaData->Recordset()["ORGANISATION"].toString(), "Bank");
    // The mask has eight characters for a stored password of six, so it does not show the length.
    EXPECT_EQ(w->dtaData->Recordset()["PASSWORD"].toString(), "********");
    EXPECT_EQ(RecordKind, "W");
    // Another list lets the file go on the next protected open only.
    CurrentCategory = "All";
    w->FillList();
    // After the switch to the reminders the data control holds no open record set any more.
    EXPECT_FALSE(w->dtaData->isOpen());
}

// ---- commands --------------------------------------------------------------------

TEST_F(RecordList, PicturePagingWrapsBothWays) {
    auto w = window();
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // Real files are written because each step is expected to select the picture by its path.
        picture.save(folder_.file(name), "JPG");
        w->CardPictures << folder_.file(name);
    }
    w->CardPictureCount = 3;
    // AlbumIndex counts from 1 while CardPictures counts from 0, hence the index - 1 below.
    // Starting on the last of three, "Next" wraps to 1 and "Previous" from there goes back to 3.
    w->AlbumIndex = 3;
    const std::pair<const char*, int> steps[] = {{"Next", 1},  {"Previous", 3}, {"Previous", 2},
                                                 {"First", 1}, {"Last", 3},     {"Next", 1}};
    for (const auto& [key, index] : steps) {
        w->TB_ButtonClick(key);
        EXPECT_EQ(w->AlbumIndex, index) << key;
        EXPECT_EQ(SelectedFilePath, w->CardPictures[index - 1]) << key;
    }
}

TEST_F(RecordList, PictureBackTwiceRestoresTheSetting) {
    auto w = window();
    setting("ShowPicBackground", "TRUE");
    w->TB_ButtonClick("PictureBack");
    EXPECT_EQ(setting("ShowPicBackground"), "FALSE");
    // The tooltip names what the next click will do, so it offers to turn the background on once
    // the setting is FALSE. The blanks at its ends are part of the compared text.
    EXPECT_EQ(w->TBButtons.at(35)->toolTip(), " Turn On Picture Background ");
    w->TB_ButtonClick("PictureBack");
    EXPECT_EQ(setting("ShowPicBackground"), "TRUE");
    EXPECT_EQ(w->TBButtons.at(35)->toolTip(), " Turn Off Picture Background");
}

TEST_F(RecordList, DeleteAsksAndTheLastRowLeavesTheOneBefore) {
    auto w = window();
    CurrentCategory = "G";
    w->FillList();
    // An answer is queued before the click, because the question is asked while the click is still
    // running. The to-do list is empty here, and the question comes all the same.
    dialogs_.answer(vbYes);
    w->TB_ButtonClick("Delete");
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages[0].title, "Question?");
    // With Yes and No shown, the second button is No, so pressing Enter alone does not delete.
    EXPECT_EQ(dialogs_.messages[0].flags, vbYesNo | vbCritical | vbDefaultButton2);

    for (const char* text : {"alpha", "beta", "gamma"})
        main_.Execute("INSERT INTO [TODO] ([TODO],[PRIORITY]) VALUES (?,'1')", {text});
    w->FillList();
    dialogs_.answer(vbNo);
    w->TB_ButtonClick("Delete");
    // RecordCount covers the rows reached so far: 1 right after opening, although three rows are
    // stored. The later count therefore follows a MoveLast.
    EXPECT_EQ(main_.OpenRecordset("SELECT * FROM [TODO]", dao::dbOpenSnapshot).RecordCount(), 1);
    // Deleting the last row leaves no row after it to move to, so the current row must become the
    // one before, "beta".
    w->dtaData->MoveLast();
    dialogs_.answer(vbYes);
    w->TB_ButtonClick("Delete");
    dao::Recordset left = main_.OpenRecordset("SELECT [TODO] FROM [TODO]", dao::dbOpenSnapshot);
    left.MoveLast();
    EXPECT_EQ(left.RecordCount(), 2);
    ASSERT_TRUE(w->dtaData->hasCurrentRow());
    EXPECT_EQ(w->dtaData->Recordset()["TODO"].toString(), "beta");
}

TEST_F(RecordList, NewAndEditOpenTheirWindowOrProgram) {
    QString source;
    // Stands in for the editor window and only notes the record source it is given.
    OpenNewRecordEditor = [&](const QString& recordSource) { source = recordSource; };
    create(SuiteFile::Notes);
    create(SuiteFile::HowTo);
    create(SuiteFile::Passwords);
    add(SuiteFile::Notes, "INSERT INTO [NOTES] ([NOTES]) VALUES ('first')");
    auto w = window();
    QStringList seen;
    // Collects the class name of each window that appears, which is how the cases below know what
    // was opened.
    WindowWatchdog watchdog(w.get(),
                            [&](QWidget& shown) { seen << shown.metaObject()->className(); });

    struct Case {
        const char* category;
        const char* key;
        const char* windowName;
        const char* kind;
    };
    const Case cases[] = {
        {"N", "New", "frmNotes", "N"},      {"N", "Edit", "frmNotes", "N"},
        {"Y", "New", "frmHowTo", "Y"},      {"W", "New", "frmPasswords", "W"},
        {"W", "Edit", "frmPasswords", "W"},
    };
    for (const Case& c : cases) {
        seen.clear();
        RecordKind = "X";
        CurrentCategory = c.category;
        w->FillList();
        // Set after FillList, so that each case starts without a chosen record whatever filling
        // the list has done. The passwords file has no rows at all, yet "Edit" must open its
        // window too.
        CurrentRecordID = 0;
        // Queued rather than called, so the click runs once settle() lets events through. A direct
        // call to a window that waits for its user would not come back to reach settle(). The
        // lambda holds the case by reference, which is fine as long as settle() ends before the
        // next pass.
        QTimer::singleShot(0, [&] { w->TB_ButtonClick(c.key); });
        EXPECT_TRUE(watchdog.settle());
        EXPECT_TRUE(seen.contains(c.windowName))
            << c.category << c.key << " " << seen.join(",").toStdString();
        EXPECT_EQ(RecordKind, c.kind) << c.category << c.key;
    }

    // A bill's New goes to the editor with the bills' source.
    CurrentCategory = "B";
    w->FillList();
    // A direct call will do here, as the replaced opener shows no window.
    w->TB_ButtonClick("New");
    EXPECT_EQ(source, "Select * FROM [BILLS]");

    // How-to: the tree node's number.
    CurrentCategory = "Y";
    // The node key is a letter and the record's number, so editing the node "Y15" must set
    // CurrentRecordID to 15.
    w->TreeView->fill({{"Fix a tap", "Y15"}});
    w->TreeView->setCurrentNode(0);
    seen.clear();
    QTimer::singleShot(0, [&] { w->EditCurrentRecord(); });
    EXPECT_TRUE(watchdog.settle());
    EXPECT_TRUE(seen.contains("frmHowTo"));
    EXPECT_EQ(CurrentRecordID, 15);
}

// Here the real editor opener is in place: a bill opens frmRecord, while a file backup opens
// frmBackup for both New and Edit.
TEST_F(RecordList, RemindersAndFileBackupsOpenTheirEditors) {
    main_.Execute("INSERT INTO [BILLS] ([DATE],[BILL]) VALUES (?,?)", {day(2005, 3, 9), "gas"});
    main_.Execute("INSERT INTO [FILEBACKUP] ([FILENAME]) VALUES ('/home/a.txt')");
    auto w = window();
    QStringList seen;
    WindowWatchdog watchdog(w.get(),
                            [&](QWidget& shown) { seen << shown.metaObject()->className(); });
    const std::pair<const char*, const char*> cases[] = {
        {"B", "Edit"}, {"F", "New"}, {"F", "Edit"}};
    for (const auto& [category, key] : cases) {
        seen.clear();
        CurrentCategory = category;
        w->FillList();
        // Chosen after FillList, so that the number 1, the only row of either table, is what the
        // click finds.
        CurrentRecordID = 1;
        QTimer::singleShot(0, [&] { w->TB_ButtonClick(key); });
        EXPECT_TRUE(watchdog.settle());
        EXPECT_TRUE(seen.contains(QLatin1String(category) == "B" ? "frmRecord" : "frmBackup"))
            << category << key << " " << seen.join(",").toStdString();
    }
}

TEST_F(RecordList, ModuleCategoriesHandTheRecordToTheirProgram) {
    auto w = window();
    struct Case {
        const char* category;
        const char* key;
        const char* kind;
        const char* listCode; // whose list query travels
        short startNew;
    };
    // "C" and "D" travel with the list query and the kind of "P". For "MV" only Edit sets the kind
    // to "M"; New leaves the "X" as it was.
    const Case cases[] = {
        {"K", "New", "K", "K", -1},   {"K", "Edit", "K", "K", 0}, {"MV", "New", "X", "MV", -1},
        {"MV", "Edit", "M", "MV", 0}, {"C", "New", "P", "P", -1}, {"D", "Edit", "P", "P", 0},
    };
    for (const Case& c : cases) {
        RecordKind = "X";
        CurrentCategory = c.category;
        CurrentRecordID = 21;
        // The file of the case before is removed, so one found after the click must have been
        // written by that click.
        QFile::remove(folder_.file("Roruz.set"));
        w->TB_ButtonClick(c.key);
        QFile file(folder_.file("Roruz.set"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.category << c.key;
        const HandOff record = DecodeHandOff(file.readAll());
        // The current record's number travels with New as well; StartNew tells the two apart, -1
        // for New and 0 for Edit.
        EXPECT_EQ(record.RecordID, 21) << c.category << c.key;
        EXPECT_EQ(record.StartNew, c.startNew) << c.category << c.key;
        // The record's query field carries at most 255 characters, so a longer query is compared
        // by its first 255. Both sides are trimmed, which leaves padding out of the comparison.
        EXPECT_EQ(record.ListSql.trimmed(), ModuleListQuery(c.listCode, {}).sql.left(255).trimmed())
            << c.category << c.key;
        EXPECT_EQ(RecordKind, c.kind) << c.category << c.key;
    }
}

TEST_F(RecordList, NewInTheReminderMixesAsksForTheKind) {
    auto w = window();
    for (const char* code : {"All", "AB"}) {
        CurrentCategory = code;
        w->TB_ButtonClick("New");
        auto* dialog = w->findChild<frmNewEntry*>();
        ASSERT_NE(dialog, nullptr) << code;
        EXPECT_TRUE(dialog->isVisible());
        // Deleted at once, or the next pass could find this dialog instead of a new one.
        delete dialog;
    }
}

TEST_F(RecordList, RecipeSaveWritesOnlyTheSelectedRow) {
    create(SuiteFile::Recipe);
    for (const char* title : {"Scones", "Pie"})
        add(SuiteFile::Recipe,
            "INSERT INTO [RECIPE] ([TITLE],[FULLRECIPE_NOFORMAT]) VALUES (?,'old')", {title});
    auto w = window();
    CurrentCategory = "R";
    w->FillList();
    // Saving depends on two values that must agree: CurrentRecordID and the card's key in lblVBM.
    // Both name recipe 2 for the first save.
    CurrentRecordID = 2;
    w->lblVBM->setText("2"); // the tree hands the card the record's number alone
    w->SetRecordToolbar();
    EXPECT_TRUE(w->TBButtons.at(5)->isVisible());
    w->rtbInfo->setPlainText("Flour and butter");
    w->TB_ButtonClick("Save");
    dao::Database db = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Recipe]);
    dao::Recordset rs = db.OpenRecordset(
        "SELECT [ID],[FULLRECIPE_NOFORMAT] FROM [RECIPE] ORDER BY [ID]", dao::dbOpenSnapshot);
    // Ordered by ID, the first row is "Scones", which must keep its old text; only the second,
    // "Pie", takes the new one.
    EXPECT_EQ(rs["FULLRECIPE_NOFORMAT"].toString(), "old");
    rs.MoveNext();
    EXPECT_EQ(rs["FULLRECIPE_NOFORMAT"].toString(), "Flour and butter");

    // The card's key names another recipe: nothing is written.
    w->lblVBM->setText("1");
    // CurrentRecordID is still 2 while the key now says 1. Recipe 1 is read back because it is the
    // one the key would have changed.
    w->rtbInfo->setPlainText("changed");
    w->TB_ButtonClick("Save");
    rs = db.OpenRecordset("SELECT [FULLRECIPE_NOFORMAT] FROM [RECIPE] WHERE [ID]=1",
                          dao::dbOpenSnapshot);
    EXPECT_EQ(rs["FULLRECIPE_NOFORMAT"].toString(), "old");
}

TEST_F(RecordList, SlideShowDialogOffersItsDurations) {
    frmDataPath dialog{QString()};
    // isVisibleTo asks whether the panel would show if the dialog did. The dialog is never shown
    // here, so isVisible would be false in any case.
    EXPECT_FALSE(dialog.panDuration->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.cboDuration->count(), 4);
    EXPECT_EQ(dialog.cboDuration->currentText(), "5");
    dialog.cboDuration->setCurrentText("2");
    // The choice is in seconds and the timer runs in milliseconds, so "2" becomes 2000.
    EXPECT_EQ(dialog.Timer1->interval(), 2000);
}

} // namespace
