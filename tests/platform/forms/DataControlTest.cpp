/*
 * Drives a DataControl and the widgets bound to it as a user or a window's code would, then
 * compares the widgets, the events raised and the rows of ITEMS. The usual path is to add rows,
 * open the control, bind widgets to fields, change a widget and reach a save point such as a move,
 * Refresh, Update, UpdateRecord or closeRequest. Message boxes are collected in the fixture's
 * dialogs, where a test can also queue the answers. Many checks name row 1 or 2 directly, so they
 * rely on the ids that the first added rows get.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/richtext/Rtf.h"
#include "platform/vb/VbDate.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <tuple>

namespace {

using DataControlTest = FormsFixture;

// One move: what is typed, how the validate handler reacts, and what must follow. After a move
// that succeeds, nameAfter belongs to the second row while storedFirst is still read from the
// first.
struct MoveCase {
    const char* name;
    QString typed; // "" leaves the text alone
    bool cancel;
    bool dropEdits;
    QStringList events;
    QString nameAfter; // the text box after the move
    QString storedFirst;
};

// An edited row goes through Validate, the write and Reposition in that order. Cancelling ends it
// after Validate, with the typed text still in the box; dropping the edits lets the move go on
// without the write, so the first row still holds "Alpha".
TEST_F(DataControlTest, MoveRunsValidateWriteAndReposition) {
    const MoveCase cases[] = {
        {"edited",
         "Changed",
         false,
         false,
         {"Validate(MoveNext,save)", "written", "Reposition"},
         "Beta",
         "Changed"},
        {"untouched", "", false, false, {"Validate(MoveNext,keep)", "Reposition"}, "Beta", "Alpha"},
        {"cancelled", "Changed", true, false, {"Validate(MoveNext,save)"}, "Changed", "Alpha"},
        {"edits dropped",
         "Changed",
         false,
         true,
         {"Validate(MoveNext,save)", "Reposition"},
         "Beta",
         "Alpha"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        db.Execute("DELETE FROM ITEMS");
        addRows({"Alpha", "Beta"});
        DataControl control;
        QLineEdit txtName;
        openControl(control);
        control.bind(&txtName, "NAME");
        // Each case deletes the rows and adds new ones, so the id is read from the record and not
        // taken to be 1.
        const int firstId = int(control.Recordset()["ID"].toLong());
        // Attached once the control is open and bound, so that the expected events begin with the
        // move itself.
        EventLog log(control);
        log.cancel = c.cancel;
        log.dropEdits = c.dropEdits;
        if (!c.typed.isEmpty())
            txtName.setText(c.typed);
        control.MoveNext();
        EXPECT_EQ(log.take(), c.events);
        EXPECT_EQ(txtName.text(), c.nameAfter);
        EXPECT_EQ(stored("NAME", firstId), c.storedFirst);
    }
}

// Record text in a bound label is never markup: it shows as typed, and a
// picture it names is never loaded.
TEST_F(DataControlTest, ABoundLabelShowsItsFieldAsTyped) {
    const QString typed = "<b>x</b>"; // as long as the field allows
    addRows({typed});
    DataControl control;
    QLabel lblName;
    openControl(control);
    control.bind(&lblName, "NAME");
    EXPECT_EQ(lblName.text(), typed);
    EXPECT_EQ(lblName.textFormat(), Qt::PlainText);
    // The label must have room for all eight characters; shown as markup it would need only the
    // width of a bold x.
    EXPECT_GE(lblName.sizeHint().width(), QFontMetrics(lblName.font()).horizontalAdvance(typed));
}

// The ways of saving differ in the events they raise: Refresh gives Validate, the write and
// Reposition, UpdateRecord only the write, and closeRequest Validate and the write. Each take()
// must return just the events since the last one.
TEST_F(DataControlTest, SavePointsRefreshUpdateRecordUpdateControlsAndClose) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    QLineEdit txtName;
    openControl(control);
    control.bind(&txtName, "NAME");
    EventLog log(control);

    txtName.setText("Fresh");
    EXPECT_TRUE(control.Refresh());
    EXPECT_EQ(log.take(), QStringList({"Validate(Refresh,save)", "written", "Reposition"}));
    EXPECT_EQ(stored("NAME", 1), "Fresh");

    txtName.setText("Now");
    EXPECT_TRUE(control.UpdateRecord()); // no Validate
    EXPECT_EQ(log.take(), QStringList({"written"}));
    EXPECT_EQ(stored("NAME", 1), "Now");

    txtName.setText("Dropped");
    // Works the other way round from a save: the record's value replaces the typed text, no event
    // is raised, and the control no longer counts as changed.
    control.UpdateControls();
    EXPECT_EQ(txtName.text(), "Now");
    EXPECT_FALSE(control.DataChanged());
    EXPECT_TRUE(log.take().isEmpty());

    txtName.setText("Closing");
    EXPECT_TRUE(control.closeRequest());
    EXPECT_EQ(log.take(), QStringList({"Validate(Close,save)", "written"}));
    EXPECT_EQ(stored("NAME", 1), "Closing");

    // A cancelled Validate also stops the closing, and the text stays in the box to be worked on
    // further.
    log.cancel = true;
    txtName.setText("Kept");
    EXPECT_FALSE(control.closeRequest());
    EXPECT_EQ(txtName.text(), "Kept");
}

// Binds one widget of each kind and checks both directions. The three rows hold Nulls, ordinary
// values, and edge values such as a zero amount and an empty time.
TEST_F(DataControlTest, BoundKindsShowAndStoreTheirFields) {
    db.Execute("INSERT INTO ITEMS (NAME, CODE, FLAG, [WHEN], NOTES, AMOUNT, ATIME, CAT) VALUES "
               "(NULL, 'C1', NULL, NULL, NULL, NULL, NULL, NULL),"
               "('', 'C2', -1, '2024-03-05', '{\\rtf1 Hello \\b bold\\b0}', 12.5, '09:05 PM', 9),"
               "('x', 'C3', 0, '1900-01-01', 'plain', 0, '', 7)");
    // Decides how typed dates are read further down: "7/8/2023" becomes 7 August. The last line of
    // the test sets MonthFirst again, so the setting does not carry over to other tests.
    vb::setLocaleDateOrder(DateOrder::DayFirst);
    DataControl control;
    QLineEdit txtName;
    QLabel lblId;
    QCheckBox chkFlag;
    DateBox dtWhen;
    dtWhen.setDisplayFormat("dd/mm/yyyy");
    QTextEdit rtbNotes;
    NumberBox numAmount;
    numAmount.setFormat("0.00");
    TimeBox tmTime;
    DataCombo cboCat;
    // The combo shows TITLE but stores ID, so a CAT of 9 appears as "Nine".
    cboCat.setRowSource(db, "SELECT ID, TITLE FROM CATS ORDER BY ID", "TITLE", "ID");
    openControl(control);
    control.bind(&txtName, "NAME");
    control.bind(&lblId, "ID");
    control.bind(&chkFlag, "FLAG");
    control.bind(&dtWhen, "WHEN");
    control.bind(&rtbNotes, "NOTES");
    control.bind(&numAmount, "AMOUNT");
    control.bind(&tmTime, "ATIME");
    control.bind(&cboCat, "CAT");
    // Binding alone gave the box its limit, taken from the size of the NAME field.
    EXPECT_EQ(CharacterLimit(&txtName), 10);

    struct Shown {
        QString name, id;
        bool flag;
        QString when, notes, amount, time, cat;
    };
    // Null and zero must stay distinguishable: the first row's Null amount shows as nothing, the
    // third row's 0 as "0.00".
    const Shown rows[] = {
        {"", "1", false, "", "", "", "", ""},
        {"", "2", true, "05/03/2024", "Hello bold", "12.50", "09:05 PM", "Nine"},
        {"x", "3", false, "", "plain", "0.00", "", "Seven"}, // 01/01/1900 is no date
    };
    for (const Shown& r : rows) {
        SCOPED_TRACE(r.id.toStdString());
        EXPECT_EQ(txtName.text(), r.name);
        EXPECT_EQ(lblId.text(), r.id);
        EXPECT_EQ(chkFlag.isChecked(), r.flag);
        EXPECT_EQ(dtWhen.text(), r.when);
        EXPECT_EQ(rtbNotes.toPlainText().trimmed(), r.notes);
        EXPECT_EQ(numAmount.text(), r.amount);
        EXPECT_EQ(tmTime.text(), r.time);
        EXPECT_EQ(cboCat.currentText(), r.cat);
        // Showing a value in another format, such as 12.5 as "12.50", must not count as an edit,
        // or merely passing a row would write it.
        EXPECT_FALSE(control.DataChanged());
        control.MoveNext();
    }

    // Write every kind into the first row.
    control.MoveFirst();
    txtName.setText("Named");
    lblId.setText("99"); // shown only: never written
    chkFlag.setChecked(true);
    dtWhen.setText("7/8/2023");
    QTextCursor cursor(rtbNotes.document());
    cursor.insertText("Rich ");
    numAmount.setText("1234.5678");
    tmTime.setText("930 pm");
    cboCat.setCurrentIndex(0);
    ASSERT_TRUE(control.Update());
    EXPECT_EQ(stored("NAME", 1), "Named");
    EXPECT_EQ(storedValue("FLAG", 1).toLong(), -1);
    EXPECT_EQ(storedValue("WHEN", 1).toDate(), vb::DateSerial(2023, 8, 7));
    // NOTES was Null in this row, and typing into the rich text box stores it as RTF, so the text
    // has to be read back through rtf::setTextRtf before it can be compared.
    EXPECT_TRUE(rtf::isRtf(stored("NOTES", 1)));
    QTextDocument back;
    rtf::setTextRtf(back, stored("NOTES", 1));
    EXPECT_EQ(back.toPlainText().trimmed(), "Rich");
    // All four decimals are stored although the box's format shows two. The raw number is the
    // amount times 10000, so 1234.5678 gives 12345678.
    EXPECT_EQ(storedValue("AMOUNT", 1).toCurrency(), Currency::fromRaw(12345678));
    EXPECT_EQ(stored("ATIME", 1), "09:30 PM");
    // Index 0 is the category with the lowest ID, as the row source is ordered by ID.
    EXPECT_EQ(storedValue("CAT", 1).toLong(), 7);
    // After the save the label shows the record's id again, so the 99 is gone from the screen too.
    EXPECT_EQ(lblId.text(), "1");

    // Clearing writes the empty forms back: no date, Null amount, unticked.
    dtWhen.clear();
    numAmount.clear();
    chkFlag.setChecked(false);
    txtName.clear();
    ASSERT_TRUE(control.Update());
    EXPECT_TRUE(storedValue("WHEN", 1).isNull());
    EXPECT_TRUE(storedValue("AMOUNT", 1).isNull());
    EXPECT_EQ(storedValue("FLAG", 1).toLong(), 0);
    EXPECT_EQ(stored("NAME", 1), "");
    vb::setLocaleDateOrder(DateOrder::MonthFirst);
}

// Lines typed in a multi-line box are stored with CR LF, as the samples
// hold them, and a field's size counts both characters of each line end.
TEST_F(DataControlTest, LinesTypedInAMultiLineBoxAreStoredWithCrLf) {
    addRows({"Alpha"});
    DataControl control;
    openControl(control);
    QWidget window;
    auto* notes = new QPlainTextEdit(&window);
    auto* name = new QPlainTextEdit(&window);
    control.bind(notes, "NOTES");
    control.bind(name, "NAME");
    window.show();
    // "Alpha" has to go first, as it would take up five of the ten characters.
    name->clear();
    for (auto [box, first, second] :
         {std::tuple{notes, "Zoe", "Jean Reno"}, {name, "abcd", "efghijk"}}) {
        QTest::keyClicks(box, first);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, second);
    }
    ASSERT_TRUE(control.Update());
    EXPECT_EQ(stored("NOTES", 1), "Zoe\r\nJean Reno");
    // "abcd" and the line end take 4 + 2 characters, which leaves room for four of the ten, so
    // "efghijk" is cut to "efgh".
    EXPECT_EQ(stored("NAME", 1), "abcd\r\nefgh");
}

// A line box bound to NAME and a multi-line box bound to CODE, text fields
// of 10 characters, in a window on the screen.
struct BoxesOfTenCharacters {
    // The boxes and their window already exist when this body runs, so binding can set the limits
    // before anything is shown.
    explicit BoxesOfTenCharacters(DataControl& control) {
        plain->move(0, 60);
        control.bind(line, "NAME");
        control.bind(plain, "CODE");
        window.show();
    }
    // The two classes have no common way to return their text, so the pointer decides which one to
    // ask; any box other than line is taken to be plain.
    QString textOf(QWidget* box) const { return box == line ? line->text() : plain->toPlainText(); }
    // Must stay declared before the two boxes, since members are built in this order and both take
    // the window as parent. The window also deletes them.
    QWidget window;
    QLineEdit* line = new QLineEdit(&window);
    QPlainTextEdit* plain = new QPlainTextEdit(&window);
};

// A text box stops at its field's size, typed or pasted, and says so: a
// value is never cut short unnoticed, nor a character cut in two.
TEST_F(DataControlTest, ABoxFullToItsFieldSaysHowMuchItHoldsAndKeepsCharactersWhole) {
    addRows({"Alpha"});
    DataControl control;
    openControl(control);
    BoxesOfTenCharacters boxes(control);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boxes.window));
    QLineEdit* line = boxes.line;
    QPlainTextEdit* plain = boxes.plain;
    const std::function<void(QWidget*)> typeOver = [](QWidget* box) {
        QTest::keyClicks(box, "-1234567.891");
    };
    const std::function<void(QWidget*)> pasteOver = [](QWidget* box) {
        QApplication::clipboard()->setText("-1234567.891");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    for (const auto& [how, enter] : {std::pair{"typed", typeOver}, {"pasted", pasteOver}})
        for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(plain)}) {
            SCOPED_TRACE(how);
            line->clear();
            plain->clear();
            // The tip has the same text in every round, so one left over from the previous box
            // could pass for the one expected here.
            QToolTip::hideText();
            box->setFocus();
            enter(box);
            // The sign, seven digits, the point and one decimal make ten characters. What is left
            // still looks like a proper number, which is why the tip matters.
            EXPECT_EQ(boxes.textOf(box), "-1234567.8");
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), "This box holds at most 10 characters.");
        }
    // A limit counts characters as the field does: an emoji is one, and a
    // box never keeps half of one.
    const QString cake = QStringLiteral("\U0001F382");
    // Sent as a single key event that carries both units, because keyClicks goes through a string
    // one unit at a time.
    const auto typeCake = [&cake](QWidget* box) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, cake, Qt::NoModifier);
    };
    const auto pasteCakes = [&cake](QWidget* box) {
        QApplication::clipboard()->setText(cake + cake);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    // Counted in characters, "ABCDEFGHI" and one cake are ten although they take eleven units, and
    // "ABCDEFGH" with two cakes is also ten, in twelve units.
    const struct {
        const char* before;
        std::function<void(QWidget*)> enter;
        QString kept;
    } cases[] = {
        {"ABCDEFGHI", typeCake, "ABCDEFGHI" + cake},   // the tenth character fits whole
        {"ABCDEFGHIJ", typeCake, "ABCDEFGHIJ"},        // one past: none of it is kept
        {"ABCDEFGHI", pasteCakes, "ABCDEFGHI" + cake}, // a paste keeps what fits
        {"ABCDEFGH", pasteCakes, "ABCDEFGH" + cake + cake},
    };
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(plain)})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.before);
            line->clear();
            plain->clear();
            box->setFocus();
            QTest::keyClicks(box, c.before);
            c.enter(box);
            EXPECT_EQ(boxes.textOf(box), c.kept);
        }
    ASSERT_TRUE(control.Update());
    // The loops end with the last case in the multi-line box, so this is the text it still holds.
    // The field takes all twelve units as ten characters, which shows that box and field count
    // alike.
    EXPECT_EQ(stored("CODE", 1), "ABCDEFGH" + cake + cake);
    // A text set whole past the limit loses its end, never half a character.
    line->setText("ABCDEFGHI" + cake + cake);
    EXPECT_EQ(line->text(), "ABCDEFGHI" + cake);
    QToolTip::hideText();
}

// A box takes the smaller of its field's size and the length its window
// set, before and after the control reads its source again.
TEST_F(DataControlTest, ABoxTakesTheSmallerOfItsFieldsAndItsWindowsLength) {
    // The field allows ten characters. A window length of 4 is smaller and wins, 20 is larger and
    // gives way to the field, and 0 leaves the field's ten.
    const struct {
        int windowLength; // 0: the window sets none
        const char* kept;
    } cases[] = {{4, "1987"}, {20, "198765ABCD"}, {0, "198765ABCD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.windowLength);
        addRows({"Alpha"});
        DataControl control;
        QLineEdit line;
        // Bound before the control has a source, so the field's size becomes known only when the
        // control opens, after the window has set its own length.
        control.bind(&line, "NAME"); // a text field of 10 characters
        if (c.windowLength)
            LimitCharacters(&line, c.windowLength);
        // Rows pile up over the cases, so the source is narrowed to the one just added.
        openControl(control, QStringLiteral("SELECT * FROM ITEMS WHERE ID = %1").arg(added));
        // The second round types again after a Refresh, which must neither lift the limit nor
        // replace the window's smaller one with the field's.
        for (int refresh = 0; refresh < 2; ++refresh) {
            line.clear();
            QTest::keyClicks(&line, "198765ABCDEF");
            EXPECT_EQ(line.text(), c.kept) << refresh;
            control.Refresh();
        }
    }
}

// Unlike the plain QLabel in the test of bound kinds, whose changed text is never written, a
// BoundLabel set by code is saved with its row.
TEST_F(DataControlTest, ABoundLabelTheCodeChangedIsWrittenWithTheRow) {
    db.Execute("INSERT INTO ITEMS (NAME, CODE, CAT) VALUES ('one', 'C1', 1), ('two', 'C2', 1)");
    DataControl control;
    BoundLabel lblName;
    BoundLabel lblCat;
    openControl(control);
    control.bind(&lblName, "NAME");
    control.bind(&lblCat, "CAT");
    EXPECT_FALSE(control.DataChanged()); // shown as stored
    // A validate handler marks the row it leaves, as the contacts window
    // clears an import mark.
    QObject::connect(&control, &DataControl::Validate, [&](ValidateEvent& event) {
        // The check keeps a row that already has the mark from being saved again.
        if (lblCat.text() != "0") {
            lblCat.setText("0");
            // Nothing was edited when the move began, so the event arrives without a save; the
            // handler has to ask for one or its change would not be written.
            event.save = true;
        }
    });
    ASSERT_TRUE(control.MoveNext());
    EXPECT_EQ(storedValue("CAT", 1).toLong(), 0);
    EXPECT_EQ(stored("NAME", 1), "one");
    // The control is now on the second row. UpdateRecord raises no Validate, so the handler above
    // does not run and only the name is written.
    lblName.setText("renamed");
    ASSERT_TRUE(control.UpdateRecord());
    EXPECT_EQ(stored("NAME", 2), "renamed");
}

TEST_F(DataControlTest, RefusedWriteKeepsTheRowAndWhatWasTyped) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    // A line edit would stop at ten characters, so the error for a text that is too long could not
    // be reached through it.
    QComboBox cboName; // a combo box does not limit what is typed
    cboName.setEditable(true);
    QLineEdit txtCode;
    DateBox dtWhen;
    openControl(control);
    control.bind(&cboName, "NAME");
    control.bind(&txtCode, "CODE");
    control.bind(&dtWhen, "WHEN");
    EventLog log(control);

    struct Refusal {
        const char* name;
        std::function<void()> type;
        int error;
    };
    // The three refusals come from different checks: 13 characters for a field of 10, a code the
    // second row already has, and a text that cannot be read as a date.
    const Refusal cases[] = {
        {"too long", [&] { cboName.setEditText("Much too long"); }, 3163},
        {"duplicate", [&] { txtCode.setText("C2"); }, 3022},
        {"no date", [&] { dtWhen.setText("31/31/31"); }, 13},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the record's values back, so that the refused text of the previous case does not
        // fail this case's write as well.
        control.UpdateControls();
        c.type();
        dialogs.messages.clear();
        EXPECT_FALSE(control.MoveNext());
        // Only the last event is compared, since a Validate comes before the error.
        EXPECT_EQ(log.take().last(), QStringLiteral("Error(%1)").arg(c.error));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].flags, vbExclamation);
        EXPECT_EQ(control.Recordset()["ID"].toLong(), 1); // not moved
        EXPECT_TRUE(control.DataChanged());               // the text is still there
        EXPECT_EQ(stored("NAME", 1), "Alpha");
        EXPECT_EQ(stored("CODE", 1), "C1");
    }
    EXPECT_EQ(dialogs.messages[0].prompt, "Type mismatch"); // the last case's message

    // Closing with a refused write asks; No keeps the window, Yes closes.
    cboName.setEditText("Much too long");
    // The bad date of the last case is still in its box, as UpdateControls has not run since, yet
    // the message expected below is about the name. Both closeRequest calls try the write and ask
    // again, so two answers are queued.
    dialogs.messages.clear();
    dialogs.answer(vbNo).answer(vbYes);
    EXPECT_FALSE(control.closeRequest());
    EXPECT_EQ(cboName.currentText(), "Much too long");
    EXPECT_TRUE(control.closeRequest());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The field is too small"));
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith("Close without saving the changes?"));
    // The second button is No, so pressing Enter keeps the window and the typed text.
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbExclamation | vbDefaultButton2);
    EXPECT_EQ(stored("NAME", 1), "Alpha");
}

// A handler of the Error event can replace the standard message. Clearing display suppresses the
// control's own box, so just one message is collected, and Update still reports failure.
TEST_F(DataControlTest, ErrorHandlerMayShowItsOwnMessage) {
    addRows({"Alpha", "Beta"});
    DataControl control;
    QLineEdit txtCode;
    openControl(control);
    control.bind(&txtCode, "CODE");
    QObject::connect(&control, &DataControl::Error, [](DataErrorEvent& e) {
        if (e.number == 3022) {
            MsgBox("That code is taken.");
            e.display = false;
        }
    });
    txtCode.setText("C2");
    EXPECT_FALSE(control.Update());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "That code is taken.");
}

TEST_F(DataControlTest, ProtectedFileOpensThroughItsConnectText) {
    const QString locked = dir.filePath("LOCKED.MDB");
    {
        dao::Database p =
            dao::DBEngine::CreateDatabase(locked, dao::dbLangGeneral + QString(";pwd=Secret1"));
        makeItems(p);
        p.Execute("INSERT INTO ITEMS (NAME, CODE) VALUES ('Hidden', 'H1')");
    }
    DataControl control;
    QLineEdit txtName;
    // Binding may come before the control knows its file and table; the box is filled by the
    // Refresh below.
    control.bind(&txtName, "NAME");
    control.setRecordSource("ITEMS");
    control.setDatabaseName(locked, ";pwd=Secret1");
    ASSERT_TRUE(control.Refresh());
    EXPECT_EQ(txtName.text(), "Hidden");
    txtName.setText("Seen");
    EXPECT_TRUE(control.closeRequest());

    // A wrong password makes Refresh return false and leaves a text in the caption; nothing is
    // thrown to the caller.
    DataControl wrong;
    wrong.setRecordSource("ITEMS");
    wrong.setDatabaseName(locked, ";pwd=wrong");
    EXPECT_FALSE(wrong.Refresh());
    EXPECT_FALSE(wrong.Caption().isEmpty());
}

TEST_F(DataControlTest, SourceThatCannotOpenShowsTheEngineTextAndStaysUsable) {
    const struct {
        const char* name;
        QString file;
        QString source;
    } cases[] = {
        {"missing table", path(), "SELECT * FROM NOWHERE"},
        {"missing file", dir.filePath("GONE.MDB"), "ITEMS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataControl control;
        control.setCaption("<Previous - Next>");
        DataNavigator navigator(&control);
        QLineEdit txtName;
        // Set beforehand to show that a failed Refresh empties the bound box and does not leave a
        // value that belongs to no record.
        txtName.setText("stale");
        control.bind(&txtName, "NAME");
        control.setDatabaseName(c.file);
        control.setRecordSource(c.source);
        EXPECT_FALSE(control.Refresh());
        // The error text takes the place of the caption, and the navigator's label follows it.
        // That is the only report, as no message box may appear.
        EXPECT_NE(control.Caption(), "<Previous - Next>");
        EXPECT_EQ(navigator.captionLabel()->text(), control.Caption());
        EXPECT_EQ(txtName.text(), "");
        EXPECT_FALSE(control.MoveNext());
        EXPECT_FALSE(control.Update());
        // Moving and saving fail without a record, but closing must still be allowed, or the
        // window could not be left.
        EXPECT_TRUE(control.closeRequest());
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// Each case goes to the last row and then one step further, where the EOF action decides what
// happens.
TEST_F(DataControlTest, NavigatorArrowsFollowEofAndBofActions) {
    addRows({"Alpha", "Beta"});
    struct Case {
        const char* name;
        EofAction eof;
        QString shownAfterNext;
        bool adding;
    };
    const Case cases[] = {
        {"move last", EofAction::MoveLast, "Beta", false},
        {"stay at EOF", EofAction::StayEof, "", false},
        {"add new", EofAction::AddNew, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataControl control;
        DataNavigator navigator(&control);
        QLineEdit txtName;
        openControl(control);
        control.bind(&txtName, "NAME");
        control.setEOFAction(c.eof);
        QTest::mouseClick(navigator.lastButton(), Qt::LeftButton);
        EXPECT_EQ(txtName.text(), "Beta");
        QTest::mouseClick(navigator.nextButton(), Qt::LeftButton);
        EXPECT_EQ(txtName.text(), c.shownAfterNext);
        // A blank box alone does not tell staying at EOF from starting a new row, so the state is
        // checked as well.
        EXPECT_EQ(control.isAdding(), c.adding);
    }

    DataControl control;
    DataNavigator navigator(&control);
    QLineEdit txtName;
    openControl(control);
    control.bind(&txtName, "NAME");
    // No BOF action has been set yet, so the step back from the first row shows the default, which
    // returns to "Alpha". Once StayBof is set, the same click leaves the control before the first
    // row with an empty box.
    QTest::mouseClick(navigator.previousButton(), Qt::LeftButton); // BOFAction MoveFirst
    EXPECT_EQ(txtName.text(), "Alpha");
    control.setBOFAction(BofAction::StayBof);
    QTest::mouseClick(navigator.previousButton(), Qt::LeftButton);
    EXPECT_TRUE(control.Recordset().isBOF());
    EXPECT_EQ(txtName.text(), "");
}

TEST_F(DataControlTest, NewRowIsWrittenAtTheNextSavePointOnlyWhenTyped) {
    addRows({"Alpha"});
    DataControl control;
    QLineEdit txtName;
    QLineEdit txtCode;
    openControl(control);
    control.bind(&txtName, "NAME");
    control.bind(&txtCode, "CODE");

    ASSERT_TRUE(control.AddNew());
    EXPECT_EQ(txtName.text(), "");
    // MoveFirst is a save point too, but an untouched new row is dropped there, so the count stays
    // at 1.
    EXPECT_TRUE(control.MoveFirst()); // nothing typed: no row
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM ITEMS", dao::dbOpenSnapshot)[0].toLong(), 1);

    ASSERT_TRUE(control.AddNew());
    txtName.setText("Gamma");
    txtCode.setText("G1");
    EXPECT_TRUE(control.Update());
    EXPECT_FALSE(control.isAdding());
    EXPECT_EQ(txtName.text(), "Gamma");
    // After the save the control stands on the new row. Its id is 2, so the row dropped earlier
    // used up no number.
    EXPECT_EQ(control.Recordset()["ID"].toLong(), 2);
    EXPECT_EQ(stored("CODE", 2), "G1");
}

TEST_F(DataControlTest, DateBoxCalendarPicksADate) {
    DateBox box;
    box.setDisplayFormat("dd/mm/yyyy");
    box.show();
    box.showCalendar();
    ASSERT_NE(box.calendar(), nullptr);
    EXPECT_TRUE(box.calendar()->isVisible());
    // Stands in for the user's click: the date goes into the box in its display format, day first
    // here, and the calendar closes.
    Q_EMIT box.calendar()->clicked(QDate(2025, 12, 24));
    EXPECT_EQ(box.text(), "24/12/2025");
    EXPECT_FALSE(box.calendar()->isVisible());
    EXPECT_EQ(box.date(), vb::DateSerial(2025, 12, 24));
}

// Times become a two-digit hour and minute with AM or PM, or nullopt when they cannot be read.
// "21:30" turns into 09:30 PM and "0:15" into 12:15 AM; "9:5" lacks a minute digit and "13 pm"
// contradicts itself. A text already in the final form comes back unchanged.
TEST(TimeBoxTest, NormalisesTypedTimes) {
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"9", "09:00 AM"},       {"9:5", std::nullopt},    {"930 pm", "09:30 PM"},
        {"21:30", "09:30 PM"},   {"12:00 am", "12:00 AM"}, {"12 pm", "12:00 PM"},
        {"0:15", "12:15 AM"},    {"13 pm", std::nullopt},  {"25:00", std::nullopt},
        {"10:61", std::nullopt}, {"noon", std::nullopt},   {"09:05 PM", "09:05 PM"},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(TimeBox::normalise(typed), expected);
    }
}

TEST_F(DataControlTest, WritesJoinTheTransactionOfTheCallersDatabase) {
    addRows({"Alpha"});
    // The rollback has to come first: after a commit the row would hold "Kept", and the check for
    // "Alpha" would fail.
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        DataControl control;
        QLineEdit txtName;
        // The control is given the caller's open database instead of a file name, so its write
        // falls inside the transaction begun below and is undone or kept with it.
        control.setDatabase(db);
        control.setRecordSource("ITEMS");
        control.bind(&txtName, "NAME");
        ASSERT_TRUE(control.Refresh());
        dao::DBEngine::Workspaces().BeginTrans();
        txtName.setText(commit ? "Kept" : "Undone");
        ASSERT_TRUE(control.UpdateRecord());
        if (commit)
            dao::DBEngine::Workspaces().CommitTrans();
        else
            dao::DBEngine::Workspaces().Rollback();
        EXPECT_EQ(stored("NAME", 1), commit ? "Kept" : "Alpha");
    }
}

} // namespace
