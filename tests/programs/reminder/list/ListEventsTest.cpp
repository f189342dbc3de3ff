#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/list/ReminderOrder.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/PictureAlbum.h"
#include "tests/programs/reminder/list/ListFixture.h"
#include "tests/support/RightClick.h"
#include "tests/support/WindowWatchdog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Only the text after ORDER BY is replaced; the part before it must come back unchanged. A query
// without an order part, or a column with no order of its own such as 4 for bills, is returned as
// it was.
TEST(ReminderOrder, ColumnClicksRewriteTheOrderPart) {
    const QString head = "select * from APPOINTMENTS where [DATE]>#1/1/2005# ORDER BY ";
    struct Case {
        QString sql;
        ReminderKind kind;
        int column;
        QString expected;
    };
    // The first column switches between two orders, recognised without regard to case. Ordering by
    // month and day brings 9 March 2005 next to 9 March 2006, whereas the full date keeps the
    // years apart.
    const Case cases[] = {
        // The date column alternates, beginning with the full date.
        {head + "[APPTIME] DESC", ReminderKind::Appointments, 1,
         head + "[DATE],JETDATE([APPTIME]),[APPOINTMENT]"},
        {head + "[date],jetdate([apptime]),[appointment]", ReminderKind::Appointments, 1,
         head + "MONTH([DATE]),DAY([DATE]),MONTH([DATE]),JETDATE([APPTIME]),[APPOINTMENT]"},
        {head + "MONTH([DATE]),DAY([DATE]),MONTH([DATE]),JETDATE([APPTIME]),[APPOINTMENT]",
         ReminderKind::Appointments, 1, head + "[DATE],JETDATE([APPTIME]),[APPOINTMENT]"},
        {"x ORDER BY [DATE],[BILL],[AMOUNT]", ReminderKind::Bills, 1,
         "x ORDER BY MONTH([DATE]),DAY([DATE]),[BILL],[AMOUNT]"},
        {"x ORDER BY [DATE]", ReminderKind::Events, 1, "x ORDER BY [DATE],[SUBJECT],[EVENT]"},
        {"x ORDER BY [DATE]", ReminderKind::Appointments, 2, "x ORDER BY JETDATE([APPTIME])"},
        {"x ORDER BY [DATE]", ReminderKind::Bills, 2, "x ORDER BY [AMOUNT]"},
        {"x ORDER BY [DATE]", ReminderKind::Events, 3, "x ORDER BY [EVENT]"},
        {"x ORDER BY [DATE]", ReminderKind::Bills, 4, "x ORDER BY [DATE]"},
        {"select * from BILLS", ReminderKind::Bills, 1, "select * from BILLS"},
        // A field holding "BY" before the order part is left alone.
        {"select * from T where [STANDBY]=1 ORDER BY [DATE]", ReminderKind::Bills, 3,
         "select * from T where [STANDBY]=1 ORDER BY [BILL]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReorderReminderQuery(c.sql, c.kind, c.column), c.expected) << c.sql.toStdString();
}

// Fills the list with appointments and bills whose order differs from their IDs or amounts, so
// that a handler going by position instead of by record shows up.
class ListEvents : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        ListNeedsRefresh = false;
        AppointmentsSQL = "SELECT * FROM [APPOINTMENTS] ORDER BY [DATE],[APPTIME],[APPOINTMENT]";
        BillsSQL = "SELECT * FROM [BILLS] ORDER BY [DATE],[BILL],[AMOUNT]";
        EventsSQL = "SELECT * FROM [EVENTS] ORDER BY [DATE],[SUBJECT],[EVENT]";
        // The dates cycle through 1 to 3 March, and visits on one day sort as text, "visit 17"
        // before "visit 2". ID 17 therefore stands 14th among the appointments, not last.
        for (int id = 1; id <= 17; ++id)
            main_.Execute("INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT]) "
                          "VALUES (?,?,?)",
                          {day(2005, 3, 1 + id % 3), "09:00 AM", QString("visit %1").arg(id)});
        // By date gas comes first, by amount water does, so a change of order is visible in the
        // first bill.
        main_.Execute("INSERT INTO [BILLS] ([DATE],[BILL],[AMOUNT]) VALUES (?,?,?),(?,?,?)",
                      {day(2005, 3, 9), "gas", 5, day(2005, 3, 10), "water", 2});
    }
    void TearDown() override {
        // The flag is global and would otherwise reach the next test after a failure.
        ListNeedsRefresh = false;
        ListFixture::TearDown();
    }
    // A record row carries its kind letter and ID as hidden data in column 1, for example "A17"
    // for appointment 17. The result is null when no row has the tag.
    static QTreeWidgetItem* rowTagged(const QTreeWidget& lv, const QString& tag) {
        for (int i = 0; i < lv.topLevelItemCount(); ++i)
            if (lv.topLevelItem(i)->data(1, Qt::UserRole).toString() == tag)
                return lv.topLevelItem(i);
        return nullptr;
    }
    // Finds a line by its visible text in the third column, which serves for section titles and
    // for the marker rows added by tests.
    static QTreeWidgetItem* sectionLine(const QTreeWidget& lv, const QString& text) {
        for (int i = 0; i < lv.topLevelItemCount(); ++i)
            if (lv.topLevelItem(i)->text(2) == text)
                return lv.topLevelItem(i);
        return nullptr;
    }

    ScriptedDialogs dialogs_;
    RecordingLauncher launcher_;
};

// A marker row is added by hand before each click. A refill rebuilds the list and drops it, so its
// absence or presence afterwards tells whether the list was filled again.
TEST_F(ListEvents, AClickOpensTheEditorOnTheRowAndRefillsOnlyAfterAChange) {
    auto w = window();
    w->FillList();
    QString shownSource;
    qint64 shownId = 0;
    int shownWidth = 0;
    int shownTop = 0;
    // The values are copied out while the editor is still open, because it is closed at the end of
    // this callback.
    WindowWatchdog watchdog(w.get(), [&](QWidget& shown) {
        if (auto* editor = qobject_cast<frmRecord*>(&shown)) {
            shownSource = editor->dtaData->RecordSource();
            shownId = editor->dtaData->Recordset()["ID"].toLong();
            shownWidth = editor->width();
            shownTop = editor->geometry().top();
            ListNeedsRefresh = true; // as a save does
        }
        shown.close();
    });
    w->lv->setCurrentItem(rowTagged(*w->lv, "A17"));
    auto* marker = new QTreeWidgetItem({"", "", "marker"});
    w->lv->addTopLevelItem(marker);
    // The click is queued rather than called, so the test is already waiting in settle() when the
    // editor opens.
    QTimer::singleShot(0, [&] { w->lv_Click(); });
    EXPECT_TRUE(watchdog.settle());
    // The editor is given the whole list query and then placed on the clicked record, so its user
    // can still move to the other rows.
    EXPECT_EQ(shownSource, AppointmentsSQL);
    EXPECT_EQ(shownId, 17);
    EXPECT_EQ(shownWidth, twipsToPixels(11775));
    EXPECT_EQ(shownTop, w->frameGeometry().top() + twipsToPixels(400));
    EXPECT_EQ(RecordKind, "A");
    EXPECT_EQ(sectionLine(*w->lv, "marker"), nullptr); // refilled
    EXPECT_FALSE(ListNeedsRefresh);

    // The BILLS section line opens nothing, and nothing changed: no refill.
    watchdog.windowsSeen.clear();
    w->lv->setCurrentItem(sectionLine(*w->lv, "BILLS"));
    w->lv->addTopLevelItem(new QTreeWidgetItem({"", "", "marker"}));
    w->lv_Click();
    EXPECT_TRUE(watchdog.settle());
    EXPECT_TRUE(watchdog.windowsSeen.isEmpty());
    EXPECT_NE(sectionLine(*w->lv, "marker"), nullptr);
}

// All three queries change although only bills are on show, so the other sections follow the same
// column when they appear.
TEST_F(ListEvents, ColumnClickRewritesAllThreeQueriesAndRefills) {
    auto w = window();
    CurrentCategory = "B";
    w->FillList();
    w->lv_ColumnClick(2);
    EXPECT_TRUE(AppointmentsSQL.endsWith("ORDER BY JETDATE([APPTIME])"));
    EXPECT_TRUE(BillsSQL.endsWith("ORDER BY [AMOUNT]"));
    EXPECT_TRUE(EventsSQL.endsWith("ORDER BY [SUBJECT]"));
    // The bills now come by amount: water (2) before gas (5).
    EXPECT_EQ(w->lv->topLevelItem(1)->text(2), "Water");
}

// For a bill the hover text is the date, day first, and the amount with two decimals. The tag
// label and CurrentRecordID follow the row under the mouse.
TEST_F(ListEvents, HoverNamesTheRowAndASectionLineBlanksIt) {
    auto w = window();
    w->FillList();
    w->lv_MouseMove(rowTagged(*w->lv, "B1"));
    EXPECT_EQ(w->HoverText, "09/03/2005 5.00");
    EXPECT_EQ(w->lblVBM->text(), "B1");
    EXPECT_EQ(CurrentRecordID, 1);
    w->lv_MouseMove(sectionLine(*w->lv, "APPOINTMENTS"));
    EXPECT_EQ(w->HoverText, "   ");
    EXPECT_TRUE(w->lblVBM->text().isEmpty());
    w->lv_MouseMove(nullptr); // below the last row: kept
    EXPECT_EQ(w->HoverText, "   ");
}

// A row turns red when the file changed after its last backup and more days have passed since than
// its interval allows. Ten days exceed 7 but not 10, which separates rows a and b; row c is just
// as old as a but its file has not changed.
TEST_F(ListEvents, BackupGridColoursAsksAndOpens) {
    struct Row {
        const char* name;
        VbDate fileDate, lastBackup;
        int interval;
        bool red;
    };
    const Row rows[] = {
        {"a", day(2005, 3, 5), day(2005, 2, 27), 7, true},   // 10 days since, interval 7
        {"b", day(2005, 3, 5), day(2005, 2, 27), 10, false}, // 10 is not less than 10
        {"c", day(2005, 2, 27), day(2005, 2, 27), 7, false}, // unchanged since
        {"d", day(2005, 3, 5), day(1900, 1, 1), 7, true},    // never backed up
    };
    for (const Row& r : rows)
        main_.Execute("INSERT INTO [FILEBACKUP] ([FILENAME],[FILEDATE],[LASTBACKUPDATE],"
                      "[BACKUPAFTERDAYS]) VALUES (?,?,?,?)",
                      {r.name, r.fileDate, r.lastBackup, r.interval});
    auto w = window();
    CurrentCategory = "F";
    w->FillList();
    // Loads the rows up to index 3 first, since the style is asked for by row index.
    ASSERT_TRUE(w->grdData->fetchTo(3));
    if (const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS"); !shots.isEmpty())
        w->grab().save(shots + "/backup-grid.png");
    for (int i = 0; i < 4; ++i) {
        RowStyle style;
        w->grdData_FetchRowStyle(i, style);
        EXPECT_EQ(style.backColor == QColor(255, 0, 0), rows[i].red) << rows[i].name;
    }
    // Another category keeps every row normal.
    CurrentCategory = "G";
    // Row 0 was red under the backup category, so an unset colour here shows that the category
    // decides.
    RowStyle style;
    w->grdData_FetchRowStyle(0, style);
    EXPECT_FALSE(style.backColor.isValid());

    // No keeps the row.
    CurrentCategory = "F";
    dialogs_.answer(vbNo);
    bool cancel = false;
    w->grdData_BeforeDelete(cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].title, "Delete Record");
    dialogs_.answer(vbYes);
    // The variable still holds true from the refusal, so the handler has to write false itself for
    // the deletion to go ahead.
    w->grdData_BeforeDelete(cancel);
    EXPECT_FALSE(cancel);

    // Opening a row shows the backup window on it.
    WindowWatchdog watchdog(w.get(), [](QWidget& shown) { shown.close(); });
    QTimer::singleShot(0, [&] { w->grdData_DblClick(); });
    EXPECT_TRUE(watchdog.settle());
    EXPECT_TRUE(watchdog.windowsSeen.join(",").contains("frmBackup"))
        << watchdog.windowsSeen.join(",").toStdString();
}

TEST_F(ListEvents, GridRowsOpenInTheirCategorysWindow) {
    main_.Execute("INSERT INTO [TODO] ([TODO],[PRIORITY]) VALUES ('paint','1')");
    auto w = window();
    WindowWatchdog watchdog(w.get(), [](QWidget& shown) { shown.close(); });
    const std::pair<const char*, const char*> cases[] = {{"G", "frmToDo"}, {"K", ""}};
    for (const auto& [category, window] : cases) {
        watchdog.windowsSeen.clear();
        CurrentCategory = category;
        w->FillList();
        QTimer::singleShot(0, [&] { w->grdData_DblClick(); });
        EXPECT_TRUE(watchdog.settle());
        const QString seen = watchdog.windowsSeen.join(",");
        // Every string contains the empty one, so for "K" the contains() test alone would be true
        // even with nothing opened. The check for an empty list makes the left side mean that the
        // expected window was seen, or for "K" that any was.
        EXPECT_EQ(seen.contains(window) && !seen.isEmpty(), QString(window) != "")
            << category << " " << seen.toStdString();
    }
}

TEST_F(ListEvents, TheNameLabelOpensOnlyWebPagesOfPasswordEntries) {
    auto w = window();
    struct Case {
        const char* category;
        const char* text;
        const char* opened; // "" nothing
    };
    const Case cases[] = {
        {"W", "https://bank.example", "https://bank.example"},
        {"W", " www.bank.example ", "http://www.bank.example"},
        {"W", "file:///etc/passwd", ""},
        {"W", "/usr/bin/xterm", ""},
        {"W", "mailto:a@b.example", ""},
        {"K", "https://bank.example", ""},
    };
    for (const Case& c : cases) {
        // Without this a link opened by an earlier case would be read as the result of the current
        // one.
        launcher_.opened.clear();
        CurrentCategory = c.category;
        w->lblName->setText(c.text);
        w->lblName_Click();
        const QString opened = launcher_.opened.empty() ? "" : launcher_.opened[0].toString();
        EXPECT_EQ(opened, c.opened) << c.text;
    }
}

TEST_F(ListEvents, TheCardTextTakesKeysExceptForContactsAndShowsTheFormatMenu) {
    auto w = window();
    // Makes the box editable, so that it is the category and not the read-only state that swallows
    // the keys for "P".
    w->rtbInfo->setReadOnly(false);
    w->rtbInfo->show();
    w->rtbInfo->setFocus();
    for (const char* category : {"P", "K"}) {
        CurrentCategory = category;
        w->rtbInfo->clear();
        QTest::keyClicks(w->rtbInfo, "ab");
        EXPECT_EQ(w->rtbInfo->toPlainText(), QString(category) == "P" ? "" : "ab") << category;
    }
    CurrentCategory = "R";
    frmModuleInformation& owner = FormatMenuOwner();
    // The right button brings the Format menu, never the standard edit menu.
    EXPECT_EQ(PopUpOfRightClick(w->rtbInfo->viewport()), owner.mnuFormat);
    EXPECT_FALSE(owner.mnuRecipeIngredient->isVisible());
}

} // namespace
