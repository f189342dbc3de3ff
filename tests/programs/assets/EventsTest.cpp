/*
 * Checks how a click on the transfer button turns the warranty expiry of the item on screen into a
 * row of the EVENTS table in the main database. The fixture builds that database and one complete
 * item, the tests drive the window through its fields and buttons, and events() reads the table
 * back through a connection of its own. A row is recognised again by its subject and text, so most
 * checks come down to how many rows are left after a click. Problems show up as a recorded sound
 * or a scripted message box.
 */
#include "tests/programs/assets/AssetsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/vb/Format.h"
#include "tests/support/HoldingProcess.h"
#include "tests/support/RecordingSounds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

class WarrantyEvents : public InventoryWindowFixture {
protected:
    // The item has the four fields a transfer draws on: name, make and model make up the event
    // text, and the expiry becomes its date. With them the expected text is "Fridge ACME X1".
    WarrantyEvents() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        addItem({{"ITEM", "Fridge"},
                 {"MAKE", "ACME"},
                 {"MODEL", "X1"},
                 {"WARRANTYEXPIRYDATE", "15/01/2006"}});
    }
    struct Event {
        QString date, subject, text;
    };
    // Reads the file afresh at each call, so a test sees what was really stored. The order by ID
    // puts the newest event at the back, which the tests on the last row rely on.
    std::vector<Event> events() {
        std::vector<Event> rows;
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs =
            db.OpenRecordset("SELECT * FROM [EVENTS] ORDER BY [ID]", dao::dbOpenSnapshot);
        for (; !rs.isEOF(); rs.MoveNext())
            rows.push_back({vb::Format(rs["Date"].toDate(), "dd/mm/yyyy"), rs["Subject"].toString(),
                            rs["EVENT"].toString()});
        db.Close();
        return rows;
    }
    // Writes a row behind the window's back, with a date that differs from the item's expiry, so
    // that a match cannot come from the date.
    void addEvent(const char* subject, const char* text, bool deleted) {
        AddRow(DataPath, "EVENTS",
               {{"Date", vb::DateSerial(2004, 5, 1)},
                {"Subject", subject},
                {"EVENT", text},
                {"Delete", deleted}});
    }
    RecordingSounds sounds_;
};

TEST_F(WarrantyEvents, OneEventPerItemWhateverItsDate) {
    frmInventory& w = open();
    w.cmdTransfer->click();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].date, "15/01/2006");
    EXPECT_EQ(events()[0].subject, "Warranty Expired");
    EXPECT_EQ(events()[0].text, "Fridge ACME X1");
    // The second click repeats the same text and the third changes nothing but the date; both find
    // the first event and leave it alone, so its date stays 15/01/2006. A new make changes the
    // text, and that alone brings a second row.
    w.cmdTransfer->click();
    w.txtWarrantyExpiryDate->setText("20/02/2007");
    w.cmdTransfer->click();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].date, "15/01/2006");
    w.txtMake->setText("Acme Co");
    w.cmdTransfer->click();
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].text, "Fridge Acme Co X1");
    EXPECT_TRUE(sounds_.played.isEmpty());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(WarrantyEvents, AnEventOfTheSameTextInAnyCapitalsCountsAlsoWhenDeleted) {
    const struct {
        const char* subject;
        const char* text;
        bool deleted;
        // Rows expected after the click: 1 when the row put in beforehand counts as the same
        // event, 2 when the transfer adds its own beside it.
        std::size_t after;
    } cases[] = {{"WARRANTY EXPIRED", "Fridge ACME X1", false, 1},
                 {"warranty expired", "FRIDGE acme x1", false, 1},
                 {"Warranty Expired", "Fridge ACME X1", true, 1},
                 {"Birthday", "Fridge ACME X1", false, 2}};
    for (const auto& c : cases) {
        // The window goes before the file is replaced beneath it. The main database alone is
        // rebuilt here, so the Fridge item from the constructor is still there to transfer.
        window_.reset();
        QFile::remove(DataPath);
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        addEvent(c.subject, c.text, c.deleted);
        open().cmdTransfer->click();
        EXPECT_EQ(events().size(), c.after) << c.subject << " " << c.text;
    }
}

TEST_F(WarrantyEvents, TheTextTakesBackQuotesAndIsCutToTheFieldBeforeTheLookUp) {
    frmInventory& w = open();
    const struct {
        QString item;
        // An apostrophe is stored as a back quote, and 260 letters are cut to 250, which leaves no
        // room for make and model.
        QString stored;
    } cases[] = {{"Bob's Drill", "Bob`s Drill ACME X1"},
                 {QString(260, QLatin1Char('a')), QString(250, QLatin1Char('a'))}};
    std::size_t expected = 0;
    for (const auto& c : cases) {
        w.cboItem->setEditText(c.item);
        w.cmdTransfer->click();
        // The second click must find the row of the first. A look-up with the text as typed,
        // before the quotes and the cut, would miss it and add another.
        w.cmdTransfer->click();
        ASSERT_EQ(events().size(), ++expected) << c.item.left(20).toStdString();
        EXPECT_EQ(events().back().text, c.stored);
    }
}

TEST_F(WarrantyEvents, AnExpiryThatIsNoDateBeepsAndWritesNothing) {
    frmInventory& w = open();
    // Neither an empty text nor a word is a date, so two clicks give two sounds, no rows and no
    // message box.
    for (const char* text : {"", "someday"}) {
        w.txtWarrantyExpiryDate->setText(text);
        w.cmdTransfer->click();
    }
    EXPECT_EQ(sounds_.played.size(), 2);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(WarrantyEvents, AMainDatabaseThatCannotBeWrittenIsNamed) {
    const struct {
        const char* name;
        bool missing;
    } cases[] = {{"locked by another program", false}, {"missing", true}};
    for (const auto& c : cases) {
        window_.reset();
        dialogs_.messages.clear();
        // Declared inside the loop so that the lock is let go at the end of a round, even when an
        // ASSERT leaves the test early.
        std::unique_ptr<HoldingProcess> holder;
        if (c.missing)
            QFile::remove(DataPath);
        else
            holder = std::make_unique<HoldingProcess>(DataPath, true);
        dialogs_.answer(vbOK);
        open().cmdTransfer->click();
        ASSERT_EQ(dialogs_.messages.size(), 1u) << c.name;
        EXPECT_TRUE(dialogs_.messages[0].prompt.contains(DataPath)) << c.name;
        // The lock must be released before events() opens the same file. In the missing case there
        // is no table left to read, so the row check is skipped.
        holder.reset();
        if (!c.missing) {
            EXPECT_TRUE(events().empty());
        }
    }
}

} // namespace
