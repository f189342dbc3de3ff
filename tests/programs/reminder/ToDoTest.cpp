#include "tests/programs/reminder/HubFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/list/frmToDo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class ToDoTest : public HubFixture {
protected:
    // The window stamps new rows with CurrentUserName, so a row added by New reads back as
    // "||Robin", while a row from addToDo has no user and reads "Bread|1 - High|".
    void SetUp() override {
        db = createMainDatabase();
        CurrentUserName = "Robin";
        ModuleListSQL.clear();
    }
    void TearDown() override {
        db.Close();
        CurrentUserName.clear();
    }

    // The ID is left to the database. In a fresh table the first two rows get 1 and 2, and the
    // tests that look up row 2 rely on that.
    void addToDo(const QString& text, const QString& priority) {
        db.Execute("INSERT INTO [TODO] ([ToDo], [Priority], [Actioned]) VALUES (?, ?, 0)",
                   {text, priority});
    }
    // The table's rows in the list's order, "text|priority|user".
    QStringList table() {
        QStringList out;
        for (dao::Recordset rs = db.OpenRecordset("SELECT * FROM [TODO] ORDER BY [PRIORITY],[TODO]",
                                                  dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["ToDo"].toString() + "|" + rs["Priority"].toString() + "|" +
                       rs["UsersName"].toString();
        return out;
    }

    dao::Database db;
    ScriptedDialogs dialogs;
};

// One run of the window: rows, action and expected state. The field questions serves twice, as the
// number of Yes answers queued before the action and as the number of messages that must have
// appeared after it.
struct ToDoCase {
    const char* name;
    std::vector<std::pair<QString, QString>> rows; // text, priority
    std::function<void(frmToDo&)> act;
    QString shownAfter; // the text box; "" with no current row
    // An empty text box alone is ambiguous: after New on an empty list there is a current row
    // without text, after Delete there is no row.
    bool hasRow;
    QStringList tableAfter;
    int questions;
};

// New stores its row at once: the first case finds "||Robin" in the table although nothing was
// saved by hand.
TEST_F(ToDoTest, NewSaveAndDeleteFollowTheList) {
    const ToDoCase cases[] = {
        {"empty list: New adds the first row",
         {},
         [](frmToDo& w) { w.cmdNew_Click(); },
         "",
         true,
         {"||Robin"},
         0},
        {"empty list: Delete asks and changes nothing",
         {},
         [](frmToDo& w) { w.cmdDelete_Click(); },
         "",
         false,
         {},
         1},
        {"empty list: New then Delete",
         {},
         [](frmToDo& w) {
             w.cmdNew_Click();
             w.cmdDelete_Click();
         },
         "",
         false,
         {},
         1},
        {"deleting the last row shows the new last",
         {{"Bread", "1 - High"}, {"Milk", "2 - Normal"}},
         [](frmToDo& w) {
             // Milk is last and has no row after it to move to, so the window steps back to Bread.
             w.dtaData->MoveLast();
             w.cmdDelete_Click();
         },
         "Bread",
         true,
         {"Bread|1 - High|"},
         1},
        {"deleting a middle row shows the next",
         {{"Bread", "1 - High"}, {"Milk", "2 - Normal"}, {"Tea", "3 - Low"}},
         [](frmToDo& w) {
             // The window opens on Bread, so one step makes Milk current. With Milk gone its
             // successor Tea is shown, not Bread.
             w.dtaData->MoveNext();
             w.cmdDelete_Click();
         },
         "Tea",
         true,
         {"Bread|1 - High|", "Tea|3 - Low|"},
         1},
        {"deleting the only row leaves no current row",
         {{"Bread", "1 - High"}},
         [](frmToDo& w) { w.cmdDelete_Click(); },
         "",
         false,
         {},
         1},
        {"a typed priority is stored as typed and sorts by its text",
         {{"Bread", "2 - Normal"}},
         [](frmToDo& w) {
             w.cmdPriority->setEditText("0 - Urgent");
             w.cmdUpdate_Click();
         },
         "Bread",
         true,
         {"Bread|0 - Urgent|"},
         0},
        {"new row with text typed and saved",
         {{"Bread", "1 - High"}},
         [](frmToDo& w) {
             // The window stays on the new row after the save, although its empty priority sorts
             // it ahead of Bread.
             w.cmdNew_Click();
             w.txtToDo->setPlainText("Call the plumber");
             w.chkAction->setChecked(true);
             w.cmdUpdate_Click();
         },
         "Call the plumber",
         true,
         {"Call the plumber||Robin", "Bread|1 - High|"},
         0},
        {"edits are written when the arrows move on",
         {{"Bread", "1 - High"}, {"Milk", "2 - Normal"}},
         [](frmToDo& w) {
             // Leaving the row is what writes the edit. The box shows Milk by then, so only the
             // table can prove that "Brown bread" was stored.
             w.txtToDo->setPlainText("Brown bread");
             w.dtaData->navigateNext();
         },
         "Milk",
         true,
         {"Brown bread|1 - High|", "Milk|2 - Normal|"},
         0},
    };
    for (const ToDoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the rows of the case before have to go, and the new
        // ones must be in before the window opens and reads its list.
        db.Execute("DELETE FROM [TODO]");
        for (const auto& [text, priority] : c.rows)
            addToDo(text, priority);
        // The record of messages would otherwise carry over and spoil the count for this case.
        dialogs.messages.clear();
        for (int i = 0; i < c.questions; ++i)
            dialogs.answer(vbYes);
        frmToDo window;
        c.act(window);
        EXPECT_EQ(window.txtToDo->toPlainText(), c.shownAfter);
        EXPECT_EQ(window.dtaData->hasCurrentRow(), c.hasRow);
        EXPECT_EQ(table(), c.tableAfter);
        // A wrong count ends the test, since answers left in the queue would be taken by the next
        // case.
        ASSERT_EQ(int(dialogs.messages.size()), c.questions);
        for (const RecordedMessage& m : dialogs.messages) {
            EXPECT_EQ(m.prompt, "Do you want to Delete this Record ?");
            EXPECT_EQ(m.title, "Question?");
            EXPECT_EQ(m.flags, vbYesNo | vbCritical);
        }
    }
}

// Priorities sort as text: the empty one comes first, then the leading digit decides. "High one"
// is inserted before "Another high" but listed after it, so equal priorities are ordered by the
// to-do text.
TEST_F(ToDoTest, RowsComeInPriorityOrderEmptyFirst) {
    addToDo("Low one", "3 - Low");
    addToDo("High one", "1 - High");
    addToDo("No priority", "");
    addToDo("Normal one", "2 - Normal");
    addToDo("Another high", "1 - High");
    frmToDo window;
    QStringList shown;
    // The check inside the loop covers a move that ends with no current row, which would otherwise
    // add an empty entry.
    for (bool more = window.dtaData->hasCurrentRow(); more; more = window.dtaData->MoveNext())
        if (window.dtaData->hasCurrentRow())
            shown << window.txtToDo->toPlainText() + "|" + window.cmdPriority->currentText();
    EXPECT_EQ(shown, QStringList({"No priority|", "Another high|1 - High", "High one|1 - High",
                                  "Normal one|2 - Normal", "Low one|3 - Low"}));
}

TEST_F(ToDoTest, CallersFindARowByIdAndCloseSavesIt) {
    addToDo("Bread", "1 - High");
    addToDo("Milk", "2 - Normal");
    frmToDo window;
    ASSERT_TRUE(window.dtaData->FindFirst("ID = 2"));
    EXPECT_EQ(window.txtToDo->toPlainText(), "Milk");
    // Shown first, so that isVisible() turning false later proves that the close went through. No
    // Update is called: closing is what saves "Oat milk".
    window.show();
    window.txtToDo->setPlainText("Oat milk");
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(table(), QStringList({"Bread|1 - High|", "Oat milk|2 - Normal|"}));
}

TEST_F(ToDoTest, OpenToDoWindowShowsTheRowOrANewOne) {
    addToDo("Bread", "1 - High");
    addToDo("Milk", "2 - Normal");
    // This start value matches no expected text, so a window that never appears fails the check
    // for Milk.
    QString seen = "<not shown>";
    auto readAndCloseWhenShown = [&] {
        // OpenToDoWindow returns only after its modal window is closed. The reading is therefore
        // queued before the call, and the timer fires inside the window's own event loop.
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<frmToDo*>(QApplication::activeModalWidget())) {
                seen = w->txtToDo->toPlainText();
                w->close();
            }
        });
    };
    readAndCloseWhenShown();
    OpenToDoWindow(nullptr, 2);
    EXPECT_EQ(seen, "Milk");
    readAndCloseWhenShown();
    // Without an ID the window opens on a new row, which stays in the table as "||Robin" even
    // though nothing was typed.
    OpenToDoWindow(nullptr, std::nullopt);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(table(), QStringList({"||Robin", "Bread|1 - High|", "Milk|2 - Normal|"}));
}

TEST_F(ToDoTest, TooLongPriorityShowsTheDatabaseMessageAndKeepsTheText) {
    addToDo("Bread", "1 - High");
    frmToDo window;
    window.show();
    // At 44 characters this is more than the Priority field takes.
    const QString tooLong = "A priority far beyond twenty-five characters";
    window.cmdPriority->setEditText(tooLong);
    window.cmdUpdate_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The field is too small"));
    EXPECT_EQ(window.cmdPriority->currentText(), tooLong);
    EXPECT_EQ(table(), QStringList({"Bread|1 - High|"}));

    window.cmdNew_Click(); // the refused edits stay; no row is added
    // The count is cumulative: New first tries to save the pending edit, is refused again and
    // brings the second message.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(window.cmdPriority->currentText(), tooLong);
    EXPECT_EQ(table(), QStringList({"Bread|1 - High|"}));

    dialogs.answer(vbNo).answer(vbYes); // close: stay first, then close without saving
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(table(), QStringList({"Bread|1 - High|"}));
}

TEST_F(ToDoTest, MissingDatabaseShowsTheEngineTextInTheCaption) {
    // Closed before the removal so that the file is not in use. TearDown closes db again, so a
    // second Close has to be harmless.
    db.Close();
    QFile::remove(DataPath);
    frmToDo window;
    EXPECT_FALSE(window.dtaData->isOpen());
    EXPECT_TRUE(window.dtaData->Caption().contains("Could not find file"));
    // With no open recordset the handlers have no row to act on. Reaching the last check shows
    // that none of them throws.
    window.cmdNew_Click();
    window.cmdUpdate_Click();
    window.cmdDelete_Click();
    EXPECT_EQ(window.txtToDo->toPlainText(), "");
}

} // namespace
