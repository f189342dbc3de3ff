/*
 * Drives the record editor window against a database file and checks what it shows, saves, asks
 * and deletes for appointments, bills and events. The fixture creates the main database, empties
 * the three tables and shares its handle with the editor. A test then inserts rows by SQL, opens
 * the editor on one of them, works its widgets and handlers, and reads the tables back through
 * fresh snapshots. Message boxes are answered by scripted replies that must be queued before the
 * action that asks. Unless a test sets the clock, today is Wednesday 9 March 2005, and the
 * expected dates of new rows and repeats rest on that.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "programs/reminder/setup/UserQueries.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/ModalWindow.h"
#include "tests/support/SqliteShell.h"
#include "tests/support/TextPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string_view>

namespace {

// The members work as a set: open() puts an editor on a row, addAppointment() and lastId() supply
// IDs, and the remaining helpers read the tables without going through the editor. Results are
// therefore checked against what was stored, not against what the widgets still hold.
class RecordEditor : public HubFixture {
protected:
    void SetUp() override {
        // The main window's handle, as in the hub: the editor writes through it.
        SharedDatabase = db = createMainDatabase();
        // Several tests compare the whole table or count its rows, so nothing but the test's own
        // rows may be in it.
        for (const char* table : {"APPOINTMENTS", "BILLS", "EVENTS"})
            db.Execute(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(table)));
        // These globals show up in expected values: the user name lands in UsersName of a
        // duplicated bill, the number format turns 12.5 into "12.50", and the 30 days are quoted
        // by the question behind the delete box. Changing one here means changing those
        // expectations.
        CurrentUserName = "Robin";
        NumberFormat = "######0.00";
        DeleteAfterDays = 30;
        ListNeedsRefresh = false;
    }
    // The editor goes first because it works through the same database; it must not outlive the
    // open handle.
    void TearDown() override {
        editor.reset();
        db.Close();
        CurrentUserName.clear();
    }

    // The editor of the kind over the whole table, on the row with the ID.
    frmRecord& open(const QString& kind, std::optional<std::int64_t> id = {}) {
        // The returned reference lasts until the next open(), which replaces the editor and
        // destroys the one before it. A test that opens twice must not touch its first reference
        // afterwards. RecordKind is set before the window is built so that the global and the
        // constructor argument agree.
        RecordKind = kind;
        editor = std::make_unique<frmRecord>(reminderKindOf(kind));
        editor->dtaData->setRecordSource("SELECT * FROM [" + editor->TableName() +
                                         "] ORDER BY [DATE]");
        editor->dtaData->Refresh();
        // Without an ID the editor stays on the first row of the list, the one with the earliest
        // date. Tests that leave the ID out depend on that order.
        if (id)
            editor->dtaData->FindFirst("ID = ?", {dao::Value(*id)});
        return *editor;
    }
    // The time is fixed at 09:00 AM, so a test can tell whether generated copies inherit it.
    // Months and days are the repeat rule; both zero means a single appointment.
    std::int64_t addAppointment(const QString& text, VbDate date, int months = 0, int days = 0) {
        db.Execute("INSERT INTO [APPOINTMENTS] ([APPOINTMENT],[DATE],[PeriodMonth],[PeriodDays],"
                   "[APPTIME]) VALUES (?,?,?,?,'09:00 AM')",
                   {text, date, months, days});
        return lastId("APPOINTMENTS");
    }
    // Takes the highest ID as the newest row. After a save that writes repeats this is a copy, not
    // the edited row, so tests fetch the ID of the row they edit beforehand.
    std::int64_t lastId(const QString& table) {
        dao::Recordset rs =
            db.OpenRecordset("SELECT MAX([ID]) AS M FROM [" + table + "]", dao::dbOpenSnapshot);
        return rs[0].toLong();
    }
    // Lists "text date" by date and then by text, which keeps the result fixed when two rows share
    // a day. IDs are left out on purpose of the comparison: a rebuilt copy with the same text and
    // date counts as equal here. Use appointmentsWithIds() where a row must have survived as
    // itself.
    QStringList appointments() {
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset(
                 "SELECT * FROM [APPOINTMENTS] ORDER BY [DATE],[APPOINTMENT]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["APPOINTMENT"].toString() + " " +
                       rs["DATE"].toDate().date().toString(Qt::ISODate);
        return out;
    }
    // "ID text date time met" of every appointment, by date.
    QStringList appointmentsWithIds() {
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset("SELECT * FROM [APPOINTMENTS] ORDER BY [DATE]",
                                                  dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << QStringList{rs["ID"].toString(), rs["APPOINTMENT"].toString(),
                               rs["DATE"].toDate().date().toString(Qt::ISODate),
                               rs["APPTIME"].toString(), rs["MET"].toString()}
                       .join(' ');
        return out;
    }
    int count(const QString& table) {
        return int(db.OpenRecordset("SELECT COUNT(*) FROM [" + table + "]", dao::dbOpenSnapshot)[0]
                       .toLong());
    }
    // Gives an empty value when the row is gone, so a deleted row shows up as a failed comparison
    // rather than as a read past the end.
    dao::Value field(const QString& table, std::int64_t id, const QString& name) {
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [" + table + "] WHERE [ID]=?",
                                             dao::dbOpenSnapshot, {dao::Value(id)});
        return rs.isEOF() ? dao::Value() : rs[name];
    }

    dao::Database db;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmRecord> editor;
};

TEST_F(RecordEditor, TheTimeListRunsRoundTheClockFromEight) {
    frmRecord& w = open("A");
    // 290 entries are the blank one, "All Day" and 288 five-minute steps (24 hours of 12). With
    // 08:00 AM at index 2, midnight is 16 hours or 192 steps later, at 194, and the last step
    // before eight is at 289.
    ASSERT_EQ(w.cboTime->count(), 290);
    EXPECT_EQ(w.cboTime->itemText(0), "");
    EXPECT_EQ(w.cboTime->itemText(1), "All Day");
    EXPECT_EQ(w.cboTime->itemText(2), "08:00 AM");
    EXPECT_EQ(w.cboTime->itemText(3), "08:05 AM");
    EXPECT_EQ(w.cboTime->itemText(1 + 193), "12:00 AM");
    EXPECT_EQ(w.cboTime->itemText(289), "07:55 AM");
    EXPECT_EQ(w.cboDays->count(), 365);
}

TEST_F(RecordEditor, ABirthdayInAnyCaseDisablesDateTo) {
    // Ann's row comes first by date. Her stored DATETO must stay out of the box although the row
    // has one, while the second event, with another subject, shows the opposite state after
    // MoveNext.
    db.Execute("INSERT INTO [EVENTS] ([EVENT],[SUBJECT],[DATE],[DATETO]) VALUES "
               "('Ann','bIrThDaY',?,'01/04/2005'), ('Fair','Show',?,'02/04/2005')",
               {day(2005, 3, 1), day(2005, 3, 2)});
    frmRecord& w = open("E");
    EXPECT_FALSE(w.txtDateTo->isEnabled());
    EXPECT_TRUE(w.txtDateTo->text().isEmpty());
    EXPECT_FALSE(w.chkEmail->isHidden());
    w.dtaData->MoveNext();
    EXPECT_TRUE(w.txtDateTo->isEnabled());
    EXPECT_TRUE(w.chkEmail->isHidden()); // e-mail and card boxes are a birthday's only
    EXPECT_TRUE(w.chkCard->isHidden());
    // The handler is called directly after the text is set, so this checks that choosing the
    // subject switches the box as well as loading a row does.
    w.cboSubject->setEditText("BIRTHDAY");
    w.cboSubject_Click();
    EXPECT_FALSE(w.txtDateTo->isEnabled());
}

TEST_F(RecordEditor, TheRowsRuleSelectsItsOption) {
    struct Case {
        int months, days;
        int option; // -1: none
        bool frame;
    };
    // Two and three months share option 1, and option 4 stands for a rule in days. Six months
    // matches no option, yet the frame still shows because there is a rule. With 1 month and 14
    // days both set, the months decide. Only a row with no rule at all hides the frame.
    const Case cases[] = {{1, 0, 0, true},  {2, 0, 1, true},  {3, 0, 1, true},  {12, 0, 2, true},
                          {6, 0, -1, true}, {0, 14, 4, true}, {1, 14, 0, true}, {0, 0, -1, false}};
    for (const Case& c : cases) {
        db.Execute("DELETE FROM [APPOINTMENTS]");
        addAppointment("Rule", day(2005, 3, 10), c.months, c.days);
        frmRecord& w = open("A");
        int selected = -1;
        for (int i = 0; i < 5; ++i)
            if (w.optPeriod[i]->isChecked())
                selected = i;
        EXPECT_EQ(selected, c.option) << c.months << "/" << c.days;
        EXPECT_EQ(!w.fraBill->isHidden(), c.frame) << c.months << "/" << c.days;
        if (c.option == 0) {
            // One month on from 10 March 2005, written day first.
            EXPECT_EQ(w.lblNextDate->text(), "10/04/2005");
        }
    }
}

TEST_F(RecordEditor, ARowIsShownAsStoredWithItsDerivedValues) {
    // 10 March 2005 is a Thursday, so the stored "Xyz" cannot be mistaken for a computed day.
    // Merely showing the row must not mark it as changed either, or closing would write to it.
    db.Execute("INSERT INTO [BILLS] ([BILL],[DATE],[AMOUNT],[DAY]) VALUES ('Power',?,12.5,'Xyz')",
               {day(2005, 3, 10)});
    frmRecord& w = open("B");
    EXPECT_EQ(w.txtAmount->text(), "12.50");
    EXPECT_EQ(w.lblDay->text(), "Xyz"); // a stored day is never overwritten on display
    EXPECT_FALSE(w.dtaData->DataChanged());

    // This event has neither full details nor a day stored. The editor fills in both for display,
    // the details from the event's text and the day from its date, and closing through done()
    // writes them to the row.
    db.Execute("INSERT INTO [EVENTS] ([EVENT],[SUBJECT],[DATE]) VALUES ('Fete','Show',?)",
               {day(2005, 3, 1)});
    frmRecord& e = open("E");
    EXPECT_EQ(e.rtbFullDetails->toPlainText(), "Fete");
    EXPECT_EQ(e.lblDay->text(), "Tue");
    e.done(0);
    EXPECT_TRUE(field("EVENTS", lastId("EVENTS"), "FULLEVENT").toString().contains("Fete"));
    EXPECT_EQ(field("EVENTS", lastId("EVENTS"), "DAY").toString(), "Tue");
}

TEST_F(RecordEditor, ANewAppointmentIsDatedAndTimedNow) {
    // 19:09 falls between two steps of the five-minute list, so the expected "07:09 PM" proves
    // that the time is taken from the clock as it is and not rounded to an entry.
    clock_.set(QDateTime(QDate(2005, 3, 9), QTime(19, 9)));
    frmRecord& w = open("A");
    w.cmdNew_Click();
    EXPECT_TRUE(ListNeedsRefresh);
    const std::int64_t id = lastId("APPOINTMENTS");
    EXPECT_EQ(field("APPOINTMENTS", id, "APPTIME").toString(), "07:09 PM");
    EXPECT_EQ(field("APPOINTMENTS", id, "DATE").toDate(), day(2005, 3, 9));
    EXPECT_EQ(w.lblID2->text(), QString::number(id));
    EXPECT_TRUE(w.txtAppointment->isEnabled());

    // From a period that does not hold today, the new row is still the one shown.
    frmRecord& b = open("B");
    // The new bill is dated 9 March 2005 and so falls outside this record source. Finding it by
    // going back to the same rows would fail; the editor has to show it all the same.
    b.dtaData->setRecordSource("SELECT * FROM [BILLS] WHERE [DATE] > #01/01/2010#");
    b.dtaData->Refresh();
    b.AddNewRecord({});
    EXPECT_EQ(b.lblID2->text(), QString::number(lastId("BILLS")));
    EXPECT_EQ(field("BILLS", lastId("BILLS"), "DATE").toDate(), day(2005, 3, 9));
    EXPECT_TRUE(field("BILLS", lastId("BILLS"), "BILL").toString().isEmpty());
}

TEST_F(RecordEditor, ANewRowLeftUntouchedGoesWithTheWindow) {
    struct Case {
        const char* kind;
        const char* table;
        bool typed;
    };
    // Each kind is run untouched and typed. The pair matters: removing the row on close is right
    // only as long as nothing was entered, and one word in the main text box is enough to keep it.
    const Case cases[] = {{"A", "APPOINTMENTS", false}, {"B", "BILLS", false},
                          {"E", "EVENTS", false},       {"A", "APPOINTMENTS", true},
                          {"B", "BILLS", true},         {"E", "EVENTS", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.typed ? " typed" : " untouched"));
        db.Execute(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(c.table)));
        frmRecord& w = open(c.kind);
        w.cmdNew_Click();
        ASSERT_EQ(count(c.table), 1);
        if (c.typed) {
            QPlainTextEdit* text = c.kind == QLatin1String("A")   ? w.txtAppointment
                                   : c.kind == QLatin1String("B") ? w.txtBill
                                                                  : w.txtEvent;
            text->setPlainText("Dentist");
        }
        // cmdNew_Click() has already raised this flag. Lowering it here makes the later check
        // prove that closing raises it again, whether the row was removed or saved.
        ListNeedsRefresh = false;
        w.reject();
        EXPECT_EQ(count(c.table), c.typed ? 1 : 0);
        EXPECT_TRUE(ListNeedsRefresh);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// The editor as the record toolbar's "+" opens it, over the kind's rows,
// with the way of leaving run once it shows; returns how many rows the table
// held right after that way of leaving.
int leaveNewReminder(const QString& kind, const QString& table, QWidget* parent,
                     const std::function<void(frmRecord&)>& leave,
                     const std::function<int()>& count) {
    // Stays -1 when no editor became the active modal window, a count no table can give, so the
    // caller's comparison fails instead of passing by chance.
    int rowsAfterLeaving = -1;
    // OpenRecordEditor() blocks in the window's own event loop, so the steps have to be queued
    // before it is called and run inside that loop. Capturing the locals by reference works
    // because this function is still waiting there when the timer fires.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<frmRecord*>(QApplication::activeModalWidget());
        if (!editor)
            return;
        leave(*editor);
        rowsAfterLeaving = count();
        // Moving to another record or pressing New leaves the window open. It has to be closed
        // here, after the count is taken, or the modal loop would not end.
        if (editor->isVisible())
            editor->reject();
    });
    OpenRecordEditor(parent, kind, "SELECT * FROM [" + table + "] ORDER BY [DATE]", std::nullopt);
    return rowsAfterLeaving;
}

TEST_F(RecordEditor, AnUntouchedNewReminderGoesOnEveryWayOfLeavingIt) {
    struct Kind {
        const char* kind;
        const char* table;
        const char* textField;
    };
    const Kind kinds[] = {
        {"A", "APPOINTMENTS", "APPOINTMENT"}, {"B", "BILLS", "BILL"}, {"E", "EVENTS", "EVENT"}};
    // The first two ways end the window, the other three leave it open on a different row. The
    // untouched row has to disappear in both situations, so the clean-up cannot hang on closing
    // alone.
    const std::pair<const char*, std::function<void(frmRecord&)>> ways[] = {
        {"its close button", [](frmRecord& w) { w.close(); }},
        {"Escape", [](frmRecord& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"the next record", [](frmRecord& w) { w.dtaData->navigateNext(); }},
        {"the previous record", [](frmRecord& w) { w.dtaData->navigatePrevious(); }},
        {"New again", [](frmRecord& w) { w.cmdNew_Click(); }},
    };
    for (const Kind& k : kinds) {
        const QString table = QLatin1String(k.table);
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(std::string(k.kind) + " by " + way);
            db.Execute("DELETE FROM [" + table + "]");
            // The new row is dated 9 March and sorts between these two, so both the next and the
            // previous record exist to move to.
            db.Execute(QStringLiteral("INSERT INTO [%1] ([%2],[DATE]) VALUES ('Before',?), "
                                      "('After',?)")
                           .arg(table, QLatin1String(k.textField)),
                       {day(2005, 3, 8), day(2005, 3, 10)});
            // New again removes the first untouched row and adds a second one, which makes 2 + 1 =
            // 3 while the window is open. Closing then removes that one too, so the final count is
            // 2 for every way.
            const int expected = std::string_view(way) == "New again" ? 3 : 2;
            const int left =
                leaveNewReminder(k.kind, table, nullptr, leave, [&] { return count(table); });
            EXPECT_EQ(left, expected);
            EXPECT_EQ(count(table), 2);
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

TEST_F(RecordEditor, AnUntouchedNewReminderGoesWhenTheMainWindowCloses) {
    frmMain main;
    // The count passed in is a dummy and the result is ignored, because the table cannot be read
    // through a handle that the closing main window has shut. The database is opened afresh below
    // to look at the table.
    leaveNewReminder(
        "A", "APPOINTMENTS", &main, [&main](frmRecord&) { main.close(); }, [] { return 0; });
    // The main window closed the shared handle on its way out.
    dao::Database again = dao::DBEngine::OpenDatabase(DataPath);
    EXPECT_EQ(
        again.OpenRecordset("SELECT COUNT(*) FROM [APPOINTMENTS]", dao::dbOpenSnapshot)[0].toLong(),
        0);
}

TEST_F(RecordEditor, DuplicateAsksAndCopiesAllButIdDateAndUser) {
    // Every column filled here differs from what a new row would get by itself, so a field that is
    // not carried over shows in the comparison. The date and the user are neither today nor
    // "Robin", which proves that those two are replaced.
    db.Execute("INSERT INTO [BILLS] ([BILL],[DATE],[AMOUNT],[OwingTo],[PAID],[PeriodMonth],"
               "[WeekNum],[WeekDay],[FixedAmount],[Website],[UsersName],[IDNUM]) VALUES "
               "('Water',?,40,'Council',-1,3,'1st','Mon',-1,'https://w.example','Kim',7)",
               {day(2004, 6, 1)});
    const std::int64_t source = lastId("BILLS");
    frmRecord& w = open("B", source);
    dialogs.answer(vbNo);
    w.cmdReplicate_Click();
    EXPECT_EQ(lastId("BILLS"), source);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Create a Duplicate Record?");

    dialogs.answer(vbYes);
    w.cmdReplicate_Click();
    const std::int64_t copy = lastId("BILLS");
    ASSERT_NE(copy, source);
    EXPECT_EQ(w.lblID2->text(), QString::number(copy));
    dao::Recordset a = db.OpenRecordset("SELECT * FROM [BILLS] WHERE [ID]=?", dao::dbOpenSnapshot,
                                        {dao::Value(source)});
    dao::Recordset b = db.OpenRecordset("SELECT * FROM [BILLS] WHERE [ID]=?", dao::dbOpenSnapshot,
                                        {dao::Value(copy)});
    // Walks the columns by name instead of listing them, so a column added to the table is covered
    // without a change here. The three skipped ones are checked separately: the ID by its being
    // new, the date and user below.
    for (int i = 0; i < a.FieldCount(); ++i) {
        const QString name = a.Fields(i).Name();
        if (name == "ID" || name == "DATE" || name == "UsersName")
            continue;
        EXPECT_EQ(a[i].toString(), b[i].toString()) << name.toStdString();
    }
    EXPECT_EQ(b["DATE"].toDate(), day(2005, 3, 9));
    EXPECT_EQ(b["UsersName"].toString(), "Robin");
}

TEST_F(RecordEditor, AnInvalidDateIsSavedAsToday) {
    const std::int64_t id = addAppointment("Call", day(2005, 3, 20));
    frmRecord& w = open("A", id);
    // There is no month 31, so the text cannot be read as a date in either order. The save still
    // succeeds, and the weekday must follow the replaced date: Wed for 9 March, not the Sunday of
    // the 20 March stored before.
    w.txtDate->setText("31/31/2005");
    EXPECT_TRUE(w.SaveRecord());
    EXPECT_TRUE(ListNeedsRefresh);
    EXPECT_EQ(field("APPOINTMENTS", id, "DATE").toDate(), day(2005, 3, 9));
    EXPECT_EQ(field("APPOINTMENTS", id, "DAY").toString(), "Wed");
}

TEST_F(RecordEditor, SavingARepeatingAppointmentRebuildsOnlyItsFutureCopies) {
    // The rows around the edited one cover what a rebuild may touch. The one from February lies in
    // the past and stays, the one from May has no rule and stays, and the April copy is replaced
    // although its old rule was 7 days and not 100.
    addAppointment("Swim", day(2005, 2, 1), 0, 7); // history
    addAppointment("swim", day(2005, 5, 1));       // entered by hand
    addAppointment("Swim", day(2005, 4, 1), 0, 7); // an old copy
    const std::int64_t id = addAppointment("Swim", day(2005, 3, 10));
    frmRecord& w = open("A", id);
    w.txtPeriodDays->setText("100");
    ASSERT_TRUE(w.SaveRecord());
    // From 10 March in steps of 100 days: 18 June, 26 September, 4 January, 14 April, 23 July and
    // 31 October 2006. The next step would be 8 February 2007, beyond the end of next year, where
    // a rule in days stops.
    EXPECT_EQ(appointments(),
              (QStringList{"Swim 2005-02-01", "Swim 2005-03-10", "swim 2005-05-01",
                           "Swim 2005-06-18", "Swim 2005-09-26", "Swim 2006-01-04",
                           "Swim 2006-04-14", "Swim 2006-07-23", "Swim 2006-10-31"}));
    // The highest ID belongs to a generated copy, so this shows that the time is copied along with
    // the text.
    EXPECT_EQ(field("APPOINTMENTS", lastId("APPOINTMENTS"), "APPTIME").toString(), "09:00 AM");
}

TEST_F(RecordEditor, EditingACopyOfASeriesNeverDoublesIt) {
    // A weekly series started last week; next week's copy is edited.
    struct Case {
        const char* what;
        const char* time;
        const char* text;
        const char* periodDays;
        int weeksApart; // between later rows; 0: none after the edited row
    };
    // Text and time are what a copy could be recognised by, so the cases change each alone and
    // both together. Old copies left behind by a failed match would appear below with the old text
    // or time, or at the wrong distance.
    const Case cases[] = {
        {"time changed", "04:00 PM", "Weekly team meeting", "7", 1},
        {"text changed", "03:00 PM", "Weekly team meeting - special", "7", 1},
        {"both", "04:00 PM", "Weekly team meeting - special", "7", 1},
        {"rule changed", "03:00 PM", "Weekly team meeting", "14", 2},
        {"rule removed", "04:00 PM", "Weekly team meeting - special", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.Execute("DELETE FROM [APPOINTMENTS]");
        const std::int64_t first = addAppointment("Weekly team meeting", day(2005, 3, 2));
        // addAppointment() writes 09:00 AM; the cases need 03:00 PM as the time before the edit.
        db.Execute("UPDATE [APPOINTMENTS] SET [APPTIME]='03:00 PM'");
        frmRecord& started = open("A", first);
        started.txtPeriodDays->setText("7");
        ASSERT_TRUE(started.SaveRecord());
        // 16 March is the second weekly copy of the row from 2 March and lies after today, so it
        // has rows of the series on both sides.
        dao::Recordset copy = db.OpenRecordset("SELECT [ID] FROM [APPOINTMENTS] WHERE [DATE]=?",
                                               dao::dbOpenSnapshot, {day(2005, 3, 16)});
        ASSERT_FALSE(copy.isEOF());
        frmRecord& w = open("A", copy[0].toLong());
        w.cboTime->setCurrentText(c.time);
        w.txtAppointment->setPlainText(c.text);
        w.txtPeriodDays->setText(c.periodDays);
        ASSERT_TRUE(w.SaveRecord());

        std::vector<VbDate> later;
        for (dao::Recordset rs =
                 db.OpenRecordset("SELECT * FROM [APPOINTMENTS] WHERE [DATE] > ? ORDER BY [DATE]",
                                  dao::dbOpenSnapshot, {day(2005, 3, 16)});
             !rs.isEOF(); rs.MoveNext()) {
            EXPECT_EQ(rs["APPOINTMENT"].toString(), c.text);
            EXPECT_EQ(rs["APPTIME"].toString(), c.time);
            later.push_back(rs["DATE"].toDate());
        }
        if (c.weeksApart == 0)
            EXPECT_TRUE(later.empty());
        else
            ASSERT_FALSE(later.empty());
        // Counting starts from the edited row itself. With a rule of 14 days the first later row
        // must be 30 March, 14 days on; a leftover weekly copy of 23 March would give 7, and a
        // doubled row would give 0.
        VbDate previous = day(2005, 3, 16);
        for (const VbDate date : later) {
            EXPECT_EQ(date.serial() - previous.serial(), 7 * c.weeksApart);
            previous = date;
        }
        // History stays as it was, the edited row as typed.
        EXPECT_EQ(field("APPOINTMENTS", first, "APPOINTMENT").toString(), "Weekly team meeting");
        EXPECT_EQ(field("APPOINTMENTS", first, "APPTIME").toString(), "03:00 PM");
        EXPECT_EQ(field("APPOINTMENTS", copy[0].toLong(), "APPOINTMENT").toString(), c.text);
    }
}

// Every row of the table: ID, date, text and time (or amount), by date then ID.
struct StoredRow {
    std::int64_t id;
    QString date, text, detail;
    // The comparison includes the ID, so a row that was deleted and written again with the same
    // contents does not count as kept.
    bool operator==(const StoredRow&) const = default;
};

TEST_F(RecordEditor, EditingALaterCopyKeepsTheCopiesBeforeIt) {
    // A weekly meeting from today (9 March 2005); the copy six weeks ahead is
    // edited. The copies before it keep their text, time and IDs; the edit
    // replaces the series from its date on.
    struct Case {
        const char* what;
        const char* kind;
        const char* text; // of the edited copy after the edit
        const char* detail;
        const char* periodDays;
        bool laterCopies;
    };
    // The second and third cases leave the text alone, and the bill repeats the text case on the
    // other table. Without a rule the series must end at the edited row, leaving the six rows
    // before it and the row itself: 7.
    const Case cases[] = {
        {"text", "A", "Weekly team meeting (room 2)", "03:00 PM", "7", true},
        {"time", "A", "Weekly team meeting", "04:30 PM", "7", true},
        {"rule removed", "A", "Weekly team meeting", "03:00 PM", "0", false},
        {"bill text", "B", "Weekly team meeting (room 2)", "", "7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool bill = c.kind == QLatin1String("B");
        const QString table = bill ? "BILLS" : "APPOINTMENTS";
        const QString textField = bill ? "BILL" : "APPOINTMENT";
        const QString detailField = bill ? "AMOUNT" : "APPTIME";
        db.Execute("DELETE FROM [" + table + "]");
        db.Execute("INSERT INTO [" + table + "] ([" + textField + "],[DATE]," +
                       (bill ? "[AMOUNT],[FixedAmount]) VALUES (?,?,40,-1)"
                             : "[APPTIME]) VALUES (?,?,'03:00 PM')"),
                   {"Weekly team meeting", day(2005, 3, 9)});
        frmRecord& first = open(c.kind, lastId(table));
        first.txtPeriodDays->setText("7");
        ASSERT_TRUE(first.SaveRecord());
        const auto rows = [&] {
            std::vector<StoredRow> out;
            for (dao::Recordset rs = db.OpenRecordset(
                     "SELECT * FROM [" + table + "] ORDER BY [DATE],[ID]", dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext())
                out.push_back({rs["ID"].toLong(), rs["DATE"].toDate().date().toString(Qt::ISODate),
                               rs[textField].toString(), rs[detailField].toString()});
            return out;
        };
        const std::vector<StoredRow> before = rows();
        // 94 steps of 7 days after 9 March 2005 give 27 December 2006; the next would fall on 3
        // January 2007. Index 6 is 42 days after the start, 20 April 2005.
        ASSERT_EQ(before.size(), 95u); // every 7 days to 31 December 2006
        ASSERT_EQ(before[6].date, "2005-04-20");

        frmRecord& w = open(c.kind, before[6].id);
        (bill ? w.txtBill : w.txtAppointment)->setPlainText(c.text);
        if (!bill)
            w.cboTime->setEditText(c.detail);
        w.txtPeriodDays->setText(c.periodDays);
        ASSERT_TRUE(w.SaveRecord());

        const std::vector<StoredRow> after = rows();
        ASSERT_GE(after.size(), 7u);
        // The six earlier copies are compared whole, IDs included. The edited row must keep its ID
        // as well, which means it is updated in place, while the copies after it are compared only
        // by date, text and time since they may be new rows.
        EXPECT_EQ(std::vector(after.begin(), after.begin() + 6),
                  std::vector(before.begin(), before.begin() + 6));
        EXPECT_EQ(after[6].id, before[6].id);
        EXPECT_EQ(after[6].text, c.text);
        EXPECT_EQ(after.size(), c.laterCopies ? before.size() : 7u);
        for (std::size_t i = 7; i < after.size(); ++i) {
            EXPECT_EQ(after[i].date, before[i].date);
            EXPECT_EQ(after[i].text, c.text);
            if (!bill) { // a copy of a bill repeats its amount by the rule's own terms
                EXPECT_EQ(after[i].detail, c.detail);
            }
        }
    }
}

// A monthly bill on the 29th moved to the 5th: saving rebuilds the series
// from the row's new date, whether the row is the first of the series or a
// later copy; the copies before it keep their dates and IDs.
TEST_F(RecordEditor, MovingARepeatingBillsDateRebuildsTheSeriesFromIt) {
    struct Case {
        const char* what;
        std::size_t edited; // the row of the series by date
        const char* newDate;
        const char* firstMoved; // the date of the row after it
    };
    // Dates are typed day first, so the first case moves 29 April to 5 April. Index 2 is the copy
    // of 29 June, moved to 5 July. Neither move changes the row's place in the order by date, so
    // the same index finds it before and after.
    const Case cases[] = {
        {"the first row", 0, "05/04/2005", "2005-05-05"},
        {"a later copy", 2, "05/07/2005", "2005-08-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.Execute("DELETE FROM [BILLS]");
        db.Execute("INSERT INTO [BILLS] ([BILL],[DATE],[AMOUNT]) VALUES ('Rent',?,500)",
                   {day(2005, 4, 29)});
        frmRecord& first = open("B", lastId("BILLS"));
        first.txtPeriodMonth->setText("1");
        ASSERT_TRUE(first.SaveRecord());
        const auto rows = [&] {
            std::vector<std::pair<std::int64_t, QString>> out;
            for (dao::Recordset rs =
                     db.OpenRecordset("SELECT * FROM [BILLS] ORDER BY [DATE]", dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext())
                out.emplace_back(rs["ID"].toLong(),
                                 rs["DATE"].toDate().date().toString(Qt::ISODate));
            return out;
        };
        const auto before = rows();
        // Nine rows from April to December 2005, twelve in 2006 and one in January 2007. A rule in
        // months runs on to the first copy past the end of next year, unlike a rule in days, which
        // stops before it.
        ASSERT_EQ(before.size(), 22u); // 29 April 2005 to 29 January 2007

        frmRecord& w = open("B", before[c.edited].first);
        w.txtDate->setText(c.newDate);
        ASSERT_TRUE(w.SaveRecord());

        const auto after = rows();
        ASSERT_GT(after.size(), c.edited + 1);
        EXPECT_EQ(std::vector(after.begin(), after.begin() + long(c.edited)),
                  std::vector(before.begin(), before.begin() + long(c.edited)));
        EXPECT_EQ(after[c.edited].first, before[c.edited].first);
        EXPECT_EQ(after[c.edited + 1].second, c.firstMoved);
        // A row still on the 29th would be a copy of the old series that the rebuild left behind.
        for (std::size_t i = c.edited + 1; i < after.size(); ++i)
            EXPECT_TRUE(after[i].second.endsWith("-05")) << after[i].second.toStdString();
        EXPECT_EQ(after.back().second, "2007-01-05");
    }
}

TEST_F(RecordEditor, ClosingWithoutAChangeKeepsEveryCopyAsItIs) {
    const std::int64_t id = addAppointment("Physio", day(2005, 3, 9));
    frmRecord& first = open("A", id);
    first.txtPeriodDays->setText("14");
    // Closing stores the typed rule and writes the copies without a call to SaveRecord().
    first.done(0);
    // One copy holds something of its own: it was met, and its time moved.
    db.Execute("UPDATE [APPOINTMENTS] SET [MET]=-1, [APPTIME]='11:00 AM' WHERE [DATE]=?",
               {day(2005, 4, 6)});
    const QStringList before = appointmentsWithIds();
    // 47 steps of 14 days after 9 March 2005 end on 27 December 2006, which with the first row
    // makes 48.
    ASSERT_EQ(before.size(), 48);

    // Opened on another copy and closed, or saved after an edit of its own
    // (its date), nothing else changes.
    dao::Recordset copy = db.OpenRecordset("SELECT [ID] FROM [APPOINTMENTS] WHERE [DATE]=?",
                                           dao::dbOpenSnapshot, {day(2005, 3, 23)});
    const std::int64_t copyId = copy[0].toLong();
    open("A", copyId).done(0);
    EXPECT_EQ(appointmentsWithIds().join('\n').toStdString(), before.join('\n').toStdString());
    frmRecord& w = open("A", copyId);
    // Ticking this box changes the row but neither its date nor its rule, so the save has to reach
    // this row alone and may not rebuild the series.
    w.chkMet->setChecked(true);
    ASSERT_TRUE(w.SaveRecord());
    w.done(0);
    EXPECT_EQ(field("APPOINTMENTS", copyId, "MET").toBool(), true);
    // The space after the number belongs to the match: without it, ID 2 would also drop the rows
    // with IDs 20 to 29.
    const auto others = [&](QStringList rows) {
        rows.removeIf(
            [&](const QString& row) { return row.startsWith(QString::number(copyId) + ' '); });
        return rows.join('\n').toStdString();
    };
    EXPECT_EQ(others(appointmentsWithIds()), others(before));
}

TEST_F(RecordEditor, DeleteUsesTheStoredTextNotAnEditedOne) {
    // "Pilates" on 1 April is the row that would be deleted by mistake if the unsaved text in the
    // box decided which repeats belong to the series. The stored "Yoga" takes its own row of 1
    // April instead, and the one from February stays as an earlier repeat.
    addAppointment("Yoga", day(2005, 4, 1), 0, 7);
    addAppointment("Pilates", day(2005, 4, 1), 0, 7);
    addAppointment("Yoga", day(2005, 2, 1), 0, 7);
    const std::int64_t id = addAppointment("Yoga", day(2005, 3, 20), 0, 7);
    frmRecord& w = open("A", id);
    w.txtAppointment->setPlainText("Pilates");
    dialogs.answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to Delete this Record ?\n\nIts later "
                                          "repeats go with it: 1 of them. The earlier ones stay.");
    EXPECT_EQ(dialogs.messages[0].title, "Question?");
    EXPECT_EQ(appointments(), (QStringList{"Yoga 2005-02-01", "Pilates 2005-04-01"}));
    EXPECT_TRUE(ListNeedsRefresh);
}

TEST_F(RecordEditor, DeletingOneCopyOfASeriesSaysHowManyLaterRepeatsGo) {
    const std::int64_t first = addAppointment("Choir", day(2005, 3, 2));
    frmRecord& started = open("A", first);
    started.txtPeriodMonth->setText("1");
    ASSERT_TRUE(started.SaveRecord());
    const QStringList series = appointments();
    // Ten months of 2005 from March, twelve of 2006 and January 2007 make 23.
    ASSERT_EQ(series.size(), 23); // monthly up to the first copy past December next year
    dao::Recordset third = db.OpenRecordset("SELECT [ID] FROM [APPOINTMENTS] WHERE [DATE]=?",
                                            dao::dbOpenSnapshot, {day(2005, 5, 2)});
    frmRecord& w = open("A", third[0].toLong());
    dialogs.answer(vbNo);
    w.cmdDelete_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The copy of 2 May is the third of 23, which leaves 20 after it. The question must count them
    // before anything is deleted, and No must leave the whole series in place.
    EXPECT_EQ(dialogs.messages[0].prompt, "Do you want to Delete this Record ?\n\nIts later "
                                          "repeats go with it: 20 of them. The earlier ones stay.");
    EXPECT_EQ(appointments(), series);

    dialogs.answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(appointments(), (QStringList{"Choir 2005-03-02", "Choir 2005-04-02"}));

    // A reminder without later repeats gets the question alone.
    const std::int64_t once = addAppointment("Dentist", day(2005, 3, 20));
    frmRecord& single = open("A", once);
    dialogs.answer(vbNo);
    single.cmdDelete_Click();
    EXPECT_EQ(dialogs.messages.back().prompt, "Do you want to Delete this Record ?");
}

TEST_F(RecordEditor, AnAmountThatCannotBeStoredIsRefusedAndKept) {
    db.Execute("INSERT INTO [BILLS] ([BILL],[DATE],[AMOUNT]) VALUES ('Gas',?,12.5)",
               {day(2005, 3, 10)});
    const std::int64_t id = lastId("BILLS");
    // The first text is a number too large to store, the second no number at all. They need
    // different reasons in the message, but both must stop the save.
    const std::pair<const char*, const char*> cases[] = {
        {"99999999999999999999", "The amount 99999999999999999999 cannot be stored: Overflow."},
        {"twelve", "The amount \"twelve\" is not a number."},
    };
    for (const auto& [typed, reason] : cases) {
        SCOPED_TRACE(typed);
        frmRecord& w = open("B", id);
        dialogs.messages.clear();
        w.txtAmount->setText(typed);
        EXPECT_FALSE(w.SaveRecord());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt,
                  QStringLiteral("The record could not be saved:\n") + QLatin1String(reason));
        // The typed text stays in the box so that the user can correct it, while the table keeps
        // the old 12.5.
        EXPECT_EQ(w.txtAmount->text(), typed);
        EXPECT_EQ(field("BILLS", id, "AMOUNT").toDouble(), 12.5);
        // Closing offers to leave without the change; No keeps the window.
        dialogs.answer(vbNo);
        w.done(0);
        EXPECT_TRUE(dialogs.messages.back().prompt.endsWith("Close without saving the changes?"));
        // A negative amount is accepted. It also shows that the editor can still save after the
        // refusal and after the No to closing.
        w.txtAmount->setText("-12.5");
        EXPECT_TRUE(w.SaveRecord());
        EXPECT_EQ(field("BILLS", id, "AMOUNT").toDouble(), -12.5);
        // Puts the amount back so that the next case starts from the same stored value.
        db.Execute("UPDATE [BILLS] SET [AMOUNT]=12.5");
    }
}

TEST_F(RecordEditor, BadRepeatInputIsRefusedBeforeAnythingChanges) {
    // The April row is a later repeat that a rebuild would remove first. Finding both rows
    // unchanged after each refusal shows that the rule is checked before any row is deleted or
    // updated.
    addAppointment("Run", day(2005, 4, 1), 0, 7);
    const std::int64_t id = addAppointment("Run", day(2005, 3, 20), 0, 7);
    struct Case {
        const char* what;
        QString months, days, weekDay;
    };
    const Case cases[] = {{"negative", "0", "-7", ""},
                          {"not a number", "x", "0", ""},
                          {"a fraction", "1.5", "0", ""},
                          {"an unknown weekday", "0", "7", "Dienstag"}};
    for (const Case& c : cases) {
        frmRecord& w = open("A", id);
        w.txtPeriodMonth->setText(c.months);
        w.txtPeriodDays->setText(c.days);
        w.cboWeekDay->setEditText(c.weekDay);
        // A valid change goes along with the bad rule. It must not reach the table on its own,
        // since the save is taken as a whole, but it must still be in the box afterwards.
        w.txtAppointment->setPlainText("Run fast");
        dialogs.messages.clear();
        EXPECT_FALSE(w.SaveRecord()) << c.what;
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
        EXPECT_EQ(appointments(), (QStringList{"Run 2005-03-20", "Run 2005-04-01"})) << c.what;
        EXPECT_EQ(w.txtAppointment->toPlainText(), "Run fast") << c.what;
        w.txtPeriodDays->setText("0");
        w.txtPeriodMonth->setText("0");
        w.cboWeekDay->setEditText({});
    }
}

TEST_F(RecordEditor, AFailingCopyLeavesTheTableAsItWas) {
    // An old copy that the rebuild has to clear away. It must be back after the failure, which
    // holds only if deleting, updating and inserting are undone together.
    addAppointment("Piano", day(2005, 3, 17), 0, 7);
    const std::int64_t id = addAppointment("Piano", day(2005, 3, 10));
    db.Close();
    // The fifth weekly copy cannot be written.
    ASSERT_EQ(runSqliteShell(DataPath, "CREATE TRIGGER fifth BEFORE INSERT ON APPOINTMENTS "
                                       "WHEN substr(NEW.[DATE], 1, 10) = '2005-04-14' "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"),
              "");
    // Both handles are renewed together, because the editor writes through the shared one while
    // the test reads through its own.
    SharedDatabase = db = dao::DBEngine::OpenDatabase(DataPath);
    const QStringList before = appointments();
    frmRecord& w = open("A", id);
    w.txtAppointment->setPlainText("Piano lesson");
    w.txtPeriodDays->setText("7");
    EXPECT_FALSE(w.SaveRecord());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The engine's own text of the refused write follows.
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The record could not be saved:\n3022") ||
                dialogs.messages[0].prompt.contains("duplicate values"))
        << dialogs.messages[0].prompt.toStdString();
    EXPECT_EQ(appointments(), before);
    EXPECT_EQ(w.txtAppointment->toPlainText(), "Piano lesson");
    EXPECT_EQ(w.txtPeriodDays->text(), "7");
    EXPECT_TRUE(w.dtaData->DataChanged()); // the typed values are still to be saved

    // Closing offers to leave without saving, No by default.
    dialogs.answer(vbNo);
    w.done(0);
    EXPECT_TRUE(dialogs.messages.back().prompt.endsWith("Close without saving the changes?"));
    // With No as the default button, pressing Enter without reading does not throw away the typed
    // values.
    EXPECT_TRUE(dialogs.messages.back().flags & vbDefaultButton2);
    EXPECT_EQ(appointments(), before);
}

TEST_F(RecordEditor, ALockedDatabaseGivesAMessageAndLosesNothing) {
    const std::int64_t id = addAppointment("Lunch", day(2005, 3, 20));
    frmRecord& w = open("A", id);
    w.txtAppointment->setPlainText("Lunch with Sam");
    // Another program holds the file's write lock while the user saves.
    QProcess other;
    other.start("sqlite3", {DataPath});
    ASSERT_TRUE(other.waitForStarted());
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. The SELECT is
    // there for its output: once the word can be read, the lock is known to be held and the save
    // below is certain to meet it.
    other.write("BEGIN IMMEDIATE;\nSELECT 'locked';\n");
    ASSERT_TRUE(other.waitForReadyRead());
    // Limits how long the save waits for the lock, so the test does not sit through the usual
    // timeout.
    w.dtaData->Database().setQueryTimeout(1);
    EXPECT_FALSE(w.SaveRecord());
    // The lock must be released and the process finished before the second save, which has to
    // succeed with the text that was kept in the box.
    other.write("ROLLBACK;\n.quit\n");
    other.closeWriteChannel();
    other.waitForFinished();
    EXPECT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(w.txtAppointment->toPlainText(), "Lunch with Sam");
    EXPECT_EQ(field("APPOINTMENTS", id, "APPOINTMENT").toString(), "Lunch");
    EXPECT_TRUE(w.SaveRecord());
    EXPECT_EQ(field("APPOINTMENTS", id, "APPOINTMENT").toString(), "Lunch with Sam");
}

TEST_F(RecordEditor, TheEventsFullDetailsShowPrintAndReReadTheAddress) {
    // The stored address is out of date on purpose. EMAILID 2 stands for Ann, the second contact
    // inserted below, so a refresh has to replace the old address with hers, and an ID of 0 has to
    // empty the box.
    db.Execute("INSERT INTO [EVENTS] ([EVENT],[SUBJECT],[DATE],[EMAILID],[EmailAddress]) VALUES "
               "('Ann','Birthday',?,2,'old@example.com')",
               {day(2005, 3, 1)});
    ContactsDBPath = SuitePaths[SuiteFile::Contacts];
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    {
        dao::Database contacts = dao::DBEngine::OpenDatabase(ContactsDBPath);
        contacts.Execute("DELETE FROM [Contacts]");
        contacts.Execute("INSERT INTO [Contacts] ([SORTNAME],[Email1Address]) VALUES "
                         "('Bob','bob@example.com'), ('Ann','ann@example.com')");
    }
    frmRecord& w = open("E");
    w.RefreshContactEmail();
    EXPECT_EQ(w.txtEmail->text(), "ann@example.com");
    w.lblEmailID->setText("0");
    w.RefreshContactEmail();
    EXPECT_EQ(w.txtEmail->text(), "");

    w.cmdFullDetails_Click();
    EXPECT_FALSE(w.panFullDetails->isHidden());
    w.picExit->click();
    EXPECT_TRUE(w.panFullDetails->isHidden());

    TestPrinters printers;
    // The replies are used in order: No for the first click, which may print nothing, and Yes for
    // the second.
    dialogs.answer(vbNo).answer(vbYes);
    w.cmdPrint_Click();
    EXPECT_TRUE(printers.recording().documents.empty());
    w.cmdPrint_Click();
    EXPECT_EQ(printers.recording().documents.size(), 1u);
    EXPECT_EQ(dialogs.messages.back().prompt,
              "Do you wish to Print this Entry direct to the Printer?");

    // A long article goes on as many pages as it fills, its last line on the last.
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("Line %1 of the article").arg(i);
    w.rtbFullDetails->setPlainText(lines.join('\n'));
    dialogs.answer(vbYes);
    w.cmdPrint_Click();
    ASSERT_EQ(printers.recording().documents.size(), 2u);
    // Index 1 because the short printout above is document 0 of the same recording.
    const std::vector<QImage>& pages = printers.recording().documents[1];
    EXPECT_GE(pages.size(), 3u);
    for (const QImage& page : pages) {
        // Looks at every second pixel each way and stops at the first dark one. That is enough to
        // tell a printed page from a blank one, so an empty page at the end of the article would
        // fail.
        bool inked = false;
        for (int y = 0; y < page.height() && !inked; y += 2)
            for (int x = 0; x < page.width() && !inked; x += 2)
                inked = qGray(page.pixel(x, y)) < 128;
        EXPECT_TRUE(inked);
    }
    // Its words are printed as text, as every printout of the suite.
    TextPrinters texts;
    // The text recorder is created after the picture recorder and receives this printout. Checking
    // the last line proves that the article was not cut off at a page end.
    dialogs.answer(vbYes);
    w.cmdPrint_Click();
    ASSERT_EQ(texts.recording().documents.size(), 1u);
    EXPECT_TRUE(texts.recording().words(0).endsWith("Line 300 of the article"));
}

TEST_F(RecordEditor, AMissingMainDatabaseStillOpensAndCloses) {
    db.Close();
    // The folder does not exist, so the database cannot be opened. The window must still come up
    // with its fields disabled, report the failure once when a new record is asked for, and close
    // normally.
    DataPath = folder_.file("nowhere/VELMO.MDB");
    frmRecord& w = open("A");
    EXPECT_FALSE(w.dtaData->isOpen());
    w.AddNewRecord({});
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(w.txtAppointment->isEnabled());
    w.done(0);
    EXPECT_EQ(w.result(), 0);
}

TEST_F(RecordEditor, TheContactButtonHandsOffOneRecord) {
    db.Execute("INSERT INTO [EVENTS] ([EVENT],[SUBJECT],[DATE],[ContactID]) VALUES "
               "('Ann','Birthday',?,0)",
               {day(2005, 3, 1)});
    frmRecord& w = open("E");
    // Stands in for starting programs, so the button can be pressed without launching one.
    RecordingLauncher launcher;
    w.cmdContact_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "No contact recorded for this Event");
    EXPECT_FALSE(QFile::exists(folder_.file("Roruz.set")));

    // The row is changed behind the editor's back, which is why the editor is opened again below
    // before the button is pressed.
    db.Execute("UPDATE [EVENTS] SET [ContactID]=5");
    ContactsDBPath = SuitePaths[SuiteFile::Contacts];
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    {
        dao::Database contacts = dao::DBEngine::OpenDatabase(ContactsDBPath);
        contacts.Execute("DELETE FROM [Contacts]");
        // Five contacts are inserted because the event refers to contact 5.
        for (int i = 0; i < 5; ++i)
            contacts.Execute("INSERT INTO [Contacts] ([SORTNAME]) VALUES ('Ann')");
    }
    frmRecord& again = open("E");
    CurrentRecordID = 5;
    if (!ContactExists())
        GTEST_SKIP() << "the contact check has no body yet";
    QFile stale(folder_.file("Roruz.set"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A leftover file longer than the record. If the hand-off only wrote over its beginning, the
    // size would stay 1000; 302 proves that the old contents are gone before the reader gets to
    // them.
    stale.write(QByteArray(1000, 'x'));
    stale.close();
    again.cmdContact_Click();
    EXPECT_EQ(QFileInfo(folder_.file("Roruz.set")).size(), 302);
    QFile written(folder_.file("Roruz.set"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const HandOff record = DecodeHandOff(written.readAll());
    EXPECT_EQ(record.RecordID, 5);
    EXPECT_EQ(record.StartNew, 0);
    EXPECT_EQ(record.CategoryCode.trimmed(), "");
    // No contacts program in the folder: a message names it.
    EXPECT_TRUE(dialogs.messages.back().prompt.contains("VelmoContacts"));
}

TEST_F(RecordEditor, TheEmailButtonSaysSoWhenNoMailProgramStarts) {
    db.Execute("INSERT INTO [EVENTS] ([EVENT],[SUBJECT],[DATE],[EMAIL],[EmailAddress]) VALUES "
               "('Ann','Birthday',?,-1,'ann@example.com')",
               {day(2005, 3, 1)});
    frmRecord& w = open("E");
    RecordingLauncher launcher;
    launcher.startSucceeds = false; // xdg-email: no method available for opening 'mailto:'
    w.cmdEmail_Click();
    // The start is attempted once, with the address as its last argument, and the message follows
    // from that attempt failing. The check also rules out a silent second try.
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].arguments.last(), "ann@example.com");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("No e-mail program could be started"));
}

// A one-colour picture file of the size given, in pixels.
void savePicture(const QString& path, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // A fatal assertion returns from this helper alone, not from the test that called it, and it
    // needs the function to return void.
    ASSERT_TRUE(image.save(path));
}

// The colour drawn at the middle of the shown picture box, as the strongest
// of red, green and blue (a JPEG's colours are near, not exact); '-' when
// nothing is drawn.
char shownColour(const PictureBox& box) {
    const QImage& drawn = box.drawing();
    if (drawn.isNull())
        return '-';
    const QColor c = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    // One channel must be strong and the other two weak. White, with all three at 255, therefore
    // gives '?' and is not taken for one of the pictures.
    if (c.red() > 160 && c.green() < 90 && c.blue() < 90)
        return 'r';
    if (c.green() > 160 && c.red() < 90 && c.blue() < 90)
        return 'g';
    if (c.blue() > 160 && c.red() < 90 && c.green() < 90)
        return 'b';
    return '?';
}

TEST_F(RecordEditor, TheEventsPictureShowsAndIsChosenChangedAndRemovedByAClick) {
    // Default pictures in the program folder, which is also the current folder.
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    // All 23 default pictures are blue, so the test can recognise a default without knowing which
    // letter was picked.
    for (char letter = 'A'; letter <= 'W'; ++letter)
        savePicture(folder_.file(QStringLiteral("DefaultPic%1.jpg").arg(letter)), 160, 120,
                    Qt::blue);
    const QString party = folder_.file("party.png");
    savePicture(party, 300, 200, Qt::red);
    const QString fair = folder_.file("fair.png");
    savePicture(fair, 200, 200, Qt::green);
    db.Execute("INSERT INTO [EVENTS] ([EVENT],[SUBJECT],[DATE],[FILENAME]) VALUES "
               "('Party','Show',?,?)",
               {day(2005, 3, 1), party});
    const std::int64_t id = lastId("EVENTS");
    frmRecord& w = open("E", id);
    // The window is shown first so that the checks on drawing and position meet a laid-out picture
    // box.
    w.show();

    // The event's own picture, fitted at the window's top right.
    EXPECT_FALSE(w.picImage->isHidden());
    EXPECT_EQ(shownColour(*w.picImage), 'r');
    EXPECT_GT(w.picImage->width(), 0);
    // QRect::right() is one less than the edge, hence the + 1. The margin is 50 twips, and
    // converting it to pixels can round, so one pixel of difference is allowed.
    EXPECT_NEAR(w.picImage->geometry().right() + 1, w.width() - twipsToPixels(50), 1);
    EXPECT_EQ(w.picImage->Top(), 50);

    // A file that is no picture shows the default too.
    QFile notAPicture(folder_.file("note.jpg"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    w.lblFilename->setText(notAPicture.fileName());
    w.ShowPic();
    EXPECT_EQ(shownColour(*w.picImage), 'b');
    w.lblFilename->setText(party);
    w.ShowPic();

    // A click opens the picture dialog on the file; Remove empties FILENAME
    // and the default picture shows.
    const auto clickPicture = [&](const std::function<void(frmDataPath&)>& choose) {
        return RunClosingModal(
            [&] { QTest::mouseClick(w.picImage, Qt::LeftButton, {}, QPoint(5, 5)); },
            [&](QWidget& window) { choose(static_cast<frmDataPath&>(window)); });
    };
    const QString shown = clickPicture([&](frmDataPath& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Event Picture");
        EXPECT_EQ(dialog.lblCurrentPath->text(), party);
        EXPECT_EQ(dialog.lblSelectedPath->text(), party);
        EXPECT_TRUE(dialog.cmdAutoSearch->isEnabled());
        dialog.cmdRemove_Click();
    });
    EXPECT_EQ(shown, "frmDataPath");
    EXPECT_EQ(w.lblFilename->text(), "");
    EXPECT_EQ(shownColour(*w.picImage), 'b');

    // With no picture the dialog starts empty; a chosen file is applied.
    ScriptedFileDialog files;
    // The file to pick is set before the dialog is opened, since cmdSearch_Click() asks for it at
    // once. Searching only selects the file; cmdApply_Click() hands it to the event.
    files.answer = fair;
    clickPicture([&](frmDataPath& dialog) {
        EXPECT_EQ(dialog.lblCurrentPath->text(), "");
        EXPECT_FALSE(dialog.cmdAutoSearch->isEnabled());
        dialog.cmdSearch_Click();
        dialog.cmdApply_Click();
    });
    EXPECT_EQ(w.lblFilename->text(), fair);
    EXPECT_EQ(shownColour(*w.picImage), 'g');

    // Closed any other way, the dialog changes nothing; the choice is saved.
    clickPicture([](frmDataPath& dialog) { dialog.reject(); });
    EXPECT_EQ(w.lblFilename->text(), fair);
    // Until here the choice lives in the window. Closing writes FILENAME, which is read back from
    // the table.
    w.done(0);
    EXPECT_EQ(field("EVENTS", id, "FILENAME").toString(), fair);
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previousFolder);
}

TEST_F(RecordEditor, SearchFindsAnApostropheAsABackQuoteAndRefreshKeepsTheRow) {
    // The stored text has a back quote because the editor turns a typed apostrophe into one. The
    // search must do the same with its own text, and ignore case, for "mary's" to match.
    addAppointment("Tea at Mary`s", day(2005, 3, 1));
    const std::int64_t plain = addAppointment("Plain [x]", day(2005, 3, 2));
    const std::int64_t third = addAppointment("Third", day(2005, 3, 3));
    frmRecord& w = open("A");
    w.txtSearch->setText("mary's");
    w.txtSearch_Change();
    EXPECT_EQ(w.txtAppointment->toPlainText(), "Tea at Mary`s");
    // An opening bracket without its partner has to be taken as an ordinary character, not as the
    // start of a pattern.
    w.txtSearch->setText("[x");
    w.txtSearch_Change();
    EXPECT_EQ(w.lblID2->text(), QString::number(plain));
    w.txtSearch->setText("nothing like it");
    w.txtSearch_Change();
    EXPECT_EQ(w.lblID2->text(), QString::number(plain));

    // Narrows the list to one row first. The refresh must bring back all three rows and still
    // stand on the one that was shown, not on the first by date.
    w.dtaData->setRecordSource("SELECT * FROM [APPOINTMENTS] WHERE [ID]=" + QString::number(third));
    w.dtaData->Refresh();
    w.cmdRefresh_Click();
    EXPECT_EQ(w.lblID2->text(), QString::number(third));
    EXPECT_EQ(w.dtaData->Recordset().RecordCount(), 3);
}

TEST_F(RecordEditor, TheNavigationCaptionsWordsMoveAsTheirArrowsDo) {
    const std::int64_t first = addAppointment("First", day(2005, 3, 1));
    const std::int64_t second = addAppointment("Second", day(2005, 3, 2));
    frmRecord& w = open("A", first);
    w.show();
    QLabel* caption = w.dtaDataNavigator->captionLabel();
    EXPECT_EQ(caption->text(), " <-- Previous   Next -->");
    // Both words share one label, so where the click lands decides the direction. A quarter and
    // three quarters of the width fall well inside either half.
    const QPoint previous(caption->width() / 4, caption->height() / 2);
    const QPoint next(caption->width() * 3 / 4, caption->height() / 2);
    QTest::mouseClick(caption, Qt::LeftButton, {}, next);
    EXPECT_EQ(w.lblID2->text(), QString::number(second));
    QTest::mouseClick(caption, Qt::LeftButton, {}, next); // past the end: stays on the last
    EXPECT_EQ(w.lblID2->text(), QString::number(second));
    QTest::mouseClick(caption, Qt::LeftButton, {}, previous);
    EXPECT_EQ(w.lblID2->text(), QString::number(first));
}

TEST_F(RecordEditor, OnlyHttpWebSitesOpen) {
    db.Execute("INSERT INTO [BILLS] ([BILL],[DATE]) VALUES ('Gas',?)", {day(2005, 3, 1)});
    frmRecord& w = open("B");
    RecordingLauncher launcher;
    const std::pair<const char*, const char*> cases[] = {
        {"www.gas.example", "http://www.gas.example"},
        {"https://pay.example/bill", "https://pay.example/bill"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
    };
    for (const auto& [typed, opened] : cases) {
        launcher.opened.clear();
        dialogs.messages.clear();
        w.txtWebsite->setText(typed);
        w.cmdWebsite_Click();
        if (opened) {
            ASSERT_EQ(launcher.opened.size(), 1u) << typed;
            EXPECT_EQ(launcher.opened[0].toString(), opened);
        } else {
            EXPECT_TRUE(launcher.opened.empty()) << typed;
            EXPECT_EQ(dialogs.messages.size(), 1u) << typed;
        }
    }
}

TEST_F(RecordEditor, TheScheduleFrameSetsTheRule) {
    const std::int64_t id = addAppointment("Book club", day(2005, 3, 10));
    frmRecord& w = open("A", id);
    EXPECT_TRUE(w.fraBill->isHidden());
    w.cmdSchedule_Click();
    EXPECT_FALSE(w.fraBill->isHidden());

    // The reply is for the question about the starting date that applying a rule asks.
    dialogs.answer(vbYes);
    w.cmdApply_Click(); // no option chosen: monthly
    EXPECT_EQ(w.txtPeriodMonth->text(), "1");
    EXPECT_EQ(w.txtPeriodDays->text(), "0");

    // Ten days on from 10 March gives 20 March. The next date has to follow the typed number at
    // once, before the rule is applied.
    w.optPeriod[4]->click();
    w.cboDays->setEditText("10");
    EXPECT_EQ(w.lblNextDate->text(), "20/03/2005");
    // No answers only the question about the starting date. The rule itself still goes into the
    // boxes, 0 months and 10 days.
    dialogs.answer(vbNo);
    w.cmdApply_Click();
    EXPECT_EQ(w.txtPeriodMonth->text(), "0");
    EXPECT_EQ(w.txtPeriodDays->text(), "10");
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().prompt, "Do you want to Commence on 10/03/2005?");

    // Typing in one period box zeroes the other.
    w.txtPeriodMonth->setFocus();
    // A real key press is sent because the other box is cleared in response to typing, not to text
    // set by the program. The days box held 10 before.
    QTest::keyClick(w.txtPeriodMonth, Qt::Key_2);
    EXPECT_EQ(w.txtPeriodDays->text(), "0");

    // The typed date has not been saved, so Cancel has to bring back the stored one together with
    // its weekday.
    w.txtDate->setText("01/04/2005");
    w.cmdCancel_Click();
    EXPECT_EQ(w.txtDate->text(), "10/03/2005");
    EXPECT_EQ(w.lblDay->text(), "Thu");
}

TEST_F(RecordEditor, FieldHandlersAsTheUserTypes) {
    const std::int64_t id = addAppointment("", day(2005, 3, 10));
    clock_.set(QDateTime(QDate(2005, 3, 9), QTime(7, 5)));
    frmRecord& w = open("A", id);
    w.txtAppointment->setFocus();
    // Sent as key presses so that the apostrophe passes through the box's key handling, where it
    // becomes a back quote.
    QTest::keyClicks(w.txtAppointment, "Bob's");
    EXPECT_EQ(w.txtAppointment->toPlainText(), "Bob`s");
    w.cboTime_DblClick();
    EXPECT_EQ(w.cboTime->currentText(), "07:05 AM");

    dialogs.answer(vbNo);
    // Ticking the box and releasing the mouse are two steps here. The question comes from the
    // second, and No must take the tick away again.
    w.chkDelete->setChecked(true);
    w.chkDelete_MouseUp();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "This Record will be DELETED 30 days after the Display "
                                          "Date!\nAre you sure about this option?");
    EXPECT_FALSE(w.chkDelete->isChecked());

    // Leaving a date that is no date on a stored row puts today back.
    w.txtDate->setText("45/45/2005");
    // The handler is called directly, as when the focus leaves the box. Unlike SaveRecord(), which
    // also falls back to today, it changes only the window, and the weekday follows.
    w.txtDate_LostFocus();
    EXPECT_EQ(dialogs.messages.back().prompt, "Invalid Date ... defaulting to todays date");
    EXPECT_EQ(w.txtDate->text(), "09/03/2005");
    EXPECT_EQ(w.lblDay->text(), "Wed");
}

TEST_F(RecordEditor, TheNewEntryDialogOpensTheEditorOnANewRow) {
    bool refilled = false;
    auto* dialog = new frmNewEntry([&] { refilled = true; });
    dialog->optCategory[1]->setChecked(true);
    QString shownKind;
    dao::Value shownDate;
    // Queued before cmdOK_Click(), which blocks while the editor is open. The date has to be read
    // inside the callback, because closing the untouched editor deletes the row.
    QTimer::singleShot(0, [&] {
        if (auto* open = qobject_cast<frmRecord*>(QApplication::activeModalWidget())) {
            shownKind = QLatin1String(open->Traits.letter);
            shownDate = field("BILLS", lastId("BILLS"), "DATE");
            open->done(0);
        }
    });
    dialog->cmdOK_Click();
    EXPECT_EQ(shownKind, "B");
    // The callback given to the dialog has run by the time cmdOK_Click() returns, so the caller's
    // list is refilled even though no row remains.
    EXPECT_TRUE(refilled);
    EXPECT_EQ(shownDate.toDate(), day(2005, 3, 9));
    EXPECT_EQ(count("BILLS"), 0); // closed untouched: the new row went with it
}

} // namespace
